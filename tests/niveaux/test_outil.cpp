// The zorvane-niveaux tool on a temporary game folder.
#include "Commandes.h"
#include "DossierTemporaire.h"
#include "EnsembleBinaire.h"
#include "Soluce.h"
#include "VerrouDossier.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <fstream>
#include <memory>
#include <sstream>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

using namespace zorvane;

namespace {

// A set of levels drawn as up to 12 lines each, padded with empty cells.
std::string TexteEnsemble(const std::vector<std::vector<std::string>>& niveaux) {
    // The commands below address this set as ESSAI and find its files as niveaux/ESSAI.*.
    EnsembleTexte e{"ESSAI", "Des niveaux d'essai", "ESSAI", {}};
    for (const auto& lignes : niveaux)
        e.niveaux.push_back(test::Plateau(lignes));
    // The export test compares its output with this exact text, so import followed by export must
    // give the same bytes back.
    return EcritEnsembleTexte(e);
}

// The three levels' optimal solutions take 2, 4 and 5 codes, as the import output in the first
// test shows. Level 2 uses all 12 lines.
const std::vector<std::vector<std::string>> Niveaux = {
    {"o....*", "", "x"},
    {"o", "", "", "", "", ".....*", "", "", "", "", "", "......x"},
    {"ox...*", "#"},
};

class Outil : public testing::Test {
  protected:
    // Each command is run on the fixture's temporary folder through a leading --jeu. Both streams
    // are emptied first, so each call's output can be compared on its own.
    int Lance(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), {"--jeu", dossier.chemin().string()});
        sortie.str("");
        erreurs.str("");
        return ExecuteOutilNiveaux(arguments, sortie, erreurs);
    }
    // The file is written in binary mode, so line ends are kept as they are. The temporary stream
    // closes at the end of the statement, so the file is complete before its path is returned.
    std::string Fichier(const std::string& nom, const std::string& texte) {
        const fs::path chemin = dossier.chemin() / nom;
        std::ofstream(chemin, std::ios::binary) << texte;
        return chemin.string();
    }

    test::DossierTemporaire dossier;
    std::ostringstream sortie, erreurs;
};

TEST_F(Outil, ImporteResoutEnregistreEtExporteALIdentique) {
    const std::string texte = TexteEnsemble(Niveaux);
    // With --enregistre the optimal solutions are stored as well. Without it, the index holds bare
    // records, as checked after import in the solve test.
    ASSERT_EQ(Lance({"import", Fichier("essai.txt", texte), "--enregistre"}), 0) << erreurs.str();
    EXPECT_EQ(sortie.str(), "ESSAI : 3 niveaux importés\n"
                            "niveau 1 : 2 codes : o→\n"
                            "niveau 2 : 4 codes : o↓ o→ o↑\n"
                            "niveau 3 : 5 codes : x↓ o→\n");
    // Each solution is stored as the game stores it, and replays in its number of codes.
    const int attendus[] = {2, 4, 5};
    // Levels are numbered from 1 for LitIndex and RejoueSolution, hence attendus[i - 1].
    for (int32_t i = 1; i <= 3; ++i) {
        TSoluce s;
        s.NomFichier = "ESSAI";
        ASSERT_TRUE(LitIndex(dossier, s, i));
        EXPECT_EQ(s.Index.NbCodes, attendus[i - 1]);
        TNiveau n = test::Plateau(Niveaux[i - 1]);
        n.NomFichier = "ESSAI";
        // The replay is expected to give back the stored solution's number of codes, the same as
        // in the index.
        EXPECT_EQ(RejoueSolution(dossier, n, i), attendus[i - 1]);
    }
    ASSERT_EQ(Lance({"export", "ESSAI"}), 0);
    EXPECT_EQ(sortie.str(), texte);
    ASSERT_EQ(Lance({"check", "ESSAI"}), 0);
    EXPECT_EQ(sortie.str(), "niveau 1 : correct, optimum 2 codes, solution enregistrée de 2 codes\n"
                            "niveau 2 : correct, optimum 4 codes, solution enregistrée de 4 codes\n"
                            "niveau 3 : correct, optimum 5 codes, solution enregistrée de 5 codes\n"
                            "ESSAI : 3 niveaux, 0 en défaut\n");
}

