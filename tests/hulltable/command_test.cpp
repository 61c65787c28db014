// Hulltable's command line and output, run in-process on game folders the
// tests write: options, the table of the standard game in both text formats,
// the workbook and the terminal it refuses, one open of each data file, the
// default folder, and bad folders.

#include "hulltable/hulltable_command.h"
#include "shipcard/workbook.h"
#include "shipcard/workbook_check.h"

#include "folder_argument_rows.h"
#include "game_folder.h"

#include <QDir>
#include <QStringList>
#include <QTest>

#include <filesystem>
#include <map>
#include <stdexcept>
#include <sys/inotify.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Turns Qt's strings into the UTF-8 list that RunHulltable takes, keeping their order. The
// program's own name is not among them, so the first entry is already the first real argument.
std::vector<std::string> Arguments(const QStringList& arguments) {
    std::vector<std::string> list;
    for (const QString& argument : arguments) {
        list.push_back(argument.toStdString());
    }
    return list;
}

// A program folder that must not be asked for.
std::string NoProgramFolder() {
    // Throwing, rather than returning some path, keeps a run that wrongly asks from going on to
    // read a folder and ending with an ordinary outcome.
    throw std::logic_error("the program folder was asked for");
}

// Fixes the version at 7.3, so the rows that expect "Hulltable 7.3" do not depend on the build.
// The defaults suit a run that names its folder and writes to a file or pipe; tests of the default
// folder or of a terminal pass their own values.
hulltable::Outcome Run(const QStringList& arguments,
                       const std::function<std::string()>& programFolder = NoProgramFolder,
                       bool outputIsTerminal = false) {
    return hulltable::RunHulltable(Arguments(arguments), "7.3", programFolder, outputIsTerminal);
}

