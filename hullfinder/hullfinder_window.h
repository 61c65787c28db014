#pragma once

#include "formkit/failure.h"
#include "formkit/readable_label.h"
#include "formkit/steady_label.h"
#include "hullfinder/hull_columns.h"
#include "hullfinder/hull_filter.h"
#include "hullfinder/picture_shelf.h"
#include "shipcard/card_area.h"
#include "shipcard/hull_cards.h"

#include <QWidget>

#include <functional>
#include <string>
#include <type_traits>

class QCheckBox;
class QComboBox;
class QFileDialog;
class QMenu;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QSplitter;
class QTableView;
class QTimer;

namespace hullfinder {

class CompareWindow;
class RaceChoice;
class ShortHeader;
class SortChoice;
struct SortKeys;
class GameFolderWatcher;
class HullFilterProxy;
class KeysOverview;
struct RowsToSave;
class HullListModel;

// The one window of Hullfinder: the filters, the table of every hull, and
// beside it the card of the current hull as Hullcard paints it. It follows
// the desktop's theme, scale and fonts; only the card is the game's black.
class HullfinderWindow : public QWidget {
    Q_OBJECT

public:
    // `gameFolder` is where the game files lie.
    explicit HullfinderWindow(std::string gameFolder, QWidget* parent = nullptr);
    ~HullfinderWindow() override;

    // Watches the game folder's files and reads them; a failure is thrown (a
    // GameDataError). The picture folder is watched once the window's first
    // frame is painted, and the game read again then (reload), so that a
    // change in between is not missed.
    void load();
    // Whether the picture folder is still to be watched; for the tests.
    bool picturesAwaitWatch() const { return picturesAwaitWatch_; }

    // F5, and a game file changed: reads the folder again, keeping the
    // current hull, the selection and the filters. When that fails the last
    // table stays on show under a bar that names the file and the cause,
    // until a reload succeeds.
    void reload();
    QLabel* failureBar() const { return failureBar_; }
    // Under the card: why the current hull's picture is not on it, if so.
    QLabel* pictureFailure() const { return pictureFailure_; }

    // The filters as the controls are set.
    HullFilter filterShown() const;
    // The hull of the current row, or 0.
    int currentHull() const;
    // The card painted beside the table.
    const shipcard::CardElements& card() const { return cardArea_->elements(); }
    QWidget* cardArea() const { return cardArea_; }
    // The card and what stands beneath it, beside the table across the
    // splitter `body`; F9 hides and shows it.
    QWidget* cardPane() const { return cardPane_; }
    QSplitter* body() const { return body_; }
    // What tells the window of changes to the game's files.
    GameFolderWatcher* watcher() const { return watcher_; }

    QTableView* table() const { return table_; }
    HullFilterProxy* shownHulls() const { return proxy_; }
    HullListModel* hulls() const { return model_; }
    // The pictures the table and the comparison show, kept decoded.
    const PictureShelf& pictures() const { return pictures_; }
    QLineEdit* search() const { return search_; }
    // The races whose hulls to show, under the card.
    RaceChoice* races() const { return races_; }
    // Under the search, shown while a part of it cannot be read: what was
    // not understood, as text a screen reader reads.
    QLineEdit* searchProblem() const { return searchProblem_; }
    // The sort as controls, beside the headings' clicks.
    SortChoice* sortChoice() const { return sortChoice_; }
    ShortHeader* header() const { return header_; }
    // Sorts the table by `keys`, showing a hidden column sorted by.
    void sortBy(const SortKeys& keys);
    QCheckBox* cloakOnly() const { return cloakOnly_; }
    QSpinBox* techUpTo() const { return techUpTo_; }
    QLabel* count() const { return count_; }
    // How many rows are chosen: "3 chosen", or "none chosen".
    QLabel* chosenCount() const { return chosenCount_; }
    QPushButton* compareButton() const { return compare_; }
    // The compare window, once opened.
    CompareWindow* compareWindow() const { return compareWindow_; }

    // The hulls of the selected rows, in the order on show.
    std::vector<int> selectedHulls() const;
    // Ctrl+Return, the Compare button: two to eight selected rows side by side.
    void compareSelected();
    // Ctrl+C in the table: the current hull's card as text and as a picture.
    void copyCard() const;
    // Ctrl+Shift+C: the rows on show, as filtered and sorted, as TSV and HTML.
    void copyRowsOnShow() const;

    // Ctrl+S: the file dialog, whose choice is saved by saveRowsTo.
    void saveRowsOnShow();
    QFileDialog* saveDialog() const { return saveDialog_; }
    // Saves the rows on show in SaveFormats()[format] as the file `path`,
    // whole or not at all, and says which in notice(); true when saved.
    bool saveRowsTo(const QString& path, std::size_t format);
    // The rows on show, as sorted and filtered, in the columns on show.
    RowsToSave rowsToSave() const;