TEST_F(Outil, SolveUnNiveauSansToucherAuxFichiers) {
    ASSERT_EQ(Lance({"import", Fichier("essai.txt", TexteEnsemble(Niveaux))}), 0);
    // Both files are read before the solve, so any write the solve makes would show as a
    // difference.
    const auto sol = dossier.lit("niveaux/ESSAI.sol");
    const auto ind = dossier.lit("niveaux/ESSAI.ind");
    ASSERT_EQ(Lance({"solve", "ESSAI", "3"}), 0);
    EXPECT_EQ(sortie.str(), "niveau 3 : 5 codes : x↓ o→\n");
    EXPECT_EQ(dossier.lit("niveaux/ESSAI.sol"), sol);
    EXPECT_EQ(dossier.lit("niveaux/ESSAI.ind"), ind);
    // 3 levels give 3 records of TailleIndexSoluce bytes each.
    EXPECT_EQ(ind.size(), 3 * TailleIndexSoluce); // one record per level, without solution
    EXPECT_EQ(Lance({"check", "ESSAI"}), 0);
}

TEST_F(Outil, CheckSignaleLesNiveauxFautifs) {
    // The set is stored with ImporteEnsemble, not through the tool's import. Levels 1 and 3 are
    // the same board, so level 3 is reported as a duplicate of level 1.
    EnsembleTexte e{"FAUTES", "", "X", {}};
    e.niveaux.push_back(test::Plateau(Niveaux[0]));
    e.niveaux.push_back(test::Plateau({"o.....#*#", "x......#"})); // the gem is walled in
    e.niveaux.push_back(test::Plateau(Niveaux[0]));
    ImporteEnsemble(dossier, e);
    // Exit status 1 when any level is faulty: the insoluble level and the duplicate make 2 faults.
    EXPECT_EQ(Lance({"check", "FAUTES"}), 1);
    EXPECT_EQ(sortie.str(), "niveau 1 : correct, optimum 2 codes\n"
                            "niveau 2 : insoluble\n"
                            "niveau 3 : identique au niveau 1\n"
                            "FAUTES : 3 niveaux, 2 en défaut\n");
    // Solving an insoluble level fails with status 1 and reports on erreurs.
    EXPECT_EQ(Lance({"solve", "FAUTES", "2"}), 1);
    EXPECT_EQ(erreurs.str(), "FAUTES niveau 2 : insoluble\n");
}

TEST_F(Outil, CheckRejoueLesSolutionsEnregistrees) {
    ASSERT_EQ(Lance({"import", Fichier("essai.txt", TexteEnsemble(Niveaux)), "--enregistre"}), 0);
    // Level 2's block now says "right, down": it no longer collects the gem.
    TSoluce s;
    s.NomFichier = "ESSAI";
    // The index gives the byte offset of level 2's solution in ESSAI.sol.
    LitIndex(dossier, s, 2);
    auto sol = dossier.lit("niveaux/ESSAI.sol");
    // Only the first byte of that solution is overwritten. Its length in the index is unchanged.
    sol[s.Index.Position] = 0b01110100;
    dossier.ecrit("niveaux/ESSAI.sol", sol);
    EXPECT_EQ(Lance({"check", "ESSAI"}), 1);
    EXPECT_NE(sortie.str().find("niveau 2 : la solution enregistrée ne résout pas le niveau\n"),
              std::string::npos)
        << sortie.str();
}

TEST_F(Outil, AbandonneALaLimiteDEtats) {
    ASSERT_EQ(Lance({"import", Fichier("essai.txt", TexteEnsemble(Niveaux))}), 0);
    // With a limit of one state the search gives up on level 2, and the tool exits with 1.
    EXPECT_EQ(Lance({"solve", "ESSAI", "2", "--etats-max", "1"}), 1);
    EXPECT_EQ(erreurs.str(), "ESSAI niveau 2 : abandon, limite de 1 états atteinte\n");
}

TEST_F(Outil, ErreursDesFichiers) {
    std::string texte = TexteEnsemble(Niveaux);
    // The first "o....*" is level 1's top row. The ? is its fourth character and is reported as
    // column 4, so columns count from 1.
    texte.replace(texte.find("o....*"), 6, "o..?.*");
    EXPECT_EQ(Lance({"import", Fichier("faux.txt", texte)}), 1);
    EXPECT_NE(erreurs.str().find("faux.txt, ligne 6 : caractère « ? » inconnu en colonne 4"),
              std::string::npos)
        << erreurs.str();
    // A failed import leaves no set file behind.
    EXPECT_FALSE(fs::exists(dossier.chemin() / "niveaux/ESSAI.des"));

    EXPECT_EQ(Lance({"import", (dossier.chemin() / "absent.txt").string()}), 1);
    EXPECT_NE(erreurs.str().find("fichier introuvable"), std::string::npos);
    EXPECT_EQ(Lance({"export", "ABSENT"}), 1);
    EXPECT_NE(erreurs.str().find("niveaux/ABSENT.des"), std::string::npos) << erreurs.str();
    EXPECT_EQ(Lance({"check", ".."}), 1);
    EXPECT_NE(erreurs.str().find("nom d'ensemble de niveaux invalide"), std::string::npos);
}

