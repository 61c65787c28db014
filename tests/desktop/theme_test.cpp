// Both windows keep their own look, coloured text on black, whatever the
// desktop's theme: a dark one or a light one, under the Fusion or the Windows
// style, set before the window opens or changed while it is open.

#include "desktop_checks.h"

#include "formkit/look.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <QTest>

#include <cstdlib>
#include <functional>

namespace {

// The colours of the element tables, written out here on purpose.
constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kYellow = qRgb(255, 255, 0);
constexpr QRgb kSilver = qRgb(192, 192, 192);
constexpr QRgb kGreen = qRgb(0, 255, 0);
constexpr QRgb kBlue = qRgb(0, 0, 255);
constexpr QRgb kRed = qRgb(255, 0, 0);
constexpr QRgb kGrey = qRgb(128, 128, 128);

// Labels of the Ships and Hullcard windows (race labels included).
constexpr int kShipsLabels = 28 + 11;
// 37 in all. Picture boxes are not part of the number, since CheckLabels passes over them before
// it counts.
constexpr int kHullcardLabels = 26 + 11;
// The race that builds the hull each window opens on: hull 1 in Ships (race
// 1's first), hull 45 in Hullcard.
constexpr int kShipsBuilder = 1;
// TableColour expects this race's label in green and the other ten in grey, so in Hullcard
// lblRace(5) is the green one.
constexpr int kHullcardBuilder = 5;

// Builds a palette in which every role has a colour set on purpose. A window that takes any role
// from the desktop then shows one of these colours instead of its own.
QPalette Theme(const QColor& surface, const QColor& text, const QColor& highlight,
               const QColor& highlightedText) {
    QPalette theme;
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        // NoRole lies within the counted range but stands for no colour, so it is left out.
        if (role != QPalette::NoRole) {
            theme.setColor(QPalette::All, static_cast<QPalette::ColorRole>(role), surface);
        }
    }
    // The order matters: the loop above has given these roles the surface colour too, and only a
    // later assignment makes the text differ from it.
    for (const auto role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::BrightText,
          QPalette::ToolTipText, QPalette::PlaceholderText}) {
        theme.setColor(QPalette::All, role, text);
    }
    theme.setColor(QPalette::All, QPalette::Highlight, highlight);
    theme.setColor(QPalette::All, QPalette::HighlightedText, highlightedText);
    return theme;
}

QPalette DarkTheme() {
    // The orange highlight stands out from the black and green the lists must show, so a selection
    // drawn in the theme's colour is easy to detect.
    return Theme(QColor(53, 53, 53), Qt::white, QColor(255, 140, 0), Qt::black);
}

QPalette LightTheme() {
    // Here the highlight equals the white surface, so CheckLists rejects a list whose selection
    // has turned white.
    return Theme(Qt::white, Qt::black, Qt::white, Qt::black);
}

// The text colour of each label's row in its window's table.
QRgb TableColour(const QString& name, int builderRace) {
    // The prefix has eight characters. "lblRace(11)" leaves "11)" after mid(8), and chopped(1)
    // drops the bracket, which gives race 11.
    if (name.startsWith(QLatin1String("lblRace("))) {
        const int race = name.mid(8).chopped(1).toInt();
        return race == builderRace ? kGreen : kGrey;
    }
    // This must come before the test for "Label", which would match Label8 as well and return
    // silver. The comparison is case-sensitive, so names that begin with "lbl" do not match either
    // test.
    if (name == QLatin1String("Label8")) {
        return kBlue; // the ores heading
    }
    if (name.startsWith(QLatin1String("Label"))) {
        return kSilver; // the captions
    }
    if (name == QLatin1String("lblCloak")) {
        return kRed;
    }
    for (const char* yellow : {"lblHull", "lblDetail", "lblInfo", "lblCopyright"}) {
        if (name == QLatin1String(yellow)) {
            return kYellow;
        }
    }
    // The fallback also applies to names not known here, so a new label in another colour needs
    // its own case above.
    return kGreen; // figures, weapons, the picture number
}

QByteArray Mismatch(const QString& element, const char* what, const QColor& actual,
                    const QColor& expected) {
    // One arg call with all four values fills the places in a single pass, so a percent sign in a
    // value is not taken for another place.
    return QStringLiteral("%1: %2 is %3, expected %4")
        .arg(element, QLatin1String(what), desktop::ColourName(actual),
             desktop::ColourName(expected))
        .toUtf8();
}

