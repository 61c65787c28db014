#include "formkit/form_layout.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>

namespace formkit {

namespace {

// A one-choice list keeps its choice: a change that would leave a list that
// has entries and a selected entry without any (Ctrl+click or Ctrl+Space on
// the selected entry, Ctrl+arrow, a click below the last entry) is refused,
// and one that would add a second selected entry (an assistive technology's
// clear-then-select, the clear of which was refused) moves the choice to it.
// A list that is cleared or refilled has no entry to keep and starts empty.
class OneChoiceSelection : public QItemSelectionModel {
public:
    using QItemSelectionModel::QItemSelectionModel;
    using QItemSelectionModel::select;

    void select(const QItemSelection& selection, SelectionFlags command) override {
        if (!hasSelection() || model()->rowCount() == 0) {
            QItemSelectionModel::select(selection, command);
            return;
        }
        QItemSelection after = (command & Clear) ? QItemSelection() : this->selection();
        after.merge(selection, command & (Select | Deselect | Toggle));
        const QModelIndexList chosen = after.indexes();
        if (chosen.isEmpty()) {
            return;
        }
        if (chosen.size() > 1) {
            for (const QModelIndex& index : chosen) {
                if (!isSelected(index)) {
                    QItemSelectionModel::select(QItemSelection(index, index), ClearAndSelect);
                    return;
                }
            }
        }
        QItemSelectionModel::select(selection, command);
    }
};

} // namespace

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

void ShowPicture(QLabel* pictureBox, const QPixmap& picture) {
    pictureBox->setPixmap(picture);
    pictureBox->resize(picture.deviceIndependentSize().toSize());
}

QListWidget* AddList(QWidget* form, const char* name, const Twips& box) {
    auto* list = new QListWidget(form);
    list->setObjectName(QString::fromUtf8(name));
    list->setGeometry(ToPixels(box));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    QItemSelectionModel* standard = list->selectionModel();
    list->setSelectionModel(new OneChoiceSelection(list->model(), list));
    delete standard;
    list->setUniformItemSizes(true);
    SetColours(list, kGreen);
    return list;
}

} // namespace formkit
