// Hullcard's rules without a window: the hull number on the command line and
// the keys that close the window.

#include "HULLCARD/hull_argument.h"
#include "HULLCARD/modStartup.h"
#include "HULLCARD/virtual_key.h"
#include "gamedata/game_data_error.h"

#include <QCoreApplication>
#include <QTest>

#include <string>
#include <vector>

Q_DECLARE_METATYPE(Qt::KeyboardModifiers)

class RulesTest : public QObject {
    Q_OBJECT

private slots:
    void hullArgument_data();
    void hullArgument();
    void hullArgumentOverflow_data();
    void hullArgumentOverflow();
    void commandLineText_data();
    void commandLineText();
    void noPositiveHullEndsAtOnce_data();
    void noPositiveHullEndsAtOnce();

    void virtualKeyCode_data();
    void virtualKeyCode();
    void shiftState_data();
    void shiftState();
    void closeKey_data();
    void closeKey();
};

void RulesTest::hullArgument_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("hull");

    QTest::newRow("empty") << QByteArray("") << 0;
    QTest::newRow("zero") << QByteArray("0") << 0;
    QTest::newRow("negative") << QByteArray("-5") << -5;
    QTest::newRow("letters") << QByteArray("abc") << 0;
    QTest::newRow("plain") << QByteArray("47") << 47;
    QTest::newRow("blanks at both ends") << QByteArray(" 47 ") << 47;
    QTest::newRow("tabs at both ends") << QByteArray("\t47\t") << 47;
    QTest::newRow("letters after the number") << QByteArray("47xyz") << 47;
    QTest::newRow("half rounds down to even") << QByteArray("2.5") << 2;
    QTest::newRow("half rounds up to even") << QByteArray("3.5") << 4;
    QTest::newRow("negative half to even") << QByteArray("-2.5") << -2;
    QTest::newRow("negative half away to even") << QByteArray("-3.5") << -4;
    QTest::newRow("above half rounds up") << QByteArray("2.51") << 3;
    QTest::newRow("below half rounds down") << QByteArray("2.49") << 2;
    QTest::newRow("plus sign") << QByteArray("+12") << 12;
    QTest::newRow("exponent not read") << QByteArray("1e3") << 1;
    QTest::newRow("hexadecimal not read") << QByteArray("0x10") << 0;
    QTest::newRow("blank inside ends the number") << QByteArray("4 7") << 4;
    QTest::newRow("no digit before the point") << QByteArray(".5") << 0;
    QTest::newRow("point without digits after") << QByteArray("5.") << 5;
    QTest::newRow("sign alone") << QByteArray("-") << 0;
    QTest::newRow("two signs") << QByteArray("--5") << 0;
    QTest::newRow("leading zeros") << QByteArray("007") << 7;
    QTest::newRow("second argument ignored") << QByteArray("47 12") << 47;
    QTest::newRow("largest") << QByteArray("32767") << 32767;
    QTest::newRow("smallest") << QByteArray("-32768") << -32768;
    QTest::newRow("largest by rounding down") << QByteArray("32767.4") << 32767;
    QTest::newRow("smallest by rounding to even") << QByteArray("-32768.5") << -32768;
}

void RulesTest::hullArgument() {
    QFETCH(QByteArray, text);
    QFETCH(int, hull);
    QCOMPARE(int{hullcard::ParseHullArgument(text.toStdString())}, hull);
}

void RulesTest::hullArgumentOverflow_data() {
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("32767.5 rounds to 32768") << QByteArray("32767.5");
    QTest::newRow("32768") << QByteArray("32768");
    QTest::newRow("-32769") << QByteArray("-32769");
    QTest::newRow("99999") << QByteArray("99999");
    QTest::newRow("-40000") << QByteArray("-40000");
    QTest::newRow("65583 (47 + 65536)") << QByteArray("65583");
    QTest::newRow("400 digits") << QByteArray(400, '9');
    QTest::newRow("400 digits after letters") << QByteArray("1") + QByteArray(399, '0') + "abc";
}

void RulesTest::hullArgumentOverflow() {
    QFETCH(QByteArray, text);

    try {
        const int hull = hullcard::ParseHullArgument(text.toStdString());
        QFAIL(qPrintable(QStringLiteral("read as hull %1").arg(hull)));
    } catch (const gamedata::GameDataError& error) {
        QVERIFY2(std::string(error.what()).find("overflow") != std::string::npos, error.what());
    }
}

void RulesTest::commandLineText_data() {
    QTest::addColumn<QList<QByteArray>>("arguments"); // after the program name
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("nothing") << QList<QByteArray>{} << QByteArray("");
    QTest::newRow("one") << QList<QByteArray>{"47"} << QByteArray("47");
    QTest::newRow("two") << QList<QByteArray>{"4", "7"} << QByteArray("4 7");
    QTest::newRow("blanks inside kept")
        << QList<QByteArray>{" 4", "7 ", "x"} << QByteArray(" 4 7  x");
    QTest::newRow("empty arguments") << QList<QByteArray>{"", "12", ""} << QByteArray(" 12 ");
}

void RulesTest::commandLineText() {
    QFETCH(QList<QByteArray>, arguments);
    QFETCH(QByteArray, expected);

    std::vector<const char*> argv{"/games/x/Hullcard"};
    for (const QByteArray& argument : arguments) {
        argv.push_back(argument.constData());
    }
    const std::string text = hullcard::CommandLineText(static_cast<int>(argv.size()), argv.data());
    QCOMPARE(QByteArray::fromStdString(text), expected);
}

