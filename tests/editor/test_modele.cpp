// The editor's model without any window: painting rules, the history and its clean point, and
// what each event that leaves, drops or replaces the open level does to it.
#include "DossierTemporaire.h"
#include "ModeleEditeur.h"

#include <functional>
#include <gtest/gtest.h>

using namespace zorvane;
using zorvane::test::Plateau;

namespace {

// A model with set SET of `nombre` levels and level 1 open as `lignes`, read from the file.
TModeleEditeur Ouvert(const std::vector<std::string>& lignes, int nombre = 1) {
    TModeleEditeur m;
    m.OuvreEnsemble("SET", nombre);
    TNiveau n = Plateau(lignes);
    n.NomFichier = "SET";
    n.Numero = 1;
    m.OuvreNiveau(n);
    return m;
}

struct Cellule {
    int x, y;
};

// One drag of `outil` over the cells.
void Trait(TModeleEditeur& m, Outil outil, std::initializer_list<Cellule> cellules) {
    m.ChoisitOutil(outil);
    m.DebutTrait();
    for (Cellule c : cellules)
        m.Peint(c.x, c.y);
    m.FinTrait();
}

struct CasPeinture {
    const char* nom;
    std::vector<std::string> avant;
    Outil outil;
    std::vector<Cellule> cellules;
    std::vector<std::string> apres;
};

const TPosition Absent = PositionHorsJeu;

} // namespace

TEST(ModeleEditeur, PaintingFollowsTheToolRules) {
    const CasPeinture cas[] = {
        {"one ball, later cells untouched",
         {"", "", "x*"},
         Outil::Boule,
         {{0, 0}, {1, 0}, {2, 0}},
         {"o", "", "x*"}},
        {"a gem over a gem changes nothing", {"o*", "x"}, Outil::Zelmite, {{1, 0}}, {"o*", "x"}},
        {"a ball over a gem takes its place", {"", "x**"}, Outil::Boule, {{1, 1}}, {"", "xo*"}},
        {"the square over the ball", {"o.*"}, Outil::Carre, {{0, 0}}, {"x.*"}},
        {"no second square", {"o.*", "x"}, Outil::Carre, {{5, 5}}, {"o.*", "x"}},
        {"the eraser takes the last gem", {"o.*", "x"}, Outil::Gomme, {{2, 0}}, {"o", "x"}},
        {"a wall over the square", {"o.*", "x"}, Outil::Mur, {{0, 1}, {1, 1}}, {"o.*", "##"}},
        {"outside the board nothing",
         {"o.*", "x"},
         Outil::Mur,
         {{-1, 0}, {16, 0}, {0, 12}},
         {"o.*", "x"}},
    };
    for (const CasPeinture& c : cas) {
        TModeleEditeur m = Ouvert(c.avant);
        m.ChoisitOutil(c.outil);
        m.DebutTrait();
        for (Cellule cell : c.cellules)
            m.Peint(cell.x, cell.y);
        m.FinTrait();
        const TNiveau attendu = Plateau(c.apres);
        EXPECT_EQ(m.Niveau().Grille, attendu.Grille) << c.nom;
        EXPECT_EQ(m.Niveau().NbZelmites, attendu.NbZelmites) << c.nom;
        EXPECT_EQ(m.OutilDisponible(Outil::Boule), attendu.PosBoule == Absent) << c.nom;
        EXPECT_EQ(m.OutilDisponible(Outil::Carre), attendu.PosCarre == Absent) << c.nom;
    }
}

// An overwritten piece is placed nowhere, so nothing draws it at its old cell.
TEST(ModeleEditeur, AnOverwrittenPieceIsParked) {
    TModeleEditeur m = Ouvert({"o.*", "x"});
    Trait(m, Outil::Gomme, {{0, 0}});
    Trait(m, Outil::Mur, {{0, 1}});
    EXPECT_EQ(m.Niveau().PosBoule, Absent);
    EXPECT_EQ(m.Niveau().PosCarre, Absent);
    m.Defaire();
    EXPECT_EQ(m.Niveau().PosBoule, Absent);
    EXPECT_EQ(m.Niveau().PosCarre, (TPosition{0, 1}));
    const TManque manque = m.CeQuiManque();
    EXPECT_TRUE(manque.boule);
    EXPECT_FALSE(manque.carre);
    EXPECT_FALSE(m.Enregistrable());
}

TEST(ModeleEditeur, NothingPaintsWithoutAnOpenLevel) {
    TModeleEditeur m;
    m.OuvreEnsemble("SET", 3);
    EXPECT_FALSE(m.Peint(0, 0));
    EXPECT_FALSE(m.PeutDefaire());
    EXPECT_FALSE(m.Modifie());
}

