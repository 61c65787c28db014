#pragma once

// PNG files written on threads of their own while the main thread paints
// the next card, and the canvases the cards are painted on, handed back
// once written: a page of a hundred cards paints them all on a few canvases,
// so no card takes fresh memory (docs/benchmarks.md).

#include "shipcard/png_writer.h"

#include <QImage>
#include <QSize>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace hullfinder {

class PngWorkers {
public:
    // `threads` writers, each with a PngWriter of its own; with none (or
    // none to be had), every job runs on the thread that gives it. At most
    // one canvas more than writers is made, of `canvasSize`, RGB32.
    PngWorkers(std::size_t threads, QSize canvasSize);
    // Waits for the jobs given, then ends the threads.
    ~PngWorkers();
    PngWorkers(const PngWorkers&) = delete;
    PngWorkers& operator=(const PngWorkers&) = delete;

    // A canvas to paint on: one handed back, or a new one while there are
    // fewer than the most; else waits for one. Its pixels are those of the
    // card painted on it before.
    QImage canvas();
    // Takes a canvas back, for the next card.
    void handBack(QImage canvas);

    // Runs `job` on a writer's thread, in the order given.
    void run(std::function<void(shipcard::PngWriter&)> job);
    // Waits until every job given has run; the first failure of one is
    // thrown here (or by canvas()).
    void finish();

    // The writers to run beside the main thread that paints: one for each
    // other core, a few at most, which keep up with the painting on this
    // machine's kind (docs/benchmarks.md).
    static std::size_t WritersForThisMachine();

private:
    void work();
    // Keeps the failure being handled, the first one only.
    void fail();
    void runJob(std::function<void(shipcard::PngWriter&)>& job, shipcard::PngWriter& writer);

    const QSize canvasSize_;
    std::size_t mostCanvases_ = 1;
    std::size_t canvasesMade_ = 0;
    std::vector<QImage> shelf_;
    std::deque<std::function<void(shipcard::PngWriter&)>> jobs_;
    std::size_t running_ = 0;
    bool ending_ = false;
    std::exception_ptr failure_;
    std::mutex mutex_;
    std::condition_variable jobsGiven_;              // for the writers
    std::condition_variable settled_;                // a canvas back, every job run, or a failure
    std::unique_ptr<shipcard::PngWriter> ownWriter_; // for jobs run where they are given
    std::vector<std::thread> threads_;
};

} // namespace hullfinder
