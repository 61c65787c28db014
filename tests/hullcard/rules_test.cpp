// Hullcard's rules without a window: the hull number on the command line and
// the keys that close the window.

#include "HULLCARD/hull_argument.h"
#include "HULLCARD/modStartup.h"
#include "HULLCARD/virtual_key.h"
#include "gamedata/game_data_error.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTest>

#include <string>
#include <vector>

// QTest keeps the cells of a data table by metatype, so the modifiers need one before addColumn
// and QFETCH can carry them.
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)

class RulesTest : public QObject {
    Q_OBJECT

private slots:
    // QTest finds the private slots by name: hullArgument_data fills a table, then hullArgument
    // runs once for each row of it. The other _data slots pair up in the same way, so a test and
    // its _data slot have to be renamed together.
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
    void virtualKeyCodeOfLayouts_data();
    void virtualKeyCodeOfLayouts();
    void shiftState_data();
    void shiftState();
    void closeKey_data();
    void closeKey();
};

void RulesTest::hullArgument_data() {
    // A cell must have exactly the type of its column. QTest turns a bare string literal into a
    // QString, which is why the rows spell out QByteArray.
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
    // Halves go to the even neighbour, not away from zero: 2.5 gives 2 and 3.5 gives 4, and the
    // same holds below zero.
    QTest::newRow("half rounds down to even") << QByteArray("2.5") << 2;
    QTest::newRow("half rounds up to even") << QByteArray("3.5") << 4;
    QTest::newRow("negative half to even") << QByteArray("-2.5") << -2;
    QTest::newRow("negative half away to even") << QByteArray("-3.5") << -4;
    QTest::newRow("above half rounds up") << QByteArray("2.51") << 3;
    QTest::newRow("below half rounds down") << QByteArray("2.49") << 2;
    QTest::newRow("plus sign") << QByteArray("+12") << 12;
    // Reading stops at the first character that does not continue a plain decimal number, so 1e3
    // gives 1 and 0x10 gives the 0 before the x.
    QTest::newRow("exponent not read") << QByteArray("1e3") << 1;
    QTest::newRow("hexadecimal not read") << QByteArray("0x10") << 0;
    QTest::newRow("blank inside ends the number") << QByteArray("4 7") << 4;
    QTest::newRow("no digit before the point") << QByteArray(".5") << 0;
    // The .5 row cannot show whether the fraction was read, since a half also rounds to the even
    // 0. Here a fraction that was read would give 1, so 0 proves that a digit is needed before the
    // point. With that digit, 0.6 does give 1.
    QTest::newRow("no digit before a point that would round up") << QByteArray(".6") << 0;
    QTest::newRow("sign and no digit before the point") << QByteArray("-.6") << 0;
    QTest::newRow("zero before the point") << QByteArray("0.6") << 1;
    QTest::newRow("point without digits after") << QByteArray("5.") << 5;
    QTest::newRow("sign alone") << QByteArray("-") << 0;
    QTest::newRow("two signs") << QByteArray("--5") << 0;
    QTest::newRow("leading zeros") << QByteArray("007") << 7;
    QTest::newRow("second argument ignored") << QByteArray("47 12") << 47;
    QTest::newRow("largest") << QByteArray("32767") << 32767;
    QTest::newRow("smallest") << QByteArray("-32768") << -32768;
    // The limits of a signed 16-bit number apply after rounding: 32767.4 comes down to 32767, and
    // -32768.5 lies halfway and goes to the even -32768, so both still fit.
    QTest::newRow("largest by rounding down") << QByteArray("32767.4") << 32767;
    QTest::newRow("smallest by rounding to even") << QByteArray("-32768.5") << -32768;
}

void RulesTest::hullArgument() {
    QFETCH(QByteArray, text);
    QFETCH(int, hull);
    // QCOMPARE wants the same type on both sides. The braces widen the result to int and would not
    // compile if that could lose a value.
    QCOMPARE(int{hullcard::ParseHullArgument(text.toStdString())}, hull);
}

