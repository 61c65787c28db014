/*
 * Turns hulls, race slots, race names and bitmaps into the bytes of the game's data files and
 * writes them to disk. Small helpers append little-endian numbers and padded text to a growing
 * vector, and the functions that return file contents build on them. The standard game's values
 * follow from hull, race and slot numbers, so a test can work out what a field must hold.
 * GameFolder owns a temporary folder for its lifetime and sends the same bytes to paths inside it.
 * Failed writes throw, while its destructor ignores file system errors.
 */
#include "game_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>

namespace fixture {

namespace fs = std::filesystem;

namespace {

// The cast wraps modulo 65536, so a negative value goes out in two's complement: -2 becomes FE FF.
void PutLe16(std::vector<std::byte>& out, std::int32_t value) {
    const auto bits = static_cast<std::uint16_t>(value);
    out.push_back(static_cast<std::byte>(bits & 0xFF));
    out.push_back(static_cast<std::byte>(bits >> 8));
}

void PutLe32(std::vector<std::byte>& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<std::byte>((value >> shift) & 0xFF));
    }
}

// Appends exactly `width` bytes whatever the text: shorter text is filled with spaces, longer text
// is cut, and no terminator is added. The fields after it rely on this to keep their offsets.
void PutPadded(std::vector<std::byte>& out, const std::string& text, std::size_t width) {
    for (std::size_t i = 0; i < width; ++i) {
        out.push_back(static_cast<std::byte>(i < text.size() ? text[i] : ' '));
    }
}

// The picture numbers of each race, the second and the first race picture.
constexpr std::array<int, 22> kRacePictures = {21, 22, 48, 44,  52,  53,  71,  70,  83,  75,  93,
                                               91, 94, 95, 115, 116, 126, 127, 138, 139, 151, 150};

} // namespace

// One record is 60 bytes: the 30-byte name and fifteen 16-bit numbers. The order of the list below
// is the order in the file, so moving an entry changes the format.
std::vector<std::byte> HullBytes(const Hull& hull) {
    std::vector<std::byte> out;
    PutPadded(out, hull.name, 30);
    for (const std::int16_t value :
         {hull.picture, hull.unused, hull.tritanium, hull.duranium, hull.molybdenum, hull.fuelTank,
          hull.crewSize, hull.engines, hull.mass, hull.techLevel, hull.cargoRoom, hull.fighterBays,
          hull.torpTubes, hull.beamWeapons, hull.hullCost}) {
        PutLe16(out, value);
    }
    return out;
}

// Records follow each other with no count or separator, so a hull's number is its position: hull n
// starts at byte (n - 1) * 60.
std::vector<std::byte> HullFileBytes(const std::vector<Hull>& hulls) {
    std::vector<std::byte> out;
    for (const Hull& hull : hulls) {
        const std::vector<std::byte> record = HullBytes(hull);
        out.insert(out.end(), record.begin(), record.end());
    }
    return out;
}

// Race and slot count from 1, so row 0 and column 0 of the table are never written. The file is 11
// * 20 * 2 = 440 bytes, and race 2, slot 1 lies at byte 40.
std::vector<std::byte> RaceSlotsBytes(const RaceSlots& slots) {
    std::vector<std::byte> out;
    for (int race = 1; race <= 11; ++race) {
        for (int slot = 1; slot <= 20; ++slot) {
            PutLe16(out, slots[race][slot]);
        }
    }
    return out;
}

// The names are grouped by length, not by race: all long names, then all medium ones, then all
// short ones.
std::vector<std::byte> RaceNamesBytes(const RaceNames& names) {
    std::vector<std::byte> out;
    for (const std::string& name : names.longNames) {
        PutPadded(out, name, 30);
    }
    for (const std::string& name : names.mediumNames) {
        PutPadded(out, name, 20);
    }
    for (const std::string& name : names.shortNames) {
        PutPadded(out, name, 12);
    }
    return out;
}

