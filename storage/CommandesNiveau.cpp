/*
 * Runs the editor's level commands, each inside one ChangementEnsemble that only valide commits,
 * after every step has succeeded; a throw leaves valide uncalled. Moving a level rewrites the .niv
 * and .ind files as new versions with the same reordering, so each level keeps its index record.
 */
#include "CommandesNiveau.h"

#include "ChangementEnsemble.h"
#include "Ensemble.h"
#include "Erreur.h"
#include "NiveauFichier.h"
#include "Soluce.h"

#include <algorithm>

namespace zorvane {

namespace {

constexpr std::size_t Tampon = 4096;

// The new version of a file of `nombre` records of `taille` bytes, record `de` moved to `vers`.
void DeplaceRecord(ChangementEnsemble& c, const fs::path& jeu, const std::string& ensemble,
                   const char* extension, std::size_t taille, int32_t nombre, int32_t de,
                   int32_t vers) {
    Fichier f(jeu, CheminEnsemble(ensemble, extension), Fichier::Mode::Lecture);
    // The file must hold exactly nombre records. Any other size is refused before a new version is
    // asked of the change.
    if (f.taille() != uint64_t(nombre) * taille)
        throw ErreurES(FichierEndommage,
                       "fichier endommagé : " + std::to_string(nombre) + " niveaux attendus",
                       f.nom());
    // Byte offset of record numero, counted from 1: with taille 10, record 3 starts at 20.
    auto debut = [taille](int32_t numero) { return uint64_t(numero - 1) * taille; };
    FichierTemporaire& nouveau = c.nouveau(extension);
    const int32_t bas = std::min(de, vers), haut = std::max(de, vers);
    nouveau.recopie(f, 0, debut(bas), Tampon);
    // With nombre 5, de 2 and vers 4, the copies give records 1, 3, 4, 2, 5. With de 4 and vers 2,
    // they give 1, 4, 2, 3, 5.
    if (de < vers) { // the levels after `de` move up one place, then `de`
        nouveau.recopie(f, debut(de + 1), debut(vers + 1), Tampon);
        nouveau.recopie(f, debut(de), debut(de + 1), Tampon);
    } else { // `de`, then the levels from `vers` move down one place
        nouveau.recopie(f, debut(de), debut(de + 1), Tampon);
        nouveau.recopie(f, debut(vers), debut(de), Tampon);
    }
    // Records after haut are copied unchanged, so the new file keeps the old size.
    nouveau.recopie(f, debut(haut + 1), f.taille(), Tampon);
}

} // namespace

void SupprimeNiveau(const fs::path& jeu, const TNiveau& n) {
    ChangementEnsemble changement(jeu, n.NomFichier);
    VerifieTailleIndex(jeu, n.NomFichier);
    EffaceNiveau(changement, jeu, n);
    SupprimeSoluce(changement, jeu, n.NomFichier, n.Numero, true);
    changement.valide();
}

void EnregistreNiveau(const fs::path& jeu, const TNiveau& n, bool modifie) {
    ChangementEnsemble changement(jeu, n.NomFichier);
    VerifieTailleIndex(jeu, n.NomFichier);
    EcritNiveau(changement, jeu, n);
    RazSoluce(changement, jeu, n.NomFichier, modifie, n.Numero);
    changement.valide();
}

void DeplaceNiveau(const fs::path& jeu, const std::string& ensemble, int32_t de, int32_t vers) {
    ChangementEnsemble changement(jeu, ensemble);
    TNiveau compte;
    compte.NomFichier = ensemble;
    CompteNiveaux(jeu, compte, false);
    const int32_t nombre = NombreNiveaux(compte);
    // The message names de when de is out of range, otherwise vers.
    if (de < 1 || de > nombre || vers < 1 || vers > nombre)
        throw ErreurES(LectureAuDelaDeLaFin,
                       "le niveau " + std::to_string(de < 1 || de > nombre ? de : vers) +
                           " n'existe pas",
                       CheminEnsemble(ensemble, ".niv").generic_string());
    // There is nothing to reorder, and returning before valide commits no change.
    if (de == vers)
        return;
    DeplaceRecord(changement, jeu, ensemble, ".niv", TailleNiveauFichier, nombre, de, vers);
    DeplaceRecord(changement, jeu, ensemble, ".ind", TailleIndexSoluce, nombre, de, vers);
    changement.valide();
}

} // namespace zorvane
