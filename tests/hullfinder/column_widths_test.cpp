// The widths of Hullfinder's columns, without a window: each column's own
// width from its widest text, its heading and what stands beside them, and
// how the long texts share what the figures leave of the table.

#include "hullfinder/column_widths.h"

#include <QTest>

Q_DECLARE_METATYPE(shipcard::ColumnId)
Q_DECLARE_METATYPE(hullfinder::ColumnWidths)
Q_DECLARE_METATYPE(std::vector<shipcard::ColumnId>)

namespace {

using hullfinder::ColumnWidths;
using shipcard::ColumnId;

// Ten pixels a letter in a cell, eight in a heading (its margins counted
// in), so each width tells which of the two it came from.
hullfinder::ColumnMeasures Measures() {
    hullfinder::ColumnMeasures measures;
    measures.cellText = [](const QString& text) { return 10 * static_cast<int>(text.size()); };
    measures.heading = [](const QString& text) { return 8 * static_cast<int>(text.size()); };
    measures.padding = 6;
    measures.picture = 44;
    measures.sortMark = 12;
    return measures;
}

std::vector<shipcard::CardContent> Cards() {
    shipcard::CardContent cruiser;
    cruiser.hull = 7;
    cruiser.name = QStringLiteral("SMALL CRUISER                 ");
    cruiser.mass = 1234;
    cruiser.note = QStringLiteral("Gravitonic");
    shipcard::CardContent tiny;
    tiny.hull = 8;
    tiny.name = QStringLiteral("A");
    tiny.mass = 5;
    return {cruiser, tiny};
}

int At(const ColumnWidths& widths, ColumnId column) {
    return widths.at(static_cast<std::size_t>(hullfinder::SectionOf(column)));
}

// Every figure 50 wide (18 of them: 900; 750 without the three the table
// opens with hidden), the name 300, the special note 200 and the builders
// 100.
ColumnWidths Natural() {
    ColumnWidths widths(hullfinder::TableColumns().size(), 50);
    widths[static_cast<std::size_t>(hullfinder::SectionOf(ColumnId::Name))] = 300;
    widths[static_cast<std::size_t>(hullfinder::SectionOf(ColumnId::Special))] = 200;
    widths[static_cast<std::size_t>(hullfinder::SectionOf(ColumnId::Builders))] = 100;
    return widths;
}

} // namespace

class ColumnWidthsTest : public QObject {
    Q_OBJECT

private slots:
    void ownWidth_data();
    void ownWidth();
    void longTextsShare_data();
    void longTextsShare();
    void wholeNamesWidth_data();
    void wholeNamesWidth();
    void nameOwnWidthHoldsWholeNames_data();
    void nameOwnWidthHoldsWholeNames();
    void headingsWhole();
    void choiceOfColumns_data();
    void choiceOfColumns();
};

void ColumnWidthsTest::ownWidth_data() {
    QTest::addColumn<ColumnId>("column");
    QTest::addColumn<int>("width");
    // Every heading whole with the sort mark (12) beside it: any column may
    // be the one sorted.
    QTest::newRow("hull number: heading and sort mark") << ColumnId::Hull << 32 + 12;
    // The longest name, blanks trimmed (130), and the picture beside it.
    QTest::newRow("name and picture") << ColumnId::Name << 130 + 44 + 6;
    QTest::newRow("figure wider than heading") << ColumnId::Mass << 40 + 6;
    QTest::newRow("short heading") << ColumnId::Engines << 32 + 12;
    QTest::newRow("empty cells, heading") << ColumnId::Builders << 64 + 12;
    QTest::newRow("special note") << ColumnId::Special << 100 + 6;
}

void ColumnWidthsTest::ownWidth() {
    QFETCH(ColumnId, column);
    QFETCH(int, width);
    QCOMPARE(At(hullfinder::NaturalWidths(Cards(), Measures()), column), width);
}

