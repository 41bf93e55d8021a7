// Moving a level within its set: the levels between shift, each keeping its stored solution.
#include "CommandesNiveau.h"
#include "DossierTemporaire.h"
#include "Erreur.h"
#include "NiveauFichier.h"
#include "Soluce.h"

#include <gtest/gtest.h>

using namespace zorvane;
using namespace zorvane::test;

namespace {

// Four levels, the gem of level k in column k + 1; levels 1, 2 and 4 solved with solutions of
// different lengths, so each solution's length tells its level.
void Quatre(const DossierTemporaire& d) {
    EcritEnsemble(d, "SET",
                  {{"o.*", "", "x"}, {"o..*", "", "x"}, {"o...*", "", "x"}, {"o....*", "", "x"}});
    for (int k : {1, 2, 4})
        EcritSolution(d, "SET", k, k);
}

// The level now at `numero`, by its gem's column, and the length of its solution in codes, the
// solution read whole (0: none).
std::pair<int, int> Niveau(const DossierTemporaire& d, int numero) {
    TNiveau n;
    n.NomFichier = "SET";
    n.Numero = numero;
    LitNiveau(d, n);
    int colonne = 0;
    while (LitCase(n, uint8_t(colonne), 0) != CaseZelmite)
        ++colonne;
    TSoluce s;
    s.NomFichier = "SET";
    if (!LitIndex(d, s, numero))
        return {colonne - 1, 0};
    OuvreSoluce(d, s);
    int codes = 0;
    while (CoupSuivant(s) != CoupFin)
        ++codes;
    EXPECT_EQ(codes + 1, s.Index.NbCodes); // the lead-in is not read as a move
    return {colonne - 1, s.Index.NbCodes};
}

} // namespace

TEST(DeplaceNiveau, TheLevelsBetweenShiftWithTheirSolutions) {
    struct Cas {
        int de, vers;
        std::vector<int> ordre; // the former numbers, in their new order
    };
    for (const Cas& c : {Cas{1, 4, {2, 3, 4, 1}}, Cas{4, 1, {4, 1, 2, 3}}, Cas{2, 3, {1, 3, 2, 4}},
                         Cas{3, 3, {1, 2, 3, 4}}}) {
        SCOPED_TRACE(std::to_string(c.de) + " -> " + std::to_string(c.vers));
        DossierTemporaire d;
        Quatre(d);
        const auto sol = d.lit("niveaux/SET.sol");
        std::vector<std::pair<int, int>> avant;
        for (int numero = 1; numero <= 4; ++numero)
            avant.push_back(Niveau(d, numero));
        DeplaceNiveau(d, "SET", c.de, c.vers);
        for (int numero = 1; numero <= 4; ++numero)
            EXPECT_EQ(Niveau(d, numero), avant[c.ordre[numero - 1] - 1]) << numero;
        EXPECT_EQ(d.lit("niveaux/SET.sol"), sol); // the blocks stay where they are
    }
}

TEST(DeplaceNiveau, RefusesANumberOutsideTheSetOrADamagedIndex) {
    DossierTemporaire d;
    Quatre(d);
    const auto avant = d.contenu();
    EXPECT_THROW(DeplaceNiveau(d, "SET", 0, 2), ErreurES);
    EXPECT_THROW(DeplaceNiveau(d, "SET", 2, 5), ErreurES);
    auto ind = d.lit("niveaux/SET.ind");
    ind.resize(ind.size() + 8);
    d.ecrit("niveaux/SET.ind", ind);
    EXPECT_THROW(DeplaceNiveau(d, "SET", 1, 2), ErreurES);
    ind.resize(ind.size() - 8);
    d.ecrit("niveaux/SET.ind", ind);
    EXPECT_EQ(d.contenu(), avant);
}
