// Hullfinder's window over a game folder: its title and size, the count of
// hulls on show as the filters change, and the card beside the table, which
// follows the current row and is painted pixel for pixel as Hullcard paints
// the same hull.

#include "formkit/failure.h"
#include "formkit/look.h"
#include "hullfinder/compare_window.h"
#include "hullfinder/hull_filter_proxy.h"
#include "hullfinder/hull_list_model.h"
#include "hullfinder/hullfinder_window.h"
#include "hullfinder/race_choice.h"
#include "hullfinder/sort_choice.h"

#include "game_folder.h"
#include "hullcard_card.h"
#include "open_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QSpinBox>
#include <QSplitter>
#include <QTableView>
#include <QTest>
#include <QWindow>

#include <map>
#include <memory>

namespace {

// The row of a hull among those on show, or -1.
int ShownRowOf(const hullfinder::HullfinderWindow& window, int hull) {
    const QAbstractItemModel* shown = window.table()->model();
    for (int row = 0; row < shown->rowCount(); ++row) {
        if (shown->index(row, 0).data(hullfinder::HullListModel::kHullRole).toInt() == hull) {
            return row;
        }
    }
    return -1;
}

} // namespace

class WindowTest : public QObject {
    Q_OBJECT

    fixture::GameFolder game_;

private slots:
    void initTestCase();
    void titleAndSize();
    void countFollowsTheFilters();
    void filtersStandStillAsTheCountChanges();
    void filterRepaintsOnlyTheScrollBarItChanges();
    void filterKeepsTheChosenRowsOnShow_data();
    void filterKeepsTheChosenRowsOnShow();
    void cardFollowsTheCurrentRow();
    void thumbnailsAtTheScreensPixelRatio();
    void compareWindowOverTheMainWindow();
    void cardBesideTheTableAcrossASplitter();
    void pictureThatCannotBeShownIsNamedUnderTheCard_data();
    void pictureThatCannotBeShownIsNamedUnderTheCard();
    void cardIsPaintedAsHullcardPaintsIt_data();
    void cardIsPaintedAsHullcardPaintsIt();
    void raceChoiceAndTechRange();
    void desktopPaletteAndFontButABlackCard();
    void everyColumnWithTheCardHiddenOnA1366Screen();
};

void WindowTest::initTestCase() {
    formkit::InstallFontSubstitutes();
    game_.writeStandardGame("bmp");
}

void WindowTest::titleAndSize() {
    const auto window = OpenWindow(game_.folder());
    const std::string folder = game_.folder();
    const QString name = QString::fromStdString(folder.substr(folder.rfind('/') + 1));
    QCOMPARE(window->windowTitle(), QStringLiteral("Hullfinder \u2013 ") + name);
    QCOMPARE(hullfinder::WindowTitleOf("/games/My Game/"),
             QStringLiteral("Hullfinder \u2013 My Game"));
    // Resizable, and small enough for a 1366 by 768 screen.
    QVERIFY(window->minimumWidth() <= 1366 && window->minimumHeight() <= 768);
    QVERIFY(window->maximumWidth() > 1366);
    QVERIFY(window->width() <= 1366 && window->height() <= 768);
    // The desktop's own look: the window is not painted black.
    QCOMPARE(window->palette().color(QPalette::Window),
             QApplication::palette().color(QPalette::Window));
}

void WindowTest::countFollowsTheFilters() {
    const auto window = OpenWindow(game_.folder());
    QCOMPARE(window->count()->text(), QStringLiteral("105 of 105 hulls"));
    // In double quotes the words are one phrase of the names; "hull 1"
    // bare would be hull number 1.
    QTest::keyClicks(window->search(), QStringLiteral("\"hull 1\""));
    // HULL 1, 10-19 and 100-105.
    QCOMPARE(window->count()->text(), QStringLiteral("17 of 105 hulls"));
    window->races()->setRaces({2}); // race 2 builds 11, 12, 14-20: of them 11, 12, 14-19
    QCOMPARE(window->count()->text(), QStringLiteral("8 of 105 hulls"));
    window->search()->clear();
    window->cloakOnly()->setChecked(true); // none of race 2's is cloaking
    QCOMPARE(window->count()->text(), QStringLiteral("0 of 105 hulls"));
    QVERIFY(window->card().imgShip->isHidden());
    QCOMPARE(window->card().lblHull->text(), QString());
}

