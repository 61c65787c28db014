/*
 * Turns the demo hull and race tables into the bytes of three data files and writes them out. Each
 * encoder walks its table in order and appends fixed-width fields to one buffer, with no header,
 * count or separator, so a reader finds a field by its offset alone. The order and width of the
 * appends are therefore the file format itself. The encoders only return bytes; the disk is
 * touched in the last step.
 */
#include "demo/game_files_writer.h"

#include "demo/demo_hulls.h"
#include "demo/demo_races.h"

#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>

namespace demo {

namespace {

// 30 name bytes plus 15 two-byte words. This only sizes the reservation; the appends in
// EncodeHullFile decide the real length.
constexpr std::size_t kHullRecordSize = 60;
constexpr std::size_t kHullNameWidth = 30;
constexpr std::size_t kLongNameWidth = 30;
constexpr std::size_t kMediumNameWidth = 20;
constexpr std::size_t kShortNameWidth = 12;

// The game never reads bytes 32-33 of a hull record. They are not zero here, so
// a reader that reads the fields after them from the wrong place gets caught.
constexpr std::int16_t kUnusedHullWord = 7;

// Signed 16-bit, least significant byte first.
void AppendLe16(FileBytes& bytes, std::int16_t value) {
    // Going through unsigned makes the shift bring in zeros: -2 becomes 0xFFFE and is stored as
    // FE, FF.
    const auto bits = static_cast<std::uint16_t>(value);
    bytes.push_back(static_cast<std::uint8_t>(bits & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(bits >> 8));
}

// The name's bytes as they are, then spaces up to `width`.
void AppendPadded(FileBytes& bytes, const char* name, std::size_t width) {
    // A name that fills its field exactly is stored with no terminator.
    const std::size_t length = std::strlen(name);
    if (length > width) {
        throw std::logic_error("name longer than its field: " + std::string(name));
    }
    bytes.insert(bytes.end(), name, name + length);
    bytes.insert(bytes.end(), width - length, static_cast<std::uint8_t>(' '));
}

void WriteFile(const std::filesystem::path& path, const FileBytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so an error that shows up only then is caught by the
    // test below, as is a failed open.
    out.close();
    if (!out) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

} // namespace

FileBytes EncodeHullFile() {
    FileBytes bytes;
    bytes.reserve(kHullCount * kHullRecordSize);
    for (const DemoHull& hull : DemoHulls()) {
        AppendPadded(bytes, hull.Name, kHullNameWidth);
        AppendLe16(bytes, hull.Picture);
        AppendLe16(bytes, kUnusedHullWord);
        AppendLe16(bytes, hull.Tritanium);
        AppendLe16(bytes, hull.Duranium);
        AppendLe16(bytes, hull.Molybdenum);
        AppendLe16(bytes, hull.FuelTank);
        AppendLe16(bytes, hull.CrewSize);
        AppendLe16(bytes, hull.Engines);
        AppendLe16(bytes, hull.Mass);
        AppendLe16(bytes, hull.TechLevel);
        AppendLe16(bytes, hull.CargoRoom);
        AppendLe16(bytes, hull.FighterBays);
        AppendLe16(bytes, hull.TorpTubes);
        AppendLe16(bytes, hull.BeamWeapons);
        AppendLe16(bytes, hull.HullCost);
    }
    return bytes;
}

FileBytes EncodeRaceHullFile() {
    FileBytes bytes;
    bytes.reserve(kRaceCount * kSlotCount * 2);
    for (const DemoRace& race : DemoRaces()) {
        // Empty slots are written too, so race r always starts at byte (r - 1) * 40.
        for (const std::int16_t hull : race.Hulls) {
            AppendLe16(bytes, hull);
        }
    }
    return bytes;
}

FileBytes EncodeRaceNamesFile() {
    FileBytes bytes;
    bytes.reserve(kRaceCount * (kLongNameWidth + kMediumNameWidth + kShortNameWidth));
    // Names are grouped by width, not by race: the medium names start at byte 330 (11 * 30) and
    // the short ones at 550.
    for (const DemoRace& race : DemoRaces()) {
        AppendPadded(bytes, race.LongName, kLongNameWidth);
    }
    for (const DemoRace& race : DemoRaces()) {
        AppendPadded(bytes, race.MediumName, kMediumNameWidth);
    }
    for (const DemoRace& race : DemoRaces()) {
        AppendPadded(bytes, race.ShortName, kShortNameWidth);
    }
    return bytes;
}

void WriteGameFiles(const std::filesystem::path& folder) {
    // Each file is encoded before it is opened, so a name that is too long throws without
    // truncating that file. Files already written stay.
    WriteFile(folder / "HULLSPEC.DAT", EncodeHullFile());
    WriteFile(folder / "TRUEHULL.DAT", EncodeRaceHullFile());
    WriteFile(folder / "RACE.NM", EncodeRaceNamesFile());
}

} // namespace demo
