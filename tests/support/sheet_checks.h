#pragma once

// Checks of the Hulls sheet of the tricky game (tricky_names.h) as a reader
// gave it back (read_back.h): the kind of every cell and the names.

#include "read_back.h"
#include "tricky_names.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

namespace checks {

// The heading row, the race names of the tricky game included.
inline QStringList Headings() {
    return {"Hull",
            "Name",
            "Picture",
            "Mass",
            "Cargo",
            "Fuel",
            "Engines",
            "Tech",
            "Crew",
            "Cost",
            "Duranium",
            "Tritanium",
            "Molybdenum",
            "Beams",
            "Tubes",
            "Bays",
            "Cloak",
            "Special",
            "Race 1",
            "Race 2",
            "007",
            QString::fromUtf8("Caf\u00e9"),
            "R_x0035_",
            "Six",
            "Race 7",
            "Race 8",
            "Race 9",
            "Race 10",
            "Race 11",
            "Total ore (Duranium + Tritanium + Molybdenum)",
            "Cost per cargo room (Cost / Cargo)",
            "Races (how many build it)"};
}

// The columns that hold figures: Hull, Picture, Mass to Bays, and the three
// after the races (total ore, cost per cargo room, how many races build it).
inline bool IsFigureColumn(int column) {
    return column == 0 || (column >= 2 && column <= 15) || column >= 29;
}

inline QString Describe(const readback::SheetCell& cell) {
    return cell.kind + u' ' + cell.value.toVariant().toString();
}

// Text cells hold exactly the tricky names, whatever a reader could make of them.
inline void CheckTrickyNames(const QJsonObject& sheet) {
    for (const fixture::TrickyName& name : fixture::TrickyHullNames()) {
        const readback::SheetCell cell = readback::CellAt(sheet, name.hull, 1);
        QVERIFY2(cell.kind == QLatin1String("text") && cell.value.toString() == name.shown,
                 qPrintable(QStringLiteral("hull %1: %2").arg(name.hull).arg(Describe(cell))));
    }
}

// Every figure a number and every other cell a text or empty, never a formula.
inline void CheckCellKinds(const QJsonObject& sheet) {
    const QJsonArray rows = sheet.value(QStringLiteral("rows")).toArray();
    QCOMPARE(rows.size(), 106);
    for (int column = 0; column < 32; ++column) {
        const readback::SheetCell heading = readback::CellAt(sheet, 0, column);
        QCOMPARE(heading.kind, QStringLiteral("text"));
        QCOMPARE(heading.value.toString(), Headings()[column]);
    }
    for (int row = 1; row <= 105; ++row) {
        QCOMPARE(rows.at(row).toArray().size(), 32);
        for (int column = 0; column < 32; ++column) {
            const readback::SheetCell cell = readback::CellAt(sheet, row, column);
            const bool right = IsFigureColumn(column) ? cell.kind == QLatin1String("number")
                                                      : cell.kind == QLatin1String("text") ||
                                                            cell.kind == QLatin1String("empty");
            QVERIFY2(right, qPrintable(QStringLiteral("row %1, column %2: %3")
                                           .arg(row)
                                           .arg(column + 1)
                                           .arg(Describe(cell))));
        }
    }
}

} // namespace checks
