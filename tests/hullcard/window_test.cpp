// Hullcard's window over a game folder: its look, its picture folder, the
// keys and the button that close it, and what happens when a file is missing.

#include "HULLCARD/frmHullcard.h"
#include "HULLCARD/modStartup.h"
#include "formkit/failure.h"
#include "formkit/look.h"

#include "game_folder.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <memory>

// Lets the tables of keys and keysOfLayouts hold modifiers in a column.
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)

namespace {

// The result is opaque, as the values from qRgb are, so the two can be compared directly.
QRgb TextColour(const QWidget* widget) {
    return widget->palette().color(QPalette::WindowText).rgb();
}

// The one label showing exactly `text`, or null.
QLabel* LabelWithText(const QWidget* form, const QString& text) {
    QLabel* found = nullptr;
    for (QLabel* label : form->findChildren<QLabel*>()) {
        if (label->text() == text) {
            // A second match counts as none, so a caption shown twice fails the caller's null
            // check instead of passing with whichever label came first.
            if (found != nullptr) {
                return nullptr;
            }
            found = label;
        }
    }
    return found;
}

} // namespace

// The tests get their window in two ways. Those about fixed layout mostly build frmHullcard
// directly over a folder that does not exist and do not show it. The others write a game folder
// and go through ShowMainWindow, which reads the files and shows the window. `reports` collects
// the messages of failures, so a test can require that there were none or exactly one.
class WindowTest : public QObject {
    Q_OBJECT

    QStringList reports;

    // A fresh window over the standard game, shown and active.
    std::unique_ptr<hullcard::frmHullcard> ShowActive(const fixture::GameFolder& game,
                                                      const std::string& commandLine);
    // ShowActive over the standard game, written into `game`, for hull 47,
    // and the window's button, given the focus as at start (null if the
    // window has none).
    struct ShownForKeys {
        // Owns the window, and the button is a child of it, so `button` is valid no longer than
        // `form` lives.
        std::unique_ptr<hullcard::frmHullcard> form;
        QPushButton* button = nullptr;
    };
    ShownForKeys ShowForKeys(const fixture::GameFolder& game);

private slots:
    // QTest knows these two names: initTestCase runs once before the first test, and init runs
    // before each test and again before each row of a table.
    void initTestCase();
    void init();

    void captionAndSize();
    void noCloseMinimiseOrMaximiseButton();
    void centredOnTheScreen();
    void elementPositions_data();
    void elementPositions();
    void fonts_data();
    void fonts();
    void captions_data();
    void captions();
    void colours_data();
    void colours();
    void blackBackground();
    void notesWrap();

    void showsTheHullOfTheCommandLine();
    void pictureFolderInAnyCase_data();
    void pictureFolderInAnyCase();

    void keys_data();
    void keys();
    void keysOneAfterAnother();
    void keysOfLayouts_data();
    void keysOfLayouts();
    void buttonCloses();
    void buttonStaysOnTopOfThePicture_data();
    void buttonStaysOnTopOfThePicture();

    void failures_data();
    void failures();
    void overflowOnTheCommandLine();
};

// Gives null if the window is not exposed or does not become active in time, and the window is
// then destroyed on return. Callers have to check for null before they use the result.
std::unique_ptr<hullcard::frmHullcard> WindowTest::ShowActive(const fixture::GameFolder& game,
                                                              const std::string& commandLine) {
    auto form = hullcard::ShowMainWindow(game.folder(), commandLine);
    if (!QTest::qWaitForWindowExposed(form.get())) {
        return nullptr;
    }
    // Keyboard focus belongs to the active window. Without this step and the wait after it,
    // QApplication::focusWidget() could still be null when a key test starts.
    QApplication::setActiveWindow(form.get());
    if (!QTest::qWaitForWindowActive(form.get())) {
        return nullptr;
    }
    return form;
}

