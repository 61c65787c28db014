// Hulltable's three formats read back by readers nobody here wrote, on a game
// whose names spreadsheets are known to take for something else: the workbook
// cell by cell with openpyxl and once through LibreOffice, the TSV with
// Python's csv and sqlite3's .import, the CSV with Python's csv, and the
// README's LibreOffice commands for CSV and TSV as a player types them.

#include "game_folder.h"
#include "read_back.h"
#include "sheet_checks.h"
#include "tricky_names.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Exports one game in three formats by running the built program once per format, then checks what
// independent readers make of the files. The setup step writes the game, saves the three outputs
// in a scratch folder and reads the workbook into a JSON array that later tests share. That
// reading is the common yardstick: the CSV, the TSV and LibreOffice's view are each compared with
// it in full, while a few rows written by hand tie it to known values. The setup has to succeed
// first, since the tests take the file paths and the parsed workbook from it.
constexpr int kGuardMs = 20000; // against a hang only

using checks::CheckCellKinds;
using checks::CheckTrickyNames;
using checks::Describe;
using checks::Headings;
using readback::CellAt;
using readback::SheetCell;

// The built Hulltable on the tricky game: its standard output, whole.
QByteArray RunHulltable(const QString& gameFolder, QStringList options) {
    // `options` is a copy, so appending the folder leaves the caller's list alone and puts the
    // folder after the options.
    QProcess process;
    process.start(QStringLiteral(HULLTABLE_PROGRAM), options << gameFolder);
    // While waiting, QProcess keeps moving the child's output into its own buffer, so a large
    // workbook cannot fill the pipe and stall the program.
    if (!process.waitForFinished(kGuardMs) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        // A timeout, a crash and a non-zero status all end in an empty result, which initTestCase
        // catches through the size of the written file.
        process.kill();
        return {};
    }
    return process.readAllStandardOutput();
}

// Rows written by hand from the standard game's rule (see the command
// test): hull n has picture 200 + n, mass 6000 + n, cargo 7000 + n, fuel
// 4000 + n, engines and tech n % 10 + 1, crew 5000 + n, cost 8000 + n,
// duranium 2000 + n, tritanium 1000 + n, molybdenum 3000 + n, n % 5 beams,
// n % 4 tubes, n % 7 bays when 3 divides n; race r builds 10(r - 1) + 1 to
// 10r but the third; total ore 6000 + 3n and cost per cargo room
// (8000 + n) / (7000 + n), 1.14 to two decimals here.
QStringList Row(const QString& csv) {
    return csv.split(u',');
}
const QStringList kRow2 = Row("2,HULL 2,202,6002,7002,4002,3,3,5002,8002,2002,1002,3002,2,2,0,,,"
                              "yes,,,,,,,,,,,6006,1.14,1");
const QStringList kRow4 = Row("4,=1+2,204,6004,7004,4004,5,5,5004,8004,2004,1004,3004,4,0,0,,,"
                              "yes,,,,,,,,,,,6012,1.14,1");
const QStringList kRow88 = Row("88,GUARDIAN CLASS DESTROYER,288,6088,7088,4088,9,9,5088,8088,2088,"
                               "1088,3088,3,0,0,,,,,,,,,,,yes,,,6264,1.14,1");

// A JSON value that is not a string turns into an empty string here, so a reader that delivered
// numbers would fail the comparisons instead of being converted quietly.
QStringList ToStrings(const QJsonArray& row) {
    QStringList strings;
    for (const QJsonValue& field : row) {
        strings << field.toString();
    }
    return strings;
}

QList<QStringList> ToRows(const QJsonArray& rows) {
    QList<QStringList> list;
    for (const QJsonValue& row : rows) {
        list << ToStrings(row.toArray());
    }
    return list;
}

