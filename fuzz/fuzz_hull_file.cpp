// The input is the whole HULLSPEC.DAT of a game folder; every hull the
// programs ask for by default, the two renamed hulls, the first hull past the
// table and one hull number the input picks are read from it, and all hulls
// at once.

#include "scratch_folder.h"

#include "gamedata/game_data_error.h"
#include "gamedata/hull_record.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

std::int16_t HullNumberFrom(const std::uint8_t* data, std::size_t size) {
    const unsigned low = size > 0 ? data[0] : 0;
    const unsigned high = size > 1 ? data[1] : 0;
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(low | high << 8));
}

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

void ReadHull(std::int16_t hullNumber, std::size_t fileSize) {
    const auto offset = (std::int64_t{hullNumber} - 1) * std::int64_t{gamedata::kHullRecordSize};
    const bool fits = hullNumber >= 1 && offset + std::int64_t{gamedata::kHullRecordSize} <=
                                             static_cast<std::int64_t>(fileSize);
    try {
        const gamedata::HullRecord record = gamedata::LoadHull(fuzz::ScratchDataDir(), hullNumber);
        Check(fits);
        Check(record.Name.size() == gamedata::kHullNameWidth);
        Check(record.Name.find(u'\0') == std::u16string::npos); // a NUL reads as a blank
    } catch (const gamedata::GameDataError&) {
        Check(!fits); // a record that is there in full must read
    }
}

// All hulls in one read: the same records as one by one, or an error exactly
// when the file is too short for them all.
void ReadAllHulls(std::size_t fileSize) {
    const bool fits = fileSize >= std::size_t{gamedata::kHullCount} * gamedata::kHullRecordSize;
    try {
        const std::vector<gamedata::HullRecord> records =
            gamedata::LoadAllHulls(fuzz::ScratchDataDir());
        Check(fits);
        Check(records.size() == std::size_t{gamedata::kHullCount});
        for (std::int16_t hull = 1; hull <= gamedata::kHullCount; ++hull) {
            Check(records[static_cast<std::size_t>(hull - 1)] ==
                  gamedata::LoadHull(fuzz::ScratchDataDir(), hull));
        }
    } catch (const gamedata::GameDataError&) {
        Check(!fits);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::ScratchDataDir();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::WriteScratchFile(gamedata::kHullFileName, data, size);
    for (const std::int16_t hullNumber : {1, 2, 65, 88, 105, 106}) {
        ReadHull(hullNumber, size);
    }
    ReadHull(HullNumberFrom(data, size), size);
    ReadAllHulls(size);
    return 0;
}
