/*
 * Writes the hull catalogue as a single HTML page held in one byte string. CataloguePageBytes
 * first builds the head, the search controls and the heading row as a QString, then streams a
 * table row for each hull, a card for each hull and at last the script into a PageBytes buffer.
 * Names, notes and cell texts pass through PageText on their way into the markup, while the style
 * and script go in untouched because the page's policy names them by hash. A row and its card find
 * each other through the id that CardId makes from the hull number.
 */
#include "hullfinder/catalogue_page.h"

#include "hullfinder/hull_filter.h"
#include "hullfinder/page_search.h"
#include "hullfinder/search_query.h"
#include "shipcard/card_text.h"

#include <QCryptographicHash>
#include <QFile>
#include <QStringList>

#include <algorithm>
#include <string>

namespace hullfinder {

namespace {

// The page's own style and script, as they stand in it; their hashes go into
// its Content-Security-Policy.
QString Resource(const QString& name) {
    QFile file(QStringLiteral(":/catalogue/") + name);
    if (!file.open(QIODevice::ReadOnly)) {
        // Built into the program: missing only when the build is broken.
        qFatal("the catalogue page's %s is not built in", qPrintable(name));
    }
    // Sha256Source and PageBytes both turn this string back into UTF-8, so the bytes hashed for
    // the policy are the bytes written in the page.
    return QString::fromUtf8(file.readAll());
}

const QString& PageStyle() {
    // Read on the first call and kept until the program ends, so the reference stays valid and the
    // hash and the page use the same text.
    static const QString style = Resource(QStringLiteral("catalogue_page.css"));
    return style;
}

const QString& PageScript() {
    static const QString script = Resource(QStringLiteral("catalogue_page.js"));
    return script;
}

QString Sha256Source(const QString& text) {
    // The single quotes belong to the policy's syntax: without them a browser would not read the
    // value as a hash.
    return QStringLiteral("'sha256-") +
           QString::fromLatin1(
               QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toBase64()) +
           u'\'';
}

// The page as it is written: UTF-8 text, the pictures' data (most of its
// bytes) put in as they are encoded, never widened into a QString.
class PageBytes {
public:
    // Reserving only saves copying as the page grows: a guess that is too low costs time, not
    // correctness.
    explicit PageBytes(std::size_t expected) { bytes_.reserve(expected); }

    PageBytes& operator<<(const QString& text) {
        const QByteArray utf8 = text.toUtf8();
        bytes_.append(utf8.constData(), static_cast<std::size_t>(utf8.size()));
        return *this;
    }

    PageBytes& operator<<(const char* ascii) {
        // Goes in unconverted and unescaped, up to the terminating NUL, so it is meant for the
        // page's own literals and not for game texts.
        bytes_.append(ascii);
        return *this;
    }

    // A PNG file as a data: address, from its base64 when given.
    PageBytes& dataUrl(const QByteArray& png, const QByteArray& given = {}) {
        // An empty `given` means that nothing was encoded ahead. One that is not empty is used
        // without being compared with `png`, so both must come from the same picture.
        const QByteArray base64 = given.isEmpty() ? png.toBase64() : given;
        bytes_.append("data:image/png;base64,");
        bytes_.append(base64.constData(), static_cast<std::size_t>(base64.size()));
        return *this;
    }

