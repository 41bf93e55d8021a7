/*
 * Builds on-disk fixtures for tests. DossierTemporaire owns a mkdtemp folder, removed on
 * destruction, and reads, writes and snapshots its files. Plateau turns text rows into a TNiveau.
 * EcritEnsemble writes a set's description, its levels and an empty index. EcritSolution then
 * stores a made-up solution through the game's own save functions, so EcritEnsemble must run first
 * for that set.
 */
#include "DossierTemporaire.h"

#include "Ensemble.h"
#include "NiveauFichier.h"
#include "Soluce.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace zorvane::test {

DossierTemporaire::DossierTemporaire() {
    std::string modele = (fs::temp_directory_path() / "zorvane-XXXXXX").string();
    // mkdtemp overwrites the XXXXXX in the string's own buffer, so modele holds the real path
    // afterwards.
    if (!::mkdtemp(modele.data()))
        throw std::runtime_error("mkdtemp");
    chemin_ = modele;
    fs::create_directory(chemin_ / "niveaux");
}

DossierTemporaire::~DossierTemporaire() {
    std::error_code ignoree;
    // Owner rights on the top folder are put back so that remove_all can enter it. Errors are
    // dropped because a destructor must not throw.
    fs::permissions(chemin_, fs::perms::owner_all, fs::perm_options::add, ignoree);
    fs::remove_all(chemin_, ignoree);
}

void DossierTemporaire::ecrit(const fs::path& relatif, const std::vector<uint8_t>& octets) const {
    std::ofstream f(chemin_ / relatif, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(octets.data()), std::streamsize(octets.size()));
}

std::vector<uint8_t> DossierTemporaire::lit(const fs::path& relatif) const {
    std::ifstream f(chemin_ / relatif, std::ios::binary);
    // A missing file throws instead of giving an empty vector, so a test can tell an absent file
    // from an empty one.
    if (!f)
        throw std::runtime_error("missing " + relatif.string());
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

std::map<std::string, std::vector<uint8_t>> DossierTemporaire::contenu() const {
    std::map<std::string, std::vector<uint8_t>> c;
    // Keys use forward slashes, such as "niveaux/TINY.sol", and the map is sorted, so two
    // snapshots compare with ==.
    for (const auto& e : fs::recursive_directory_iterator(chemin_))
        if (e.is_regular_file()) {
            const fs::path relatif = fs::relative(e.path(), chemin_);
            c[relatif.generic_string()] = lit(relatif);
        }
    return c;
}

TNiveau Plateau(const std::vector<std::string>& lignes) {
    TNiveau n;
    uint8_t y = 0;
    for (const std::string& ligne : lignes) {
        // Characters past NbColonnes are dropped, and each input line is one row.
        for (uint8_t x = 0; x < ligne.size() && x < NbColonnes; ++x) {
            char c = CaseVide;
            switch (ligne[x]) {
            case '#':
                c = CaseMur;
                break;
            case '*':
                c = CaseZelmite;
                // Each '*' adds one to the level's gem count.
                AjouteZelmites(n, 1);
                break;
            case 'o':
                c = CaseBoule;
                break;
            case 'x':
                c = CaseCarre;
                break;
            }
            EcritCase(n, x, y, c);
        }
        ++y;
    }
    return n;
}

void EcritEnsemble(const fs::path& jeu, const std::string& nom,
                   const std::vector<std::vector<std::string>>& niveaux,
                   const std::string& description, const std::string& motDePasse) {
    TNiveau n;
    EcrireDescription(jeu, n, nom, description, motDePasse, true);
    std::vector<uint8_t> octets;
    for (const auto& lignes : niveaux) {
        // Level records are appended in the order given, so the first board is level 1 of the set.
        const TNiveauFichier r = EncodeNiveau(Plateau(lignes));
        octets.insert(octets.end(), r.begin(), r.end());
    }
    const auto ecrit = [&](const std::string& extension, const std::vector<uint8_t>& contenu) {
        std::ofstream f(jeu / "niveaux" / (nom + extension), std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(contenu.data()), std::streamsize(contenu.size()));
    };
    ecrit(".niv", octets);
    // Each level gets 8 zero bytes, so two levels give a 16-byte index.
    ecrit(".ind", std::vector<uint8_t>(8 * niveaux.size(), 0));
}

void EcritSolution(const fs::path& jeu, const std::string& nom, int32_t numero, int paires) {
    TJournal j;
    j.NomFichier = nom;
    // Gives 2*paires+1 moves: with paires 2, the moves are right, left, right, left, right.
    for (int k = 0; k < paires; ++k) {
        AjouteCoup(j, 1, 0);
        AjouteCoup(j, -1, 0);
    }
    AjouteCoup(j, 1, 0);
    TSoluce l;
    l.NomFichier = nom;
    // The level's current index entry is read first, and a copy of it is given to
    // EnregistreSoluce.
    LitIndex(jeu, l, numero);
    EnregistreSoluce(jeu, j, numero, CopieIndex(l));
}

} // namespace zorvane::test
