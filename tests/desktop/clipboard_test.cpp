// Ctrl+C in the open window. Ships puts the card on show on the clipboard as
// plain text, as an HTML table and as a PNG picture of the card alone,
// whichever list has the focus (its shortcut wins over the list's own copy of
// the current entry) and copies nothing while the card is empty;
// Ctrl+Shift+C puts the sheet of every hull there, tab-separated and as an
// HTML table, which Python's csv, sqlite3 and LibreOffice read back cell by
// cell. Hullcard leaves the clipboard alone and stays open. Run once more on
// a desktop whose key scheme counts Ctrl+Shift+C as copy too: both keys still
// do their own copy, neither is left silent by the other.

#include "desktop_checks.h"
#include "read_back.h"
#include "sheet_checks.h"
#include "tricky_names.h"

#include "formkit/look.h"

#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kEarlier = QStringLiteral("what the clipboard held before");

// The standard table, except that race 3 builds hull 9 too (in slot 12) and
// race 2 builds nothing.
fixture::RaceSlots ClipboardSlots() {
    fixture::RaceSlots table = fixture::StandardRaceSlots();
    table[3][12] = 9;
    table[2] = {};
    return table;
}

template <typename Form> bool ShowActive(Form& form) {
    form.show();
    QApplication::setActiveWindow(&form);
    return QTest::qWaitForWindowActive(&form);
}

} // namespace

class ClipboardTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void shipsCopiesTheCard_data();
    void shipsCopiesTheCard();
    void shipsCopiesNothingFromAnEmptyCard_data();
    void shipsCopiesNothingFromAnEmptyCard();
    void shipsCopiesAPictureOfTheCard();
    void shipsCopiesTheHullSheet_data();
    void shipsCopiesTheHullSheet();
    void hullSheetReadBackAsText_data();
    void hullSheetReadBackAsText();
    void hullSheetReadBackAsCells();
    void hullcardLeavesTheClipboardAlone();

private:
    fixture::GameFolder game_;
};

void ClipboardTest::initTestCase() {
    if (qEnvironmentVariableIsSet("SHIPCARD_COPY_KEYS_THEME")) {
        QVERIFY2(QKeySequence::keyBindings(QKeySequence::Copy)
                     .contains(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)),
                 "the desktop theme with Ctrl+Shift+C as a copy key was not loaded");
    }
    formkit::InstallFontSubstitutes();
    game_.writeStandardGame();
    game_.writeRaceSlots(ClipboardSlots());
}

void ClipboardTest::init() {
    QGuiApplication::clipboard()->setText(kEarlier);
    QCOMPARE(QGuiApplication::clipboard()->text(), kEarlier);
}

void ClipboardTest::shipsCopiesTheCard_data() {
    QTest::addColumn<int>("raceRow");
    QTest::addColumn<int>("hullRow");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("firstLine");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");

    // Race r's list holds slots 1, 2, 4, 5, ... 10 (slot 3 is empty).
    QTest::newRow("cloaking hull with a two-part note, focus on the hulls")
        << 4 << 2 << "lstShips"
        << "HULL 44"
        << QStringList{"\nBeam Weapons: 4\n",
                       "\nMass: 6044\n",
                       "\nCrew Size: 5044\n",
                       "Duranium 2044, Tritanium 1044, Molybdenum 3044",
                       "\n{ Ship Has Cloaking Device }\n",
                       "\nShip has gravitonic accelerator. \nMost ships travel 81 light years",
                       "\nBuilt by: Race 5\n"}
        << QStringList{"\r", "Torp", "Fighter", "(04)"};
    QTest::newRow("hull two races build, focus on the hulls")
        << 0 << 7 << "lstShips"
        << "HULL 9" << QStringList{"\nBeam Weapons: 4\n",
                                   "\nFighter Bays: 2\n",
                                   "\nMass: 6009\n",
                                   "Duranium 2009",
                                   "\nShip has a Bio-Scanner\n",
                                   "\nBuilt by: Race 1, Race 3\n"}
        << QStringList{"Cloaking", "(09)"};
    QTest::newRow("plain hull, focus on the races")
        << 0 << 1 << "lstRace"
        << "HULL 2"
        << QStringList{"\nBeam Weapons: 2\n", "\nTorp Tubes: 2\n", "\nMass: 6002\n",
                       "Duranium 2002", "\nBuilt by: Race 1\n"}
        << QStringList{"Cloaking", "Fighter", "HULL 2 "};
}

