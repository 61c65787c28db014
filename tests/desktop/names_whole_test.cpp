// Every name of up to 20 characters drawn whole in Hullfinder's table under
// the desktop theme this run is given (under_theme.sh runs it under
// Adwaita-dark through the gtk3 platform theme, a qt6ct dark scheme and
// Fusion with a dark palette, on screens of 1024 by 768 and 1366 by 768
// scaled by 1.5), and still after the desktop's font or style changes while
// the window is open: each Name cell as painted holds as much of its text as
// the same cell painted with room to spare.

#include "formkit/look.h"
#include "formkit/visible_indicators.h"
#include "hullfinder/hull_columns.h"
#include "hullfinder/hullfinder_window.h"

#include "game_folder.h"
#include "shown_text.h"
#include "theme_of_run.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTableView>
#include <QTest>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Names of the widest letters, 20 of them, and names in the game's usual
// mix: none may be cut. The longest is 21 characters, and may be.
const std::map<int, std::string>& WideNames() {
    static const std::map<int, std::string> names = {
        {1, "WWWWWWWWWWWWWWWWWWWW"},  {2, "MMMMMMMMMMMMMMMMMMMM"}, {3, "WMWMWMWMWMWMWMWMWMWM"},
        {4, "HARRIER CLASS PATROL"},  {5, "LONGHAUL BULK CARRIE"}, {6, "mmmmmmmmmmmmmmmmmmmm"},
        {7, "WWWWWWWWWWWWWWWWWWWWW"},
    };
    return names;
}

// How far the ink of each row's Name cell reaches, as painted within its grid
// lines (in the picture's own pixels).
std::vector<int> NameInk(QTableView* table) {
    const int nameSection = hullfinder::SectionOf(hullfinder::ColumnId::Name);
    std::vector<int> ink;
    for (int row = 0; row < table->model()->rowCount(); ++row) {
        const QModelIndex index = table->model()->index(row, nameSection);
        table->scrollTo(index);
        const QRect cell = table->visualRect(index).adjusted(0, 0, -1, -1);
        const QImage picture =
            table->viewport()->grab(cell).toImage().convertToFormat(QImage::Format_RGB32);
        ink.push_back(shown::InkRight(picture));
    }
    return ink;
}

// The desktop's font made larger by `factor` while it lasts, as a desktop
// whose font is changed while the program runs.
class FontOfTheDesktop {
public:
    explicit FontOfTheDesktop(double factor) : before_(QApplication::font()) {
        QFont font = before_;
        font.setPointSizeF(before_.pointSizeF() * factor);
        QApplication::setFont(font);
        QCoreApplication::processEvents();
    }
    ~FontOfTheDesktop() {
        QApplication::setFont(before_);
        QCoreApplication::processEvents();
    }
    FontOfTheDesktop(const FontOfTheDesktop&) = delete;
    FontOfTheDesktop& operator=(const FontOfTheDesktop&) = delete;

private:
    QFont before_;
};

// A style whose cells keep more room beside their texts and pictures.
class RoomyCells : public QProxyStyle {
public:
    explicit RoomyCells(const QString& base) : QProxyStyle(QStyleFactory::create(base)) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (metric == PM_FocusFrameHMargin) {
            return 12;
        }
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

class NamesWholeTest : public QObject {
    Q_OBJECT

    fixture::GameFolder game_;
    std::unique_ptr<hullfinder::HullfinderWindow> hullfinder_;

private slots:
    void initTestCase();
    void namesWhole();
    void namesWholeAfterFontChange();
    void namesWholeAfterStyleChange();
    void cleanupTestCase() { hullfinder_.reset(); }

private:
    void checkNamesWhole();
};

void NamesWholeTest::initTestCase() {
    const QString missing = desktop::UseThemeOfTheRun();
    if (!missing.isEmpty()) {
        QSKIP(qPrintable(missing));
    }
    // As the program starts.
    formkit::ShowIndicatorsInEveryPalette();
    formkit::InstallFontSubstitutes();
    game_.writeStandardGame("bmp");
    game_.writeHulls(fixture::HullsNamed(WideNames()));
    hullfinder_ = std::make_unique<hullfinder::HullfinderWindow>(game_.folder());
    hullfinder_->load();
    hullfinder_->show();
    QVERIFY(QTest::qWaitForWindowExposed(hullfinder_.get()));
    // What a theme sets once the program runs (qt6ct's fonts) is in force.
    QTest::qWait(100);
    QCOMPARE(hullfinder_->table()->model()->rowCount(), 105);
}

void NamesWholeTest::checkNamesWhole() {
    QTableView* table = hullfinder_->table();
    table->clearSelection();
    hullfinder_->search()->setFocus();
    QCoreApplication::processEvents();
    const std::vector<int> drawn = NameInk(table);
    QHeaderView* header = table->horizontalHeader();
    const int nameSection = hullfinder::SectionOf(hullfinder::ColumnId::Name);
    const int width = header->sectionSize(nameSection);
    header->resizeSection(nameSection, width + 400);
    const std::vector<int> whole = NameInk(table);
    header->resizeSection(nameSection, width);
    QCOMPARE(drawn.size(), whole.size());
    int checked = 0;
    for (std::size_t row = 0; row < drawn.size(); ++row) {
        const QString name =
            table->model()->index(static_cast<int>(row), nameSection).data().toString().trimmed();
        if (name.size() > 20) {
            continue;
        }
        QVERIFY2(drawn[row] >= whole[row],
                 qPrintable(QStringLiteral("\"%1\" cut in a column %2 wide: its ink ends at %3, "
                                           "whole at %4 (font %5, style %6)")
                                .arg(name)
                                .arg(width)
                                .arg(drawn[row])
                                .arg(whole[row])
                                .arg(table->font().toString(), table->style()->name())));
        ++checked;
    }
    // All but hull 7's 21 letters and hull 88's 24.
    QCOMPARE(checked, 103);
}

void NamesWholeTest::namesWhole() {
    checkNamesWhole();
}

void NamesWholeTest::namesWholeAfterFontChange() {
    const FontOfTheDesktop font(1.5);
    checkNamesWhole();
}

void NamesWholeTest::namesWholeAfterStyleChange() {
    // Another style, with roomier cells.
    QApplication::setStyle(new RoomyCells(QApplication::style()->name()));
    QCoreApplication::processEvents();
    checkNamesWhole();
}

QTEST_MAIN(NamesWholeTest)
#include "names_whole_test.moc"