void ColumnWidthsTest::longTextsShare_data() {
    QTest::addColumn<ColumnWidths>("natural");
    QTest::addColumn<int>("available");
    QTest::addColumn<int>("name");
    QTest::addColumn<int>("special");
    QTest::addColumn<int>("builders");
    QTest::addColumn<bool>("derivedHidden"); // total ore, cost per cargo room, races
    ColumnWidths narrowBuilders = Natural();
    narrowBuilders[static_cast<std::size_t>(hullfinder::SectionOf(ColumnId::Builders))] = 30;
    QTest::newRow("width not known: 240 shared") << Natural() << 0 << 120 << 60 << 60 << true;
    QTest::newRow("600 left: builders at their own")
        << Natural() << 1350 << 300 << 150 << 100 << true;
    QTest::newRow("450 left, every figure on show")
        << Natural() << 1350 << 225 << 112 << 100 << false;
    QTest::newRow("room for all: each its own") << Natural() << 2000 << 300 << 200 << 100 << true;
    QTest::newRow("no room: the narrowest") << Natural() << 800 << 48 << 48 << 48 << true;
    QTest::newRow("own width under the narrowest")
        << narrowBuilders << 0 << 120 << 60 << 48 << true;
}

void ColumnWidthsTest::longTextsShare() {
    QFETCH(ColumnWidths, natural);
    QFETCH(int, available);
    QFETCH(int, name);
    QFETCH(int, special);
    QFETCH(int, builders);
    QFETCH(bool, derivedHidden);
    hullfinder::ColumnChoice choice;
    if (derivedHidden) {
        choice.hidden = {ColumnId::TotalOre, ColumnId::CostPerCargo, ColumnId::BuilderCount};
    }
    const ColumnWidths widths = hullfinder::FitWidths(natural, available, choice);
    QCOMPARE(At(widths, ColumnId::Name), name);
    QCOMPARE(At(widths, ColumnId::Special), special);
    QCOMPARE(At(widths, ColumnId::Builders), builders);
    // The figures keep their own widths, whatever the table's.
    QCOMPARE(At(widths, ColumnId::Hull), 50);
    QCOMPARE(At(widths, ColumnId::Molybdenum), 50);
    QCOMPARE(At(widths, ColumnId::Cloak), 50);
}

void ColumnWidthsTest::wholeNamesWidth_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("width");
    // Names of up to 20 characters count, blanks trimmed; a longer one may
    // be cut.
    QTest::newRow("twenty count, twenty-one do not")
        << QStringLiteral("TWENTY LETTERS EXACT          ")
        << QStringLiteral("TWENTY-ONE LETTERS ON") << 200 + 44 + 6;
    QTest::newRow("short names: their own width")
        << QStringLiteral("SCOUT") << QStringLiteral("TWENTY-ONE LETTERS ON") << 50 + 44 + 6;
    // An M is twice as wide as the other letters: twenty of them are whole
    // too, however much wider than the names beside them.
    QTest::newRow("twenty wide letters whole")
        << QStringLiteral("MMMMMMMMMMMMMMMMMMMM") << QStringLiteral("AAAAAAAAAA") << 400 + 44 + 6;
}

void ColumnWidthsTest::wholeNamesWidth() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(int, width);
    std::vector<shipcard::CardContent> cards = Cards();
    cards[0].name = first;
    cards[1].name = second;
    hullfinder::ColumnMeasures measures = Measures();
    measures.cellText = [](const QString& text) {
        return 10 * static_cast<int>(text.size()) + 10 * static_cast<int>(text.count(u'M'));
    };
    QCOMPARE(hullfinder::WholeNamesWidth(cards, measures), width);
}

void ColumnWidthsTest::nameOwnWidthHoldsWholeNames_data() {
    QTest::addColumn<QString>("shorter");
    QTest::addColumn<int>("width");
    // Beside GUARDIAN CLASS DESTROYER, 24 letters and 240 wide.
    QTest::newRow("the longest name the widest") << QStringLiteral("MMMMMMMMMM") << 240 + 44 + 6;
    // Twenty Ms are 400 wide: the Name column's own width holds them, as
    // its least width does, though their name is not the longest.
    QTest::newRow("a shorter name of wider letters")
        << QStringLiteral("MMMMMMMMMMMMMMMMMMMM") << 400 + 44 + 6;
}

void ColumnWidthsTest::nameOwnWidthHoldsWholeNames() {
    QFETCH(QString, shorter);
    QFETCH(int, width);
    std::vector<shipcard::CardContent> cards = Cards();
    cards[0].name = QStringLiteral("GUARDIAN CLASS DESTROYER");
    cards[1].name = shorter;
    hullfinder::ColumnMeasures measures = Measures();
    measures.cellText = [](const QString& text) {
        return 10 * static_cast<int>(text.size()) + 10 * static_cast<int>(text.count(u'M'));
    };
    QCOMPARE(At(hullfinder::NaturalWidths(cards, measures), ColumnId::Name), width);
}

