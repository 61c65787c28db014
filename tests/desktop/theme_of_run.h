#pragma once

// The desktop theme that under_theme.sh gives a run of a test: a platform
// theme named by QT_QPA_PLATFORMTHEME, or Fusion with a dark palette where
// SHIPCARD_FUSION_DARK is set.

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QLibraryInfo>
#include <QPalette>
#include <QString>

namespace desktop {

// Fusion's dark palette as dark desktops commonly set it.
inline QPalette FusionDarkPalette() {
    QPalette dark;
    const QColor window(0x35, 0x35, 0x35);
    const QColor base(0x2a, 0x2a, 0x2a);
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        dark.setColor(group, QPalette::Window, window);
        dark.setColor(group, QPalette::WindowText, Qt::white);
        dark.setColor(group, QPalette::Base, base);
        dark.setColor(group, QPalette::AlternateBase, window);
        dark.setColor(group, QPalette::Text, Qt::white);
        dark.setColor(group, QPalette::Button, window);
        dark.setColor(group, QPalette::ButtonText, Qt::white);
        dark.setColor(group, QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
        dark.setColor(group, QPalette::HighlightedText, Qt::black);
    }
    return dark;
}

// Sets Fusion's dark palette when the run asks for it; returns why the run
// cannot go on (its platform theme's plugin is not installed), or nothing.
inline QString UseThemeOfTheRun() {
    const QByteArray theme = qgetenv("QT_QPA_PLATFORMTHEME");
    if (!theme.isEmpty()) {
        const QString plugins = QLibraryInfo::path(QLibraryInfo::PluginsPath);
        const QString file =
            QStringLiteral("lib%1.so")
                .arg(theme == "gtk3" ? QStringLiteral("qgtk3") : QString::fromUtf8(theme));
        if (!QDir(plugins + QStringLiteral("/platformthemes")).exists(file)) {
            return QStringLiteral("the platform theme %1 is not installed (%2)")
                .arg(QString::fromUtf8(theme), file);
        }
    }
    if (qEnvironmentVariableIsSet("SHIPCARD_FUSION_DARK")) {
        QApplication::setStyle(QStringLiteral("Fusion"));
        QApplication::setPalette(FusionDarkPalette());
    }
    return {};
}

} // namespace desktop
