// A desktop theme whose key scheme counts Ctrl+Shift+C among the copy keys,
// as some desktops' schemes do, and leaves the rest as Qt has it. Loaded
// with QT_QPA_PLATFORMTHEME=shipcard-copy-keys from a plugin folder on
// QT_PLUGIN_PATH.

#include <QKeySequence>
#include <QtGui/qpa/qplatformtheme.h>
#include <QtGui/qpa/qplatformthemeplugin.h>

namespace {

class CopyKeysTheme : public QPlatformTheme {
public:
    QList<QKeySequence> keyBindings(QKeySequence::StandardKey key) const override {
        if (key == QKeySequence::Copy) {
            return {QKeySequence(Qt::CTRL | Qt::Key_C),
                    QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
                    QKeySequence(Qt::CTRL | Qt::Key_Insert)};
        }
        return QPlatformTheme::keyBindings(key);
    }
};

} // namespace

class CopyKeysThemePlugin : public QPlatformThemePlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QPlatformThemeFactoryInterface_iid FILE "copy_keys_theme.json")

public:
    QPlatformTheme* create(const QString& key, const QStringList&) override {
        return key == QLatin1String("shipcard-copy-keys") ? new CopyKeysTheme : nullptr;
    }
};

#include "copy_keys_theme.moc"