std::vector<std::byte> BmpBytes(int width, int height, std::uint8_t red, std::uint8_t green,
                                std::uint8_t blue) {
    // Bitmap rows are padded to a multiple of four bytes: a width of 10 needs 30 bytes and gets
    // 32.
    const auto rowSize = static_cast<std::uint32_t>((width * 3 + 3) / 4 * 4);
    const std::uint32_t pixelBytes = rowSize * static_cast<std::uint32_t>(height);
    std::vector<std::byte> out{std::byte{'B'}, std::byte{'M'}};
    // 54 is the 14-byte file header plus the 40-byte info header; there is no palette in between.
    PutLe32(out, 54 + pixelBytes); // file size
    PutLe32(out, 0);               // reserved
    PutLe32(out, 54);              // offset of the pixels
    PutLe32(out, 40);              // BITMAPINFOHEADER
    PutLe32(out, static_cast<std::uint32_t>(width));
    PutLe32(out, static_cast<std::uint32_t>(height));
    PutLe16(out, 1);  // planes
    PutLe16(out, 24); // bits per pixel
    PutLe32(out, 0);  // no compression
    PutLe32(out, pixelBytes);
    PutLe32(out, 2835); // 72 DPI
    PutLe32(out, 2835);
    PutLe32(out, 0);
    PutLe32(out, 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Bitmaps store each pixel as blue, green, red.
            out.push_back(std::byte{blue});
            out.push_back(std::byte{green});
            out.push_back(std::byte{red});
        }
        for (auto pad = static_cast<std::uint32_t>(width * 3); pad < rowSize; ++pad) {
            out.push_back(std::byte{0});
        }
    }
    return out;
}

// Builds the info header, masks and palette first, because the file header in front of them must
// state their total size. The pixels are copied as given, so the caller supplies row order and
// padding.
std::vector<std::byte> BmpFileBytes(const BmpPicture& picture) {
    // The 12-byte header has 16-bit dimensions, ends after the bits per pixel, and goes with
    // palette entries of three bytes instead of four.
    const bool oldHeader = picture.headerSize == 12;
    // Compression 3 means the colours are described by bit masks. Headers of 108 bytes or more
    // hold the masks themselves; for smaller ones they follow the header.
    const bool separateMasks = picture.headerSize < 108 && picture.compression == 3;
    std::vector<std::byte> header;
    PutLe32(header, picture.headerSize);
    if (oldHeader) {
        PutLe16(header, picture.width);
        PutLe16(header, picture.height);
    } else {
        PutLe32(header, static_cast<std::uint32_t>(picture.width));
        PutLe32(header, static_cast<std::uint32_t>(picture.height));
    }
    PutLe16(header, 1); // planes
    PutLe16(header, picture.bitsPerPixel);
    if (!oldHeader) {
        PutLe32(header, picture.compression);
        PutLe32(header, static_cast<std::uint32_t>(picture.pixels.size()));
        PutLe32(header, 2835); // 72 DPI
        PutLe32(header, 2835);
        PutLe32(header, static_cast<std::uint32_t>(picture.palette.size()));
        PutLe32(header, 0); // all colours important
    }
    if (picture.headerSize >= 108) {
        for (const std::uint32_t mask : picture.masks) {
            PutLe32(header, mask);
        }
        PutLe32(header, 0);          // no alpha mask
        PutLe32(header, 0x73524742); // colour space "sRGB"
    }
    // Must come before the separate masks and the palette are appended, as it sets the length of
    // the header alone. Sizes 12 and 40 are already exact here; larger ones are filled with zeros.
    header.resize(picture.headerSize, std::byte{0}); // end points, gamma, intent, profile
    if (separateMasks) {
        for (const std::uint32_t mask : picture.masks) {
            PutLe32(header, mask);
        }
    }
    for (const auto& [red, green, blue] : picture.palette) {
        header.push_back(std::byte{blue});
        header.push_back(std::byte{green});
        header.push_back(std::byte{red});
        if (!oldHeader) {
            header.push_back(std::byte{0});
        }
    }
    // With a 40-byte header and 256 palette entries this is 14 + 40 + 1024 = 1078.
    const auto offset = static_cast<std::uint32_t>(14 + header.size());
    std::vector<std::byte> out{std::byte{'B'}, std::byte{'M'}};
    PutLe32(out, offset + static_cast<std::uint32_t>(picture.pixels.size())); // file size
    PutLe32(out, 0);                                                          // reserved
    PutLe32(out, offset); // offset of the pixels
    out.insert(out.end(), header.begin(), header.end());
    out.insert(out.end(), picture.pixels.begin(), picture.pixels.end());
    return out;
}