void RulesTest::hullArgumentOverflow_data() {
    QTest::addColumn<QByteArray>("text");

    // The counterpart of 32767.4 above: this half goes to the even 32768, one past the largest
    // value.
    QTest::newRow("32767.5 rounds to 32768") << QByteArray("32767.5");
    QTest::newRow("32768") << QByteArray("32768");
    QTest::newRow("-32769") << QByteArray("-32769");
    QTest::newRow("99999") << QByteArray("99999");
    QTest::newRow("-40000") << QByteArray("-40000");
    // Cut down to 16 bits this would come out as 47, a hull number like any other, so the overflow
    // has to be noticed before the value is narrowed.
    QTest::newRow("65583 (47 + 65536)") << QByteArray("65583");
    // Too long even for a double, which ends near 1.8e308. The number has to be reported as an
    // overflow and not as unreadable text.
    QTest::newRow("400 digits") << QByteArray(400, '9');
    // Letters after the number end it, as in 47xyz, but must not hide that the digits before them
    // overflow.
    QTest::newRow("400 digits after letters") << QByteArray("1") + QByteArray(399, '0') + "abc";
}

void RulesTest::hullArgumentOverflow() {
    QFETCH(QByteArray, text);

    try {
        const int hull = hullcard::ParseHullArgument(text.toStdString());
        // Reached when nothing was thrown. QFAIL leaves the test function and shows the value that
        // was read.
        QFAIL(qPrintable(QStringLiteral("read as hull %1").arg(hull)));
    } catch (const gamedata::GameDataError& error) {
        // The type of the error is not enough: its message has to contain the word "overflow". A
        // failed check prints the whole message.
        QVERIFY2(std::string(error.what()).find("overflow") != std::string::npos, error.what());
    }
}

void RulesTest::commandLineText_data() {
    QTest::addColumn<QList<QByteArray>>("arguments"); // after the program name
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("nothing") << QList<QByteArray>{} << QByteArray("");
    QTest::newRow("one") << QList<QByteArray>{"47"} << QByteArray("47");
    QTest::newRow("two") << QList<QByteArray>{"4", "7"} << QByteArray("4 7");
    // One blank goes between two arguments and nothing is trimmed: " 4", "7 " and "x" give " 4 7
    // x", where the double blank is the one kept from "7 " plus the separator.
    QTest::newRow("blanks inside kept")
        << QList<QByteArray>{" 4", "7 ", "x"} << QByteArray(" 4 7  x");
    // Empty arguments still get their separators, which leaves a blank on either side of the 12.
    QTest::newRow("empty arguments") << QList<QByteArray>{"", "12", ""} << QByteArray(" 12 ");
}

void RulesTest::commandLineText() {
    QFETCH(QList<QByteArray>, arguments);
    QFETCH(QByteArray, expected);

    // The first entry is the program name, which must not turn up in the expected text.
    std::vector<const char*> argv{"/games/x/Hullcard"};
    for (const QByteArray& argument : arguments) {
        // These pointers reach into the byte arrays of the row, so `arguments` has to live until
        // the call below is done.
        argv.push_back(argument.constData());
    }
    // No null closes this list, so the count is what bounds the reading.
    const std::string text = hullcard::CommandLineText(static_cast<int>(argv.size()), argv.data());
    QCOMPARE(QByteArray::fromStdString(text), expected);
}

void RulesTest::noPositiveHullEndsAtOnce_data() {
    QTest::addColumn<QList<QByteArray>>("arguments");

    QTest::newRow("no argument") << QList<QByteArray>{};
    QTest::newRow("zero") << QList<QByteArray>{"0"};
    QTest::newRow("negative") << QList<QByteArray>{"-5"};
    QTest::newRow("letters") << QList<QByteArray>{"abc"};
    // Reads as 0, where 0.6 would round to hull 1 and go on to start the window.
    QTest::newRow("no digit before the point") << QList<QByteArray>{".6"};
}