void RulesTest::noPositiveHullEndsAtOnce_data() {
    QTest::addColumn<QList<QByteArray>>("arguments");

    QTest::newRow("no argument") << QList<QByteArray>{};
    QTest::newRow("zero") << QList<QByteArray>{"0"};
    QTest::newRow("negative") << QList<QByteArray>{"-5"};
    QTest::newRow("letters") << QList<QByteArray>{"abc"};
}

void RulesTest::noPositiveHullEndsAtOnce() {
    QFETCH(QList<QByteArray>, arguments);

    // Ends with status 0 before it makes an application of its own (a second
    // one here would abort) or looks at any file.
    std::vector<QByteArray> storage{QByteArray("/nonexistent-folder/Hullcard")};
    storage.insert(storage.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (QByteArray& argument : storage) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    QCOMPARE(hullcard::StartHullcard(static_cast<int>(storage.size()), argv.data()), 0);
}

void RulesTest::virtualKeyCode_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("code");

    const Qt::KeyboardModifiers none;
    QTest::newRow("G") << int{Qt::Key_G} << none << 71;
    QTest::newRow("Shift G") << int{Qt::Key_G} << Qt::KeyboardModifiers(Qt::ShiftModifier) << 71;
    QTest::newRow("Ctrl G") << int{Qt::Key_G} << Qt::KeyboardModifiers(Qt::ControlModifier) << 71;
    QTest::newRow("Alt G") << int{Qt::Key_G} << Qt::KeyboardModifiers(Qt::AltModifier) << 71;
    QTest::newRow("A") << int{Qt::Key_A} << none << 65;
    QTest::newRow("F") << int{Qt::Key_F} << none << 70;
    QTest::newRow("H") << int{Qt::Key_H} << none << 72;
    QTest::newRow("Z") << int{Qt::Key_Z} << none << 90;
    QTest::newRow("0") << int{Qt::Key_0} << none << 48;
    QTest::newRow("7") << int{Qt::Key_7} << none << 55;
    QTest::newRow("9") << int{Qt::Key_9} << none << 57;
    QTest::newRow("keypad 0") << int{Qt::Key_0} << Qt::KeyboardModifiers(Qt::KeypadModifier) << 96;
    QTest::newRow("keypad 7") << int{Qt::Key_7} << Qt::KeyboardModifiers(Qt::KeypadModifier) << 103;
    QTest::newRow("keypad 9") << int{Qt::Key_9} << Qt::KeyboardModifiers(Qt::KeypadModifier) << 105;
    QTest::newRow("Shift keypad 7")
        << int{Qt::Key_7} << Qt::KeyboardModifiers(Qt::KeypadModifier | Qt::ShiftModifier) << 103;
    QTest::newRow("Escape") << int{Qt::Key_Escape} << none << 27;
    QTest::newRow("Return") << int{Qt::Key_Return} << none << 13;
    QTest::newRow("F1") << int{Qt::Key_F1} << none << 112;
    QTest::newRow("F12") << int{Qt::Key_F12} << none << 123;
}

void RulesTest::virtualKeyCode() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, code);
    QCOMPARE(hullcard::VirtualKeyCode(key, modifiers), code);
}

void RulesTest::shiftState_data() {
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("state");

    QTest::newRow("none") << Qt::KeyboardModifiers() << 0;
    QTest::newRow("Shift") << Qt::KeyboardModifiers(Qt::ShiftModifier) << 1;
    QTest::newRow("Ctrl") << Qt::KeyboardModifiers(Qt::ControlModifier) << 2;
    QTest::newRow("Alt") << Qt::KeyboardModifiers(Qt::AltModifier) << 4;
    QTest::newRow("Shift Ctrl Alt")
        << Qt::KeyboardModifiers(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier) << 7;
    QTest::newRow("keypad alone") << Qt::KeyboardModifiers(Qt::KeypadModifier) << 0;
}

void RulesTest::shiftState() {
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, state);
    QCOMPARE(hullcard::ShiftState(modifiers), state);
}

void RulesTest::closeKey_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("closes");

    QTest::newRow("G (71)") << 71 << true;
    QTest::newRow("keypad 7 (103)") << 103 << true;
    QTest::newRow("Escape (27)") << 27 << false;
    QTest::newRow("F (70)") << 70 << false;
    QTest::newRow("H (72)") << 72 << false;
    QTest::newRow("top-row 7 (55)") << 55 << false;
    QTest::newRow("keypad 6 (102)") << 102 << false;
    QTest::newRow("keypad 8 (104)") << 104 << false;
    QTest::newRow("71 + 64") << 135 << false;
    QTest::newRow("71 + 256") << 327 << false;
    QTest::newRow("103 + 256") << 359 << false;
    QTest::newRow("-1") << -1 << false;
    QTest::newRow("0") << 0 << false;
}

void RulesTest::closeKey() {
    QFETCH(int, code);
    QFETCH(bool, closes);
    QCOMPARE(hullcard::IsCloseKey(code), closes);
}

QTEST_GUILESS_MAIN(RulesTest)
#include "rules_test.moc"
