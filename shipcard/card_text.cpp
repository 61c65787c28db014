/*
 * Formats one card in two ways, as lines of plain text and as rows of cells. Both take the weapons
 * and figures from FigureLines and the races from BuilderNames, and add the ores, cloak notice and
 * note themselves in the same order, so a new item has to be added to each. NoteOnOneLine stands
 * apart and flattens a note that must fit a single cell.
 */
#include "shipcard/card_text.h"

#include "shipcard/card_captions.h"
#include "shipcard/hull_columns.h"
#include "shipcard/hull_rules.h"

#include <QStringList>

#include <vector>

namespace shipcard {

namespace {

// The caption is a bare pointer that owns nothing, so it must point to text that outlives the
// line, as the string literals used here do.
struct FigureLine {
    const char* caption;
    std::int16_t figure;
};

// The weapons, then the figures, in the card's order. The same choice as the
// card's weapons lines: bays win over tubes.
std::vector<FigureLine> FigureLines(const CardContent& card) {
    // A weapon with a count of zero gets no line. With 4 beams, 0 bays and 6 tubes the list starts
    // "Beam Weapons", "Torp Tubes"; with 2 bays as well, the tubes are left out.
    std::vector<FigureLine> lines;
    if (card.beams > 0) {
        lines.push_back({"Beam Weapons", card.beams});
    }
    if (card.bays > 0) {
        lines.push_back({"Fighter Bays", card.bays});
    } else if (card.tubes > 0) {
        lines.push_back({"Torp Tubes", card.tubes});
    }
    const char* const captions[] = {"Mass",       "Cargo Room", "Fuel Tank", "Engines",
                                    "Tech Level", "Crew Size",  "Hull Cost"};
    const std::array<std::int16_t, 10> figures = Figures(card);
    // Stops after the seven captions: figures 7 to 9 are the ores, which the callers add in a
    // layout of their own.
    for (std::size_t i = 0; i < std::size(captions); ++i) {
        lines.push_back({captions[i], figures[i]});
    }
    return lines;
}

const QString kNoBuilder = QStringLiteral("No race can build it.");

} // namespace

QString CardAsText(const CardContent& card) {
    if (!card.showsHull()) {
        return {};
    }
    QStringList lines{TrimmedName(card)};
    for (const FigureLine& line : FigureLines(card)) {
        lines << QStringLiteral("%1: %2").arg(QLatin1String(line.caption), FigureText(line.figure));
    }
    lines << QStringLiteral("Ore needed to build: Duranium %1, Tritanium %2, Molybdenum %3")
                 .arg(FigureText(card.duranium), FigureText(card.tritanium),
                      FigureText(card.molybdenum));
    if (card.cloak) {
        lines << QString::fromUtf8(caption::kCloak);
    }
    if (!card.note.isEmpty()) {
        // Copied first, because replace() changes the string in place and the card is const.
        QString note = card.note;
        lines << note.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    }
    const QString builders = BuilderNames(card);
    lines << (builders.isEmpty() ? kNoBuilder : QStringLiteral("Built by: ") + builders);
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

CellTable CardAsTable(const CardContent& card) {
    CellTable table;
    if (!card.showsHull()) {
        return table;
    }
    table.rows.push_back({Cell::Text(TrimmedName(card))});
    for (const FigureLine& line : FigureLines(card)) {
        table.rows.push_back({Cell::Text(QLatin1String(line.caption)), Cell::Number(line.figure)});
    }
    table.rows.push_back({Cell::Text(QStringLiteral("Ore needed to build"))});
    for (const FigureLine& ore :
         {FigureLine{"Duranium", card.duranium}, FigureLine{"Tritanium", card.tritanium},
          FigureLine{"Molybdenum", card.molybdenum}}) {
        table.rows.push_back({Cell::Text(QLatin1String(ore.caption)), Cell::Number(ore.figure)});
    }
    if (card.cloak) {
        table.rows.push_back({Cell::Text(QString::fromUtf8(caption::kCloak))});
    }
    if (!card.note.isEmpty()) {
        // The note goes in with its carriage returns, which the table's HTML view turns into <br>.
        table.rows.push_back({Cell::Text(card.note)});
    }
    const QString builders = BuilderNames(card);
    table.rows.push_back(
        builders.isEmpty() ? CellRow{Cell::Text(kNoBuilder)}
                           : CellRow{Cell::Text(QStringLiteral("Built by")), Cell::Text(builders)});
    return table;
}

QString NoteOnOneLine(const QString& text) {
    QString line;
    line.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The carriage return of a CR LF pair is skipped and its line feed then adds the one
        // blank, so "A\r\nB" becomes "A B". Two lone carriage returns in a row still give two
        // blanks.
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            continue;
        }
        line.append(text[i] == u'\r' || text[i] == u'\n' ? QChar(u' ') : text[i]);
    }
    return line;
}

} // namespace shipcard
