// A table of cells as text, HTML and clipboard data, with no widget: how a
// field is quoted in TSV and CSV, how a text and a number cell are written in
// HTML so that spreadsheets take them back as they are, and the clipboard's
// two forms.

#include "shipcard/cell_table.h"

#include <QMimeData>
#include <QTest>

using shipcard::Cell;
using shipcard::CellTable;

namespace {

// The table gets no headings and a single row, so a writer's output is just the field under test
// and its line end.
CellTable OneCell(const QString& text) {
    CellTable table;
    table.rows.push_back({Cell::Text(text)});
    return table;
}

// The document's table rows, between the <table> tags.
QString TableRows(const QString& html) {
    // The line feed is part of the search: a table tag followed by anything else counts as not
    // found.
    const qsizetype start = html.indexOf(QStringLiteral("<table>\n"));
    const qsizetype end = html.indexOf(QStringLiteral("</table>"));
    // indexOf gives -1 for a missing tag, and a missing end tag then also falls below start. The
    // whole document goes back as the result, so the caller's comparison fails and prints it.
    if (start < 0 || end < start) {
        return QStringLiteral("no table in: ") + html;
    }
    // The 8 is the length of the opening tag, seven characters, and its line feed. With start at
    // 100 and end at 150 this takes the 42 characters from 108 on, so the result begins with the
    // first row and keeps the last row's line feed.
    return html.mid(start + 8, end - start - 8);
}

// Builds the expected markup of one text cell. It escapes nothing: json must come with its quotes
// and both escapes done, content with its HTML escapes. The three-argument arg() fills all places
// in one pass, so a percent sign in the values is not taken for a place marker, and %1 serves both
// the opening and the closing tag.
QString TextCell(const QString& tag, const QString& json, const QString& content) {
    return QStringLiteral("<%1 class=\"text\" x:str sdnum=\"1033;0;@\" "
                          "data-sheets-value=\"{&quot;1&quot;:2,&quot;2&quot;:%2}\">%3</%1>")
        .arg(tag, json, content);
}

} // namespace

// Qt Test runs the private slots in the order declared. A slot ending in _data fills the table for
// the test of the same name, which then runs once for each row. The tests share no members, since
// each builds its own cells, so they can be run singly or moved.
class CellTableTest : public QObject {
    Q_OBJECT

private slots:
    void tsvField_data();
    void tsvField();
    void csvField_data();
    void csvField();
    void rowsAndHeadings();
    void numberText_data();
    void numberText();
    void htmlTextCell_data();
    void htmlTextCell();
    void htmlNumbersHeadingsAndEmptyCells();
    void htmlStyledCells();
    void htmlDocument();
    void clipboardData();
};

// A TSV field must not hold a tab or a line break, which would shift the cells after it, so those
// become blanks. A quote character is what brings quoting here: it is doubled and the field is
// wrapped in a pair of quotes.
void CellTableTest::tsvField_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");

    QTest::newRow("plain") << "STAR WEAVER"
                           << "STAR WEAVER";
    // One empty cell still makes a row, so the whole text is a lone line feed.
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("comma, not quoted") << "Dor, the Old"
                                       << "Dor, the Old";
    // The two quotes of the text are doubled to four and the wrapping pair makes six.
    QTest::newRow("a quote first") << "\"Q\" START, X"
                                   << "\"\"\"Q\"\" START, X\"";
    QTest::newRow("a quote inside") << "Say \"Hi\""
                                    << "\"Say \"\"Hi\"\"\"";
    // One quote doubled makes two, and the wrapping pair makes four.
    QTest::newRow("a lone quote") << "\""
                                  << "\"\"\"\"";
    QTest::newRow("tab becomes a blank") << "BIG\tRED"
                                         << "BIG RED";
    // CR LF has to be taken as a pair. Replacing character by character would leave two blanks
    // between A and B.
    QTest::newRow("CR LF one blank, CR and LF one each") << "A\r\nB\rC\nD"
                                                         << "A B C D";
    // Both rules apply to the same field: the tab is replaced even though the field ends up in
    // quotes.
    QTest::newRow("tab and quote: blank, then quoted") << "a\t\"b\""
                                                       << "\"a \"\"b\"\"\"";
    // TSV has no mark for a text cell, so the characters go out unchanged; the HTML form carries
    // such a mark.
    QTest::newRow("formula-like, as it is") << "=1+2"
                                            << "=1+2";
    QTest::newRow("blanks at both ends kept") << " 007 "
                                              << " 007 ";
}