// How often each entry of `folder` was opened while `run` ran; a listing of
// the folder itself counts as "(listing)".
template <typename Run> std::map<std::string, int> OpensIn(const std::string& folder, Run run) {
    // Watches the folder with inotify while `run` runs and counts the open events afterwards. The
    // kernel queues the events meanwhile, so nothing has to read them during the run. The watch is
    // not recursive: opens inside a subfolder do not count.
    std::map<std::string, int> opens;
    // Without IN_NONBLOCK the read loop below would hang once the queue is empty; with it the last
    // read returns -1 and ends the loop.
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    // The watch must stand before `run` starts. If it cannot be set up, the map gets an entry that
    // no expected map holds, so the caller's comparison fails instead of passing unmeasured.
    if (watch < 0 || ::inotify_add_watch(watch, folder.c_str(), IN_OPEN) < 0) {
        opens["(no inotify)"] = 1;
        return opens;
    }
    run();
    // The buffer is read in place as inotify_event records, so it needs that type's alignment.
    alignas(inotify_event) char events[8192];
    for (ssize_t got; (got = ::read(watch, events, sizeof events)) > 0;) {
        // One read can return several records of different lengths, so `at` moves from record to
        // record until the bytes received are used up.
        for (ssize_t at = 0; at < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(events + at);
            // A length of 0 means the event concerns the watched folder itself. Otherwise the name
            // is padded with null bytes, and building the string from a char pointer stops at the
            // first of them.
            ++opens[event->len > 0 ? std::string(event->name) : std::string("(listing)")];
            // `len` counts the name with its padding, so header plus `len` is the start of the
            // next record.
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    ::close(watch);
    return opens;
}

// Empty parts are kept, so output that ends in a line feed gives one empty string at the end. The
// line counts in the tests include it.
QStringList Lines(const std::string& output) {
    return QString::fromStdString(output).split(u'\n');
}

// Rows of the standard game, written out by hand: hull n has picture 200 + n,
// mass 6000 + n, cargo 7000 + n, fuel 4000 + n, engines and tech n % 10 + 1,
// crew 5000 + n, cost 8000 + n, duranium 2000 + n, tritanium 1000 + n,
// molybdenum 3000 + n, n % 5 beams, n % 4 tubes, and n % 7 bays when 3
// divides n. Race r builds hulls 10(r - 1) + 1 to 10r but the third; race 11
// builds 95 to 105. Total ore 6000 + 3n, cost per cargo room (8000 + n) /
// (7000 + n), 1.14 to two decimals for every hull here.
const QString kHeading = QStringLiteral(
    "Hull,Name,Picture,Mass,Cargo,Fuel,Engines,Tech,Crew,Cost,Duranium,Tritanium,Molybdenum,"
    "Beams,Tubes,Bays,Cloak,Special,Race 1,Race 2,Race 3,Race 4,Race 5,Race 6,Race 7,Race 8,"
    "Race 9,Race 10,Race 11,Total ore (Duranium + Tritanium + Molybdenum),"
    "Cost per cargo room (Cost / Cargo),Races (how many build it)");
// Hull 1 by the rules above: 1 % 10 + 1 = 2 engines and tech 2, 1 beam, 1 tube, no bays since 3
// does not divide 1, and ore 2001 + 1001 + 3001 = 6003. The \"yes\" stands under Race 1, which
// builds 1 to 10.
const QString kRow1 = QStringLiteral(
    "1,HULL 1,201,6001,7001,4001,2,2,5001,8001,2001,1001,3001,1,1,0,,,yes,,,,,,,,,,,6003,1.14,1");
// Hull 45 has a cloak and a note with a comma in it, so the note is quoted in CSV. 45 % 5 gives 0
// beams, 45 % 4 gives 1 tube, and as 3 divides 45 there are 45 % 7 = 3 bays. Race 5 builds it,
// from its range 41 to 50.
const QString kRow45 = QStringLiteral(
    "45,HULL 45,245,6045,7045,4045,6,6,5045,8045,2045,1045,3045,0,1,3,yes,\"Ship has gravitonic "
    "accelerator.  Most ships travel 81 light years at warp 9, but a ship with a GRAVITONIC "
    "Accelerator will travel 162 light years at warp 9.\",,,,,yes,,,,,,,6135,1.14,1");
// A hull with a name of its own instead of HULL n, and no cloak or note. 88 % 5 gives 3 beams, 88
// % 4 gives 0 tubes, and Race 9 builds it, from its range 81 to 90.
const QString kRow88 = QStringLiteral(
    "88,GUARDIAN CLASS DESTROYER,288,6088,7088,4088,9,9,5088,8088,2088,1088,3088,3,0,0,,,,,,,,,,,"
    "yes,,,6264,1.14,1");
// The last hull. Its picture is 153, not the 305 that 200 + n would give. 3 divides 105, yet 105 %
// 7 is 0, so it has no bays. Its note holds no comma and so stands unquoted, and Race 11 fills the
// last race column.
const QString kRow105 = QStringLiteral(
    "105,HULL 105,153,6105,7105,4105,6,6,5105,8105,2105,1105,3105,0,1,0,,Can convert supply units "
    "into minerals.,,,,,,,,,,,yes,6315,1.14,1");

QString Tabbed(const QString& csv) {
    // The same row tab-separated: the separators outside quotes become tabs
    // and the quotes go (these rows quote only a note, which holds no tab).
    QString out;
    bool inQuotes = false;
    for (const QChar c : csv) {
        if (c == u'"') {
            inQuotes = !inQuotes;
        } else if (c == u',' && !inQuotes) {
            // A comma inside quotes falls to the last branch and stays: hull 45's note keeps its
            // \"warp 9, but\" while the separators around it become tabs.
            out += u'\t';
        } else {
            out += c;
        }
    }
    return out;
}

// Checks a whole successful run against the hand-written rows. A failed QCOMPARE or QVERIFY
// returns from this helper only: the test is marked as failed, but its caller goes on with its
// next statement.
void CheckStandardTable(const hulltable::Outcome& outcome, bool tsv) {
    QCOMPARE(outcome.status, 0);
    QCOMPARE(outcome.errors, std::string());
    const QStringList lines = Lines(outcome.output);
    // This check also guards the indexing below: with a shorter list the function returns here
    // before lines[105] is touched.
    QCOMPARE(lines.size(), 107); // heading, 105 hulls, nothing after the last line feed
    QCOMPARE(lines.last(), QString());
    const auto form = [tsv](const QString& row) { return tsv ? Tabbed(row) : row; };
    QCOMPARE(lines[0], form(kHeading));
    QCOMPARE(lines[1], form(kRow1));
    QCOMPARE(lines[45], form(kRow45));
    QCOMPARE(lines[88], form(kRow88));
    QCOMPARE(lines[105], form(kRow105));
    for (int hull = 1; hull <= 105; ++hull) {
        // With the heading at index 0, hull n stands at index n. The separator belongs to the
        // match, since \"1\" alone would also accept a row that starts with 10.
        QVERIFY(lines[hull].startsWith(QString::number(hull) + (tsv ? u'\t' : u',')));
    }
}

} // namespace

// Qt Test runs the private slots as tests, in the order declared. A slot ending in _data is not a
// test: it fills the rows for the slot of the same name without the ending, which then runs once
// per row. The tests that need game files write a folder of their own, so they can rename or cut
// files freely.
class CommandTest : public QObject {
    Q_OBJECT

private slots:
    void options_data();
    void options();
    void folderArgumentsAsEveryProgramReadsThem_data();
    void folderArgumentsAsEveryProgramReadsThem();
    void tableOfTheGivenFolder_data();
    void tableOfTheGivenFolder();
    void workbook();
    void codeLookalikesEscaped_data();
    void codeLookalikesEscaped();
    void workbookFaults_data();
    void workbookFaults();
    void workbookNotOntoATerminal_data();
    void workbookNotOntoATerminal();
    void eachDataFileOpenedOnce_data();
    void eachDataFileOpenedOnce();
    void programFolderByDefault();
    void relativeFolder();
    void namesInAnyLetterCase();
    void markupNamesAsWritten_data();
    void markupNamesAsWritten();
    void badFolder_data();
    void badFolder();
};

// Status 2 goes with a command line that cannot be followed, and the usage line comes after the
// problem; status 1 goes with a folder that cannot be read, without the usage line. An empty
// `outputStart` means that nothing at all may be written.
void CommandTest::options_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("outputStart");
    QTest::addColumn<QString>("errors");

    const QString usage = QStringLiteral("Usage: Hulltable [--tsv | --xlsx] [GAMEFOLDER]\n");
    QTest::newRow("--help") << QStringList{"--help"} << 0 << usage << "";
    // A folder is given too, yet the clash of formats is what gets reported. This row and the next
    // show that the message names the options in the order they were given.
    QTest::newRow("--tsv and --xlsx")
        << QStringList{"--tsv", "--xlsx", "/a"} << 2 << ""
        << "Hulltable: one format at most, but --tsv and --xlsx were given\n" + usage;
    QTest::newRow("--xlsx and --tsv")
        << QStringList{"--xlsx", "--tsv"} << 2 << ""
        << "Hulltable: one format at most, but --xlsx and --tsv were given\n" + usage;
    QTest::newRow("--help after --tsv") << QStringList{"--tsv", "--help"} << 0 << usage << "";
    QTest::newRow("--version") << QStringList{"--version"} << 0 << "Hulltable 7.3\n"
                               << "";
    QTest::newRow("an unknown option") << QStringList{"--csv-please"} << 2 << ""
                                       << "Hulltable: unknown option --csv-please\n" + usage;
    QTest::newRow("a short unknown option") << QStringList{"-t"} << 2 << ""
                                            << "Hulltable: unknown option -t\n" + usage;
    QTest::newRow("two folders") << QStringList{"/a", "/b"} << 2 << ""
                                 << "Hulltable: one game folder at most, but \"/a\" and \"/b\" "
                                    "were given\n" +
                                        usage;
    // An empty argument counts as a folder with an empty name. It does not fall back to the
    // program's folder, which would make the run throw here.
    QTest::newRow("an empty folder name") << QStringList{""} << 2 << ""
                                          << "Hulltable: the game folder's name is empty\n" + usage;
    // Control characters of arguments and paths never reach the terminal raw.
    QTest::newRow("two folders, a terminal escape and a line break in them")
        << QStringList{"/a\x1b[2J", "/b\nc"} << 2 << ""
        << "Hulltable: one game folder at most, but \"/a\\x1b[2J\" and \"/b\\x0ac\" were "
           "given\n" +
               usage;
    // The escape and the bell each become a backslash, an x and two hex digits, while the
    // printable characters between them stay as they are.
    QTest::newRow("an unknown option with a title escape")
        << QStringList{"--\x1b]0;x\x07"} << 2 << ""
        << "Hulltable: unknown option --\\x1b]0;x\\x07\n" + usage;
    // The arguments themselves are in order here, so the run gets as far as looking for the folder
    // and ends with status 1.
    QTest::newRow("a missing folder with an escape")
        << QStringList{"/no-such-\x1b[31m-folder"} << 1 << ""
        << "Hulltable: /no-such-\\x1b[31m-folder: folder not found\n";
}

