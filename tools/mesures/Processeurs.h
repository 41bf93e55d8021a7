// What the processors ran while the window's thread waited: every thread of the machine, with its
// processor time from the scheduler, and the time the hypervisor took from this virtual machine
// (steal). Two readings around a long wait say whether the game's own threads, the X server,
// another program or the machine under us kept the window's thread from running.
#pragma once

#include <map>
#include <string>
#include <sys/types.h>

namespace zorvane::mesures {

class Processeurs {
  public:
    // Reads every thread's processor time now: a millisecond or so, for the long waits only.
    // Names are read afterwards, for the few that ran.
    static Processeurs Releve();
    // "Xvfb 12.3, zv_mesure_bloca/SDLAudioP2 4.1, steal 20, idle 30": who ran between `avant`
    // and this reading, the largest first, `nombre` of them, then the time the hypervisor took
    // and the time the processors had nothing to run (these two to 10 ms); nothing under 1 ms. A
    // thread named in `noms` is shown by that name; a lowered one with its nice value.
    std::string Depuis(const Processeurs& avant, const std::map<pid_t, std::string>& noms,
                       int nombre = 4) const;

  private:
    std::map<pid_t, std::pair<pid_t, double>> fils_; // thread -> its process, processor ms
    double volMs_ = 0;                               // steal, both processors
    double reposMs_ = 0;                             // idle, both processors
};

} // namespace zorvane::mesures