// The counts are as wide as any count of the game's hulls: as they change,
// the search field beside them keeps its width and nothing moves, and the
// whole of each stays readable, in a larger font too and with more hulls.
void WindowTest::filtersStandStillAsTheCountChanges() {
    const auto window = OpenWindow(game_.folder());
    const auto laidOut = [] { QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest); };
    const auto fits = [](const QLabel* count) {
        return count->fontMetrics().horizontalAdvance(count->text()) <=
               count->contentsRect().width();
    };
    laidOut();
    const QRect search = window->search()->geometry();
    const QRect count = window->count()->geometry();
    QVERIFY(fits(window->count()) && fits(window->chosenCount()));
    // 17, 8 and 0 of 105 hulls; with none on show, none chosen.
    for (const QString& typed :
         {QStringLiteral("\"hull 1\""), QStringLiteral("\"hull 10\""), QStringLiteral("zzz")}) {
        window->search()->setText(typed);
        laidOut();
        QCOMPARE(window->search()->geometry(), search);
        QCOMPARE(window->count()->geometry(), count);
        QVERIFY(fits(window->count()) && fits(window->chosenCount()));
    }
    QCOMPARE(window->count()->text(), QStringLiteral("0 of 105 hulls"));
    QCOMPARE(window->chosenCount()->text(), QStringLiteral("none chosen"));

    QFont larger = window->font();
    larger.setPointSizeF(larger.pointSizeF() * 2);
    window->setFont(larger);
    window->search()->clear();
    QCOMPARE(window->count()->text(), QStringLiteral("105 of 105 hulls"));
    QVERIFY(fits(window->count()) && fits(window->chosenCount()));

    // A game of more hulls than four digits write, all of them chosen.
    QTRY_VERIFY(!window->picturesAwaitWatch());
    std::vector<shipcard::CardContent> many = window->hulls()->cards();
    for (int hull = 106; hull <= 10500; ++hull) {
        shipcard::CardContent copy = many[static_cast<std::size_t>(hull % 105)];
        copy.hull = static_cast<std::int16_t>(hull);
        many.push_back(copy);
    }
    window->hulls()->setCards(std::move(many));
    window->table()->selectAll();
    QCOMPARE(window->count()->text(), QStringLiteral("10500 of 10500 hulls"));
    QCOMPARE(window->chosenCount()->text(), QStringLiteral("10500 chosen"));
    QVERIFY(fits(window->count()) && fits(window->chosenCount()));
}

// A filter that changes the rows on show repaints the table's vertical
// scroll bar, whose range it changes, and not the horizontal one, which it
// leaves as it was; the bars still come and go with the rows.
void WindowTest::filterRepaintsOnlyTheScrollBarItChanges() {
    const auto window = OpenWindow(game_.folder());
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QScrollBar* across = window->table()->horizontalScrollBar();
    QScrollBar* down = window->table()->verticalScrollBar();
    // The columns are wider than the table on the test's screen, and more
    // than 32 rows higher.
    QVERIFY(across->isVisible() && down->isVisible());
    class Paints : public QObject {
    public:
        std::map<QObject*, int> count;
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Paint) {
                ++count[watched];
            }
            return false;
        }
    } paints;
    across->installEventFilter(&paints);
    down->installEventFilter(&paints);
    const auto settle = [] {
        for (int pass = 0; pass < 5; ++pass) {
            QCoreApplication::processEvents();
        }
    };
    settle();
    paints.count.clear();

    // 54, 85 and 32 of the 105 hulls: tech levels up to 5, 8 and 3.
    for (const int tech : {5, 8, 3}) {
        const int maximum = down->maximum();
        window->techUpTo()->setValue(tech);
        settle();
        QVERIFY(down->maximum() != maximum);
    }
    QCOMPARE(paints.count[across], 0);
    QVERIFY(paints.count[down] >= 3);

    // Four rows fit: no vertical bar, until every row is back.
    window->search()->setText(QStringLiteral("\"hull 10\""));
    settle();
    QVERIFY(!down->isVisible());
    window->techUpTo()->setValue(window->techUpTo()->maximum());
    window->search()->clear();
    settle();
    QVERIFY(down->isVisible() && across->isVisible());
    QCOMPARE(window->count()->text(), QStringLiteral("105 of 105 hulls"));
}