void ClipboardTest::shipsCopiesTheCard() {
    QFETCH(int, raceRow);
    QFETCH(int, hullRow);
    QFETCH(QString, focus);
    QFETCH(QString, firstLine);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);

    const auto form = desktop::OpenShips(game_);
    QVERIFY(ShowActive(*form));
    form->lstRace->setCurrentRow(raceRow);
    form->lstShips->setCurrentRow(hullRow);
    QListWidget* list = desktop::Child<QListWidget>(form.get(), focus);
    list->setFocus();
    QVERIFY(list->hasFocus());

    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);

    const QString text = QGuiApplication::clipboard()->text();
    QVERIFY2(text.startsWith(firstLine + QLatin1Char('\n')), qPrintable(text));
    for (const QString& part : present) {
        QVERIFY2(text.contains(part),
                 qPrintable(part + QStringLiteral(" is missing from:\n") + text));
    }
    for (const QString& part : absent) {
        QVERIFY2(!text.contains(part), qPrintable(part + QStringLiteral(" is in:\n") + text));
    }
    // Beside the text, the same card as a table: the name, then captions
    // and figures in cells of their own.
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data->hasHtml());
    const QString html = data->html();
    QVERIFY2(html.contains(QStringLiteral("<table>")), qPrintable(html));
    QVERIFY2(html.contains(u'>' + firstLine + QStringLiteral("</td>")), qPrintable(html));
    QVERIFY2(html.contains(QStringLiteral(">Mass</td><td x:num=")), qPrintable(html));
    QVERIFY(form->isVisible());
}

void ClipboardTest::shipsCopiesNothingFromAnEmptyCard_data() {
    QTest::addColumn<QString>("focus");
    QTest::newRow("focus on the races") << "lstRace";
    QTest::newRow("focus on the empty hull list") << "lstShips";
}

void ClipboardTest::shipsCopiesNothingFromAnEmptyCard() {
    QFETCH(QString, focus);

    const auto form = desktop::OpenShips(game_);
    QVERIFY(ShowActive(*form));
    form->lstRace->setCurrentRow(1); // race 2 builds nothing
    QCOMPARE(form->lstShips->count(), 0);
    QListWidget* list = desktop::Child<QListWidget>(form.get(), focus);
    list->setFocus();

    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);

    QCOMPARE(QGuiApplication::clipboard()->text(), kEarlier);
    QVERIFY(!QGuiApplication::clipboard()->mimeData()->hasHtml());
}

