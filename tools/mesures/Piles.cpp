/*
 * Each SIGPROF handler run stores the signalled thread's stack and a time into a fixed table.
 * Installe must run before the first Preleve. Preleve signals one thread of this process, and
 * Affiche reads the table afterwards, resolving the addresses into names and keeping only the
 * stacks taken within a time window.
 */
#include "Piles.h"

#include <array>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <string>
#include <sys/syscall.h>
#include <unistd.h>

namespace zorvane::mesures {

namespace {

struct Pile {
    double aMs;
    int profondeur;
    std::array<void*, 48> adresses;
};
// Signals past the 20000th are dropped. nombre keeps counting past MaxPiles, so any reader must
// clamp it to MaxPiles.
constexpr int MaxPiles = 20000;
std::array<Pile, MaxPiles> piles;
std::atomic<int> nombre{0};
Piles::Horloge::time_point debut;

void Releve(int) {
    // fetch_add gives each signal its own slot, so no two records share one even if handlers
    // overlap.
    const int i = nombre.fetch_add(1);
    if (i >= MaxPiles)
        return;
    piles[i].aMs = std::chrono::duration<double, std::milli>(Piles::Horloge::now() - debut).count();
    piles[i].profondeur = backtrace(piles[i].adresses.data(), int(piles[i].adresses.size()));
}

// The function at an address, demangled and without its parameters; empty when unknown.
std::string Nom(void* adresse) {
    Dl_info info{};
    if (!dladdr(adresse, &info) || !info.dli_sname)
        return {};
    int etat = 0;
    char* clair = abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &etat);
    std::string nom = clair ? clair : info.dli_sname;
    std::free(clair);
    // find gives npos when there is no parenthesis, and substr then keeps the whole name.
    return nom.substr(0, nom.find('('));
}

} // namespace

void Piles::Installe(Horloge::time_point d) {
    debut = d;
    std::array<void*, 4> essai{};
    backtrace(essai.data(), int(essai.size())); // loads what backtrace needs, outside the handler
    struct sigaction action {};
    action.sa_handler = Releve;
    // SA_RESTART resumes a system call the signal interrupted in the target thread, instead of
    // letting it fail with EINTR.
    action.sa_flags = SA_RESTART;
    sigaction(SIGPROF, &action, nullptr);
}

void Piles::Preleve(pid_t fil) {
    ::syscall(SYS_tgkill, ::getpid(), fil, SIGPROF);
}

void Piles::Affiche(double deMs, double aMs) {
    constexpr int Interieures = 4; // innermost frames shown, after the handler's own two
    const int n = std::min(nombre.load(), MaxPiles);
    for (int i = 0; i < n; ++i) {
        const Pile& p = piles[i];
        if (p.aMs < deMs || p.aMs > aMs)
            continue;
        std::string ligne;
        // Frames run from the outermost down to index 2, which skips the handler's own two. With
        // profondeur 10, k goes 9 to 2: frames 2 to 5 are kept whenever they have a name, and the
        // others only if their name contains zorvane::.
        for (int k = p.profondeur - 1; k >= 2; --k) {
            const std::string nom = Nom(p.adresses[k]);
            if (!nom.empty() && (k < 2 + Interieures || nom.find("zorvane::") != std::string::npos))
                ligne += " > " + nom;
        }
        std::printf("    %6.1f ms%s\n", p.aMs - deMs, ligne.c_str());
    }
}

} // namespace zorvane::mesures
