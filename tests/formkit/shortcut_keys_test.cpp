// Letter shortcuts on every keyboard layout: the letter a key press stands
// for (by its symbol on Latin layouts, by its place where the layout gives
// no Latin letter), and a window's shortcuts, mnemonics and a line's own
// Ctrl+A answering to key presses as X11 and Wayland report them.

#include "formkit/key_place.h"
#include "formkit/shortcuts_by_place.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QVBoxLayout>

// Qt's offer of a key to the focus widget and then to the shortcuts.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k,
                                               Qt::KeyboardModifiers mods, const QString& text,
                                               bool autorep, ushort count);

namespace {

const Qt::KeyboardModifiers kCtrl(Qt::ControlModifier);
const Qt::KeyboardModifiers kCtrlShift(Qt::ControlModifier | Qt::ShiftModifier);
const Qt::KeyboardModifiers kAlt(Qt::AltModifier);

// A key press from the desktop (spontaneous, as the platform's are), in
// Qt's order: first offered to the
// shortcuts by a ShortcutOverride to the focus widget, then, unless a
// shortcut took it, given to that widget.
void PressFromDesktop(QWidget* focus, int key, Qt::KeyboardModifiers modifiers, quint32 scanCode,
                      quint32 keysym, const QString& text) {
    QKeyEvent offer(QEvent::ShortcutOverride, key, modifiers, scanCode, keysym, 0, text);
    offer.ignore();
    QSpontaneKeyEvent::setSpontaneous(&offer);
    qApp->notify(focus, &offer);
    // Not taken by the focus widget: Qt looks the key up among the shortcuts
    // as it came (on the offscreen platform, by its Qt key alone).
    if (!offer.isAccepted() &&
        qt_sendShortcutOverrideEvent(focus, offer.timestamp(), key, modifiers, text, false, 1)) {
        return;
    }
    QKeyEvent press(QEvent::KeyPress, key, modifiers, scanCode, keysym, 0, text);
    QSpontaneKeyEvent::setSpontaneous(&press);
    qApp->notify(focus, &press);
}

} // namespace

class ShortcutKeysTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void letterOfKey_data();
    void letterOfKey();
    void windowAnswers_data();
    void windowAnswers();
};

void ShortcutKeysTest::initTestCase() {
    formkit::FollowShortcutsByPlace(*QCoreApplication::instance());
}

void ShortcutKeysTest::letterOfKey_data() {
    QTest::addColumn<quint32>("scanCode");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("letter");
    // The US keyboard's F is keycode 41, C 54, A 38, R 27, Y 29, I 31, M 58,
    // [ 34.
    QTest::newRow("us: F") << 41u << int{Qt::Key_F} << int{Qt::Key_F};
    QTest::newRow("ru: F place, a") << 41u << 0x410 << int{Qt::Key_F};
    QTest::newRow("ru: C place, es") << 54u << 0x421 << int{Qt::Key_C};
    QTest::newRow("ru: [ place, ha, no letter place") << 34u << 0x425 << 0;
    QTest::newRow("gr: C place, psi") << 54u << 0x3a8 << int{Qt::Key_C};
    QTest::newRow("il: C place, bet") << 54u << 0x5d1 << int{Qt::Key_C};
    QTest::newRow("il: Shift, C place, Latin C") << 54u << int{Qt::Key_C} << int{Qt::Key_C};
    QTest::newRow("il: Q place, a slash") << 24u << int{Qt::Key_Slash} << 0;
    QTest::newRow("dvorak: F at US Y place") << 29u << int{Qt::Key_F} << int{Qt::Key_F};
    QTest::newRow("dvorak: C at US I place") << 31u << int{Qt::Key_C} << int{Qt::Key_C};
    QTest::newRow("fr: comma at US M place") << 58u << int{Qt::Key_Comma} << 0;
    QTest::newRow("de: a umlaut, no letter place") << 48u << 0xc4 << 0;
    QTest::newRow("cz: e caron at US 2 place") << 11u << 0x11a << 0;
    QTest::newRow("no scan code, a Cyrillic key") << 0u << 0x421 << 0;
    QTest::newRow("F5") << 71u << int{Qt::Key_F5} << 0;
}

