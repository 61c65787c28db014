#pragma once

// A table of texts for the clipboard: a heading row and rows of cells, as
// tab-separated text and as an HTML table, so that a spreadsheet takes each
// value into a cell of its own and an editor gets plain lines.

#include <QMimeData>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace hullfinder {

struct TextTable {
    QStringList headings;
    std::vector<QStringList> rows;
};

// One line per row, the headings first, cells separated by tabs, each line
// ending in a line feed; a tab or line break inside a cell becomes a blank.
QString TsvText(const TextTable& table);

// An HTML document with the table: headings in <th>, cells in <td>, every
// text escaped.
QString HtmlText(const TextTable& table);

// Clipboard data with TsvText as text/plain and HtmlText as text/html.
std::unique_ptr<QMimeData> TableMimeData(const TextTable& table);

} // namespace hullfinder
