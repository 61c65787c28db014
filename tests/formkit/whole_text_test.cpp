// Captions with a mnemonic: the text shown and the mnemonic's place, and a
// label and a check box as wide as their captions are drawn, the underlined
// letter drawn apart from its neighbours.

#include "formkit/whole_text.h"

#include <QApplication>
#include <QFontDatabase>
#include <QSpinBox>
#include <QTest>

namespace {

// The columns of `widget`'s picture that hold a pixel other than the one in
// its far right column.
int InkRight(QWidget* widget) {
    const QImage picture = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb background = picture.pixel(picture.width() - 1, picture.height() - 1);
    int right = -1;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixel(x, y) != background) {
                right = std::max(right, x);
            }
        }
    }
    return right;
}

// Whether `widget` at its size hint draws as far right as with room to spare.
bool WholeAtSizeHint(QWidget* widget) {
    widget->resize(widget->sizeHint() + QSize(60, 0));
    const int whole = InkRight(widget);
    widget->resize(widget->sizeHint());
    return InkRight(widget) == whole && whole < widget->width();
}

} // namespace

class WholeTextTest : public QObject {
    Q_OBJECT

private slots:
    void captions_data();
    void captions();
    void drawnWhole_data();
    void drawnWhole();
};

void WholeTextTest::captions_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("mnemonic");
    QTest::newRow("first letter") << "&Tech level up to"
                                  << "Tech level up to" << 0;
    QTest::newRow("inside") << "then b&y"
                            << "then by" << 6;
    QTest::newRow("none") << "105 of 105 hulls"
                          << "105 of 105 hulls" << -1;
    QTest::newRow("an ampersand") << "Cost && cargo"
                                  << "Cost & cargo" << -1;
    QTest::newRow("ampersand before the mnemonic") << "A && &B"
                                                   << "A & B" << 4;
    QTest::newRow("a last lone ampersand") << "Cargo &"
                                           << "Cargo &" << -1;
}

void WholeTextTest::captions() {
    QFETCH(QString, caption);
    QFETCH(QString, shown);
    QFETCH(int, mnemonic);
    QCOMPARE(formkit::CaptionShown(caption), shown);
    QCOMPARE(formkit::MnemonicIndex(caption), mnemonic);
}

void WholeTextTest::drawnWhole_data() {
    // Fonts whose T and e kern: the mnemonic's underline parts them.
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pointSize");
    QTest::newRow("DejaVu Sans 10") << "DejaVu Sans" << 10;
    QTest::newRow("Liberation Sans 16") << "Liberation Sans" << 16;
}

void WholeTextTest::drawnWhole() {
    QFETCH(QString, family);
    QFETCH(int, pointSize);
    if (!QFontDatabase::families().contains(family)) {
        QSKIP(qPrintable(family + QStringLiteral(" is not installed")));
    }
    const QFont font(family, pointSize);
    QVERIFY(formkit::WidthLostToMnemonic(font, QStringLiteral("&Tech level up to")) > 0);

    QWidget window;
    auto* label = new formkit::WholeLabel(QStringLiteral("&Tech level up to"), &window);
    label->setFont(font);
    label->setBuddy(new QSpinBox(&window));
    auto* box = new formkit::WholeCheckBox(QStringLiteral("&Tech level up to"), &window);
    box->setFont(font);
    box->move(0, 60);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY2(WholeAtSizeHint(label), qPrintable(QString::number(label->width())));
    QVERIFY2(WholeAtSizeHint(box), qPrintable(QString::number(box->width())));
}

QTEST_MAIN(WholeTextTest)
#include "whole_text_test.moc"