WindowTest::ShownForKeys WindowTest::ShowForKeys(const fixture::GameFolder& game) {
    // The files have to be in place before ShowActive, since the window reads them as it starts.
    game.writeStandardGame();
    auto form = ShowActive(game, "47");
    QPushButton* button =
        form ? form->findChild<QPushButton*>(QStringLiteral("cmdAction(0)")) : nullptr;
    if (button != nullptr) {
        // Takes effect at once because ShowActive has already waited for the window to become
        // active.
        button->setFocus();
    }
    // Moving the pointer does not move the window, so the button found above stays valid.
    return {std::move(form), button};
}

void WindowTest::initTestCase() {
    // Done before any window exists, so that the fonts of all the windows below are resolved with
    // the substitutes in place.
    formkit::InstallFontSubstitutes();
    // The reporter keeps the message and drops the first argument. It holds `this`, so it must not
    // be called once the test object is gone.
    formkit::SetFailureReporter(
        [this](const QString&, const QString& message) { reports << message; });
}

void WindowTest::init() {
    // The failure state belongs to formkit and not to a window, so it outlives a test. Left alone,
    // one row of failures would make HasFailed() true for the next, and the count of reports would
    // grow past 1.
    formkit::ClearFailure();
    reports.clear();
}

void WindowTest::captionAndSize() {
    // Declared before the window and therefore destroyed after it. The other tests keep the same
    // order.
    const fixture::GameFolder game;
    game.writeStandardGame();

    const auto form = hullcard::ShowMainWindow(game.folder(), "47");

    QCOMPARE(form->windowTitle(), QStringLiteral("Hullcard"));
    // The size of the inside of the window, without the frame that the window system adds.
    QCOMPARE(form->size(), QSize(459, 405));
    QVERIFY(form->isVisible());
}

void WindowTest::noCloseMinimiseOrMaximiseButton() {
    const hullcard::frmHullcard form("/nonexistent-folder", "47");

    const Qt::WindowFlags flags = form.windowFlags();
    // This hint turns off the default title bar buttons, so the buttons that remain are those
    // whose flags are set. The three checks below rely on that.
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(form.isWindow());
}

void WindowTest::centredOnTheScreen() {
    const fixture::GameFolder game;
    game.writeStandardGame();

    const auto form = hullcard::ShowMainWindow(game.folder(), "47");
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));

    // The area without task bars and panels, so the middle is not always that of the whole screen.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect window = form->geometry();
    QVERIFY2(screen.contains(window), "the window lies off the screen");
    // The left and right margins may differ by one pixel, because an odd remainder cannot be split
    // evenly: on a width of 1024, 1024 - 459 = 565 leaves 282 and 283.
    QVERIFY(qAbs((window.left() - screen.left()) - (screen.right() - window.right())) <= 1);
    QVERIFY(qAbs((window.top() - screen.top()) - (screen.bottom() - window.bottom())) <= 1);
}

void WindowTest::elementPositions_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("pixels");

    // The element table in twips, divided by 15.
    QTest::newRow("lblHull at 2760,1680") << "lblHull" << QRect(184, 112, 257, 17);
    // For example 120 / 15 = 8 and 360 / 15 = 24. Fifteen twips make a pixel at 96 dots per inch.
    QTest::newRow("lblBeam at 120,360") << "lblBeam" << QRect(8, 24, 153, 17);
    QTest::newRow("lblTorp at 120,720") << "lblTorp" << QRect(8, 48, 153, 17);
    QTest::newRow("lblMass at 1440,1200") << "lblMass" << QRect(96, 80, 57, 17);
    QTest::newRow("lblCost at 1440,2640") << "lblCost" << QRect(96, 176, 57, 17);
    QTest::newRow("lblEleD at 2760,3600") << "lblEleD" << QRect(184, 240, 57, 17);
    QTest::newRow("lblEleT at 2760,3840") << "lblEleT" << QRect(184, 256, 57, 17);
    QTest::newRow("lblEleM at 2760,4080") << "lblEleM" << QRect(184, 272, 57, 17);
    QTest::newRow("lblCloak at 1320,4440") << "lblCloak" << QRect(88, 296, 161, 17);
    QTest::newRow("lblRace(1) at 4560,2040") << "lblRace(1)" << QRect(304, 136, 121, 17);
    // The race labels stand 240 twips apart, which is 16 pixels: race 1 at 136, race 2 at 152 and
    // race 11 at 136 + 10 * 16 = 296. Each is 17 high and so shares one pixel row with the next.
    QTest::newRow("lblRace(2) at 4560,2280") << "lblRace(2)" << QRect(304, 152, 121, 17);
    QTest::newRow("lblRace(11) at 4560,4440") << "lblRace(11)" << QRect(304, 296, 121, 17);
    QTest::newRow("lblInfo at 240,4800") << "lblInfo" << QRect(16, 320, 425, 73);
    QTest::newRow("cmdAction(0) at 5940,180") << "cmdAction(0)" << QRect(396, 12, 53, 37);
}

