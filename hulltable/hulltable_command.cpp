#include "hulltable/hulltable_command.h"

#include "gamedata/folder_arguments.h"
#include "gamedata/game_data_error.h"
#include "gamedata/given_folder.h"
#include "gamedata/hull_record.h"
#include "gamedata/paths.h"
#include "gamedata/race_hull_table.h"
#include "gamedata/start_advice.h"
#include "shipcard/hull_table.h"

#include <optional>

namespace hulltable {

namespace {

constexpr const char* kProgram = "Hulltable";

const std::string kUsage = std::string("Usage: ") + kProgram + " [--tsv] [GAMEFOLDER]\n";

const std::string kHelp =
    kUsage +
    "Prints every hull of the game as one table on standard output, for a spreadsheet:\n"
    "comma-separated values (RFC 4180 quoting, UTF-8), or tab-separated with --tsv.\n"
    "One row per hull (1 to " +
    std::to_string(gamedata::kHullCount) +
    "), with the figures the ship card shows, then one\n"
    "column per race: \"yes\" where that race can build the hull.\n"
    "The game's files are read from GAMEFOLDER, or from the program's own folder\n"
    "when none is given; nothing is written anywhere else.\n"
    "\n"
    "  --tsv      tab-separated values instead of comma-separated\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n";

Outcome Usage(const std::string& problem) {
    return {kUsageStatus, {}, std::string(kProgram) + ": " + problem + "\n" + kUsage};
}

Outcome Failure(const std::string& message) {
    return {kBadFolderStatus, {}, std::string(kProgram) + ": " + message + "\n"};
}

} // namespace

Outcome RunHulltable(const std::vector<std::string>& arguments, const std::string& version,
                     const std::function<std::string()>& programFolder) {
    using Asked = gamedata::FolderArguments::Asked;
    const gamedata::FolderArguments read = gamedata::ReadFolderArguments(arguments, {"--tsv"});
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
    const shipcard::TableFormat format =
        read.flags.empty() ? shipcard::TableFormat::Csv : shipcard::TableFormat::Tsv;
    const std::optional<std::string>& folder = read.folder;
    try {
        const std::string dataDir =
            gamedata::DataDirOf(folder ? gamedata::GivenGameFolder(*folder) : programFolder());
        const gamedata::RaceHullTable raceHulls = gamedata::ReadRaceHullTable(dataDir);
        const QByteArray table =
            shipcard::FormatHullTable(shipcard::ReadHullTable(dataDir, raceHulls), format).toUtf8();
        return {0, table.toStdString(), {}};
    } catch (const gamedata::GameDataError& error) {
        return Failure(folder ? gamedata::InGivenFolder(error).what()
                              : gamedata::AtStart(error).what());
    }
}

} // namespace hulltable
