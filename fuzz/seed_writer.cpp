// fuzz_seed_writer: writes the starting corpus of every fuzz target.
//
//     fuzz_seed_writer <seed folder> <demo game folder>
//
// Makes <seed folder>/<target> for each target, emptied first, and fills it
// with the demo game's own files (the generator's output) and small
// hand-made inputs: empty and cut-short files, files a little too long,
// pictures whose headers claim absurd sizes, and hull number texts.

#include "game_folder.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::byte>;

// Holds one target's folder and turns a failed write or copy into an exception that main reports.
// Construct it once per target: a second one for the same target would delete the seeds the first
// had written.
class SeedFolder {
public:
    SeedFolder(const fs::path& root, const std::string& target) : folder_(root / target) {
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }

    void write(const std::string& name, const Bytes& bytes) const {
        std::ofstream out(folder_ / name, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        // A failed open leaves the stream in a failed state too, so this test also reports a file
        // that could not be created.
        if (!out) {
            throw std::runtime_error("cannot write " + (folder_ / name).string());
        }
    }

    void copy(const fs::path& source, const std::string& name) const {
        // Checked first so that the message names the demo file; a folder of that name is refused
        // as well.
        if (!fs::is_regular_file(source)) {
            throw std::runtime_error("the demo game has no " + source.string());
        }
        fs::copy_file(source, folder_ / name, fs::copy_options::overwrite_existing);
    }

private:
    fs::path folder_;
};

// Takes the bytes by value, so the caller's copy stays whole for the next seed. Without the min, a
// size past the end would make resize append zeros instead of cutting.
Bytes Cut(Bytes bytes, std::size_t size) {
    bytes.resize(std::min(size, bytes.size()));
    return bytes;
}

Bytes Grown(Bytes bytes, std::size_t extra) {
    bytes.resize(bytes.size() + extra, std::byte{0x7F});
    return bytes;
}

// Appends the low `width` bytes of the value, lowest first: 2835 is 0x0B13, so width 4 gives 13 0B
// 00 00. A width above 4 would shift a 32-bit value too far, which is undefined.
void PutLe(Bytes& out, std::uint32_t value, int width) {
    for (int i = 0; i < width; ++i) {
        out.push_back(static_cast<std::byte>((value >> (8 * i)) & 0xFF));
    }
}

// A BMP with a 40-byte information header; `palette` and `pixels` follow it
// as given, whatever the header claims.
struct BmpFields {
    // The seeds below fill these fields by position, so {8, 4, 8, 1, 256} is width, height, bits,
    // compression, colours; reordering them would silently change those pictures.
    std::int32_t width = 0;
    // A negative height means that the rows are stored top first.
    std::int32_t height = 0;
    std::uint16_t bits = 24;
    // 0 is uncompressed, 1 is RLE8, 2 is RLE4 and 3 is bit fields.
    std::uint32_t compression = 0;
    std::uint32_t colours = 0;
};

Bytes Bmp(const BmpFields& fields, const Bytes& palette, const Bytes& pixels) {
    // The pixels start after the 14-byte file header, the 40-byte information header and the
    // palette: 54 without a palette, 1078 with 256 entries of 4 bytes. This offset and the sizes
    // written below are true even when the fields are absurd.
    const auto offset = static_cast<std::uint32_t>(14 + 40 + palette.size());
    Bytes out{std::byte{'B'}, std::byte{'M'}};
    PutLe(out, offset + static_cast<std::uint32_t>(pixels.size()), 4);
    PutLe(out, 0, 4);
    PutLe(out, offset, 4);
    PutLe(out, 40, 4);
    // The cast keeps the two's complement bits, so a height of -3 is stored as FD FF FF FF.
    PutLe(out, static_cast<std::uint32_t>(fields.width), 4);
    PutLe(out, static_cast<std::uint32_t>(fields.height), 4);
    PutLe(out, 1, 2);
    PutLe(out, fields.bits, 2);
    PutLe(out, fields.compression, 4);
    PutLe(out, static_cast<std::uint32_t>(pixels.size()), 4);
    PutLe(out, 2835, 4);
    PutLe(out, 2835, 4);
    PutLe(out, fields.colours, 4);
    PutLe(out, 0, 4);
    out.insert(out.end(), palette.begin(), palette.end());
    out.insert(out.end(), pixels.begin(), pixels.end());
    return out;
}

Bytes Filled(std::size_t size, std::uint8_t value) {
    return Bytes(size, std::byte{value});
}

void WriteHullSeeds(const fs::path& root, const fs::path& demo) {
    const SeedFolder seeds(root, "fuzz_hull_file");
    seeds.copy(demo / "HULLSPEC.DAT", "demo");
    std::vector<fixture::Hull> hulls;
    for (int n = 1; n <= 105; ++n) {
        hulls.push_back(fixture::StandardHull(n));
    }
    const Bytes standard = fixture::HullFileBytes(hulls);
    seeds.write("standard", standard);
    seeds.write("empty", {});
    // A record is 60 bytes, so 59 falls one byte short of the first hull and 60 holds exactly one.
    seeds.write("short-record", Cut(standard, 59));
    seeds.write("one-record", Cut(standard, 60));
    seeds.write("cut-last-record", Cut(standard, standard.size() - 1));
    seeds.write("one-record-too-many", Grown(standard, 60));
    fixture::Hull odd = fixture::StandardHull(1);
    // These 30 bytes fill the name field exactly. 0x80 and 0x9F map to other characters in
    // Windows-1252, 0x8D is undefined there, and 0xFF lies outside the remapped range.
    odd.name = "\x80\x8D\x9F\xFF name with code page bytes";
    odd.picture = -1;
    odd.beamWeapons = -32768;
    seeds.write("odd-record", fixture::HullFileBytes({odd}));
}

void WriteRaceTableSeeds(const fs::path& root, const fs::path& demo) {
    const SeedFolder seeds(root, "fuzz_race_table");
    seeds.copy(demo / "TRUEHULL.DAT", "demo");
    const Bytes standard = fixture::RaceSlotsBytes(fixture::StandardRaceSlots());
    seeds.write("standard", standard);
    seeds.write("empty", {});
    seeds.write("one-byte-short", Cut(standard, standard.size() - 1));
    seeds.write("one-byte-long", Grown(standard, 1));
    // Each slot is a signed 16-bit number, so two 0xFF bytes read as -1.
    seeds.write("all-empty-slots", Filled(standard.size(), 0xFF));
    // Two 0x01 bytes read as 0x0101, which is 257 and past the last hull, 105.
    seeds.write("all-hull-257", Filled(standard.size(), 0x01));
}

void WriteRaceNameSeeds(const fs::path& root, const fs::path& demo) {
    const SeedFolder seeds(root, "fuzz_race_names");
    seeds.copy(demo / "RACE.NM", "demo");
    const Bytes standard = fixture::RaceNamesBytes(fixture::StandardRaceNames());
    seeds.write("standard", standard);
    seeds.write("empty", {});
    // Eleven long names of 30 bytes make 330, so the medium and short blocks are missing entirely.
    seeds.write("long-names-only", Cut(standard, 330));
    // A short name is 12 bytes wide, so this cut falls on a name boundary, while the next one
    // falls inside a name.
    seeds.write("no-last-short-name", Cut(standard, standard.size() - 12));
    seeds.write("one-byte-short", Cut(standard, standard.size() - 1));
    seeds.write("all-blanks", Filled(standard.size(), ' '));
    // 0x81 is one of the bytes Windows-1252 leaves undefined, so it decodes to its own value.
    seeds.write("code-page-bytes", Filled(standard.size(), 0x81));
}

void WritePictureSeeds(const fs::path& root, const fs::path& demo) {
    const SeedFolder seeds(root, "fuzz_bmp");
    for (const int n : {1, 21, 152, 153}) {
        const std::string name = "KAV" + std::to_string(n) + ".BMP";
        seeds.copy(demo / "BMP" / name, "demo-" + name);
    }
    const Bytes small = fixture::BmpBytes(10, 8, 200, 100, 50);
    seeds.write("small-24-bit", small);
    seeds.write("empty", {});
    seeds.write("signature-only", Cut(small, 2));
    // Ten bytes end just before the pixel offset; the 30 of the next seed end inside the
    // information header, between the bit depth and the compression.
    seeds.write("cut-file-header", Cut(small, 10));
    seeds.write("cut-info-header", Cut(small, 30));
    seeds.write("cut-pixels", Cut(small, small.size() - 7));
    // The header claims 100000 rows of 300000 bytes, 30,000,000,000 in all, which does not fit in
    // 32 bits; only 64 bytes follow.
    seeds.write("huge-size", Bmp({100000, 100000, 24, 0, 0}, {}, Filled(64, 0x55)));
    // Both sides are the lowest 32-bit integer, whose positive counterpart does not fit in the
    // same type, so plainly negating the height would overflow.
    seeds.write("huge-negative-size", Bmp({-2147483647 - 1, -2147483647 - 1, 8, 0, 0}, {}, {}));
    seeds.write("side-at-limit", Bmp({8192, 8192, 1, 0, 2}, Filled(8, 0x33), Filled(64, 0xAA)));
    // 8192 x 2048 is 16,777,216 pixels, or 64 MiB at 4 bytes each, again with only 64 bytes
    // present.
    seeds.write("pixels-at-limit", Bmp({8192, 2048, 32, 0, 0}, {}, Filled(64, 0xAA)));
    // Four 3-byte pixels make a 12-byte row that needs no padding, and three rows make 36.
    seeds.write("top-down", Bmp({4, -3, 24, 0, 0}, {}, Filled(36, 0x10)));
    const Bytes grey = Filled(4 * 256, 0x80);
    // RLE8: a run of 4, an escape to absolute mode with 3 pixels, end of
    // line, a jump past the picture, end of picture.
    const Bytes rle = {std::byte{4},   std::byte{7},   std::byte{0}, std::byte{3},
                       std::byte{1},   std::byte{2},   std::byte{3}, std::byte{0},
                       std::byte{0},   std::byte{0},   std::byte{0}, std::byte{2},
                       std::byte{200}, std::byte{200}, std::byte{0}, std::byte{1}};
    // The run and the three literal pixels fill 7 of the 8 columns, then the jump of 200 by 200
    // leaves the picture. The 0 after the literals is padding, as absolute runs end on an even
    // byte.
    seeds.write("rle8", Bmp({8, 4, 8, 1, 256}, grey, rle));
    // The same stream reads differently here: three 4-bit pixels take only the bytes 1 and 2, so
    // 3, 0 becomes a run of three. Sixteen palette entries of 4 bytes make the 64.
    seeds.write("rle4", Bmp({8, 4, 4, 2, 16}, Cut(grey, 64), rle));
    // The 28 bytes are three 4-byte masks and 16 bytes of pixels, so all three masks are
    // 0xF0F0F0F0 and overlap.
    seeds.write("bit-fields-32", Bmp({2, 2, 32, 3, 0}, {}, Filled(28, 0xF0)));
    seeds.write("too-many-colours", Bmp({2, 2, 8, 0, 100000}, grey, Filled(8, 1)));
    // The other headers: the old OS/2 one with 16-bit sides, OS/2 2.x, and
    // versions 4 and 5 (with bit fields and top-down).
    const std::vector<std::array<std::uint8_t, 3>> twoColours = {{0, 0, 0}, {255, 255, 255}};
    // Rows are padded to 4 bytes: nine 1-bit pixels need 2 bytes, stored as 4, and three rows make
    // 12.
    seeds.write("os2-header-1-bit",
                fixture::BmpFileBytes({12, 9, 3, 1, 0, twoColours, {}, Filled(12, 0x5A)}));
    seeds.write("os2-header-24-bit",
                fixture::BmpFileBytes({12, 3, 2, 24, 0, {}, {}, Filled(24, 0x44)}));
    seeds.write("os2-2x-header-8-bit",
                fixture::BmpFileBytes({64, 3, 2, 8, 0, twoColours, {}, Filled(8, 1)}));
    seeds.write(
        "v4-header-bit-fields-16",
        fixture::BmpFileBytes({108, 3, 2, 16, 3, {}, {0xF800, 0x07E0, 0x001F}, Filled(16, 0x3C)}));
    seeds.write("v5-header-top-down",
                fixture::BmpFileBytes({124, 3, -2, 32, 0, {}, {}, Filled(24, 0x99)}));
}

void WriteArgumentSeeds(const fs::path& root) {
    const SeedFolder seeds(root, "fuzz_hull_argument");
    // Whole and fractional values lie on both sides of the 16-bit limits, 2.5 and 3.5 are rounding
    // ties, and 400 nines exceed even a double.
    const std::vector<std::string> texts = {
        "47",
        "2.5",
        "99999",
        "-40000",
        "1e3",
        "0x10",
        " \t47 \t",
        "47xyz",
        "abc",
        "",
        "3.5",
        "-0.5",
        "+12",
        "32767",
        "-32768",
        "32767.5",
        "-32768.5",
        "1.",
        ".5",
        "4 7",
        "-",
        "000105",
        std::string(400, '9'),
    };
    int n = 0;
    for (const std::string& text : texts) {
        // Names follow the position in the list, from text-1, so inserting a text renames all
        // those after it.
        seeds.write("text-" + std::to_string(++n), fixture::TextBytes(text));
    }
}

} // namespace

// Returns 2 for a wrong argument count and 1 for a failure. A failure stops the run where it is:
// with no HULLSPEC.DAT in the demo folder, the hull seeds are already emptied but the other
// targets are untouched.
int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::cerr << "usage: fuzz_seed_writer <seed folder> <demo game folder>\n";
        return 2;
    }
    try {
        const fs::path root(argv[1]);
        const fs::path demo(argv[2]);
        WriteHullSeeds(root, demo);
        WriteRaceTableSeeds(root, demo);
        WriteRaceNameSeeds(root, demo);
        WritePictureSeeds(root, demo);
        WriteArgumentSeeds(root);
    } catch (const std::exception& error) {
        std::cerr << "fuzz_seed_writer: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