void WindowTest::elementPositions() {
    QFETCH(QString, name);
    QFETCH(QRect, pixels);

    // Building the window is enough, as the positions do not depend on the game files or on
    // showing it.
    const hullcard::frmHullcard form("/nonexistent-folder", "47");

    // The object names carry the array index in brackets, as in lblRace(11), and have to match
    // exactly.
    const auto* element = form.findChild<QWidget*>(name);
    QVERIFY(element != nullptr);
    QCOMPARE(element->geometry(), pixels);
}

void WindowTest::fonts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("family");
    QTest::addColumn<qreal>("points");

    QTest::newRow("lblBeam") << "lblBeam"
                             << "Times New Roman" << 12.0;
    QTest::newRow("lblTorp") << "lblTorp"
                             << "Times New Roman" << 12.0;
    // The fractions come from whole pixels at 96 dots per inch: 9.75 points are 13 pixels, 8.25
    // are 11 and 12 are 16.
    QTest::newRow("lblMass") << "lblMass"
                             << "Times New Roman" << 9.75;
    QTest::newRow("lblHull") << "lblHull"
                             << "Times New Roman" << 9.75;
    QTest::newRow("lblEleM") << "lblEleM"
                             << "Times New Roman" << 9.75;
    QTest::newRow("lblCloak") << "lblCloak"
                              << "Times New Roman" << 9.75;
    QTest::newRow("lblRace(6)") << "lblRace(6)"
                                << "Times New Roman" << 9.75;
    QTest::newRow("lblInfo") << "lblInfo"
                             << "MS Sans Serif" << 8.25;
}

void WindowTest::fonts() {
    QFETCH(QString, name);
    QFETCH(QString, family);
    QFETCH(qreal, points);

    const hullcard::frmHullcard form("/nonexistent-folder", "47");

    const auto* label = form.findChild<QLabel*>(name);
    QVERIFY(label != nullptr);
    // family() gives the name that was asked for, not the font that was found, so the check does
    // not depend on the fonts installed.
    QCOMPARE(label->font().family(), family);
    QCOMPARE(label->font().pointSizeF(), points);
    QVERIFY(label->font().bold());
}

void WindowTest::captions_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("figure"); // the label on the caption's row

    // The blanks before the colon are part of the caption. LabelWithText compares the whole text,
    // so one blank more or less makes the row fail.
    QTest::newRow("mass") << "Mass              :"
                          << "lblMass";
    QTest::newRow("cargo") << "Cargo Room :"
                           << "lblCargo";
    QTest::newRow("fuel") << "Fuel Tank     :"
                          << "lblFuel";
    QTest::newRow("engines") << "Engines         :"
                             << "lblEngine";
    QTest::newRow("tech") << "Tech Level    :"
                          << "lblTech";
    QTest::newRow("crew") << "Crew Size     :"
                          << "lblCrew";
    QTest::newRow("cost") << "Hull Cost      :"
                          << "lblCost";
    QTest::newRow("duranium") << "Duranium :"
                              << "lblEleD";
    QTest::newRow("tritanium") << "Tritanium :"
                               << "lblEleT";
    QTest::newRow("molybdenum") << "Molybdenum :"
                                << "lblEleM";
}

