// Every label and check box whole, and every check box's box and every
// field seen, under the desktop theme this run is given
// (under_theme.sh runs it under Adwaita-dark through the gtk3
// platform theme, under a qt6ct dark scheme and under Fusion with a dark
// palette): the text of each drawn at its size is the text drawn with room
// to spare, and the edge of each box and field stands at 3 : 1 or better
// against what is around it.

#include "desktop_checks.h"
#include "theme_of_run.h"

#include "formkit/contrast.h"
#include "formkit/look.h"
#include "formkit/visible_indicators.h"
#include "hullfinder/compare_window.h"
#include "hullfinder/hullfinder_window.h"
#include "hullfinder/race_choice.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QStyleOptionButton>
#include <QStyleOptionHeader>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include <algorithm>

namespace {

// The columns and rows of `picture` that hold a pixel other than
// `background`.
QRect InkOf(const QImage& picture, QRgb background) {
    int left = picture.width();
    int right = -1;
    int top = picture.height();
    int bottom = -1;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixel(x, y) != background) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// Whether the widget draws its text whole at its size: its ink is as wide
// (and, with `heightToo`, as high) as with room to spare on every side (the
// far side of a widened picture is background, whatever the alignment).
QString CutText(QWidget* widget, Qt::Alignment alignment, bool heightToo) {
    const QSize size = widget->size();
    const QImage shown = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    widget->resize(size + QSize(80, 40));
    const QImage roomy = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    widget->resize(size);
    const QRgb background = (alignment & Qt::AlignRight) != 0
                                ? roomy.pixel(0, roomy.height() - 1)
                                : roomy.pixel(roomy.width() - 1, roomy.height() - 1);
    const QRect whole = InkOf(roomy, background);
    const QRect drawn = InkOf(shown, background);
    if (whole.width() <= drawn.width() && (!heightToo || whole.height() <= drawn.height())) {
        return {};
    }
    return QStringLiteral("%1: drawn %2 by %3 in %4 by %5, whole %6 by %7")
        .arg(widget->objectName().isEmpty() ? widget->property("text").toString()
                                            : widget->objectName())
        .arg(drawn.width())
        .arg(drawn.height())
        .arg(size.width())
        .arg(size.height())
        .arg(whole.width())
        .arg(whole.height());
}

// Every label with text and every check box on show in `window`, whole;
// returns how many were looked at. The labels of `card` keep the boxes of
// the card's layout, whose 12-point lines are a pixel higher than their
// 255-twip boxes: only their width is looked at.
int CheckTextsWhole(QWidget* window, const QWidget* card) {
    int checked = 0;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().trimmed().isEmpty() || label->wordWrap()) {
            continue;
        }
        const bool onCard = card != nullptr && (card == window || card->isAncestorOf(label));
        const QString cut = CutText(label, label->alignment(), !onCard);
        if (!cut.isEmpty()) {
            QTest::qFail(qPrintable(cut), __FILE__, __LINE__);
            return -1;
        }
        ++checked;
    }
    for (QCheckBox* box : window->findChildren<QCheckBox*>()) {
        if (!box->isVisible()) {
            continue;
        }
        const QString cut = CutText(box, Qt::AlignLeft, true);
        if (!cut.isEmpty()) {
            QTest::qFail(qPrintable(cut), __FILE__, __LINE__);
            return -1;
        }
        ++checked;
    }
    return checked;
}

// The least, over the four sides of the box `indicator` in `picture`, of the
// best contrast against `around` that a pixel of that side has (on the edge
// or just inside it).
double EdgeContrast(const QImage& picture, const QRect& indicator, const QColor& around) {
    const auto best = [&](const QRect& side) {
        double ratio = 1.0;
        for (int y = side.top(); y <= side.bottom(); ++y) {
            for (int x = side.left(); x <= side.right(); ++x) {
                ratio = std::max(ratio, formkit::ContrastRatio(picture.pixelColor(x, y), around));
            }
        }
        return ratio;
    };
    const QRect box = indicator.intersected(picture.rect());
    return std::min({best(QRect(box.left(), box.top(), box.width(), 2)),
                     best(QRect(box.left(), box.bottom() - 1, box.width(), 2)),
                     best(QRect(box.left(), box.top(), 2, box.height())),
                     best(QRect(box.right() - 1, box.top(), 2, box.height()))});
}