// A failed check returns from this helper only, not from the test that called it. The caller
// therefore has to ask currentTestFailed before it goes on.
void CheckLabels(const QWidget* form, int builderRace, int labelCount) {
    QCOMPARE(desktop::ColourName(form->palette().color(QPalette::Window)),
             desktop::ColourName(kBlack));
    QVERIFY(form->autoFillBackground());
    int checked = 0;
    for (const QLabel* label : form->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        const QString name = label->objectName();
        if (name.startsWith(QLatin1String("img"))) {
            continue; // picture boxes
        }
        ++checked;
        // Both groups are checked because Qt picks one or the other depending on whether the
        // window is active, and the look must not change with that. The disabled group is not
        // looked at.
        for (const auto group : {QPalette::Active, QPalette::Inactive}) {
            const QColor text = label->palette().color(group, QPalette::WindowText);
            const QColor back = label->palette().color(group, QPalette::Window);
            QVERIFY2(text == QColor(TableColour(name, builderRace)),
                     Mismatch(name, "text", text, TableColour(name, builderRace)).constData());
            QVERIFY2(back == QColor(kBlack),
                     Mismatch(name, "background", back, kBlack).constData());
        }
        // The black in the palette is painted behind the text only if the label fills its
        // background, so the right colour alone is not enough.
        QVERIFY2(label->autoFillBackground(), qPrintable(name));
    }
    // Catches a label that was added, lost or no longer a direct child, which the loop alone would
    // not notice.
    QCOMPARE(checked, labelCount);
}

// Checks the lists by their palettes alone, and CheckDrawnSelection looks at the pixels. The theme
// passed in must be the one now set on the application. As in CheckLabels, a failure ends only
// this helper.
void CheckLists(const ships::frmShipsList& form, const QPalette& theme) {
    for (const QListWidget* list : {form.lstRace, form.lstShips}) {
        const QString name = list->objectName();
        for (const auto group : {QPalette::Active, QPalette::Inactive}) {
            const QPalette& own = list->palette();
            const QColor base = own.color(group, QPalette::Base);
            const QColor text = own.color(group, QPalette::Text);
            const QColor highlight = own.color(group, QPalette::Highlight);
            const QColor highlighted = own.color(group, QPalette::HighlightedText);
            QVERIFY2(base == QColor(kBlack), Mismatch(name, "base", base, kBlack).constData());
            QVERIFY2(text == QColor(kGreen), Mismatch(name, "text", text, kGreen).constData());
            // The selection's exact colours are not fixed here. They must differ from each other
            // and the highlight from the list's black, or the chosen row could not be read or
            // seen.
            QVERIFY2(highlight != highlighted, qPrintable(name + QStringLiteral(": selection")));
            QVERIFY2(highlight != base, qPrintable(name + QStringLiteral(": selection")));
            // Equality here would suggest that the list took its selection from the desktop, so
            // the list's own colours must stay distinct from those of both test themes.
            QVERIFY2(highlight != theme.color(group, QPalette::Highlight),
                     qPrintable(name + QStringLiteral(": the theme's highlight")));
            QVERIFY2(highlighted != theme.color(group, QPalette::HighlightedText),
                     qPrintable(name + QStringLiteral(": the theme's highlighted text")));
        }
    }
}

bool IsYellowOnBlack(QRgb pixel) {
    // Yellow text drawn smooth over black: red and green together, no blue.
    return qBlue(pixel) <= 24 && std::abs(qRed(pixel) - qGreen(pixel)) <= 24;
}

bool IsBrightYellow(QRgb pixel) {
    // Stricter than IsYellowOnBlack: only strokes at nearly full strength count, so black and dim
    // edges do not.
    return qRed(pixel) >= 192 && qGreen(pixel) >= 192 && qBlue(pixel) <= 64;
}

bool IsBlack(QRgb pixel) {
    // Only the three colour bytes are compared, since a pixel of the image can carry a full alpha
    // byte.
    return (pixel & 0xFFFFFF) == 0;
}