void WindowTest::captions() {
    QFETCH(QString, caption);
    QFETCH(QString, figure);

    const fixture::GameFolder game;
    game.writeStandardGame();
    const auto form = hullcard::ShowMainWindow(game.folder(), "47");

    const QLabel* label = LabelWithText(form.get(), caption);
    // Also fails if two labels carry the caption, since LabelWithText then gives null.
    QVERIFY2(label != nullptr, qPrintable("no single label reads \"" + caption + "\""));
    const auto* value = form->findChild<QLabel*>(figure);
    QVERIFY(value != nullptr);
    QCOMPARE(label->y(), value->y());
    // right() is the last pixel column inside the label, so the caption may touch its figure but
    // not overlap it.
    QVERIFY(label->geometry().right() < value->x());
    QCOMPARE(TextColour(label), qRgb(192, 192, 192));
    QCOMPARE(label->font().pointSizeF(), 9.75);
    // isHidden() asks whether this label itself was hidden, whatever the state of the window
    // around it.
    QVERIFY(!label->isHidden());
}

void WindowTest::colours_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRgb>("colour");

    // The race labels have no row here because their colour depends on the hull.
    // showsTheHullOfTheCommandLine checks them.
    QTest::newRow("lblMass green") << "lblMass" << qRgb(0, 255, 0);
    QTest::newRow("lblEleD green") << "lblEleD" << qRgb(0, 255, 0);
    QTest::newRow("lblBeam green") << "lblBeam" << qRgb(0, 255, 0);
    QTest::newRow("lblTorp green") << "lblTorp" << qRgb(0, 255, 0);
    QTest::newRow("lblHull yellow") << "lblHull" << qRgb(255, 255, 0);
    QTest::newRow("lblInfo yellow") << "lblInfo" << qRgb(255, 255, 0);
    QTest::newRow("lblCloak red") << "lblCloak" << qRgb(255, 0, 0);
}

void WindowTest::colours() {
    QFETCH(QString, name);
    QFETCH(QRgb, colour);

    const hullcard::frmHullcard form("/nonexistent-folder", "47");

    const auto* label = form.findChild<QLabel*>(name);
    QVERIFY(label != nullptr);
    QCOMPARE(TextColour(label), colour);
}

void WindowTest::blackBackground() {
    const fixture::GameFolder game;
    game.writeStandardGame();
    const auto form = hullcard::ShowMainWindow(game.folder(), "47");
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));

    // grab() draws the window with its children into a picture, so the checks do not depend on
    // what else is on the screen.
    const QImage image = form->grab().toImage();

    // Corners and a spot between the elements.
    QCOMPARE(image.pixelColor(2, 2), QColor(Qt::black));
    QCOMPARE(image.pixelColor(image.width() - 3, image.height() - 3), QColor(Qt::black));
    QCOMPARE(image.pixelColor(2, image.height() - 3), QColor(Qt::black));
    // This spot lies right of lblTorp, which ends at 160, left of the button at 396 and above
    // lblHull at 112.
    QCOMPARE(image.pixelColor(280, 60), QColor(Qt::black));

    // The blue heading, centred over the ores.
    const QLabel* heading = LabelWithText(form.get(), QStringLiteral("[ Ore Needed To Build ]"));
    QVERIFY(heading != nullptr);
    QCOMPARE(TextColour(heading), qRgb(0, 0, 255));
    QVERIFY(heading->alignment().testFlag(Qt::AlignHCenter));
}

void WindowTest::notesWrap() {
    const hullcard::frmHullcard form("/nonexistent-folder", "45");

    const auto* info = form.findChild<QLabel*>(QStringLiteral("lblInfo"));
    QVERIFY(info != nullptr);
    // The notes can run over several lines in a label 73 pixels high. The hull name has 17 pixels,
    // enough for one line, and must not break.
    QVERIFY(info->wordWrap());
    const auto* name = form.findChild<QLabel*>(QStringLiteral("lblHull"));
    QVERIFY(name != nullptr);
    QVERIFY(!name->wordWrap());
}

