// The play controller without a window: small text boards played by scripts of keys, the slide
// advanced by a clock the test drives, and what the listeners are told.
#include "ControleurJeu.h"
#include "DossierTemporaire.h"
#include "NiveauFichier.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zorvane;
using zorvane::test::DossierTemporaire;
using zorvane::test::EcritEnsemble;
using zorvane::test::Plateau;

namespace {

// Everything a view would be told, written down as text.
struct Temoin : EcouteurJeu {
    std::vector<std::string> faits;
    std::vector<TPosition> pas; // the cells the slides were drawn on, in order
    void CoupCommence(const TResultatCoup& r) override {
        faits.push_back(r.change ? "change" : "commence");
    }
    void PasDeGlissement(const TGlissement& g, TPosition, bool zelmite) override {
        pas.push_back(g.Position());
        if (zelmite)
            faits.push_back("zelmite");
    }
    void CoupAcheve(const TResultatCoup& r) override {
        faits.push_back(r.resolu ? "resolu" : "acheve");
    }
    void PositionRemplacee() override { faits.push_back("position"); }
};

// h b g d: up, down, left, right; c: switch; a: undo; r: redo.
void Joue(TControleurJeu& c, const std::string& script) {
    for (char k : script) {
        switch (k) {
        case 'h':
            c.Joue(0, -1);
            break;
        case 'b':
            c.Joue(0, 1);
            break;
        case 'g':
            c.Joue(-1, 0);
            break;
        case 'd':
            c.Joue(1, 0);
            break;
        case 'c':
            c.Change();
            break;
        case 'a':
            c.Annule();
            break;
        case 'r':
            c.Retablit();
            break;
        }
    }
}

// The same keys played on the bare rule: where both pieces end.
TNiveau SelonLaRegle(TNiveau n, const std::string& script) {
    bool boule = true;
    for (char k : script) {
        if (k == 'c') {
            boule = !boule;
            continue;
        }
        const int8_t dx = k == 'g' ? -1 : k == 'd' ? 1 : 0;
        const int8_t dy = k == 'h' ? -1 : k == 'b' ? 1 : 0;
        Glisse(n, {boule, dx, dy});
    }
    return n;
}

struct CasGlissement {
    const char* nom;
    std::vector<std::string> plateau;
    std::string touches; // typed at once: all but the first wait for the slides
};

const CasGlissement Glissements[] = {
    {"uneLongueGlissade", {"o..............", "", "x", "", "*"}, "d"},
    {"troisZelmitesEnChemin", {"o*.**#", "x", "", "*"}, "d"},
    {"touchesEnAttenteDansLOrdre", {"o.....#", "", "", "x", "", "", "*"}, "dbgh"},
    {"changementEnAttente", {"o....", "", "x", "", "*"}, "dcdh"},
    {"coupImpossibleEnAttente", {"o#", "", "x....", "", "*"}, "dbcd"},
};

class Glissement : public testing::TestWithParam<CasGlissement> {};

// With a pause of 20 ms, advanced 7 ms at a time, the level ends where the rule puts it, each
// slide drawn one adjacent cell at a time, and nothing is left waiting.
TEST_P(Glissement, AvanceParPasJusquOuLaRegleLeMet) {
    const CasGlissement& cas = GetParam();
    TControleurJeu c;
    Temoin j;
    c.AjouteEcouteur(&j);
    c.FixePause(20);
    c.Commence(Plateau(cas.plateau));
    Joue(c, cas.touches);
    int ms = 0;
    while (c.Avance(7))
        ASSERT_LT(ms += 7, 100000);
    EXPECT_FALSE(c.EnGlissement());
    const TNiveau attendu = SelonLaRegle(Plateau(cas.plateau), cas.touches);
    EXPECT_EQ(c.Niveau(), attendu);
    EXPECT_EQ(c.Boule(), std::count(cas.touches.begin(), cas.touches.end(), 'c') % 2 == 0);
    int cellules = 0;
    TNiveau n = Plateau(cas.plateau);
    bool boule = true;
    for (char k : cas.touches) {
        if (k == 'c') {
            boule = !boule;
            continue;
        }
        const TTrajet t = Glisse(n, {boule,
                                     int8_t(k == 'g'   ? -1
                                            : k == 'd' ? 1
                                                       : 0),
                                     int8_t(k == 'h'   ? -1
                                            : k == 'b' ? 1
                                                       : 0)});
        cellules += std::abs(t.arrivee.x - t.depart.x) + std::abs(t.arrivee.y - t.depart.y);
    }
    EXPECT_EQ(int(j.pas.size()), cellules);
    // Each slide takes one pause per cell, whatever the size of the clock's steps.
    EXPECT_GE(ms + 7, cellules * 20);
    EXPECT_LE(ms, cellules * 20 + 7 * int(cas.touches.size()));
}

INSTANTIATE_TEST_SUITE_P(Controleur, Glissement, testing::ValuesIn(Glissements),
                         [](const auto& info) { return std::string(info.param.nom); });

TEST(Controleur, LeNiveauEstCoherentDesLeDebutDuGlissement) {
    TControleurJeu c;
    c.FixePause(20);
    c.Commence(Plateau({"o.*.#", "x", "*"}));
    c.Joue(1, 0);
    ASSERT_TRUE(c.EnGlissement());
    // The move is whole in the level at once: the view draws the slide from the move alone.
    EXPECT_EQ(c.Niveau().PosBoule, (TPosition{3, 0}));
    EXPECT_EQ(LitCase(c.Niveau(), 2, 0), CaseVide);
    EXPECT_EQ(LitCase(c.Niveau(), 3, 0), CaseBoule);
    EXPECT_EQ(c.Glissement()->Position(), (TPosition{1, 0}));
    c.Avance(20);
    EXPECT_EQ(c.Glissement()->Position(), (TPosition{2, 0}));
    EXPECT_EQ(c.Glissement()->zelmitesPrises, 1u);
}

TEST(Controleur, AcheveToutJoueLesTouchesEnAttente) {
    TControleurJeu c;
    Temoin j;
    c.AjouteEcouteur(&j);
    c.FixePause(20);
    c.Commence(Plateau({"o...#", "", "x", "", "*"}));
    Joue(c, "dbg");
    EXPECT_EQ(j.faits, (std::vector<std::string>{"position", "commence"}));
    c.AcheveTout();
    EXPECT_FALSE(c.EnGlissement());
    EXPECT_EQ(c.Niveau().PosBoule, (TPosition{0, 11}));
    EXPECT_EQ(j.faits, (std::vector<std::string>{"position", "commence", "acheve", "commence",
                                                 "acheve", "commence", "acheve"}));
}

// The move that takes the last gem is told solved once its slide is over; nothing is played
// after it, and the keys still waiting go to the next level put in play.
TEST(Controleur, ResoluApresLeGlissementPuisLeNiveauSuivant) {
    TControleurJeu c;
    Temoin j;
    c.AjouteEcouteur(&j);
    c.FixePause(20);
    c.Commence(Plateau({"o.*", "x"}));
    Joue(c, "dg");
    EXPECT_TRUE(c.Resolu());
    EXPECT_FALSE(c.PeutAnnuler());
    EXPECT_NE(j.faits.back(), "resolu"); // still sliding
    struct Suivant : EcouteurJeu {
        TControleurJeu* c;
        void CoupAcheve(const TResultatCoup& r) override {
            if (r.resolu)
                c->Commence(Plateau({"..o", "", "x", "*"}));
        }
    } suivant;
    suivant.c = &c;
    c.AjouteEcouteur(&suivant);
    c.AcheveTout();
    EXPECT_FALSE(c.Resolu());
    EXPECT_EQ(c.Niveau().PosBoule, (TPosition{0, 0})); // the waiting left, on the new level
}

TEST(Controleur, AnnulerEtRetablirAuTraversDesChangements) {
    TControleurJeu c;
    const TNiveau depart = Plateau({"o...#", "", "x", "", "*"});
    c.Commence(depart);
    Joue(c, "dcbcg");
    const TNiveau fin = c.Niveau();
    ASSERT_EQ(c.Coups(), 5);
    Joue(c, "aa");
    EXPECT_EQ(c.Coups(), 3);
    EXPECT_FALSE(c.Boule()); // the switch back was taken back
    EXPECT_TRUE(c.PeutRetablir());
    Joue(c, "aaa");
    EXPECT_EQ(c.Niveau(), depart);
    EXPECT_TRUE(c.Boule());
    EXPECT_FALSE(c.PeutAnnuler());
    Joue(c, "rrrrr");
    EXPECT_EQ(c.Niveau(), fin);
    EXPECT_TRUE(c.Boule());
    EXPECT_FALSE(c.PeutRetablir());
    EXPECT_FALSE(c.Retablit());
    // A new move leaves the undone ones behind.
    Joue(c, "aac");
    EXPECT_FALSE(c.PeutRetablir());
}

TEST(Controleur, RevenirAuCoupP) {
    TControleurJeu c;
    c.Commence(Plateau({"o...#", "", "x", "", "*"}));
    Joue(c, "dcb");
    const TNiveau apresUn = [&] {
        TControleurJeu autre;
        autre.Commence(Plateau({"o...#", "", "x", "", "*"}));
        autre.Joue(1, 0);
        return autre.Niveau();
    }();
    Temoin j;
    c.AjouteEcouteur(&j);
    EXPECT_TRUE(c.RevientAuCoup(1));
    EXPECT_EQ(c.Coups(), 1);
    EXPECT_EQ(c.Niveau(), apresUn);
    EXPECT_TRUE(c.Boule());
    EXPECT_EQ(std::count(j.faits.begin(), j.faits.end(), "position"), 1); // drawn once
    EXPECT_FALSE(c.RevientAuCoup(1));
    Joue(c, "rr");
    EXPECT_EQ(c.Coups(), 3);
}

// The log after undos and redos is that of a player who never made the moves taken back: the
// solution it stores replays on the level.
TEST(Controleur, LaSolutionApresAnnulerEtRetablirSeRejoue) {
    DossierTemporaire d;
    const std::vector<std::string> plateau = {"o...#", "", "x", "", "...*"};
    EcritEnsemble(d, "SET", {plateau});
    TNiveau niveau;
    niveau.NomFichier = "SET";
    niveau.Numero = 1;
    TControleurJeu c;
    c.Charge(d.chemin(), niveau);
    // Right, a wasted left and its undo, then switch, square right, a redo refused (the switch
    // cleared it), switch back, ball down across the gem: solved.
    Joue(c, "dgacdrcb");
    ASSERT_TRUE(c.Resolu());
    const ResultatOffre offre = c.EnregistreSolution(d.chemin(), "SET");
    EXPECT_EQ(offre.issue, IssueOffre::Enregistree);
    TSoluce s;
    s.NomFichier = "SET";
    ASSERT_TRUE(LitIndex(d.chemin(), s, 1));
    OuvreSoluce(d.chemin(), s);
    const std::vector<TCoup> coups = CoupsDeLaSoluce(s);
    EXPECT_EQ(coups, (std::vector<TCoup>{{true, 1, 0}, {false, 1, 0}, {true, 0, 1}}));
    TNiveau n = Plateau(plateau);
    for (const TCoup& coup : coups)
        ASSERT_TRUE(Glisse(n, coup).bouge);
    EXPECT_TRUE(NiveauFini(n));
}

} // namespace
