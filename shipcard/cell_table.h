#pragma once

// A table for spreadsheets and the clipboard, as a value: a heading row, then
// rows of cells, each a text or a number. Its views: tab-separated text,
// comma-separated text, an HTML table, and clipboard data holding a plain
// text and the HTML table together. Any program's table can use it; nothing
// here knows of hulls.

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QMimeData;

namespace shipcard {

// One cell. A text cell is text whatever it holds: a reader must not take
// "007", "1/2", "TRUE", "3E5" or "=1+2" for a number, a date, a truth value
// or a formula. A number cell holds a number, which sorts as a number.
// How a cell stands out where a table has type and colour (its HTML): in
// bold, and in a colour "#rrggbb" (empty: the reader's own). The text views
// have none.
struct CellStyle {
    bool bold = false;
    QString colour;

    bool operator==(const CellStyle&) const = default;
};

struct Cell {
    QString text; // what the cell shows; for a number, its decimal form
    bool isNumber = false;
    double number = 0; // the value of a number cell
    CellStyle style;

    static Cell Text(QString text);
    // The text is the shortest decimal form with up to 15 significant
    // digits: "6001", "-32768", "0.5".
    static Cell Number(double value);
    // A number shown with `decimals` digits after the point ("2.50"); its
    // value is the one shown, so that every reader of a table sees the same.
    static Cell Decimal(double value, int decimals);

    bool operator==(const Cell&) const = default;
};

using CellRow = std::vector<Cell>;

struct CellTable {
    QStringList headings;      // the heading row, all text; no heading row when empty
    std::vector<CellRow> rows; // rows may be shorter or longer than the headings

    bool operator==(const CellTable&) const = default;
};

// Tab-separated text in the form spreadsheets write and read their own: one
// line per row, the heading row first, each line ending in a line feed. A tab
// or a line break inside a cell becomes a blank (a CR LF pair one blank),
// since the format has no other way to hold them; a cell that then holds a
// double quote is put in double quotes, each of its quotes doubled.
QString TsvText(const CellTable& table);

// Comma-separated text as RFC 4180 asks, one line per row ending in a line
// feed: a cell holding a comma, a double quote or a line break is put in
// double quotes, each of its quotes doubled; nothing else is quoted.
QString CsvText(const CellTable& table);

// A whole HTML document, UTF-8 and declaring so, with the table as one
// <table>: the headings in <th>, each row in <tr>, every cell's text exactly
// (line breaks as <br>, blanks that HTML would merge or drop as character
// references). Text cells carry the marks by which spreadsheets keep a cell as
// text (LibreOffice's sdnum text format, the office "\@" number format and
// x:str, a web spreadsheet's data-sheets-value string), number cells their
// value (sdval, x:num, data-sheets-value number). A cell's style is given
// twice, as the cell's CSS (office suites, web spreadsheets) and as <b> and
// <font color> around its text (LibreOffice reads only those).
QString HtmlText(const CellTable& table);

// Clipboard data offering `plainText` as text/plain and the table's HtmlText
// as text/html. The caller owns it (QClipboard::setMimeData takes it over).
std::unique_ptr<QMimeData> ClipboardData(const QString& plainText, const CellTable& table);

// Clipboard data for a table pasted as cells: its TsvText as text/plain and
// its HtmlText as text/html.
std::unique_ptr<QMimeData> TableClipboardData(const CellTable& table);

} // namespace shipcard
