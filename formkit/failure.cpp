#include "formkit/failure.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>

#include <cstdio>

namespace formkit {

namespace {

bool gFailed = false;

FailureReporter& Reporter() {
    static FailureReporter reporter = ReportToUser;
    return reporter;
}

bool HasScreenForDialogs() {
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

} // namespace

void ReportToUser(const QString& program, const QString& message) {
    std::fprintf(stderr, "%s: %s\n", program.toLocal8Bit().constData(),
                 message.toLocal8Bit().constData());
    std::fflush(stderr);
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr &&
        HasScreenForDialogs()) {
        QMessageBox::critical(nullptr, program, message);
    }
}

FailureReporter SetFailureReporter(FailureReporter reporter) {
    FailureReporter previous = std::move(Reporter());
    Reporter() = std::move(reporter);
    return previous;
}

void Fail(const QString& message) {
    if (gFailed) {
        return;
    }
    gFailed = true;
    Reporter()(QCoreApplication::applicationName(), message);
    QCoreApplication::exit(kFailureStatus);
}

bool HasFailed() {
    return gFailed;
}

void ClearFailure() {
    gFailed = false;
}

} // namespace formkit
