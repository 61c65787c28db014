// The load chain of each program's window: build it and run Form_Load, as
// the program does before showing it, against a floor that builds the same
// window class and fills it from memory.
//
// What is fair: both sides build the window with its own constructor (the
// same elements, fonts, palettes and icon), so the constructor's cost is in
// both; the floor then makes the widget calls Form_Load and its selection
// handlers make (the same texts, list entries, pictures and race label
// colours), from a snapshot of a window loaded beforehand, so only our file
// reads, decoding and picture loading are missing from it. Both sides also
// destroy the window inside the loop. Neither window is shown: painting is
// left out of both. A third case adds to the floor a bare read of the same
// file bytes Form_Load reads (bare_reads.h): the least a load can take while
// it reads the files as ours must.

#include "bare_reads.h"
#include "bench_env.h"
#include "card_snapshot.h"
#include "ships_snapshot.h"

#include "HULLCARD/frmHullcard.h"
#include "SHIPS/frmShipsList.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

namespace {

enum class Reads { None, Bare };

// The hull Hullcard is started with: a cloaking hull with a note.
const std::string kHullcardCommandLine = "45";

void ShipsLoadOurs(benchmark::State& state) {
    const std::string folder = bench::DemoFolder();
    for (auto _ : state) {
        ships::frmShipsList window(folder);
        window.Form_Load();
        benchmark::DoNotOptimize(window.CurrentHull);
    }
}

void ShipsLoadFloor(benchmark::State& state, Reads reads) {
    const std::string folder = bench::DemoFolder();
    bench::ShipsSnapshot values;
    {
        ships::frmShipsList loaded(folder);
        loaded.Form_Load();
        values = bench::TakeSnapshot(loaded);
    }
    const bench::FileReads files = bench::ShipsLoadReads(values.dataDir, values.bitmapDir,
                                                         values.currentRace, values.currentHull);
    std::vector<std::byte> buffer;
    for (auto _ : state) {
        ships::frmShipsList window(folder);
        if (reads == Reads::Bare) {
            bench::BareReadAll(files, buffer);
        }
        bench::LoadFromMemory(window, values);
        benchmark::DoNotOptimize(window.CurrentHull);
    }
}

void HullcardLoadOurs(benchmark::State& state) {
    const std::string folder = bench::DemoFolder();
    for (auto _ : state) {
        hullcard::frmHullcard window(folder, kHullcardCommandLine);
        window.Form_Load();
        benchmark::DoNotOptimize(window.CurrentHull);
    }
}

void HullcardLoadFloor(benchmark::State& state, Reads reads) {
    const std::string folder = bench::DemoFolder();
    hullcard::frmHullcard loaded(folder, kHullcardCommandLine);
    loaded.Form_Load();
    const bench::CardSnapshot card = bench::TakeSnapshot(loaded.card(), loaded.Shown);
    const bench::FileReads files =
        bench::HullcardLoadReads(loaded.DataDir, loaded.BitmapDir, loaded.CurrentHull);
    std::vector<std::byte> buffer;
    for (auto _ : state) {
        hullcard::frmHullcard window(folder, kHullcardCommandLine);
        if (reads == Reads::Bare) {
            bench::BareReadAll(files, buffer);
        }
        window.DataDir = loaded.DataDir;
        window.BitmapDir = loaded.BitmapDir;
        window.CurrentHull = loaded.CurrentHull;
        window.RaceHulls = loaded.RaceHulls;
        window.Hull = loaded.Hull;
        bench::ShowFromMemory(window.card(), card);
        benchmark::DoNotOptimize(window.CurrentHull);
    }
}

} // namespace

// clang-format off
BENCHMARK(ShipsLoadOurs)->Name("BM_ShipsLoad/ours")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ShipsLoadFloor, , Reads::None)->Name("BM_ShipsLoad/floor")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ShipsLoadFloor, , Reads::Bare)->Name("BM_ShipsLoad/floor_and_bare_reads")->Unit(benchmark::kMicrosecond);
BENCHMARK(HullcardLoadOurs)->Name("BM_HullcardLoad/ours")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(HullcardLoadFloor, , Reads::None)->Name("BM_HullcardLoad/floor")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(HullcardLoadFloor, , Reads::Bare)->Name("BM_HullcardLoad/floor_and_bare_reads")->Unit(benchmark::kMicrosecond);
// clang-format on
