/*
 * Takes a failure from its message to the user and on to the program's exit status. Fail and
 * ReportAndGoOn share one replaceable reporter; Fail also sets a flag that holds back its later
 * reports, and the handlers run through the header's templates, until ClearFailure.
 */
#include "formkit/failure.h"

#include "gamedata/readable_text.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>

#include <cstdio>

namespace formkit {

namespace {

bool gFailed = false;
StartWording gStartWording; // set while the program starts

FailureReporter& Reporter() {
    // Set up on first use, so the default is in place however early the first call comes.
    static FailureReporter reporter = ReportToUser;
    return reporter;
}

bool HasScreenForDialogs() {
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

} // namespace

std::unique_ptr<QMessageBox> FailureBox(const QString& program, const QString& message) {
    auto box =
        std::make_unique<QMessageBox>(QMessageBox::Critical, program, QString(), QMessageBox::Ok);
    box->setTextFormat(Qt::PlainText);
    box->setText(message);
    return box;
}

QString ReportText(std::string_view bytes) {
    return QString::fromStdString(gamedata::ReadableText(bytes));
}

void ReportToUser(const QString& program, const QString& message) {
    std::fprintf(stderr, "%s: %s\n", program.toUtf8().constData(), message.toUtf8().constData());
    std::fflush(stderr);
    // A message box needs a GUI application; without one, the line on standard error is the whole
    // report.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr &&
        HasScreenForDialogs()) {
        FailureBox(program, message)->exec();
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
    // Set before the report: the dialog runs its own event loop, where handlers may still be
    // called, and the flag keeps a second failure from opening another dialog.
    gFailed = true;
    Reporter()(QCoreApplication::applicationName(), message);
    QCoreApplication::exit(kFailureStatus);
}

void ReportAndGoOn(const QString& message) {
    Reporter()(QCoreApplication::applicationName(), message);
}

void Fail(const std::exception& error) {
    Fail(ReportText(gStartWording ? gStartWording(error) : error.what()));
}

StartPhase::StartPhase(StartWording wording) {
    gStartWording = std::move(wording);
}

StartPhase::~StartPhase() {
    // From here on a failure is worded by its own message again.
    gStartWording = nullptr;
}

bool HasFailed() {
    return gFailed;
}

void ClearFailure() {
    gFailed = false;
}

} // namespace formkit
