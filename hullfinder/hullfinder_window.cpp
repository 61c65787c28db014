#include "hullfinder/hullfinder_window.h"

#include "formkit/form_layout.h"
#include "formkit/look.h"
#include "gamedata/game_data_error.h"
#include "gamedata/given_folder.h"
#include "gamedata/hull_record.h"
#include "gamedata/paths.h"
#include "hullfinder/hull_filter_proxy.h"
#include "hullfinder/hull_list_model.h"
#include "shipcard/game_picture.h"
#include "shipcard/hullcard_card.h"
#include "shipcard/show_ship.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

#include <filesystem>

namespace hullfinder {

namespace {

// The widest a text column opens; its whole text is in the cell's tool tip.
constexpr int kTextColumnWidth = 160;
// The size the window opens at, when the screen has room: the table's
// columns up to Cloak and the card beside them on a 1366 by 768 screen.
constexpr QSize kOpeningSize(1340, 700);

} // namespace

QString WindowTitleOf(const std::string& gameFolder) {
    std::filesystem::path folder(gameFolder);
    std::string name = folder.filename().string();
    if (name.empty()) {
        name = folder.parent_path().filename().string();
    }
    if (name.empty()) {
        name = gameFolder;
    }
    return QStringLiteral("Hullfinder \u2013 ") + QString::fromStdString(name);
}

HullfinderWindow::HullfinderWindow(std::string gameFolder, bool folderGiven, QWidget* parent)
    : QWidget(parent, Qt::Window), gameFolder_(std::move(gameFolder)), folderGiven_(folderGiven) {
    setObjectName(QStringLiteral("Hullfinder"));
    setWindowTitle(WindowTitleOf(gameFolder_));
    model_ = new HullListModel(
        [this](std::int16_t picture) {
            try {
                return shipcard::LoadPicture(gamedata::PicturePath(bitmapDir_, picture));
            } catch (const gamedata::GameDataError&) {
                return QPixmap();
            }
        },
        this);
    proxy_ = new HullFilterProxy(model_, this);
    buildControls();

    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    resize(kOpeningSize.boundedTo(screen.size()));
}

HullfinderWindow::~HullfinderWindow() = default;

void HullfinderWindow::buildControls() {
    search_ = new QLineEdit(this);
    search_->setObjectName(QStringLiteral("search"));
    search_->setAccessibleName(QStringLiteral("Search"));
    search_->setPlaceholderText(QStringLiteral("Search names and special notes"));
    search_->setClearButtonEnabled(true);

    auto* raceLabel = new QLabel(QStringLiteral("&Race"), this);
    race_ = new QComboBox(this);
    race_->setObjectName(QStringLiteral("race"));
    race_->setAccessibleName(QStringLiteral("Race"));
    raceLabel->setBuddy(race_);

    cloakOnly_ = new QCheckBox(QStringLiteral("C&loaking device only"), this);
    cloakOnly_->setObjectName(QStringLiteral("cloakOnly"));
    cloakOnly_->setAccessibleName(QStringLiteral("Cloaking device only"));

    auto* techLabel = new QLabel(QStringLiteral("&Tech level up to"), this);
    techUpTo_ = new QSpinBox(this);
    techUpTo_->setObjectName(QStringLiteral("techUpTo"));
    techUpTo_->setAccessibleName(QStringLiteral("Tech level up to"));
    techLabel->setBuddy(techUpTo_);

    count_ = new QLabel(this);
    count_->setObjectName(QStringLiteral("count"));
    count_->setAccessibleName(QStringLiteral("Hulls on show"));

    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("hulls"));
    table_->setAccessibleName(QStringLiteral("Hulls"));
    table_->setModel(proxy_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSortingEnabled(true);
    table_->sortByColumn(static_cast<int>(Column::Hull), Qt::AscendingOrder);
    table_->verticalHeader()->hide();
    table_->setWordWrap(false);
    table_->setIconSize(
        QSize(HullListModel::kThumbnailHeight * 2, HullListModel::kThumbnailHeight));
    table_->verticalHeader()->setDefaultSectionSize(std::max(
        table_->verticalHeader()->defaultSectionSize(), HullListModel::kThumbnailHeight + 4));

    cardArea_ = new QWidget(this);
    cardArea_->setObjectName(QStringLiteral("card"));
    cardArea_->setAccessibleName(QStringLiteral("Card"));
    formkit::PaintForm(cardArea_);
    cardArea_->setAutoFillBackground(true);
    cardArea_->setFixedSize(formkit::ToPixels(shipcard::kHullcardCardArea).size());
    card_ = shipcard::AddHullcardCard(cardArea_);

    auto* filters = new QHBoxLayout;
    filters->addWidget(search_, 2);
    filters->addSpacing(8);
    filters->addWidget(raceLabel);
    filters->addWidget(race_, 1);
    filters->addSpacing(8);
    filters->addWidget(cloakOnly_);
    filters->addSpacing(8);
    filters->addWidget(techLabel);
    filters->addWidget(techUpTo_);
    filters->addSpacing(8);
    filters->addWidget(count_);
    filters->addStretch(1);

    auto* cardColumn = new QVBoxLayout;
    cardColumn->addWidget(cardArea_);
    cardColumn->addStretch(1);

    auto* body = new QHBoxLayout;
    body->addWidget(table_, 1);
    body->addLayout(cardColumn);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addLayout(body, 1);

    setTabOrder(search_, race_);
    setTabOrder(race_, cloakOnly_);
    setTabOrder(cloakOnly_, techUpTo_);
    setTabOrder(techUpTo_, table_);

    connect(search_, &QLineEdit::textChanged, this, &HullfinderWindow::applyFilter);
    connect(race_, &QComboBox::currentIndexChanged, this, &HullfinderWindow::applyFilter);
    connect(cloakOnly_, &QCheckBox::toggled, this, &HullfinderWindow::applyFilter);
    connect(techUpTo_, &QSpinBox::valueChanged, this, &HullfinderWindow::applyFilter);
    connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &HullfinderWindow::showCurrentCard);
    connect(proxy_, &QAbstractItemModel::rowsInserted, this, &HullfinderWindow::showCount);
    connect(proxy_, &QAbstractItemModel::rowsRemoved, this, &HullfinderWindow::showCount);
    connect(proxy_, &QAbstractItemModel::modelReset, this, &HullfinderWindow::showCount);
    connect(proxy_, &QAbstractItemModel::layoutChanged, this, &HullfinderWindow::showCount);
}

