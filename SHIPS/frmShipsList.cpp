/*
 * Runs the Ships window as a chain of selections: choosing a race refills the hull list and
 * selects its first hull, and choosing a hull fills the card. Selecting from code sets off the
 * same handlers as a click, so Form_Load starts the whole chain by selecting the first race. The
 * handlers share DataDir, BitmapDir, HullNames and RaceHulls, which Form_Load must fill before
 * that. Shown keeps the content of the card for Ctrl+C, while Ctrl+Shift+C builds its table from
 * the data files.
 */
#include "SHIPS/frmShipsList.h"

#include "SHIPS/race_pictures.h"
#include "SHIPS/ship_entry.h"
#include "SHIPS/ships_identity.h"
#include "SHIPS/ships_layout.h"
#include "formkit/failure.h"
#include "formkit/form_layout.h"
#include "formkit/frame.h"
#include "formkit/parts_picture.h"
#include "gamedata/name_case.h"
#include "gamedata/paths.h"
#include "gamedata/race_names.h"
#include "shipcard/card_captions.h"
#include "shipcard/card_clipboard.h"
#include "shipcard/card_colours.h"
#include "shipcard/card_text.h"
#include "shipcard/game_picture.h"
#include "shipcard/hull_cards.h"
#include "shipcard/hull_sheet.h"
#include "shipcard/show_ship.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QScreen>
#include <QShortcut>

namespace ships {

namespace {

using formkit::LabelRow;
using namespace layout;

LabelRow RaceLabel(int race) {
    return {shipcard::RaceLabelName(race), RaceLabelBox(race), kRaceLabelColour, kRaceLabelFace};
}

// Runs a list's handler whenever an entry becomes selected, however that
// happens: mouse, keyboard, code or an assistive technology. A list that is
// cleared has no entry selected and runs nothing.
template <typename Handler> void OnSelection(QListWidget* list, Handler handler) {
    // The list is also the connection's context object, so the connection ends with the list.
    QObject::connect(list, &QListWidget::itemSelectionChanged, list, [list, handler] {
        if (SelectedIndex(list) >= 0) {
            formkit::RunHandler(handler);
        }
    });
}

void LoadRacePicture(QLabel* pictureBox, const std::string& bitmapDir, int pictureNumber,
                     const QString& accessibleName) {
    formkit::ShowPicture(pictureBox,
                         shipcard::LoadPicture(gamedata::PicturePath(bitmapDir, pictureNumber)));
    pictureBox->setAccessibleName(accessibleName);
}

} // namespace

// Asks for the selected entry, not the current one: in a Qt list an entry can be current without
// being selected.
int SelectedIndex(const QListWidget* list) {
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.first());
}

