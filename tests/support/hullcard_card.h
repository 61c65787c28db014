#pragma once

// Hullcard's window on one hull: the card every other painter of cards is
// held to, pixel for pixel. For tests that link Hullcard's window.

#include "HULLCARD/frmHullcard.h"

#include <QPushButton>
#include <QTest>

#include <memory>
#include <string>

// Column: hull. A plain card, one with a cloak and bays, one whose note is
// long, and one whose picture's number is not the hull's.
inline void AddHullcardCardRows() {
    QTest::addColumn<int>("hull");
    QTest::newRow("hull 1") << 1;
    QTest::newRow("cloaking, with bays: 33") << 33;
    QTest::newRow("long note: 44") << 44;
    QTest::newRow("picture 153: 105") << 105;
}

// Hullcard's window on `hull` of the game in `folder`, loaded and shown, with
// its close button hidden: the button stands in the card's corner, over no
// element of it. Whether the load failed is formkit::HasFailed().
inline std::unique_ptr<hullcard::frmHullcard> ShowHullcardCard(const std::string& folder,
                                                               int hull) {
    auto hullcard = std::make_unique<hullcard::frmHullcard>(folder, std::to_string(hull));
    hullcard->Form_Load();
    hullcard->show();
    hullcard->findChild<QPushButton*>(QStringLiteral("cmdAction(0)"))->hide();
    return hullcard;
}