void HullfinderWindow::Form_Load() {
    dataDir_ = gamedata::DataDirOf(gameFolder_);
    Catalogue catalogue;
    try {
        catalogue = ReadCatalogue(dataDir_);
    } catch (const gamedata::GameDataError& error) {
        if (folderGiven_) {
            throw gamedata::InGivenFolder(error);
        }
        throw;
    }
    bitmapDir_ = gamedata::BitmapDirOf(dataDir_, "bmp");

    {
        const QSignalBlocker blockRace(race_);
        const QSignalBlocker blockTech(techUpTo_);
        race_->clear();
        race_->addItem(QStringLiteral("Every race"));
        for (int race = 1; race <= gamedata::kRaceCount; ++race) {
            race_->addItem(
                QString::fromStdU16String(catalogue.raceNames[static_cast<std::size_t>(race)])
                    .trimmed());
        }
        const TechRange levels = TechLevelsOf(catalogue.cards);
        techUpTo_->setRange(levels.lowest, levels.highest);
        techUpTo_->setValue(levels.highest);
    }
    raceNames_ = catalogue.raceNames;
    model_->setCards(std::move(catalogue.cards));
    proxy_->setFilter(filterShown());

    QHeaderView* header = table_->horizontalHeader();
    table_->resizeColumnsToContents();
    for (const Column column : {Column::Name, Column::Special, Column::Builders}) {
        const int section = static_cast<int>(column);
        header->resizeSection(section, std::min(header->sectionSize(section), kTextColumnWidth));
    }
    if (proxy_->rowCount() > 0) {
        table_->setCurrentIndex(proxy_->index(0, 0));
    }
    showCount();
    showCurrentCard();
}

HullFilter HullfinderWindow::filterShown() const {
    HullFilter filter;
    filter.search = search_->text();
    filter.race = std::max(race_->currentIndex(), 0);
    filter.cloakOnly = cloakOnly_->isChecked();
    filter.techUpTo = techUpTo_->value();
    return filter;
}

int HullfinderWindow::currentHull() const {
    const QModelIndex current = table_->currentIndex();
    return current.isValid() ? current.data(HullListModel::kHullRole).toInt() : 0;
}

void HullfinderWindow::applyFilter() {
    proxy_->setFilter(filterShown());
    if (!table_->currentIndex().isValid() && proxy_->rowCount() > 0) {
        table_->setCurrentIndex(proxy_->index(0, 0));
    }
    showCurrentCard();
    showCount();
}

void HullfinderWindow::showCount() {
    count_->setText(
        QStringLiteral("%1 of %2 hulls").arg(proxy_->rowCount()).arg(model_->rowCount()));
}

void HullfinderWindow::showCurrentCard() {
    const int hull = currentHull();
    const int row = model_->rowOfHull(hull);
    if (row < 0) {
        shipcard::PaintCard(card_, shipcard::EmptyCard(raceNames_));
        return;
    }
    const shipcard::CardContent& card = model_->cardAt(row);
    shipcard::PaintCard(card_, card);
    try {
        shipcard::ShowCardPicture(
            card_, shipcard::LoadPicture(gamedata::PicturePath(bitmapDir_, card.picture)));
    } catch (const gamedata::GameDataError&) {
        // The card stands without its picture; the table shows none either.
    }
}

} // namespace hullfinder