// The hull's name is yellow on black, and black after its end.
void CheckDrawnName(const QImage& picture, const QWidget* form, const QLabel* lblHull) {
    const QRect box = desktop::DeviceRect(picture, form, lblHull);
    // Every pixel of the label has to lie between black and yellow, so a patch of the theme's
    // grey, white or orange anywhere in the box fails.
    QCOMPARE(desktop::CountPixels(picture, box, IsYellowOnBlack), box.width() * box.height());
    // A box that is black all over would pass the line above, so some bright pixels must prove
    // that the name is really drawn.
    QVERIFY(desktop::CountPixels(picture, box, IsBrightYellow) >= 20);
    // Spaces around the name are not measured, and four pixels are added so that the edge of the
    // last letter does not fall into the part expected to be black.
    const int nameEnd = lblHull->fontMetrics().horizontalAdvance(lblHull->text().trimmed()) + 4;
    // Keeps more than half of the label free behind the name, so the black check below has a real
    // area to look at. A long hull name would fail here.
    QVERIFY(nameEnd < lblHull->width() / 2);
    const QRect afterName(box.left() + nameEnd, box.top(), box.width() - nameEnd, box.height());
    QCOMPARE(desktop::CountPixels(picture, afterName, IsBlack), afterName.width() * box.height());
}

// Corners with no element on them show the window's black.
void CheckDrawnBackground(const QImage& picture) {
    // The points lie one pixel inside the top left and bottom right corners. For a picture of 632
    // by 403 they are (1, 1) and (630, 401).
    for (const QPoint corner : {QPoint(1, 1), QPoint(picture.width() - 2, picture.height() - 2)}) {
        QVERIFY2(IsBlack(picture.pixel(corner)),
                 qPrintable(desktop::ColourName(picture.pixel(corner))));
    }
}

// The chosen hull's row shows the list's own selection colour, not the theme's.
void CheckDrawnSelection(const QImage& picture, const ships::frmShipsList& form,
                         const QPalette& theme) {
    const QListWidget* list = form.lstShips;
    // The next step dereferences the current item, so a list without one has to end the check
    // here.
    QVERIFY(list->currentItem() != nullptr);
    // visualItemRect answers in the viewport's coordinates. Adding the viewport's origin within
    // the form turns them into positions in the grabbed picture.
    const QRect item = list->visualItemRect(list->currentItem())
                           .translated(list->viewport()->mapTo(&form, QPoint(0, 0)));
    // An item can reach beyond the visible part of the list, where other elements are drawn, so
    // only the part inside the viewport is counted.
    const QRect row = item.intersected(
        QRect(list->viewport()->mapTo(&form, QPoint(0, 0)), list->viewport()->size()));
    QVERIFY(!row.isEmpty());
    // The inactive group is used, so the check counts on the window being drawn as not active, or
    // on both groups having the same highlight.
    const QRgb own = list->palette().color(QPalette::Inactive, QPalette::Highlight).rgb();
    const int selected = desktop::CountPixels(
        picture, row, [own](QRgb pixel) { return (pixel & 0xFFFFFF) == (own & 0xFFFFFF); });
    // Half the row is enough because the hull's name covers part of the highlight. A row of 200 by
    // 16 has 3200 pixels and needs 1600.
    QVERIFY2(selected * 2 >= row.width() * row.height(),
             qPrintable(QStringLiteral("%1 of %2 pixels in the list's selection colour")
                            .arg(selected)
                            .arg(row.width() * row.height())));
    // Where the theme's highlight differs from the list's own selected text,
    // not one pixel of it shows.
    const QRgb theirs = theme.color(QPalette::Inactive, QPalette::Highlight).rgb();
    // If the two colours are equal, the selected text itself puts such pixels in the row and a
    // count of zero would be wrong, so the check is left out.
    if (theirs != list->palette().color(QPalette::Inactive, QPalette::HighlightedText).rgb()) {
        QCOMPARE(desktop::CountPixels(
                     picture, row,
                     [theirs](QRgb pixel) { return (pixel & 0xFFFFFF) == (theirs & 0xFFFFFF); }),
                 0);
    }
}

// The close button shows its green cross.
void CheckDrawnCloseButton(const QImage& picture, const hullcard::frmHullcard& form) {
    const auto* button = desktop::Child<QPushButton>(&form, QStringLiteral("cmdAction(0)"));
    const QRect box = desktop::DeviceRect(picture, &form, button);
    // Counts pixels that are nearly pure green and leaves the rest of the button open, so the
    // frame and face drawn by the style do not matter.
    const int green = desktop::CountPixels(picture, box, [](QRgb pixel) {
        return qGreen(pixel) >= 192 && qRed(pixel) <= 64 && qBlue(pixel) <= 64;
    });
    QVERIFY2(green >= 20, qPrintable(QStringLiteral("%1 green pixels").arg(green)));
}

} // namespace

// Both tests run over the same rows of theme, style and moment of change: coloursHold reads the
// palettes, drawnColoursHold the pixels. Style and palette belong to the whole application and
// outlast a row, so each row sets both again.
class ThemeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void coloursHold_data();
    void coloursHold();
    void drawnColoursHold_data();
    void drawnColoursHold();

