// The file layer: each read of ours against a bare POSIX open, pread and
// close of the same bytes, so the ratio shows what the letter-case walk,
// the checks, the decoding and the error texts add. The pictures' pair shows
// the same for a hull picture, where ours also decodes the BMP into a pixmap.

#include "bare_reads.h"
#include "bench_env.h"

#include "gamedata/hull_record.h"
#include "gamedata/paths.h"
#include "gamedata/race_hull_table.h"
#include "gamedata/race_names.h"
#include "shipcard/game_picture.h"
#include "shipcard/hull_rules.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// The benchmarks call this before their timed loops, so finding the folder is not part of the
// figures.
std::string DataDir() {
    return gamedata::DataDirOf(bench::DemoFolder());
}

void LoadHullOurs(benchmark::State& state) {
    const std::string dataDir = DataDir();
    std::int16_t hull = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(gamedata::LoadHull(dataDir, hull));
        // Steps through 1 to kHullCount and back to 1: at the last hull the remainder is 0, and
        // adding 1 gives hull 1. The cast is needed because the sum is an int.
        hull = static_cast<std::int16_t>(hull % gamedata::kHullCount + 1);
    }
}

void LoadHullFloor(benchmark::State& state) {
    // The name is joined as it stands, without ResolveNameCase, so on a case-sensitive file system
    // the demo file must have exactly this spelling.
    const std::string path = DataDir() + gamedata::kHullFileName;
    std::vector<std::byte> buffer;
    int hull = 1;
    for (auto _ : state) {
        const off_t offset = (hull - 1) * static_cast<off_t>(gamedata::kHullRecordSize);
        // The read is put together inside the loop, so the floor's time includes a copy of the
        // path string. The buffer is allocated on the first pass and then reused.
        bench::BareRead({path, offset, gamedata::kHullRecordSize}, buffer);
        benchmark::DoNotOptimize(buffer.data());
        hull = hull % gamedata::kHullCount + 1;
    }
}

void RaceHullTableOurs(benchmark::State& state) {
    const std::string dataDir = DataDir();
    for (auto _ : state) {
        // There is no counter to advance, as each pass reads the whole table; the floor below does
        // the same from offset 0.
        benchmark::DoNotOptimize(gamedata::ReadRaceHullTable(dataDir));
    }
}

void RaceHullTableFloor(benchmark::State& state) {
    const std::string path = DataDir() + gamedata::kRaceHullFileName;
    std::vector<std::byte> buffer;
    for (auto _ : state) {
        bench::BareRead({path, 0, gamedata::kRaceHullTableSize}, buffer);
        benchmark::DoNotOptimize(buffer.data());
    }
}

// Walks the races in the same order as RaceNameFloor, so both sides ask for the same names in
// turn.
void RaceNameOurs(benchmark::State& state) {
    const std::string dataDir = DataDir();
    int race = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(gamedata::RaceName(dataDir, race, gamedata::kShortRaceName));
        race = race % gamedata::kRaceCount + 1;
    }
}

void RaceNameFloor(benchmark::State& state) {
    const std::string path = DataDir() + gamedata::kRaceNamesFileName;
    std::vector<std::byte> buffer;
    int race = 1;
    for (auto _ : state) {
        // Race 1 starts at kShortNamesStart and race 3 two name widths later. The cast keeps the
        // product in the signed type that pread takes for offsets.
        const off_t offset =
            bench::kShortNamesStart + (race - 1) * static_cast<off_t>(bench::kShortNameWidth);
        bench::BareRead({path, offset, bench::kShortNameWidth}, buffer);
        benchmark::DoNotOptimize(buffer.data());
        race = race % gamedata::kRaceCount + 1;
    }
}

// The pictures of all hulls, in hull order.
std::vector<std::string> HullPicturePaths() {
    // Loads every hull record to learn its picture number. Hulls that share a picture give the
    // same path more than once, so the list has kHullCount entries and is not a set of distinct
    // files.
    const std::string dataDir = DataDir();
    const std::string bitmapDir = gamedata::BitmapDirOf(dataDir, "BMP");
    std::vector<std::string> paths;
    for (std::int16_t hull = 1; hull <= gamedata::kHullCount; ++hull) {
        const std::int16_t picture =
            shipcard::HullPictureNumber(hull, gamedata::LoadHull(dataDir, hull));
        paths.push_back(gamedata::PicturePath(bitmapDir, picture));
    }
    return paths;
}

// The path list is made before the loop, so the time covers only LoadPicture and the step to the
// next path. Both picture benchmarks take their paths from HullPicturePaths and so go through the
// same files in the same order.
void LoadPictureOurs(benchmark::State& state) {
    const std::vector<std::string> paths = HullPicturePaths();
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(shipcard::LoadPicture(paths[next]));
        next = (next + 1) % paths.size();
    }
}

void LoadPictureFloor(benchmark::State& state) {
    std::vector<bench::FileRead> reads;
    for (const std::string& path : HullPicturePaths()) {
        // Sizes are looked up here, outside the timed loop. A missing picture makes file_size
        // throw, which happens before a single pass is timed.
        reads.push_back({path, 0, static_cast<std::size_t>(std::filesystem::file_size(path))});
    }
    std::vector<std::byte> buffer;
    std::size_t next = 0;
    for (auto _ : state) {
        // The buffer grows until it has held the largest picture; after that no pass allocates for
        // it.
        bench::BareRead(reads[next], buffer);
        benchmark::DoNotOptimize(buffer.data());
        next = (next + 1) % reads.size();
    }
}

} // namespace

// Name replaces the function name in reports and in benchmark filters. The two halves of a pair
// share the part before the slash, so a filter on that part runs both; keep them alike when adding
// a pair.
BENCHMARK(LoadHullOurs)->Name("BM_LoadHull/ours");
BENCHMARK(LoadHullFloor)->Name("BM_LoadHull/floor");
BENCHMARK(RaceHullTableOurs)->Name("BM_ReadRaceHullTable/ours");
BENCHMARK(RaceHullTableFloor)->Name("BM_ReadRaceHullTable/floor");
BENCHMARK(RaceNameOurs)->Name("BM_RaceName/ours");
BENCHMARK(RaceNameFloor)->Name("BM_RaceName/floor");
BENCHMARK(LoadPictureOurs)->Name("BM_LoadPicture/ours");
BENCHMARK(LoadPictureFloor)->Name("BM_LoadPicture/floor");
