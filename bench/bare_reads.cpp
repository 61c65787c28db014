/*
 * Plans file reads as path, offset and size, then replays them with plain system calls. The
 * planning functions do the slow work first: they settle the letter case of names, ask for picture
 * sizes and load the hull to learn its picture. BareRead and BareReadAll look nothing up, so a
 * plan made before a timed loop leaves little but open, pread and close inside it. The three
 * public planners all end with AddCard's three entries.
 */
#include "bare_reads.h"

#include "SHIPS/race_pictures.h"
#include "SHIPS/ship_entry.h"
#include "gamedata/hull_record.h"
#include "gamedata/name_case.h"
#include "gamedata/paths.h"
#include "gamedata/race_hull_table.h"
#include "gamedata/race_names.h"
#include "shipcard/hull_rules.h"

#include <fcntl.h>
#include <filesystem>
#include <stdexcept>
#include <unistd.h>

namespace bench {

namespace {

// The bare reads open the file by its real name, looked up beforehand.
FileRead WholeFile(const std::string& path) {
    const std::string real = gamedata::ResolveNameCase(path);
    // The size is fixed while planning, so a file that shrinks before the replay makes BareRead
    // throw.
    return {real, 0, static_cast<std::size_t>(std::filesystem::file_size(real))};
}

// Hull numbers start at 1: hull 1 lies at offset 0, hull 3 at two record sizes.
FileRead HullRead(const std::string& dataDir, std::int16_t hull) {
    return {gamedata::ResolveNameCase(dataDir + gamedata::kHullFileName),
            (hull - 1) * static_cast<off_t>(gamedata::kHullRecordSize), gamedata::kHullRecordSize};
}

void AddRaceNames(const std::string& dataDir, FileReads& reads) {
    for (int race = 1; race <= gamedata::kRaceCount; ++race) {
        reads.push_back({gamedata::ResolveNameCase(dataDir + gamedata::kRaceNamesFileName),
                         kShortNamesStart + (race - 1) * static_cast<off_t>(kShortNameWidth),
                         kShortNameWidth});
    }
}

// A card reads all eleven short names in one read.
void AddRaceNamesAtOnce(const std::string& dataDir, FileReads& reads) {
    reads.push_back({gamedata::ResolveNameCase(dataDir + gamedata::kRaceNamesFileName),
                     kShortNamesStart, kShortNameWidth * gamedata::kRaceCount});
}

void AddCard(const std::string& dataDir, const std::string& bitmapDir, std::int16_t hull,
             FileReads& reads) {
    reads.push_back(HullRead(dataDir, hull));
    AddRaceNamesAtOnce(dataDir, reads);
    // Which picture to read depends on the hull's record, so the record is really loaded here,
    // while planning.
    const std::int16_t picture =
        shipcard::HullPictureNumber(hull, gamedata::LoadHull(dataDir, hull));
    reads.push_back(WholeFile(gamedata::PicturePath(bitmapDir, picture)));
}

FileRead RaceTableRead(const std::string& dataDir) {
    return {gamedata::ResolveNameCase(dataDir + gamedata::kRaceHullFileName), 0,
            gamedata::kRaceHullTableSize};
}

} // namespace

void BareRead(const FileRead& read, std::vector<std::byte>& buffer) {
    if (buffer.size() < read.size) {
        // Grows but never shrinks, so a reused buffer soon stops allocating. Bytes past read.size
        // may be left from an earlier read.
        buffer.resize(read.size);
    }
    const int fd = ::open(read.path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        throw std::runtime_error("cannot open " + read.path);
    }
    const ssize_t got = ::pread(fd, buffer.data(), read.size, read.offset);
    ::close(fd);
    // Catches both an error (-1) and a short count at the end of the file. The descriptor is
    // already closed, so the throw does not leak it.
    if (got != static_cast<ssize_t>(read.size)) {
        throw std::runtime_error("cannot read " + read.path);
    }
}

void BareReadAll(const FileReads& reads, std::vector<std::byte>& buffer) {
    for (const FileRead& read : reads) {
        BareRead(read, buffer);
    }
}

FileReads CardReads(const std::string& dataDir, const std::string& bitmapDir, std::int16_t hull) {
    FileReads reads;
    AddCard(dataDir, bitmapDir, hull, reads);
    return reads;
}

FileReads ShipsLoadReads(const std::string& dataDir, const std::string& bitmapDir, int race,
                         std::int16_t hull) {
    FileReads reads;
    AddRaceNames(dataDir, reads);
    for (std::int16_t each = 1; each <= gamedata::kHullCount; ++each) {
        reads.push_back(HullRead(dataDir, each));
    }
    reads.push_back(RaceTableRead(dataDir));
    const ships::RacePictures pictures = ships::RacePicturesOf(race);
    reads.push_back(WholeFile(gamedata::PicturePath(bitmapDir, pictures.sim)));
    reads.push_back(WholeFile(gamedata::PicturePath(bitmapDir, pictures.race)));
    // Plans the chosen hull's record a second time, after the loop over all hulls, and the race
    // names again as one block.
    AddCard(dataDir, bitmapDir, hull, reads);
    return reads;
}

FileReads HullcardLoadReads(const std::string& dataDir, const std::string& bitmapDir,
                            std::int16_t hull) {
    FileReads reads{RaceTableRead(dataDir)};
    AddCard(dataDir, bitmapDir, hull, reads);
    return reads;
}

} // namespace bench
