// One card update in Ships: shipcard::ShowShip on a loaded window, hull after
// hull of every race's list, against a floor that makes the same widget calls
// from values taken beforehand (texts, race label colours and the decoded
// pictures), so the ratio shows what our reads and decoding add. A third
// case adds to the floor a bare read of the same file bytes (bare_reads.h):
// the least a card update can take while it reads its files afresh.
//
// BM_CardUpdate: the window is loaded but not shown, so no painting is timed
// on either side, which keeps the ratio to the work a card update itself
// does. BM_CardUpdatePainted: the same on a shown window (offscreen
// platform), each update followed by a repaint of the whole window, which is
// what the user waits for; the painting is the same on every side.

#include "bare_reads.h"
#include "bench_env.h"
#include "card_snapshot.h"
#include "listed_hulls.h"

#include "SHIPS/frmShipsList.h"
#include "shipcard/show_ship.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QWindow>

#include <memory>
#include <vector>

namespace {

enum class Paint { No, Yes };
enum class Reads { None, Bare };

std::unique_ptr<ships::frmShipsList> LoadedWindow(Paint paint) {
    auto window = std::make_unique<ships::frmShipsList>(bench::DemoFolder());
    window->Form_Load();
    if (paint == Paint::Yes) {
        window->show();
        while (!window->windowHandle()->isExposed()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
    }
    return window;
}

void AfterUpdate(ships::frmShipsList& window, Paint paint) {
    if (paint == Paint::Yes) {
        window.repaint();
    }
}

void CardUpdateOurs(benchmark::State& state, Paint paint) {
    const auto window = LoadedWindow(paint);
    const std::vector<std::int16_t> hulls = bench::ListedHulls(window->RaceHulls);
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(shipcard::ShowShip(
            window->card(), window->DataDir, window->BitmapDir, hulls[next], window->RaceHulls));
        AfterUpdate(*window, paint);
        next = (next + 1) % hulls.size();
    }
    state.SetItemsProcessed(state.iterations());
}

void CardUpdateFloor(benchmark::State& state, Paint paint, Reads reads) {
    const auto window = LoadedWindow(paint);
    std::vector<bench::CardSnapshot> cards;
    std::vector<bench::FileReads> files;
    for (const std::int16_t hull : bench::ListedHulls(window->RaceHulls)) {
        const shipcard::ShownShip shown = shipcard::ShowShip(
            window->card(), window->DataDir, window->BitmapDir, hull, window->RaceHulls);
        cards.push_back(bench::TakeSnapshot(window->card(), shown.card));
        files.push_back(bench::CardReads(window->DataDir, window->BitmapDir, hull));
    }
    std::vector<std::byte> buffer;
    std::size_t next = 0;
    for (auto _ : state) {
        if (reads == Reads::Bare) {
            bench::BareReadAll(files[next], buffer);
        }
        bench::ShowFromMemory(window->card(), cards[next]);
        AfterUpdate(*window, paint);
        next = (next + 1) % cards.size();
    }
    state.SetItemsProcessed(state.iterations());
}

} // namespace

// clang-format off
BENCHMARK_CAPTURE(CardUpdateOurs, , Paint::No)->Name("BM_CardUpdate/ours");
BENCHMARK_CAPTURE(CardUpdateFloor, , Paint::No, Reads::None)->Name("BM_CardUpdate/floor");
BENCHMARK_CAPTURE(CardUpdateFloor, , Paint::No, Reads::Bare)->Name("BM_CardUpdate/floor_and_bare_reads");
BENCHMARK_CAPTURE(CardUpdateOurs, , Paint::Yes)->Name("BM_CardUpdatePainted/ours");
BENCHMARK_CAPTURE(CardUpdateFloor, , Paint::Yes, Reads::None)->Name("BM_CardUpdatePainted/floor");
BENCHMARK_CAPTURE(CardUpdateFloor, , Paint::Yes, Reads::Bare)->Name("BM_CardUpdatePainted/floor_and_bare_reads");
// clang-format on
