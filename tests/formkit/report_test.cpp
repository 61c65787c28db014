// Failure reports as text: the path byte for byte, bytes that are not UTF-8
// and control characters escaped, the line said when no window can be
// opened, and a message box that never reads its message as markup.

#include "formkit/failure.h"
#include "formkit/gui_start.h"

#include <QLabel>
#include <QMessageBox>
#include <QTest>

#include <string>

// Checks the texts formkit makes for the user: raw bytes turned into a printable report, the line
// that explains why no window opened, and the message box for a failure. The first two are pure
// text tables, comparing one call's result with the expected string. The box test shows a real
// message box and looks inside it for the label that carries the message.
class ReportTest : public QObject {
    Q_OBJECT

private slots:
    void reportText_data();
    void reportText();
    void noWindowMessage_data();
    void noWindowMessage();
    void failureBoxShowsPlainText_data();
    void failureBoxShowsPlainText();
};

void ReportTest::reportText_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");

    QTest::newRow("ASCII path") << QByteArray("/games/x/RACE.NM: file not found")
                                << QStringLiteral("/games/x/RACE.NM: file not found");
    QTest::newRow("markup kept as it is")
        << QByteArray("/g/<h1>Big</h1><img src=x.png>/RACE.NM")
        << QStringLiteral("/g/<h1>Big</h1><img src=x.png>/RACE.NM");
    QTest::newRow("UTF-8 letters") << QByteArray("/g/Spiele \xc3\x84 \xe2\x82\xac \xf0\x9f\x9a\x80")
                                   << QStringLiteral("/g/Spiele \u00c4 \u20ac \U0001F680");
    // Backslashes are not doubled, so these four typed characters read the same in a report as an
    // escaped byte ff. The text is for reading and cannot be turned back into the bytes.
    QTest::newRow("backslash and percent kept")
        << QByteArray("/g/a\\xff 100%") << QStringLiteral("/g/a\\xff 100%");
    // The literal is split because a hex escape in C++ takes every hex digit that follows;
    // unsplit, the b would join the ff.
    QTest::newRow("lone byte ff") << QByteArray("/g/a\xff"
                                                "b")
                                  << QStringLiteral("/g/a\\xffb");
    QTest::newRow("Latin-1 e4") << QByteArray("/g/Spiele \xe4")
                                << QStringLiteral("/g/Spiele \\xe4");
    // A sequence that lacks its last byte is escaped byte by byte, not replaced by one mark for
    // the whole.
    QTest::newRow("cut sequence at the end")
        << QByteArray("/g/\xe2\x82") << QStringLiteral("/g/\\xe2\\x82");
    // The slash after the cut sequence must survive: only the two bytes before it are escaped.
    QTest::newRow("cut sequence before ASCII")
        << QByteArray("\xe2\x82/x") << QStringLiteral("\\xe2\\x82/x");
    // Decoded without a length check, c0 af would give 2f, a slash: the low bits of c0 are 0 and
    // those of af are 2f. UTF-8 forbids such longer forms, so the bytes are escaped.
    QTest::newRow("overlong slash") << QByteArray("\xc0\xaf") << QStringLiteral("\\xc0\\xaf");
    QTest::newRow("overlong three bytes")
        << QByteArray("\xe0\x80\xaf") << QStringLiteral("\\xe0\\x80\\xaf");
    // These bytes would decode to U+D800, a surrogate, which is not allowed in UTF-8.
    QTest::newRow("surrogate") << QByteArray("\xed\xa0\x80") << QStringLiteral("\\xed\\xa0\\x80");
    // These would decode to U+110000, one past the last code point.
    QTest::newRow("past U+10FFFF")
        << QByteArray("\xf4\x90\x80\x80") << QStringLiteral("\\xf4\\x90\\x80\\x80");
    QTest::newRow("line break and tab")
        << QByteArray("/g/two\nlines\tx") << QStringLiteral("/g/two\\x0alines\\x09x");
    // Only the escape byte 1b is replaced; the rest of the sequence is ordinary text once that
    // byte is gone.
    QTest::newRow("terminal escape")
        << QByteArray("/g/\x1b[31mred") << QStringLiteral("/g/\\x1b[31mred");
    QTest::newRow("carriage return, DEL")
        << QByteArray("a\rb\x7f") << QStringLiteral("a\\x0db\\x7f");
    // Well-formed UTF-8, yet a control character, so it is escaped too, as its two bytes c2 9b and
    // not as the code point 9b.
    QTest::newRow("C1 control U+009B") << QByteArray("a\xc2\x9b"
                                                     "b")
                                       << QStringLiteral("a\\xc2\\x9bb");
    // The first code point after the C1 controls, which end at U+009F; it marks where escaping
    // stops.
    QTest::newRow("U+00A0 shows") << QByteArray("a\xc2\xa0"
                                                "b")
                                  << QStringLiteral("a\u00a0b");
}

