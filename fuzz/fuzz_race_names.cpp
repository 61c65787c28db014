// The input is the whole RACE.NM of a game folder; every race of every kind
// of name is read, the races and kinds just outside the file's blocks
// included, and every kind's eleven names at once.

#include "scratch_folder.h"

#include "gamedata/game_data_error.h"
#include "gamedata/race_names.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// Width and start of each kind's block; kind 0 is not a kind.
constexpr std::size_t kWidth[] = {0, 30, 20, 12};
constexpr std::size_t kStart[] = {0, 0, 330, 550};

bool InRange(int race, int kind) {
    return race >= 1 && race <= 11 && kind >= gamedata::kLongRaceName &&
           kind <= gamedata::kShortRaceName;
}

void ReadName(int race, int kind, std::size_t fileSize) {
    const bool inRange = InRange(race, kind);
    const std::size_t end =
        inRange ? kStart[kind] + static_cast<std::size_t>(race) * kWidth[kind] : 0;
    try {
        const std::u16string name = gamedata::RaceName(fuzz::ScratchDataDir(), race,
                                                       static_cast<gamedata::RaceNameKind>(kind));
        if (!inRange) {
            Check(name.empty());
            return;
        }
        Check(end <= fileSize);
        Check(name.size() <= kWidth[kind]);
        Check(name.empty() || (name.front() != u' ' && name.back() != u' '));
        Check(name.find(u'\0') == std::u16string::npos); // a NUL reads as a blank
    } catch (const gamedata::GameDataError&) {
        Check(inRange && end > fileSize); // only a name cut short is an error
    }
}

// All eleven names of a kind at once: the same names as one by one, or an
// error exactly when the kind's block does not fit.
void ReadAllNames(int kind, std::size_t fileSize) {
    const bool isKind = InRange(1, kind);
    const std::size_t end = isKind ? kStart[kind] + 11 * kWidth[kind] : 0;
    try {
        const gamedata::RaceNameList names =
            gamedata::RaceNames(fuzz::ScratchDataDir(), static_cast<gamedata::RaceNameKind>(kind));
        Check(!isKind || end <= fileSize);
        Check(names[0].empty());
        for (int race = 1; race <= 11; ++race) {
            Check(names[static_cast<std::size_t>(race)] ==
                  (isKind ? gamedata::RaceName(fuzz::ScratchDataDir(), race,
                                               static_cast<gamedata::RaceNameKind>(kind))
                          : u""));
        }
    } catch (const gamedata::GameDataError&) {
        Check(isKind && end > fileSize);
    }
}

// The three kinds in one read: the same lists as kind by kind, or an error
// exactly when one of them does not fit.
void ReadEveryKind(std::size_t fileSize) {
    bool allFit = true;
    for (int kind = gamedata::kLongRaceName; kind <= gamedata::kShortRaceName; ++kind) {
        allFit = allFit && kStart[kind] + 11 * kWidth[kind] <= fileSize;
    }
    try {
        const gamedata::RaceNamesByKind all = gamedata::AllRaceNames(fuzz::ScratchDataDir());
        Check(allFit);
        for (int kind = gamedata::kLongRaceName; kind <= gamedata::kShortRaceName; ++kind) {
            Check(all[static_cast<std::size_t>(kind)] ==
                  gamedata::RaceNames(fuzz::ScratchDataDir(),
                                      static_cast<gamedata::RaceNameKind>(kind)));
        }
    } catch (const gamedata::GameDataError&) {
        Check(!allFit);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::ScratchDataDir();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::WriteScratchFile(gamedata::kRaceNamesFileName, data, size);
    for (int race = 0; race <= 12; ++race) {
        for (int kind = 0; kind <= 4; ++kind) {
            ReadName(race, kind, size);
        }
    }
    for (int kind = 0; kind <= 4; ++kind) {
        ReadAllNames(kind, size);
    }
    ReadEveryKind(size);
    return 0;
}