    // Moves the text out instead of copying it. The buffer's content is unspecified afterwards, so
    // this has to be the last call.
    std::string take() { return std::move(bytes_); }

private:
    std::string bytes_;
};

// About the page's size: its pictures as base64, and some for each row.
std::size_t ExpectedSize(const CataloguePage& page) {
    constexpr std::size_t kTextOfAPage = 64 * 1024;
    constexpr std::size_t kTextOfAHull = 2 * 1024;
    std::size_t size = kTextOfAPage;
    for (const HullOnPage& hull : page.hulls) {
        // Base64 writes four characters for every three bytes: a hull with 30,000 bytes of PNG
        // counts 40,000 for its pictures and 2,048 for its text. Multiplying before dividing keeps
        // the whole-number division from losing more than a fraction of a byte.
        size += kTextOfAHull +
                static_cast<std::size_t>(hull.cardPng.size() + hull.thumbnailPng.size()) * 4 / 3;
    }
    return size;
}

QString CardId(const shipcard::CardContent& card) {
    // The row's data-card, the name's link and the card's id all take their value from here, so
    // they change together. It is unique on the page as long as no hull number appears twice.
    return QStringLiteral("hull-%1").arg(card.hull);
}

// Text the script sorts by, where it is not the cell's own text.
QString SortText(const shipcard::CardContent& card, ColumnId column) {
    const QVariant value = SortValue(card, column);
    // A value that is not a string is written as a whole number; one that cannot be converted
    // becomes 0.
    return value.typeId() == QMetaType::QString ? value.toString() : QString::number(value.toInt());
}

bool IsLongText(ColumnId column) {
    return shipcard::Describe(column).isLongText;
}

bool SortsAsNumber(ColumnId column) {
    return shipcard::HasNumbers(column);
}

// A race column is headed by the race's short name, the others by their own.
QString HeadingOf(const CataloguePage& page, ColumnId column) {
    const int race = shipcard::RaceOf(column);
    // Races are numbered from 1 and index raceNames directly, so its slot 0 is not read here.
    return race > 0 ? page.raceNames[static_cast<std::size_t>(race)] : Heading(column);
}

QString HeadingRow(const CataloguePage& page) {
    QString html = QStringLiteral("<thead><tr>");
    for (std::size_t i = 0; i < page.columns.size(); ++i) {
        const ColumnId column = page.columns[i];
        // The tag stays open while the attributes are added; both branches of the choice below
        // close it.
        html += QStringLiteral("<th scope=\"col\"");
        if (SortsAsNumber(column)) {
            html += QStringLiteral(" data-kind=\"number\"");
        }
        // The index starts at 0, so a sortedBy of -1 matches no column and no heading is marked as
        // sorted.
        if (static_cast<int>(i) == page.sortedBy) {
            html += page.descending ? QStringLiteral(" aria-sort=\"descending\"")
                                    : QStringLiteral(" aria-sort=\"ascending\"");
        }
        // Both headings are escaped here, so they can serve as attribute and as content. For a
        // race column they are the same text, which leaves out the title and the second span.
        // Passing both to one arg call fills the places in a single pass, so a percent sign in a
        // heading is not taken for a place marker.
        const QString heading = PageText(HeadingOf(page, column));
        const QString shortHeading =
            shipcard::RaceOf(column) > 0 ? heading : PageText(ShortHeading(column));
        // Short on screen, as Hullfinder's are, and whole for screen readers.
        html += shortHeading == heading
                    ? u'>' + heading
                    : QStringLiteral(" title=\"%1\"><span aria-hidden=\"true\">%2</span>"
                                     "<span class=\"whole\">%1</span>")
                          .arg(heading, shortHeading);
        html += QStringLiteral("</th>");
    }
    return html + QStringLiteral("</tr></thead>\n");
}

void Thumbnail(PageBytes& html, const HullOnPage& hull) {
    if (hull.thumbnailPng.isEmpty()) {
        return;
    }
    html << "<img src=\"";
    // The picture's bytes go straight into the buffer and the rest of the tag follows them. The
    // empty alt lets screen readers pass over the picture, as the cell goes on with text of its
    // own.
    html.dataUrl(hull.thumbnailPng) << QStringLiteral("\" width=\"%1\" height=\"%2\" alt=\"\">")
                                           .arg(hull.thumbnailSize.width())
                                           .arg(hull.thumbnailSize.height());
}

// The name, as the link to the hull's card.
QString NameLink(const shipcard::CardContent& card) {
    const QString name = shipcard::TrimmedName(card);
    // A name that is blank once trimmed would leave a link with nothing to click, so hull 57
    // without a name is shown as "hull 57".
    const QString shown =
        name.isEmpty() ? QStringLiteral("<span class=\"unnamed\">hull %1</span>").arg(card.hull)
                       : PageText(name);
    return QStringLiteral("<a href=\"#%1\">%2</a>").arg(CardId(card), shown);
}

void Cell(PageBytes& page, const HullOnPage& hull, ColumnId column, bool linked) {
    const shipcard::CardContent& card = hull.card;
    const QString text = CellText(card, column);
    QString html = QStringLiteral("<td");
    // The long-text test comes first, so such a column gets the tool tip and not the number class,
    // whatever its isNumber says.
    if (IsLongText(column)) {
        // Cut short on screen, as Hullfinder's cells are, whole in the tool tip.
        html += QStringLiteral(" class=\"long\" title=\"%1\"").arg(PageText(text));
    } else if (shipcard::Describe(column).isNumber) {
        html += QStringLiteral(" class=\"number\"");
    }
    const QString sortText = SortText(card, column);
    if (sortText != text) {
        html += QStringLiteral(" data-sort=\"") + PageText(sortText) + u'"';
    }
    html += u'>';
    // The opened cell must be written out before Thumbnail runs, since that writes directly to the
    // page and not into `html`.
    page << html;
    if (column == ColumnId::Name) {
        Thumbnail(page, hull);
    }
    page << (linked ? NameLink(card) : PageText(text)) << "</td>";
}

QString Races(const shipcard::CardContent& card) {
    QStringList races;
    // A hull that races 1, 4 and 11 can build gives "1 4 11", and one that no race can build gives
    // an empty text. The numbers are those that RaceChoice uses as option values.
    for (int race = 1; race <= gamedata::kRaceCount; ++race) {
        if (card.races[static_cast<std::size_t>(race)].canBuild) {
            races << QString::number(race);
        }
    }
    return races.join(u' ');
}

void Row(PageBytes& out, const CataloguePage& page, const HullOnPage& hull) {
    const shipcard::CardContent& card = hull.card;
    // The search's texts, folded as Hullfinder folds them, and the figures
    // its conditions compare.
    const SearchTexts texts = SearchTextsOf(card);
    // The id and the number are filled in first and the texts last, all in one arg call. Filled in
    // one after another, a name holding "%5" would have the note put into it.
    QString html =
        QStringLiteral("<tr data-card=\"%1\" data-hull=\"%2\" data-races=\"%3\" "
                       "data-name=\"%4\" data-note=\"%5\" data-figures=\"%6\">")
            .arg(CardId(card))
            .arg(card.hull)
            .arg(Races(card), PageText(texts.name), PageText(texts.note), FiguresText(card));
    // The name links to the card; without a name column, the first cell does.
    const auto nameAt =
        std::find(page.columns.begin(), page.columns.end(), ColumnId::Name) - page.columns.begin();
    // Without a Name column std::find returns the end and nameAt equals the number of columns.
    // With Name third of five columns it is 2 and stays 2; with none it is 5 and becomes 0, the
    // first cell.
    const auto linkAt = nameAt < static_cast<std::ptrdiff_t>(page.columns.size()) ? nameAt : 0;
    out << html;
    for (std::size_t i = 0; i < page.columns.size(); ++i) {
        Cell(out, hull, page.columns[i], static_cast<std::ptrdiff_t>(i) == linkAt);
    }
    out << "</tr>\n";
}

QString Caption(const shipcard::CardContent& card) {
    // The result is already HTML, so Card puts it in without escaping it again.
    return QStringLiteral("Hull %1: ").arg(card.hull) + PageText(shipcard::TrimmedName(card));
}

void Card(PageBytes& html, const HullOnPage& hull) {
    const shipcard::CardContent& card = hull.card;
    html << QStringLiteral("<figure class=\"card\" id=\"%1\"><img src=\"").arg(CardId(card));
    // The sizes are filled in before the card's text, which may itself hold a percent sign and a
    // digit. The alt carries the whole card as text, so what is painted in the picture can also be
    // read aloud; PageText keeps its line breaks.
    html.dataUrl(hull.cardPng, hull.cardPngBase64)
        << QStringLiteral("\" width=\"%1\" height=\"%2\" alt=\"%3\">"
                          "<figcaption>%4</figcaption>")
               .arg(hull.cardSize.width())
               .arg(hull.cardSize.height())
               .arg(PageText(shipcard::CardAsText(card).trimmed()), Caption(card));
    if (!hull.pictureFailure.isEmpty()) {
        html << QStringLiteral("<p class=\"failure\">No picture on this card: ") +
                    PageText(hull.pictureFailure) + QStringLiteral("</p>");
    }
    html << "</figure>\n";
}

QString RaceChoice(const CataloguePage& page) {
    // The empty value stands for no choice of race; the others are race numbers from 1 to
    // kRaceCount.
    QString html = QStringLiteral("<select id=\"race\"><option value=\"\">Every race</option>");
    for (int race = 1; race <= gamedata::kRaceCount; ++race) {
        html += QStringLiteral("<option value=\"%1\">").arg(race) +
                PageText(page.raceNames[static_cast<std::size_t>(race)]) +
                QStringLiteral("</option>");
    }
    return html + QStringLiteral("</select>");
}

} // namespace

// Goes through the text once, so the ampersands of the references it writes are not escaped in
// turn. A reference already in the text has its ampersand escaped and shows as typed, which is why
// each text must pass through here exactly once. Single quotes are left alone, so an attribute
// holding the result needs double quotes.
QString PageText(const QString& text) {
    QString html;
    html.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'&':
            html += QStringLiteral("&amp;");
            break;
        case u'<':
            html += QStringLiteral("&lt;");
            break;
        case u'>':
            html += QStringLiteral("&gt;");
            break;
        case u'"':
            html += QStringLiteral("&quot;");
            break;
        case 0:
            html += QChar(0xFFFD);
            break;
        default:
            // C0 controls as references, which readers keep (a carriage
            // return written as is would become a line feed). The C1 ones stay
            // characters: as references they would be read as Windows-1252.
            if (c.unicode() < 0x20 && c != u'\n' && c != u'\t') {
                // The number is decimal: U+001B is written as reference 27, and a carriage return
                // as 13.
                html += QStringLiteral("&#%1;").arg(c.unicode());
            } else {
                html += c;
            }
        }
    }
    return html;
}