void RulesTest::noPositiveHullEndsAtOnce() {
    QFETCH(QList<QByteArray>, arguments);

    // Ends with status 0 before it makes an application of its own (a second
    // one here would abort) or looks at any file.
    std::vector<QByteArray> storage{QByteArray("/nonexistent-folder/Hullcard")};
    // The arguments are copied because argv wants writable characters and the row's own data
    // should stay as it is.
    storage.insert(storage.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // By reference, so that data() gives the bytes held in `storage`. A copy made by the loop
    // would be gone before the call.
    for (QByteArray& argument : storage) {
        argv.push_back(argument.data());
    }
    // A real argv ends with a null that argc does not count, which is why the count below comes
    // from `storage` and not from `argv`.
    argv.push_back(nullptr);
    QCOMPARE(hullcard::StartHullcard(static_cast<int>(storage.size()), argv.data()), 0);
}

void RulesTest::virtualKeyCode_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("code");

    const Qt::KeyboardModifiers none;
    // Letters have the code of their capital, 71 for G, whichever of Shift, Ctrl and Alt is held.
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
    // Qt uses one key value for both sevens and tells them apart by KeypadModifier. Keypad digits
    // count from 96, so 7 gives 96 + 7 = 103, while the top row gives 48 + 7 = 55.
    QTest::newRow("keypad 0") << int{Qt::Key_0} << Qt::KeyboardModifiers(Qt::KeypadModifier) << 96;
    QTest::newRow("keypad 7") << int{Qt::Key_7} << Qt::KeyboardModifiers(Qt::KeypadModifier) << 103;
    QTest::newRow("keypad 9") << int{Qt::Key_9} << Qt::KeyboardModifiers(Qt::KeypadModifier) << 105;
    QTest::newRow("Shift keypad 7")
        << int{Qt::Key_7} << Qt::KeyboardModifiers(Qt::KeypadModifier | Qt::ShiftModifier) << 103;
    QTest::newRow("Escape") << int{Qt::Key_Escape} << none << 27;
    QTest::newRow("Return") << int{Qt::Key_Return} << none << 13;
    // Function keys run on from 112, so F12 is 112 + 11 = 123.
    QTest::newRow("F1") << int{Qt::Key_F1} << none << 112;
    QTest::newRow("F12") << int{Qt::Key_F12} << none << 123;
}

void RulesTest::virtualKeyCode() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, code);
    QCOMPARE(hullcard::VirtualKeyCode(key, modifiers), code);
}

void RulesTest::virtualKeyCodeOfLayouts_data() {
    // Key presses as X11 and Wayland report them under each layout: the
    // keycode of the key's place (the US keyboard's G is 42, U 30, Q 24,
    // H 43, M 58, V 55, the keypad 7 79, the top-row 7 16), the layout's
    // keysym there, Qt's key and the text.
    QTest::addColumn<quint32>("scanCode");
    QTest::addColumn<quint32>("keysym");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code");

    const Qt::KeyboardModifiers none;
    const Qt::KeyboardModifiers shift(Qt::ShiftModifier);
    QTest::newRow("us: G") << 42u << 0x67u << int{Qt::Key_G} << none << "g" << 71;
    // Pe is not a Latin letter, so the code comes from the key's place: keycode 42 is G on a US
    // keyboard, hence 71.
    QTest::newRow("ru: US G place, pe") << 42u << 0x6d0u << 0x41f << none << "п" << 71;
    QTest::newRow("ru: Shift, US G place, PE") << 42u << 0x6f0u << 0x41f << shift << "П" << 71;
    QTest::newRow("ru: Ctrl, US G place")
        << 42u << 0x6d0u << 0x41f << Qt::KeyboardModifiers(Qt::ControlModifier) << "" << 71;
    QTest::newRow("ru: US H place, er") << 43u << 0x6d2u << 0x420 << none << "р" << 72;
    QTest::newRow("ru: US Q place, short i") << 24u << 0x6cau << 0x419 << none << "й" << 81;
    QTest::newRow("ru: US M place, soft sign") << 58u << 0x6d8u << 0x42c << none << "ь" << 77;
    // The place falls back to letters alone. Keycode 34 holds a bracket on a US keyboard, so the
    // result is 0, meaning no code.
    QTest::newRow("ru: US [ place, ha, no letter place")
        << 34u << 0x6c8u << 0x425 << none << "х" << 0;
    QTest::newRow("gr: US G place, gamma") << 42u << 0x7e3u << 0x393 << none << "γ" << 71;
    QTest::newRow("gr: Shift, US G place, GAMMA") << 42u << 0x7c3u << 0x393 << shift << "Γ" << 71;
    QTest::newRow("gr: US V place, omega") << 55u << 0x7f9u << 0x3a9 << none << "ω" << 86;
    QTest::newRow("il: US G place, ayin") << 42u << 0xcf2u << 0x5e2 << none << "ע" << 71;
    QTest::newRow("il: Shift, US G place, Latin G")
        << 42u << 0x47u << int{Qt::Key_G} << shift << "G" << 71;
    QTest::newRow("il: US H place, yod") << 43u << 0xce9u << 0x5d9 << none << "י" << 72;
    // A character that is not a letter is not replaced by the letter of its place, otherwise this
    // slash would count as Q, 81.
    QTest::newRow("il: US Q place, a slash keeps its own")
        << 24u << 0x2fu << int{Qt::Key_Slash} << none << "/" << 0;
    // A Latin letter goes before its place: keycode 30 would give U, 85, but the key types g and
    // so gives 71.
    QTest::newRow("us dvorak: key labelled G, US U place")
        << 30u << 0x67u << int{Qt::Key_G} << none << "g" << 71;
    QTest::newRow("us dvorak: Shift, key labelled G")
        << 30u << 0x47u << int{Qt::Key_G} << shift << "G" << 71;
    QTest::newRow("us dvorak: US G place gives i")
        << 42u << 0x69u << int{Qt::Key_I} << none << "i" << 73;
    QTest::newRow("us dvorak: US Q place, an apostrophe")
        << 24u << 0x27u << int{Qt::Key_Apostrophe} << none << "'" << 0;
    QTest::newRow("fr: US G place is G") << 42u << 0x67u << int{Qt::Key_G} << none << "g" << 71;
    QTest::newRow("fr: US Q place gives A") << 24u << 0x61u << int{Qt::Key_A} << none << "a" << 65;
    QTest::newRow("fr: US M place gives a comma")
        << 58u << 0x2cu << int{Qt::Key_Comma} << none << "," << 0;
    // The modifier is missing here, and Qt's key alone would give the 55 of the top row. The
    // native codes have to show that it is the keypad.
    QTest::newRow("keypad 7 with NumLock, as Wayland reports it")
        << 79u << 0xffb7u << int{Qt::Key_7} << none << "7" << 103;
    QTest::newRow("keypad 7 with NumLock, as X11 reports it")
        << 79u << 0xffb7u << int{Qt::Key_7} << Qt::KeyboardModifiers(Qt::KeypadModifier) << "7"
        << 103;
    QTest::newRow("keypad 0 with NumLock, Wayland")
        << 90u << 0xffb0u << int{Qt::Key_0} << none << "0" << 96;
    QTest::newRow("keypad 9 with NumLock, Wayland")
        << 81u << 0xffb9u << int{Qt::Key_9} << none << "9" << 105;
    // The reverse case: the keypad's place and modifier are both there, yet the key acts as Home
    // and gives 36, not 103.
    QTest::newRow("keypad 7 without NumLock is Home")
        << 79u << 0xff95u << int{Qt::Key_Home} << Qt::KeyboardModifiers(Qt::KeypadModifier) << ""
        << 36;
    QTest::newRow("top-row 7") << 16u << 0x37u << int{Qt::Key_7} << none << "7" << 55;
}

