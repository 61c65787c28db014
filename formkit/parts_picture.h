#pragma once

#include <QImage>

#include <vector>

class QWidget;

namespace formkit {

// A picture of some of a window's elements as they are painted, and of
// nothing else: the smallest rectangle that holds every one of `parts` that
// is not hidden, in the window's background colour, with each part painted
// at its place in the window's stacking order. Another element lying in that
// rectangle (a list beside a card) is left out. At the screen's pixel ratio.
QImage PictureOfParts(const QWidget* form, const std::vector<const QWidget*>& parts);

} // namespace formkit
