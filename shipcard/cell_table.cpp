#include "shipcard/cell_table.h"

#include <QMimeData>

#include <algorithm>
#include <cmath>

namespace shipcard {

namespace {

bool IsLineBreak(QChar c) {
    return c == u'\r' || c == u'\n';
}

bool IsCrLf(const QString& text, qsizetype i) {
    return text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n';
}

// What a separated-values line of its own needs: tabs and line breaks as
// blanks, a CR LF pair as one.
QString OnOneLine(const QString& text) {
    QString line;
    line.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (IsCrLf(text, i)) {
            continue;
        }
        line.append(IsLineBreak(text[i]) || text[i] == u'\t' ? QChar(u' ') : text[i]);
    }
    return line;
}

QString Quoted(const QString& field) {
    QString quoted = field;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString TsvField(const QString& text) {
    const QString field = OnOneLine(text);
    return field.contains(u'"') ? Quoted(field) : field;
}

QString CsvField(const QString& field) {
    const bool quote = std::any_of(field.begin(), field.end(), [](QChar c) {
        return c == u',' || c == u'"' || IsLineBreak(c);
    });
    return quote ? Quoted(field) : field;
}

CellRow HeadingRow(const QStringList& headings) {
    CellRow row;
    for (const QString& heading : headings) {
        row.push_back(Cell::Text(heading));
    }
    return row;
}

// The heading row, when there is one, then the rows.
std::vector<CellRow> AllRows(const CellTable& table) {
    std::vector<CellRow> rows;
    if (!table.headings.isEmpty()) {
        rows.push_back(HeadingRow(table.headings));
    }
    rows.insert(rows.end(), table.rows.begin(), table.rows.end());
    return rows;
}

QString Separated(const CellTable& table, QChar separator, QString (*field)(const QString&)) {
    QString text;
    for (const CellRow& row : AllRows(table)) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0) {
                text += separator;
            }
            text += field(row[i].text);
        }
        text += u'\n';
    }
    return text;
}

// A text as a JSON string, for the value a web spreadsheet reads.
QString JsonString(const QString& text) {
    QString json = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c == u'"' || c == u'\\') {
            json += u'\\';
            json += c;
        } else if (c.unicode() < 0x20) {
            json += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        } else {
            json += c;
        }
    }
    return json + u'"';
}

bool IsBlank(const QString& text, qsizetype i) {
    return i >= 0 && i < text.size() && text[i] == u' ';
}

// A cell's text as element content that an HTML reader takes back as it is:
// line breaks as <br>, and the blanks it would merge or drop (first, last,
// or next to another blank) as character references, like tabs and the
// other control characters.
QString HtmlContent(const QString& text) {
    QString html;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (IsCrLf(text, i)) {
            continue;
        }
        if (IsLineBreak(c)) {
            html += QStringLiteral("<br>");
        } else if (c == u' ') {
            const bool kept =
                i > 0 && i + 1 < text.size() && !IsBlank(text, i - 1) && !IsBlank(text, i + 1);
            html += kept ? QStringLiteral(" ") : QStringLiteral("&#32;");
        } else if (c.unicode() < 0x20) {
            html += QStringLiteral("&#%1;").arg(c.unicode());
        } else {
            html += QString(c).toHtmlEscaped();
        }
    }
    return html;
}

QString HtmlCell(const QString& tag, const Cell& cell) {
    QString marks;
    if (cell.isNumber) {
        marks = QStringLiteral(" x:num=\"%1\" sdval=\"%1\" data-sheets-value=\"%2\"")
                    .arg(cell.text,
                         QStringLiteral("{\"1\":3,\"3\":%1}").arg(cell.text).toHtmlEscaped());
    } else if (!cell.text.isEmpty()) {
        marks = QStringLiteral(" class=\"text\" x:str sdnum=\"1033;0;@\" data-sheets-value=\"%1\"")
                    .arg(QStringLiteral("{\"1\":2,\"2\":%1}")
                             .arg(JsonString(cell.text))
                             .toHtmlEscaped());
    }
    QString content = HtmlContent(cell.text);
    const CellStyle& style = cell.style;
    if (style.bold || !style.colour.isEmpty()) {
        QString css;
        if (style.bold) {
            css += QStringLiteral("font-weight:bold;");
            content = QStringLiteral("<b>") + content + QStringLiteral("</b>");
        }
        if (!style.colour.isEmpty()) {
            const QString colour = style.colour.toHtmlEscaped();
            css += QStringLiteral("color:") + colour + u';';
            content = QStringLiteral("<font color=\"") + colour + QStringLiteral("\">") + content +
                      QStringLiteral("</font>");
        }
        marks += QStringLiteral(" style=\"") + css + u'"';
    }
    return u'<' + tag + marks + u'>' + content + QStringLiteral("</") + tag + u'>';
}

// The "\@" number format is the office suites' text format; pre-wrap keeps
// blanks and line breaks where a browser shows the table.
const QString kHtmlStart = QStringLiteral(
    "<!DOCTYPE html>\n"
    "<html><head><meta charset=\"utf-8\">\n"
    "<style>td.text,th.text{mso-number-format:\"\\@\"}br{mso-data-placement:same-cell}"
    "td,th{white-space:pre-wrap}</style>\n"
    "</head><body><table>\n");
const QString kHtmlEnd = QStringLiteral("</table></body></html>\n");

} // namespace

Cell Cell::Text(QString text) {
    Cell cell;
    cell.text = std::move(text);
    return cell;
}

Cell Cell::Number(double value) {
    Cell cell;
    // Whole numbers of up to 15 digits, the figures of every table, read the
    // same either way; the integer form is several times quicker to make.
    const bool whole = std::trunc(value) == value && std::fabs(value) < 1e15;
    cell.text =
        whole ? QString::number(static_cast<qint64>(value)) : QString::number(value, 'g', 15);
    cell.isNumber = true;
    cell.number = value;
    return cell;
}

Cell Cell::Decimal(double value, int decimals) {
    Cell cell;
    cell.text = QString::number(value, 'f', decimals);
    cell.isNumber = true;
    cell.number = cell.text.toDouble();
    return cell;
}

QString TsvText(const CellTable& table) {
    return Separated(table, u'\t', TsvField);
}

QString CsvText(const CellTable& table) {
    return Separated(table, u',', CsvField);
}

QString HtmlText(const CellTable& table) {
    QString html = kHtmlStart;
    const std::vector<CellRow> rows = AllRows(table);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const QString tag =
            r == 0 && !table.headings.isEmpty() ? QStringLiteral("th") : QStringLiteral("td");
        html += QStringLiteral("<tr>");
        for (const Cell& cell : rows[r]) {
            html += HtmlCell(tag, cell);
        }
        html += QStringLiteral("</tr>\n");
    }
    return html + kHtmlEnd;
}

std::unique_ptr<QMimeData> ClipboardData(const QString& plainText, const CellTable& table) {
    auto data = std::make_unique<QMimeData>();
    data->setText(plainText);
    data->setHtml(HtmlText(table));
    return data;
}

std::unique_ptr<QMimeData> TableClipboardData(const CellTable& table) {
    return ClipboardData(TsvText(table), table);
}

} // namespace shipcard