void WindowTest::filterKeepsTheChosenRowsOnShow_data() {
    // The game's hulls, and so many beside them ("COPY 106" on) that a
    // filter change is told as one change of layout.
    QTest::addColumn<int>("cards");
    QTest::newRow("the game's 105") << 105;
    QTest::newRow("5,200") << 5200;
}

void WindowTest::filterKeepsTheChosenRowsOnShow() {
    QFETCH(int, cards);
    const auto window = OpenWindow(game_.folder());
    if (cards > 105) {
        // After the read that follows the first frame.
        QTRY_VERIFY(!window->picturesAwaitWatch());
        std::vector<shipcard::CardContent> many = window->hulls()->cards();
        for (int hull = 106; hull <= cards; ++hull) {
            shipcard::CardContent copy = many[static_cast<std::size_t>(hull % 105)];
            copy.hull = static_cast<std::int16_t>(hull);
            copy.name = QStringLiteral("COPY %1").arg(hull);
            many.push_back(copy);
        }
        window->hulls()->setCards(std::move(many));
        QVERIFY2(cards > hullfinder::HullFilterProxy::kRowsForOneLayoutChange,
                 "too few cards for one change of layout");
    }
    const QString ofAll = QStringLiteral(" of %1 hulls").arg(cards);
    QItemSelectionModel* selection = window->table()->selectionModel();
    for (const int hull : {2, 12, 21, 15}) {
        const QModelIndex row = window->table()->model()->index(ShownRowOf(*window, hull), 0);
        selection->setCurrentIndex(
            row, (hull == 2 ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::Select) |
                     QItemSelectionModel::Rows);
    }
    QCOMPARE(window->selectedHulls(), (std::vector<int>{2, 12, 15, 21}));
    QCOMPARE(window->currentHull(), 15);
    // HULL 1, 10-19 and 100-105 stay: so do 12 and 15, chosen, and the card
    // of 15, current; 2 and 21 leave the choice as they leave the table.
    QTest::keyClicks(window->search(), QStringLiteral("\"hull 1\""));
    QCOMPARE(window->count()->text(), QStringLiteral("17") + ofAll);
    QCOMPARE(window->selectedHulls(), (std::vector<int>{12, 15}));
    QCOMPARE(window->currentHull(), 15);
    QCOMPARE(window->card().lblHull->text().trimmed(), QStringLiteral("HULL 15"));
    window->search()->clear();
    QCOMPARE(window->count()->text(), QString::number(cards) + ofAll);
    QCOMPARE(window->selectedHulls(), (std::vector<int>{12, 15}));
    QCOMPARE(window->currentHull(), 15);
    // Hiding the current hull makes the first row on show current.
    QTest::keyClicks(window->search(), QStringLiteral("\"hull 2\""));
    QCOMPARE(window->currentHull(), 2);
    QCOMPARE(window->card().lblHull->text().trimmed(), QStringLiteral("HULL 2"));
}

void WindowTest::cardFollowsTheCurrentRow() {
    const auto window = OpenWindow(game_.folder());
    QCOMPARE(window->currentHull(), 1);
    QCOMPARE(window->card().lblHull->text().trimmed(), QStringLiteral("HULL 1"));
    window->table()->setFocus();
    QTest::keyClick(window->table(), Qt::Key_Down);
    QTest::keyClick(window->table(), Qt::Key_Down);
    QCOMPARE(window->currentHull(), 3);
    QCOMPARE(window->card().lblHull->text().trimmed(), QStringLiteral("HULL 3"));
    QCOMPARE(window->card().lblMass->text(), QStringLiteral("6003"));
    // Sorted the other way round, the first row is hull 105.
    window->table()->sortByColumn(0, Qt::DescendingOrder);
    window->table()->setCurrentIndex(window->table()->model()->index(0, 0));
    QCOMPARE(window->card().lblHull->text().trimmed(), QStringLiteral("HULL 105"));
}

// 20 logical pixels high, with as many of the picture's own pixels as the
// screen shows there: 20 at scale 1, 30 at 1.5, 40 at 2 (CTest runs each),
// from hull 1's picture 48 pixels high.
void WindowTest::thumbnailsAtTheScreensPixelRatio() {
    fixture::GameFolder game;
    game.writeStandardGame("bmp");
    fixture::BmpPicture tall;
    tall.width = 60;
    tall.height = 48;
    tall.pixels.assign(60 * 3 * 48, std::byte{0x80});
    game.write("bmp/KAV201.BMP", fixture::BmpFileBytes(tall));
    const auto window = OpenWindow(game.folder());
    const QModelIndex name =
        window->table()->model()->index(0, hullfinder::SectionOf(hullfinder::ColumnId::Name));
    const QPixmap thumbnail = name.data(Qt::DecorationRole).value<QPixmap>();
    QVERIFY(!thumbnail.isNull());
    const qreal ratio = window->devicePixelRatioF();
    QCOMPARE(thumbnail.deviceIndependentSize().height(), 20.0);
    QCOMPARE(thumbnail.height(), qRound(20 * ratio));
}