void WindowTest::showsTheHullOfTheCommandLine() {
    const fixture::GameFolder game;
    game.writeStandardGame();

    // The blanks are dropped and 45.4 rounds down, so the window has to come up with hull 45.
    const auto form = hullcard::ShowMainWindow(game.folder(), " 45.4 ");

    QVERIFY(!formkit::HasFailed());
    QCOMPARE(form->CurrentHull, 45);
    const shipcard::CardElements& card = form->card();
    // Seven characters and 23 blanks make 30. The label shows the name with its padding, not
    // trimmed.
    QCOMPARE(card.lblHull->text(), QStringLiteral("HULL 45") + QString(23, QLatin1Char(' ')));
    // The expected amounts end in the hull number, 2000 + 45 here and 1000 + 45 below, so a wrong
    // record or two swapped ores would show.
    QCOMPARE(card.lblEleD->text(), QStringLiteral("2045"));
    QCOMPARE(card.lblEleT->text(), QStringLiteral("1045"));
    // The first note ends in a blank and a carriage return. Further notes may follow, so the test
    // looks at the start of the text alone.
    QVERIFY(card.notes->text().startsWith(QStringLiteral("Ship has gravitonic accelerator. \r")));
    QVERIFY(card.lblCloak->isVisible());
    QVERIFY(card.imgShip->isVisible());
    // Hull 45 has picture 245 in the standard game. The box keeps its corner at 168, 8 and takes
    // the size of the picture.
    QCOMPARE(card.imgShip->geometry(),
             QRect(168, 8, fixture::PictureWidth(245), fixture::PictureHeight(245)));
    // The standard race table lists hull 45 for race 5 only.
    for (int race = 1; race <= 11; ++race) {
        QCOMPARE(TextColour(card.lblRace[static_cast<std::size_t>(race)]),
                 race == 5 ? qRgb(0, 255, 0) : qRgb(128, 128, 128));
    }
}

void WindowTest::pictureFolderInAnyCase_data() {
    QTest::addColumn<QString>("pictureFolder");

    QTest::newRow("BMP") << "BMP";
    QTest::newRow("bmp") << "bmp";
    QTest::newRow("Bmp") << "Bmp";
}

void WindowTest::pictureFolderInAnyCase() {
    QFETCH(QString, pictureFolder);

    const fixture::GameFolder game;
    // The folder is written under the name from the row. Where file names are case-sensitive, the
    // picture is found only if the search ignores case.
    game.writeStandardGame(pictureFolder.toStdString());

    const auto form = hullcard::ShowMainWindow(game.folder(), "47");

    // A picture that is not found is reported as a failure, so an empty list shows that the folder
    // was matched.
    QCOMPARE(reports, QStringList());
    QVERIFY(form->isVisible());
    QVERIFY(form->card().imgShip->isVisible());
    QCOMPARE(form->card().imgShip->size(),
             QSize(fixture::PictureWidth(247), fixture::PictureHeight(247)));
}

void WindowTest::keys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("toButton"); // sent to the button, else to the window itself
    QTest::addColumn<bool>("closes");

    const Qt::KeyboardModifiers none;
    const Qt::KeyboardModifiers keypad(Qt::KeypadModifier);
    // Shift, Ctrl and Alt do not matter to the closing keys. Keypad 7 is the other closing key,
    // and it needs KeypadModifier to differ from the top-row 7.
    QTest::newRow("G") << int{Qt::Key_G} << none << false << true;
    QTest::newRow("Shift G") << int{Qt::Key_G} << Qt::KeyboardModifiers(Qt::ShiftModifier) << false
                             << true;
    QTest::newRow("Ctrl G") << int{Qt::Key_G} << Qt::KeyboardModifiers(Qt::ControlModifier) << false
                            << true;
    QTest::newRow("Alt G") << int{Qt::Key_G} << Qt::KeyboardModifiers(Qt::AltModifier) << false
                           << true;
    QTest::newRow("keypad 7") << int{Qt::Key_7} << keypad << false << true;
    QTest::newRow("Escape") << int{Qt::Key_Escape} << none << false << false;
    QTest::newRow("H") << int{Qt::Key_H} << none << false << false;
    QTest::newRow("F") << int{Qt::Key_F} << none << false << false;
    QTest::newRow("Return") << int{Qt::Key_Return} << none << false << false;
    QTest::newRow("top-row 7") << int{Qt::Key_7} << none << false << false;
    QTest::newRow("keypad 8") << int{Qt::Key_8} << keypad << false << false;
    QTest::newRow("G to the button") << int{Qt::Key_G} << none << true << true;
    QTest::newRow("Shift G to the button")
        << int{Qt::Key_G} << Qt::KeyboardModifiers(Qt::ShiftModifier) << true << true;
    QTest::newRow("keypad 7 to the button") << int{Qt::Key_7} << keypad << true << true;
    QTest::newRow("H to the button") << int{Qt::Key_H} << none << true << false;
    // Space is not a closing key. The button has the focus and clicks itself on Space, and that
    // click closes the window.
    QTest::newRow("Space to the button: pressed") << int{Qt::Key_Space} << none << true << true;
    QTest::newRow("Escape to the button") << int{Qt::Key_Escape} << none << true << false;
    QTest::newRow("top-row 7 to the button") << int{Qt::Key_7} << none << true << false;
}

