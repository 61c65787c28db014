#include "hullfinder/hullfinder_window.h"

#include "formkit/failure.h"
#include "formkit/form_layout.h"
#include "formkit/icons.h"
#include "formkit/look.h"
#include "gamedata/game_data_error.h"
#include "gamedata/game_files.h"
#include "gamedata/hull_record.h"
#include "gamedata/name_case.h"
#include "gamedata/paths.h"
#include "gamedata/race_hull_table.h"
#include "gamedata/race_names.h"
#include "hullfinder/column_widths.h"
#include "hullfinder/compare_window.h"
#include "hullfinder/comparison.h"
#include "hullfinder/freed_memory.h"
#include "hullfinder/game_folder_watcher.h"
#include "hullfinder/hull_filter_proxy.h"
#include "hullfinder/hull_list_model.h"
#include "hullfinder/kept_text_delegate.h"
#include "hullfinder/short_header.h"
#include "shipcard/card_clipboard.h"
#include "shipcard/cell_table.h"
#include "shipcard/game_picture.h"

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSpinBox>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>

namespace hullfinder {

namespace {

// The size the window opens at, when the screen has room: every column of
// the table and the card beside it, within a 1366 by 768 screen.
constexpr QSize kOpeningSize(1366, 720);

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

HullfinderWindow::HullfinderWindow(std::string gameFolder, QWidget* parent)
    : QWidget(parent, Qt::Window), gameFolder_(std::move(gameFolder)) {
    setObjectName(QStringLiteral("Hullfinder"));
    setWindowTitle(WindowTitleOf(gameFolder_));
    setWindowIcon(formkit::HullfinderIcon());
    model_ = new HullListModel(
        [this](std::int16_t picture) {
            return pictureOf(picture, HullListModel::kThumbnailHeight);
        },
        this);
    proxy_ = new HullFilterProxy(model_, this);
    watcher_ = new GameFolderWatcher(this);
    connect(watcher_, &GameFolderWatcher::changed, this, &HullfinderWindow::reload);
    buildControls();

    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    resize(kOpeningSize.boundedTo(screen.size()));
}

HullfinderWindow::~HullfinderWindow() = default;

void HullfinderWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!columnsFitted_ && model_->rowCount() > 0) {
        // Laid out at last: the columns fit the table's own width.
        columnsFitted_ = true;
        fitColumns(table_->viewport()->width());
    }
}

// For the table and the comparison: a picture that cannot be read is left
// out there, and named under the card when its hull is shown.
QPixmap HullfinderWindow::pictureOf(std::int16_t picture, int height) {
    try {
        return pictures_.picture(picture, height);
    } catch (const gamedata::GameDataError&) {
        return {};
    }
}

