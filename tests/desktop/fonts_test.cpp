// The faces the labels and lists really get: the free, metric-compatible
// stand-ins of the game's fonts, in the game's sizes, bold, whatever aliases
// the desktop's font setup has (a second run gives it aliases of its own that
// send the old names to other faces).

#include "desktop_checks.h"

#include "formkit/look.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>

namespace {

// The installed faces expected, spelled as QFontDatabase lists them and as QFontInfo must report
// them.
const QString kSans = QStringLiteral("Liberation Sans");
const QString kSerif = QStringLiteral("Liberation Serif");

} // namespace

// Both windows are opened once, in initTestCase(), and every row of elementFaces() only reads
// fonts from them, so the rows don't depend on their order.
class FontsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void elementFaces_data();
    void elementFaces();

private:
    // Declared before the windows so that it is destroyed after them: members go in reverse order.
    fixture::GameFolder game_;
    std::unique_ptr<ships::frmShipsList> ships_;
    std::unique_ptr<hullcard::frmHullcard> hullcard_;
};

void FontsTest::initTestCase() {
    const QStringList families = QFontDatabase::families();
    if (!families.contains(kSans) || !families.contains(kSerif)) {
        // A skip here skips the whole test, so a machine without these fonts gives no misleading
        // failures.
        QSKIP("The Liberation fonts are not installed (Debian package fonts-liberation2)");
    }
    formkit::InstallFontSubstitutes(); // as both programs do when they start
    game_.writeStandardGame();
    ships_ = desktop::OpenShips(game_);
    hullcard_ = desktop::OpenHullcard(game_);
}

void FontsTest::elementFaces_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("pointSize");

    const struct {
        const char* window;
        const char* element;
        const QString& family;
        double pointSize;
    } rows[] = {
        {"Hullcard", "lblHull", kSerif, 9.75},    {"Hullcard", "lblBeam", kSerif, 12.0},
        {"Hullcard", "lblTorp", kSerif, 12.0},    {"Hullcard", "Label2", kSerif, 9.75},
        {"Hullcard", "lblRace(5)", kSerif, 9.75}, {"Hullcard", "lblInfo", kSans, 8.25},
        {"Ships", "lblHull", kSerif, 9.75},       {"Ships", "lblBeam", kSerif, 9.75},
        {"Ships", "Label8", kSerif, 9.75},        {"Ships", "lblRace(1)", kSerif, 9.75},
        {"Ships", "lblNumber", kSans, 8.25},      {"Ships", "lblDetail", kSans, 8.25},
        {"Ships", "lblCopyright", kSans, 8.25},   {"Ships", "lstRace", kSans, 8.25},
        {"Ships", "lstShips", kSans, 8.25},
    };
    for (const auto& row : rows) {
        // The window is part of the row's name because both windows have, for example, a lblHull.
        QTest::addRow("%s %s", row.window, row.element)
            << row.window << row.element << row.family << row.pointSize;
    }
}

void FontsTest::elementFaces() {
    QFETCH(QString, window);
    QFETCH(QString, element);
    QFETCH(QString, family);
    QFETCH(double, pointSize);

    // The cast gives both branches one type. Any name but "Ships" means Hullcard, so a new window
    // needs a branch here.
    const QWidget* form =
        window == QLatin1String("Ships") ? static_cast<QWidget*>(ships_.get()) : hullcard_.get();
    const QWidget* widget = desktop::Child(form, element);
    const QFont font = widget->font();
    // The QFont holds what was asked for, QFontInfo what the system matched to it. The family is
    // checked on the match, where a substitute shows up; the size on the request, where 9.75 stays
    // 9.75 whatever the match rounds it to.
    const QFontInfo resolved(font);

    QCOMPARE(resolved.family(), family);
    QCOMPARE(font.pointSizeF(), pointSize);
    QVERIFY(font.bold());
    // Asking for bold doesn't ensure getting it, so the matched face is checked too.
    QVERIFY(resolved.bold());
}

QTEST_MAIN(FontsTest)
#include "fonts_test.moc"
