#include "gamedata/race_names.h"

#include "gamedata/code_page.h"
#include "gamedata/file_bytes.h"
#include "gamedata/race_hull_table.h"

#include <array>
#include <cstdint>

namespace gamedata {

namespace {

struct NameBlock {
    std::size_t width;
    std::int64_t start;
};

// Indexed by kind; each block follows the one before it.
constexpr std::array<NameBlock, 4> kBlocks = {{{0, 0}, {30, 0}, {20, 330}, {12, 550}}};

} // namespace

std::u16string RaceName(const std::string& dataDir, int race, int kind) {
    if (race < 1 || race > kRaceCount || kind < kLongRaceName || kind > kShortRaceName) {
        return {};
    }
    const NameBlock block = kBlocks[static_cast<std::size_t>(kind)];
    const std::int64_t offset = block.start + (race - 1) * static_cast<std::int64_t>(block.width);
    const std::vector<std::byte> bytes =
        ReadFileBytes(dataDir + kRaceNamesFileName, offset, block.width,
                      "the name of race " + std::to_string(race));
    return TrimBlanks(DecodeWindows1252(bytes));
}

} // namespace gamedata
