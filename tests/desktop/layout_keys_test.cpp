// The letter shortcuts of Hullfinder and Ships, and Hullcard's G, pressed on
// a real X server under the keyboard layout named by SHIPCARD_LAYOUT (set
// with setxkbmap by layout_keys_test.sh): on a Latin layout by the key that
// gives the letter, where the layout has no Latin letter by the key in the
// letter's place on a US keyboard. Keys are sent by keycode, the place
// itself, with xdotool; run on Wayland, the windows are clients of a Weston
// nested in that X server, which passes its keys on.

#include "desktop_checks.h"

#include "formkit/look.h"
#include "formkit/shortcuts_by_place.h"
#include "hullfinder/hullfinder_window.h"
#include "hullfinder/race_choice.h"
#include "hullfinder/sort_choice.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QProcess>
#include <QSpinBox>
#include <QTableView>
#include <QTest>

namespace {

// X keycodes of a US keyboard's letters: the top row from 24, the middle row
// from 38, the bottom row from 52.
int UsKeycodeOf(char letter) {
    const QString rows[] = {QStringLiteral("QWERTYUIOP"), QStringLiteral("ASDFGHJKL"),
                            QStringLiteral("ZXCVBNM")};
    const int firsts[] = {24, 38, 52};
    for (int row = 0; row < 3; ++row) {
        const auto at = rows[row].indexOf(QLatin1Char(letter));
        if (at >= 0) {
            return firsts[row] + static_cast<int>(at);
        }
    }
    throw std::logic_error("no letter");
}

// The keycode that gives the letter under the layout on test: a Dvorak
// keyboard's letters by their US places (its C is where US has I, and so on).
int KeycodeOf(char letter) {
    if (qgetenv("SHIPCARD_LAYOUT") == "dvorak") {
        const QString dvorak = QStringLiteral("',.PYFGCRLAOEUIDHTNS;QJKXBM");
        const QString us = QStringLiteral("QWERTYUIOPASDFGHJKLZXCVBNM");
        const auto at = dvorak.indexOf(QLatin1Char(letter));
        return UsKeycodeOf(us.at(at).toLatin1());
    }
    return UsKeycodeOf(letter);
}

// Presses the key giving `letter` with the modifiers ("ctrl", "ctrl+shift",
// "alt", "" for none) in the window that has the X focus: under Wayland,
// the nested compositor's.
bool Press(const char* modifiers, char letter) {
    const QString key = QString::number(KeycodeOf(letter));
    QProcess xdotool;
    xdotool.start(
        QStringLiteral("xdotool"),
        {QStringLiteral("key"), QStringLiteral("--clearmodifiers"),
         *modifiers == 0 ? key : QStringLiteral("%1+%2").arg(QLatin1String(modifiers), key)});
    return xdotool.waitForFinished(10000) && xdotool.exitCode() == 0;
}

bool OnWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// Shows the window with the keyboard focus: on X11 given by xdotool, under
// Wayland by the compositor, which gives it to every new window.
bool Focus(QWidget* window) {
    window->show();
    if (!QTest::qWaitForWindowExposed(window)) {
        return false;
    }
    if (OnWayland()) {
        // Qt's Wayland platform claims no activation of its own, but tells
        // when the compositor has given the window the keyboard.
        return QTest::qWaitFor([window] { return window->isActiveWindow(); }, 10000);
    }
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"),
                  {QStringLiteral("windowfocus"), QStringLiteral("--sync"),
                   QString::number(window->winId())});
    return xdotool.waitForFinished(10000) && xdotool.exitCode() == 0 &&
           QTest::qWaitForWindowActive(window);
}

QString ClipboardText() {
    return QGuiApplication::clipboard()->text();
}

// Puts a text of no hull on the clipboard, once it reads back. Emptying it
// would not do: Weston's clipboard keeps what was copied last instead.
bool ClipboardWithoutHulls() {
    const QString marker = QStringLiteral("nothing copied yet");
    QGuiApplication::clipboard()->setText(marker);
    return QTest::qWaitFor([&marker] { return ClipboardText() == marker; }, 10000);
}

} // namespace

class LayoutKeysTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void hullfinderKeys();
    void shipsKeys();
    void hullcardKey();

private:
    fixture::GameFolder game_;
};

void LayoutKeysTest::initTestCase() {
    formkit::InstallFontSubstitutes();
    formkit::FollowShortcutsByPlace(*QCoreApplication::instance());
    game_.writeStandardGame();
}

void LayoutKeysTest::hullfinderKeys() {
    hullfinder::HullfinderWindow window(game_.folder());
    window.load();
    QVERIFY(Focus(&window));
    QTableView* table = window.table();
    table->setFocus();
    QTRY_VERIFY(table->hasFocus());

    // Ctrl+A selects every row, Ctrl+C copies the card, Ctrl+Shift+C the rows.
    QVERIFY(Press("ctrl", 'A'));
    QTRY_COMPARE(table->selectionModel()->selectedRows().size(), 105);
    QVERIFY(ClipboardWithoutHulls());
    QVERIFY(Press("ctrl", 'C'));
    QTRY_VERIFY2(ClipboardText().contains(QStringLiteral("HULL 1")), qPrintable(ClipboardText()));
    QVERIFY2(!ClipboardText().contains(QStringLiteral("HULL 2")), qPrintable(ClipboardText()));
    QVERIFY(ClipboardWithoutHulls());
    QVERIFY(Press("ctrl+shift", 'C'));
    QTRY_VERIFY2(ClipboardText().contains(QStringLiteral("HULL 105")), qPrintable(ClipboardText()));

    // Ctrl+F goes to the search; the mnemonics to the race, the cloaking
    // check box and the tech level.
    QVERIFY(Press("ctrl", 'F'));
    QTRY_VERIFY(window.search()->hasFocus());
    QVERIFY(Press("alt", 'R'));
    QTRY_VERIFY(window.races()->list()->hasFocus());
    QVERIFY(Press("alt", 'L'));
    QTRY_VERIFY(window.cloakOnly()->isChecked());
    QVERIFY(Press("alt", 'T'));
    QTRY_VERIFY(window.techUpTo()->hasFocus());
}

void LayoutKeysTest::shipsKeys() {
    const auto form = desktop::OpenShips(game_);
    QVERIFY(Focus(form.get()));
    QVERIFY(ClipboardWithoutHulls());
    QVERIFY(Press("ctrl", 'C'));
    QTRY_VERIFY2(ClipboardText().contains(QStringLiteral("HULL 1")), qPrintable(ClipboardText()));
    QVERIFY(ClipboardWithoutHulls());
    QVERIFY(Press("ctrl+shift", 'C'));
    // The table of the race's hulls: its second hull too.
    QTRY_VERIFY2(ClipboardText().count(QStringLiteral("HULL ")) > 1, qPrintable(ClipboardText()));
}

void LayoutKeysTest::hullcardKey() {
    // The G key closes Hullcard, held with Shift too.
    for (const char* modifiers : {"", "shift"}) {
        const auto form = desktop::OpenHullcard(game_);
        QVERIFY(Focus(form.get()));
        QVERIFY(Press(modifiers, 'G'));
        QTRY_VERIFY2(!form->isVisible(), modifiers);
    }
}

QTEST_MAIN(LayoutKeysTest)
#include "layout_keys_test.moc"