void CommandTest::options() {
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, outputStart);
    QFETCH(QString, errors);

    // Run's default folder function throws, so these rows also require that the program's folder
    // is not asked for.
    const hulltable::Outcome outcome = Run(arguments);

    QCOMPARE(outcome.status, status);
    QVERIFY2(QString::fromStdString(outcome.output).startsWith(outputStart),
             outcome.output.c_str());
    // Needed beside the check above, because each string starts with the empty string: without it,
    // unexpected output would pass in the rows that expect none.
    QCOMPARE(outcome.output.empty(), outputStart.isEmpty());
    QCOMPARE(QString::fromStdString(outcome.errors), errors);
}

void CommandTest::folderArgumentsAsEveryProgramReadsThem_data() {
    // The shared helper has to supply the columns `arguments`, `asked`, `folder` and `problem`,
    // which the test fetches by name.
    AddFolderArgumentRows();
}

// The rows of the command line every program reads, through Hulltable: its
// help, its version, its usage line under the problem, and for a run the
// folder named (or the program's own, asked for only then).
void CommandTest::folderArgumentsAsEveryProgramReadsThem() {
    QFETCH(QStringList, arguments);
    QFETCH(FolderAsked, asked);
    QFETCH(QString, folder);
    QFETCH(QString, problem);
    const QString usage = QStringLiteral("Usage: Hulltable [--tsv | --xlsx] [GAMEFOLDER]\n");
    const fixture::GameFolder empty; // no game files: a run ends at the first read
    bool ownFolderAsked = false;
    const hulltable::Outcome outcome = Run(arguments, [&] {
        ownFolderAsked = true;
        return empty.folder();
    });
    const QString output = QString::fromStdString(outcome.output);
    const QString errors = QString::fromStdString(outcome.errors);
    switch (asked) {
    case FolderAsked::Help:
        QCOMPARE(outcome.status, 0);
        QVERIFY2(output.startsWith(usage), qPrintable(output));
        break;
    case FolderAsked::Version:
        QCOMPARE(outcome.status, 0);
        QCOMPARE(output, QStringLiteral("Hulltable 7.3\n"));
        break;
    case FolderAsked::Usage:
        QCOMPARE(outcome.status, 2);
        QCOMPARE(errors, "Hulltable: " + problem + "\n" + usage);
        break;
    case FolderAsked::Run:
        // The folder named is looked for from the working folder.
        QCOMPARE(outcome.status, 1);
        // A null `folder` marks a row that names no folder, which is different from one that names
        // an empty string. The program's folder must be asked for in exactly those rows.
        QCOMPARE(ownFolderAsked, folder.isNull());
        // The error shows which folder was used. With the program's own, it names TRUEHULL.DAT in
        // the empty folder; with a named one, it holds that name made absolute from the working
        // folder.
        QVERIFY2(errors.contains(folder.isNull()
                                     ? QString::fromStdString(empty.pathOf("TRUEHULL.DAT"))
                                     : QDir::current().absoluteFilePath(folder)),
                 qPrintable(errors));
        break;
    }
    // Faulty command lines and failed runs alike must leave standard output empty, so that a
    // redirected file does not pick up an error text.
    if (asked != FolderAsked::Help && asked != FolderAsked::Version) {
        QCOMPARE(output, QString());
    }
}

