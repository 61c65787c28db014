/*
 * Supplies the demo folder fixed at build time, and a reporter that prints program and message as
 * one line in the local encoding.
 */
#include "bench_env.h"

#include "formkit/failure.h"

#include <QString>

#include <cstdio>

namespace bench {

std::string DemoFolder() {
    return DEMO_GAME_DIR;
}

void ReportFailuresToStderr() {
    formkit::SetFailureReporter([](const QString& program, const QString& message) {
        std::fprintf(stderr, "%s: %s\n", program.toLocal8Bit().constData(),
                     message.toLocal8Bit().constData());
    });
}

} // namespace bench