void WindowTest::keys() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, toButton);
    QFETCH(bool, closes);

    const fixture::GameFolder game;
    const auto [form, button] = ShowForKeys(game);
    QVERIFY(form != nullptr);
    QVERIFY(button != nullptr);
    // The button has the focus either way: a key sent to the window itself
    // must count as well as one that climbs to it from the button.
    QCOMPARE(QApplication::focusWidget(), button);

    // The cast gives both branches the common type QWidget*. keyClick sends a press and a release
    // without native codes, so the key is judged by Qt's value and the modifiers.
    QTest::keyClick(toButton ? static_cast<QWidget*>(button) : form.get(),
                    static_cast<Qt::Key>(key), modifiers);

    // Closing hides the window without deleting it. The unique_ptr still owns it, so it can be
    // asked afterwards.
    QCOMPARE(form->isVisible(), !closes);
    QCOMPARE(reports, QStringList());
}

void WindowTest::keysOneAfterAnother() {
    const fixture::GameFolder game;
    const auto [form, button] = ShowForKeys(game);
    QVERIFY(form != nullptr);
    QVERIFY(button != nullptr);

    // Keys that do not close, to the button and to the window, leave the
    // window open and still listening.
    QTest::keyClick(button, Qt::Key_H);
    QTest::keyClick(form.get(), Qt::Key_F);
    // The top-row 7, since no KeypadModifier is given.
    QTest::keyClick(button, Qt::Key_7);
    QTest::keyClick(form.get(), Qt::Key_Escape);
    QVERIFY(form->isVisible());

    // The window was open up to here, so it is this G that closes it, after four keys that it let
    // pass.
    QTest::keyClick(form.get(), Qt::Key_G);
    QVERIFY(!form->isVisible());
}

void WindowTest::keysOfLayouts_data() {
    // As X11 and Wayland report the keys: keycode of the key's place, keysym,
    // Qt's key, text (the US keyboard's G is keycode 42, U 30, H 43).
    QTest::addColumn<quint32>("scanCode");
    QTest::addColumn<quint32>("keysym");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("closes");

    const Qt::KeyboardModifiers none;
    const Qt::KeyboardModifiers shift(Qt::ShiftModifier);
    // Closes because the place counts for a letter that is not Latin: pe stands on the US G and
    // gives 71.
    QTest::newRow("ru: US G place") << 42u << 0x6d0u << 0x41f << none << "п" << true;
    QTest::newRow("ru: Shift, US G place") << 42u << 0x6f0u << 0x41f << shift << "П" << true;
    QTest::newRow("ru: US H place") << 43u << 0x6d2u << 0x420 << none << "р" << false;
    QTest::newRow("gr: US G place") << 42u << 0x7e3u << 0x393 << none << "γ" << true;
    QTest::newRow("il: US G place") << 42u << 0xcf2u << 0x5e2 << none << "ע" << true;
    QTest::newRow("il: Shift, US G place")
        << 42u << 0x47u << int{Qt::Key_G} << shift << "G" << true;
    QTest::newRow("us dvorak: key labelled G")
        << 30u << 0x67u << int{Qt::Key_G} << none << "g" << true;
    // The G place types an i here and gives 73, so the window stays open. The row above closes it
    // from the U place because that key types g.
    QTest::newRow("us dvorak: US G place")
        << 42u << 0x69u << int{Qt::Key_I} << none << "i" << false;
    QTest::newRow("fr: G") << 42u << 0x67u << int{Qt::Key_G} << none << "g" << true;
    QTest::newRow("Wayland: keypad 7 with NumLock")
        << 79u << 0xffb7u << int{Qt::Key_7} << none << "7" << true;
    // Acts as Home and gives 36, though it is the same key that closes the window with NumLock on.
    QTest::newRow("keypad 7 without NumLock")
        << 79u << 0xff95u << int{Qt::Key_Home} << Qt::KeyboardModifiers(Qt::KeypadModifier) << ""
        << false;
}