void ClipboardTest::shipsCopiesAPictureOfTheCard() {
    const auto form = desktop::OpenShips(game_);
    QVERIFY(ShowActive(*form));
    form->lstRace->setCurrentRow(3);
    form->lstShips->setCurrentRow(2); // slot 4: hull 34
    form->lstShips->setFocus();

    QTest::keyClick(form->lstShips, Qt::Key_C, Qt::ControlModifier);

    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    QVERIFY(copied != nullptr);
    QVERIFY2(copied->text().startsWith(QStringLiteral("HULL 34\n")), qPrintable(copied->text()));
    QImage picture;
    QVERIFY(picture.loadFromData(copied->data(QStringLiteral("image/png")), "PNG"));
    // From the caption "Mass :" at the left (60 twips) and the beam line at
    // the top (780) to the note's right edge (9375) and bottom (5955):
    // 621 by 345 pixels.
    QCOMPARE(picture.size(), QSize(621, 345));
    const QImage window = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint origin(4, 52);
    // The card's elements as the window paints them: the hull picture and
    // the hull's name.
    for (const char* name : {"imgShip", "lblHull", "lblMass", "lblRace(4)"}) {
        const QWidget* part = desktop::Child(form.get(), QString::fromLatin1(name));
        const QRect place(part->pos(), part->size());
        QCOMPARE(picture.copy(place.translated(-origin)).convertToFormat(QImage::Format_RGB32),
                 window.copy(place));
    }
    // The lists beside the card are not in it: the race list's chosen entry
    // is navy in the window, and the picture shows no navy where the lists
    // lie (the hull picture itself may hold some).
    const auto navy = [](QRgb pixel) { return pixel == qRgb(0, 0, 128); };
    const QRect raceList(form->lstRace->pos(), form->lstRace->size());
    QVERIFY(desktop::CountPixels(window, raceList, navy) > 0);
    for (const QWidget* list : {form->lstRace, form->lstShips}) {
        const QRect place(list->pos() - origin, list->size());
        QCOMPARE(desktop::CountPixels(picture, place, navy), 0);
    }
}

void ClipboardTest::shipsCopiesTheHullSheet_data() {
    QTest::addColumn<int>("raceRow");
    QTest::addColumn<QString>("focus");

    QTest::newRow("focus on the hulls") << 0 << "lstShips";
    QTest::newRow("focus on the races, empty card") << 1 << "lstRace";
}

void ClipboardTest::shipsCopiesTheHullSheet() {
    QFETCH(int, raceRow);
    QFETCH(QString, focus);

    fixture::GameFolder game;
    game.writeStandardGame();
    game.writeRaceSlots(ClipboardSlots());
    const auto form = desktop::OpenShips(game);
    QVERIFY(ShowActive(*form));
    form->lstRace->setCurrentRow(raceRow);
    // The table is read afresh: hull 9's mass changed after the start.
    std::vector<fixture::Hull> hulls = fixture::StandardHulls();
    hulls[8].mass = 1234;
    game.writeHulls(hulls);
    QListWidget* list = desktop::Child<QListWidget>(form.get(), focus);
    list->setFocus();
    QVERIFY(list->hasFocus());

    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);

    const QStringList lines = QGuiApplication::clipboard()->text().split(u'\n');
    QCOMPARE(lines.size(), 107);
    QCOMPARE(lines[0], QStringLiteral("Hull\tName\tPicture\tMass\tCargo\tFuel\tEngines\tTech\tCrew"
                                      "\tCost\tDuranium\tTritanium\tMolybdenum\tBeams\tTubes\tBays"
                                      "\tCloak\tSpecial\tRace 1\tRace 2\tRace 3\tRace 4\tRace 5"
                                      "\tRace 6\tRace 7\tRace 8\tRace 9\tRace 10\tRace 11"
                                      "\tTotal ore (Duranium + Tritanium + Molybdenum)"
                                      "\tCost per cargo room (Cost / Cargo)"
                                      "\tRaces (how many build it)"));
    // Ores 2009 + 1009 + 3009; 8009 / 7009 per cargo room; races 1 and 3.
    QCOMPARE(lines[9], QStringLiteral("9\tHULL 9\t209\t1234\t7009\t4009\t10\t10\t5009\t8009\t2009"
                                      "\t1009\t3009\t4\t1\t2\t\tShip has a Bio-Scanner\tyes\t\tyes"
                                      "\t\t\t\t\t\t\t\t\t6027\t1.14\t2"));
    QCOMPARE(lines[106], QString());
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data->formats().contains(QStringLiteral("text/plain")));
    QVERIFY(data->formats().contains(QStringLiteral("text/html")));
    QVERIFY(form->isVisible());

    // Ctrl+C still copies the card alone.
    if (raceRow == 0) {
        QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
        QVERIFY(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("HULL 1\n")));
    }
}

