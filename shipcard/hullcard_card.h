#pragma once

// The ship card as Hullcard lays it out: its picture box, labels and fixed
// captions, each at its place in twips with its colour and font. Hullcard's
// window builds its card from this one table, and so does any other window
// that shows the card exactly as Hullcard paints it.

#include "formkit/form_layout.h"
#include "shipcard/card_elements.h"

class QWidget;

namespace shipcard {

// The area the card is laid out in: Hullcard's client area. Hullcard's
// picture button stands in its top right corner, outside the card's elements.
inline constexpr formkit::Twips kHullcardCardArea{0, 0, 6885, 6075};

// Creates the card's elements on `form` as its direct children, in
// Hullcard's order (the picture box first, so every label lies above a large
// picture), the picture box hidden and every figure blank, and returns them.
// `form` should be painted as a card (formkit::PaintForm): black, in the
// window default font.
CardElements AddHullcardCard(QWidget* form);

} // namespace shipcard