std::vector<std::byte> TextBytes(const std::string& text) {
    std::vector<std::byte> out;
    for (const char c : text) {
        out.push_back(static_cast<std::byte>(c));
    }
    return out;
}

// Many fields get a thousand of their own plus n, so a value read from the wrong place shows. Hull
// 12 has picture 212, tritanium 1012, 3 engines and cost 8012.
Hull StandardHull(int n) {
    Hull hull;
    hull.name = "HULL " + std::to_string(n);
    const auto v = static_cast<std::int16_t>(n);
    hull.picture = static_cast<std::int16_t>(200 + n);
    hull.unused = static_cast<std::int16_t>(9000 + n);
    hull.tritanium = static_cast<std::int16_t>(1000 + n);
    hull.duranium = static_cast<std::int16_t>(2000 + n);
    hull.molybdenum = static_cast<std::int16_t>(3000 + n);
    hull.fuelTank = static_cast<std::int16_t>(4000 + n);
    hull.crewSize = static_cast<std::int16_t>(5000 + n);
    hull.engines = static_cast<std::int16_t>(n % 10 + 1);
    hull.mass = static_cast<std::int16_t>(6000 + n);
    hull.techLevel = static_cast<std::int16_t>(n % 10 + 1);
    hull.cargoRoom = static_cast<std::int16_t>(7000 + n);
    // Only multiples of 3 can have bays, and multiples of 21 still get none: hull 12 has 5, hull
    // 21 has 0.
    hull.fighterBays = static_cast<std::int16_t>(n % 3 == 0 ? n % 7 : 0);
    hull.torpTubes = static_cast<std::int16_t>(n % 4);
    hull.beamWeapons = static_cast<std::int16_t>(n % 5);
    hull.hullCost = static_cast<std::int16_t>(8000 + v);
    return hull;
}

std::vector<Hull> StandardHulls() {
    std::vector<Hull> hulls;
    for (int n = 1; n <= 105; ++n) {
        hulls.push_back(StandardHull(n));
    }
    return hulls;
}

// Keys are hull numbers from 1 to 105; `at` throws for any other.
std::vector<Hull> HullsNamed(const std::map<int, std::string>& names) {
    std::vector<Hull> hulls = StandardHulls();
    for (const auto& [n, name] : names) {
        hulls.at(static_cast<std::size_t>(n - 1)).name = name;
    }
    return hulls;
}

RaceSlots StandardRaceSlots() {
    // Race r builds hulls 10(r-1)+1 ... in slots 1 to 10, with slot 3 empty;
    // race 11 builds hulls 95 to 105 in slots 10 to 20.
    RaceSlots slots{};
    for (int race = 1; race <= 10; ++race) {
        for (int slot = 1; slot <= 10; ++slot) {
            if (slot != 3) {
                // Race 2, slot 4 holds hull 14. Skipping slot 3 leaves a gap inside each list, not
                // just at its end.
                slots[race][slot] = static_cast<std::int16_t>((race - 1) * 10 + slot);
            }
        }
    }
    for (int slot = 10; slot <= 20; ++slot) {
        // Hulls 95 to 100 are thus built by both race 10 and race 11.
        slots[11][slot] = static_cast<std::int16_t>(85 + slot);
    }
    return slots;
}

RaceNames StandardRaceNames() {
    RaceNames names;
    for (std::size_t i = 0; i < 11; ++i) {
        const std::string n = std::to_string(i + 1);
        names.longNames[i] = "The Long Race " + n;
        names.mediumNames[i] = "Medium Race " + n;
        names.shortNames[i] = "Race " + n;
    }
    return names;
}

// The set sorts the numbers and drops duplicates. Hull pictures are 201 to 305, giving 130 numbers
// in all.
std::vector<int> StandardPictureNumbers() {
    std::set<int> numbers(kRacePictures.begin(), kRacePictures.end());
    numbers.insert({1, 152, 153});
    for (const Hull& hull : StandardHulls()) {
        numbers.insert(hull.picture);
    }
    return {numbers.begin(), numbers.end()};
}

