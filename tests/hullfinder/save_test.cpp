// Ctrl+S: the file the player names, written whole or not at all and
// nothing else beside it; the format the name or the dialog's filter
// chooses; and the rows on show, as sorted and filtered, in the columns on
// show, read back by readers nobody here wrote (Python's csv, openpyxl).

#include "formkit/look.h"
#include "hullfinder/hull_columns.h"
#include "hullfinder/hullfinder_window.h"
#include "hullfinder/save_formats.h"
#include "hullfinder/saved_file.h"

#include "game_folder.h"
#include "open_window.h"
#include "read_back.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

// Checks saving at two levels: ChooseSave and SaveWholeFile are called directly to pin down names,
// permissions, cut-short writes and refusals, and a HullfinderWindow saves its rows, which are
// then read back and compared. Most of the direct file tests run once for each SaveWay, which
// needs the metatype declared here to travel through QTest's data tables. A save is judged by the
// bytes at the path and by the full listing of its folder, so a stray partial file fails the test
// as surely as wrong contents. One standard game, written in initTestCase, serves every window,
// while each test that writes files does so in a temporary folder of its own.
Q_DECLARE_METATYPE(hullfinder::SaveWay)

namespace {

using hullfinder::ColumnId;
using hullfinder::SectionOf;

// Hidden entries are listed too, so a dot-named file left behind by a save shows up. Sorting by
// name lets callers compare with a fixed list.
QStringList Listing(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// A file that cannot be opened gives a marker text, not empty bytes, so a missing file cannot pass
// for an empty one.
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// The checks return from this helper alone: a failure marks the test as failed, but the calling
// test runs on to its next line.
void WriteContents(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The mask keeps the permission, set-id and sticky bits and drops the file type, so the result
// compares directly with a value such as 0640. A path that cannot be read with stat gives 0.
mode_t ModeOf(const QString& path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

// The message of the SaveError that saving `bytes` as `path` throws, or
// "(saved)".
QString SaveFailure(const QString& path, const QByteArray& bytes, hullfinder::SaveWay way) {
    // SaveError alone is turned into text; any other exception leaves the helper and reaches the
    // test. The path goes out in the file system's encoding, and the message comes back from the
    // local 8-bit one.
    try {
        hullfinder::SaveWholeFile(QFile::encodeName(path).toStdString(), bytes.toStdString(), way);
    } catch (const hullfinder::SaveError& error) {
        return QString::fromLocal8Bit(error.what());
    }
    return QStringLiteral("(saved)");
}

// Files may grow to `limit` bytes while the object lives; a write beyond
// fails as on a full disk (EFBIG, the signal ignored).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t limit) {
        ::getrlimit(RLIMIT_FSIZE, &before_);
        // Ignored before the limit is lowered, because the default action of SIGXFSZ ends the
        // process. With it ignored, the write returns an error the saving code can report.
        signalBefore_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = before_;
        // The soft limit alone is lowered. The hard limit stays as copied, so the destructor may
        // raise the soft one again without special rights.
        limited.rlim_cur = limit;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    // Undone in reverse order: the limit goes back first, so the signal's old handling returns
    // only when the small limit no longer applies.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, signalBefore_);
    }

private:
    rlimit before_{};
    void (*signalBefore_)(int) = nullptr;
};

void AddWays() {
    QTest::addColumn<hullfinder::SaveWay>("way");
}

} // namespace

// QTest runs initTestCase first, then the other slots in turn; a slot with a matching _data slot
// runs once for each row that one adds. The game folder is a member, so it outlasts every window
// the tests open on it.
class SaveTest : public QObject {
    Q_OBJECT