private:
    // Owns the two windows, which close when it goes out of scope. Both pointers are empty if the
    // style could not be set, so a test checks them before use.
    struct Windows {
        std::unique_ptr<ships::frmShipsList> ships;
        std::unique_ptr<hullcard::frmHullcard> hullcard;
    };
    // Opens both windows on the row's style and theme.
    Windows OpenUnderTheme();

    fixture::GameFolder game_;
};

void ThemeTest::initTestCase() {
    formkit::InstallFontSubstitutes();
    game_.writeStandardGame();
}

void ThemeTest::coloursHold_data() {
    QTest::addColumn<QPalette>("theme");
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("changedWhileOpen");

    QTest::newRow("dark theme, Fusion") << DarkTheme() << "Fusion" << false;
    QTest::newRow("dark theme, Windows") << DarkTheme() << "Windows" << false;
    QTest::newRow("light theme, Fusion") << LightTheme() << "Fusion" << false;
    QTest::newRow("light theme, Windows") << LightTheme() << "Windows" << false;
    QTest::newRow("dark theme set while open, Fusion") << DarkTheme() << "Fusion" << true;
    QTest::newRow("light theme set while open, Windows") << LightTheme() << "Windows" << true;
}

// QFETCH reads the row of the test now running, so this works only when called from a test whose
// data has these three columns.
ThemeTest::Windows ThemeTest::OpenUnderTheme() {
    QFETCH(QPalette, theme);
    QFETCH(QString, style);
    QFETCH(bool, changedWhileOpen);

    Windows windows;
    // setStyle returns null for a name that no style has.
    if (QApplication::setStyle(style) == nullptr) {
        // The QFAIL macro ends in a plain return, which a function with a result cannot use. So
        // the failure is recorded by hand, and the empty windows then stop the caller.
        QTest::qFail("the style is missing", __FILE__, __LINE__);
        return windows;
    }
    // In the other rows the windows open under whatever palette the application has at that time,
    // and the row's theme reaches them afterwards.
    if (!changedWhileOpen) {
        QApplication::setPalette(theme);
    }
    windows.ships = desktop::OpenShips(game_);
    windows.hullcard = desktop::OpenHullcard(game_);
    if (changedWhileOpen) {
        QApplication::setPalette(theme);
    }
    return windows;
}

void ThemeTest::coloursHold() {
    QFETCH(QPalette, theme);
    const Windows windows = OpenUnderTheme();
    QVERIFY(windows.ships && windows.hullcard);

    CheckLabels(windows.ships.get(), kShipsBuilder, kShipsLabels);
    // Stops here so that the report shows the first window's fault and not later ones on top of
    // it. The last check needs no such test.
    if (QTest::currentTestFailed()) {
        return;
    }
    CheckLabels(windows.hullcard.get(), kHullcardBuilder, kHullcardLabels);
    if (QTest::currentTestFailed()) {
        return;
    }
    CheckLists(*windows.ships, theme);
}

void ThemeTest::drawnColoursHold_data() {
    // Called directly, it adds its columns and rows to the table of the test now being prepared,
    // so both tests cover the same six cases.
    coloursHold_data();
}

void ThemeTest::drawnColoursHold() {
    QFETCH(QPalette, theme);
    const Windows windows = OpenUnderTheme();
    QVERIFY(windows.ships && windows.hullcard);
    // Each window is drawn once and all the steps read the same two images. From here on the local
    // names hide the namespaces ships and hullcard within this function.
    const QImage ships = windows.ships->grab().toImage();
    const QImage hullcard = windows.hullcard->grab().toImage();

    // The steps capture by reference, which holds because they run before this function returns.
    // Putting them in a list allows one failure test to serve all six.
    const std::function<void()> steps[] = {
        [&] { CheckDrawnBackground(ships); },
        [&] { CheckDrawnBackground(hullcard); },
        [&] { CheckDrawnName(ships, windows.ships.get(), windows.ships->card().lblHull); },
        [&] { CheckDrawnName(hullcard, windows.hullcard.get(), windows.hullcard->card().lblHull); },
        [&] { CheckDrawnSelection(ships, *windows.ships, theme); },
        [&] { CheckDrawnCloseButton(hullcard, *windows.hullcard); },
    };
    for (const auto& step : steps) {
        step();
        if (QTest::currentTestFailed()) {
            return;
        }
    }
}

QTEST_MAIN(ThemeTest)
#include "theme_test.moc"
