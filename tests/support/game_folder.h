#pragma once

// Game folders for the tests, written byte by byte: hull records, the race
// hull table, race names and small BMP pictures. Each folder is a fresh
// temporary folder, removed when the object goes.

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace fixture {

struct Hull {
    std::string name; // single-byte text, padded with blanks (or cut) to 30 bytes
    std::int16_t picture = 0;
    std::int16_t unused = 0;
    std::int16_t tritanium = 0;
    std::int16_t duranium = 0;
    std::int16_t molybdenum = 0;
    std::int16_t fuelTank = 0;
    std::int16_t crewSize = 0;
    std::int16_t engines = 0;
    std::int16_t mass = 0;
    std::int16_t techLevel = 0;
    std::int16_t cargoRoom = 0;
    std::int16_t fighterBays = 0;
    std::int16_t torpTubes = 0;
    std::int16_t beamWeapons = 0;
    std::int16_t hullCost = 0;
};

// [race 1-11][slot 1-20]; row and column 0 are not written.
using RaceSlots = std::array<std::array<std::int16_t, 21>, 12>;

// Three blocks of eleven names: 30, 20 and 12 bytes wide.
struct RaceNames {
    std::array<std::string, 11> longNames;
    std::array<std::string, 11> mediumNames;
    std::array<std::string, 11> shortNames;
};

std::vector<std::byte> HullBytes(const Hull& hull);
std::vector<std::byte> HullFileBytes(const std::vector<Hull>& hulls);
std::vector<std::byte> RaceSlotsBytes(const RaceSlots& slots);
std::vector<std::byte> RaceNamesBytes(const RaceNames& names);
// A 24-bit uncompressed Windows BMP of one colour.
std::vector<std::byte> BmpBytes(int width, int height, std::uint8_t red, std::uint8_t green,
                                std::uint8_t blue);
std::vector<std::byte> TextBytes(const std::string& text);

// A BMP of any kind, written field by field: the information header of
// `headerSize` bytes (12: the old OS/2 header with 16-bit sides and 3-byte
// palette entries; 40; 64: the OS/2 2.x header; 108 and 124: the version 4
// and 5 headers), the palette, and the pixel bytes exactly as given (rows
// padded, run-length coded or bottom row first as the header says). A
// negative height marks a picture stored from its top row down.
struct BmpPicture {
    std::uint32_t headerSize = 40;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::uint16_t bitsPerPixel = 24;
    std::uint32_t compression = 0; // 0 none, 1 RLE8, 2 RLE4, 3 bit fields
    // Red, green, blue of each palette entry, in order.
    std::vector<std::array<std::uint8_t, 3>> palette;
    // Red, green, blue masks: written after a 40-byte header when
    // compression is 3, and into the header's own fields from 108 bytes on.
    std::array<std::uint32_t, 3> masks{};
    std::vector<std::byte> pixels;
};
std::vector<std::byte> BmpFileBytes(const BmpPicture& picture);

// Hull n of the standard folder: name "HULL n", picture 200 + n, and figures
// that tell every field apart (tritanium 1000 + n, duranium 2000 + n, ...).
Hull StandardHull(int n);
RaceSlots StandardRaceSlots();
RaceNames StandardRaceNames();
// The 105 standard hulls, hull n at index n - 1.
std::vector<Hull> StandardHulls();
// The 105 standard hulls, those in `names` (hull number to the name's bytes
// as the hull file holds them) named so instead.
std::vector<Hull> HullsNamed(const std::map<int, std::string>& names);

// Every picture number the standard folder refers to: 1, the race pictures,
// each hull's picture, 152 and 153.
std::vector<int> StandardPictureNumbers();

class GameFolder {
public:
    GameFolder();
    ~GameFolder();
    GameFolder(const GameFolder&) = delete;
    GameFolder& operator=(const GameFolder&) = delete;

    // The folder with one trailing separator, as DataDir.
    const std::string& dataDir() const { return dataDir_; }
    // The folder without the trailing separator, as a program folder.
    std::string folder() const;
    std::string pathOf(const std::string& relative) const;

    void write(const std::string& relative, const std::vector<std::byte>& bytes) const;
    void remove(const std::string& relative) const;
    // Copies a file (a built program, say) into the folder, keeping its mode.
    void copyIn(const std::string& source, const std::string& relative) const;

    void writeHulls(const std::vector<Hull>& hulls) const;
    void writeRaceSlots(const RaceSlots& slots) const;
    void writeRaceNames(const RaceNames& names) const;
    // Picture n as pictureFolder/KAVn.BMP, 10 + n % 50 by 8 + n % 40 pixels.
    void writePicture(const std::string& pictureFolder, int n) const;

    // 105 standard hulls, the standard race table and names, and every picture
    // they need in "BMP".
    void writeStandardGame(const std::string& pictureFolder = "BMP") const;

private:
    std::string dataDir_;
};

// Writes a file, making its folders first.
void WriteFileBytes(const std::string& path, const std::vector<std::byte>& bytes);

// The standard game of GameFolder::writeStandardGame, into any folder given
// with its trailing separator.
void WriteStandardGame(const std::string& dataDir, const std::string& pictureFolder = "BMP");

// "pictureFolder/KAVn.BMP", and picture n as writePicture writes it.
std::string PicturePathIn(const std::string& pictureFolder, int n);
std::vector<std::byte> PictureBytes(int n);

// Width and height of picture n as writePicture writes it.
int PictureWidth(int n);
int PictureHeight(int n);

} // namespace fixture