// A transient of the main window (window managers keep it over that one),
// placed over its middle.
void WindowTest::compareWindowOverTheMainWindow() {
    const auto window = OpenWindow(game_.folder());
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->move(40, 30);
    QItemSelectionModel* selection = window->table()->selectionModel();
    const QAbstractItemModel* shown = window->table()->model();
    selection->select(QItemSelection(shown->index(0, 0), shown->index(1, 0)),
                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    window->compareSelected();
    hullfinder::CompareWindow* compare = window->compareWindow();
    QVERIFY(compare != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(compare));
    QVERIFY(compare->windowHandle() != nullptr);
    QCOMPARE(compare->windowHandle()->transientParent(), window->windowHandle());
    // Of a type X11 writes the transient's hint for (a plain window gets none).
    QCOMPARE(compare->windowType(), Qt::Dialog);
    const QPoint middle = compare->frameGeometry().center();
    QVERIFY2(
        window->frameGeometry().contains(middle),
        qPrintable(
            QStringLiteral("compare window's middle at %1,%2").arg(middle.x()).arg(middle.y())));
}

// The card and the table share the width across a splitter; F9 hides the
// card, giving its width to the table, and shows it again.
void WindowTest::cardBesideTheTableAcrossASplitter() {
    const auto window = OpenActiveWindow(game_.folder());
    QVERIFY(window != nullptr);
    QSplitter* body = window->body();
    QCOMPARE(body->count(), 2);
    QVERIFY(body->widget(0)->isAncestorOf(window->table()));
    QCOMPARE(body->widget(1), window->cardPane());
    QVERIFY(window->cardPane()->isAncestorOf(window->cardArea()));
    const int tableWidth = window->table()->width();
    const int cardPaneWidth = window->cardPane()->width();

    QTest::keyClick(window.get(), Qt::Key_F9);
    QVERIFY(window->cardPane()->isHidden());
    // The card pane scrolls when the screen is narrower than the card.
    QTRY_VERIFY(window->table()->width() >= tableWidth + cardPaneWidth);
    QTest::keyClick(window.get(), Qt::Key_F9);
    QVERIFY(window->cardPane()->isVisible());
    QTRY_COMPARE(window->table()->width(), tableWidth);
}

void WindowTest::pictureThatCannotBeShownIsNamedUnderTheCard_data() {
    QTest::addColumn<QByteArray>("bytes"); // empty: no such file
    QTest::addColumn<QString>("cause");
    QTest::newRow("missing") << QByteArray() << QStringLiteral("file not found");
    QTest::newRow("not a picture") << QByteArray("GIF89a and then some text")
                                   << QStringLiteral("is not a BMP picture, or a damaged one");
}

// Hull 3's picture is KAV203.BMP. Without it the card stands without a
// picture and says which file and why, beneath; the next hull's card clears
// that, and nothing ends: the table stays usable.
void WindowTest::pictureThatCannotBeShownIsNamedUnderTheCard() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, cause);
    fixture::GameFolder game;
    game.writeStandardGame("bmp");
    game.remove("bmp/KAV203.BMP");
    if (!bytes.isEmpty()) {
        game.write("bmp/KAV203.BMP",
                   std::vector<std::byte>(reinterpret_cast<const std::byte*>(bytes.constData()),
                                          reinterpret_cast<const std::byte*>(bytes.constData()) +
                                              bytes.size()));
    }
    const auto window = OpenWindow(game.folder());
    QVERIFY(!window->pictureFailure()->isVisible());

    window->table()->setCurrentIndex(window->table()->model()->index(ShownRowOf(*window, 3), 0));
    QCOMPARE(window->card().lblHull->text().trimmed(), QStringLiteral("HULL 3"));
    QVERIFY(window->pictureFailure()->isVisible());
    QCOMPARE(window->pictureFailure()->text(), QStringLiteral("No picture on this card: ") +
                                                   QString::fromStdString(game.folder()) +
                                                   QStringLiteral("/bmp/KAV203.BMP: ") + cause);
    QCOMPARE(window->pictureFailure()->textFormat(), Qt::PlainText);
    QVERIFY(!formkit::HasFailed());

    window->table()->setCurrentIndex(window->table()->model()->index(ShownRowOf(*window, 4), 0));
    QVERIFY(!window->pictureFailure()->isVisible());
    QVERIFY(window->pictureFailure()->text().isEmpty());
}

