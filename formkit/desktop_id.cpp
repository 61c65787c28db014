#include "formkit/desktop_id.h"

#include <QCryptographicHash>
#include <QGuiApplication>

namespace formkit {

QString DesktopFileName(const std::string& programFolder) {
    const QByteArray digest = QCryptographicHash::hash(QByteArray::fromStdString(programFolder),
                                                       QCryptographicHash::Sha256)
                                  .toHex()
                                  .left(8);
    return QStringLiteral(SHIPCARD_APP_ID ".game_") + QString::fromLatin1(digest);
}

void SetDesktopFileNameOf(const std::string& programFolder) {
    QGuiApplication::setDesktopFileName(DesktopFileName(programFolder));
}

} // namespace formkit