void CommandTest::tableOfTheGivenFolder_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("tsv");

    QTest::newRow("csv") << QStringList{} << false;
    QTest::newRow("tsv") << QStringList{"--tsv"} << true;
    // The test appends the folder to these options, so the command line here is --tsv -- FOLDER:
    // the folder must still be taken after the end of the options.
    QTest::newRow("--tsv after --") << QStringList{"--tsv", "--"} << true;
}

void CommandTest::tableOfTheGivenFolder() {
    QFETCH(QStringList, options);
    QFETCH(bool, tsv);

    const fixture::GameFolder game;
    game.writeStandardGame();
    game.remove("BMP"); // the table shows picture numbers; it reads no picture

    CheckStandardTable(Run(options << QString::fromStdString(game.folder())), tsv);
}

void CommandTest::workbook() {
    const fixture::GameFolder game;
    game.writeStandardGame();

    // Given twice, one format still.
    const hulltable::Outcome outcome =
        Run({"--xlsx", "--xlsx", QString::fromStdString(game.folder())});

    QCOMPARE(outcome.status, 0);
    QCOMPARE(outcome.errors, std::string());
    // A zip archive, as every workbook is; the readers' test reads its cells.
    QVERIFY(outcome.output.starts_with("PK\x03\x04"));
    // A rough lower bound, not a known size: it tells a workbook with the table in it from one
    // that is all but empty.
    QVERIFY(outcome.output.size() > 4000);
}