void ColumnWidthsTest::headingsWhole() {
    // Each column's narrowest: the heading (eight a letter) and the sort mark.
    const ColumnWidths least = hullfinder::LeastWidths(Measures());
    QCOMPARE(least.size(), hullfinder::TableColumns().size());
    QCOMPARE(At(least, ColumnId::Engines), 32 + 12);  // "Eng."
    QCOMPARE(At(least, ColumnId::Special), 56 + 12);  // "Special"
    QCOMPARE(At(least, ColumnId::Builders), 64 + 12); // "Builders"
}

void ColumnWidthsTest::choiceOfColumns_data() {
    QTest::addColumn<int>("available");
    QTest::addColumn<int>("leastName");
    QTest::addColumn<std::vector<ColumnId>>("hidden");
    QTest::addColumn<bool>("headings"); // Special 70, Builders 60 the least
    QTest::addColumn<int>("name");
    QTest::addColumn<int>("special");
    QTest::addColumn<int>("builders");
    const std::vector<ColumnId> none;
    // 300 left of 1050: by shares Name would have 150, but the other two
    // give way down to 48 each for whole names.
    QTest::newRow("narrow: the others give way") << 1050 << 200 << none << false << 200 << 50 << 50;
    QTest::newRow("room: the shares as before")
        << 1350 << 200 << none << false << 300 << 150 << 100;
    QTest::newRow("least beyond natural: natural")
        << 2000 << 400 << none << false << 300 << 200 << 100;
    // 300 left: the others at 48 leave 204, but Name keeps whole names
    // and the table scrolls sideways.
    QTest::newRow("others at their narrowest: the table scrolls")
        << 1050 << 250 << none << false << 250 << 48 << 48;
    QTest::newRow("least beyond natural, no room: natural")
        << 1050 << 400 << none << false << 300 << 48 << 48;
    // The others give way down to their headings, not below.
    QTest::newRow("the others down to their headings")
        << 1050 << 200 << none << true << 200 << 70 << 60;
    QTest::newRow("no room at all: headings and whole names")
        << 800 << 200 << none << true << 200 << 70 << 60;
    // Five figures and the special note hidden: 550 left for Name and
    // the builders, 2 : 1, each at most its own width; a hidden column
    // keeps its own width for when it comes back.
    QTest::newRow("hidden columns free their room")
        << 1050 << 0 << std::vector<ColumnId>{ColumnId::Mass, ColumnId::Cargo, ColumnId::Fuel,
                                              ColumnId::Crew, ColumnId::Cost,  ColumnId::Special}
        << false << 300 << 200 << 100;
    QTest::newRow("builders hidden: Name and special 2 : 1")
        << 1050 << 0 << std::vector<ColumnId>{ColumnId::Builders} << false << 200 << 100 << 100;
}

void ColumnWidthsTest::choiceOfColumns() {
    QFETCH(int, available);
    QFETCH(int, leastName);
    QFETCH(std::vector<ColumnId>, hidden);
    QFETCH(bool, headings);
    QFETCH(int, name);
    QFETCH(int, special);
    QFETCH(int, builders);
    hullfinder::ColumnChoice choice;
    choice.leastName = leastName;
    // The three figures made of others hidden too, as the window opens:
    // fifteen figures, 750.
    choice.hidden = {ColumnId::TotalOre, ColumnId::CostPerCargo, ColumnId::BuilderCount};
    choice.hidden.insert(choice.hidden.end(), hidden.begin(), hidden.end());
    if (headings) {
        choice.least = ColumnWidths(hullfinder::TableColumns().size(), 40);
        choice.least[static_cast<std::size_t>(hullfinder::SectionOf(ColumnId::Special))] = 70;
        choice.least[static_cast<std::size_t>(hullfinder::SectionOf(ColumnId::Builders))] = 60;
    }
    const ColumnWidths widths = hullfinder::FitWidths(Natural(), available, choice);
    QCOMPARE(At(widths, ColumnId::Name), name);
    QCOMPARE(At(widths, ColumnId::Special), special);
    QCOMPARE(At(widths, ColumnId::Builders), builders);
    QCOMPARE(At(widths, ColumnId::Mass), 50);
}

QTEST_MAIN(ColumnWidthsTest)
#include "column_widths_test.moc"
