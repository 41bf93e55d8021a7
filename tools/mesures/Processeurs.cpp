#include "Processeurs.h"

#include <algorithm>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace zorvane::mesures {

namespace {

// The first line of a small file of /proc, with plain system calls: a reading goes through every
// thread of the machine and must stay short.
std::string Ligne(const std::string& chemin) {
    char texte[512];
    const int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    const ssize_t n = ::read(fd, texte, sizeof texte - 1);
    ::close(fd);
    const std::string l(texte, std::size_t(std::max<ssize_t>(n, 0)));
    return l.substr(0, l.find('\n'));
}

std::vector<std::string> Entrees(const std::string& dossier) {
    std::vector<std::string> noms;
    if (DIR* d = ::opendir(dossier.c_str())) {
        while (const dirent* e = ::readdir(d))
            if (e->d_name[0] >= '0' && e->d_name[0] <= '9')
                noms.emplace_back(e->d_name);
        ::closedir(d);
    }
    return noms;
}

// "Xvfb", "zv_mesure_bloca/SDLAudioP2 (nice -20)": the program, the thread's own name when it has
// one, and its nice value when it is not 0.
std::string NomDuFil(pid_t processus, pid_t fil) {
    const std::string base = "/proc/" + std::to_string(processus);
    const std::string programme = Ligne(base + "/comm");
    const std::string dossier = base + "/task/" + std::to_string(fil);
    std::string nom = Ligne(dossier + "/comm");
    if (nom.empty())
        return programme + " (ended)";
    if (nom != programme)
        nom = programme + "/" + nom;
    // The nice value is the 19th field, the 17th after the name's closing parenthesis.
    const std::string stat = Ligne(dossier + "/stat");
    int gentillesse = 0;
    if (const auto fin = stat.rfind(')'); fin != std::string::npos)
        std::sscanf(stat.c_str() + fin + 1,
                    " %*s %*s %*s %*s %*s %*s %*s %*s %*s %*s %*s %*s %*s %*s %*s %*s %d",
                    &gentillesse);
    if (gentillesse != 0)
        nom += " (nice " + std::to_string(gentillesse) + ")";
    return nom;
}

} // namespace

Processeurs Processeurs::Releve() {
    Processeurs r;
    for (const std::string& processus : Entrees("/proc")) {
        const std::string base = "/proc/" + processus + "/task/";
        for (const std::string& fil : Entrees(base)) {
            unsigned long long ns = 0;
            if (std::sscanf(Ligne(base + fil + "/schedstat").c_str(), "%llu", &ns) == 1)
                r.fils_[pid_t(std::stol(fil))] = {pid_t(std::stol(processus)), double(ns) / 1e6};
        }
    }
    // "cpu user nice system idle iowait irq softirq steal", in hundredths of a second.
    unsigned long long champs[8] = {};
    std::sscanf(Ligne("/proc/stat").c_str(), "cpu %llu %llu %llu %llu %llu %llu %llu %llu",
                &champs[0], &champs[1], &champs[2], &champs[3], &champs[4], &champs[5], &champs[6],
                &champs[7]);
    const double msParTop = 1000.0 / double(::sysconf(_SC_CLK_TCK));
    r.volMs_ = double(champs[7]) * msParTop;
    r.reposMs_ = double(champs[3] + champs[4]) * msParTop;
    return r;
}

std::string Processeurs::Depuis(const Processeurs& avant, const std::map<pid_t, std::string>& noms,
                                int nombre) const {
    std::vector<std::pair<double, pid_t>> temps;
    for (const auto& [fil, processusEtMs] : fils_) {
        const auto a = avant.fils_.find(fil);
        const double ms = processusEtMs.second - (a != avant.fils_.end() ? a->second.second : 0.0);
        if (ms >= 1)
            temps.push_back({ms, fil});
    }
    std::sort(temps.rbegin(), temps.rend());
    std::string texte;
    for (int i = 0; i < std::min<int>(nombre, int(temps.size())); ++i) {
        const pid_t fil = temps[i].second;
        const auto connu = noms.find(fil);
        const std::string nom =
            connu != noms.end() ? connu->second : NomDuFil(fils_.at(fil).first, fil);
        char morceau[128];
        std::snprintf(morceau, sizeof morceau, "%s%s %.1f", texte.empty() ? "" : ", ", nom.c_str(),
                      temps[i].first);
        texte += morceau;
    }
    char vol[64];
    std::snprintf(vol, sizeof vol, "%ssteal %.0f, idle %.0f", texte.empty() ? "" : ", ",
                  volMs_ - avant.volMs_, reposMs_ - avant.reposMs_);
    return texte + vol;
}

} // namespace zorvane::mesures
