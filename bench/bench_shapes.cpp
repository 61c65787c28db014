// The programs on the game folders players really have (game_shapes.h): the
// Ships and Hullcard load chains and one card update, on each shape, against
// the same on shape (a), exact case and nothing else, in the same run. What
// a lookup in another letter case or in a folder of thousands of files adds
// is the ratio to (a).
//
// Every case runs in one process whose letter-case indexes live on from
// iteration to iteration, as they do in a program that runs on: the folders
// do not change, so each is listed once, and what each iteration pays is the
// lookup itself. BM_ShipsLoadFirst shows the first load of a process, which
// lists every folder it needs: its indexes are forgotten before each
// iteration.

#include "bench_env.h"
#include "game_shapes.h"
#include "listed_hulls.h"

#include "HULLCARD/frmHullcard.h"
#include "SHIPS/frmShipsList.h"
#include "gamedata/name_case.h"
#include "shipcard/show_ship.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QWindow>

#include <memory>
#include <string>
#include <vector>

namespace {

// The hull Hullcard is started with: a cloaking hull with a note.
const std::string kHullcardCommandLine = "45";

enum class Paint { No, Yes };

void ShipsLoad(benchmark::State& state, const std::string& shape) {
    const std::string& folder = bench::GameShapeFolder(shape);
    for (auto _ : state) {
        ships::frmShipsList window(folder);
        window.Form_Load();
        benchmark::DoNotOptimize(window.CurrentHull);
    }
}

void ShipsLoadFirst(benchmark::State& state, const std::string& shape) {
    const std::string& folder = bench::GameShapeFolder(shape);
    for (auto _ : state) {
        gamedata::ForgetNameIndexes();
        ships::frmShipsList window(folder);
        window.Form_Load();
        benchmark::DoNotOptimize(window.CurrentHull);
    }
}

void HullcardLoad(benchmark::State& state, const std::string& shape) {
    const std::string& folder = bench::GameShapeFolder(shape);
    for (auto _ : state) {
        hullcard::frmHullcard window(folder, kHullcardCommandLine);
        window.Form_Load();
        benchmark::DoNotOptimize(window.CurrentHull);
    }
}

void CardUpdate(benchmark::State& state, const std::string& shape, Paint paint) {
    auto window = std::make_unique<ships::frmShipsList>(bench::GameShapeFolder(shape));
    window->Form_Load();
    if (paint == Paint::Yes) {
        window->show();
        while (!window->windowHandle()->isExposed()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
    }
    const std::vector<std::int16_t> hulls = bench::ListedHulls(window->RaceHulls);
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(shipcard::ShowShip(
            window->card(), window->DataDir, window->BitmapDir, hulls[next], window->RaceHulls));
        if (paint == Paint::Yes) {
            window->repaint();
        }
        next = (next + 1) % hulls.size();
    }
}

void RegisterAll() {
    for (const bench::GameShape& shape : bench::kGameShapes) {
        const std::string name = shape.name;
        benchmark::RegisterBenchmark(("BM_ShipsLoadOnShape/" + name).c_str(), ShipsLoad, name)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("BM_ShipsLoadFirstOnShape/" + name).c_str(), ShipsLoadFirst,
                                     name)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("BM_HullcardLoadOnShape/" + name).c_str(), HullcardLoad, name)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("BM_CardOnShape/" + name).c_str(), CardUpdate, name,
                                     Paint::No);
        benchmark::RegisterBenchmark(("BM_CardPaintedOnShape/" + name).c_str(), CardUpdate, name,
                                     Paint::Yes);
    }
}

const bool kRegistered = (RegisterAll(), true);

} // namespace