// The README's LibreOffice commands: the import filter and the file each opens.
QList<std::pair<QString, QString>> ReadmeCommands() {
    // An unreadable README gives an empty list, which the count check in readmeCommands_data turns
    // into a failure.
    QFile readme(QStringLiteral(SHIPCARD_SOURCE_DIR "/README.md"));
    if (!readme.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QString text = QString::fromUtf8(readme.readAll());
    // Group 1 is the filter text between the quotes, group 2 the whole file name; the inner group
    // does not capture, so the numbering stays at two. The match is literal up to the spaces, so
    // rewording the command in the README means changing this pattern too.
    static const QRegularExpression command(
        QStringLiteral("libreoffice --calc --infilter=\"([^\"]+)\" (hulls\\.(?:csv|tsv))"));
    QList<std::pair<QString, QString>> commands;
    for (auto match = command.globalMatch(text); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        commands.append({found.captured(1), found.captured(2)});
    }
    return commands;
}

} // namespace

// QtTest calls initTestCase once, ahead of the other slots, and skips them if it fails. The
// remaining tests just read the fields, so they do not depend on one another's order.
class ReadersTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void workbookHullsSheet();
    void workbookLayout();
    void workbookRacesSheet();
    void workbookThroughLibreOffice();
    void separatedValues_data();
    void separatedValues();
    void readmeCommands_data();
    void readmeCommands();

private:
    fixture::GameFolder game_;
    // Removed with its contents when the test object is destroyed, so the exported files last for
    // the whole run.
    QTemporaryDir scratch_;
    // Paths of the exported files, not their contents.
    QString csv_;
    QString tsv_;
    QString xlsx_;
    // One object per sheet as openpyxl saw it: Hulls at index 0, Races at index 1.
    QJsonArray workbook_;
};

void ReadersTest::initTestCase() {
    QVERIFY(scratch_.isValid());
    fixture::WriteTrickyGame(game_);
    const QString folder = QString::fromStdString(game_.folder());
    csv_ = readback::WriteFile(scratch_.path(), "hulls.csv", RunHulltable(folder, {}));
    tsv_ = readback::WriteFile(scratch_.path(), "hulls.tsv", RunHulltable(folder, {"--tsv"}));
    xlsx_ = readback::WriteFile(scratch_.path(), "hulls.xlsx", RunHulltable(folder, {"--xlsx"}));
    // A failed run has written an empty file; stopping here names the cause before a reader
    // stumbles over it.
    QVERIFY(QFileInfo(csv_).size() > 0 && QFileInfo(tsv_).size() > 0 &&
            QFileInfo(xlsx_).size() > 0);
    const readback::Reading reading = readback::ReadBack(QStringLiteral("xlsx"), xlsx_);
    QVERIFY2(reading.ok, qPrintable(reading.problem));
    workbook_ = reading.result;
    // Later tests index sheets 0 and 1 without checking again.
    QCOMPARE(workbook_.size(), 2);
}

void ReadersTest::workbookHullsSheet() {
    const QJsonObject hulls = workbook_.at(0).toObject();
    QCOMPARE(hulls.value(QStringLiteral("name")).toString(), QStringLiteral("Hulls"));

    CheckCellKinds(hulls);
    CheckTrickyNames(hulls);
    const QList<QStringList> texts = readback::SheetTexts(hulls);
    // Row 0 holds the headings and the hulls follow in order from 1, so the row index equals the
    // hull number.
    QCOMPARE(texts[2], kRow2);
    QCOMPARE(texts[4], kRow4);
    QCOMPARE(texts[88], kRow88);
    // CellAt counts rows and columns from 0: row 45 is hull 45, column 16 is Cloak and column 17
    // is Special.
    QCOMPARE(CellAt(hulls, 45, 16).value.toString(), QStringLiteral("yes")); // cloak
    QVERIFY(CellAt(hulls, 45, 17)
                .value.toString()
                .startsWith(QStringLiteral("Ship has gravitonic accelerator.  Most ships travel")));
    // The same values as the CSV, read by Python's csv.
    const readback::Reading csv = readback::ReadBack(QStringLiteral("csv"), csv_);
    QVERIFY2(csv.ok, qPrintable(csv.problem));
    // Covers the hulls that have no handwritten row above.
    QCOMPARE(texts, ToRows(csv.result));
}

