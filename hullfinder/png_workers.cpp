/*
 * Runs PNG jobs on a fixed set of threads and lends out a limited number of canvases. The caller
 * takes one from canvas(), paints it and gives a job to run(); handBack() puts the canvas on the
 * shelf for the next call. One mutex guards the queue, the shelf, the counts and the first
 * failure, while jobsGiven_ wakes writers and settled_ wakes callers waiting in canvas() or
 * finish().
 */
#include "hullfinder/png_workers.h"

#include <algorithm>
#include <system_error>

namespace hullfinder {

PngWorkers::PngWorkers(std::size_t threads, QSize canvasSize) : canvasSize_(canvasSize) {
    try {
        for (std::size_t i = 0; i < threads; ++i) {
            threads_.emplace_back([this] { work(); });
        }
    } catch (const std::system_error&) {
        // As many threads as could be had; with none, the jobs run here.
    }
    // Counted from the threads really started: 3 writers allow 4 canvases, none allows 1.
    mostCanvases_ = threads_.size() + 1;
}

PngWorkers::~PngWorkers() {
    {
        const std::lock_guard lock(mutex_);
        ending_ = true;
    }
    // Every writer must wake to see ending_; each leaves only once the queue is empty, so queued
    // jobs still run before the joins end.
    jobsGiven_.notify_all();
    for (std::thread& thread : threads_) {
        thread.join();
    }
}

std::size_t PngWorkers::WritersForThisMachine() {
    constexpr unsigned kMostWriters = 4;
    const unsigned cores = std::thread::hardware_concurrency();
    // An unknown core count comes as 0 and gives 1 writer, as one core does; 4 cores give 3, 16
    // give 4.
    return std::clamp(cores > 1 ? cores - 1 : 1U, 1U, kMostWriters);
}

QImage PngWorkers::canvas() {
    std::unique_lock lock(mutex_);
    // A failed job may never hand its canvas back, so a failure must end this wait too.
    settled_.wait(lock,
                  [this] { return !shelf_.empty() || canvasesMade_ < mostCanvases_ || failure_; });
    if (failure_) {
        std::rethrow_exception(failure_);
    }
    if (!shelf_.empty()) {
        QImage canvas = std::move(shelf_.back());
        shelf_.pop_back();
        return canvas;
    }
    // Counted under the lock, before the slow allocation outside it, so that calls at the same
    // time cannot pass the limit.
    ++canvasesMade_;
    lock.unlock();
    return QImage(canvasSize_, QImage::Format_RGB32);
}

void PngWorkers::handBack(QImage canvas) {
    {
        const std::lock_guard lock(mutex_);
        shelf_.push_back(std::move(canvas));
    }
    settled_.notify_all();
}

void PngWorkers::run(std::function<void(shipcard::PngWriter&)> job) {
    if (threads_.empty()) {
        if (!ownWriter_) {
            ownWriter_ = std::make_unique<shipcard::PngWriter>();
        }
        runJob(job, *ownWriter_);
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    jobsGiven_.notify_one();
}

void PngWorkers::finish() {
    std::unique_lock lock(mutex_);
    // An empty queue is not enough: a writer may still be at the last job it took.
    settled_.wait(lock, [this] { return (jobs_.empty() && running_ == 0) || failure_; });
    if (failure_) {
        std::rethrow_exception(failure_);
    }
}

void PngWorkers::runJob(std::function<void(shipcard::PngWriter&)>& job,
                        shipcard::PngWriter& writer) {
    try {
        job(writer);
    } catch (...) {
        fail();
    }
}

void PngWorkers::fail() {
    {
        const std::lock_guard lock(mutex_);
        failure_ = failure_ ? failure_ : std::current_exception();
    }
    settled_.notify_all();
}

void PngWorkers::work() {
    std::unique_ptr<shipcard::PngWriter> writer;
    try {
        writer = std::make_unique<shipcard::PngWriter>();
    } catch (...) {
        fail();
        return;
    }
    std::unique_lock lock(mutex_);
    while (true) {
        jobsGiven_.wait(lock, [this] { return !jobs_.empty() || ending_; });
        if (jobs_.empty()) {
            return; // ending, every job run
        }
        std::function<void(shipcard::PngWriter&)> job = std::move(jobs_.front());
        jobs_.pop_front();
        ++running_;
        // Unlocked while the job runs, so that other writers can take jobs and the job itself can
        // call handBack(), which locks the same mutex.
        lock.unlock();
        runJob(job, *writer);
        job = nullptr; // what it holds let go before the job counts as run
        lock.lock();
        --running_;
        if (jobs_.empty() && running_ == 0) {
            settled_.notify_all();
        }
    }
}

} // namespace hullfinder
