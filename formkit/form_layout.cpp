#include "formkit/form_layout.h"

#include <QLabel>
#include <QListWidget>

namespace formkit {

int TwipsToPixels(int twips) {
    return (twips + 7) / 15;
}

QRect ToPixels(const Twips& box) {
    return {TwipsToPixels(box.left), TwipsToPixels(box.top), TwipsToPixels(box.width),
            TwipsToPixels(box.height)};
}

QLabel* AddLabel(QWidget* form, const LabelRow& row) {
    auto* label = new QLabel(QString::fromUtf8(row.caption), form);
    label->setObjectName(QString::fromUtf8(row.name));
    label->setGeometry(ToPixels(row.box));
    label->setFont(FontOf(row.face));
    label->setAlignment(row.alignment | Qt::AlignTop);
    label->setWordWrap(row.wordWrap);
    label->setTextFormat(Qt::PlainText);
    if (row.wordWrap) {
        // Laid out as a text document, a lone carriage return in a note breaks
        // the line as the game's notes expect, instead of showing as a blank.
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        label->setFocusPolicy(Qt::NoFocus);
    }
    SetColours(label, row.colour);
    return label;
}

QLabel* AddPictureBox(QWidget* form, const char* name, const Twips& box) {
    auto* picture = new QLabel(form);
    picture->setObjectName(QString::fromUtf8(name));
    picture->setGeometry(ToPixels(box));
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return picture;
}

QListWidget* AddList(QWidget* form, const char* name, const Twips& box) {
    auto* list = new QListWidget(form);
    list->setObjectName(QString::fromUtf8(name));
    list->setGeometry(ToPixels(box));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setUniformItemSizes(true);
    SetColours(list, kGreen);
    return list;
}

} // namespace formkit