// Command-line mistakes exit with 2, apart from 1 for file or level failures and 0 for success.
TEST_F(Outil, ErreursDeLaLigneDeCommande) {
    ASSERT_EQ(Lance({"import", Fichier("essai.txt", TexteEnsemble(Niveaux))}), 0);
    // In order: no command, an unknown command, a missing set, an extra argument, a level past the
    // last (3) or below 1, a non-numeric limit, an unknown option, and a second --jeu with no
    // value.
    const std::vector<std::vector<std::string>> fautives = {
        {},
        {"inconnue"},
        {"solve"},
        {"export", "ESSAI", "en trop"},
        {"solve", "ESSAI", "4"},
        {"solve", "ESSAI", "0"},
        {"solve", "ESSAI", "--etats-max", "beaucoup"},
        {"check", "ESSAI", "--option-inconnue"},
        {"check", "ESSAI", "--jeu"},
    };
    for (const auto& f : fautives) {
        EXPECT_EQ(Lance(f), 2) << (f.empty() ? "" : f[0]);
        EXPECT_NE(erreurs.str().find("usage : zorvane-niveaux"), std::string::npos);
    }
    // Asked-for help exits with 0 and goes to sortie, not erreurs.
    EXPECT_EQ(Lance({"--aide"}), 0);
    EXPECT_NE(sortie.str().find("usage"), std::string::npos);
}

// A game killed after its change of the solutions took effect, between two renames: the index
// already new, the solutions not yet. The tool finishes the change before it reads the set.
TEST_F(Outil, AcheveLesChangementsQuUnJeuTueALaissesAvantDeLire) {
    // A second folder holds the set with its solutions stored. The fixture's folder gets the same
    // set without them.
    test::DossierTemporaire resolu;
    const std::string texte = TexteEnsemble(Niveaux);
    ASSERT_EQ(ExecuteOutilNiveaux({"--jeu", resolu.chemin().string(), "import",
                                   Fichier("essai.txt", texte), "--enregistre"},
                                  sortie, erreurs),
              0);
    ASSERT_EQ(Lance({"import", Fichier("essai.txt", texte)}), 0);
    // The index is already in its final place, so the marker's second rename has no source left.
    // The solutions wait under the temporary name given in the marker's first line.
    dossier.ecrit("niveaux/ESSAI.ind", resolu.lit("niveaux/ESSAI.ind"));
    dossier.ecrit("niveaux/.ESSAI.sol.a1B2c3", resolu.lit("niveaux/ESSAI.sol"));
    // Each marker line after the header reads R, tab, temporary name, tab, final name, within
    // niveaux.
    const std::string marque = "ZORVANE CHANGEMENT 1\nR\t.ESSAI.sol.a1B2c3\tESSAI.sol\n"
                               "R\t.ESSAI.ind.Z9y8X7\tESSAI.ind\n";
    dossier.ecrit("niveaux/.ESSAI.valide", std::vector<uint8_t>(marque.begin(), marque.end()));
    EXPECT_EQ(Lance({"check", "ESSAI"}), 0) << sortie.str() << erreurs.str();
    // The tool has carried out the pending rename: the stored solutions are now in place, and the
    // marker is removed.
    EXPECT_EQ(dossier.lit("niveaux/ESSAI.sol"), resolu.lit("niveaux/ESSAI.sol"));
    EXPECT_FALSE(fs::exists(dossier.chemin() / "niveaux/.ESSAI.valide"));
    EXPECT_FALSE(fs::exists(dossier.chemin() / ".zorvane.verrou")); // given back
}