    // Under the filters: what the last save or compare came to.
    QLabel* notice() const { return notice_; }
    // Above the table when no row is on show: "No hull matches" and why.
    QLabel* emptyNotice() const { return emptyNotice_; }
    // Ctrl+Shift+Backspace: every filter back to keeping every hull.
    void clearFilters();

    // The Columns button (Alt+O) and its menu, which a heading's context
    // menu shows too.
    QPushButton* columnsButton() const { return columns_; }
    QMenu* columnsMenu() const { return columnsMenu_; }
    // Hides or shows a column; the Name column stays.
    void setColumnShown(ColumnId column, bool shown);

    // F1: every key, the search's syntax and the marks.
    void showKeysOverview();
    KeysOverview* keysOverview() const { return keysOverview_; }

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Connects `signal` of `sender` to `handler` (a slot of the window, or a
    // function taking the signal's arguments or none), run through
    // formkit::RunKeepingOn: the window outlives a failure in any of its
    // handlers, reported where it happens or else by the failure reporter.
    template <typename Sender, typename Signal, typename Handler>
    void on(Sender* sender, Signal signal, Handler handler) {
        connect(sender, signal, this, [this, handler](const auto&... arguments) {
            formkit::RunKeepingOn([&] {
                if constexpr (std::is_member_function_pointer_v<Handler> &&
                              std::is_invocable_v<Handler, HullfinderWindow*,
                                                  decltype(arguments)...>) {
                    std::invoke(handler, this, arguments...);
                } else if constexpr (std::is_member_function_pointer_v<Handler>) {
                    std::invoke(handler, this);
                } else if constexpr (std::is_invocable_v<const Handler&, decltype(arguments)...>) {
                    handler(arguments...);
                } else {
                    handler();
                }
            });
        });
    }

    void buildControls();
    void applyFilter();
    void showSearchProblems();
    void showSortKeys();
    void showCurrentCard();
    void fitColumns(int available);
    // Rows as high as a line of text or a picture, whichever is higher.
    void fitRowHeight();
    // The columns and rows measured again in the font and style now in use.
    void followMeasures();
    void showHullCards(shipcard::HullCards hullCards, bool first);
    void restoreRows(int current, const std::vector<int>& selected);
    void addShortcuts();
    void enableCompare();
    QPixmap pictureOf(std::int16_t picture, int height);
    void showCount();
    void showNotice(const QString& text);
    void showEmptyNotice();
    void fillColumnsMenu();
    // The first column on show, where a row's current cell goes.
    int firstShownSection() const;
    void showHeadingMenu(const QPoint& at);
    void tellCount();

    std::string gameFolder_;
    std::string dataDir_;
    std::string bitmapDir_;
    PictureShelf pictures_; // the table's and the comparison's
    int cardShown_ = -1;    // the hull of the card on show, 0 for none
    gamedata::RaceNameList raceNames_{};

    HullListModel* model_ = nullptr;
    HullFilterProxy* proxy_ = nullptr;
    GameFolderWatcher* watcher_ = nullptr;
    formkit::ReadableLabel* failureBar_ = nullptr;
    formkit::ReadableLabel* pictureFailure_ = nullptr;
    QLineEdit* search_ = nullptr;
    RaceChoice* races_ = nullptr;
    QLineEdit* searchProblem_ = nullptr;
    SortChoice* sortChoice_ = nullptr;
    ShortHeader* header_ = nullptr;
    QCheckBox* cloakOnly_ = nullptr;
    QSpinBox* techUpTo_ = nullptr;
    formkit::ReadableLabel* count_ = nullptr;
    QTimer* countSettles_ = nullptr; // the count told once changes settle
    bool countHeld_ = false;         // while a filter change takes rows out and back
    formkit::ReadableLabel* countNotice_ = nullptr;
    QString countTold_;
    formkit::SteadyLabel* chosenCount_ = nullptr;
    QPushButton* compare_ = nullptr;
    QTableView* table_ = nullptr;
    QWidget* cardPane_ = nullptr;
    QSplitter* body_ = nullptr;
    CompareWindow* compareWindow_ = nullptr;
    KeysOverview* keysOverview_ = nullptr;
    QFileDialog* saveDialog_ = nullptr;
    QLabel* notice_ = nullptr;
    QLabel* emptyNotice_ = nullptr;
    QPushButton* clearFilters_ = nullptr;
    QPushButton* columns_ = nullptr;
    QMenu* columnsMenu_ = nullptr;
    shipcard::CardArea* cardArea_ = nullptr;
    bool columnsFitted_ = false; // to the table's width, once shown
    // The picture folder's watch waits for the first frame: on a picture
    // folder of 100,000 other files it took the kernel 14 ms, a third of the
    // start, before anything was on screen.
    bool picturesAwaitWatch_ = false;
    bool firstFramePainted_ = false;
};

// The window's title: "Hullfinder – " and the game folder's own name.
QString WindowTitleOf(const std::string& gameFolder);

} // namespace hullfinder