    fixture::GameFolder game_;

private slots:
    void initTestCase();
    void formatOfAName_data();
    void formatOfAName();
    void newFileWholeAndAlone_data();
    void newFileWholeAndAlone();
    void replacesKeepingPermissions_data();
    void replacesKeepingPermissions();
    void writeCutShortLeavesTheOldFile_data();
    void writeCutShortLeavesTheOldFile();
    void endedMidwayLeavesNoPart_data();
    void endedMidwayLeavesNoPart();
    void refusals_data();
    void refusals();
    void rowsOnShowReadBack_data();
    void rowsOnShowReadBack();
    void workbookCellsKeepTheirKinds();
    void webPageHoldsTheRowsOnShow();
    void failureSaysSoAndWritesNothing();
    void dialogSavesTheNameChosen_data();
    void dialogSavesTheNameChosen();
};

void SaveTest::initTestCase() {
    formkit::InstallFontSubstitutes();
    game_.writeStandardGame("bmp");
}

// Each row gives the path as typed, the dialog's filter, and the format name and final path
// expected from them.
void SaveTest::formatOfAName_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("saved");
    const QString workbook = QStringLiteral("Workbook (*.xlsx)");
    const QString csv = QStringLiteral("CSV (*.csv)");
    const QString tsv = QStringLiteral("TSV (*.tsv)");
    QTest::newRow("extension over filter") << "/a/hulls.csv" << workbook << "CSV"
                                           << "/a/hulls.csv";
    // The extension is recognised in any letter case, and the path keeps the capitals it was typed
    // with.
    QTest::newRow("extension in capitals") << "/a/HULLS.TSV" << csv << "TSV"
                                           << "/a/HULLS.TSV";
    QTest::newRow("workbook named") << "/a/h.xlsx" << tsv << "Workbook"
                                    << "/a/h.xlsx";
    QTest::newRow("no extension: the filter's") << "/a/hulls" << csv << "CSV"
                                                << "/a/hulls.csv";
    // An ending that belongs to no format is taken as part of the name, so the filter's extension
    // is added after it: hulls.v2.tsv, not hulls.tsv.
    QTest::newRow("another extension: the filter's added") << "/a/hulls.v2" << tsv << "TSV"
                                                           << "/a/hulls.v2.tsv";
    QTest::newRow("the last extension counts") << "/a/h.xlsx.csv" << workbook << "CSV"
                                               << "/a/h.xlsx.csv";
    QTest::newRow("a web page") << "/a/Hulls.HTML" << csv << "Web page"
                                << "/a/Hulls.HTML";
    QTest::newRow("unknown filter: the workbook") << "/a/hulls"
                                                  << "All files (*)"
                                                  << "Workbook"
                                                  << "/a/hulls.xlsx";
}

void SaveTest::formatOfAName() {
    QFETCH(QString, path);
    QFETCH(QString, filter);
    QFETCH(QString, format);
    QFETCH(QString, saved);
    // The choice holds a position in SaveFormats(), not a name, so the check looks the name up
    // there.
    const hullfinder::SaveChoice choice = hullfinder::ChooseSave(path, filter);
    QCOMPARE(hullfinder::SaveFormats().at(choice.format).name, format);
    QCOMPARE(choice.path, saved);
}

// Also supplies the rows of replacesKeepingPermissions and writeCutShortLeavesTheOldFile, so a way
// added here is tested by all three.
void SaveTest::newFileWholeAndAlone_data() {
    AddWays();
    QTest::newRow("unnamed first") << hullfinder::SaveWay::UnnamedFirst;
    QTest::newRow("passing name") << hullfinder::SaveWay::PassingName;
}

void SaveTest::newFileWholeAndAlone() {
    QFETCH(hullfinder::SaveWay, way);
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("my hulls.csv"));
    const QByteArray bytes = "Hull,Name\n1,HULL 1\n";
    QCOMPARE(SaveFailure(path, bytes, way), QStringLiteral("(saved)"));
    QCOMPARE(Contents(path), bytes);
    QCOMPARE(Listing(folder.path()), QStringList{QStringLiteral("my hulls.csv")});
    // As every new file of the player: what the umask leaves of 0666.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // With a umask of 022 this is 0644. The mask is read by setting it to 0 and putting it back at
    // once, as umask always sets a value when it tells the old one.
    QCOMPARE(ModeOf(path), 0666 & ~mask);
}

void SaveTest::replacesKeepingPermissions_data() {
    newFileWholeAndAlone_data();
}

