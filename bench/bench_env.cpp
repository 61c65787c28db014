#include "bench_env.h"

#include "shipcard/failure.h"

#include <QString>

#include <cstdio>

namespace bench {

std::string DemoFolder() {
    return DEMO_GAME_DIR;
}

void ReportFailuresToStderr() {
    shipcard::SetFailureReporter([](const QString& program, const QString& message) {
        std::fprintf(stderr, "%s: %s\n", program.toLocal8Bit().constData(),
                     message.toLocal8Bit().constData());
    });
}

} // namespace bench