void WindowTest::keysOfLayouts() {
    QFETCH(quint32, scanCode);
    QFETCH(quint32, keysym);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, text);
    QFETCH(bool, closes);

    const fixture::GameFolder game;
    const auto [form, button] = ShowForKeys(game);
    QVERIFY(form != nullptr);
    QVERIFY(button != nullptr);

    // Built by hand because QTest::keyClick cannot carry the keycode and keysym that these rows
    // are about.
    QKeyEvent press(QEvent::KeyPress, key, modifiers, scanCode, keysym, 0, text);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, scanCode, keysym, 0, text);
    // Sent to the button, which leaves such keys alone, so they have to climb to the window. This
    // covers the way from the event to the closing, where a test of VirtualKeyCode stops at the
    // number.
    QApplication::sendEvent(button, &press);
    QApplication::sendEvent(button, &release);

    QCOMPARE(form->isVisible(), !closes);
    QCOMPARE(reports, QStringList());
}

void WindowTest::buttonCloses() {
    const fixture::GameFolder game;
    game.writeStandardGame();
    const auto form = ShowActive(game, "47");
    QVERIFY(form != nullptr);
    auto* button = form->findChild<QPushButton*>(QStringLiteral("cmdAction(0)"));
    QVERIFY(button != nullptr);

    // Goes straight to the button, whatever may lie over it. The next test sends its click through
    // the window instead.
    QTest::mouseClick(button, Qt::LeftButton);

    QVERIFY(!form->isVisible());
    QCOMPARE(reports, QStringList());
}

void WindowTest::buttonStaysOnTopOfThePicture_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");

    // The picture box stands at 168, 8 and the button at 396, 12 (53 by 37).
    QTest::newRow("320 x 140, over the whole button") << 320 << 140;
    // Reaches to 428 across and 38 down, which still takes in the button's centre at 422, 30.
    QTest::newRow("260 x 30, over its upper part") << 260 << 30;
    QTest::newRow("600 x 500, past the window's edges") << 600 << 500;
}

void WindowTest::buttonStaysOnTopOfThePicture() {
    QFETCH(int, width);
    QFETCH(int, height);

    const fixture::GameFolder game;
    game.writeStandardGame();
    fixture::BmpPicture picture;
    picture.width = width;
    picture.height = height;
    // Three bytes a pixel, with each row filled up to a multiple of four as the BMP format
    // requires. A width of 320 gives (960 + 3) / 4 * 4 = 960 bytes, and 140 rows make 134400.
    picture.pixels.assign(static_cast<std::size_t>((width * 3 + 3) / 4 * 4 * height),
                          std::byte{0x40});
    // Replaces the standard picture of hull 47, so it has to come after writeStandardGame and
    // before the window loads it.
    game.write(fixture::PicturePathIn("BMP", 247), fixture::BmpFileBytes(picture));
    const auto form = ShowActive(game, "47");
    QVERIFY(form != nullptr);
    const QLabel* shipPicture = form->card().imgShip;
    QCOMPARE(shipPicture->size(), QSize(width, height));
    auto* button = form->findChild<QPushButton*>(QStringLiteral("cmdAction(0)"));
    QVERIFY(button != nullptr);
    const QPoint centre = button->geometry().center();
    // Makes sure that the picture does cover the centre of the button. Without that the checks
    // below would prove nothing.
    QVERIFY(shipPicture->geometry().contains(centre));

    // childAt() gives the topmost visible child at the point, which has to be the button and not
    // the picture.
    QCOMPARE(form->childAt(centre), button);
    // Through the window, as a real click arrives: it goes to what lies on top.
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, centre);

    QVERIFY(!form->isVisible());
    QCOMPARE(reports, QStringList());
}