void SaveTest::replacesKeepingPermissions() {
    QFETCH(hullfinder::SaveWay, way);
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("hulls.tsv"));
    // Longer than the new bytes, so writing over the start of the old file without cutting it
    // would leave a tail that the contents check catches.
    WriteContents(path, "an older and longer table\n");
    // 0640 differs from the 0644 a new file gets under a umask of 022, so a replacement that did
    // not take over the old file's mode would be noticed.
    QVERIFY(::chmod(QFile::encodeName(path).constData(), 0640) == 0);
    QCOMPARE(SaveFailure(path, "new\n", way), QStringLiteral("(saved)"));
    QCOMPARE(Contents(path), QByteArray("new\n"));
    QCOMPARE(ModeOf(path), mode_t{0640});
    QCOMPARE(Listing(folder.path()), QStringList{QStringLiteral("hulls.tsv")});
}

void SaveTest::writeCutShortLeavesTheOldFile_data() {
    newFileWholeAndAlone_data();
}

void SaveTest::writeCutShortLeavesTheOldFile() {
    // A disk that fills up midway: the file of that name stays as it was,
    // and no part of the new one is left anywhere.
    QFETCH(hullfinder::SaveWay, way);
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("hulls.xlsx"));
    // Written before the limit is set, so that there is a good file to lose.
    WriteContents(path, "the last good save\n");
    QString failure;
    {
        // The save asks for 100000 bytes and may write 4096, so it fails partway and not at the
        // start. The block ends the limit before the checks, which may themselves have output to
        // write.
        const FileSizeLimit limit(4096);
        failure = SaveFailure(path, QByteArray(100000, 'x'), way);
    }
    // The cause is the system's text for EFBIG, after the path and the step that failed.
    QCOMPARE(failure, path + QStringLiteral(": cannot write: File too large"));
    QCOMPARE(Contents(path), QByteArray("the last good save\n"));
    QCOMPARE(Listing(folder.path()), QStringList{QStringLiteral("hulls.xlsx")});
}

void SaveTest::endedMidwayLeavesNoPart_data() {
    // SIGKILL cannot be caught, so in that row no clean-up code in the writer can run; the folder
    // must come out right without any.
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGKILL") << SIGKILL;
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGINT") << SIGINT;
}

void SaveTest::endedMidwayLeavesNoPart() {
    // A save of 64 MiB ended by a signal as soon as it starts to write:
    // whenever the signal lands, the name holds the old file or the whole
    // new one, and nothing else is left in the folder.
    QFETCH(int, signal);
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("hulls.csv"));
    const QByteArray old = "the last good save\n";
    WriteContents(path, old);
    // 67108864 bytes, large enough to give the signal time to land while the save is under way.
    constexpr qint64 kSize = 64 * 1024 * 1024;
    QProcess writer;
    // SAVE_FILE_WRITER has to be a string literal macro holding the path of the helper program, as
    // QStringLiteral takes nothing else.
    writer.start(QStringLiteral(SAVE_FILE_WRITER), {path, QString::number(kSize)});
    QVERIFY(writer.waitForStarted());
    // The helper prints its line after building the bytes and just before it calls SaveWholeFile,
    // so the signal is sent at the start of the save and not during start-up.
    QVERIFY(writer.waitForReadyRead(20000));
    QCOMPARE(writer.readLine(), QByteArray("writing\n"));
    ::kill(static_cast<pid_t>(writer.processId()), signal);
    // How the writer ended is not checked, since it may have finished the save before the signal
    // reached it. Waiting for its end keeps the folder from changing under the checks below.
    QVERIFY(writer.waitForFinished(60000));
    const QStringList left = Listing(folder.path());
    QCOMPARE(left, QStringList{QStringLiteral("hulls.csv")});
    const qint64 size = QFileInfo(path).size();
    // The size tells the two allowed outcomes apart: 19 bytes is the old file, 67108864 the new
    // one. Any size between falls to the other branch and fails there.
    if (size == old.size()) {
        QCOMPARE(Contents(path), old);
    } else {
        // Whole, as the writer would have had it, before the signal came.
        QCOMPARE(size, kSize);
    }
}

