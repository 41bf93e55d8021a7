/*
 * Reads and writes a level set's description record and deletes a set, building every path from a
 * checked name. The record holds two bounded texts, the description at offset 0 and the password
 * at offset 101. Both are scrambled with the set's name as key, so NomFichier must be set before
 * either is scrambled or read.
 */
#include "Ensemble.h"

#include "Brouillage.h"
#include "ChangementEnsemble.h"
#include "Cp1252.h"
#include "Erreur.h"
#include "Fichier.h"
#include "Octets.h"

#include <array>

namespace zorvane {

bool NomEnsembleValide(std::string_view nom) {
    if (nom.empty() || nom.size() > LongueurNomEnsemble || nom == "." || nom == "..")
        return false;
    // Bytes are taken as unsigned, so values from 128 up compare with the listed codes instead of
    // going negative.
    for (unsigned char c : nom)
        if (c < 32 || c == '/' || c == '\\' || c == 127 || c == 0x81 || c == 0x8D || c == 0x8F ||
            c == 0x90 || c == 0x9D)
            return false;
    return true;
}

// The name is held in Windows-1252, as in the files; the file system's names are UTF-8.
fs::path CheminEnsemble(std::string_view nom, std::string_view extension) {
    if (!NomEnsembleValide(nom))
        throw ErreurES(NomInvalide,
                       nom.size() > LongueurNomEnsemble
                           ? "nom d'ensemble de niveaux trop long (plus de 8 caractères)"
                           : "nom d'ensemble de niveaux invalide",
                       std::string(DossierNiveaux) + "/" + std::string(nom) +
                           std::string(extension));
    // The error above shows the name as given. A valid name is converted to UTF-8 only for the
    // path.
    return fs::path(DossierNiveaux) / (Cp1252VersUtf8(nom) + std::string(extension));
}

void Brouille(const TNiveau& n, std::string& texte) {
    BrouilleAvecCle(n.NomFichier, texte);
}

namespace {

using RecordDescription = std::array<uint8_t, TailleDescription>;

RecordDescription LitRecordDescription(const fs::path& jeu, const TNiveau& n) {
    Fichier f(jeu, CheminEnsemble(n.NomFichier, ".des"), Fichier::Mode::Lecture);
    RecordDescription r{};
    // Only the first 132 bytes are read. A shorter file throws LectureAuDelaDeLaFin from
    // litExactement.
    f.litExactement(0, r.data(), r.size());
    return r;
}

// One field of the record, unscrambled: offset of its length byte and its capacity.
std::string LitChamp(const fs::path& jeu, const TNiveau& n, std::size_t offset,
                     std::size_t capacite) {
    const RecordDescription r = LitRecordDescription(jeu, n);
    std::string texte;
    // A text that LitTexteBorne refuses is reported as a damaged .des file.
    if (!LitTexteBorne(r.data() + offset, capacite, texte))
        throw ErreurES(FichierEndommage, "fichier endommagé (longueur de texte invalide)",
                       CheminEnsemble(n.NomFichier, ".des").generic_string());
    Brouille(n, texte);
    return texte;
}

} // namespace

void EcrireDescription(const fs::path& jeu, TNiveau& n, const std::string& nomFichier,
                       const std::string& description, const std::string& motDePasse,
                       bool creeFichiers) {
    const std::string nom = nomFichier.substr(0, LongueurNomEnsemble);
    const fs::path des = CheminEnsemble(nom, ".des"); // refuses the name before any change
    // Set before Brouille below, whose key is this name, so the stored texts unscramble with the
    // name the set is saved under.
    n.NomFichier = nom;
    std::string d = description.substr(0, LongueurDescription);
    std::string m = motDePasse.substr(0, LongueurMotDePasse);
    Brouille(n, d);
    Brouille(n, m);
    // Zeroed so unused bytes stay zero. Offset 101 follows the description's length byte and its
    // 100 characters, and 101 + 1 + 30 gives the 132-byte record.
    RecordDescription r{};
    EcritTexteBorne(r.data(), LongueurDescription, d);
    EcritTexteBorne(r.data() + 101, LongueurMotDePasse, m);
    if (!creeFichiers) {
        // An existing set only gets a new .des, written to a temporary file and renamed over the
        // old one.
        RemplaceFichier(jeu, des, r.data(), r.size());
        return;
    }
    // A new set appears with its four files, or not at all.
    ChangementEnsemble changement(jeu, nom);
    changement.nouveau(".des").ecrit(r.data(), r.size());
    for (const char* ext : {".niv", ".sol", ".ind"})
        changement.nouveau(ext);
    changement.valide();
}

std::string LireDescription(const fs::path& jeu, const TNiveau& n) {
    return LitChamp(jeu, n, 0, LongueurDescription);
}

std::string LireMotDePasse(const fs::path& jeu, const TNiveau& n) {
    return LitChamp(jeu, n, 101, LongueurMotDePasse);
}

bool VerifieMotDePasse(const fs::path& jeu, const TNiveau& n, const std::string& candidat) {
    // LireMotDePasse unscrambles the stored password, which is then compared with the plain
    // candidate.
    return candidat.substr(0, LongueurMotDePasse) == LireMotDePasse(jeu, n);
}

void SupprimeEnsemble(const fs::path& jeu, TNiveau& n, bool force) {
    if (n.NomFichier.empty())
        return;
    ChangementEnsemble changement(jeu, n.NomFichier);
    // Without force, a non-empty level file keeps the set. A missing .niv throws from Fichier.
    if (!force &&
        Fichier(jeu, CheminEnsemble(n.NomFichier, ".niv"), Fichier::Mode::Lecture).taille() != 0)
        return;
    // The level file goes first, so the set leaves the chooser at once; a file that cannot be
    // deleted is skipped.
    for (const char* ext : {".niv", ".sol", ".ind", ".des"})
        changement.supprime(ext);
    changement.valide();
    // Cleared only once valide has returned, so a failed deletion leaves the record naming its
    // set.
    n.NomFichier.clear();
}

} // namespace zorvane