frmShipsList::frmShipsList(std::string programFolder, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      programFolder_(std::move(programFolder)) {
    setObjectName(QStringLiteral("frmShipsList"));
    setWindowTitle(QStringLiteral("Ships"));
    setWindowIcon(ShipsIcon());
    formkit::PaintForm(this);
    formkit::KeepFrame(this, formkit::Frame::FixedWithMinimiseAndClose);

    imgRace = formkit::AddPictureBox(this, "imgRace", kImgRace);
    imgSim = formkit::AddPictureBox(this, "imgSim", kImgSim);
    lstShips = formkit::AddList(this, "lstShips", kLstShips);
    elements_.imgShip = formkit::AddPictureBox(this, "imgShip", kImgShip);
    // An explicit hide() outlasts the window's own show(), so the box stays out of sight until it
    // is shown itself.
    elements_.imgShip->hide();
    const std::vector<QLabel*> labels = formkit::AddLabels(this, kLabels, elements_);
    for (int race = 1; race <= gamedata::kRaceCount; ++race) {
        elements_.lblRace[static_cast<std::size_t>(race)] =
            formkit::AddLabel(this, RaceLabel(race));
    }
    // The card is every label but the banner, the race labels and the picture.
    for (const QLabel* label : labels) {
        // Told apart by pointer, so AddLabels must already have set the members that kLabels
        // binds.
        if (label != elements_.lblCopyright) {
            cardParts_.push_back(label);
        }
    }
    // Entry 0 of lblRace belongs to no race and has no label, so the copy starts at entry 1.
    cardParts_.insert(cardParts_.end(), elements_.lblRace.begin() + 1, elements_.lblRace.end());
    cardParts_.push_back(elements_.imgShip);
    lstRace = formkit::AddList(this, "lstRace", kLstRace);

    // Connected while both lists are still empty, so that the first selection made in Form_Load
    // already reaches the handlers.
    OnSelection(lstRace, [this] { lstRace_Click(); });
    OnSelection(lstShips, [this] { lstShips_Click(); });
    lstRace->setAccessibleName(QStringLiteral("Races"));
    lstShips->setAccessibleName(QStringLiteral("Hulls the race can build"));

    // Some desktops count Ctrl+Shift+C among their copy keys; here it copies
    // the table, and two shortcuts on one key would leave both silent.
    const QKeySequence copyTableKey(Qt::CTRL | Qt::SHIFT | Qt::Key_C);
    QList<QKeySequence> copyKeys = QKeySequence::keyBindings(QKeySequence::Copy);
    copyKeys.removeAll(copyTableKey);
    auto* copy = new QShortcut(this);
    copy->setKeys(copyKeys);
    connect(copy, &QShortcut::activated, this, [this] { CopyCardToClipboard(); });
    auto* copyTable = new QShortcut(copyTableKey, this);
    // Goes through RunHandler as the list handlers do, because the sheet is read from the data
    // files at each press and that reading can fail.
    connect(copyTable, &QShortcut::activated, this,
            [this] { formkit::RunHandler([this] { CopyHullSheetToClipboard(); }); });

    const QRect client = formkit::ToPixels(kClientArea);
    const QPoint screenOrigin = QGuiApplication::primaryScreen()->geometry().topLeft();
    // The layout's left and top are an offset from the primary screen's corner, which need not be
    // at 0,0 when there are several screens.
    setGeometry(QRect(screenOrigin + client.topLeft(), client.size()));
    setFixedSize(client.size());
}

void frmShipsList::Form_Load() {
    const gamedata::ListingsKept oneListingEach; // for the load's 130 reads
    elements_.lblCopyright->setText(kBanner);
    DataDir = gamedata::DataDirOf(programFolder_);
    BitmapDir = gamedata::BitmapDirOf(DataDir, "BMP");
    for (int race = 1; race <= gamedata::kRaceCount; ++race) {
        lstRace->addItem(
            QString::fromStdU16String(gamedata::RaceName(DataDir, race, gamedata::kShortRaceName)));
    }
    for (std::int16_t hull = 1; hull <= gamedata::kHullCount; ++hull) {
        // Names are kept by hull number, so ShowRace can list a race's hulls without reading their
        // records again.
        HullNames[static_cast<std::size_t>(hull)] =
            QString::fromStdU16String(gamedata::LoadHull(DataDir, hull).Name);
    }
    RaceHulls = gamedata::ReadRaceHullTable(DataDir);
    // Must stay last: it runs lstRace_Click before it returns, and that needs the folders, the
    // hull names and the race table.
    lstRace->setCurrentRow(0);
}

void frmShipsList::lstRace_Click() {
    const gamedata::ListingsKept oneListingEach; // the pictures, the list and the first card
    // Rows count from 0 and races from 1, so row 2 is race 3. OnSelection calls this only with an
    // entry selected, so the race is at least 1.
    CurrentRace = static_cast<std::int16_t>(SelectedIndex(lstRace) + 1);
    ShowRace();
    if (lstShips->count() == 0) {
        // A race that builds nothing: no entry to select, so nothing of the
        // previous race's hull stays on the card.
        CurrentHull = 0;
        Hull = {};
        Shown = shipcard::ClearCard(elements_, DataDir);
        return;
    }
    // ShowRace has emptied the list, so nothing is selected and this is a change even if the new
    // race has the same first hull; lstShips_Click therefore runs and fills the card.
    lstShips->setCurrentRow(0);
}

void frmShipsList::ShowRace() {
    const RacePictures pictures = RacePicturesOf(CurrentRace);
    const QString raceName = lstRace->item(CurrentRace - 1)->text();
    LoadRacePicture(imgSim, BitmapDir, pictures.sim, raceName + QStringLiteral(", first picture"));
    LoadRacePicture(imgRace, BitmapDir, pictures.race,
                    raceName + QStringLiteral(", second picture"));
    // The list is emptied first, so a damaged entry's report never stands
    // over the previous race's hulls.
    lstShips->clear();
    gamedata::CheckListedHulls(RaceHulls, CurrentRace, DataDir);
    for (int slot = 1; slot <= gamedata::kSlotCount; ++slot) {
        // Empty slots are left out but the others keep their numbers: with only slots 1 and 3
        // filled, rows 0 and 1 begin "(01)" and "(03)". A row therefore doesn't tell the slot.
        const std::int16_t hull = RaceHulls.HullAt(CurrentRace, slot);
        if (hull > 0) {
            lstShips->addItem(ShipEntry(slot, HullNames[static_cast<std::size_t>(hull)]));
        }
    }
}

void frmShipsList::CopyCardToClipboard() const {
    // With no hull on the card the clipboard keeps what it holds.
    if (Shown.showsHull()) {
        // The clipboard takes ownership of the mime data, hence release().
        QGuiApplication::clipboard()->setMimeData(
            shipcard::CardMimeData(Shown, formkit::PictureOfParts(this, cardParts_)).release());
    }
}

void frmShipsList::CopyHullSheetToClipboard() const {
    QGuiApplication::clipboard()->setMimeData(
        shipcard::TableClipboardData(
            shipcard::HullSheet(shipcard::ReadHullCards(DataDir, RaceHulls)))
            .release());
}

void frmShipsList::lstShips_Click() {
    const gamedata::ListingsKept oneListingEach; // the card's hull, race names and picture
    // The slot is read back from the entry's text because the row number differs from it once a
    // slot is empty. This relies on ShipEntry and SlotOfEntry agreeing on the format.
    const std::int16_t slot = SlotOfEntry(lstShips->item(SelectedIndex(lstShips))->text());
    CurrentHull = RaceHulls.HullAt(CurrentRace, slot);
    shipcard::ShownShip shown =
        shipcard::ShowShip(elements_, DataDir, BitmapDir, CurrentHull, RaceHulls);
    // Taken over only after ShowShip has returned, so Hull and Shown come from the same call.
    Hull = std::move(shown.hull);
    Shown = std::move(shown.card);
}

} // namespace ships