void SaveTest::refusals_data() {
    QTest::addColumn<hullfinder::SaveWay>("way");
    QTest::addColumn<QString>("name"); // within the scratch folder
    QTest::addColumn<QString>("cause");
    // Both ways are held to the same causes, so a caller sees one message whichever way the save
    // takes.
    for (const auto way : {hullfinder::SaveWay::UnnamedFirst, hullfinder::SaveWay::PassingName}) {
        const char* named = way == hullfinder::SaveWay::UnnamedFirst ? "unnamed" : "passing";
        QTest::addRow("%s: a folder", named) << way << "folder"
                                             << "cannot save there: not a file";
        QTest::addRow("%s: no such folder", named)
            << way << "gone/hulls.csv"
            << "cannot save there: No such file or directory";
        // "plain" exists as a file, so the path fails because a part of it is no folder, unlike
        // "gone", which does not exist at all.
        QTest::addRow("%s: a file for a folder", named) << way << "plain/hulls.csv"
                                                        << "cannot save there: Not a directory";
        // The folder exists, but nothing follows the slash, which is a different refusal from
        // naming the folder itself.
        QTest::addRow("%s: no name", named) << way << "folder/"
                                            << "cannot save there: no file name";
    }
}

void SaveTest::refusals() {
    QFETCH(hullfinder::SaveWay, way);
    QFETCH(QString, name);
    QFETCH(QString, cause);
    const QTemporaryDir scratch;
    QVERIFY(QDir(scratch.path()).mkdir(QStringLiteral("folder")));
    WriteContents(scratch.filePath(QStringLiteral("plain")), "a file\n");
    // Joined as plain text, so the trailing slash of "folder/" stays part of the path under test.
    const QString path = scratch.path() + u'/' + name;
    QCOMPARE(SaveFailure(path, "bytes\n", way), path + QStringLiteral(": ") + cause);
    // Also shows that the missing folder "gone" was not created on the way to the refusal.
    QCOMPARE(Listing(scratch.path()), (QStringList{"folder", "plain"}));
    QCOMPARE(Listing(scratch.filePath(QStringLiteral("folder"))), QStringList());
    QCOMPARE(Contents(scratch.filePath(QStringLiteral("plain"))), QByteArray("a file\n"));
}

// The reader's name serves twice: it chooses how ReadBack reads the file, and it is the extension
// of the file saved.
void SaveTest::rowsOnShowReadBack_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("reader");
    QTest::newRow("CSV") << "CSV"
                         << "csv";
    QTest::newRow("TSV") << "TSV"
                         << "tsv";
    QTest::newRow("Workbook") << "Workbook"
                              << "xlsx";
}

namespace {

// The window on the standard game showing "HULL 10" and the six from 100
// to 105, heaviest first, in the columns Hull, Name, Mass and Beams.
std::unique_ptr<hullfinder::HullfinderWindow> FewRowsAndColumns(const std::string& folder) {
    auto window = OpenWindow(folder);
    // The quotes make it one phrase, found in "HULL 10" and in "HULL 100" to "HULL 105", which
    // gives seven rows.
    window->search()->setText(QStringLiteral("\"hull 10\""));
    window->table()->sortByColumn(SectionOf(ColumnId::Mass), Qt::DescendingOrder);
    for (const ColumnId column : hullfinder::TableColumns()) {
        // Name is passed as not shown, like the other columns left out, yet kFewRows expects it:
        // the window keeps that column on show whatever is asked.
        window->setColumnShown(column, column == ColumnId::Hull || column == ColumnId::Mass ||
                                           column == ColumnId::Beams);
    }
    return window;
}

// Hull n weighs 6000 + n and has n % 5 beams.
const QList<QStringList> kFewRows = {
    {"Hull", "Name", "Mass", "Beams"}, {"105", "HULL 105", "6105", "0"},
    {"104", "HULL 104", "6104", "4"},  {"103", "HULL 103", "6103", "3"},
    {"102", "HULL 102", "6102", "2"},  {"101", "HULL 101", "6101", "1"},
    {"100", "HULL 100", "6100", "0"},  {"10", "HULL 10", "6010", "0"},
};

// A name not found gives the number of formats, one past the last valid position, so callers must
// pass a name that SaveFormats() holds.
std::size_t FormatNamed(const QString& name) {
    const auto& formats = hullfinder::SaveFormats();
    for (std::size_t format = 0; format < formats.size(); ++format) {
        if (formats[format].name == name) {
            return format;
        }
    }
    return formats.size();
}

// Cells are expected to be JSON strings; toString() gives an empty text for any other kind, so a
// number here would show as a mismatch.
QList<QStringList> RowsOf(const QJsonArray& rows) {
    QList<QStringList> texts;
    for (const QJsonValue& row : rows) {
        QStringList line;
        for (const QJsonValue& cell : row.toArray()) {
            line << cell.toString();
        }
        texts << line;
    }
    return texts;
}

} // namespace

