#pragma once

// What the search field asks, read once per change of its text: words the
// name or special note must hold, and conditions on the columns with
// numbers, such as `cargo>=200 beams<=4 tech 3-6 scout`.
//
// A part of the text is
// - a condition `NAME OP NUMBER`, OP one of < <= > >= =, or `NAME=LOW-HIGH`
//   (blanks around OP allowed); NAME a column's heading or short heading,
//   without regard to case, blanks or dots ("dur", "Dur.", "duranium",
//   "cost/cargo", "totalore");
// - a column name followed by a number or a range (`tech 5`, `tech 3-6`):
//   that column equal to it, or within it (both ends included, in either
//   order);
// - a bare number or range: the hull number (`34`, `20-29`);
// - "a phrase in double quotes", kept whole (`"hull 2"`);
// - any other word.
// Every word and condition must hold. A part that looks like a condition
// but cannot be read is a problem, never a word.

#include "shipcard/card_content.h"
#include "shipcard/hull_columns.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace hullfinder {

struct Condition {
    shipcard::ColumnId column = shipcard::ColumnId::Hull;
    std::optional<double> low; // none: no lower bound
    std::optional<double> high;
    bool lowIncluded = true;
    bool highIncluded = true;

    bool operator==(const Condition&) const = default;
};

struct SearchQuery {
    QStringList words; // folded as SearchFolded folds, each to be found whole
    std::vector<Condition> conditions;
    // What could not be read, one text each: the part as typed and why.
    QStringList problems;

    bool operator==(const SearchQuery&) const = default;
};

// Reads the search field's text.
SearchQuery ReadSearch(const QString& text);

// A name as conditions compare names: folded as SearchFolded folds, without
// blanks and dots ("Dur." is "dur").
QString ConditionNameKey(const QString& name);

// The names a condition knows a column by, as ConditionNameKey makes them:
// its heading, its heading before the parenthesis and its short heading,
// each once; none for a column without numbers.
QStringList ConditionNames(shipcard::ColumnId column);

// The column a condition's name stands for: the first column whose
// ConditionNames hold it; none otherwise.
std::optional<shipcard::ColumnId> ConditionColumn(const QString& name);

// What the search field shows while it is empty.
QString SearchExample();

// True when the card's number in the condition's column satisfies it; a
// card without a number there satisfies none.
bool Holds(const Condition& condition, const shipcard::CardContent& card);

// The problems as one line for the window: "Not understood: …; …".
QString ProblemLine(const SearchQuery& query);

} // namespace hullfinder
