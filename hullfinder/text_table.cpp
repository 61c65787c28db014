/*
 * Turns a table of texts into tab-separated text and an HTML document, and packs both into one
 * clipboard object. Both forms start from the same TextTable, and an empty heading list leaves out
 * the heading line in each.
 */
#include "hullfinder/text_table.h"

#include "hullfinder/hull_columns.h"

namespace hullfinder {

namespace {

void AppendTsvLine(QString& text, const QStringList& cells) {
    for (qsizetype i = 0; i < cells.size(); ++i) {
        if (i > 0) {
            text += u'\t';
        }
        // Tabs are replaced after OneLine, since one left in a cell would start a new column: the
        // cells "a\tb" and "c" become "a b", a tab, "c".
        QString cell = OneLine(cells[i]);
        cell.replace(u'\t', u' ');
        text += cell;
    }
    text += u'\n';
}

void AppendHtmlRow(QString& html, const QStringList& cells, const QString& tag) {
    html += QStringLiteral("<tr>");
    for (const QString& cell : cells) {
        // Only the cell is escaped, so "<" becomes "&lt;"; the tag goes in as given and must be a
        // plain element name.
        html += u'<' + tag + u'>' + cell.toHtmlEscaped() + QStringLiteral("</") + tag + u'>';
    }
    html += QStringLiteral("</tr>\n");
}

} // namespace

QString TsvText(const TextTable& table) {
    QString text;
    if (!table.headings.isEmpty()) {
        AppendTsvLine(text, table.headings);
    }
    for (const QStringList& row : table.rows) {
        AppendTsvLine(text, row);
    }
    return text;
}

QString HtmlText(const TextTable& table) {
    QString html = QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"></head>"
                                  "<body>\n<table>\n");
    if (!table.headings.isEmpty()) {
        AppendHtmlRow(html, table.headings, QStringLiteral("th"));
    }
    for (const QStringList& row : table.rows) {
        AppendHtmlRow(html, row, QStringLiteral("td"));
    }
    html += QStringLiteral("</table>\n</body></html>\n");
    return html;
}

std::unique_ptr<QMimeData> TableMimeData(const TextTable& table) {
    auto data = std::make_unique<QMimeData>();
    data->setText(TsvText(table));
    data->setHtml(HtmlText(table));
    return data;
}

} // namespace hullfinder