void WindowTest::failures_data() {
    QTest::addColumn<QString>("removed"); // a file taken out of the standard game
    QTest::addColumn<QString>("hull");
    QTest::addColumn<QString>("named"); // what the report must contain, under the folder

    QTest::newRow("no race hull table") << "TRUEHULL.DAT"
                                        << "47"
                                        << "TRUEHULL.DAT";
    QTest::newRow("no hull file") << "HULLSPEC.DAT"
                                  << "47"
                                  << "HULLSPEC.DAT";
    // Nothing is removed here. The file is there but has no record 106, and the report still has
    // to name it.
    QTest::newRow("hull 106 of 105") << ""
                                     << "106"
                                     << "HULLSPEC.DAT";
    QTest::newRow("no race names") << "RACE.NM"
                                   << "47"
                                   << "RACE.NM";
    QTest::newRow("no picture") << "BMP/KAV247.BMP"
                                << "47"
                                << "BMP/KAV247.BMP";
    // The picture number is not simply the hull number plus 200: hull 104 uses picture 152, not
    // 304.
    QTest::newRow("no picture of hull 104") << "BMP/KAV152.BMP"
                                            << "104"
                                            << "BMP/KAV152.BMP";
    // With the folder gone there is no spelling to find, and the path in the report has the folder
    // in small letters.
    QTest::newRow("no picture folder") << "BMP"
                                       << "47"
                                       << "bmp/KAV247.BMP";
}

void WindowTest::failures() {
    QFETCH(QString, removed);
    QFETCH(QString, hull);
    QFETCH(QString, named);

    const fixture::GameFolder game;
    game.writeStandardGame();
    if (!removed.isEmpty()) {
        // Takes a single file or, in the last row, the whole picture folder.
        game.remove(removed.toStdString());
    }

    std::unique_ptr<hullcard::frmHullcard> form;
    // A failure must not leave ShowMainWindow as an exception. It goes to the reporter, and the
    // caller still gets a window, which stays hidden.
    QVERIFY_THROWS_NO_EXCEPTION(form = hullcard::ShowMainWindow(game.folder(), hull.toStdString()));

    QVERIFY(formkit::HasFailed());
    // Exactly one report: the first failure must not be followed by others that it causes.
    QCOMPARE(reports.size(), 1);
    const QString path = QString::fromStdString(game.pathOf(named.toStdString()));
    // The full path is looked for, so the report has to say which folder was searched and not just
    // the file name. If the check fails, the report is printed.
    QVERIFY2(reports.front().contains(path), qPrintable(reports.front()));
    QVERIFY(form != nullptr);
    QVERIFY(!form->isVisible());
}

void WindowTest::overflowOnTheCommandLine() {
    const fixture::GameFolder game;
    game.writeStandardGame();

    std::unique_ptr<hullcard::frmHullcard> form;
    // 99999 is past 32767. The parser's error has to end as a report in the same way as a missing
    // file, although all the files are there.
    QVERIFY_THROWS_NO_EXCEPTION(form = hullcard::ShowMainWindow(game.folder(), "99999"));

    QVERIFY(formkit::HasFailed());
    QCOMPARE(reports.size(), 1);
    QVERIFY2(reports.front().contains(QLatin1String("overflow")), qPrintable(reports.front()));
    QVERIFY(!form->isVisible());
}

// Makes a QApplication, which widgets need, and so needs a platform that can show windows and make
// them active.
QTEST_MAIN(WindowTest)
#include "window_test.moc"