std::string CataloguePageBytes(const CataloguePage& page) {
    const QString folder = PageText(page.gameFolderName);
    const QString program = PageText(page.program);
    // The policy stands ahead of the style and the script because a policy in a meta element does
    // not govern what comes before it. The empty data: icon keeps browsers from asking for a
    // favicon. One arg call fills all four places, so a percent sign in the folder's name stays as
    // it is.
    QString html =
        QStringLiteral(
            "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
            "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; "
            "img-src data:; style-src %1; script-src %2; base-uri 'none'; form-action 'none'\">\n"
            "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
            "<meta name=\"generator\" content=\"%3\">\n"
            "<link rel=\"icon\" href=\"data:,\">\n"
            "<title>Hulls of %4</title>\n")
            .arg(Sha256Source(PageStyle()), Sha256Source(PageScript()), program, folder);
    // Nothing may be added between the tags and the style, not even a line break: the browser
    // hashes the element's whole text and would refuse a style that differs by one character.
    html += QStringLiteral("<style>") + PageStyle() + QStringLiteral("</style>\n</head>\n<body>\n");
    html += QStringLiteral("<header>\n<h1>Hulls of %1</h1>\n"
                           "<p>From the game folder %1, by %2.</p>\n")
                .arg(folder, program);
    if (!page.date.isEmpty()) {
        html += QStringLiteral("<p>Made on %1.</p>\n").arg(PageText(page.date));
    }
    html += QStringLiteral("</header>\n<main>\n<div>\n");
    // The controls start hidden, and nothing in the markup shows them, so a reader without script
    // does not meet a search that cannot work. The JSON's double quotes become references inside
    // data-columns, and the browser turns them back when the attribute is read.
    html +=
        QStringLiteral("<div class=\"controls\" id=\"controls\" hidden>"
                       "<label for=\"search\">Search</label> <input type=\"search\" id=\"search\" "
                       "placeholder=\"%1\" autocomplete=\"off\" aria-describedby=\"unread\" "
                       "data-columns=\"%2\">"
                       "<label for=\"race\">Race</label> ")
            .arg(PageText(SearchExample()), PageText(ConditionNamesJson()));
    html += RaceChoice(page);
    html += QStringLiteral("<p id=\"count\" role=\"status\"></p>"
                           "<p id=\"unread\" role=\"status\"></p></div>\n");
    html += QStringLiteral("<div class=\"table-region\" tabindex=\"0\" role=\"region\" "
                           "aria-labelledby=\"hulls-caption\">\n<table id=\"hulls\">\n"
                           "<caption id=\"hulls-caption\">Hulls</caption>\n");
    html += HeadingRow(page);
    html += QStringLiteral("<tbody>\n");
    // From here the page grows as bytes, so the pictures are not held at two bytes a character.
    PageBytes bytes(ExpectedSize(page));
    bytes << html;
    for (const HullOnPage& hull : page.hulls) {
        Row(bytes, page, hull);
    }
    bytes << "</tbody>\n</table>\n</div>\n</div>\n<section id=\"cards\" "
             "aria-labelledby=\"cards-heading\">\n"
             "<h2 id=\"cards-heading\">Cards</h2>\n";
    // A second pass over the same hulls, so the cards stand below the finished table in the order
    // of its rows.
    for (const HullOnPage& hull : page.hulls) {
        Card(bytes, hull);
    }
    // The script comes last because it runs as soon as it is read, when the table and the cards
    // already exist. It is written unescaped, as script content is not decoded, so it must not
    // contain its own closing tag.
    bytes << "</section>\n</main>\n<script>" << PageScript() << "</script>\n</body>\n</html>\n";
    return bytes.take();
}

QString CataloguePageText(const CataloguePage& page) {
    // Widens the whole page, pictures included, while the byte string is still held, so it takes
    // about three times the memory of the bytes alone.
    return QString::fromStdString(CataloguePageBytes(page));
}

} // namespace hullfinder