void CellTableTest::tsvField() {
    QFETCH(QString, text);
    QFETCH(QString, field);

    // The line feed ends the row and does not belong to the field; the last row has one too.
    QCOMPARE(shipcard::TsvText(OneCell(text)), field + u'\n');
}

// CSV replaces nothing. A comma, a quote, a CR or an LF puts the field in quotes, and inside them
// the text stays as it is but for doubled quotes.
void CellTableTest::csvField_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");

    QTest::newRow("plain") << "STAR WEAVER"
                           << "STAR WEAVER";
    QTest::newRow("comma") << "Dor, the Old"
                           << "\"Dor, the Old\"";
    QTest::newRow("a quote first") << "\"Q\" START, X"
                                   << "\"\"\"Q\"\" START, X\"";
    // The two kinds of line break stay different: CR LF is not turned into LF.
    QTest::newRow("line breaks kept inside quotes") << "A\r\nB\nC"
                                                    << "\"A\r\nB\nC\"";
    // A carriage return alone is enough to need quotes, since readers may take it for the end of a
    // row.
    QTest::newRow("a lone CR") << "A\rB"
                               << "\"A\rB\"";
    // The tab separates nothing in CSV, so it neither becomes a blank nor brings quotes.
    QTest::newRow("tab, not quoted") << "BIG\tRED"
                                     << "BIG\tRED";
    QTest::newRow("blanks kept, not quoted") << " 007 "
                                             << " 007 ";
}

void CellTableTest::csvField() {
    QFETCH(QString, text);
    QFETCH(QString, field);

    QCOMPARE(shipcard::CsvText(OneCell(text)), field + u'\n');
}

void CellTableTest::rowsAndHeadings() {
    CellTable table;
    // Rows of two, one and three cells: short rows get no separators to fill them up. The third
    // row starts with two empty cells, so two separators stand before 0.5.
    table.rows = {{Cell::Number(1), Cell::Text(QStringLiteral("a b"))},
                  {Cell::Number(-2)},
                  {Cell::Text(QString()), Cell::Text(QString()), Cell::Number(0.5)}};

    // Without headings no heading row; rows as long as their cells.
    QCOMPARE(shipcard::TsvText(table), QStringLiteral("1\ta b\n-2\n\t\t0.5\n"));
    QCOMPARE(shipcard::CsvText(table), QStringLiteral("1,a b\n-2\n,,0.5\n"));

    // Headings pass through the same quoting as cells. The second one needs it in TSV for its
    // quotes, and in CSV for its comma as well.
    table.headings = QStringList{QStringLiteral("Hull"), QStringLiteral("Say \"x\", y")};
    QCOMPARE(shipcard::TsvText(table),
             QStringLiteral("Hull\t\"Say \"\"x\"\", y\"\n1\ta b\n-2\n\t\t0.5\n"));
    QCOMPARE(shipcard::CsvText(table),
             QStringLiteral("Hull,\"Say \"\"x\"\", y\"\n1,a b\n-2\n,,0.5\n"));
    // No headings and no rows give no text at all, not even the line feed that a row with one
    // empty cell has.
    QCOMPARE(shipcard::TsvText(CellTable{}), QString());
}

// The text of a number has at most 15 significant digits, without trailing zeros or a decimal
// point for whole values.
void CellTableTest::numberText_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("whole") << 6001.0 << "6001";
    QTest::newRow("negative") << -32768.0 << "-32768";
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("whole, 15 digits") << 999999999999999.0 << "999999999999999";
    // Sixteen digits are one too many, so the value goes to exponent form and the last digit is
    // rounded away: 1.234567890123456 becomes 1.23456789012346.
    QTest::newRow("whole, 16 digits") << 1234567890123456.0 << "1.23456789012346e+15";
    QTest::newRow("a half") << 0.5 << "0.5";
    // The zero before the point is not a significant digit, so 15 threes follow it.
    QTest::newRow("a third, 15 digits") << 1.0 / 3 << "0.333333333333333";
}

void CellTableTest::numberText() {
    QFETCH(double, value);
    QFETCH(QString, text);

    const Cell cell = Cell::Number(value);
    QVERIFY(cell.isNumber);
    QCOMPARE(cell.number, value);
    QCOMPARE(cell.text, text);
    // The kind of a cell comes from the function that made it and not from how its text looks:
    // "6001" given as text stays text.
    QVERIFY(!Cell::Text(text).isNumber);
}