void WindowTest::cardIsPaintedAsHullcardPaintsIt_data() {
    AddHullcardCardRows();
}

void WindowTest::cardIsPaintedAsHullcardPaintsIt() {
    QFETCH(int, hull);
    const auto hullcard = ShowHullcardCard(game_.folder(), hull);
    QVERIFY(!formkit::HasFailed());

    const auto window = OpenWindow(game_.folder());
    window->table()->setCurrentIndex(window->table()->model()->index(ShownRowOf(*window, hull), 3));
    QCOMPARE(window->currentHull(), hull);

    const QImage expected = hullcard->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage painted =
        window->cardArea()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(painted.size(), expected.size());
    QCOMPARE(painted, expected);
}

void WindowTest::raceChoiceAndTechRange() {
    const auto window = OpenWindow(game_.folder());
    QListWidget* races = window->races()->list();
    QCOMPARE(races->count(), 11);
    QCOMPARE(races->item(0)->text(), QStringLiteral("Race 1"));
    QCOMPARE(races->item(10)->text(), QStringLiteral("Race 11"));
    // None checked at first: every hull.
    QVERIFY(window->races()->races().empty());
    QCOMPARE(races->item(10)->checkState(), Qt::Unchecked);
    // Standard tech levels n % 10 + 1: from 1 to 10, the highest at start.
    QCOMPARE(window->techUpTo()->minimum(), 1);
    QCOMPARE(window->techUpTo()->maximum(), 10);
    QCOMPARE(window->techUpTo()->value(), 10);
}

void WindowTest::desktopPaletteAndFontButABlackCard() {
    const QPalette before = QApplication::palette();
    const QFont fontBefore = QApplication::font();
    QPalette dark(QColor(40, 44, 52), QColor(30, 30, 30));
    QApplication::setPalette(dark);
    QFont large = fontBefore;
    large.setPointSizeF(fontBefore.pointSizeF() * 1.5);
    QApplication::setFont(large);
    {
        const auto window = OpenWindow(game_.folder());
        QCOMPARE(window->palette().color(QPalette::Window), dark.color(QPalette::Window));
        QCOMPARE(window->search()->font().pointSizeF(), large.pointSizeF());
        QCOMPARE(window->table()->font().pointSizeF(), large.pointSizeF());
        // The card keeps the game's black and its own fonts.
        QCOMPARE(window->cardArea()->palette().color(QPalette::Window), QColor(Qt::black));
        QCOMPARE(window->card().lblMass->font(), formkit::FontOf(formkit::Face::Serif));
    }
    QApplication::setPalette(before);
    QApplication::setFont(fontBefore);
}

void WindowTest::everyColumnWithTheCardHiddenOnA1366Screen() {
    // The screen here is smaller; the window at the size it takes on a 1366
    // by 768 screen, less a panel. Beside the card the headings whole with
    // their sort marks leave the table too narrow for every column; with
    // the card hidden (F9) they all fit.
    // The window opens within this screen; made larger once it is shown,
    // it stays so.
    auto window = std::make_unique<hullfinder::HullfinderWindow>(game_.folder());
    window->load();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->resize(1366, 720);
    QTRY_COMPARE(window->size(), QSize(1366, 720));
    const QRect card(window->cardArea()->mapTo(window.get(), QPoint(0, 0)),
                     window->cardArea()->size());
    QVERIFY(window->rect().contains(card));
    int columns = 0;
    for (int column = 0; column < window->table()->model()->columnCount(); ++column) {
        columns += window->table()->columnWidth(column);
    }
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_F9);
    QVERIFY(window->cardPane()->isHidden());
    QTRY_VERIFY2(columns <= window->table()->viewport()->width(),
                 qPrintable(QStringLiteral("%1 > %2").arg(columns).arg(
                     window->table()->viewport()->width())));
}

QTEST_MAIN(WindowTest)
#include "window_test.moc"
