// One worker thread that runs jobs in the order they are handed over. The audio device's opening
// and the synthesiser's loading and freeing of a piece (its sound font is read each time) take
// from tens to hundreds of milliseconds: they run here, never on the window's thread.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace zorvane {

class TAtelier {
  public:
    TAtelier() = default;
    // Runs the jobs still queued, then ends the thread.
    ~TAtelier();
    TAtelier(const TAtelier&) = delete;
    TAtelier& operator=(const TAtelier&) = delete;

    // Queues a job; the thread starts with the first one.
    void Confie(std::function<void()> tache);
    // Returns when every job handed over so far has run.
    void AttendsFin();

  private:
    void Travaille();

    std::mutex verrou_;
    std::condition_variable nouvelle_;
    std::condition_variable finie_;
    std::deque<std::function<void()>> taches_;
    bool occupe_ = false;
    bool arret_ = false;
    std::thread fil_;
};

} // namespace zorvane