// A spreadsheet reads _x, four hex digits and an underscore as a character code. To keep such text
// literal, its opening underscore is written as _x005F_, the code of the underscore itself. Text
// that misses the pattern in any detail stays unchanged.
void CommandTest::codeLookalikesEscaped_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("written");

    QTest::newRow("carriage return's code") << "A_x000D_B"
                                            << "A_x005F_x000D_B";
    QTest::newRow("lower-case digits") << "_x00e9_"
                                       << "_x005F_x00e9_";
    QTest::newRow("the escape itself") << "_x005F_"
                                       << "_x005F_x005F_";
    // The middle underscore closes the first code and opens the second, so it has to be escaped as
    // well: _x005F_ x0041 _x005F_ x0042_, joined without the spaces.
    QTest::newRow("two sharing an underscore") << "_x0041_x0042_"
                                               << "_x005F_x0041_x005F_x0042_";
    // Here each code has its own pair of underscores. The first one's closing underscore stays
    // plain, and only the two opening ones are escaped.
    QTest::newRow("two apart") << "_x0041__x0042_"
                               << "_x005F_x0041__x005F_x0042_";
    QTest::newRow("three digits only") << "_x041_"
                                       << "_x041_";
    QTest::newRow("not hex") << "_x00G1_"
                             << "_x00G1_";
    QTest::newRow("capital X") << "_X0041_"
                               << "_X0041_";
    QTest::newRow("no closing underscore") << "_x0041"
                                           << "_x0041";
    QTest::newRow("plain name") << "NOVA_CLASS"
                                << "NOVA_CLASS";
    QTest::newRow("empty") << ""
                           << "";
}

void CommandTest::codeLookalikesEscaped() {
    QFETCH(QString, text);
    QFETCH(QString, written);
    QCOMPARE(shipcard::EscapeCodeLookalikes(text), written);
}

void CommandTest::workbookFaults_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("sheets");
    QTest::addColumn<QString>("fault");

    QTest::newRow("whole") << "none" << 2 << "";
    QTest::newRow("its end cut off") << "cut 10 bytes" << 2 << "it has no end of its zip directory";
    QTest::newRow("a byte of the first part changed")
        << "change a byte" << 2 << "its part [Content_Types].xml is damaged";
    // The workbook is whole but holds two sheets; asking for three must report the first one that
    // is not there.
    QTest::newRow("a sheet fewer than asked")
        << "none" << 3 << "its part xl/worksheets/sheet3.xml is missing";
    QTest::newRow("nothing") << "empty" << 2 << "it has no end of its zip directory";
    QTest::newRow("an end record's mark alone")
        << "mark alone" << 2 << "it has no end of its zip directory";
}

