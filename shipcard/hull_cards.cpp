#include "shipcard/hull_cards.h"

#include "shipcard/hull_rules.h"

#include <QStringList>

#include <algorithm>

namespace shipcard {

namespace {

const QStringList kHeadings = {
    QStringLiteral("Hull"),       QStringLiteral("Name"),     QStringLiteral("Picture"),
    QStringLiteral("Mass"),       QStringLiteral("Cargo"),    QStringLiteral("Fuel"),
    QStringLiteral("Engines"),    QStringLiteral("Tech"),     QStringLiteral("Crew"),
    QStringLiteral("Cost"),       QStringLiteral("Duranium"), QStringLiteral("Tritanium"),
    QStringLiteral("Molybdenum"), QStringLiteral("Beams"),    QStringLiteral("Tubes"),
    QStringLiteral("Bays"),       QStringLiteral("Cloak"),    QStringLiteral("Special"),
};

bool IsLineBreak(QChar c) {
    return c == u'\r' || c == u'\n';
}

// A note's lines joined by one blank each; a CR LF pair counts as one break.
QString OneLine(const QString& text) {
    QString line;
    line.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            continue;
        }
        line.append(IsLineBreak(text[i]) ? QChar(u' ') : text[i]);
    }
    return line;
}

QString CsvField(const QString& field) {
    const bool quote = std::any_of(field.begin(), field.end(), [](QChar c) {
        return c == u',' || c == u'"' || IsLineBreak(c);
    });
    if (!quote) {
        return field;
    }
    QString quoted = field;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString TsvField(const QString& field) {
    QString plain = OneLine(field);
    plain.replace(u'\t', u' ');
    return plain;
}

QString Yes(bool yes) {
    return yes ? QStringLiteral("yes") : QString();
}

QStringList Row(const CardContent& card) {
    QStringList row{QString::number(card.hull), TrimmedName(card), FigureText(card.picture)};
    for (const std::int16_t figure : Figures(card)) {
        row << FigureText(figure);
    }
    row << FigureText(card.beams) << FigureText(card.tubes) << FigureText(card.bays)
        << Yes(card.cloak) << OneLine(card.note);
    for (int race = 1; race <= gamedata::kRaceCount; ++race) {
        row << Yes(card.races[static_cast<std::size_t>(race)].canBuild);
    }
    return row;
}

void Append(QString& text, const QStringList& row, TableFormat format) {
    for (qsizetype i = 0; i < row.size(); ++i) {
        if (i > 0) {
            text += format == TableFormat::Csv ? u',' : u'\t';
        }
        text += format == TableFormat::Csv ? CsvField(row[i]) : TsvField(row[i]);
    }
    text += u'\n';
}

} // namespace

HullTable ReadHullTable(const std::string& dataDir, const gamedata::RaceHullTable& raceHulls) {
    HullTable table;
    table.raceNames = gamedata::RaceNames(dataDir, gamedata::kShortRaceName);
    table.cards.reserve(gamedata::kHullCount);
    for (std::int16_t hull = 1; hull <= gamedata::kHullCount; ++hull) {
        table.cards.push_back(
            ComputeCard(hull, gamedata::LoadHull(dataDir, hull), raceHulls, table.raceNames));
    }
    return table;
}

QString FormatHullTable(const HullTable& table, TableFormat format) {
    QStringList headings = kHeadings;
    for (int race = 1; race <= gamedata::kRaceCount; ++race) {
        headings << QString::fromStdU16String(table.raceNames[static_cast<std::size_t>(race)]);
    }
    QString text;
    Append(text, headings, format);
    for (const CardContent& card : table.cards) {
        Append(text, Row(card), format);
    }
    return text;
}

} // namespace shipcard
