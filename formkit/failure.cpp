/*
 * Turns a failure into one report and a request to end the event loop. Both Fail overloads meet in
 * the QString one, which checks and sets the failed flag, calls the current reporter and then asks
 * Qt to exit. The exception overload first picks the wording and passes it through ReportText. The
 * flag, the start wording and the reporter are state of the whole process.
 */
#include "formkit/failure.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>

#include <cstdio>

namespace formkit {

namespace {

bool gFailed = false;
StartWording gStartWording = nullptr; // set while the program starts

// A function-local static is built on first use, whatever order the globals of other files start
// in.
FailureReporter& Reporter() {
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
    // The box is built with an empty text and the format set first, so the message is never tried
    // as rich text.
    box->setTextFormat(Qt::PlainText);
    box->setText(message);
    return box;
}

QString ReportText(std::string_view bytes) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    const auto escape = [&text](std::string_view raw) {
        for (const char c : raw) {
            text += QStringLiteral("\\x%1").arg(static_cast<unsigned char>(c), 2, 16, QChar(u'0'));
        }
    };
    std::size_t at = 0;
    while (at < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[at]);
        // The length of the UTF-8 sequence that starts here, and the bounds
        // of its second byte (which rule out overlong forms, surrogates and
        // code points past U+10FFFF); 0 for a byte that starts none.
        std::size_t length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead < 0x80) {
            length = 1;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            // After E0 the second byte must be at least A0: E0 80 80 fails here and comes out as
            // \xe0\x80\x80, one byte per round.
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        }
        // The length test comes first and stops the loop from reading past the end when a sequence
        // is cut off, such as a lone C3 at the end.
        bool valid = length > 0 && at + length <= bytes.size();
        for (std::size_t i = 1; valid && i < length; ++i) {
            const auto next = static_cast<unsigned char>(bytes[at + i]);
            valid = i == 1 ? next >= low && next <= high : next >= 0x80 && next <= 0xBF;
        }
        if (!valid) {
            escape(bytes.substr(at, 1));
            ++at;
            continue;
        }
        const std::string_view sequence = bytes.substr(at, length);
        const QString character =
            QString::fromUtf8(sequence.data(), static_cast<qsizetype>(length));
        const char32_t code = character.toUcs4().value(0);
        // Controls from U+0080 to U+009F take two bytes, and both are escaped: U+0085 shows as
        // \xc2\x85.
        if (code < 0x20 || (code >= 0x7F && code < 0xA0)) {
            escape(sequence);
        } else {
            text += character;
        }
        at += length;
    }
    return text;
}

void ReportToUser(const QString& program, const QString& message) {
    std::fprintf(stderr, "%s: %s\n", program.toUtf8().constData(), message.toUtf8().constData());
    std::fflush(stderr);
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
    // Set before the reporter runs, because a modal dialog runs an event loop of its own: handlers
    // called from it must already see the failure, and a second Fail must not report again.
    gFailed = true;
    Reporter()(QCoreApplication::applicationName(), message);
    QCoreApplication::exit(kFailureStatus);
}

void Fail(const std::exception& error) {
    Fail(ReportText(gStartWording != nullptr ? gStartWording(error) : error.what()));
}

StartPhase::StartPhase(StartWording wording) {
    gStartWording = wording;
}

StartPhase::~StartPhase() {
    gStartWording = nullptr;
}

bool HasFailed() {
    return gFailed;
}

void ClearFailure() {
    gFailed = false;
}

} // namespace formkit