void CommandTest::workbookFaults() {
    QFETCH(QString, change);
    QFETCH(int, sheets);
    QFETCH(QString, fault);
    shipcard::CellTable table;
    table.headings = {QStringLiteral("Hull"), QStringLiteral("Name")};
    table.rows = {{shipcard::Cell::Number(1), shipcard::Cell::Text(QStringLiteral("NOVA"))}};
    // Two sheets match the 2 that most rows ask for. The table is small, because these rows test
    // the archive's structure and not its cells.
    std::string bytes = shipcard::WorkbookBytes({{"One", table}, {"Two", table}});
    QVERIFY(bytes.starts_with("PK\x03\x04"));

    if (change == QLatin1String("cut 10 bytes")) {
        // A zip's end record takes 22 bytes when it has no comment. Cutting 10 leaves its mark in
        // place but the record incomplete, so finding the mark must not be enough.
        bytes.resize(bytes.size() - 10);
    } else if (change == QLatin1String("change a byte")) {
        // The first member's data follows its 30-byte header, name and extra field.
        const auto le16 = [&bytes](std::size_t at) {
            // The casts to unsigned char matter: where char is signed, a byte of 0x80 or more
            // would turn negative and spoil the sum.
            return static_cast<unsigned char>(bytes[at]) |
                   static_cast<std::size_t>(static_cast<unsigned char>(bytes[at + 1])) << 8;
        };
        // Offsets 26 and 28 of the header hold the lengths of the name and of the extra field.
        // [Content_Types].xml has 19 characters, so without an extra field the byte changed is 30
        // + 19 + 0 + 5 = 54, inside the packed data. XOR with a value other than 0 is sure to
        // change it.
        bytes[30 + le16(26) + le16(28) + 5] ^= 0x55;
    } else if (change == QLatin1String("empty")) {
        bytes.clear();
    } else if (change == QLatin1String("mark alone")) {
        bytes = "PK\x05\x06";
    }

    QCOMPARE(QString::fromStdString(shipcard::WorkbookFault(bytes, sheets)), fault);
}

void CommandTest::workbookNotOntoATerminal_data() {
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("--xlsx") << QStringList{"--xlsx"};
    // If the folder were looked at first, this row would end with status 1 and \"folder not
    // found\" instead of the refusal.
    QTest::newRow("--xlsx, a folder that does not exist") << QStringList{"--xlsx", "/no/such/game"};
}

void CommandTest::workbookNotOntoATerminal() {
    QFETCH(QStringList, arguments);

    // Refused before any game is looked for.
    const hulltable::Outcome outcome = Run(arguments, NoProgramFolder, true);

    QCOMPARE(outcome.status, 2);
    QCOMPARE(outcome.output, std::string());
    QCOMPARE(QString::fromStdString(outcome.errors),
             QStringLiteral("Hulltable: the workbook is not written to a terminal; send it to a "
                            "file: Hulltable --xlsx > hulls.xlsx\n"));
}

void CommandTest::eachDataFileOpenedOnce_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<bool>("lowerCase");
    QTest::newRow("csv") << "" << false;
    QTest::newRow("tsv") << "--tsv" << false;
    QTest::newRow("xlsx") << "--xlsx" << false;
    QTest::newRow("csv, names in lower case") << "" << true;
    QTest::newRow("xlsx, names in lower case") << "--xlsx" << true;
}

