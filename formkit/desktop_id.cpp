/*
 * Derives a desktop entry name from a folder's path and hands it to Qt.
 */
#include "formkit/desktop_id.h"

#include <QCryptographicHash>
#include <QGuiApplication>

namespace formkit {

QString DesktopFileName(const std::string& programFolder, const QString& applicationId) {
    // The path is hashed as its exact bytes, so another spelling of the same folder gives another
    // name; 8 of the 64 hex digits are kept.
    const QByteArray digest = QCryptographicHash::hash(QByteArray::fromStdString(programFolder),
                                                       QCryptographicHash::Sha256)
                                  .toHex()
                                  .left(8);
    return applicationId + QStringLiteral(".game_") + QString::fromLatin1(digest);
}

void SetDesktopFileNameOf(const std::string& programFolder, const QString& applicationId) {
    QGuiApplication::setDesktopFileName(DesktopFileName(programFolder, applicationId));
}

} // namespace formkit
