/*
 * Builds a desktop file name from an application id and a hash of the program folder's path, and
 * hands it to Qt.
 */
#include "formkit/desktop_id.h"

#include <QCryptographicHash>
#include <QGuiApplication>

namespace formkit {

QString ApplicationId(DesktopEntry entry) {
    switch (entry) {
    case DesktopEntry::Hullfinder:
        return QStringLiteral(SHIPCARD_HULLFINDER_APP_ID);
    case DesktopEntry::Ships:
        break;
    }
    return QStringLiteral(SHIPCARD_APP_ID);
}

QString DesktopFileName(const std::string& programFolder, DesktopEntry entry) {
    // The path's bytes are hashed exactly as given, so a trailing slash or another spelling of the
    // same folder gives a different name.
    const QByteArray digest = QCryptographicHash::hash(QByteArray::fromStdString(programFolder),
                                                       QCryptographicHash::Sha256)
                                  .toHex()
                                  .left(8);
    return ApplicationId(entry) + QStringLiteral(".game_") + QString::fromLatin1(digest);
}

void SetDesktopFileNameOf(const std::string& programFolder, DesktopEntry entry) {
    QGuiApplication::setDesktopFileName(DesktopFileName(programFolder, entry));
}

} // namespace formkit
