#include "formkit/shortcuts_by_place.h"

#include "formkit/key_place.h"

#include <QCoreApplication>
#include <QKeyEvent>

// Qt's own way to offer a key press to the shortcuts, as from the desktop
// (its key tests go through it too): first to the focus widget as a
// ShortcutOverride, then to the shortcuts. True when a shortcut took it.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k,
                                               Qt::KeyboardModifiers mods, const QString& text,
                                               bool autorep, ushort count);

namespace formkit {

namespace {

// The letter a key press from the desktop stands for in shortcuts, or 0
// when it is none or no shortcut key.
int LetterOfShortcut(const QKeyEvent& key) {
    if (key.nativeScanCode() == 0 ||
        (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == Qt::NoModifier) {
        return 0;
    }
    return ShortcutLetterOf(KeyPressOf(key));
}

// Qt offers a key press first to the shortcuts, by a ShortcutOverride to the
// focus widget, then to the widget as a KeyPress. This takes the offer over
// with the letter the key stands for, and the key press that follows: it
// is dropped when a shortcut took the letter, and given to the widget as the
// letter otherwise (a line's Ctrl+A, a table's Ctrl+A).
class ShortcutsByPlace : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride && !offering_) {
            auto* key = static_cast<QKeyEvent*>(event);
            const int letter = LetterOfShortcut(*key);
            if (letter == 0) {
                return false;
            }
            offering_ = true;
            const bool taken =
                qt_sendShortcutOverrideEvent(receiver, key->timestamp(), letter, key->modifiers(),
                                             key->text(), key->isAutoRepeat(), key->count());
            offering_ = false;
            following_ = {key->nativeScanCode(), taken ? 0 : letter};
            // Offered already: Qt is not to offer the key as it came.
            key->accept();
            return true;
        }
        if (event->type() == QEvent::KeyPress && following_.scanCode != 0) {
            auto* key = static_cast<QKeyEvent*>(event);
            const Following following = following_;
            following_ = {};
            if (key->nativeScanCode() != following.scanCode) {
                return false;
            }
            if (following.letter == 0) {
                return true; // a shortcut took it
            }
            QKeyEvent asLetter(QEvent::KeyPress, following.letter, key->modifiers(),
                               key->nativeScanCode(), key->nativeVirtualKey(),
                               key->nativeModifiers(), key->text(), key->isAutoRepeat(),
                               key->count());
            QCoreApplication::sendEvent(receiver, &asLetter);
            key->setAccepted(asLetter.isAccepted());
            return true;
        }
        return false;
    }

private:
    // The key press that follows an offer taken over: its scan code, and the
    // letter it is given to the widget as (0: dropped).
    struct Following {
        std::uint32_t scanCode = 0;
        int letter = 0;
    };
    Following following_;
    bool offering_ = false;
};

} // namespace

void FollowShortcutsByPlace(QCoreApplication& application) {
    application.installEventFilter(new ShortcutsByPlace(&application));
}

} // namespace formkit