// The json column is escaped twice, first as a JSON string, then as an HTML attribute. The content
// column has the HTML escapes alone, so the two differ for quotes, backslashes, blanks and control
// characters.
void CellTableTest::htmlTextCell_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("json");    // the data-sheets-value string, attribute-escaped
    QTest::addColumn<QString>("content"); // between the tags

    QTest::newRow("digits stay text") << "007"
                                      << "&quot;007&quot;"
                                      << "007";
    QTest::newRow("formula-like") << "=1+2"
                                  << "&quot;=1+2&quot;"
                                  << "=1+2";
    // In the attribute a quote first becomes a backslash and a quote for JSON, then the quote
    // turns into its HTML entity while the backslash stays. Doing the two steps in the other order
    // would give different text.
    QTest::newRow("quotes and a comma") << "\"Q\" START, X"
                                        << "&quot;\\&quot;Q\\&quot; START, X&quot;"
                                        << "&quot;Q&quot; START, X";
    // JSON leaves these characters alone, so the HTML step must escape them; otherwise a reader
    // would take the text for a bold tag.
    QTest::newRow("markup characters") << "<b>&"
                                       << "&quot;&lt;b&gt;&amp;&quot;"
                                       << "&lt;b&gt;&amp;";
    // The backslash is doubled for JSON alone; in HTML content it has no special meaning.
    QTest::newRow("a backslash") << "a\\b"
                                 << "&quot;a\\\\b&quot;"
                                 << "a\\b";
    QTest::newRow("letters beyond ASCII as they are")
        << QString::fromUtf8("CAF\u00c9 \u20ac \u0153")
        << QString::fromUtf8("&quot;CAF\u00c9 \u20ac \u0153&quot;")
        << QString::fromUtf8("CAF\u00c9 \u20ac \u0153");
    // HTML readers merge runs of blanks and drop those at the ends.
    QTest::newRow("two blanks") << "a  b"
                                << "&quot;a  b&quot;"
                                << "a&#32;&#32;b";
    // The single blank between the letters stays a plain one, as HTML readers keep it; just the
    // outer two are written as character references.
    QTest::newRow("blanks at both ends") << " a b "
                                         << "&quot; a b &quot;"
                                         << "&#32;a b&#32;";
    // The JSON value keeps CR and LF apart, so the exact text can be read back. The visible
    // content makes one break of each CR LF, CR or LF, so four lines need three breaks.
    QTest::newRow("line breaks: CR LF, CR, LF") << "A\r\nB\rC\nD"
                                                << "&quot;A\\u000d\\u000aB\\u000dC\\u000aD&quot;"
                                                << "A<br>B<br>C<br>D";
    QTest::newRow("a tab") << "a\tb"
                           << "&quot;a\\u0009b&quot;"
                           << "a&#9;b";
}

void CellTableTest::htmlTextCell() {
    QFETCH(QString, text);
    QFETCH(QString, json);
    QFETCH(QString, content);

    // This compares strings, not parsed markup, so the order of the attributes and the blanks
    // between them count too.
    QCOMPARE(TableRows(shipcard::HtmlText(OneCell(text))),
             QStringLiteral("<tr>") + TextCell(QStringLiteral("td"), json, content) +
                 QStringLiteral("</tr>\n"));
}

void CellTableTest::htmlNumbersHeadingsAndEmptyCells() {
    CellTable table;
    table.headings = QStringList{QStringLiteral("Hull"), QStringLiteral("=1+2")};
    // The second row has one cell under two headings and is not filled up, as in the text forms.
    table.rows = {{Cell::Number(-32768), Cell::Text(QString())}, {Cell::Number(0.5)}};

    // Headings are marked as text like other text cells, so "=1+2" stays a heading. An empty text
    // cell is a bare td without marks. A number is written the same way in its attributes and its
    // content, and stands in the JSON without quotes.
    QCOMPARE(TableRows(shipcard::HtmlText(table)),
             QStringLiteral("<tr>") +
                 TextCell(QStringLiteral("th"), QStringLiteral("&quot;Hull&quot;"),
                          QStringLiteral("Hull")) +
                 TextCell(QStringLiteral("th"), QStringLiteral("&quot;=1+2&quot;"),
                          QStringLiteral("=1+2")) +
                 QStringLiteral(
                     "</tr>\n"
                     "<tr><td x:num=\"-32768\" sdval=\"-32768\" "
                     "data-sheets-value=\"{&quot;1&quot;:3,&quot;3&quot;:-32768}\">-32768</td>"
                     "<td></td></tr>\n"
                     "<tr><td x:num=\"0.5\" sdval=\"0.5\" "
                     "data-sheets-value=\"{&quot;1&quot;:3,&quot;3&quot;:0.5}\">0.5</td></tr>\n"));
}

