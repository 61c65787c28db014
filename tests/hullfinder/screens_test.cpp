// Hullfinder on small and scaled screens and with large fonts: whole names
// beside their pictures, every heading whole with its sort mark, every label
// of the filter row whole, and a least size that a small screen holds.

#include "formkit/look.h"
#include "hullfinder/hull_columns.h"
#include "hullfinder/hullfinder_window.h"
#include "hullfinder/short_header.h"
#include "hullfinder/window_fit.h"

#include "game_folder.h"
#include "open_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QStyleOptionHeader>
#include <QTableView>
#include <QTest>

#include <memory>

namespace {

// The font of a desktop set to large letters, or the desktop's own for 0.
class FontOfTheDesktop {
public:
    explicit FontOfTheDesktop(int pointSize) : before_(QApplication::font()) {
        if (pointSize > 0) {
            QFont font = before_;
            font.setPointSize(pointSize);
            QApplication::setFont(font);
        }
    }
    ~FontOfTheDesktop() { QApplication::setFont(before_); }
    FontOfTheDesktop(const FontOfTheDesktop&) = delete;
    FontOfTheDesktop& operator=(const FontOfTheDesktop&) = delete;

private:
    QFont before_;
};

// The text a label or button shows, its mnemonic's mark left out.
QString ShownText(QString text) {
    return text.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
        .remove(QLatin1Char('&'))
        .replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

} // namespace

class ScreensTest : public QObject {
    Q_OBJECT

    fixture::GameFolder game_;

private slots:
    void initTestCase();
    void namesWhole_data() { screens(); }
    void namesWhole();
    void headingsWhole_data() { screens(); }
    void headingsWhole();
    void leastSizeOnTheSmallestScreen();
    void labelsWhole_data();
    void labelsWhole();

private:
    static void screens();
    // The window loaded and shown, at the size it opens at.
    std::unique_ptr<hullfinder::HullfinderWindow> openWindow();
};

void ScreensTest::initTestCase() {
    formkit::InstallFontSubstitutes();
    game_.writeStandardGame("bmp");
}

void ScreensTest::screens() {
    // The window opens within this screen (800 by 600 on the offscreen
    // platform), narrower than every column at either font.
    QTest::addColumn<int>("pointSize"); // 0: the desktop's font
    QTest::newRow("desktop font") << 0;
    QTest::newRow("large font") << 16;
}

std::unique_ptr<hullfinder::HullfinderWindow> ScreensTest::openWindow() {
    auto window = OpenWindow(game_.folder());
    if (!QTest::qWaitForWindowExposed(window.get())) {
        return nullptr;
    }
    return window;
}

void ScreensTest::namesWhole() {
    QFETCH(int, pointSize);
    const FontOfTheDesktop font(pointSize);
    const auto window = openWindow();
    QVERIFY(window != nullptr);
    const QTableView* table = window->table();
    const QAbstractItemModel* shown = table->model();
    QVERIFY(shown->rowCount() > 0);

    // Each name of up to 20 characters whole beside its picture.
    const int nameSection = hullfinder::SectionOf(hullfinder::ColumnId::Name);
    const QFontMetrics cells(table->font());
    const int picture = table->iconSize().width();
    for (int row = 0; row < shown->rowCount(); ++row) {
        const QString name = shown->index(row, nameSection).data().toString().trimmed();
        if (name.size() > 20) {
            continue;
        }
        const int text = cells.horizontalAdvance(name);
        QVERIFY2(table->columnWidth(nameSection) >= text + picture,
                 qPrintable(QStringLiteral("\"%1\" needs %2, has %3")
                                .arg(name)
                                .arg(text + picture)
                                .arg(table->columnWidth(nameSection))));
    }
}

void ScreensTest::headingsWhole() {
    QFETCH(int, pointSize);
    const FontOfTheDesktop font(pointSize);
    const auto window = openWindow();
    QVERIFY(window != nullptr);
    const QTableView* table = window->table();
    // Every heading on show whole in the room the style leaves it beside the
    // sort mark.
    const auto* header = qobject_cast<const hullfinder::ShortHeader*>(table->horizontalHeader());
    QVERIFY(header != nullptr);
    for (int section = 0; section < header->count(); ++section) {
        if (header->isSectionHidden(section)) {
            continue;
        }
        QStyleOptionHeader option;
        option.initFrom(header);
        option.orientation = Qt::Horizontal;
        option.state |= QStyle::State_Horizontal;
        option.rect = QRect(0, 0, header->sectionSize(section), header->height());
        option.sortIndicator = QStyleOptionHeader::SortDown;
        const int room =
            header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header).width();
        const QString heading = header->paintedHeading(section);
        QVERIFY2(room >= header->fontMetrics().horizontalAdvance(heading),
                 qPrintable(QStringLiteral("\"%1\": %2 for %3")
                                .arg(heading)
                                .arg(room)
                                .arg(header->fontMetrics().horizontalAdvance(heading))));
    }
}

void ScreensTest::leastSizeOnTheSmallestScreen() {
    // 1366 by 768 at scale 2 holds the window at its least, frame included.
    hullfinder::HullfinderWindow window(game_.folder());
    window.load();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QSize least = hullfinder::LeastInside(hullfinder::kAssumedFrame);
    const QSize minimum = window.minimumSize().expandedTo(window.minimumSizeHint());
    QVERIFY2(minimum.width() <= least.width() && minimum.height() <= least.height(),
             qPrintable(QStringLiteral("%1 by %2").arg(minimum.width()).arg(minimum.height())));
    window.resize(least);
    QTRY_COMPARE(window.size(), least);
}

void ScreensTest::labelsWhole_data() {
    QTest::addColumn<int>("pointSize"); // 0: the desktop's font
    QTest::newRow("desktop font") << 0;
    QTest::newRow("large font") << 16;
}

void ScreensTest::labelsWhole() {
    // At the least size, every label, check box and button of the filter
    // and sort rows as wide as its text and its size hint.
    QFETCH(int, pointSize);
    const FontOfTheDesktop font(pointSize);
    hullfinder::HullfinderWindow window(game_.folder());
    window.load();
    // As a window manager holds it on the smallest screen, whatever the
    // least size the window asks for.
    window.setMinimumSize(1, 1);
    window.resize(hullfinder::LeastInside(hullfinder::kAssumedFrame));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    int checked = 0;
    const auto outside = [&window](const QWidget* widget) {
        return !widget->isVisible() || window.cardPane()->isAncestorOf(widget) ||
               window.table()->isAncestorOf(widget);
    };
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (outside(label) || label->wordWrap() || label->text().isEmpty()) {
            continue;
        }
        const int text = label->fontMetrics().horizontalAdvance(ShownText(label->text()));
        QVERIFY2(label->width() >= text && label->width() >= label->sizeHint().width(),
                 qPrintable(QStringLiteral("\"%1\" %2 wide for %3")
                                .arg(label->text())
                                .arg(label->width())
                                .arg(std::max(text, label->sizeHint().width()))));
        ++checked;
    }
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (outside(button) || button->text().isEmpty()) {
            continue;
        }
        QVERIFY2(button->width() >= button->sizeHint().width(),
                 qPrintable(QStringLiteral("\"%1\" %2 wide for %3")
                                .arg(button->text())
                                .arg(button->width())
                                .arg(button->sizeHint().width())));
        ++checked;
    }
    // "Tech level up to", the count, "none chosen", "Sort by", "then by";
    // the cloaking check box, Compare and Columns.
    QVERIFY2(checked >= 8, qPrintable(QString::number(checked)));
}

QTEST_MAIN(ScreensTest)
#include "screens_test.moc"
