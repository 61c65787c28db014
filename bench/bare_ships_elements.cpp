/*
 * Holds a table of labels in twips and makes Qt labels, picture boxes and lists with one look.
 * AddLabel turns a Row into a child label, with Pixels for its place, FontOf for its font and
 * Colour for its palette. Picture boxes start with no size and get one from Show. Each label, box
 * and list has the given window as its parent, which owns and deletes it, so callers must not
 * delete the returned pointers while the window lives.
 */
#include "bare_ships_elements.h"

#include "shipcard/card_captions.h"

#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QPixmap>

namespace bench::bare {

namespace {

namespace caption = shipcard::caption;

// clang-format off
constexpr Row kRows[] = {
    {"lblBeam", 3660, 780, 1755, 255, kGreen, Serif},
    {"lblTorp", 3660, 1140, 1755, 255, kGreen, Serif},
    {"lblHull", 1560, 1500, 3855, 255, kYellow, Serif},
    {"Label2", 60, 1800, 1215, 255, kSilver, Serif, caption::kMass},
    {"lblMass", 1320, 1800, 675, 255, kGreen, Serif},
    {"lblNumber", 4140, 1800, 1275, 255, kGreen, Sans},
    {"Label5", 60, 2040, 1215, 255, kSilver, Serif, caption::kCargo},
    {"lblCargo", 1320, 2040, 675, 255, kGreen, Serif},
    {"Label6", 60, 2280, 1215, 255, kSilver, Serif, caption::kFuel},
    {"lblFuel", 1320, 2280, 675, 255, kGreen, Serif},
    {"Label7", 60, 2520, 1215, 255, kSilver, Serif, caption::kEngines},
    {"lblEngine", 1320, 2520, 675, 255, kGreen, Serif},
    {"Label9", 60, 2760, 1215, 255, kSilver, Serif, caption::kTech},
    {"lblTech", 1320, 2760, 675, 255, kGreen, Serif},
    {"Label10", 60, 3000, 1215, 255, kSilver, Serif, caption::kCrew},
    {"lblCrew", 1320, 3000, 675, 255, kGreen, Serif},
    {"Label11", 60, 3240, 1215, 255, kSilver, Serif, caption::kCost},
    {"lblCost", 1320, 3240, 675, 255, kGreen, Serif},
    {"Label8", 1980, 3480, 2115, 255, kBlue, Serif, caption::kOres, Qt::AlignHCenter},
    {"Label1", 1980, 3720, 1335, 255, kSilver, Serif, caption::kDuranium},
    {"lblEleD", 3360, 3720, 735, 255, kGreen, Serif},
    {"Label3", 1980, 3960, 1335, 255, kSilver, Serif, caption::kTritanium},
    {"lblEleT", 3360, 3960, 735, 255, kGreen, Serif},
    {"Label4", 1980, 4200, 1335, 255, kSilver, Serif, caption::kMolybdenum},
    {"lblEleM", 3360, 4200, 735, 255, kGreen, Serif},
    {"lblCopyright", 5460, 4020, 3975, 735, kYellow, Sans, "", Qt::AlignHCenter, true},
    {"lblCloak", 1680, 4500, 2415, 255, kRed, Serif, caption::kCloak},
    {"lblDetail", 1560, 4800, 7815, 1155, kYellow, Sans, "", Qt::AlignLeft, true},
};
// clang-format on

} // namespace

// The span points into a constant array that lives as long as the program, so callers may keep it.
std::span<const Row> ShipsLabelRows() {
    return kRows;
}

QRect Pixels(int left, int top, int width, int height) {
    // Rounds to the nearest pixel for values from zero up: 22 twips give 29 / 15 = 1, and 23 give
    // 30 / 15 = 2. A row height of 255 gives 262 / 15 = 17.
    const auto px = [](int twips) { return (twips + 7) / 15; };
    return {px(left), px(top), px(width), px(height)};
}

void Colour(QWidget* widget, QRgb text) {
    QPalette palette = widget->palette();
    // All three groups are set so that the widget keeps its colours when its window is inactive or
    // it is disabled. Labels draw with WindowText; lists use Base, Text and the highlight roles.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Window, Qt::black);
        palette.setColor(group, QPalette::Base, Qt::black);
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::Highlight, QColor(0, 0, 128));
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QFont FontOf(Face face) {
    QFont font(face == Sans ? QStringLiteral("Liberation Sans")
                            : QStringLiteral("Liberation Serif"));
    // The sizes are fractions of a point, which the integer setPointSize could not hold.
    font.setPointSizeF(face == Sans ? 8.25 : 9.75);
    font.setBold(true);
    return font;
}

QLabel* AddLabel(QWidget* window, const Row& row) {
    auto* label = new QLabel(QString::fromUtf8(row.caption), window);
    label->setObjectName(QString::fromUtf8(row.name));
    label->setGeometry(Pixels(row.left, row.top, row.width, row.height));
    label->setFont(FontOf(row.face));
    // A Row gives only the horizontal part; without AlignTop a QLabel centres its text vertically.
    label->setAlignment(row.alignment | Qt::AlignTop);
    label->setWordWrap(row.wrap);
    label->setTextFormat(Qt::PlainText);
    if (row.wrap) {
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // Must come after the flags: making text selectable gives a QLabel a click focus policy,
        // which this takes away again.
        label->setFocusPolicy(Qt::NoFocus);
    }
    Colour(label, row.colour);
    return label;
}

QLabel* AddPictureBox(QWidget* window, int left, int top) {
    auto* box = new QLabel(window);
    box->setGeometry(Pixels(left, top, 0, 0));
    box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return box;
}

// A null picture has size 0 by 0, so the box then takes no room.
void Show(QLabel* box, const QPixmap& picture) {
    box->setPixmap(picture);
    box->resize(picture.size());
}

// Takes its box in pixels, while AddLabel and AddPictureBox take twips.
QListWidget* AddList(QWidget* window, const QRect& box) {
    auto* list = new QListWidget(window);
    list->setGeometry(box);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setUniformItemSizes(true);
    Colour(list, kGreen);
    return list;
}

} // namespace bench::bare
