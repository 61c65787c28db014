// A filter keystroke in Hullfinder: the search text changed by one letter,
// the 105 rows filtered again and the window repainted, against a floor that
// repaints the same window without a change. The case must stay within one
// frame at 60 Hz (16.7 ms); its ratio to the floor is what the filter adds.

#include "bench_env.h"

#include "hullfinder/hullfinder_window.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QWindow>

namespace {

// Typed one after the other, then taken back: each step keeps another set
// of rows (all, those with an "s", those with "sc" in name or note...).
const QStringList kTyped = {QStringLiteral("s"),  QStringLiteral("sc"), QStringLiteral("sca"),
                            QStringLiteral("sc"), QStringLiteral("s"),  QString()};

// Shows the window and lets the event loop run until it is exposed, so that
// repaint() really paints it.
void ShowExposed(hullfinder::HullfinderWindow& window) {
    window.load();
    window.show();
    QElapsedTimer waited;
    waited.start();
    while ((window.windowHandle() == nullptr || !window.windowHandle()->isExposed()) &&
           waited.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    window.repaint();
}

void FilterKeystroke(benchmark::State& state) {
    hullfinder::HullfinderWindow window(bench::DemoFolder());
    ShowExposed(window);
    qsizetype step = 0;
    for (auto _ : state) {
        window.search()->setText(kTyped[step]);
        window.repaint();
        step = (step + 1) % kTyped.size();
    }
}

void RepaintFloor(benchmark::State& state) {
    hullfinder::HullfinderWindow window(bench::DemoFolder());
    ShowExposed(window);
    for (auto _ : state) {
        window.repaint();
    }
}

} // namespace

BENCHMARK(FilterKeystroke)->Name("BM_FilterKeystroke/ours")->Unit(benchmark::kMillisecond);
BENCHMARK(RepaintFloor)->Name("BM_FilterKeystroke/floor")->Unit(benchmark::kMillisecond);
