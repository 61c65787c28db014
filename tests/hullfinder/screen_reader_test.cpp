// What a screen reader gets of Hullfinder, without one: the failure bar, the
// count and the picture note with their whole text behind their names, the
// bar as a notification; the count told once a filter change settles; the
// card's row still marked while a filter has the focus; rows by their hulls'
// names, an empty Cloak cell as "no". (The offscreen platform has no
// accessibility bridge, so that the table takes no screen reader's focus from
// a filter is heard through Orca, in orca_test.sh.)

#include "formkit/look.h"
#include "hullfinder/hull_columns.h"
#include "hullfinder/hull_list_model.h"
#include "hullfinder/hullfinder_window.h"

#include "game_folder.h"
#include "open_window.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

namespace {

QAccessibleInterface* Accessible(QObject* object) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    if (face == nullptr) {
        qFatal("no accessible interface");
    }
    return face;
}

// The whole text a screen reader reads through the text interface.
QString TextOf(QObject* object) {
    QAccessibleTextInterface* text = Accessible(object)->textInterface();
    return text == nullptr ? QStringLiteral("(no text interface)")
                           : text->text(0, text->characterCount());
}

} // namespace

class ScreenReaderTest : public QObject {
    Q_OBJECT

    fixture::GameFolder game_;

private slots:
    void initTestCase();
    void labelsReadWhole();
    void failureBarIsANotification();
    void pictureNoteReadWhole();
    void countToldOnceSettled();
    void cardRowMarkedWhileAFilterHasTheFocus();
    void rowsAndCellsRead();
};

void ScreenReaderTest::initTestCase() {
    formkit::InstallFontSubstitutes();
    game_.writeStandardGame("bmp");
}

void ScreenReaderTest::labelsReadWhole() {
    const auto window = OpenWindow(game_.folder());
    QAccessibleInterface* count = Accessible(window->count());
    QCOMPARE(count->text(QAccessible::Name), QStringLiteral("Hulls on show"));
    QCOMPARE(count->text(QAccessible::Description), QStringLiteral("105 of 105 hulls"));
    QCOMPARE(TextOf(window->count()), QStringLiteral("105 of 105 hulls"));
    window->search()->setText(QStringLiteral("\"HULL 1\""));
    QCOMPARE(TextOf(window->count()), QStringLiteral("17 of 105 hulls"));
}

void ScreenReaderTest::failureBarIsANotification() {
    fixture::GameFolder game;
    game.writeStandardGame("bmp");
    const auto window = OpenWindow(game.folder());
    game.write("HULLSPEC.DAT", std::vector<std::byte>(100));
    window->reload();
    QVERIFY(window->failureBar()->isVisible());
    QAccessibleInterface* bar = Accessible(window->failureBar());
    QCOMPARE(bar->role(), QAccessible::Notification);
    QCOMPARE(bar->text(QAccessible::Name), QStringLiteral("Reload failed"));
    const QString whole = window->failureBar()->text();
    QVERIFY2(whole.contains(QString::fromStdString(game.folder()) + "/HULLSPEC.DAT: "),
             qPrintable(whole));
    QCOMPARE(bar->text(QAccessible::Description), whole);
    QCOMPARE(TextOf(window->failureBar()), whole);
}

void ScreenReaderTest::pictureNoteReadWhole() {
    fixture::GameFolder game;
    game.writeStandardGame("bmp");
    game.remove("bmp/KAV201.BMP"); // hull 1's picture, on the card at the start
    const auto window = OpenWindow(game.folder());
    QVERIFY(window->pictureFailure()->isVisible());
    const QString expected = QStringLiteral("No picture on this card: ") +
                             QString::fromStdString(game.folder()) +
                             QStringLiteral("/bmp/KAV201.BMP: file not found");
    QCOMPARE(Accessible(window->pictureFailure())->text(QAccessible::Name),
             QStringLiteral("Picture not shown"));
    QCOMPARE(Accessible(window->pictureFailure())->text(QAccessible::Description), expected);
    QCOMPARE(TextOf(window->pictureFailure()), expected);
}

void ScreenReaderTest::countToldOnceSettled() {
    const auto window = OpenActiveWindow(game_.folder());
    QVERIFY(window != nullptr);
    auto* notice = window->findChild<QLabel*>(QStringLiteral("countNotice"));
    QVERIFY(notice != nullptr);
    QCOMPARE(Accessible(notice)->role(), QAccessible::Notification);
    window->search()->setFocus();
    QTest::keyClicks(window->search(), QStringLiteral("\"HULL 1\""));
    QTRY_VERIFY(notice->isVisible());
    QCOMPARE(TextOf(notice), QStringLiteral("17 of 105 hulls"));
    QCOMPARE(Accessible(notice)->text(QAccessible::Name), QStringLiteral("Hulls on show"));
    // Drawn nowhere: the count beside the filters is what the eye reads.
    QCOMPARE(notice->size(), QSize(0, 0));
}

void ScreenReaderTest::cardRowMarkedWhileAFilterHasTheFocus() {
    const auto window = OpenActiveWindow(game_.folder());
    QVERIFY(window != nullptr);
    window->search()->setFocus();
    QVERIFY(window->search()->hasFocus());
    // Hull 1 is on the card; the search hides it and hulls 2 to 4.
    QTest::keyClicks(window->search(), QStringLiteral("HULL 5"));

    QVERIFY(window->search()->hasFocus());
    // The card's hull is the current row, and marked as selected.
    const QModelIndex current = window->table()->currentIndex();
    QVERIFY(current.isValid());
    QCOMPARE(window->currentHull(), current.data(hullfinder::HullListModel::kHullRole).toInt());
    QCOMPARE(window->card().lblHull->text().trimmed(),
             QStringLiteral("HULL %1").arg(window->currentHull()));
    QVERIFY2(window->table()->selectionModel()->isRowSelected(current.row(), QModelIndex()),
             "the card's row is not marked");
}

void ScreenReaderTest::rowsAndCellsRead() {
    const auto window = OpenWindow(game_.folder());
    QAccessibleTableInterface* table = Accessible(window->table())->tableInterface();
    QVERIFY(table != nullptr);
    // Rows by their hulls' names; hull 21 has a cloaking device, hull 1 none.
    QCOMPARE(table->rowDescription(0), QStringLiteral("HULL 1"));
    QCOMPARE(table->rowDescription(20), QStringLiteral("HULL 21"));
    const int cloak = hullfinder::SectionOf(hullfinder::ColumnId::Cloak);
    QCOMPARE(table->cellAt(0, cloak)->text(QAccessible::Name), QStringLiteral("no"));
    QCOMPARE(table->cellAt(20, cloak)->text(QAccessible::Name), QStringLiteral("yes"));
    // On screen the cell stays empty.
    QCOMPARE(window->table()->model()->index(0, cloak).data().toString(), QString());
}

QTEST_MAIN(ScreenReaderTest)
#include "screen_reader_test.moc"