void HullfinderWindow::buildControls() {
    search_ = new QLineEdit(this);
    search_->setObjectName(QStringLiteral("search"));
    search_->setAccessibleName(QStringLiteral("Search"));
    search_->setPlaceholderText(QStringLiteral("Search names and special notes"));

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

    compare_ = new QPushButton(QStringLiteral("&Compare"), this);
    compare_->setObjectName(QStringLiteral("compare"));
    compare_->setAccessibleName(QStringLiteral("Compare"));
    compare_->setToolTip(
        QStringLiteral("Select two to eight hulls, then compare them (Ctrl+Return)"));
    compare_->setEnabled(false);

    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("hulls"));
    table_->setAccessibleName(QStringLiteral("Hulls"));
    table_->setHorizontalHeader(new ShortHeader(table_));
    table_->setModel(proxy_);
    KeptTextDelegate::PaintCellsOf(table_);
    // Tab leaves the table for the next control; the arrows move inside it.
    table_->setTabKeyNavigation(false);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSortingEnabled(true);
    table_->sortByColumn(SectionOf(ColumnId::Hull), Qt::AscendingOrder);
    table_->verticalHeader()->hide();
    table_->setWordWrap(false);
    table_->setIconSize(
        QSize(HullListModel::kThumbnailHeight * 2, HullListModel::kThumbnailHeight));
    // Rows as high as a line of text or a picture, whichever is higher.
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setMinimumSectionSize(1);
    table_->verticalHeader()->setDefaultSectionSize(
        std::max(table_->fontMetrics().height(), HullListModel::kThumbnailHeight) + 4);

    cardArea_ = new shipcard::CardArea(this);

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
    filters->addWidget(compare_);

    pictureFailure_ = new QLabel(this);
    pictureFailure_->setObjectName(QStringLiteral("pictureFailure"));
    pictureFailure_->setAccessibleName(QStringLiteral("Picture not shown"));
    pictureFailure_->setWordWrap(true);
    pictureFailure_->setTextFormat(Qt::PlainText);
    pictureFailure_->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                             Qt::TextSelectableByKeyboard);
    pictureFailure_->setFixedWidth(cardArea_->width());
    pictureFailure_->hide();

    auto* cardColumn = new QVBoxLayout;
    cardColumn->addWidget(cardArea_);
    cardColumn->addWidget(pictureFailure_);
    cardColumn->addStretch(1);

    auto* body = new QHBoxLayout;
    body->addWidget(table_, 1);
    body->addLayout(cardColumn);

    failureBar_ = new QLabel(this);
    failureBar_->setObjectName(QStringLiteral("failureBar"));
    failureBar_->setAccessibleName(QStringLiteral("Reload failed"));
    failureBar_->setWordWrap(true);
    failureBar_->setTextFormat(Qt::PlainText);
    failureBar_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    failureBar_->setFrameShape(QFrame::StyledPanel);
    failureBar_->setMargin(6);
    failureBar_->setAutoFillBackground(true);
    failureBar_->setBackgroundRole(QPalette::ToolTipBase);
    failureBar_->setForegroundRole(QPalette::ToolTipText);
    failureBar_->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    body->setSpacing(6);
    layout->addWidget(failureBar_);
    layout->addLayout(filters);
    layout->addLayout(body, 1);

    setTabOrder(search_, race_);
    setTabOrder(race_, cloakOnly_);
    setTabOrder(cloakOnly_, techUpTo_);
    setTabOrder(techUpTo_, compare_);
    setTabOrder(compare_, table_);

    connect(search_, &QLineEdit::textChanged, this, &HullfinderWindow::applyFilter);
    connect(race_, &QComboBox::currentIndexChanged, this, &HullfinderWindow::applyFilter);
    connect(cloakOnly_, &QCheckBox::toggled, this, &HullfinderWindow::applyFilter);
    connect(techUpTo_, &QSpinBox::valueChanged, this, &HullfinderWindow::applyFilter);
    connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &HullfinderWindow::showCurrentCard);
    connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &HullfinderWindow::enableCompare);
    connect(compare_, &QPushButton::clicked, this, &HullfinderWindow::compareSelected);
    addShortcuts();
    connect(proxy_, &QAbstractItemModel::rowsInserted, this, &HullfinderWindow::showCount);
    connect(proxy_, &QAbstractItemModel::rowsRemoved, this, &HullfinderWindow::showCount);
    connect(proxy_, &QAbstractItemModel::modelReset, this, &HullfinderWindow::showCount);
    connect(proxy_, &QAbstractItemModel::layoutChanged, this, &HullfinderWindow::showCount);
}

void HullfinderWindow::load() {
    dataDir_ = gamedata::DataDirOf(gameFolder_);
    bitmapDir_ = gamedata::BitmapDirOf(dataDir_, gamedata::kPictureFolderName);
    // Watched before they are read: a change while they are read is not missed.
    watcher_->watch(dataDir_, bitmapDir_);
    showCatalogue(ReadCatalogue(dataDir_), true);
}

void HullfinderWindow::showCatalogue(Catalogue catalogue, bool first) {
    const int currentHullBefore = currentHull();
    const std::vector<int> selectedBefore = selectedHulls();
    {
        const QSignalBlocker blockRace(race_);
        const QSignalBlocker blockTech(techUpTo_);
        if (race_->count() == 0) {
            race_->addItem(QStringLiteral("Every race"));
            for (int race = 1; race <= gamedata::kRaceCount; ++race) {
                race_->addItem(QString());
            }
        }
        for (int race = 1; race <= gamedata::kRaceCount; ++race) {
            race_->setItemText(
                race, QString::fromStdU16String(catalogue.raceNames[static_cast<std::size_t>(race)])
                          .trimmed());
        }
        // The tech level stays where it was set, within the new range; at the
        // highest it follows the highest.
        const bool atHighest = first || techUpTo_->value() == techUpTo_->maximum();
        const TechRange levels = TechLevelsOf(catalogue.cards);
        techUpTo_->setRange(levels.lowest, levels.highest);
        if (atHighest) {
            techUpTo_->setValue(levels.highest);
        }
    }
    raceNames_ = catalogue.raceNames;
    std::vector<std::int16_t> pictureNumbers;
    for (const shipcard::CardContent& card : catalogue.cards) {
        pictureNumbers.push_back(card.picture);
    }
    pictures_.lookUp(bitmapDir_, pictureNumbers);
    model_->setCards(std::move(catalogue.cards));
    proxy_->setFilter(filterShown());
    if (first) {
        fitColumns(0);
    }
    restoreRows(currentHullBefore, selectedBefore);
    showCount();
    showCurrentCard();
}