void ReportTest::reportText() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);

    QCOMPARE(formkit::ReportText(std::string_view(bytes.constData(), bytes.size())), expected);
}

void ReportTest::noWindowMessage_data() {
    // Each a variable's bytes; a null array for one that is not set.
    QTest::addColumn<QByteArray>("platform");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("waylandDisplay");
    QTest::addColumn<QString>("expected");

    // A default QByteArray is null, while QByteArray("") is empty but not null; the rows use the
    // difference to tell an unset variable from an empty one.
    const QByteArray unset;
    QTest::newRow("nothing set")
        << unset << unset << unset
        << QStringLiteral(
               "cannot open a window: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)");
    // An empty display variable counts as one that is not set.
    QTest::newRow("both empty") << unset << QByteArray("") << QByteArray("")
                                << QStringLiteral("cannot open a window: no display (neither "
                                                  "DISPLAY nor WAYLAND_DISPLAY is set)");
    QTest::newRow("DISPLAY :1")
        << unset << QByteArray(":1") << unset
        << QStringLiteral("cannot open a window: no connection to the display (DISPLAY \":1\")");
    QTest::newRow("DISPLAY with a line break")
        << unset << QByteArray(":47\n11") << unset
        << QStringLiteral(
               "cannot open a window: no connection to the display (DISPLAY \":47\\x0a11\")");
    QTest::newRow("DISPLAY with a byte that is not UTF-8")
        << unset << QByteArray(":47\xff") << unset
        << QStringLiteral(
               "cannot open a window: no connection to the display (DISPLAY \":47\\xff\")");
    QTest::newRow("both displays, a tab in the Wayland one")
        << unset << QByteArray(":0") << QByteArray("wayland-\t1")
        << QStringLiteral("cannot open a window: no connection to the display (DISPLAY \":0\", "
                          "WAYLAND_DISPLAY \"wayland-\\x091\")");
    // A named platform decides the message: the display is set as well but is not mentioned.
    QTest::newRow("platform with a line break, a display beside it")
        << QByteArray("no-such\nplatform") << QByteArray(":0") << unset
        << QStringLiteral("cannot open a window: the window platform \"no-such\\x0aplatform\" "
                          "could not be started");
}

void ReportTest::noWindowMessage() {
    QFETCH(QByteArray, platform);
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(QString, expected);

    // constData() of a null array points to an empty string, so null has to be passed on by hand.
    // The pointers lead into the fetched arrays, which live until the end of the test.
    const auto variable = [](const QByteArray& value) {
        return value.isNull() ? nullptr : value.constData();
    };
    QCOMPARE(
        formkit::NoWindowMessage(variable(platform), variable(display), variable(waylandDisplay)),
        expected);
}

void ReportTest::failureBoxShowsPlainText_data() {
    QTest::addColumn<QString>("message");

    QTest::newRow("headings and a local picture")
        << QStringLiteral("/g/<h1>Big</h1><img src=/usr/share/icons/x.png>/TRUEHULL.DAT: file "
                          "not found");
    QTest::newRow("a link") << QStringLiteral("/g/<a href=\"x\">here</a>/RACE.NM: file not found");
    // Read as markup, the entities would turn into <b> and &, and the path shown would not be the
    // real one.
    QTest::newRow("entities") << QStringLiteral("/g/&lt;b&gt; &amp;/RACE.NM: file not found");
}

void ReportTest::failureBoxShowsPlainText() {
    QFETCH(QString, message);

    const auto box = formkit::FailureBox(QStringLiteral("Hullcard"), message);
    // The label's visibility is checked below, and a child widget is visible only once its window
    // is shown.
    box->show();

    QCOMPARE(box->windowTitle(), QStringLiteral("Hullcard"));
    QCOMPARE(box->textFormat(), Qt::PlainText);
    // The label that shows the message: plain text, the message as it is.
    QLabel* shown = nullptr;
    // The box builds its own labels, so the one wanted is found by its text; a changed message
    // leaves the pointer null.
    for (QLabel* label : box->findChildren<QLabel*>()) {
        if (label->text() == message) {
            shown = label;
        }
    }
    QVERIFY2(shown != nullptr, "no label shows the message as it is");
    // The label's own format is checked as well, since it is the label that draws the text.
    QCOMPARE(shown->textFormat(), Qt::PlainText);
    QVERIFY(shown->isVisible());
}

// A message box needs a full QApplication, so this test cannot use the guiless main.
QTEST_MAIN(ReportTest)
#include "report_test.moc"
