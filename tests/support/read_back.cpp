/*
 * Runs read_back.py as a child process on a table file and turns its exit status and output into a
 * Reading. ReadBack leaves ok false on each early return, so callers look at ok and skipped before
 * they use result. WriteFile puts bytes on disk for such a run, and CellAt and SheetTexts pick
 * cells out of a sheet object from the result.
 */
#include "read_back.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace readback {

namespace {

constexpr int kSkipStatus = 77;
constexpr int kGuardMs = 300000; // against a hang only: LibreOffice starts slowly

} // namespace

Reading ReadBack(const QString& mode, const QString& file, const QString& filter) {
    QStringList arguments{QStringLiteral(SHIPCARD_READ_BACK), mode, file};
    if (!filter.isEmpty()) {
        arguments << filter;
    }
    QProcess reader;
    reader.start(QStringLiteral(SHIPCARD_PYTHON3), arguments);
    Reading reading;
    // Also false when the program could not be started. After the kill, the second wait lets the
    // child end before the QProcess is destroyed.
    if (!reader.waitForFinished(kGuardMs)) {
        reader.kill();
        reader.waitForFinished();
        reading.problem = QStringLiteral("read_back.py did not end: ") + reader.errorString();
        return reading;
    }
    const QString errors = QString::fromUtf8(reader.readAllStandardError());
    if (reader.exitStatus() == QProcess::NormalExit && reader.exitCode() == kSkipStatus) {
        reading.skipped = true;
        reading.problem = errors.trimmed();
        return reading;
    }
    if (reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0) {
        reading.problem = QStringLiteral("read_back.py %1 failed: %2").arg(mode, errors);
        return reading;
    }
    QJsonParseError error{};
    const QJsonDocument json = QJsonDocument::fromJson(reader.readAllStandardOutput(), &error);
    if (error.error != QJsonParseError::NoError || !json.isArray()) {
        reading.problem = QStringLiteral("read_back.py gave no JSON list: ") + error.errorString();
        return reading;
    }
    reading.ok = true;
    reading.result = json.array();
    return reading;
}

QString WriteFile(const QString& folder, const QString& name, const QByteArray& bytes) {
    const QString path = folder + u'/' + name;
    QFile file(path);
    // A short write counts as a failure and gives an empty path.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        return {};
    }
    return path;
}

SheetCell CellAt(const QJsonObject& sheet, int row, int column) {
    // QJsonArray::at() past the end gives an undefined value, whose toArray() is empty, so a row
    // or column outside the sheet reads as an empty cell.
    const QJsonArray cell =
        sheet.value(QStringLiteral("rows")).toArray().at(row).toArray().at(column).toArray();
    if (cell.isEmpty()) {
        return {QStringLiteral("empty"), QJsonValue(), false, QString()};
    }
    return {cell.at(0).toString(), cell.at(1), cell.at(2).toBool(), cell.at(3).toString()};
}

QList<QStringList> SheetTexts(const QJsonObject& sheet) {
    QList<QStringList> texts;
    for (const QJsonValue& row : sheet.value(QStringLiteral("rows")).toArray()) {
        QStringList line;
        for (const QJsonValue& cell : row.toArray()) {
            const QJsonValue value = cell.toArray().at(1);
            // Fifteen digits drop binary rounding noise: 0.30000000000000004 becomes "0.3". A
            // boolean or a missing value becomes an empty text.
            line << (value.isDouble()   ? QString::number(value.toDouble(), 'g', 15)
                     : value.isString() ? value.toString()
                                        : QString());
        }
        texts << line;
    }
    return texts;
}

} // namespace readback
