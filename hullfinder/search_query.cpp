/*
 * Turns the typed search into folded words, number conditions and problem texts, and tests a
 * condition against a card. ReadSearch cuts the text with PartsOf and tries each part in a fixed
 * order: phrase, comparison, bare hull number or range, column name with the part after it, and
 * last a plain word. Typed and known column names both pass through ConditionNameKey, so they meet
 * in one folded form. A part that cannot be read adds a problem and the reading goes on, so the
 * result can hold conditions and problems side by side.
 */
#include "hullfinder/search_query.h"

#include "hullfinder/search_folding.h"

#include <QRegularExpression>

#include <utility>

namespace hullfinder {

namespace {

using shipcard::ColumnId;

// Joining in PartsOf, the test in ReadSearch and the split in ReadComparison all use this, so they
// agree on what makes a part a comparison.
bool IsOperatorChar(QChar c) {
    return c == u'<' || c == u'>' || c == u'=';
}

QString Quoted(const QString& text) {
    return u'\u201c' + text + u'\u201d';
}

std::optional<double> NumberOf(const QString& text) {
    static const QRegularExpression number(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    if (!number.match(text).hasMatch()) {
        return std::nullopt;
    }
    // Digits too many for a double pass the pattern but fail the conversion, and so count as no
    // number.
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

// "3-6", "3..6" or "3–6", either end first; none for anything else.
std::optional<std::pair<double, double>> RangeOf(const QString& text) {
    // The separator is the first dash after a whole number, and a dash behind it is a sign:
    // "-5--2" reads as -5 and -2.
    static const QRegularExpression range(
        QStringLiteral("^(-?[0-9]+(?:\\.[0-9]+)?)(?:-|\\.\\.|\u2013)(-?[0-9]+(?:\\.[0-9]+)?)$"));
    const QRegularExpressionMatch match = range.match(text);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    const std::optional<double> first = NumberOf(match.captured(1));
    const std::optional<double> second = NumberOf(match.captured(2));
    if (!first || !second) {
        return std::nullopt;
    }
    // minmax returns references into the two locals; the declared return type copies the values
    // before those go. "6-3" gives 3 and 6.
    return std::minmax(*first, *second);
}

Condition Between(ColumnId column, double low, double high) {
    return {column, low, high, true, true};
}

// The parts of the text: phrases in double quotes whole (quotes dropped, an
// unclosed one running to the end), the rest split at blanks, with a
// comparison and what stands on either side of it joined into one part.
struct Part {
    QString text;
    bool phrase = false;
};

std::vector<Part> PartsOf(const QString& text) {
    std::vector<Part> parts;
    QString current;
    const auto endWord = [&parts, &current] {
        if (!current.isEmpty()) {
            parts.push_back({current, false});
            current.clear();
        }
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'"') {
            // A quote ends the word before it even without a blank: ab"c d" gives the word ab and
            // the phrase c d.
            endWord();
            const qsizetype close = text.indexOf(u'"', i + 1);
            const qsizetype end = close < 0 ? text.size() : close;
            const QString phrase = text.mid(i + 1, end - i - 1).simplified();
            if (!phrase.isEmpty()) {
                parts.push_back({phrase, true});
            }
            // Goes on behind the closing quote. For an unclosed phrase `end` is the text's size,
            // so the loop stops.
            i = end;
        } else if (c.isSpace()) {
            endWord();
        } else {
            current.append(c);
        }
    }
    endWord();
    // "cargo >= 200", "cargo >=200" and "cargo>= 200" are "cargo>=200".
    std::vector<Part> joined;
    for (const Part& part : parts) {
        // Joining is repeated against the last joined part: "cargo", ">=", "200" become "cargo>="
        // and then "cargo>=200". Phrases stay out of it. Calling back() and front() needs parts
        // that are not empty, which endWord sees to.
        const bool joins =
            !joined.empty() && !joined.back().phrase && !part.phrase &&
            (IsOperatorChar(joined.back().text.back()) || IsOperatorChar(part.text.front()));
        if (joins) {
            joined.back().text += part.text;
        } else {
            joined.push_back(part);
        }
    }
    return joined;
}

// A part holding a comparison: the condition, or the problem with it.
void ReadComparison(const QString& part, SearchQuery& query) {
    // The caller must have found an operator character in the part, since part[at] is read below.
    const qsizetype at = [&part] {
        for (qsizetype i = 0; i < part.size(); ++i) {
            if (IsOperatorChar(part[i])) {
                return i;
            }
        }
        return qsizetype{-1};
    }();
    const QString name = part.left(at);
    qsizetype valueAt = at + 1;
    // Only "<" and ">" take a following "=" into the comparison. In "cargo=>5" the comparison is
    // "=" and the value ">5", which the check of the value's first character then reports as "=>".
    if (valueAt < part.size() && part[valueAt] == u'=' && part[at] != u'=') {
        ++valueAt;
    }
    const QString comparison = part.mid(at, valueAt - at);
    const QString value = part.mid(valueAt);
    const auto problem = [&query, &part](const QString& why) {
        query.problems << Quoted(part) + QStringLiteral(": ") + why;
    };
    // Each check returns after its problem, so a part reports one cause at most, the leftmost
    // first: name, then value.
    if (name.isEmpty()) {
        problem(QStringLiteral("no column before ") + Quoted(comparison));
        return;
    }
    const std::optional<ColumnId> column = ConditionColumn(name);
    if (!column) {
        problem(QStringLiteral("no column with numbers is called ") + Quoted(name));
        return;
    }
    if (value.isEmpty()) {
        problem(QStringLiteral("no number after ") + Quoted(comparison));
        return;
    }
    if (IsOperatorChar(value.front())) {
        problem(Quoted(comparison + value.front()) +
                QStringLiteral(" is not a comparison; use <, <=, >, >= or ="));
        return;
    }
    // Tried before the single number, so that "cargo<3-6" is told about ranges instead of being
    // called not a number.
    if (const auto range = RangeOf(value)) {
        if (comparison != QLatin1String("=")) {
            problem(QStringLiteral("a range goes after \u201c=\u201d or a blank, not after ") +
                    Quoted(comparison));
            return;
        }
        query.conditions.push_back(Between(*column, range->first, range->second));
        return;
    }
    const std::optional<double> number = NumberOf(value);
    if (!number) {
        problem(Quoted(value) + QStringLiteral(" is not a number"));
        return;
    }
    // A bound left empty does not limit. Two characters mean that "=" was typed: "<=4" sets high
    // to 4 included, "<4" sets high to 4 excluded, and low stays empty in both.
    Condition condition{*column, std::nullopt, std::nullopt, true, true};
    if (comparison == QLatin1String("=")) {
        condition.low = condition.high = *number;
    } else if (comparison.startsWith(u'<')) {
        condition.high = *number;
        condition.highIncluded = comparison.size() == 2;
    } else {
        condition.low = *number;
        condition.lowIncluded = comparison.size() == 2;
    }
    query.conditions.push_back(condition);
}

// A bare number or range: an equal or a range condition on `column`.
std::optional<Condition> ValueCondition(ColumnId column, const QString& part) {
    if (const std::optional<double> number = NumberOf(part)) {
        return Between(column, *number, *number);
    }
    if (const auto range = RangeOf(part)) {
        return Between(column, range->first, range->second);
    }
    return std::nullopt;
}

} // namespace

// Other signs stay, so the slash in "cost/cargo" has to be typed.
QString ConditionNameKey(const QString& name) {
    QString key = SearchFolded(name);
    key.remove(u' ');
    key.remove(u'.');
    return key;
}

QStringList ConditionNames(ColumnId column) {
    if (!shipcard::HasNumbers(column)) {
        return {};
    }
    const shipcard::HullColumn& described = shipcard::Describe(column);
    const QString heading = QString::fromLatin1(described.heading);
    // A heading of the form "X (Y)" yields the keys "x(y)" and "x". Without a parenthesis the
    // first two are equal, hence the removal of duplicates.
    QStringList names = {ConditionNameKey(heading),
                         ConditionNameKey(heading.section(QStringLiteral(" ("), 0, 0)),
                         ConditionNameKey(QString::fromLatin1(described.shortHeading))};
    names.removeDuplicates();
    return names;
}

std::optional<ColumnId> ConditionColumn(const QString& name) {
    const QString key = ConditionNameKey(name);
    // A name of dots alone leaves an empty key, which must not match a column.
    if (key.isEmpty()) {
        return std::nullopt;
    }
    // Walks the ids upward from 0, so the lower id wins a name two columns share. Ids behind
    // Race11 are not reached; a column added there needs this limit moved.
    for (int id = 0; id <= static_cast<int>(ColumnId::Race11); ++id) {
        const auto column = static_cast<ColumnId>(id);
        if (ConditionNames(column).contains(key)) {
            return column;
        }
    }
    return std::nullopt;
}

QString SearchExample() {
    return QStringLiteral("Search names and notes, or cargo>=200 beams<=4 tech 3-6");
}

SearchQuery ReadSearch(const QString& text) {
    SearchQuery query;
    const std::vector<Part> parts = PartsOf(text);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const Part& part = parts[i];
        if (part.phrase) {
            query.words << SearchFolded(part.text);
            continue;
        }
        if (std::any_of(part.text.begin(), part.text.end(), IsOperatorChar)) {
            ReadComparison(part.text, query);
            continue;
        }
        // A number reaches this point only if no column name before it has taken it: "tech 5 6" is
        // tech 5 and hull 6.
        if (const auto hull = ValueCondition(ColumnId::Hull, part.text)) {
            query.conditions.push_back(*hull);
            continue;
        }
        // "tech 3-6": a column's name, then its number or range.
        const std::optional<ColumnId> column = ConditionColumn(part.text);
        // The name is a condition only if the next part is an unquoted number or range; `++i` then
        // skips that part. Otherwise the name stays a word, so "tech scout" searches for two
        // words.
        if (column && i + 1 < parts.size() && !parts[i + 1].phrase) {
            if (const auto condition = ValueCondition(*column, parts[i + 1].text)) {
                query.conditions.push_back(*condition);
                ++i;
                continue;
            }
        }
        query.words << SearchFolded(part.text);
    }
    return query;
}

bool Holds(const Condition& condition, const shipcard::CardContent& card) {
    const std::optional<double> value = shipcard::SortNumber(condition.column, card);
    if (!value) {
        return false;
    }
    // Looks for a broken bound. With low 200 and a card at 200, ">=200" tests 200 < 200 and lets
    // the card pass, while ">200" tests 200 <= 200 and refuses it.
    if (condition.low &&
        (condition.lowIncluded ? *value < *condition.low : *value <= *condition.low)) {
        return false;
    }
    if (condition.high &&
        (condition.highIncluded ? *value > *condition.high : *value >= *condition.high)) {
        return false;
    }
    return true;
}

QString ProblemLine(const SearchQuery& query) {
    if (query.problems.isEmpty()) {
        return {};
    }
    return QStringLiteral("Not understood: ") + query.problems.join(QStringLiteral("; "));
}

} // namespace hullfinder
