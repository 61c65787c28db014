/*
 * Builds and runs the main window: a filtered, sorted table of hulls beside the card of the
 * current one. Data runs from the game folder through load() or reload() into showHullCards(),
 * which fills the race names, the pictures and the model; a filter proxy stands between that model
 * and the table. A changed filter goes through applyFilter() and a new sort through sortBy(), and
 * the card and the count are then drawn again from what the table holds. The current and the
 * selected hulls are carried over a reload by their hull numbers, as rows change their places.
 * load() has to come before reload(), since it sets the folders that reload() reads.
 */
#include "hullfinder/hullfinder_window.h"

#include "formkit/failure.h"
#include "formkit/form_layout.h"
#include "formkit/look.h"
#include "formkit/readable_label.h"
#include "formkit/steady_label.h"
#include "formkit/whole_text.h"
#include "gamedata/game_data_error.h"
#include "gamedata/game_files.h"
#include "gamedata/hull_record.h"
#include "gamedata/name_case.h"
#include "gamedata/paths.h"
#include "gamedata/race_hull_table.h"
#include "gamedata/race_names.h"
#include "hullfinder/catalogue_export.h"
#include "hullfinder/column_widths.h"
#include "hullfinder/columns_menu.h"
#include "hullfinder/compare_window.h"
#include "hullfinder/comparison.h"
#include "hullfinder/failure_lines.h"
#include "hullfinder/filters_in_force.h"
#include "hullfinder/flow_row.h"
#include "hullfinder/game_folder_watcher.h"
#include "hullfinder/hull_filter_proxy.h"
#include "hullfinder/hull_list_model.h"
#include "hullfinder/hull_table_view.h"
#include "hullfinder/hullfinder_identity.h"
#include "hullfinder/kept_text_delegate.h"
#include "hullfinder/keys_overview.h"
#include "hullfinder/measure_watch.h"
#include "hullfinder/race_choice.h"
#include "hullfinder/rows_on_show.h"
#include "hullfinder/save_wiring.h"
#include "hullfinder/search_query.h"
#include "hullfinder/short_header.h"
#include "hullfinder/sort_choice.h"
#include "hullfinder/table_measures.h"
#include "hullfinder/window_fit.h"
#include "hullfinder/window_keys.h"
#include "hullfinder/window_notices.h"
#include "shipcard/card_clipboard.h"
#include "shipcard/cell_table.h"
#include "shipcard/game_picture.h"

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QSpinBox>
#include <QSplitter>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace hullfinder {

namespace {

// The size the window opens at, when the screen has room (its frame
// included): a 1366 by 768 screen less a panel.
constexpr QSize kOpeningSize(1366, 720);

} // namespace

QString WindowTitleOf(const std::string& gameFolder) {
    return QStringLiteral("Hullfinder \u2013 ") + GameFolderName(gameFolder);
}

// Reads no game files: load() does that afterwards. The model, the proxy over it and the count's
// timer are made before buildControls(), which puts the proxy into the table and connects signals
// that end in these members.
HullfinderWindow::HullfinderWindow(std::string gameFolder, QWidget* parent)
    : QWidget(parent, Qt::Window), gameFolder_(std::move(gameFolder)) {
    setObjectName(QStringLiteral("Hullfinder"));
    setWindowTitle(WindowTitleOf(gameFolder_));
    setWindowIcon(HullfinderIcon());
    model_ = new HullListModel(
        [this](std::int16_t picture) {
            return pictureOf(picture, HullListModel::kThumbnailHeight);
        },
        this);
    proxy_ = new HullFilterProxy(model_, this);
    watcher_ = new GameFolderWatcher(this);
    on(watcher_, &GameFolderWatcher::changed, &HullfinderWindow::reload);
    // Each start() in showCount() sets the wait back to its full length, so a burst of changes is
    // told once: with changes at 0, 200 and 500 ms, tellCount() runs at about 1100 ms.
    countSettles_ = new QTimer(this);
    countSettles_->setSingleShot(true);
    // Past a typist's pause between keys, soon enough to follow the keys.
    countSettles_->setInterval(600);
    connect(countSettles_, &QTimer::timeout, this, &HullfinderWindow::tellCount);
    buildControls();

    OpenWithinScreen(*this, kOpeningSize);
}

HullfinderWindow::~HullfinderWindow() = default;

// The hulls can be loaded before the window has a layout, when the viewport has no true width;
// showHullCards() then fits the columns to 0 and this fits them to the real one. With no rows the
// flag stays false, so a later show tries again.
void HullfinderWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!columnsFitted_ && model_->rowCount() > 0) {
        // Laid out at last: the columns fit the table's own width.
        columnsFitted_ = true;
        fitColumns(table_->viewport()->width());
    }
}

