/*
 * Reads race names out of one file of fixed-width records, finding each name by arithmetic alone.
 * Three block constants, each starting where the one before it ends, give every reader its
 * offsets. The readers differ in how much they fetch at once: one name, one block or all three
 * blocks. Whole blocks are then cut into names by one shared decoder, and each name is decoded
 * before its blanks are trimmed.
 */
#include "gamedata/race_names.h"

#include "gamedata/code_page.h"
#include "gamedata/file_bytes.h"

#include <span>

namespace gamedata {

namespace {

constexpr std::int64_t BlockSize(std::size_t width) {
    return static_cast<std::int64_t>(width) * kRaceCount;
}

// With widths 30, 20 and 12 and eleven races, the blocks start at 0, 330 and 550. A changed width
// moves every later block.
constexpr RaceNameBlock kLongBlock{kLongRaceNameWidth, 0};
constexpr RaceNameBlock kMediumBlock{kMediumRaceNameWidth,
                                     kLongBlock.start + BlockSize(kLongBlock.width)};
constexpr RaceNameBlock kShortBlock{kShortRaceNameWidth,
                                    kMediumBlock.start + BlockSize(kMediumBlock.width)};

bool IsKind(RaceNameKind kind) {
    return kind >= kLongRaceName && kind <= kShortRaceName;
}

// Any kind but the first two is worded as short, so callers check IsKind first.
const char* KindWord(RaceNameKind kind) {
    return kind == kLongRaceName ? "long" : kind == kMediumRaceName ? "medium" : "short";
}

// The eleven names of one block, from the block's own bytes.
RaceNameList DecodeBlock(std::span<const std::byte> bytes, std::size_t width) {
    RaceNameList names;
    for (int race = 1; race <= kRaceCount; ++race) {
        names[static_cast<std::size_t>(race)] = TrimSpaces(
            DecodeGameName(bytes.subspan(static_cast<std::size_t>(race - 1) * width, width)));
    }
    return names;
}

} // namespace

RaceNameBlock RaceNameBlockOf(RaceNameKind kind) {
    switch (kind) {
    case kLongRaceName:
        return kLongBlock;
    case kMediumRaceName:
        return kMediumBlock;
    case kShortRaceName:
        return kShortBlock;
    default:
        return {0, 0};
    }
}

std::u16string RaceName(const std::string& dataDir, int race, RaceNameKind kind) {
    // Checked before the offset is worked out: race 0 of the short block would give 550 - 12 =
    // 538, inside the medium names.
    if (race < 1 || race > kRaceCount || !IsKind(kind)) {
        return {};
    }
    const RaceNameBlock block = RaceNameBlockOf(kind);
    const std::int64_t offset = block.start + (race - 1) * static_cast<std::int64_t>(block.width);
    const std::vector<std::byte> bytes =
        ReadFileBytes(dataDir + kRaceNamesFileName, offset, block.width,
                      "the name of race " + std::to_string(race));
    return TrimSpaces(DecodeGameName(bytes));
}

RaceNameList RaceNames(const std::string& dataDir, RaceNameKind kind) {
    RaceNameList names;
    if (!IsKind(kind)) {
        return names;
    }
    const RaceNameBlock block = RaceNameBlockOf(kind);
    const std::vector<std::byte> bytes = ReadFileBytes(
        dataDir + kRaceNamesFileName, block.start, static_cast<std::size_t>(BlockSize(block.width)),
        std::string("the ") + KindWord(kind) + " race names");
    return DecodeBlock(bytes, block.width);
}

RaceNamesByKind AllRaceNames(const std::string& dataDir) {
    const std::int64_t end = kShortBlock.start + BlockSize(kShortBlock.width);
    const std::vector<std::byte> bytes = ReadFileBytes(
        dataDir + kRaceNamesFileName, 0, static_cast<std::size_t>(end), "the race names");
    const std::span<const std::byte> all(bytes);
    RaceNamesByKind names;
    for (int kind = kLongRaceName; kind <= kShortRaceName; ++kind) {
        const RaceNameBlock block = RaceNameBlockOf(static_cast<RaceNameKind>(kind));
        // The span runs on to the end of the bytes read, not just to the end of this block;
        // DecodeBlock stops after eleven names.
        names[static_cast<std::size_t>(kind)] =
            DecodeBlock(all.subspan(static_cast<std::size_t>(block.start)), block.width);
    }
    return names;
}

} // namespace gamedata
