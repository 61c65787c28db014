// The page's PNG writers: every job run and its picture written as a writer
// of its own would, however many threads; a canvas handed back painted on
// again in its own memory, never more canvases than the writers can hold;
// and a job that fails makes the page fail, never hang.

#include "hullfinder/png_workers.h"

#include <QTest>

#include <atomic>
#include <stdexcept>
#include <vector>

namespace {

const QSize kCanvasSize(40, 30);

// A picture of its own for each number, painted over whatever the canvas held.
void PaintNumber(QImage& canvas, int number) {
    canvas.fill(qRgb(number, 255 - number, number / 2));
    canvas.setPixel(number % kCanvasSize.width(), 0, qRgb(0, 0, number));
}

QImage Numbered(int number) {
    QImage picture(kCanvasSize, QImage::Format_RGB32);
    PaintNumber(picture, number);
    return picture;
}

} // namespace

class PngWorkersTest : public QObject {
    Q_OBJECT

private slots:
    void everyJobWritten_data() {
        QTest::addColumn<int>("threads");
        QTest::newRow("none: written where given") << 0;
        QTest::newRow("one") << 1;
        QTest::newRow("four") << 4;
    }

    void everyJobWritten() {
        QFETCH(int, threads);
        constexpr int kPictures = 40;
        std::vector<QByteArray> written(kPictures);
        std::vector<const uchar*> memory;
        {
            hullfinder::PngWorkers workers(static_cast<std::size_t>(threads), kCanvasSize);
            for (int i = 0; i < kPictures; ++i) {
                QImage canvas = workers.canvas();
                QCOMPARE(canvas.size(), kCanvasSize);
                if (std::find(memory.begin(), memory.end(), canvas.constBits()) == memory.end()) {
                    memory.push_back(canvas.constBits());
                }
                PaintNumber(canvas, i);
                workers.run([&workers, &png = written[static_cast<std::size_t>(i)],
                             painted = std::move(canvas)](shipcard::PngWriter& writer) mutable {
                    png = writer.write(painted);
                    workers.handBack(std::move(painted));
                });
            }
            workers.finish();
        }
        for (int i = 0; i < kPictures; ++i) {
            QCOMPARE(written[static_cast<std::size_t>(i)], shipcard::PngBytes(Numbered(i)));
        }
        // The canvases painted on again: one for each writer, and one to
        // paint while they write.
        QVERIFY(memory.size() <= static_cast<std::size_t>(threads) + 1);
    }

    void failedJobFailsThePage_data() {
        QTest::addColumn<int>("threads");
        QTest::newRow("none") << 0;
        QTest::newRow("two") << 2;
    }

    void failedJobFailsThePage() {
        QFETCH(int, threads);
        hullfinder::PngWorkers workers(static_cast<std::size_t>(threads), kCanvasSize);
        std::atomic<int> run = 0;
        // Its canvas never handed back: the next canvas asked for must not
        // wait for it for ever.
        QImage lost = workers.canvas();
        workers.run([lost](shipcard::PngWriter&) { throw std::runtime_error("no memory"); });
        lost = QImage();
        for (int i = 0; i < 3; ++i) {
            workers.run([&run](shipcard::PngWriter&) { ++run; });
        }
        bool failed = false;
        try {
            std::vector<QImage> held;
            for (int i = 0; i < 10; ++i) {
                held.push_back(workers.canvas());
            }
            workers.finish();
        } catch (const std::runtime_error& error) {
            failed = QByteArray(error.what()) == "no memory";
        }
        QVERIFY(failed);
    }
};

QTEST_MAIN(PngWorkersTest)
#include "png_workers_test.moc"
