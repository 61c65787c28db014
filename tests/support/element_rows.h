#pragma once

// One row of a window's element table as the layout document gives it, and
// the check of the element the window built for it: name, box in twips,
// text colour, font, fixed caption, alignment and word wrap; and the check
// that the card's elements are the window's labels of their names. Colours
// and fonts are written out here, never taken from the programs' own tables.

#include "shipcard/card_elements.h"

#include <QColor>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QRect>
#include <QString>
#include <QTest>
#include <QWidget>

#include <span>
#include <utility>

namespace rows {

enum Kind { kLabel, kList, kPicture, kButton };
enum Font { kNoFont, kWindowDefault, kTnr975, kTnr12 };
enum Wrap { kNoWrap, kWraps, kEitherWrap };
inline constexpr int kNoColour = -1; // not a text element, or set by the card

// Text colours, written out.
inline constexpr int kGreen = 0x00ff00;
inline constexpr int kYellow = 0xffff00;
inline constexpr int kSilver = 0xc0c0c0;
inline constexpr int kBlue = 0x0000ff;
inline constexpr int kRed = 0xff0000;

struct Element {
    const char* name;
    Kind kind;
    QRect twips;
    int colour = kNoColour;
    Font font = kNoFont;
    const char* caption = nullptr; // null: filled by the program
    bool centred = false;
    Wrap wrap = kNoWrap;
};

inline void AddColumns() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<int>("colour");
    QTest::addColumn<int>("font");
    QTest::addColumn<QString>("caption"); // null: filled by the program
    QTest::addColumn<bool>("centred");
    QTest::addColumn<int>("wrap");
}

inline void AddRow(const Element& element) {
    QTest::newRow(element.name) << QString::fromUtf8(element.name) << int{element.kind}
                                << element.twips << element.colour << int{element.font}
                                << (element.caption != nullptr ? QString::fromUtf8(element.caption)
                                                               : QString())
                                << element.centred << int{element.wrap};
}

// The eleven race labels: one column, race 1 at the top, 240 twips apart.
inline void AddRaceRows(int left, int top, int width) {
    for (int race = 1; race <= 11; ++race) {
        const QByteArray name = "lblRace(" + QByteArray::number(race) + ")";
        AddRow({name.constData(), kLabel, QRect(left, top + (race - 1) * 240, width, 255),
                kNoColour, kTnr975});
    }
}

// The whole table in order: the rows before the race labels, the race labels
// in their column, and the rows after them.
inline void AddTable(std::span<const Element> before, int raceLeft, int raceTop, int raceWidth,
                     std::span<const Element> after) {
    for (const Element& row : before) {
        AddRow(row);
    }
    AddRaceRows(raceLeft, raceTop, raceWidth);
    for (const Element& row : after) {
        AddRow(row);
    }
}

// Left, top, width and height in twips; 15 twips make one logical pixel.
inline QRect Pixels(const QRect& twips) {
    return {qRound(twips.left() / 15.0), qRound(twips.top() / 15.0), qRound(twips.width() / 15.0),
            qRound(twips.height() / 15.0)};
}

inline void CheckFont(const QFont& font, int expected) {
    switch (expected) {
    case kWindowDefault:
        QCOMPARE(font.family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(font.pointSizeF(), 8.25);
        break;
    case kTnr975:
        QCOMPARE(font.family(), QStringLiteral("Times New Roman"));
        QCOMPARE(font.pointSizeF(), 9.75);
        break;
    case kTnr12:
        QCOMPARE(font.family(), QStringLiteral("Times New Roman"));
        QCOMPARE(font.pointSizeF(), 12.0);
        break;
    default:
        return;
    }
    QVERIFY(font.bold());
}

// Checks the element of the current data row on `form`, a window that is
// built but not loaded.
inline void CheckElement(const QWidget* form) {
    QFETCH(QString, name);
    QFETCH(int, kind);
    QFETCH(QRect, twips);
    QFETCH(int, colour);
    QFETCH(int, font);
    QFETCH(QString, caption);
    QFETCH(bool, centred);
    QFETCH(int, wrap);

    const auto* element = form->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
    QVERIFY2(element != nullptr, qPrintable(name));
    QCOMPARE(element->geometry(), Pixels(twips));
    const QPalette palette = element->palette();
    if (kind == kLabel || kind == kList) {
        // Black behind every label and list.
        const QPalette::ColorRole back = kind == kList ? QPalette::Base : QPalette::Window;
        QCOMPARE(palette.color(back).rgb(), qRgb(0, 0, 0));
    }
    if (colour != kNoColour) {
        const QPalette::ColorRole text = kind == kList ? QPalette::Text : QPalette::WindowText;
        QCOMPARE(QColor(palette.color(text).rgb()).name(),
                 QColor(QRgb(colour) | 0xff000000).name());
    }
    CheckFont(element->font(), font);
    if (QTest::currentTestFailed()) {
        return;
    }
    const auto* label = qobject_cast<const QLabel*>(element);
    QCOMPARE(label != nullptr, kind == kLabel || kind == kPicture);
    if (kind != kLabel) {
        return;
    }
    if (!caption.isNull()) {
        QCOMPARE(label->text(), caption);
    }
    const Qt::Alignment horizontal = label->alignment() & Qt::AlignHorizontal_Mask;
    QCOMPARE(horizontal, centred ? Qt::Alignment(Qt::AlignHCenter) : Qt::Alignment(Qt::AlignLeft));
    if (wrap != kEitherWrap) {
        QCOMPARE(label->wordWrap(), wrap == kWraps);
    }
}

// Each of the card's `elements` is the window's label of its name, and the
// label of race r is the one named "lblRace(r)".
inline void CheckCardElements(const QWidget* form, const shipcard::CardElements& card,
                              std::span<const std::pair<const QLabel*, const char*>> elements) {
    for (const auto& [element, name] : elements) {
        QCOMPARE(element, form->findChild<QLabel*>(QLatin1String(name)));
        QVERIFY2(element != nullptr, name);
    }
    for (int race = 1; race <= 11; ++race) {
        const QLabel* label = card.lblRace[static_cast<std::size_t>(race)];
        QVERIFY(label != nullptr);
        QCOMPARE(label->objectName(), QStringLiteral("lblRace(%1)").arg(race));
    }
}

} // namespace rows