void CommandTest::eachDataFileOpenedOnce() {
    QFETCH(QString, option);
    QFETCH(bool, lowerCase);
    const fixture::GameFolder game;
    game.writeStandardGame();
    // The maps are compared whole, so a second open, an additional file, a listing or a failed
    // watch each make the test fail.
    std::map<std::string, int> once{{"HULLSPEC.DAT", 1}, {"RACE.NM", 1}, {"TRUEHULL.DAT", 1}};
    if (lowerCase) {
        // An open that fails raises no inotify event, so a spelling tried in vain does not appear
        // in the counts; what counts is the file as it is named on disk.
        once = {{"hullspec.dat", 1}, {"race.nm", 1}, {"truehull.dat", 1}};
        for (const auto& [lower, count] : once) {
            fs::rename(game.pathOf(QString::fromStdString(lower).toUpper().toStdString()),
                       game.pathOf(lower));
        }
    }
    QStringList arguments{QString::fromStdString(game.folder())};
    // Without this check the csv rows would pass an empty argument, which the command refuses as
    // an empty folder name.
    if (!option.isEmpty()) {
        arguments.prepend(option);
    }

    hulltable::Outcome outcome;
    const std::map<std::string, int> opens =
        OpensIn(game.folder(), [&] { outcome = Run(arguments); });

    // The status comes first, as a run that stopped early would also show missing opens, and the
    // status is the clearer sign.
    QCOMPARE(outcome.status, 0);
    // Each data file opened once, and the game folder never listed.
    QCOMPARE(opens, once);
}

void CommandTest::programFolderByDefault() {
    const fixture::GameFolder game;
    game.writeStandardGame();
    int asked = 0;

    const hulltable::Outcome outcome = Run({"--tsv"}, [&] {
        ++asked;
        return game.folder();
    });

    // Asked once, not merely at least once: the command has to keep the answer for all three data
    // files.
    QCOMPARE(asked, 1);
    CheckStandardTable(outcome, true);
}

void CommandTest::relativeFolder() {
    const fixture::GameFolder parent;
    // The name starts with a hyphen, so without the -- before it the command would take it for an
    // option; it holds a space as well.
    fixture::WriteStandardGame(parent.pathOf("-odd game/"));
    // The working folder belongs to the whole process. It is put back before the outcomes are
    // checked, because a failing check leaves the function at once and later tests would then run
    // from the wrong folder.
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(QString::fromStdString(parent.folder())));

    const hulltable::Outcome good = Run({"--", "-odd game"});
    // The first run needs the folder complete and the second needs it without this file, so the
    // removal stands between them. Both runs must come before the working folder is put back,
    // since they name the folder relative to it.
    fs::remove(parent.pathOf("-odd game/RACE.NM"));
    const hulltable::Outcome bad = Run({"--", "-odd game"});
    QVERIFY(QDir::setCurrent(before));

    CheckStandardTable(good, false);
    // The file is named where it was looked for, from the root.
    QCOMPARE(bad.errors, "Hulltable: " + parent.pathOf("-odd game/RACE.NM") +
                             ": file not found; the folder given is not a game folder\n");
}

void CommandTest::namesInAnyLetterCase() {
    const fixture::GameFolder game;
    game.writeStandardGame();
    for (const char* name : {"HULLSPEC.DAT", "TRUEHULL.DAT", "RACE.NM"}) {
        std::string lower = name;
        for (char& c : lower) {
            // std::tolower is undefined for negative values other than EOF, hence the cast to
            // unsigned char.
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        // Two files become all lower case and the third mixed, so trying just the all-upper and
        // all-lower spellings would not find Race.Nm.
        fs::rename(game.pathOf(name), game.pathOf(lower == "race.nm" ? "Race.Nm" : lower));
    }

    CheckStandardTable(Run({QString::fromStdString(game.folder())}), false);
    // The folder itself too, named in another letter case.
    const fs::path folder = game.folder();
    const fs::path otherCase =
        folder.parent_path() /
        QString::fromStdString(folder.filename().string()).toUpper().toStdString();
    // Makes sure that the other spelling really is another name. On a file system that ignores
    // case, or with a folder name without small letters, the run below would prove nothing.
    QVERIFY(!fs::exists(otherCase));
    CheckStandardTable(Run({QString::fromStdString(otherCase.string())}), false);
}

void CommandTest::markupNamesAsWritten_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("separator");

    QTest::newRow("csv") << QStringList{} << ",";
    QTest::newRow("tsv") << QStringList{"--tsv"} << "\t";
}