void RulesTest::virtualKeyCodeOfLayouts() {
    QFETCH(quint32, scanCode);
    QFETCH(quint32, keysym);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, text);
    QFETCH(int, code);

    // The event carries the native codes that the two-argument VirtualKeyCode does not get.
    // KeyPressOf takes from it what the other overload needs.
    const QKeyEvent press(QEvent::KeyPress, key, modifiers, scanCode, keysym, 0, text);
    QCOMPARE(hullcard::VirtualKeyCode(hullcard::KeyPressOf(press)), code);
}

void RulesTest::shiftState_data() {
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("state");

    QTest::newRow("none") << Qt::KeyboardModifiers() << 0;
    QTest::newRow("Shift") << Qt::KeyboardModifiers(Qt::ShiftModifier) << 1;
    QTest::newRow("Ctrl") << Qt::KeyboardModifiers(Qt::ControlModifier) << 2;
    QTest::newRow("Alt") << Qt::KeyboardModifiers(Qt::AltModifier) << 4;
    // The state is a sum of bits, 1 + 2 + 4 = 7. KeypadModifier has no bit in it, as the next row
    // shows.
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
    // Sums that would pass for 71 or 103 if the code were masked or cut to a byte: 327 - 256 is 71
    // and 359 - 256 is 103. The whole number has to match.
    QTest::newRow("71 + 64") << 135 << false;
    QTest::newRow("71 + 256") << 327 << false;
    QTest::newRow("103 + 256") << 359 << false;
    QTest::newRow("-1") << -1 << false;
    // 0 is what keys without a code give, so it must leave the window open.
    QTest::newRow("0") << 0 << false;
}

void RulesTest::closeKey() {
    QFETCH(int, code);
    QFETCH(bool, closes);
    QCOMPARE(hullcard::IsCloseKey(code), closes);
}

// Makes a QCoreApplication, so no display is needed. Key events are built and read here but not
// sent to a widget.
QTEST_GUILESS_MAIN(RulesTest)
#include "rules_test.moc"
