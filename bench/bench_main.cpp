// The main of every benchmark binary: Google Benchmark's flags, then a
// QApplication on the offscreen platform, so no window reaches a screen and
// no failure dialog can wait for a click.

#include "bench_env.h"
#include "formkit/look.h"

#include <benchmark/benchmark.h>

#include <QApplication>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    QApplication app(argc, argv);
    formkit::InstallFontSubstitutes();
    bench::ReportFailuresToStderr();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