void CellTableTest::htmlStyledCells() {
    // Bold and coloured as the cell's CSS, and within it as <b> and <font>;
    // a number stays a number, and the text views show none of it.
    Cell highest = Cell::Number(6005);
    // The style takes bold first, then the colour. This cell sets both, and the next two set one
    // each, so that each part is seen to work alone.
    highest.style = {true, QStringLiteral("#006e00")};
    Cell boldText = Cell::Text(QStringLiteral("a<b"));
    boldText.style.bold = true;
    Cell coloured = Cell::Number(7);
    coloured.style.colour = QStringLiteral("#aa0000");
    CellTable table;
    table.rows = {{highest, boldText, coloured}};
    // The style attribute comes last in the tag, with bold before colour, and the font tag goes
    // round the b tag. A part that is not set leaves out both its CSS and its tag. The text inside
    // is still escaped.
    QCOMPARE(
        TableRows(shipcard::HtmlText(table)),
        QStringLiteral("<tr><td x:num=\"6005\" sdval=\"6005\" "
                       "data-sheets-value=\"{&quot;1&quot;:3,&quot;3&quot;:6005}\" "
                       "style=\"font-weight:bold;color:#006e00;\">"
                       "<font color=\"#006e00\"><b>6005</b></font></td>"
                       "<td class=\"text\" x:str sdnum=\"1033;0;@\" "
                       "data-sheets-value=\"{&quot;1&quot;:2,&quot;2&quot;:&quot;a&lt;b&quot;}\" "
                       "style=\"font-weight:bold;\"><b>a&lt;b</b></td>"
                       "<td x:num=\"7\" sdval=\"7\" "
                       "data-sheets-value=\"{&quot;1&quot;:3,&quot;3&quot;:7}\" "
                       "style=\"color:#aa0000;\"><font color=\"#aa0000\">7</font></td>"
                       "</tr>\n"));
    // The text form escapes no markup either: "a<b" comes out as it was given.
    QCOMPARE(shipcard::TsvText(table), QStringLiteral("6005\ta<b\t7\n"));
}

void CellTableTest::htmlDocument() {
    const QString html = shipcard::HtmlText(OneCell(QStringLiteral("x")));

    QVERIFY2(
        html.startsWith(QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">")),
        qPrintable(html));
    // The office suites' text format for the marked cells.
    QVERIFY2(html.contains(QStringLiteral("td.text,th.text{mso-number-format:\"\\@\"}")),
             qPrintable(html));
    QVERIFY(html.endsWith(QStringLiteral("</table></body></html>\n")));
    // TableRows looks at the first table alone, so a second one would go unnoticed by the other
    // tests.
    QCOMPARE(html.count(QStringLiteral("<table>")), 1);
}

void CellTableTest::clipboardData() {
    CellTable table;
    table.headings = QStringList{QStringLiteral("Name")};
    table.rows = {{Cell::Text(QStringLiteral("Say \"Hi\""))}};

    // The data comes as a unique_ptr, so the caller owns it until it is released to the clipboard.
    const std::unique_ptr<QMimeData> cells = shipcard::TableClipboardData(table);
    QVERIFY(cells->hasText());
    QVERIFY(cells->hasHtml());
    QCOMPARE(cells->text(), QStringLiteral("Name\n\"Say \"\"Hi\"\"\"\n"));
    QCOMPARE(cells->html(), shipcard::HtmlText(table));
    // The raw bytes are checked as well, since they must be UTF-8 to agree with the charset the
    // document declares.
    QCOMPARE(cells->data(QStringLiteral("text/html")), shipcard::HtmlText(table).toUtf8());

    // Here the caller gives the plain text, and the table supplies the HTML alone.
    const std::unique_ptr<QMimeData> card =
        shipcard::ClipboardData(QStringLiteral("the card\n"), table);
    QCOMPARE(card->text(), QStringLiteral("the card\n"));
    QCOMPARE(card->html(), shipcard::HtmlText(table));
}

// This main starts a QCoreApplication, so the test needs no display; QMimeData works without one.
// The moc include after it is needed because a class with Q_OBJECT is defined in a .cpp file.
QTEST_GUILESS_MAIN(CellTableTest)
#include "cell_table_test.moc"