void ReadersTest::workbookLayout() {
    const QJsonObject hulls = workbook_.at(0).toObject();
    QCOMPARE(hulls.value(QStringLiteral("freeze")).toString(), QStringLiteral("A2"));
    QCOMPARE(hulls.value(QStringLiteral("filter")).toString(), QStringLiteral("A1:AF106"));
    for (int column = 0; column < 32; ++column) {
        QVERIFY2(CellAt(hulls, 0, column).bold, qPrintable(QString::number(column)));
        QVERIFY(!CellAt(hulls, 1, column).bold);
    }
    // Each column at least as wide as its longest text, long notes up to 80.
    const QJsonObject widths = hulls.value(QStringLiteral("widths")).toObject();
    const QList<QStringList> texts = readback::SheetTexts(hulls);
    for (int column = 0; column < 32; ++column) {
        qsizetype longest = 0;
        for (const QStringList& row : texts) {
            longest = std::max(longest, row.value(column).size());
        }
        const QString letter = column < 26 ? QString(QChar(u'A' + column))
                                           : QStringLiteral("A") + QChar(u'A' + column - 26);
        const double width = widths.value(letter).toDouble();
        QVERIFY2(width >= std::min<double>(static_cast<double>(longest), 80) && width <= 90,
                 qPrintable(QStringLiteral("column %1: width %2 for %3 characters")
                                .arg(letter)
                                .arg(width)
                                .arg(longest)));
    }
}

void ReadersTest::workbookRacesSheet() {
    const QJsonObject races = workbook_.at(1).toObject();
    QCOMPARE(races.value(QStringLiteral("name")).toString(), QStringLiteral("Races"));
    QCOMPARE(races.value(QStringLiteral("freeze")).toString(), QStringLiteral("A2"));
    // Races 1 to 10 build nine hulls each, race 11 eleven: 101 rows.
    QCOMPARE(races.value(QStringLiteral("filter")).toString(), QStringLiteral("A1:G102"));
    const QList<QStringList> texts = readback::SheetTexts(races);
    QCOMPARE(texts.size(), 102);
    QCOMPARE(texts[0], (QStringList{"Race", "Long name", "Medium name", "Short name", "Slot",
                                    "Hull", "Name"}));
    QCOMPARE(texts[1],
             (QStringList{"1", "The Long Race 1", "Medium Race 1", "Race 1", "1", "1", "HULL 1"}));
    // Slot 3 is empty: race 1's third row is its slot 4, hull 4.
    QCOMPARE(texts[3],
             (QStringList{"1", "The Long Race 1", "Medium Race 1", "Race 1", "4", "4", "=1+2"}));
    // Two races of nine rows come first, so race 3 starts at row 1 + 18 = 19, with hull 10 * 2 + 1
    // = 21. Its short name must keep its leading zeros.
    QCOMPARE(texts[19],
             (QStringList{"3", "The Long Race 3", "Medium Race 3", "007", "1", "21", "HULL 21"}));
    QCOMPARE(texts[101], (QStringList{"11", "The Long Race 11", "Medium Race 11", "Race 11", "20",
                                      "105", "HULL 105"}));
    for (int row = 0; row < 102; ++row) {
        for (int column = 0; column < 7; ++column) {
            const SheetCell cell = CellAt(races, row, column);
            // Race, Slot and Hull are numbers below the heading row; the rest is text, which
            // includes the short name "007".
            const bool number = row > 0 && (column == 0 || column == 4 || column == 5);
            QVERIFY2(cell.kind == (number ? QLatin1String("number") : QLatin1String("text")),
                     qPrintable(QStringLiteral("row %1, column %2: %3")
                                    .arg(row)
                                    .arg(column + 1)
                                    .arg(Describe(cell))));
            QCOMPARE(cell.bold, row == 0);
        }
    }
}