void SaveTest::rowsOnShowReadBack() {
    QFETCH(QString, format);
    QFETCH(QString, reader);
    const auto window = FewRowsAndColumns(game_.folder());
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("rows.") + reader);
    QVERIFY(window->saveRowsTo(path, FormatNamed(format)));
    // Seven is the rows of kFewRows without its heading line.
    QCOMPARE(window->notice()->text(),
             QStringLiteral("Saved 7 hulls to %1 (%2).").arg(path, format));
    const readback::Reading reading = readback::ReadBack(reader, path);
    QVERIFY2(reading.ok, qPrintable(reading.problem));
    // The workbook reader answers with a list of sheets, of which the first is taken; the other
    // readers answer with the rows themselves.
    const QList<QStringList> rows = reader == QLatin1String("xlsx")
                                        ? readback::SheetTexts(reading.result.at(0).toObject())
                                        : RowsOf(reading.result);
    QCOMPARE(rows, kFewRows);
    QCOMPARE(Listing(folder.path()), QStringList{QStringLiteral("rows.") + reader});
}

// Looks at the kinds of the cells, which rowsOnShowReadBack cannot see because it compares
// everything as text.
void SaveTest::workbookCellsKeepTheirKinds() {
    const auto window = FewRowsAndColumns(game_.folder());
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("rows.xlsx"));
    QVERIFY(window->saveRowsTo(path, FormatNamed(QStringLiteral("Workbook"))));
    const readback::Reading reading = readback::ReadBack(QStringLiteral("xlsx"), path);
    QVERIFY2(reading.ok, qPrintable(reading.problem));
    QCOMPARE(reading.result.size(), 1);
    const QJsonObject sheet = reading.result.at(0).toObject();
    QCOMPARE(sheet.value(QStringLiteral("name")).toString(), QStringLiteral("Hulls"));
    // The headings bold, figures numbers and names text, as Hulltable's.
    QVERIFY(readback::CellAt(sheet, 0, 2).bold);
    // Row 0 holds the headings, so row 1 is the first hull on show, 105: its number, its name and
    // its mass of 6000 + 105 = 6105.
    QCOMPARE(readback::CellAt(sheet, 1, 0).kind, QStringLiteral("number"));
    QCOMPARE(readback::CellAt(sheet, 1, 1).kind, QStringLiteral("text"));
    QCOMPARE(readback::CellAt(sheet, 1, 2).kind, QStringLiteral("number"));
    QCOMPARE(readback::CellAt(sheet, 1, 2).value.toDouble(), 6105.0);
}

// Every match of the pattern's first group in the text, in order.
QStringList Matches(const QString& text, const QString& pattern) {
    // The pattern must hold a group, as captured(1) is empty without one.
    QStringList found;
    QRegularExpressionMatchIterator matches = QRegularExpression(pattern).globalMatch(text);
    while (matches.hasNext()) {
        found << matches.next().captured(1);
    }
    return found;
}

