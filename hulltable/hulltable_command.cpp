/*
 * Runs Hulltable from its arguments to an Outcome, writing nothing itself. RunHulltable reads the
 * arguments, answers help, version and usage errors at once, then settles the format, finds the
 * data folder, reads the race table and the hull cards, and has Output turn them into text or
 * workbook bytes. Failures of the game data or the workbook come back through Failure as one line
 * and status 1; wrong usage gives status 2. In each of these cases the output stays empty, so no
 * half table can come out.
 */
#include "hulltable/hulltable_command.h"

#include "command_line/folder_arguments.h"
#include "gamedata/failure_wording.h"
#include "gamedata/game_data_error.h"
#include "gamedata/given_folder.h"
#include "gamedata/hull_record.h"
#include "gamedata/name_case.h"
#include "gamedata/paths.h"
#include "gamedata/race_hull_table.h"
#include "gamedata/readable_text.h"
#include "shipcard/hull_cards.h"
#include "shipcard/hull_sheet.h"
#include "shipcard/race_sheet.h"
#include "shipcard/workbook.h"

#include <optional>

namespace hulltable {

namespace {

constexpr const char* kProgram = "Hulltable";

const std::string kUsage = std::string("Usage: ") + kProgram + " [--tsv | --xlsx] [GAMEFOLDER]\n";

// Begins with kUsage and so must stay below it: strings like these are initialised in the order
// they stand in the file.
const std::string kHelp =
    kUsage +
    "Prints every hull of the game as one table on standard output, for a spreadsheet:\n"
    "comma-separated values (RFC 4180 quoting, UTF-8), tab-separated with --tsv, or\n"
    "a workbook with --xlsx.\n"
    "One row per hull (1 to " +
    std::to_string(gamedata::kHullCount) +
    "), with the figures the ship card shows, then one\n"
    "column per race: \"yes\" where that race can build the hull.\n"
    "The game's files are read from GAMEFOLDER, or from the program's own folder\n"
    "when none is given; nothing is written anywhere else.\n"
    "\n"
    "  --tsv      tab-separated values instead of comma-separated; a field holding\n"
    "             a double quote is put in double quotes, its quotes doubled\n"
    "  --xlsx     an Office Open XML workbook (Hulltable --xlsx > hulls.xlsx): the\n"
    "             sheet Hulls, names always as text, and the sheet Races, each\n"
    "             race's names and the hulls it builds; never to a terminal\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n"
    "\n"
    "CSV and TSV are plain data: a spreadsheet may read a name such as =1+2 as a\n"
    "formula or 007 as a number; the workbook keeps every name as text.\n";

enum class Format { Csv, Tsv, Xlsx };

// Both name paths and arguments as given: their control characters are
// escaped, as in every program's messages, so none reaches the terminal.
Outcome Usage(const std::string& problem) {
    // Only the problem goes through ReadableText; the usage text is joined on afterwards and keeps
    // its own line feed.
    return {kUsageStatus,
            {},
            std::string(kProgram) + ": " + gamedata::ReadableText(problem) + "\n" + kUsage};
}

Outcome Failure(const std::string& message) {
    return {kBadFolderStatus,
            {},
            std::string(kProgram) + ": " + gamedata::ReadableText(message) + "\n"};
}

// The table in the format asked for.
Outcome Output(const shipcard::HullCards& hullCards, Format format) {
    // CSV and TSV share one path and differ only in the format passed on; the text leaves as UTF-8
    // whatever the locale.
    if (format != Format::Xlsx) {
        const QByteArray text =
            shipcard::FormatHullSheet(hullCards, format == Format::Csv ? shipcard::TextFormat::Csv
                                                                       : shipcard::TextFormat::Tsv)
                .toUtf8();
        return {0, text.toStdString(), {}};
    }
    // Caught here because the handler in RunHulltable takes GameDataError and words it by folder,
    // while a workbook's message is passed on as it is.
    try {
        return {0,
                shipcard::WorkbookBytes({{"Hulls", shipcard::HullSheet(hullCards)},
                                         {"Races", shipcard::RaceSheet(hullCards)}}),
                {}};
    } catch (const shipcard::WorkbookError& error) {
        return Failure(error.what());
    }
}

} // namespace

Outcome RunHulltable(const std::vector<std::string>& arguments, const std::string& version,
                     const std::function<std::string()>& programFolder, bool outputIsTerminal) {
    using Asked = command_line::FolderArguments::Asked;
    const command_line::FolderArguments read =
        command_line::ReadFolderArguments(arguments, {"format", {"--tsv", "--xlsx"}});
    // These answers come before any folder is looked for, so help and version work without the
    // game's files.
    switch (read.asked) {
    case Asked::Help:
        return {0, kHelp, {}};
    case Asked::Version:
        return {0, std::string(kProgram) + " " + version + "\n", {}};
    case Asked::Usage:
        return Usage(read.problem);
    case Asked::Run:
        break;
    }
    // No option means CSV. The last branch takes whatever is not --tsv, so an option added to the
    // list above needs a branch of its own here.
    const Format format = !read.chosen              ? Format::Csv
                          : *read.chosen == "--tsv" ? Format::Tsv
                                                    : Format::Xlsx;
    const std::optional<std::string>& folder = read.folder;
    // Refused before the game's files are read, so the answer does not wait on them or depend on
    // the folder. The status is that of wrong usage, but the usage line is left out, as the
    // message already shows the command to type.
    if (format == Format::Xlsx && outputIsTerminal) {
        return {kUsageStatus,
                {},
                std::string(kProgram) +
                    ": the workbook is not written to a terminal; send it to a file: " + kProgram +
                    " --xlsx > hulls.xlsx\n"};
    }
    try {
        // The given folder's check and the three files' reads share one
        // listing of each folder.
        const gamedata::ListingsKept oneListingEach;
        // The listings object above must be declared before these calls and keep its name: an
        // unnamed temporary would be gone before the first read. programFolder() is called inside
        // the try, so a GameDataError from it is worded like the others.
        const std::string dataDir =
            gamedata::DataDirOf(folder ? gamedata::GivenGameFolder(*folder) : programFolder());
        // Read first because ReadHullCards builds on it; both read from the same dataDir.
        const gamedata::RaceHullTable raceHulls = gamedata::ReadRaceHullTable(dataDir);
        return Output(shipcard::ReadHullCards(dataDir, raceHulls), format);
    } catch (const gamedata::GameDataError& error) {
        // The wording depends on whether the user named the folder or the program fell back on its
        // own.
        return Failure(gamedata::WordFailure(error, folder
                                                        ? gamedata::FailurePlace::GivenFolder
                                                        : gamedata::FailurePlace::ProgramFolder));
    }
}

} // namespace hulltable
