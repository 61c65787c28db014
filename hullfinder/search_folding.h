#pragma once

#include <QString>

namespace hullfinder {

// Text as a search compares it: letter case folded and accents dropped
// (every combining mark of the text's canonical decomposition), so that
// "velkar" and "VéLKAR" are the same.
QString SearchFolded(const QString& text);

} // namespace hullfinder