// The page is searched as text and not parsed, so these patterns also fix the order and spelling
// of the attributes.
void SaveTest::webPageHoldsTheRowsOnShow() {
    const auto window = FewRowsAndColumns(game_.folder());
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("rows.html"));
    QVERIFY(window->saveRowsTo(path, FormatNamed(QStringLiteral("Web page"))));
    QCOMPARE(window->notice()->text(), QStringLiteral("Saved 7 hulls to %1 (Web page).").arg(path));
    const QString page = QString::fromUtf8(Contents(path));
    // The columns on show, the sorted one said so; the rows and their cards
    // in the order on show.
    QCOMPARE(Matches(page, QStringLiteral("<th scope=\"col\"[^>]*>([^<]*)</th>")),
             QStringList({"Hull", "Name", "Mass", "Beams"}));
    // The whole list is compared with a single entry, so a second heading that claimed to be
    // sorted would fail as well.
    QCOMPARE(Matches(page, QStringLiteral("<th ([^>]*aria-sort[^>]*)>")),
             QStringList{QStringLiteral("scope=\"col\" data-kind=\"number\" "
                                        "aria-sort=\"descending\"")});
    QCOMPARE(Matches(page, QStringLiteral("aria-sort=\"descending\">([^<]*)<")),
             QStringList{QStringLiteral("Mass")});
    const QStringList shown = {"105", "104", "103", "102", "101", "100", "10"};
    QCOMPARE(Matches(page, QStringLiteral("<tr data-card=\"hull-(\\d+)\"")), shown);
    QCOMPARE(Matches(page, QStringLiteral("<figure class=\"card\" id=\"hull-(\\d+)\"")), shown);
    // Four digits beginning with 6 pick out the masses alone: the hull numbers on show have at
    // most three digits and the beams one.
    QCOMPARE(Matches(page, QStringLiteral("<td class=\"number\">(6\\d\\d\\d)</td>")),
             QStringList({"6105", "6104", "6103", "6102", "6101", "6100", "6010"}));
    // The heading names the last part of the game folder's path, not the whole path.
    QVERIFY(page.contains(QStringLiteral("<h1>Hulls of %1</h1>")
                              .arg(QFileInfo(QString::fromStdString(game_.folder())).fileName())));
}

// The folder "gone" is never made, so the save has nowhere to go; the empty listing shows that it
// was not created either.
void SaveTest::failureSaysSoAndWritesNothing() {
    const auto window = OpenWindow(game_.folder());
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("gone/rows.csv"));
    QVERIFY(!window->saveRowsTo(path, FormatNamed(QStringLiteral("CSV"))));
    QCOMPARE(
        window->notice()->text(),
        QStringLiteral("Not saved: %1: cannot save there: No such file or directory").arg(path));
    QVERIFY(window->notice()->isVisible());
    QCOMPARE(Listing(folder.path()), QStringList());
}

// Only the beginning of each file is checked, enough to tell its format; the full contents are
// read back in the tests above.
void SaveTest::dialogSavesTheNameChosen_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QByteArray>("begins");
    QTest::newRow("the name's format") << "rows.tsv"
                                       << "rows.tsv" << QByteArray("Hull\tName\tMass\tBeams\n");
    // A workbook is a zip archive.
    QTest::newRow("the first format") << "rows"
                                      << "rows.xlsx" << QByteArray("PK");
}

void SaveTest::dialogSavesTheNameChosen() {
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    QFETCH(QByteArray, begins);
    const auto window = FewRowsAndColumns(game_.folder());
    const QTemporaryDir folder;
    // The call returns with the dialog still open, which is why the test can fetch it and work it
    // from here.
    window->saveRowsOnShow();
    QFileDialog* dialog = window->saveDialog();
    QVERIFY(dialog != nullptr);
    QTRY_VERIFY(dialog->isVisible());
    dialog->setDirectory(folder.path());
    dialog->selectFile(folder.filePath(typed));
    // QFileDialog makes accept() protected, while QDialog has it public. The call is virtual, so
    // it still runs the file dialog's own version.
    static_cast<QDialog*>(dialog)->accept();
    // Waits for the file to appear, and for it to be the only entry in the folder, before its
    // contents are read.
    QTRY_COMPARE(Listing(folder.path()), QStringList{saved});
    QVERIFY(Contents(folder.filePath(saved)).startsWith(begins));
}

// The test class is declared in this source file, so its moc output has to be included after it;
// without that the class's meta-object would be undefined at link time.
QTEST_MAIN(SaveTest)
#include "save_test.moc"
