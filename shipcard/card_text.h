#pragma once

#include "shipcard/card_elements.h"

#include <QString>

namespace shipcard {

// The card on show as plain text, for the clipboard: the hull's name, its
// weapons, figures and ores with their captions, the cloaking notice when
// shown, the note, and the races that can build it. Empty when the card
// shows no hull.
QString CardAsText(const CardElements& card);

} // namespace shipcard