QByteArray EdgeReport(const QString& what, double contrast, const QColor& around) {
    return QStringLiteral("%1: its edge at %2 : 1 against %3")
        .arg(what)
        .arg(contrast, 0, 'f', 2)
        .arg(around.name())
        .toUtf8();
}

void CheckBoxSeen(QCheckBox* box) {
    QStyleOptionButton option;
    option.initFrom(box);
    const QRect indicator =
        box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    const QImage picture = box->grab().toImage();
    // What the box stands on: between it and its text.
    const QColor around = picture.pixelColor(indicator.right() + 2, indicator.center().y());
    const double contrast = EdgeContrast(picture, indicator, around);
    QVERIFY2(contrast >= formkit::kVisibleContrast, EdgeReport(box->text(), contrast, around));
}

void ListChecksSeen(QListWidget* list) {
    const QImage picture = list->viewport()->grab().toImage();
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem* item = list->item(row);
        QStyleOptionViewItem option;
        option.initFrom(list->viewport());
        option.rect = list->visualItemRect(item);
        option.features =
            QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
        option.text = item->text();
        option.checkState = item->checkState();
        const QRect indicator =
            list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list);
        const QColor around = picture.pixelColor(indicator.right() + 2, indicator.center().y());
        const double contrast = EdgeContrast(picture, indicator, around);
        QVERIFY2(contrast >= formkit::kVisibleContrast, EdgeReport(item->text(), contrast, around));
    }
}

// The least, over the four sides of `field`, of the best contrast its outer
// two pixels have against the window around it (kept in `window`).
double FieldEdge(QWidget* field, QColor* window) {
    const QImage picture = field->grab().toImage();
    const QRect around = field->geometry().adjusted(-3, -3, 3, 3);
    *window = field->parentWidget()->grab(around).toImage().pixelColor(1, around.height() / 2);
    return EdgeContrast(picture, picture.rect(), *window);
}

// Every heading of `table` whole in the room the style leaves it, in the
// font it is drawn in: bold where the style highlights the sections the
// selection reaches.
void HeadingsWhole(const QTableView* table) {
    const QHeaderView* header = table->horizontalHeader();
    QFont font = header->font();
    font.setBold(header->highlightSections());
    const QFontMetrics drawn(font);
    QVERIFY(header->count() > 0);
    for (int section = 0; section < header->count(); ++section) {
        QStyleOptionHeader option;
        option.initFrom(header);
        option.orientation = Qt::Horizontal;
        option.state |= QStyle::State_Horizontal;
        option.rect = QRect(0, 0, header->sectionSize(section), header->height());
        const int room =
            header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header).width();
        const QString heading = header->model()->headerData(section, Qt::Horizontal).toString();
        QVERIFY2(room >= drawn.horizontalAdvance(heading),
                 qPrintable(QStringLiteral("\"%1\": %2 for %3")
                                .arg(heading)
                                .arg(room)
                                .arg(drawn.horizontalAdvance(heading))));
    }
}

} // namespace

class DarkControlsTest : public QObject {
    Q_OBJECT

    fixture::GameFolder game_;
    std::unique_ptr<hullfinder::HullfinderWindow> hullfinder_;

private slots:
    void initTestCase();
    void hullfinderTextsWhole();
    void compareTextsWhole();
    void shipsAndHullcardTextsWhole();
    void headingsWhole();
    void fieldsSeen();
    void checkBoxesSeen();
    void raceChecksSeen();
    void cleanupTestCase() { hullfinder_.reset(); }

private:
    hullfinder::CompareWindow* openComparison();
};

