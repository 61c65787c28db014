#pragma once

#include "shipcard/card_content.h"

#include <QString>

namespace shipcard {

// The card as plain text, for the clipboard: the hull's name, its weapons,
// figures and ores with their captions, the cloaking notice when shown, the
// note, and the races that can build it. Empty for a card that shows no hull.
QString CardAsText(const CardContent& card);

} // namespace shipcard
