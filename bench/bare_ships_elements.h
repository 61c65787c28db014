#pragma once

// The plain Qt pieces bare_ships builds its window from: Ships's element
// table, and labels, lists and picture boxes made with Qt calls alone, in the
// same fonts, colours and sizes as Ships's own.

#include "formkit/look.h"
#include "shipcard/card_colours.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <Qt>

#include <span>

class QLabel;
class QListWidget;
class QPixmap;
class QWidget;

namespace bench::bare {

// The same colour values as Ships's; only the constants are shared, no code.
using formkit::kBlue;
using formkit::kGreen;
using formkit::kRed;
using formkit::kSilver;
using formkit::kYellow;
inline constexpr QRgb kGrey = shipcard::kNotAvailable;

enum Face { Sans, Serif };

// One element of Ships's window, in twips (15 to a pixel).
struct Row {
    const char* name;
    int left, top, width, height;
    QRgb colour;
    Face face;
    const char* caption = "";
    Qt::Alignment alignment = Qt::AlignLeft;
    bool wrap = false;
};

// Ships's labels, race labels apart, in the order Ships makes them.
std::span<const Row> ShipsLabelRows();

QRect Pixels(int left, int top, int width, int height);
void Colour(QWidget* widget, QRgb text);
QFont FontOf(Face face);
QLabel* AddLabel(QWidget* window, const Row& row);
QLabel* AddPictureBox(QWidget* window, int left, int top);
void Show(QLabel* box, const QPixmap& picture);
QListWidget* AddList(QWidget* window, const QRect& box);

} // namespace bench::bare