// Creates missing parent folders and replaces an existing file.
void WriteFileBytes(const std::string& path, const std::vector<std::byte>& bytes) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // A failed open also ends here, since writing to a failed stream does nothing and leaves it
    // failed.
    if (!out) {
        throw std::runtime_error("cannot write " + path);
    }
}

// `dataDir` must end in a slash, because file names are appended to it directly.
void WriteStandardGame(const std::string& dataDir, const std::string& pictureFolder) {
    WriteFileBytes(dataDir + "HULLSPEC.DAT", HullFileBytes(StandardHulls()));
    WriteFileBytes(dataDir + "TRUEHULL.DAT", RaceSlotsBytes(StandardRaceSlots()));
    WriteFileBytes(dataDir + "RACE.NM", RaceNamesBytes(StandardRaceNames()));
    for (const int n : StandardPictureNumbers()) {
        WriteFileBytes(dataDir + PicturePathIn(pictureFolder, n), PictureBytes(n));
    }
}

std::string PicturePathIn(const std::string& pictureFolder, int n) {
    return pictureFolder + "/KAV" + std::to_string(n) + ".BMP";
}

// Size and colour both derive from n, so pictures can be told apart: picture 300 is 10 by 28
// pixels with red 44, green 211 and blue 128.
std::vector<std::byte> PictureBytes(int n) {
    const auto shade = static_cast<std::uint8_t>(n % 256);
    return BmpBytes(PictureWidth(n), PictureHeight(n), shade,
                    static_cast<std::uint8_t>(255 - shade), 128);
}

int PictureWidth(int n) {
    return 10 + n % 50;
}
int PictureHeight(int n) {
    return 8 + n % 40;
}

GameFolder::GameFolder() {
    // mkdtemp replaces the six X characters in place, so the string must be writable and
    // afterwards holds the real folder name.
    std::string pattern = (fs::temp_directory_path() / "game-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary game folder");
    }
    dataDir_ = pattern + "/";
}

GameFolder::~GameFolder() {
    std::error_code error;
    // Tests may take the write bits away; give them back so the folder goes.
    for (auto it = fs::recursive_directory_iterator(folder(), error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        // Done before the iterator advances, because advancing is what opens a subfolder, and that
        // needs its read bit.
        fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, error);
    }
    // The walk yields only the contents, so the folder itself is handled here; deleting its
    // entries needs write permission on it.
    fs::permissions(folder(), fs::perms::owner_all, fs::perm_options::add, error);
    fs::remove_all(folder(), error);
}

std::string GameFolder::folder() const {
    return dataDir_.substr(0, dataDir_.size() - 1);
}

std::string GameFolder::pathOf(const std::string& relative) const {
    return dataDir_ + relative;
}

void GameFolder::write(const std::string& relative, const std::vector<std::byte>& bytes) const {
    WriteFileBytes(pathOf(relative), bytes);
}

// Removes a file or a whole folder tree; a path that does not exist is no error.
void GameFolder::remove(const std::string& relative) const {
    fs::remove_all(pathOf(relative));
}

// Unlike `write`, this does not create missing folders, so the target's folder must already exist.
void GameFolder::copyIn(const std::string& source, const std::string& relative) const {
    fs::copy_file(source, pathOf(relative), fs::copy_options::overwrite_existing);
}

void GameFolder::writeHulls(const std::vector<Hull>& hulls) const {
    write("HULLSPEC.DAT", HullFileBytes(hulls));
}

void GameFolder::writeRaceSlots(const RaceSlots& slots) const {
    write("TRUEHULL.DAT", RaceSlotsBytes(slots));
}

void GameFolder::writeRaceNames(const RaceNames& names) const {
    write("RACE.NM", RaceNamesBytes(names));
}

void GameFolder::writePicture(const std::string& pictureFolder, int n) const {
    write(PicturePathIn(pictureFolder, n), PictureBytes(n));
}

void GameFolder::writeStandardGame(const std::string& pictureFolder) const {
    WriteStandardGame(dataDir_, pictureFolder);
}

} // namespace fixture
