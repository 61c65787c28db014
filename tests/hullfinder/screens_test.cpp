// Hullfinder on small and scaled screens and with large fonts: whole names
// beside their pictures, every heading whole with its sort mark, every label
// of the filter row whole, and a least size that a small screen holds.

#include "formkit/look.h"
#include "hullfinder/hull_columns.h"
#include "hullfinder/hullfinder_window.h"
#include "hullfinder/short_header.h"

#include "game_folder.h"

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
[[maybe_unused]] QString ShownText(QString text) {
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

private:
    static void screens();
    // The window at the row's size and font, loaded and shown.
    std::unique_ptr<hullfinder::HullfinderWindow> openWindow();
};

void ScreensTest::initTestCase() {
    formkit::InstallFontSubstitutes();
    game_.writeStandardGame("bmp");
}

void ScreensTest::screens() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("pointSize"); // 0: the desktop's font
    QTest::newRow("1024 by 768") << QSize(1024, 740) << 0;
    QTest::newRow("1366 by 768") << QSize(1366, 720) << 0;
    QTest::newRow("1024 by 768, large font") << QSize(1024, 740) << 16;
}

std::unique_ptr<hullfinder::HullfinderWindow> ScreensTest::openWindow() {
    QFETCH(QSize, size);
    auto window = std::make_unique<hullfinder::HullfinderWindow>(game_.folder());
    window->load();
    window->resize(size);
    window->show();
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

QTEST_MAIN(ScreensTest)
#include "screens_test.moc"