void HullfinderWindow::restoreRows(int current, const std::vector<int>& selected) {
    const auto shownRowOf = [this](int hull) {
        const int row = model_->rowOfHull(hull);
        return row < 0 ? QModelIndex() : proxy_->mapFromSource(model_->index(row, 0));
    };
    QModelIndex currentRow = shownRowOf(current);
    if (!currentRow.isValid() && proxy_->rowCount() > 0) {
        currentRow = proxy_->index(0, 0);
    }
    QItemSelectionModel* selection = table_->selectionModel();
    if (currentRow.isValid()) {
        selection->setCurrentIndex(currentRow,
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    QItemSelection rows;
    for (const int hull : selected) {
        const QModelIndex row = shownRowOf(hull);
        if (row.isValid()) {
            rows.select(row, row);
        }
    }
    if (!rows.isEmpty()) {
        selection->select(rows, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
}

void HullfinderWindow::reload() {
    const gamedata::ListingsKept oneListingEach;
    // The files as they are now are watched before they are read, so a file
    // replaced since the last read is followed from here on.
    watcher_->watch(dataDir_, bitmapDir_);
    try {
        showCatalogue(ReadCatalogue(dataDir_), false);
        failureBar_->hide();
        failureBar_->clear();
    } catch (const gamedata::GameDataError& error) {
        failureBar_->setText(QStringLiteral("The game files could not be read again; the table "
                                            "shows them as they were. ") +
                             formkit::ReportText(error.what()));
        failureBar_->show();
        // A screen reader tells of the bar as it comes up.
        QAccessibleEvent alert(failureBar_, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }
    GiveBackFreedMemory();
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
    // A filter that keeps the current hull keeps its card as it is.
    if (currentHull() != cardShown_) {
        showCurrentCard();
    }
    showCount();
}

void HullfinderWindow::addShortcuts() {
    const auto add = [this](const QList<QKeySequence>& keys, QWidget* on,
                            Qt::ShortcutContext context, auto handler) {
        auto* shortcut = new QShortcut(on);
        shortcut->setKeys(keys);
        shortcut->setContext(context);
        connect(shortcut, &QShortcut::activated, this, handler);
    };
    add({QKeySequence(Qt::CTRL | Qt::Key_F)}, this, Qt::WindowShortcut, [this] {
        search_->setFocus(Qt::ShortcutFocusReason);
        search_->selectAll();
    });
    add({QKeySequence(Qt::Key_Escape)}, search_, Qt::WidgetShortcut, [this] { search_->clear(); });
    add({QKeySequence(Qt::CTRL | Qt::Key_Return)}, this, Qt::WindowShortcut,
        [this] { compareSelected(); });
    add({QKeySequence(Qt::CTRL | Qt::Key_Enter)}, this, Qt::WindowShortcut,
        [this] { compareSelected(); });
    // Some desktops count Ctrl+Shift+C among their copy keys; here it copies
    // the rows, and two shortcuts on one key would leave both silent.
    const QKeySequence copyRowsKey(Qt::CTRL | Qt::SHIFT | Qt::Key_C);
    QList<QKeySequence> copyKeys = QKeySequence::keyBindings(QKeySequence::Copy);
    copyKeys.removeAll(copyRowsKey);
    add(copyKeys, table_, Qt::WidgetShortcut, [this] { copyCard(); });
    add({copyRowsKey}, this, Qt::WindowShortcut, [this] { copyRowsOnShow(); });
    add({QKeySequence(Qt::Key_F5)}, this, Qt::WindowShortcut, [this] { reload(); });
}

std::vector<int> HullfinderWindow::selectedHulls() const {
    QModelIndexList rows = table_->selectionModel()->selectedRows();
    std::sort(rows.begin(), rows.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    std::vector<int> hulls;
    for (const QModelIndex& row : rows) {
        hulls.push_back(row.data(HullListModel::kHullRole).toInt());
    }
    return hulls;
}

void HullfinderWindow::enableCompare() {
    const auto chosen = static_cast<int>(table_->selectionModel()->selectedRows().size());
    compare_->setEnabled(chosen >= kFewestCompared && chosen <= kMostCompared);
}

void HullfinderWindow::compareSelected() {
    const std::vector<int> hulls = selectedHulls();
    const auto chosen = static_cast<int>(hulls.size());
    if (chosen < kFewestCompared || chosen > kMostCompared) {
        return;
    }
    std::vector<shipcard::CardContent> cards;
    for (const int hull : hulls) {
        cards.push_back(model_->cardAt(model_->rowOfHull(hull)));
    }
    if (compareWindow_ == nullptr) {
        compareWindow_ = new CompareWindow(
            [this](std::int16_t picture) {
                return pictureOf(picture, CompareWindow::kPictureHeight);
            },
            this);
    }
    compareWindow_->showComparison(Compare(cards));
    compareWindow_->show();
    compareWindow_->raise();
    compareWindow_->activateWindow();
    GiveBackFreedMemory();
}

void HullfinderWindow::copyCard() const {
    const int row = model_->rowOfHull(currentHull());
    if (row < 0) {
        return;
    }
    QGuiApplication::clipboard()->setMimeData(
        shipcard::CardMimeData(model_->cardAt(row), cardArea_->grab().toImage()).release());
}

void HullfinderWindow::copyRowsOnShow() const {
    // Figures as number cells, names and notes as text cells.
    shipcard::CellTable rows;
    const std::vector<ColumnId>& columns = TableColumns();
    for (const ColumnId column : columns) {
        rows.headings << Heading(column);
    }
    for (int row = 0; row < proxy_->rowCount(); ++row) {
        const int hull = proxy_->index(row, 0).data(HullListModel::kHullRole).toInt();
        const shipcard::CardContent& card = model_->cardAt(model_->rowOfHull(hull));
        shipcard::CellRow cells;
        for (const ColumnId column : columns) {
            cells.push_back(shipcard::HullCell(column, card));
        }
        rows.rows.push_back(std::move(cells));
    }
    QGuiApplication::clipboard()->setMimeData(shipcard::TableClipboardData(rows).release());
}

void HullfinderWindow::fitColumns(int available) {
    QHeaderView* header = table_->horizontalHeader();
    const QFontMetrics cells(table_->font());
    const QFontMetrics headings(header->font());
    ColumnMeasures measures;
    measures.cellText = [&cells](const QString& text) { return cells.horizontalAdvance(text); };
    measures.heading = [&headings](const QString& text) {
        return headings.horizontalAdvance(text);
    };
    measures.padding =
        2 * table_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table_) + 6;
    measures.picture = table_->iconSize().width() + 4;
    measures.sortMark = header->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header);
    const ColumnWidths widths = FitWidths(NaturalWidths(model_->cards(), measures), available);
    for (std::size_t section = 0; section < widths.size(); ++section) {
        header->resizeSection(static_cast<int>(section), widths[section]);
    }
}

void HullfinderWindow::showCount() {
    count_->setText(
        QStringLiteral("%1 of %2 hulls").arg(proxy_->rowCount()).arg(model_->rowCount()));
}

void HullfinderWindow::showCurrentCard() {
    const int hull = currentHull();
    cardShown_ = hull;
    const int row = model_->rowOfHull(hull);
    pictureFailure_->hide();
    pictureFailure_->clear();
    if (row < 0) {
        cardArea_->showEmpty(raceNames_);
        return;
    }
    const std::string failure = cardArea_->show(model_->cardAt(row), bitmapDir_);
    if (!failure.empty()) {
        // The card stands without its picture, and says why beneath; the
        // table stays usable, so this ends nothing.
        pictureFailure_->setText(QStringLiteral("No picture on this card: ") +
                                 formkit::ReportText(failure));
        pictureFailure_->show();
    }
}

} // namespace hullfinder