// A drag is one step; the clean point is the level as stored, and it moves with a save.
TEST(ModeleEditeur, HistoryAndItsCleanPoint) {
    TModeleEditeur m = Ouvert({"o.*", "x"});
    const TNiveau ouvert = m.Niveau();
    Trait(m, Outil::Mur, {{5, 5}, {6, 5}, {7, 5}});
    EXPECT_TRUE(m.Modifie());
    EXPECT_TRUE(m.Enregistrable());
    m.Defaire();
    EXPECT_EQ(m.Niveau(), ouvert);
    EXPECT_FALSE(m.Modifie());
    EXPECT_FALSE(m.PeutDefaire());
    m.Refaire();
    EXPECT_EQ(LitCase(m.Niveau(), 7, 5), CaseMur);
    m.Enregistre();
    EXPECT_FALSE(m.Modifie());
    m.Defaire();
    EXPECT_TRUE(m.Modifie()); // before the save: a change to save
    m.Refaire();
    EXPECT_FALSE(m.Modifie());
    // A new step after an undo past the save: the stored state is out of reach.
    m.Defaire();
    Trait(m, Outil::Mur, {{9, 9}});
    m.Defaire();
    EXPECT_TRUE(m.Modifie());
}

TEST(ModeleEditeur, OnlyALevelCompleteAndChangedCanBeSaved) {
    TModeleEditeur m;
    m.OuvreEnsemble("SET", 5);
    m.NouveauNiveau();
    EXPECT_EQ(m.Niveau().Numero, 6);
    EXPECT_FALSE(m.Modifie());
    Trait(m, Outil::Boule, {{0, 0}});
    Trait(m, Outil::Carre, {{0, 2}});
    EXPECT_TRUE(m.CeQuiManque().zelmite);
    EXPECT_FALSE(m.Enregistrable());
    Trait(m, Outil::Zelmite, {{5, 0}});
    EXPECT_TRUE(m.Enregistrable());
    m.Enregistre();
    EXPECT_TRUE(m.Existant());
    EXPECT_EQ(m.NombreNiveaux(), 6);
    EXPECT_FALSE(m.Enregistrable());
}

// Each event that leaves, drops or replaces the open level, on level 3 of 5 painted and not
// saved.
TEST(ModeleEditeur, EveryResetEventSaysWhatBecomesOfTheLevel) {
    struct Cas {
        const char* nom;
        std::function<void(TModeleEditeur&)> evenement;
        bool ouvert;
        int numero;
        bool modifie;
        bool mur; // the painted wall is still on the board
        bool ensemble;
    };
    const Cas cas[] = {
        {"changes dropped", [](TModeleEditeur& m) { m.AbandonneChangements(); }, true, 3, false,
         false, true},
        {"an earlier level erased", [](TModeleEditeur& m) { m.NiveauEfface(2); }, true, 2, true,
         true, true},
        {"a later level erased", [](TModeleEditeur& m) { m.NiveauEfface(4); }, true, 3, true, true,
         true},
        {"the level itself erased", [](TModeleEditeur& m) { m.NiveauEfface(3); }, true, 5, true,
         true, true},
        {"level closed", [](TModeleEditeur& m) { m.FermeNiveau(); }, false, 0, false, false, true},
        {"set deleted", [](TModeleEditeur& m) { m.FermeEnsemble(); }, false, 0, false, false,
         false},
        {"another set opened", [](TModeleEditeur& m) { m.OuvreEnsemble("AUTRE", 2); }, false, 0,
         false, false, true},
        {"moved to the end", [](TModeleEditeur& m) { m.NiveauDeplace(3, 5); }, true, 5, true, true,
         true},
        {"an earlier level moved after it", [](TModeleEditeur& m) { m.NiveauDeplace(1, 4); }, true,
         2, true, true, true},
        {"a later level moved before it", [](TModeleEditeur& m) { m.NiveauDeplace(5, 2); }, true, 4,
         true, true, true},
        {"duplicated", [](TModeleEditeur& m) { m.Duplique(); }, true, 6, true, true, true},
    };
    for (const Cas& c : cas) {
        TModeleEditeur m;
        m.OuvreEnsemble("SET", 5);
        TNiveau n = Plateau({"o.*", "x"});
        n.NomFichier = "SET";
        n.Numero = 3;
        m.OuvreNiveau(n);
        Trait(m, Outil::Mur, {{8, 8}});
        int annonces = 0;
        m.SurChangement = [&] { ++annonces; };
        c.evenement(m);
        EXPECT_GT(annonces, 0) << c.nom;
        EXPECT_EQ(m.NiveauOuvert(), c.ouvert) << c.nom;
        EXPECT_EQ(m.Niveau().Numero, c.numero) << c.nom;
        EXPECT_EQ(m.Modifie(), c.modifie) << c.nom;
        EXPECT_EQ(LitCase(m.Niveau(), 8, 8) == CaseMur, c.mur) << c.nom;
        EXPECT_EQ(m.EnsembleOuvert(), c.ensemble) << c.nom;
        EXPECT_EQ(m.PeutDefaire(), c.mur && c.numero != 6) << c.nom; // a copy's history is new
    }
}

// A new level never saved has no stored form: dropping its changes closes it.
TEST(ModeleEditeur, DroppingANewLevelClosesIt) {
    TModeleEditeur m;
    m.OuvreEnsemble("SET", 2);
    m.NouveauNiveau();
    Trait(m, Outil::Mur, {{1, 1}});
    m.AbandonneChangements();
    EXPECT_FALSE(m.NiveauOuvert());
    EXPECT_TRUE(m.EnsembleOuvert());
}