void ReadersTest::workbookThroughLibreOffice() {
    const readback::Reading reading = readback::ReadBack(QStringLiteral("soffice"), xlsx_,
                                                         QStringLiteral("Calc MS Excel 2007 XML"));
    // Tested before `ok`, so that a reading reported as skipped skips the test and is not judged
    // as a failure.
    if (reading.skipped) {
        QSKIP(qPrintable(reading.problem));
    }
    QVERIFY2(reading.ok, qPrintable(reading.problem));
    QCOMPARE(reading.result.size(), 2);
    const QJsonObject hulls = reading.result.at(0).toObject();

    CheckCellKinds(hulls);
    CheckTrickyNames(hulls);
    // Two independent readers have to agree on both sheets, so a workbook that openpyxl alone
    // reads correctly does not pass.
    QCOMPARE(readback::SheetTexts(hulls), readback::SheetTexts(workbook_.at(0).toObject()));
    QCOMPARE(readback::SheetTexts(reading.result.at(1).toObject()),
             readback::SheetTexts(workbook_.at(1).toObject()));
}

void ReadersTest::separatedValues_data() {
    QTest::addColumn<QString>("reader");
    // `reader` is the name handed to ReadBack, `tsv` picks the file it is given.
    QTest::addColumn<bool>("tsv");

    QTest::newRow("TSV, Python's csv, excel-tab") << "tsv" << true;
    QTest::newRow("TSV, sqlite3 .import") << "sqlite" << true;
    QTest::newRow("CSV, Python's csv, excel") << "csv" << false;
}

void ReadersTest::separatedValues() {
    QFETCH(QString, reader);
    QFETCH(bool, tsv);

    const readback::Reading reading = readback::ReadBack(reader, tsv ? tsv_ : csv_);

    QVERIFY2(reading.ok, qPrintable(reading.problem));
    const QList<QStringList> rows = ToRows(reading.result);
    QCOMPARE(rows.size(), 106);
    QCOMPARE(rows[0], Headings());
    for (int hull = 1; hull <= 105; ++hull) {
        QCOMPARE(rows[hull].size(), 32);
        QCOMPARE(rows[hull][0], QString::number(hull));
    }
    for (const fixture::TrickyName& name : fixture::TrickyHullNames()) {
        QCOMPARE(rows[name.hull][1], name.shown);
    }
    QCOMPARE(rows[2], kRow2);
    QCOMPARE(rows[88], kRow88);
    // The workbook holds the same values.
    QCOMPARE(rows, readback::SheetTexts(workbook_.at(0).toObject()));
}

void ReadersTest::readmeCommands_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("file");

    const QList<std::pair<QString, QString>> commands = ReadmeCommands();
    // Guards against a README change that leaves the pattern without matches, and the test without
    // rows.
    QVERIFY2(commands.size() == 2, "the README gives one command for hulls.csv, one for hulls.tsv");
    for (const auto& [filter, file] : commands) {
        QTest::newRow(qPrintable(file)) << filter << file;
    }
}

void ReadersTest::readmeCommands() {
    QFETCH(QString, filter);
    QFETCH(QString, file);

    // The README's file name just selects the matching export in the scratch folder; the filter
    // goes to LibreOffice exactly as a player would type it.
    const readback::Reading reading = readback::ReadBack(
        QStringLiteral("soffice"), file.endsWith(QLatin1String(".tsv")) ? tsv_ : csv_, filter);
    if (reading.skipped) {
        QSKIP(qPrintable(reading.problem));
    }
    QVERIFY2(reading.ok, qPrintable(reading.problem));
    const QJsonObject sheet = reading.result.at(0).toObject();

    // Split on the right separator, read as UTF-8, names kept as text.
    CheckCellKinds(sheet);
    CheckTrickyNames(sheet);
    QCOMPARE(readback::SheetTexts(sheet), readback::SheetTexts(workbook_.at(0).toObject()));
}

QTEST_GUILESS_MAIN(ReadersTest)
#include "readers_test.moc"