void HullfinderWindow::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (!firstFramePainted_) {
        // Set before the timers are started: more paint events can come before those run, and each
        // would otherwise start timers of its own.
        firstFramePainted_ = true;
        // Two turns of the event loop behind the first frame: behind its
        // children's paint and the flush to the screen, and then behind the
        // events handled with it, which may have posted more of their own.
        // A reload since load() has watched them all.
        QTimer::singleShot(0, this, [this] {
            // Both timers have the window as their context, so neither runs once the window is
            // gone.
            QTimer::singleShot(0, this, [this] {
                formkit::RunKeepingOn([this] {
                    if (picturesAwaitWatch_) {
                        reload();
                    }
                });
            });
        });
    }
}

// For the table and the comparison: a picture that cannot be read is left
// out there, and named under the card when its hull is shown.
QPixmap HullfinderWindow::pictureOf(std::int16_t picture, int height) {
    // A GameDataError alone becomes an empty pixmap; anything else thrown goes on to the caller.
    try {
        // The ratio is asked for at each call, as it can change when the window moves to another
        // screen.
        return pictures_.picture(picture, height, devicePixelRatioF());
    } catch (const gamedata::GameDataError&) {
        return {};
    }
}

// The connections that filter, count and show the card are made at the end, so that setting first
// values on the controls does not call slots that reach for widgets not made yet.
void HullfinderWindow::buildControls() {
    search_ = new QLineEdit(this);
    search_->setObjectName(QStringLiteral("search"));
    search_->setAccessibleName(QStringLiteral("Search"));
    search_->setPlaceholderText(SearchExample());
    // Made this early because its width is read below, for the races and for the line that names a
    // picture failure.
    cardArea_ = new shipcard::CardArea(this);

    // A read-only field can take the focus and have its text selected and copied, which a plain
    // label does not offer by default. It has its own place in the tab order below.
    searchProblem_ = new QLineEdit(this);
    searchProblem_->setObjectName(QStringLiteral("searchProblem"));
    searchProblem_->setAccessibleName(QStringLiteral("Search not understood"));
    searchProblem_->setReadOnly(true);
    searchProblem_->setFrame(false);
    searchProblem_->setBackgroundRole(QPalette::Window);
    searchProblem_->hide();

    races_ = new RaceChoice(this);
    races_->setFixedWidth(cardArea_->width());

    sortChoice_ = new SortChoice(this);

    // The ampersand marks the Alt key: L here, and T, C and O on the controls below, each a
    // different letter. The accessible names are given without it.
    cloakOnly_ = new formkit::WholeCheckBox(QStringLiteral("C&loaking device only"), this);
    cloakOnly_->setObjectName(QStringLiteral("cloakOnly"));
    cloakOnly_->setAccessibleName(QStringLiteral("Cloaking device only"));

    auto* techLabel = new formkit::WholeLabel(QStringLiteral("&Tech level up to"), this);
    techUpTo_ = new QSpinBox(this);
    techUpTo_->setObjectName(QStringLiteral("techUpTo"));
    techUpTo_->setAccessibleName(QStringLiteral("Tech level up to"));
    // The buddy is what Alt+T on the label leads to: the focus goes to the spin box.
    techLabel->setBuddy(techUpTo_);

    count_ =
        new formkit::ReadableLabel(QStringLiteral("Hulls on show"), QAccessible::StaticText, this);
    count_->setObjectName(QStringLiteral("count"));
    chosenCount_ = new formkit::SteadyLabel(this);
    chosenCount_->setObjectName(QStringLiteral("chosenCount"));
    chosenCount_->setAccessibleName(QStringLiteral("Hulls chosen"));

    // Not drawn (the count stands beside the filters); a notification for
    // screen readers of the count once it settles.
    countNotice_ = new formkit::ReadableLabel(QStringLiteral("Hulls on show"),
                                              QAccessible::Notification, this);
    countNotice_->setObjectName(QStringLiteral("countNotice"));
    // The label is in no layout, so it would lie over other controls if it had a size. With none,
    // tellCount() can show it without drawing anything or moving a neighbour.
    countNotice_->setFixedSize(0, 0);
    countNotice_->hide();

    compare_ = new QPushButton(QStringLiteral("&Compare"), this);
    compare_->setObjectName(QStringLiteral("compare"));
    compare_->setAccessibleName(QStringLiteral("Compare"));
    compare_->setToolTip(
        QStringLiteral("Select two to eight hulls, then compare them (Ctrl+Return)"));
    // Nothing is selected yet; enableCompare() follows the selection from here on.
    compare_->setEnabled(false);

    columns_ = new QPushButton(QStringLiteral("C&olumns"), this);
    columns_->setObjectName(QStringLiteral("columns"));
    columns_->setAccessibleName(QStringLiteral("Columns"));
    columns_->setToolTip(QStringLiteral("Hide or show columns (Alt+O)"));
    columnsMenu_ = new QMenu(columns_);
    columnsMenu_->setObjectName(QStringLiteral("columnsMenu"));
    columns_->setMenu(columnsMenu_);
    // Filled anew at each opening, so the entries follow columns that were shown or hidden by
    // other ways, such as sortBy() or the heading's own menu.
    on(columnsMenu_, &QMenu::aboutToShow, &HullfinderWindow::fillColumnsMenu);

    table_ = new HullTableView(this);
    table_->setObjectName(QStringLiteral("hulls"));
    table_->setAccessibleName(QStringLiteral("Hulls"));
    header_ = new ShortHeader(table_);
    // Replaces the header the table came with, so it goes before the calls below that reach it
    // through horizontalHeader(); anything connected to the former header would be lost.
    table_->setHorizontalHeader(header_);
    table_->horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    on(table_->horizontalHeader(), &QWidget::customContextMenuRequested,
       &HullfinderWindow::showHeadingMenu);
    // setModel() gives the table a new selection model, so the connections to selectionModel()
    // further down have to follow it. A later setModel() would leave them on the old one. The
    // columns hidden below need the model's sections too.
    table_->setModel(proxy_);
    KeptTextDelegate::PaintCellsOf(table_);
    // Tab leaves the table for the next control; the arrows move inside it.
    table_->setTabKeyNavigation(false);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Turning sorting on sorts at once by whatever the header's indicator says, so the opening
    // order is set after it.
    table_->setSortingEnabled(true);
    table_->sortByColumn(SectionOf(ColumnId::Hull), Qt::AscendingOrder);
    // A column's place in TableColumns() serves as its section number here, as it does for the
    // widths in fitColumns().
    for (std::size_t section = 0; section < TableColumns().size(); ++section) {
        table_->setColumnHidden(static_cast<int>(section), !ShownAtFirst(TableColumns()[section]));
    }
    table_->verticalHeader()->hide();
    table_->setWordWrap(false);
    table_->setIconSize(
        QSize(HullListModel::kThumbnailHeight * 2, HullListModel::kThumbnailHeight));
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Lowered before fitRowHeight(), as the style's own least size could otherwise keep the rows
    // taller than the height worked out there.
    table_->verticalHeader()->setMinimumSectionSize(1);
    fitRowHeight();
    auto* measureWatch = new MeasureWatch(this);
    measureWatch->watch(table_);
    measureWatch->watch(header_);
    on(measureWatch, &MeasureWatch::changed, &HullfinderWindow::followMeasures);

    // Wraps onto a second line rather than cutting a label.
    auto* filters = new FlowRow;
    filters->setSpacing(8);
    filters->addWidget(search_);
    filters->addWidget(cloakOnly_);
    auto* tech = new QHBoxLayout;
    tech->addWidget(techLabel);
    tech->addWidget(techUpTo_);
    filters->addLayout(tech);
    filters->addWidget(count_);
    filters->addWidget(chosenCount_);
    filters->addWidget(compare_);
    filters->addWidget(columns_);

    notice_ = NewNoticeLine(this, QStringLiteral("notice"), QStringLiteral("Notice"));
    emptyNotice_ =
        NewNoticeLine(this, QStringLiteral("emptyNotice"), QStringLiteral("No hull matches"));
    clearFilters_ = new QPushButton(QStringLiteral("Clear every filter"), this);
    clearFilters_->setObjectName(QStringLiteral("clearFilters"));
    clearFilters_->setAccessibleName(QStringLiteral("Clear every filter"));
    clearFilters_->setToolTip(QLatin1String(kClearFiltersKey));
    on(clearFilters_, &QPushButton::clicked, &HullfinderWindow::clearFilters);
    auto* empty = new QHBoxLayout;
    empty->addWidget(emptyNotice_, 1);
    empty->addWidget(clearFilters_);
    // Comes up beside the notice when showEmptyNotice() finds that the filters have left no row.
    clearFilters_->hide();

    pictureFailure_ = NewPictureFailureLine(this, cardArea_->width());

    auto* cardColumn = new QVBoxLayout;
    cardColumn->addWidget(cardArea_);
    cardColumn->addWidget(pictureFailure_);
    cardColumn->addSpacing(6);
    cardColumn->addWidget(races_);
    cardColumn->addStretch(1);

    auto* tableColumn = new QVBoxLayout;
    tableColumn->setContentsMargins(0, 0, 0, 0);
    tableColumn->addLayout(empty);
    tableColumn->addWidget(table_, 1);
    auto* tablePane = new QWidget(this);
    tablePane->setLayout(tableColumn);
    // Scrolls on a screen too low for the card and the races.
    auto* cardPane = new QScrollArea(this);
    cardPane->setObjectName(QStringLiteral("cardPane"));
    cardPane->setFrameShape(QFrame::NoFrame);
    cardPane->setWidgetResizable(true);
    cardPane->setFocusPolicy(Qt::NoFocus);
    auto* cardColumnPane = new QWidget(cardPane);
    cardColumn->setContentsMargins(0, 0, 0, 0);
    // Setting the layout also makes the pane the parent of the card, the failure line and the
    // races, which were made as children of the window. They therefore scroll and hide with the
    // pane.
    cardColumnPane->setLayout(cardColumn);
    cardPane->setWidget(cardColumnPane);
    cardPane_ = cardPane;
    // The table and the card share the width as the player drags the
    // handle between them; F9 hides the card for a narrow screen's sake.
    body_ = new QSplitter(Qt::Horizontal, this);
    body_->setObjectName(QStringLiteral("body"));
    // Dragging the handle cannot close either side; the card goes away through cardPane_'s
    // visibility instead.
    body_->setChildrenCollapsible(false);
    body_->addWidget(tablePane);
    body_->addWidget(cardPane_);
    // With stretch 1 against 0, width gained by a larger window goes to the table and the card
    // keeps its own.
    body_->setStretchFactor(0, 1);
    body_->setStretchFactor(1, 0);

    failureBar_ = NewFailureBar(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(failureBar_);
    layout->addLayout(filters);
    layout->addWidget(searchProblem_);
    layout->addWidget(sortChoice_);
    layout->addWidget(notice_);
    layout->addWidget(body_, 1);

    // The table last, as the player's way back from the search field is
    // Shift+Tab.
    setTabOrder(search_, searchProblem_);
    // Each call places its second widget right after its first, so every pair begins with the
    // widget the last one ended with. A new control needs both its neighbours' pairs changed, or
    // the chain breaks.
    setTabOrder(searchProblem_, races_->list());
    setTabOrder(races_->list(), races_->match());
    setTabOrder(races_->match(), cloakOnly_);
    setTabOrder(cloakOnly_, techUpTo_);
    setTabOrder(techUpTo_, compare_);
    setTabOrder(compare_, columns_);
    setTabOrder(columns_, sortChoice_->firstColumn());
    setTabOrder(sortChoice_->firstColumn(), sortChoice_->firstOrder());
    setTabOrder(sortChoice_->firstOrder(), sortChoice_->secondColumn());
    setTabOrder(sortChoice_->secondColumn(), sortChoice_->secondOrder());
    setTabOrder(sortChoice_->secondOrder(), clearFilters_);
    setTabOrder(clearFilters_, table_);

    on(search_, &QLineEdit::textChanged, &HullfinderWindow::applyFilter);
    on(races_, &RaceChoice::changed, &HullfinderWindow::applyFilter);
    // Comes both from a click on a heading and from the sort that sortBy() sets, so the header and
    // the sort controls show the same keys either way.
    on(header_, &QHeaderView::sortIndicatorChanged, &HullfinderWindow::showSortKeys);
    on(header_, &ShortHeader::secondKeyClicked,
       [this](int section) { sortBy(WithSecondKey(proxy_->sortKeys(), section)); });
    on(sortChoice_, &SortChoice::chosen, &HullfinderWindow::sortBy);
    on(cloakOnly_, &QCheckBox::toggled, &HullfinderWindow::applyFilter);
    on(techUpTo_, &QSpinBox::valueChanged, &HullfinderWindow::applyFilter);
    // Follows the row, not the cell: moving sideways within a row does not draw the card again.
    on(table_->selectionModel(), &QItemSelectionModel::currentRowChanged,
       &HullfinderWindow::showCurrentCard);
    on(table_->selectionModel(), &QItemSelectionModel::selectionChanged,
       &HullfinderWindow::enableCompare);
    on(table_->selectionModel(), &QItemSelectionModel::selectionChanged,
       &HullfinderWindow::showCount);
    on(compare_, &QPushButton::clicked, &HullfinderWindow::compareSelected);
    addShortcuts();
    // Rows come and go with the filter, a reset may follow new cards, and a new order changes the
    // layout; all of these lead to the count. During applyFilter() countHeld_ makes these calls
    // return at once.
    on(proxy_, &QAbstractItemModel::rowsInserted, &HullfinderWindow::showCount);
    on(proxy_, &QAbstractItemModel::rowsRemoved, &HullfinderWindow::showCount);
    on(proxy_, &QAbstractItemModel::modelReset, &HullfinderWindow::showCount);
    on(proxy_, &QAbstractItemModel::layoutChanged, &HullfinderWindow::showCount);
}

// Nothing is caught here: a file that cannot be read throws on to the caller, unlike in reload().
// Before the first frame the pictures are left unwatched and paintEvent() later calls reload(),
// which watches them; after it they are watched at once and no second read follows.
void HullfinderWindow::load() {
    dataDir_ = gamedata::DataDirOf(gameFolder_);
    bitmapDir_ = gamedata::BitmapDirOf(dataDir_, gamedata::kPictureFolderName);
    // Watched before they are read: a change while they are read is not
    // missed. The pictures are watched after the first frame, and read again.
    picturesAwaitWatch_ = !firstFramePainted_;
    watcher_->watch(dataDir_, bitmapDir_,
                    picturesAwaitWatch_ ? GameFolderWatcher::Pictures::NotYet
                                        : GameFolderWatcher::Pictures::Watched);
    showHullCards(shipcard::ReadHullCards(dataDir_), true);
}

void HullfinderWindow::showHullCards(shipcard::HullCards hullCards, bool first) {
    // Taken as hull numbers before the model changes, since the row numbers mean nothing once the
    // new cards are in.
    const int currentHullBefore = currentHull();
    const std::vector<int> selectedBefore = selectedHulls();
    {
        // setRange() and setValue() would otherwise run applyFilter() on the cards about to be
        // replaced. The filter is set once, after the new cards.
        const QSignalBlocker blockTech(techUpTo_);
        races_->setRaceNames(shipcard::ShortRaceNames(hullCards));
        // The tech level stays where it was set, within the new range; at the
        // highest it follows the highest.
        const bool atHighest = first || techUpTo_->value() == techUpTo_->maximum();
        const TechRange levels = TechLevelsOf(hullCards.cards);
        // setRange() pulls a value outside the range back into it, so atHighest is taken before. A
        // level of 6 in 1 to 10 stays 6 in 1 to 12 and becomes 5 in 1 to 5; a level of 10 in 1 to
        // 10 follows the highest to 12.
        techUpTo_->setRange(levels.lowest, levels.highest);
        if (atHighest) {
            techUpTo_->setValue(levels.highest);
        }
    }
    raceNames_ = shipcard::ShortRaceNames(hullCards);
    std::vector<std::int16_t> pictureNumbers;
    for (const shipcard::CardContent& card : hullCards.cards) {
        pictureNumbers.push_back(card.picture);
    }
    // Looked up before the model takes the cards, since a redrawn table may ask pictureOf() for
    // these very numbers.
    pictures_.lookUp(bitmapDir_, pictureNumbers);
    // The cards are moved out here, so whatever is read from them has to be read above.
    model_->setCards(std::move(hullCards.cards));
    proxy_->setFilter(filterShown());
    if (first) {
        fitColumns(0);
    }
    // Comes after the filter, because restoreRows() looks for the hulls among the rows the proxy
    // lets through.
    restoreRows(currentHullBefore, selectedBefore);
    showCount();
    if (first) {
        countTold_ = count_->text(); // the window tells it as it opens
    }
    // Called even when the same hull is current again, as its card may have changed in the files.
    showCurrentCard();
}

// Puts the current row and the selection back by hull number. A hull that is gone, or that the
// filter hides, is passed over; when that is the current one, the first row on show takes its
// place.
void HullfinderWindow::restoreRows(int current, const std::vector<int>& selected) {
    // Goes from hull to model row to table row. The index is invalid when the model has no such
    // hull, and also when the proxy hides its row.
    const auto shownRowOf = [this](int hull) {
        const int row = model_->rowOfHull(hull);
        return row < 0 ? QModelIndex()
                       : proxy_->mapFromSource(model_->index(row, firstShownSection()));
    };
    QModelIndex currentRow = shownRowOf(current);
    if (!currentRow.isValid() && proxy_->rowCount() > 0) {
        currentRow = proxy_->index(0, firstShownSection());
    }
    QItemSelectionModel* selection = table_->selectionModel();
    if (currentRow.isValid()) {
        selection->setCurrentIndex(currentRow,
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    // The step above selected the current row alone; this replaces that selection but leaves the
    // current row. With hulls 5, 9 and 12 selected and 9 gone, 5 and 12 are selected again. When
    // none is left, the current row stays the only one selected.
    QItemSelection rows;
    for (const int hull : selected) {
        const QModelIndex row = shownRowOf(hull);
        if (row.isValid()) {
            // One cell stands for the row: the Rows flag below widens it to all its columns.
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
    // Cleared before the reading, so the reload that waits behind the first frame is not run again
    // even if this one fails.
    picturesAwaitWatch_ = false;
    try {
        // The files are read before showHullCards() is entered, so when reading fails the table
        // keeps the hulls it had and the failure bar says why. The bar is cleared only once the
        // new cards are on show.
        showHullCards(shipcard::ReadHullCards(dataDir_), false);
        ClearFailure(failureBar_);
    } catch (const gamedata::GameDataError& error) {
        ShowReloadFailure(failureBar_, error.what());
    }
}

HullFilter HullfinderWindow::filterShown() const {
    HullFilter filter;
    filter.search = search_->text();
    filter.races = races_->races();
    filter.allRaces = races_->allOfThem();
    filter.cloakOnly = cloakOnly_->isChecked();
    filter.techUpTo = techUpTo_->value();
    return filter;
}

// The hull number of the current row, or 0 when there is none. applyFilter() relies on that 0 to
// tell that no hull was current.
int HullfinderWindow::currentHull() const {
    const QModelIndex current = table_->currentIndex();
    return current.isValid() ? current.data(HullListModel::kHullRole).toInt() : 0;
}

void HullfinderWindow::applyFilter() {
    // The current hull stays while it is on show; once the filters hide it
    // the first row on show becomes current (the view alone would take a
    // neighbour of the row that went, or none after an empty table).
    const int before = currentHull();
    {
        // The rows go and come range by range, each told apart (some 40 for
        // a letter at 105 rows): the count is written once they all have.
        const QScopedValueRollback holdCount(countHeld_, true);
        proxy_->setFilter(filterShown());
    }
    showSearchProblems();
    // With hull 7 current and then filtered out, currentHull() gives another number or 0, and row
    // 0 becomes current. If hull 7 is still on show nothing moves. With no rows left there is
    // nothing to make current.
    if (proxy_->rowCount() > 0 && (before == 0 || currentHull() != before)) {
        table_->setCurrentIndex(proxy_->index(0, firstShownSection()));
    }
    // A filter that keeps the current hull keeps its card as it is.
    if (currentHull() != cardShown_) {
        // A current row set above has already shown its card through currentRowChanged, and
        // cardShown_ then matches. What is left for this call includes the emptied table, where
        // currentHull() is 0.
        showCurrentCard();
    }
    // The hold ended with its block, so this call writes the count that the row signals could not.
    showCount();
}

void HullfinderWindow::showSearchProblems() {
    // A screen reader is told as the line beneath the field changes.
    ShowSearchProblems(search_, searchProblem_, palette(), ProblemLine(proxy_->query()));
}

void HullfinderWindow::sortBy(const SortKeys& keys) {
    for (const SortKey& key : {keys.first, keys.second}) {
        // A key on a hidden column brings that column up, so the table does not stand in an order
        // whose reason cannot be seen.
        if (key.isSet() && table_->isColumnHidden(key.section)) {
            setColumnShown(ColumnAt(key.section), true);
        }
    }
    // Set before the sort by the first key, so that sort finds the new second key in place.
    proxy_->setSecondKey(keys.second);
    if (keys.first.isSet()) {
        table_->sortByColumn(keys.first.section, keys.first.order);
    }
    // Needed when only the second key changed: the header's indicator then stays as it was and
    // sends no signal.
    showSortKeys();
}

void HullfinderWindow::showSortKeys() {
    // The keys are read back from the proxy, so the header, the sort controls and the spoken
    // description agree on what is in force.
    const SortKeys keys = proxy_->sortKeys();
    header_->setSecondKey(keys.second);
    sortChoice_->showKeys(keys);
    const QString text = SortText(keys);
    // One sort can lead here twice, from the header's signal and from sortBy(); only a changed
    // text goes on to screen readers.
    if (table_->accessibleDescription() != text) {
        table_->setAccessibleDescription(text);
        QAccessibleEvent changed(table_, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

void HullfinderWindow::addShortcuts() {
    WindowActions actions;
    actions.focusSearch = [this] {
        search_->setFocus(Qt::ShortcutFocusReason);
        search_->selectAll();
    };
    // Clearing a field that held text emits textChanged, which runs applyFilter().
    actions.clearSearch = [this] { search_->clear(); };
    actions.compare = [this] { compareSelected(); };
    actions.copyCard = [this] { copyCard(); };
    actions.copyRows = [this] { copyRowsOnShow(); };
    actions.reload = [this] { reload(); };
    actions.toggleCard = [this] { cardPane_->setVisible(!cardPane_->isVisible()); };
    actions.save = [this] { saveRowsOnShow(); };
    actions.clearFilters = [this] { clearFilters(); };
    actions.showKeys = [this] { showKeysOverview(); };
    AddWindowKeys(this, search_, table_, actions);
}

// The selection model promises no order, so the rows are sorted as they stand in the table: rows
// 9, 2 and 5 picked in that order come out as 2, 5, 9. The comparison receives its hulls in this
// order.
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
    // The button is off outside these limits, but the shortcut also leads here, so the count is
    // checked again and the player is told what to change.
    if (chosen < kFewestCompared || chosen > kMostCompared) {
        // With limits of 2 and 8, one hull gives "Compare takes 2 to 8 hulls, and 1 is chosen:
        // choose more."
        showNotice(
            QStringLiteral("Compare takes %1 to %2 hulls, and %3 %4 chosen: choose %5.")
                .arg(kFewestCompared)
                .arg(kMostCompared)
                .arg(chosen)
                .arg(chosen == 1 ? QStringLiteral("is") : QStringLiteral("are"))
                .arg(chosen > kMostCompared ? QStringLiteral("fewer") : QStringLiteral("more")));
        return;
    }
    std::vector<shipcard::CardContent> cards;
    for (const int hull : hulls) {
        // cardAt() takes a row of the model, not of the table, so the hull number is turned into
        // one first.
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
    // The pictures of the comparison before, unless shown elsewhere.
    pictures_.forgetUnshown();
    // show() does nothing for a window already open; raising and activating it brings it forward
    // from behind the others.
    compareWindow_->show();
    compareWindow_->raise();
    compareWindow_->activateWindow();
}

void HullfinderWindow::copyCard() const {
    const int row = model_->rowOfHull(currentHull());
    // Without a current hull the clipboard keeps what it had.
    if (row < 0) {
        return;
    }
    // grab() draws the widget itself rather than copying the screen, so the picture does not
    // depend on the card being uncovered. The clipboard takes ownership of the data, hence
    // release().
    QGuiApplication::clipboard()->setMimeData(
        shipcard::CardMimeData(model_->cardAt(row), cardArea_->grab().toImage()).release());
}

void HullfinderWindow::copyRowsOnShow() const {
    // Takes all of TableColumns(), while rowsToSave() takes the columns on show.
    QGuiApplication::clipboard()->setMimeData(
        shipcard::TableClipboardData(CellsOfRows(*proxy_, *model_, TableColumns())).release());
}

RowsToSave HullfinderWindow::rowsToSave() const {
    QHeaderView* header = table_->horizontalHeader();
    std::vector<ColumnId> columns = ColumnsOnShow(*header);
    RowsToSave rows;
    rows.table = CellsOfRows(*proxy_, *model_, columns, &rows.cards);
    // The web page's: its pictures, names and the order of its rows.
    const int sortedSection = header->sortIndicatorSection();
    // The place of the sorted column among the saved ones, which differs from its section number.
    // With sections 0, 2 and 5 saved in that order, a sort by 5 gives 2; a sort by a hidden
    // column, or by none, gives -1.
    const auto sorted = sortedSection < 0 || sortedSection >= header->count()
                            ? columns.end()
                            : std::find(columns.begin(), columns.end(), ColumnAt(sortedSection));
    rows.sortedBy = sorted == columns.end() ? -1 : static_cast<int>(sorted - columns.begin());
    rows.descending = header->sortIndicatorOrder() == Qt::DescendingOrder;
    // Moved only now, because the search above worked on iterators into this vector.
    rows.columns = std::move(columns);
    rows.pictureDir = bitmapDir_;
    rows.gameFolderName = GameFolderName(gameFolder_);
    rows.raceNames = raceNames_;
    return rows;
}

void HullfinderWindow::saveRowsOnShow() {
    if (saveDialog_ == nullptr) {
        saveDialog_ = NewSaveDialog(
            this, [this](const QString& path, std::size_t format) { saveRowsTo(path, format); });
    }
    // open() returns at once; the saving happens later, through the function given to the dialog.
    saveDialog_->open();
}

bool HullfinderWindow::saveRowsTo(const QString& path, std::size_t format) {
    // The rows are gathered at this moment, not when the dialog opened, so a reload in between is
    // in the file.
    const SaveOutcome outcome = SaveRows(rowsToSave(), path, format);
    showNotice(outcome.notice);
    if (outcome.saved && saveDialog_ != nullptr) {
        // The next save starts where this file went.
        saveDialog_->setDirectory(QFileInfo(path).absolutePath());
    }
    return outcome.saved;
}

void HullfinderWindow::showNotice(const QString& text) {
    ShowNotice(notice_, text);
}

// The signals are blocked so that the filter is applied once, with all the controls already reset,
// and not after each of them. The highest tech level stands for no limit, as the range ends at the
// highest level among the hulls.
void HullfinderWindow::clearFilters() {
    {
        const QSignalBlocker blockSearch(search_);
        const QSignalBlocker blockRace(races_);
        const QSignalBlocker blockCloak(cloakOnly_);
        const QSignalBlocker blockTech(techUpTo_);
        search_->clear();
        races_->setRaces({});
        races_->setAllOfThem(false);
        cloakOnly_->setChecked(false);
        techUpTo_->setValue(techUpTo_->maximum());
    }
    applyFilter();
}

void HullfinderWindow::showEmptyNotice() {
    // Asks for hulls in the model as well as none in the table: when no hulls were loaded at all,
    // the filters are not the reason.
    ShowEmptyNotice(
        emptyNotice_, clearFilters_, proxy_->rowCount() == 0 && model_->rowCount() > 0, [this] {
            return NoMatchText(FiltersInForce(filterShown(), raceNames_, techUpTo_->maximum()));
        });
}

void HullfinderWindow::fillColumnsMenu() {
    FillColumnsMenu(
        columnsMenu_,
        [this](ColumnId column) { return !table_->isColumnHidden(SectionOf(column)); },
        [this](ColumnId column, bool shown) { setColumnShown(column, shown); });
}

void HullfinderWindow::showHeadingMenu(const QPoint& at) {
    // Filled here and not on aboutToShow, because the entry for the clicked heading is added to
    // the filled menu.
    fillColumnsMenu();
    const int section = table_->horizontalHeader()->logicalIndexAt(at);
    // The section is negative when the click falls past the last heading. Name gets no entry,
    // since setColumnShown() refuses to hide it.
    if (section >= 0 && ColumnAt(section) != ColumnId::Name) {
        AddHideColumn(columnsMenu_, ColumnAt(section),
                      [this](ColumnId column, bool shown) { setColumnShown(column, shown); });
    }
    // Filled already: the menu shows as it is.
    const QSignalBlocker blockFill(columnsMenu_);
    // popup() returns without waiting, so the blocker is gone before the player picks an entry or
    // the Columns button opens the menu again.
    columnsMenu_->popup(table_->horizontalHeader()->mapToGlobal(at));
}

void HullfinderWindow::setColumnShown(ColumnId column, bool shown) {
    const int section = SectionOf(column);
    // Returns for an unknown column, for Name, and for a column already in the state asked for.
    // Without that last check each such call would fit the widths again and undo any set by hand.
    if (section < 0 || column == ColumnId::Name || table_->isColumnHidden(section) == !shown) {
        return;
    }
    table_->setColumnHidden(section, !shown);
    // The keys move from the current cell: it stays in a column on show.
    const QModelIndex current = table_->currentIndex();
    if (current.isValid() && table_->isColumnHidden(current.column())) {
        // The row stays the same, so the card is not drawn again, and NoUpdate leaves the selected
        // hulls as they are.
        table_->selectionModel()->setCurrentIndex(
            current.sibling(current.row(), firstShownSection()), QItemSelectionModel::NoUpdate);
    }
    // What a column frees or takes, the long texts share.
    if (columnsFitted_) {
        fitColumns(table_->viewport()->width());
    }
}

// Goes by the order on screen, not by section number: with sections standing as 3, 0, 1 and 3
// hidden, the answer is 0. It falls back to 0 when no section is on show.
int HullfinderWindow::firstShownSection() const {
    QHeaderView* header = table_->horizontalHeader();
    for (int visual = 0; visual < header->count(); ++visual) {
        if (!header->isSectionHidden(header->logicalIndex(visual))) {
            return header->logicalIndex(visual);
        }
    }
    return 0;
}

void HullfinderWindow::showKeysOverview() {
    if (keysOverview_ == nullptr) {
        keysOverview_ = new KeysOverview(this);
    }
    keysOverview_->show();
    keysOverview_->raise();
    keysOverview_->activateWindow();
}

// Measures the cards in the present fonts and shares out `available` among the columns. Callers
// pass 0 while the table has not been laid out.
void HullfinderWindow::fitColumns(int available) {
    const ColumnMeasures measures = MeasuresOf(*table_);
    ColumnChoice choice;
    for (const ColumnId column : TableColumns()) {
        if (table_->isColumnHidden(SectionOf(column))) {
            choice.hidden.push_back(column);
        }
    }
    choice.leastName = WholeNamesWidth(model_->cards(), measures);
    choice.least = LeastWidths(measures);
    const ColumnWidths widths =
        FitWidths(NaturalWidths(model_->cards(), measures, choice.leastName), available, choice);
    // Hidden sections get a width too; the header keeps it for when they are shown.
    for (std::size_t section = 0; section < widths.size(); ++section) {
        table_->horizontalHeader()->resizeSection(static_cast<int>(section), widths[section]);
    }
}

// The taller of the text and the thumbnail, plus 4: text of 17 beside a thumbnail of 24 gives rows
// of 28, and text of 30 gives 34.
void HullfinderWindow::fitRowHeight() {
    table_->verticalHeader()->setDefaultSectionSize(
        std::max(table_->fontMetrics().height(), HullListModel::kThumbnailHeight) + 4);
}

void HullfinderWindow::followMeasures() {
    fitRowHeight();
    // Widths set by hand are measured anew too: in another font they would
    // cut names and figures.
    if (columnsFitted_) {
        fitColumns(table_->viewport()->width());
    } else if (model_->rowCount() > 0) {
        fitColumns(0);
    }
}

void HullfinderWindow::showCount() {
    if (countHeld_) {
        return;
    }
    // Each as wide as any count of these hulls: the filters beside them stay
    // where they are as they change, and the window is not laid out again.
    count_->keepSizeOf(WidestCountTexts(model_->rowCount()));
    count_->setReadableText(CountText(proxy_->rowCount(), model_->rowCount()));
    chosenCount_->keepSizeOf(WidestChosenTexts(model_->rowCount()));
    chosenCount_->setText(
        ChosenText(static_cast<int>(table_->selectionModel()->selectedRows().size())));
    // Called from here so that the notice follows each change the count follows.
    showEmptyNotice();
    countSettles_->start();
}

void HullfinderWindow::tellCount() {
    // Screen readers speak a notification as it comes up: the count, once
    // the typing has stopped and only when it changed.
    const QString count = count_->text();
    // A count that went from 105 to 40 and back to 105 before the timer ran is not spoken.
    if (count == countTold_) {
        return;
    }
    countTold_ = count;
    countNotice_->setReadableText(count);
    // Hidden first, because show() on a label already visible would bring up nothing new to speak.
    countNotice_->hide();
    countNotice_->show();
}

void HullfinderWindow::showCurrentCard() {
    const int hull = currentHull();
    // Noted even when no hull is current, as applyFilter() compares it with currentHull() to
    // decide whether the card is out of date.
    cardShown_ = hull;
    const int row = model_->rowOfHull(hull);
    // Cleared first, so a failure of the hull shown before does not stand under this card.
    ClearFailure(pictureFailure_);
    if (row < 0) {
        cardArea_->showEmpty(raceNames_);
        return;
    }
    // A picture that fails comes back as text rather than as an exception; an empty string means
    // there is nothing to report.
    const std::string failure = cardArea_->show(model_->cardAt(row), bitmapDir_);
    if (!failure.empty()) {
        ShowPictureFailure(pictureFailure_, failure);
    }
}

} // namespace hullfinder
