#pragma once

// Builds a window's elements from its element table: one row per element,
// position and size in twips from the client area's top left.

#include "formkit/look.h"

#include <QRect>
#include <Qt>

#include <cstddef>
#include <vector>

class QLabel;
class QListWidget;
class QPixmap;
class QWidget;

namespace formkit {

struct Twips {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// 15 twips make one logical pixel (1440 twips to the inch at 96 DPI); the
// desktop's own scale factor is left to Qt.
int TwipsToPixels(int twips);
QRect ToPixels(const Twips& box);

struct LabelRow {
    const char* name;
    Twips box;
    QRgb colour;
    Face face;
    const char* caption = ""; // fixed text, or "" for a label the program fills
    Qt::Alignment alignment = Qt::AlignLeft;
    bool wordWrap = false;
};

QLabel* AddLabel(QWidget* form, const LabelRow& row);

// A row of a window's label table and the member of the window's element set
// that keeps the label it creates (none for a fixed caption).
template <typename Elements> struct BoundLabelRow {
    LabelRow label;
    QLabel* Elements::*element = nullptr;
};

// Creates the labels of a table in its order, keeping each pointer where its
// row says, and returns them all in that order.
template <typename Elements, std::size_t N>
std::vector<QLabel*> AddLabels(QWidget* form, const BoundLabelRow<Elements> (&rows)[N],
                               Elements& elements) {
    std::vector<QLabel*> labels;
    labels.reserve(N);
    for (const BoundLabelRow<Elements>& row : rows) {
        QLabel* label = AddLabel(form, row.label);
        if (row.element != nullptr) {
            elements.*row.element = label;
        }
        labels.push_back(label);
    }
    return labels;
}

// A picture box: shows a picture at the picture's own size.
QLabel* AddPictureBox(QWidget* form, const char* name, const Twips& box);

// Shows a picture in a picture box at its own size: the box keeps its
// top-left corner and takes the picture's width and height.
void ShowPicture(QLabel* pictureBox, const QPixmap& picture);

// A list of green text on black in the window's default font.
QListWidget* AddList(QWidget* form, const char* name, const Twips& box);

} // namespace formkit
