/*
 * Moves level sets between text form and the set files of a game folder, and checks solutions.
 * Import writes the description, then each level numbered from 1 with its stored solution reset;
 * export reads them back. Solutions are recorded as move logs, replayed from the stored index, or
 * checked on a copy of a level.
 */
#include "EnsembleBinaire.h"

#include "Cp1252.h"
#include "Ensemble.h"
#include "Glisse.h"
#include "NiveauFichier.h"
#include "Soluce.h"
#include "Solveur.h"

namespace zorvane {

void ImporteEnsemble(const fs::path& jeu, const EnsembleTexte& e) {
    TNiveau n;
    EcrireDescription(jeu, n, e.fichier, Utf8VersCp1252(e.description),
                      Utf8VersCp1252(e.motDePasse), true);
    for (std::size_t i = 0; i < e.niveaux.size(); ++i) {
        TNiveau niveau = e.niveaux[i];
        // Each level takes the file name EcrireDescription left in n, and its index plus one as
        // number: index 0 becomes level 1.
        niveau.NomFichier = n.NomFichier;
        niveau.Numero = int32_t(i + 1);
        EcritNiveau(jeu, niveau);
        RazSoluce(jeu, n.NomFichier, false, niveau.Numero);
    }
}

EnsembleTexte ExporteEnsemble(const fs::path& jeu, const std::string& nom) {
    TNiveau n;
    n.NomFichier = nom;
    CheminEnsemble(nom, ".des"); // refuses a name that would leave the folder
    EnsembleTexte e;
    e.fichier = nom;
    try {
        e.description = Cp1252VersUtf8(LireDescription(jeu, n));
        e.motDePasse = Cp1252VersUtf8(LireMotDePasse(jeu, n));
    } catch (const ErreurCodage& err) {
        throw ErreurTexte(nom + ".des : " + err.what());
    }
    CompteNiveaux(jeu, n, false);
    // n is reused; each push_back stores the level just read.
    for (int32_t i = 1; i <= n.NbNiveaux; ++i) {
        n.Numero = i;
        LitNiveau(jeu, n);
        e.niveaux.push_back(n);
    }
    return e;
}

int EnregistreSolution(const fs::path& jeu, const std::string& nom, int32_t numero,
                       const std::vector<TCoup>& coups) {
    TJournal journal = JournalDesCoups(coups, nom);
    return OffreSolution(jeu, journal, numero).codes;
}

// Returns 0 without a stored solution, -1 if a move fails to move or the moves run out before
// completion, else the code count of the moves played; moves after completion are ignored.
int RejoueSolution(const fs::path& jeu, const TNiveau& niveau, int32_t numero) {
    TSoluce lecteur;
    lecteur.NomFichier = niveau.NomFichier;
    if (!LitIndex(jeu, lecteur, numero))
        return 0;
    OuvreSoluce(jeu, lecteur);
    TNiveau n = niveau;
    std::vector<TCoup> joues;
    for (const TCoup& coup : CoupsDeLaSoluce(lecteur)) {
        if (NiveauFini(n))
            break;
        if (!Glisse(n, coup).bouge)
            return -1;
        joues.push_back(coup);
    }
    return NiveauFini(n) ? NombreDeCodes(joues) : -1;
}

// Fails on an empty list or on any move made after completion.
bool ResoutLeNiveau(TNiveau n, const std::vector<TCoup>& coups) {
    for (std::size_t i = 0; i < coups.size(); ++i) {
        if (NiveauFini(n) || !Joue(n, coups[i].boule, coups[i].dx, coups[i].dy))
            return false;
    }
    return NiveauFini(n) && !coups.empty();
}

} // namespace zorvane
