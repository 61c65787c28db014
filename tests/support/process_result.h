#pragma once

// How a program run by a test ended: waited for within a guard against a
// hang, and killed when it did not end within it.

#include <QByteArray>
#include <QProcess>

namespace fixture {

struct ProcessResult {
    bool ended = false; // false: still running after the guard, killed
    int status = -1;    // the exit status; -1 when it crashed
    QByteArray output;
    QByteArray errors;
};

// Waits for a started `process` at most `guardMs`.
inline ProcessResult WaitForEnd(QProcess& process, int guardMs) {
    ProcessResult result;
    result.ended = process.waitForFinished(guardMs);
    if (!result.ended) {
        process.kill();
        process.waitForFinished(guardMs);
        return result;
    }
    result.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.output = process.readAllStandardOutput();
    result.errors = process.readAllStandardError();
    return result;
}

} // namespace fixture