// A name from the game files that reads as markup or as an entity is a table
// cell of those very characters: not escaped, not stripped of its tags.
void CommandTest::markupNamesAsWritten() {
    QFETCH(QStringList, options);
    QFETCH(QString, separator);

    const fixture::GameFolder game;
    game.writeStandardGame();
    // Written after the standard game, so that these names replace those of hulls 1 and 45. The
    // second already contains an entity, which shows both escaping, as &amp;amp;, and decoding, as
    // a bare &.
    game.writeHulls(fixture::HullsNamed({{1, "<b>RAVEN</b>"}, {45, "<h1>R&amp;D</h1>"}}));

    const hulltable::Outcome outcome = Run(options << QString::fromStdString(game.folder()));

    QCOMPARE(outcome.status, 0);
    const QStringList lines = Lines(outcome.output);
    QCOMPARE(lines.size(), 107);
    // Field 1, counted from 0, is the name. Plain splitting at the separator is enough here,
    // because only the hull number comes before it and neither name holds a comma or a tab.
    QCOMPARE(lines[1].section(separator, 1, 1), QStringLiteral("<b>RAVEN</b>"));
    QCOMPARE(lines[45].section(separator, 1, 1), QStringLiteral("<h1>R&amp;D</h1>"));
}

void CommandTest::badFolder_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("named"); // relative to the game folder
    QTest::addColumn<QString>("reason");

    // A folder given that lacks a data file is not a game folder.
    const QString notGame = "file not found; the folder given is not a game folder";
    QTest::newRow("no hull file") << "remove HULLSPEC.DAT"
                                  << "HULLSPEC.DAT" << notGame;
    QTest::newRow("no race table") << "remove TRUEHULL.DAT"
                                   << "TRUEHULL.DAT" << notGame;
    QTest::newRow("no race names") << "remove RACE.NM"
                                   << "RACE.NM" << notGame;
    // A hull record takes 60 bytes: 105 * 60 = 6300 needed, 104 * 60 = 6240 left after the cut,
    // which ends exactly between two records.
    QTest::newRow("104 hulls") << "cut HULLSPEC.DAT"
                               << "HULLSPEC.DAT"
                               << "file too short for all 105 hulls: it needs 6300 bytes and "
                                  "holds 6240; the file holds 104 hulls, 1 to 104";
    QTest::newRow("no such folder") << "folder gone"
                                    << "gone"
                                    << "folder not found";
    // RACE.NM exists but is a regular file, so this must be told apart from a folder that is
    // missing.
    QTest::newRow("a file, not a folder") << "folder is a file"
                                          << "RACE.NM"
                                          << "is not a folder";
}

void CommandTest::badFolder() {
    QFETCH(QString, fault);
    QFETCH(QString, named);
    QFETCH(QString, reason);

    const fixture::GameFolder game;
    game.writeStandardGame();
    std::string folder = game.folder();
    if (fault.startsWith(QLatin1String("remove "))) {
        // \"remove \" has 7 characters, so mid(7) leaves the file name.
        game.remove(fault.mid(7).toStdString());
    } else if (fault == QLatin1String("cut HULLSPEC.DAT")) {
        fs::resize_file(game.pathOf("HULLSPEC.DAT"), 104 * 60);
    } else {
        // Both remaining rows come here: the folder argument becomes the path in `named`, either
        // one that was not created or a regular file.
        folder = game.pathOf(named.toStdString());
    }

    const hulltable::Outcome outcome = Run({"--tsv", QString::fromStdString(folder)});

    QCOMPARE(outcome.status, 1);
    // No part of the table may come out before the fault is found, not even the heading.
    QCOMPARE(outcome.output, std::string());
    const QString errors = QString::fromStdString(outcome.errors);
    const QString start = QStringLiteral("Hulltable: ") +
                          QString::fromStdString(game.pathOf(named.toStdString())) +
                          QStringLiteral(": ") + reason;
    QVERIFY2(errors.startsWith(start), qPrintable(errors));
    // Exactly one line feed, and that at the end: the reason may run on past the expected start,
    // but the message stays on one line.
    QVERIFY2(errors.endsWith(u'\n') && errors.count(u'\n') == 1, qPrintable(errors));
}

// The guiless main sets up a QCoreApplication, so the tests need no display. The moc output is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(CommandTest)
#include "command_test.moc"