void DarkControlsTest::initTestCase() {
    const QString missing = desktop::UseThemeOfTheRun();
    if (!missing.isEmpty()) {
        QSKIP(qPrintable(missing));
    }
    formkit::InstallFontSubstitutes();
    formkit::ShowIndicatorsInEveryPalette();
    const QColor window = QApplication::palette().color(QPalette::Window);
    if (window.lightness() >= 128) {
        QSKIP(qPrintable(QStringLiteral("the theme gave a light palette (window %1): is its dark "
                                        "variant installed?")
                             .arg(window.name())));
    }
    game_.writeStandardGame("bmp");
    // The two hulls compared with names as long and as wide as names go.
    game_.writeHulls(fixture::HullsNamed(
        {{2, "HARRIER CLASS PATROL BOAT MK II"}, {5, "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"}}));
    hullfinder_ = std::make_unique<hullfinder::HullfinderWindow>(game_.folder());
    hullfinder_->load();
    hullfinder_->show();
    QVERIFY(QTest::qWaitForWindowExposed(hullfinder_.get()));
}

hullfinder::CompareWindow* DarkControlsTest::openComparison() {
    QItemSelectionModel* selection = hullfinder_->table()->selectionModel();
    selection->clearSelection();
    for (const int row : {1, 4}) {
        selection->select(hullfinder_->table()->model()->index(row, 0),
                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    hullfinder_->compareSelected();
    hullfinder::CompareWindow* compare = hullfinder_->compareWindow();
    if (compare != nullptr && !QTest::qWaitForWindowExposed(compare)) {
        return nullptr;
    }
    return compare;
}

void DarkControlsTest::hullfinderTextsWhole() {
    // The filters' and the sort's labels, the count, the cloaking check box,
    // the card's labels and the races'.
    const int checked = CheckTextsWhole(hullfinder_.get(), hullfinder_->cardArea());
    QVERIFY2(checked >= 12, qPrintable(QString::number(checked)));
}

void DarkControlsTest::compareTextsWhole() {
    hullfinder::CompareWindow* compare = openComparison();
    QVERIFY(compare != nullptr);
    // "Only rows that differ" (the legend wraps).
    const int checked = CheckTextsWhole(compare, nullptr);
    QVERIFY2(checked >= 1, qPrintable(QString::number(checked)));
}

void DarkControlsTest::shipsAndHullcardTextsWhole() {
    const auto ships = desktop::OpenShips(game_);
    ships->show();
    QVERIFY(QTest::qWaitForWindowExposed(ships.get()));
    QVERIFY(CheckTextsWhole(ships.get(), ships.get()) > 20);
    const auto hullcard = desktop::OpenHullcard(game_);
    hullcard->show();
    QVERIFY(QTest::qWaitForWindowExposed(hullcard.get()));
    QVERIFY(CheckTextsWhole(hullcard.get(), hullcard.get()) > 20);
}

void DarkControlsTest::headingsWhole() {
    // The comparison's hull names (the table's headings are the screens
    // test's).
    hullfinder::CompareWindow* compare = openComparison();
    QVERIFY(compare != nullptr);
    HeadingsWhole(compare->table());
}

void DarkControlsTest::fieldsSeen() {
    // The search and the tech level's box, without the focus (which draws
    // the style's own frame).
    hullfinder_->table()->setFocus();
    for (QWidget* field :
         std::initializer_list<QWidget*>{hullfinder_->search(), hullfinder_->techUpTo()}) {
        QColor window;
        const double contrast = FieldEdge(field, &window);
        QVERIFY2(contrast >= formkit::kVisibleContrast,
                 EdgeReport(field->objectName(), contrast, window));
    }
}

void DarkControlsTest::checkBoxesSeen() {
    CheckBoxSeen(hullfinder_->cloakOnly());
    hullfinder::CompareWindow* compare = openComparison();
    QVERIFY(compare != nullptr);
    CheckBoxSeen(compare->onlyDiffering());
}

void DarkControlsTest::raceChecksSeen() {
    QListWidget* races = hullfinder_->races()->list();
    QTRY_VERIFY(races->isVisible());
    ListChecksSeen(races);
    // A race checked, and the selected row, seen as well.
    races->item(2)->setCheckState(Qt::Checked);
    races->setCurrentRow(2);
    ListChecksSeen(races);
}

QTEST_MAIN(DarkControlsTest)
#include "dark_controls_test.moc"
