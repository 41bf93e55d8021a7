// The player's help: how long the solver takes to answer from the positions a player reaches.
//
//   bench_indice --benchmark_filter=Livres     from every position along the stored optimal
//                                             solution of every shipped level, one solver kept
//                                             per level: the max and median answer, and the
//                                             first answer of each level (its bound tables)
//   bench_indice --benchmark_filter=Aleatoire  the first answer from the start of the timing
//                                             tool's random boards (20 gems, walls 0.12, seed 2026)
//
// Times are the solving thread's processor time, in milliseconds.
#include "EnsembleBinaire.h"
#include "PlateauAleatoire.h"
#include "Soluce.h"
#include "Solveur.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <random>
#include <string>
#include <vector>

using namespace zorvane;

namespace {

const fs::path Jeu = ZV_DOSSIER_JEU; // the game's folder, its sets built with their solutions

double TempsFil() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1000 + double(t.tv_nsec) / 1e6;
}

double Mediane(std::vector<double> v) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const std::size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

// The decoded codes of the level's stored solution after its lead-in: 0 to 3 a move,
// CoupChangement a change of piece.
std::vector<int> SolutionStockee(const TNiveau& niveau) {
    TSoluce s;
    s.NomFichier = niveau.NomFichier;
    std::vector<int> codes;
    if (!LitIndex(Jeu, s, niveau.Numero))
        return codes;
    OuvreSoluce(Jeu, s);
    for (int c = CoupSuivant(s); c != CoupFin; c = CoupSuivant(s))
        codes.push_back(c);
    return codes;
}

struct Mesures {
    std::vector<double> toutes;    // every answer
    std::vector<double> premieres; // the first answer of each level
    int fausses = 0;               // answers whose length is not the stored solution's rest
};

// Asks one solver for every position along the stored solution: before each code, the grid and
// the active piece as the player has them. From the position before code k the rest costs
// 1 + (codes - k) codes, the stored solution being optimal.
void MesureNiveau(const TNiveau& niveau, Mesures& m) {
    const std::vector<int> codes = SolutionStockee(niveau);
    SolveurNiveau solveur(niveau);
    TNiveau n = niveau;
    bool boule = true;
    for (std::size_t k = 0; k < codes.size(); ++k) {
        const double debut = TempsFil();
        const ResultatSolveur r = solveur.Resous(n, boule);
        const double duree = TempsFil() - debut;
        (k == 0 ? m.premieres : m.toutes).push_back(duree);
        m.fausses += r.nbCodes != int(1 + codes.size() - k);
        if (codes[k] == CoupChangement)
            boule = !boule;
        else
            Joue(n, boule, DirectionsDesCoups[codes[k]].dx, DirectionsDesCoups[codes[k]].dy);
    }
}

void BM_IndicesLivres(benchmark::State& state) {
    Mesures m;
    for (auto _ : state) {
        m = {};
        for (const char* nom : {"INITIAT", "ZORVANE"})
            for (const TNiveau& niveau : ExporteEnsemble(Jeu, nom).niveaux)
                MesureNiveau(niveau, m);
    }
    if (m.fausses)
        state.SkipWithError("an answer is not optimal");
    std::vector<double> toutes = m.toutes;
    toutes.insert(toutes.end(), m.premieres.begin(), m.premieres.end());
    state.counters["positions"] = double(toutes.size());
    state.counters["max_ms"] = *std::max_element(toutes.begin(), toutes.end());
    state.counters["mediane_ms"] = Mediane(toutes);
    state.counters["suivantes_max_ms"] = *std::max_element(m.toutes.begin(), m.toutes.end());
    state.counters["premieres_max_ms"] = *std::max_element(m.premieres.begin(), m.premieres.end());
    state.counters["premieres_mediane_ms"] = Mediane(m.premieres);
}
BENCHMARK(BM_IndicesLivres)->Iterations(1)->Unit(benchmark::kMillisecond);

// The first hint of a level is the whole solution from its start.
void BM_PremierIndiceAleatoire(benchmark::State& state) {
    std::mt19937 alea(2026);
    TNiveau n;
    for (int i = 0; i <= state.range(0); ++i)
        n = PlateauAleatoire(alea, 20, 0.12);
    OptionsSolveur o;
    o.dureeMax = std::chrono::seconds(30);
    o.etatsMax = 400'000'000;
    for (auto _ : state) {
        SolveurNiveau solveur(n);
        const double debut = TempsFil();
        const ResultatSolveur r = solveur.Resous(n, true, o);
        state.counters["ms"] = TempsFil() - debut;
        state.counters["codes"] = r.nbCodes;
        state.counters["etats"] = double(r.etatsMemorises);
        state.counters["resolu"] = r.verdict == VerdictSolveur::Resolu;
    }
}
BENCHMARK(BM_PremierIndiceAleatoire)
    ->DenseRange(0, 19, 1)
    ->ArgName("plateau")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