void ShortcutKeysTest::letterOfKey() {
    QFETCH(quint32, scanCode);
    QFETCH(int, key);
    QFETCH(int, letter);
    QCOMPARE(formkit::ShortcutLetterOf({key, kCtrl, scanCode, 0}), letter);
}

void ShortcutKeysTest::windowAnswers_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<quint32>("scanCode");
    QTest::addColumn<quint32>("keysym");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("answer"); // what answered; "-": nothing

    const int ctrl = kCtrl.toInt();
    const int ctrlShift = kCtrlShift.toInt();
    const int alt = kAlt.toInt();
    QTest::newRow("ru: Ctrl+F place") << 0x410 << ctrl << 41u << 0x6c6u << ""
                                      << "find";
    QTest::newRow("gr: Ctrl+F place") << 0x3a6 << ctrl << 41u << 0x7f6u << ""
                                      << "find";
    QTest::newRow("il: Ctrl+F place") << 0x5db << ctrl << 41u << 0xceBu << ""
                                      << "find";
    QTest::newRow("il: Ctrl+Shift+C place, Latin C")
        << int{Qt::Key_C} << ctrlShift << 54u << 0x43u << ""
        << "copy rows";
    QTest::newRow("ru: Ctrl+Shift+C place") << 0x421 << ctrlShift << 54u << 0x6e3u << ""
                                            << "copy rows";
    QTest::newRow("ru: Alt+R place, mnemonic") << 0x41a << alt << 27u << 0x6cbu << "к"
                                               << "race";
    QTest::newRow("ru: Ctrl+A place in the line") << 0x424 << ctrl << 38u << 0x6c6u << ""
                                                  << "select all";
    QTest::newRow("ru: Ctrl+C place in the line copies its text")
        << 0x421 << ctrl << 54u << 0x6e3u << ""
        << "line copy";
    QTest::newRow("dvorak: Ctrl+F at US Y place") << int{Qt::Key_F} << ctrl << 29u << 0x66u << ""
                                                  << "find";
    QTest::newRow("dvorak: Ctrl+U at US F place is no find")
        << int{Qt::Key_U} << ctrl << 41u << 0x75u << ""
        << "-";
    QTest::newRow("ru: Ctrl+[ place, ha, is nothing") << 0x425 << ctrl << 34u << 0x6c8u << ""
                                                      << "-";
}

void ShortcutKeysTest::windowAnswers() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(quint32, scanCode);
    QFETCH(quint32, keysym);
    QFETCH(QString, text);
    QFETCH(QString, answer);

    QWidget window;
    auto* line = new QLineEdit(QStringLiteral("some text"), &window);
    auto* label = new QLabel(QStringLiteral("&Race"), &window);
    auto* race = new QComboBox(&window);
    label->setBuddy(race);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(line);
    layout->addWidget(label);
    layout->addWidget(race);
    QStringList answers;
    const auto add = [&](QKeySequence keys, const char* name) {
        auto* shortcut = new QShortcut(keys, &window);
        connect(shortcut, &QShortcut::activated, [&answers, name] { answers << name; });
    };
    add(QKeySequence(Qt::CTRL | Qt::Key_F), "find");
    add(QKeySequence(Qt::CTRL | Qt::Key_C), "copy card");
    add(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), "copy rows");
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    line->setFocus();
    line->setSelection(0, 4); // "some"
    QGuiApplication::clipboard()->clear();
    QVERIFY(line->hasFocus());

    PressFromDesktop(line, key, Qt::KeyboardModifiers::fromInt(modifiers), scanCode, keysym, text);
    if (race->hasFocus()) {
        answers << "race";
    }
    if (line->selectedText() == QLatin1String("some text")) {
        answers << "select all";
    }
    if (QGuiApplication::clipboard()->text() == QLatin1String("some")) {
        answers << "line copy";
    }
    QCOMPARE(answers.join(','), answer == QLatin1String("-") ? QString() : answer);
    QCOMPARE(line->text(), QStringLiteral("some text"));
}

QTEST_MAIN(ShortcutKeysTest)
#include "shortcut_keys_test.moc"
