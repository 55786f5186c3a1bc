/*
 * Spreads the indices over the caller and idle pool threads, each drawing the next from a shared
 * counter.
 */
#include "host/core/Parallel.h"

#include <QSemaphore>
#include <QThreadPool>

#include <atomic>

void VYRForEachInParallel(int count, const std::function<void(int)>& work) {
    std::atomic<int> next = 0;
    const auto takeTurns = [&] {
        for (int index = next++; index < count; index = next++)
            work(index);
    };
    QSemaphore finished;
    QThreadPool* pool = QThreadPool::globalInstance();
    int helpers = 0;
    while (helpers + 1 < std::min(pool->maxThreadCount(), count) &&
           pool->tryStart([&] { takeTurns(), finished.release(); }))
        ++helpers;
    takeTurns();
    // Helpers use this frame's locals, so the return must wait for them.
    finished.acquire(helpers);
}
