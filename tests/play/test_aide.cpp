// The player's help on small text boards: the hint, the dead end and the way back, with the
// help's thread answering as it would in the game, and the solver as the judge.
#include "ControleurJeu.h"
#include "DossierTemporaire.h"
#include "Solveur.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace zorvane;
using namespace std::chrono_literals;
using zorvane::test::Plateau;

namespace {

// The help's wake-up, as a view gets it: counted, and waited for by the test.
struct Reveil {
    std::mutex m;
    std::condition_variable cv;
    int fois = 0;
    std::function<void()> fonction() {
        return [this] {
            std::lock_guard v(m);
            ++fois;
            cv.notify_all();
        };
    }
    // Waits for a wake-up after the `avant`-th one; false after 20 s.
    bool attends(int avant) {
        std::unique_lock v(m);
        return cv.wait_for(v, 20s, [&] { return fois > avant; });
    }
    int compte() {
        std::lock_guard v(m);
        return fois;
    }
};

// A controller with its help on, its answers taken in as soon as they come.
struct Partie {
    TControleurJeu c;
    Reveil reveil;
    explicit Partie(const std::vector<std::string>& plateau, bool impasses = false) {
        c.FixeReveil(reveil.fonction());
        c.FixeSignalerImpasses(impasses);
        c.ActiveAide(true);
        c.Commence(Plateau(plateau));
    }
    // Takes the help's answers in as they come, until `fait` holds; false after 20 s.
    template <class F> bool attends(F fait) {
        for (;;) {
            const int avant = reveil.compte();
            c.RecueilleAide();
            if (fait())
                return true;
            if (!reveil.attends(avant))
                return false;
        }
    }
    void joue(const std::string& touches) {
        for (char k : touches) {
            if (k == 'c')
                c.Change();
            else
                c.Joue(int8_t(k == 'g'   ? -1
                              : k == 'd' ? 1
                                         : 0),
                       int8_t(k == 'h'   ? -1
                              : k == 'b' ? 1
                                         : 0));
        }
    }
};

// The shortest way's length from the position in play, as the solver counts it.
int Restants(const TControleurJeu& c) {
    const ResultatSolveur r = Resous(c.Niveau(), c.Boule());
    EXPECT_EQ(r.verdict, VerdictSolveur::Resolu);
    return r.coups.empty() ? 0 : r.nbCodes - 1;
}

struct CasIndice {
    const char* nom;
    std::vector<std::string> plateau;
    std::string avant; // played before the hint is asked
};

const CasIndice Indices[] = {
    {"auDepart", {"o.....#", "", "....*", "", "x"}, ""},
    {"leCarreDoitBouger", {"o.#", "", "x", "", "..*"}, ""},
    {"apresUnChangement", {"o...#", "..*", "", "x"}, "c"},
    {"deuxZelmites", {"o..#..*", "", "...x", "#", "*"}, "d"},
};

class Indice : public testing::TestWithParam<CasIndice> {};

// The hint is the first move of an optimal solution from where the player stands: the second
// use plays it, and the shortest way is then shorter by what it took.
TEST_P(Indice, PremierCoupDUnePlusCourteSolution) {
    const CasIndice& cas = GetParam();
    Partie p(cas.plateau);
    p.joue(cas.avant);
    const int coupsAvant = p.c.Coups();
    const int attendu = Restants(p.c);
    p.c.Indice();
    ASSERT_TRUE(p.attends([&] { return p.c.IndiceMontre().has_value(); }));
    EXPECT_EQ(p.c.IndiceMontre()->restants, attendu);
    EXPECT_EQ(p.c.IndicesUtilises(), 1);
    const bool change = p.c.IndiceMontre()->prochain.boule != p.c.Boule();

    p.c.Indice(); // the same position: the move is played
    EXPECT_EQ(p.c.Coups(), coupsAvant + 1 + change);
    EXPECT_FALSE(p.c.IndiceMontre());
    EXPECT_EQ(p.c.IndicesUtilises(), 1);
    if (!p.c.Resolu())
        EXPECT_EQ(Restants(p.c), attendu - 1 - change);
    else
        EXPECT_EQ(attendu, 1 + change);
}

INSTANTIATE_TEST_SUITE_P(Aide, Indice, testing::ValuesIn(Indices),
                         [](const auto& info) { return std::string(info.param.nom); });

TEST(Aide, OptimumDuDepart) {
    Partie p({"o...#", "..*", "", "x"});
    const int optimum = Restants(p.c);
    // Asked at the start of the level; the moves played meanwhile do not change it.
    p.joue("d");
    ASSERT_TRUE(p.attends([&] { return p.c.Optimum().has_value(); }));
    EXPECT_EQ(*p.c.Optimum(), optimum);
}

// The ball's left move here leaves the gem out of reach for good.
const std::vector<std::string> Piege = {"..o...#", ".#*#..#", "..#..x#", "##....#", "#######"};

TEST(Aide, ImpasseTrouveeAuBonCoupEtRetour) {
    Partie p(Piege, true);
    p.joue("cgc"); // the square left, and the ball again: still solvable
    p.joue("g");
    ASSERT_TRUE(p.attends([&] { return p.c.Impasse().has_value(); }));
    EXPECT_EQ(*p.c.Impasse(), 3);
    // Further moves from a dead end stay in it: the word stays.
    p.joue("d");
    EXPECT_EQ(p.c.Impasse(), 3);

    ASSERT_TRUE(p.c.RevientAvantImpasse());
    EXPECT_EQ(p.c.Coups(), 3);
    EXPECT_FALSE(p.c.Impasse());
    EXPECT_EQ(Resous(p.c.Niveau(), p.c.Boule()).verdict, VerdictSolveur::Resolu);
    EXPECT_TRUE(p.c.Boule());
}

// Without the option, the dead end is not told after a move, but a hint finds it.
TEST(Aide, SansLOptionLIndiceTrouveLImpasse) {
    Partie p(Piege, false);
    p.joue("g");
    ASSERT_TRUE(p.attends([&] { return p.c.Optimum().has_value(); }));
    EXPECT_FALSE(p.c.Impasse());
    p.c.Indice();
    ASSERT_TRUE(p.attends([&] { return p.c.Impasse().has_value(); }));
    EXPECT_EQ(*p.c.Impasse(), 0);
    EXPECT_FALSE(p.c.IndiceMontre());
}

// A hint asked, then the position changed before it came: it never shows up afterwards.
TEST(Aide, UnIndiceAnnuleNArriveJamais) {
    Partie p({"o.....#", "", "....*", "", "x"});
    ASSERT_TRUE(p.attends([&] { return p.c.Optimum().has_value(); })); // asked at the start
    p.c.Indice();
    p.joue("b");
    std::this_thread::sleep_for(200ms); // time for a late answer to come, if one ever did
    p.c.RecueilleAide();
    EXPECT_FALSE(p.c.IndiceMontre());
    EXPECT_FALSE(p.c.IndiceEnAttente());
    EXPECT_EQ(p.c.IndicesUtilises(), 0);
}

// The help's thread alone: of two questions, only the last one is ever answered.
TEST(Aide, SeuleLaDerniereQuestionEstRepondue) {
    TConseiller aide;
    Reveil reveil;
    aide.FixeReveil(reveil.fonction());
    const TPositionJeu a{Plateau({"o.....#", "", "....*", "", "x"}), true};
    const TPositionJeu b{Plateau({"o...#", "..*", "", "x"}), true};
    aide.Demande(a.niveau, {a}, false);
    const uint64_t derniere = aide.Demande(b.niveau, {b}, false);
    std::optional<TReponseAide> r;
    for (int avant = 0; !r; ++avant) {
        ASSERT_TRUE(reveil.attends(avant));
        r = aide.Recueille();
    }
    EXPECT_EQ(r->numero, derniere);
    EXPECT_EQ(r->avis.restants, Resous(b.niveau, true).nbCodes - 1);
    EXPECT_FALSE(aide.Recueille()); // taken once

    aide.Demande(a.niveau, {a}, false);
    aide.Annule();
    std::this_thread::sleep_for(200ms);
    EXPECT_FALSE(aide.Recueille());
}

} // namespace
