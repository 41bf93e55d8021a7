/*
 * Runs jobs on one thread, started by the first Confie. Travaille pops each job under the lock and
 * runs it unlocked. AttendsFin waits until the queue is empty and no job is running. The
 * destructor sets arret_ and joins once the queue is drained.
 */
#include "Atelier.h"

namespace zorvane {

TAtelier::~TAtelier() {
    {
        std::lock_guard l(verrou_);
        arret_ = true;
    }
    nouvelle_.notify_all();
    if (fil_.joinable())
        fil_.join();
}

void TAtelier::Confie(std::function<void()> tache) {
    {
        std::lock_guard l(verrou_);
        taches_.push_back(std::move(tache));
        if (!fil_.joinable())
            fil_ = std::thread([this] { Travaille(); });
    }
    nouvelle_.notify_one();
}

void TAtelier::AttendsFin() {
    std::unique_lock l(verrou_);
    finie_.wait(l, [this] { return taches_.empty() && !occupe_; });
}

void TAtelier::Travaille() {
    std::unique_lock l(verrou_);
    for (;;) {
        nouvelle_.wait(l, [this] { return arret_ || !taches_.empty(); });
        if (taches_.empty())
            return; // stopped, and nothing left to run
        auto tache = std::move(taches_.front());
        taches_.pop_front();
        // occupe_ covers the job that has been popped but is still running, when the queue already
        // looks empty.
        occupe_ = true;
        l.unlock();
        tache();
        tache = nullptr; // what the job held goes now, off the caller's thread
        l.lock();
        occupe_ = false;
        finie_.notify_all();
    }
}

} // namespace zorvane
