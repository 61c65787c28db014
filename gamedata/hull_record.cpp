/*
 * Reads fixed-size hull records and decodes them. Both loaders fetch raw bytes through
 * ReadFileBytes, pass each record to DecodeHullRecord and then run ApplyNameCorrections, which
 * goes by the hull's number and not by the name it read. HullsHeld words the advice when the file
 * ends too soon.
 */
#include "gamedata/hull_record.h"

#include "gamedata/code_page.h"
#include "gamedata/file_bytes.h"
#include "gamedata/game_data_error.h"
#include "gamedata/little_endian.h"

namespace gamedata {

// The fixed extent of the span holds callers to 60 bytes, so the last field, at offset 58, still
// fits.
HullRecord DecodeHullRecord(std::span<const std::byte, kHullRecordSize> bytes) {
    HullRecord record;
    record.Name = DecodeGameName(bytes.first<kHullNameWidth>());
    record.Picture = Le16(bytes, hull_field::kPicture);
    record.Unused = Le16(bytes, hull_field::kUnused);
    record.Tritanium = Le16(bytes, hull_field::kTritanium);
    record.Duranium = Le16(bytes, hull_field::kDuranium);
    record.Molybdenum = Le16(bytes, hull_field::kMolybdenum);
    record.FuelTank = Le16(bytes, hull_field::kFuelTank);
    record.CrewSize = Le16(bytes, hull_field::kCrewSize);
    record.Engines = Le16(bytes, hull_field::kEngines);
    record.Mass = Le16(bytes, hull_field::kMass);
    record.TechLevel = Le16(bytes, hull_field::kTechLevel);
    record.CargoRoom = Le16(bytes, hull_field::kCargoRoom);
    record.FighterBays = Le16(bytes, hull_field::kFighterBays);
    record.TorpTubes = Le16(bytes, hull_field::kTorpTubes);
    record.BeamWeapons = Le16(bytes, hull_field::kBeamWeapons);
    record.HullCost = Le16(bytes, hull_field::kHullCost);
    return record;
}

void ApplyNameCorrections(std::int16_t hullNumber, HullRecord& record) {
    const char16_t* corrected = nullptr;
    if (hullNumber == 88) {
        corrected = u"GUARDIAN CLASS DESTROYER  ";
    } else if (hullNumber == 65) {
        corrected = u"TOPAZ CLASS GUNBOAT  ";
    }
    if (corrected != nullptr) {
        record.Name = corrected;
        // The width of 30 has to survive the correction: the text for hull 65 has 21 characters
        // and gains 9 blanks.
        record.Name.resize(kHullNameWidth, u' ');
    }
}

namespace {

// A hull number past the end of the file: how many hulls it holds, so the
// numbers that can be shown are known.
std::string HullsHeld(std::uint64_t bytesHeld) {
    // Whole division drops a partial record at the end: 150 bytes count as 2 hulls.
    const std::uint64_t hulls = bytesHeld / kHullRecordSize;
    if (hulls == 0) {
        return "the file holds no hull";
    }
    if (hulls == 1) {
        return "the file holds 1 hull";
    }
    const std::string count = std::to_string(hulls);
    return "the file holds " + count + " hulls, 1 to " + count;
}

} // namespace

HullRecord LoadHull(const std::string& dataDir, std::int16_t hullNumber) {
    // The two are joined as they stand, so dataDir must end in a separator or be empty.
    const std::string path = dataDir + kHullFileName;
    // Tested before the offset is worked out, which for hull 0 would be -60.
    if (hullNumber < 1) {
        throw GameDataError(ErrorKind::OutOfRange, path,
                            "there is no hull " + std::to_string(hullNumber) +
                                "; hull numbers start at 1");
    }
    static const ShortFileAdvice kWhenShort = HullsHeld;
    // There is no upper check: hull 106 asks for bytes 6300 to 6359, and a file of 105 records
    // makes ReadFileBytes throw with the advice from HullsHeld.
    const std::int64_t offset = (std::int64_t{hullNumber} - 1) * std::int64_t{kHullRecordSize};
    const std::vector<std::byte> bytes = ReadFileBytes(
        path, offset, kHullRecordSize, "hull " + std::to_string(hullNumber), kWhenShort);
    // The fixed-size span requires exactly 60 bytes; ReadFileBytes returns the full count or
    // throws.
    HullRecord record = DecodeHullRecord(std::span<const std::byte, kHullRecordSize>(bytes));
    ApplyNameCorrections(hullNumber, record);
    return record;
}

std::vector<HullRecord> LoadAllHulls(const std::string& dataDir) {
    constexpr std::size_t kAllRecords = kHullCount * kHullRecordSize;
    const std::vector<std::byte> bytes =
        ReadFileBytes(dataDir + kHullFileName, 0, kAllRecords,
                      "all " + std::to_string(kHullCount) + " hulls", ShortFileAdvice(HullsHeld));
    const std::span<const std::byte, kAllRecords> all(bytes);
    std::vector<HullRecord> records;
    records.reserve(kHullCount);
    for (std::int16_t hull = 1; hull <= kHullCount; ++hull) {
        // A subspan at a run-time offset loses its fixed size, and first restores it. Hull 2
        // starts at byte 60.
        HullRecord record =
            DecodeHullRecord(all.subspan(static_cast<std::size_t>(hull - 1) * kHullRecordSize)
                                 .first<kHullRecordSize>());
        ApplyNameCorrections(hull, record);
        records.push_back(std::move(record));
    }
    return records;
}

} // namespace gamedata