namespace {

// Ctrl+Shift+C in Ships on the tricky game: the clipboard's plain text and
// HTML, each written into a file of `folder`.
struct CopiedSheet {
    QString tsv;
    QString html;
};

CopiedSheet CopyTrickySheet(const QString& folder) {
    fixture::GameFolder game;
    fixture::WriteTrickyGame(game);
    const auto form = desktop::OpenShips(game);
    if (!ShowActive(*form)) {
        return {};
    }
    form->lstShips->setFocus();
    QTest::keyClick(form->lstShips, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data->hasHtml()) {
        return {};
    }
    return {readback::WriteFile(folder, QStringLiteral("copied.tsv"), data->text().toUtf8()),
            readback::WriteFile(folder, QStringLiteral("copied.html"),
                                data->data(QStringLiteral("text/html")))};
}

} // namespace

void ClipboardTest::hullSheetReadBackAsText_data() {
    QTest::addColumn<QString>("reader");
    QTest::newRow("Python's csv, excel-tab") << "tsv";
    QTest::newRow("sqlite3 .import") << "sqlite";
}

void ClipboardTest::hullSheetReadBackAsText() {
    QFETCH(QString, reader);
    const QTemporaryDir scratch;
    const CopiedSheet copied = CopyTrickySheet(scratch.path());
    QVERIFY(!copied.tsv.isEmpty());

    const readback::Reading reading = readback::ReadBack(reader, copied.tsv);

    QVERIFY2(reading.ok, qPrintable(reading.problem));
    QCOMPARE(reading.result.size(), 106);
    QStringList heading;
    for (const QJsonValue& field : reading.result.at(0).toArray()) {
        heading << field.toString();
    }
    QCOMPARE(heading, checks::Headings());
    for (const fixture::TrickyName& name : fixture::TrickyHullNames()) {
        const QJsonArray row = reading.result.at(name.hull).toArray();
        QCOMPARE(row.size(), 32);
        QCOMPARE(row.at(0).toString(), QString::number(name.hull));
        QCOMPARE(row.at(1).toString(), name.shown);
    }
}

void ClipboardTest::hullSheetReadBackAsCells() {
    const QTemporaryDir scratch;
    const CopiedSheet copied = CopyTrickySheet(scratch.path());
    QVERIFY(!copied.html.isEmpty());

    // LibreOffice reads a paste of HTML with its HTML import.
    const readback::Reading reading = readback::ReadBack(QStringLiteral("soffice"), copied.html,
                                                         QStringLiteral("HTML (StarCalc)"));
    if (reading.skipped) {
        QSKIP(qPrintable(reading.problem));
    }
    QVERIFY2(reading.ok, qPrintable(reading.problem));
    const QJsonObject sheet = reading.result.at(0).toObject();

    checks::CheckCellKinds(sheet);
    checks::CheckTrickyNames(sheet);
    if (QTest::currentTestFailed()) {
        return;
    }
    const QList<QStringList> texts = readback::SheetTexts(sheet);
    QCOMPARE(texts[9].mid(0, 10),
             (QStringList{"9", QString::fromUtf8("CAF\u00c9 \u20ac \u0153"), "209", "6009", "7009",
                          "4009", "10", "10", "5009", "8009"}));
    // Two blanks in a note stay two.
    QVERIFY2(texts[45][17].startsWith(
                 QStringLiteral("Ship has gravitonic accelerator.  Most ships travel")),
             qPrintable(texts[45][17]));
}

void ClipboardTest::hullcardLeavesTheClipboardAlone() {
    const auto form = desktop::OpenHullcard(game_);
    QVERIFY(ShowActive(*form));
    QWidget* focus =
        QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : form.get();

    QTest::keyClick(focus, Qt::Key_C, Qt::ControlModifier);

    QCOMPARE(QGuiApplication::clipboard()->text(), kEarlier);
    QVERIFY(form->isVisible());
    // The same way in, its own key still closes it: the keys did arrive.
    QTest::keyClick(focus, Qt::Key_G);
    QVERIFY(!form->isVisible());
}

QTEST_MAIN(ClipboardTest)
#include "clipboard_test.moc"
