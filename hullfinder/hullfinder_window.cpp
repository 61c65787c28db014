#include "hullfinder/hullfinder_window.h"

#include "formkit/failure.h"
#include "formkit/form_layout.h"
#include "formkit/icons.h"
#include "formkit/look.h"
#include "formkit/readable_label.h"
#include "gamedata/game_data_error.h"
#include "gamedata/game_files.h"
#include "gamedata/hull_record.h"
#include "gamedata/paths.h"
#include "gamedata/race_hull_table.h"
#include "gamedata/race_names.h"
#include "hullfinder/column_widths.h"
#include "hullfinder/compare_window.h"
#include "hullfinder/comparison.h"
#include "hullfinder/game_folder_watcher.h"
#include "hullfinder/hull_filter_proxy.h"
#include "hullfinder/hull_list_model.h"
#include "hullfinder/hull_table_view.h"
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
#include <QTimer>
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
    model_ = new HullListModel([this](std::int16_t picture) { return pictureOf(picture); }, this);
    proxy_ = new HullFilterProxy(model_, this);
    watcher_ = new GameFolderWatcher(this);
    connect(watcher_, &GameFolderWatcher::changed, this, &HullfinderWindow::reload);
    countSettles_ = new QTimer(this);
    countSettles_->setSingleShot(true);
    // Past a typist's pause between keys, soon enough to follow the keys.
    countSettles_->setInterval(600);
    connect(countSettles_, &QTimer::timeout, this, &HullfinderWindow::tellCount);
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
QPixmap HullfinderWindow::pictureOf(std::int16_t picture) const {
    try {
        return shipcard::LoadPicture(gamedata::PicturePath(bitmapDir_, picture));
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

    count_ =
        new formkit::ReadableLabel(QStringLiteral("Hulls on show"), QAccessible::StaticText, this);
    count_->setObjectName(QStringLiteral("count"));

    // Not drawn (the count stands beside the filters); a notification for
    // screen readers of the count once it settles.
    countNotice_ = new formkit::ReadableLabel(QStringLiteral("Hulls on show"),
                                              QAccessible::Notification, this);
    countNotice_->setObjectName(QStringLiteral("countNotice"));
    countNotice_->setFixedSize(0, 0);
    countNotice_->hide();

    compare_ = new QPushButton(QStringLiteral("&Compare"), this);
    compare_->setObjectName(QStringLiteral("compare"));
    compare_->setAccessibleName(QStringLiteral("Compare"));
    compare_->setToolTip(
        QStringLiteral("Select two to eight hulls, then compare them (Ctrl+Return)"));
    compare_->setEnabled(false);

    table_ = new HullTableView(this);
    table_->setObjectName(QStringLiteral("hulls"));
    table_->setAccessibleName(QStringLiteral("Hulls"));
    table_->setHorizontalHeader(new ShortHeader(table_));
    table_->setModel(proxy_);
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

    pictureFailure_ = new formkit::ReadableLabel(QStringLiteral("Picture not shown"),
                                                 QAccessible::StaticText, this);
    pictureFailure_->setObjectName(QStringLiteral("pictureFailure"));
    pictureFailure_->setWordWrap(true);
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

    // A notification: screen readers speak it, whole, as it comes up.
    failureBar_ = new formkit::ReadableLabel(QStringLiteral("Reload failed"),
                                             QAccessible::Notification, this);
    failureBar_->setObjectName(QStringLiteral("failureBar"));
    failureBar_->setWordWrap(true);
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
    model_->setCards(std::move(catalogue.cards));
    proxy_->setFilter(filterShown());
    if (first) {
        fitColumns(0);
    }
    restoreRows(currentHullBefore, selectedBefore);
    showCount();
    if (first) {
        countTold_ = count_->text(); // the window tells it as it opens
    }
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
    // The files as they are now are watched before they are read, so a file
    // replaced since the last read is followed from here on.
    watcher_->watch(dataDir_, bitmapDir_);
    try {
        showCatalogue(ReadCatalogue(dataDir_), false);
        failureBar_->hide();
        failureBar_->setReadableText(QString());
    } catch (const gamedata::GameDataError& error) {
        failureBar_->setReadableText(
            QStringLiteral("The game files could not be read again; the table "
                           "shows them as they were. ") +
            formkit::ReportText(error.what()));
        failureBar_->show();
    }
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
    // The card's hull stays marked in the table: when the filter hid the
    // current row the view moved the current index on without selecting it.
    // The focus stays in the filter.
    QModelIndex current = table_->currentIndex();
    if (!current.isValid() && proxy_->rowCount() > 0) {
        current = proxy_->index(0, 0);
    }
    QItemSelectionModel* selection = table_->selectionModel();
    if (current.isValid() && !selection->isRowSelected(current.row(), current.parent())) {
        selection->setCurrentIndex(current,
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    showCurrentCard();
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
        compareWindow_ =
            new CompareWindow([this](std::int16_t picture) { return pictureOf(picture); }, this);
    }
    compareWindow_->showComparison(Compare(cards));
    compareWindow_->show();
    compareWindow_->raise();
    compareWindow_->activateWindow();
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
    count_->setReadableText(
        QStringLiteral("%1 of %2 hulls").arg(proxy_->rowCount()).arg(model_->rowCount()));
    countSettles_->start();
}

void HullfinderWindow::tellCount() {
    // Screen readers speak a notification as it comes up: the count, once
    // the typing has stopped and only when it changed.
    const QString count = count_->text();
    if (count == countTold_) {
        return;
    }
    countTold_ = count;
    countNotice_->setReadableText(count);
    countNotice_->hide();
    countNotice_->show();
}

void HullfinderWindow::showCurrentCard() {
    const int hull = currentHull();
    const int row = model_->rowOfHull(hull);
    pictureFailure_->hide();
    pictureFailure_->setReadableText(QString());
    if (row < 0) {
        cardArea_->showEmpty(raceNames_);
        return;
    }
    const std::string failure = cardArea_->show(model_->cardAt(row), bitmapDir_);
    if (!failure.empty()) {
        // The card stands without its picture, and says why beneath; the
        // table stays usable, so this ends nothing.
        pictureFailure_->setReadableText(QStringLiteral("No picture on this card: ") +
                                         formkit::ReportText(failure));
        pictureFailure_->show();
    }
}

} // namespace hullfinder
