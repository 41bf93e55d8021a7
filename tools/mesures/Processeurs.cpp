#include "Processeurs.h"

#include <algorithm>
#include <cstdio>
#include <dirent.h>
#include <fstream>
#include <unistd.h>
#include <vector>

namespace zorvane::mesures {

namespace {

std::string Ligne(const std::string& chemin) {
    std::ifstream f(chemin);
    std::string l;
    std::getline(f, l);
    return l;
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

} // namespace

Processeurs Processeurs::Releve() {
    Processeurs r;
    for (const std::string& processus : Entrees("/proc")) {
        const std::string base = "/proc/" + processus;
        const std::string programme = Ligne(base + "/comm");
        for (const std::string& fil : Entrees(base + "/task")) {
            unsigned long long ns = 0;
            if (std::sscanf(Ligne(base + "/task/" + fil + "/schedstat").c_str(), "%llu", &ns) != 1)
                continue;
            std::string nom = Ligne(base + "/task/" + fil + "/comm");
            if (nom != programme)
                nom = programme + "/" + nom;
            // The nice value is the 19th field, the 17th after the name's closing parenthesis.
            const std::string stat = Ligne(base + "/task/" + fil + "/stat");
            int gentillesse = 0;
            if (const auto fin = stat.rfind(')'); fin != std::string::npos)
                std::sscanf(stat.c_str() + fin + 1,
                            " %*s %*s %*s %*s %*s %*s %*s %*s %*s %*s %*s "
                            "%*s %*s %*s %*s %*s %d",
                            &gentillesse);
            if (gentillesse != 0)
                nom += " (nice " + std::to_string(gentillesse) + ")";
            r.fils_[pid_t(std::stol(fil))] = {nom, double(ns) / 1e6};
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
    std::vector<std::pair<double, std::string>> temps;
    for (const auto& [fil, nomEtMs] : fils_) {
        const auto a = avant.fils_.find(fil);
        const double ms = nomEtMs.second - (a != avant.fils_.end() ? a->second.second : 0.0);
        const auto connu = noms.find(fil);
        if (ms >= 1)
            temps.push_back({ms, connu != noms.end() ? connu->second : nomEtMs.first});
    }
    std::sort(temps.rbegin(), temps.rend());
    std::string texte;
    for (int i = 0; i < std::min<int>(nombre, int(temps.size())); ++i) {
        char morceau[96];
        std::snprintf(morceau, sizeof morceau, "%s%s %.1f", texte.empty() ? "" : ", ",
                      temps[i].second.c_str(), temps[i].first);
        texte += morceau;
    }
    char vol[64];
    std::snprintf(vol, sizeof vol, "%ssteal %.0f, idle %.0f", texte.empty() ? "" : ", ",
                  volMs_ - avant.volMs_, reposMs_ - avant.reposMs_);
    return texte + vol;
}

} // namespace zorvane::mesures