// A running game holds the folder's lock file (created, and locked with flock, as the game's
// window does): the tool says so and touches nothing. The lock file of a dead game is taken over.
TEST_F(Outil, UnDossierQuUnJeuUtiliseEstLaisseTelQuel) {
    ASSERT_EQ(Lance({"import", Fichier("essai.txt", TexteEnsemble(Niveaux))}), 0);
    const fs::path verrou = dossier.chemin() / ".zorvane.verrou";
    // This leftover is expected to survive while the game holds the lock (checked after the loop)
    // and to be gone once the tool takes over.
    dossier.ecrit("niveaux/.ESSAI.niv.a1B2c3", {1}); // left by the game's write in progress
    // O_EXCL makes the test fail if a lock file is already there, for example one left behind by
    // the import above.
    const int jeu = ::open(verrou.c_str(), O_RDWR | O_CREAT | O_EXCL, 0644);
    ASSERT_GE(jeu, 0);
    // LOCK_NB makes the test fail at once instead of blocking if the lock is already held.
    ASSERT_EQ(::flock(jeu, LOCK_EX | LOCK_NB), 0);
    const std::string contenu = "4242\nzorvane\nhote\n"; // process, program, host
    ASSERT_EQ(::write(jeu, contenu.data(), contenu.size()), ssize_t(contenu.size()));
    for (const std::vector<std::string>& commande :
         {std::vector<std::string>{"check", "ESSAI"},
          {"export", "ESSAI"},
          {"solve", "ESSAI"},
          {"import", Fichier("essai.txt", TexteEnsemble(Niveaux))}}) {
        // Every command, even a read-only one like check or export, is refused with 1 and prints
        // nothing on sortie.
        EXPECT_EQ(Lance(commande), 1) << commande[0];
        EXPECT_NE(erreurs.str().find("une partie de Zorvane utilise ce dossier"), std::string::npos)
            << erreurs.str();
        EXPECT_EQ(sortie.str(), "");
    }
    EXPECT_TRUE(fs::exists(dossier.chemin() / "niveaux/.ESSAI.niv.a1B2c3"));
    EXPECT_TRUE(fs::exists(verrou));
    ::close(jeu); // the game dies: its lock file stays, without its flock
    EXPECT_EQ(Lance({"export", "ESSAI"}), 0) << erreurs.str();
    EXPECT_FALSE(fs::exists(dossier.chemin() / "niveaux/.ESSAI.niv.a1B2c3"));
    EXPECT_FALSE(fs::exists(verrou));
}

// Set names are typed in UTF-8 on the command line; a Latin-1 name still works.
TEST_F(Outil, UnNomDEnsembleAccentueSeTapeEnUtf8) {
    EnsembleTexte e = LitEnsembleTexte(TexteEnsemble(Niveaux));
    e.fichier = "\xC9T\xC9"; // ÉTÉ
    ImporteEnsemble(dossier, e);
    // The Latin-1 name is stored under its UTF-8 spelling on disk.
    EXPECT_TRUE(fs::exists(dossier.chemin() / "niveaux/ÉTÉ.niv"));
    // Both spellings of the name reach the same set.
    for (const std::string& nom : {std::string("ÉTÉ"), std::string("\xC9T\xC9")}) {
        EXPECT_EQ(Lance({"export", nom}), 0) << erreurs.str();
        EXPECT_NE(sortie.str().find("Des niveaux d'essai"), std::string::npos);
        EXPECT_EQ(Lance({"check", nom}), 0) << erreurs.str();
    }
    // A nine-letter name is refused, where the three-letter one above is accepted.
    EXPECT_EQ(Lance({"export", "ÉTÉÉÉÉÉÉÉ"}), 1);
    EXPECT_NE(erreurs.str().find("trop long"), std::string::npos) << erreurs.str();
}

// Two runs of the tool on one folder (a parallel build) take their turns.
TEST_F(Outil, DeuxOutilsSurUnDossierAttendentLeurTour) {
    ASSERT_EQ(Lance({"import", Fichier("essai.txt", TexteEnsemble(Niveaux))}), 0);
    // The first lock is held through this object until it is destroyed.
    auto premier = std::make_unique<VerrouDossier>(dossier.chemin(), "zorvane-niveaux");
    ASSERT_EQ(premier->etat(), VerrouDossier::Etat::Pris);
    // -1 cannot be an exit status (0, 1 or 2), so it marks a run that has not returned.
    std::atomic<int> statut = -1;
    // The thread writes to the fixture's streams. The main thread reads them only after the join.
    std::thread second([&] { statut = Lance({"export", "ESSAI"}); });
    // The check is timing-based: it only shows that the second run did not finish within 200 ms.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(statut.load(), -1); // still waiting
    // Destroying the object releases the lock, which lets the waiting export go on.
    premier.reset();
    second.join();
    EXPECT_EQ(statut.load(), 0) << erreurs.str();
}

} // namespace
