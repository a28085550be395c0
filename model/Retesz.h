#pragma once

#include <condition_variable>
#include <mutex>

namespace vod {

// A count that threads take down and wait on until it reaches zero: what std::latch does, on a
// mutex and a condition variable. The standard one is not used: the libstdc++ of mingw-w64 that
// the Windows build takes (GCC 12) has no futex there and looks at the count before it takes its
// lock, so the last count-down can fall between the look and the wait, and the waiting thread
// then sleeps forever. Here the count is read and waited on under one lock.
class Retesz {
public:
    explicit Retesz(int szamlalo) : hatra_(szamlalo) {}
    Retesz(const Retesz&) = delete;
    Retesz& operator=(const Retesz&) = delete;

    // One share is done. The wake-up is sent under the lock, so a waiter that wakes and ends
    // the latch's life cannot do so while this call still uses it.
    void kesz() {
        const std::lock_guard<std::mutex> zar(m_);
        if (hatra_ > 0 && --hatra_ == 0) lejart_.notify_all();
    }

    // Returns once every share is done.
    void var() {
        std::unique_lock<std::mutex> zar(m_);
        lejart_.wait(zar, [this] { return hatra_ == 0; });
    }

private:
    std::mutex m_;
    std::condition_variable lejart_;
    int hatra_;
};

} // namespace vod
