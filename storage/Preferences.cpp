/*
 * Reads and writes the player's preferences file: LitPreferences starts from the defaults and
 * overrides them with each recognised line, while EcritPreferences rebuilds the whole file from
 * the struct through RemplaceFichier.
 */
#include "Preferences.h"

#include "Fichier.h"

#include <fstream>
#include <string>

namespace zorvane {

namespace {

constexpr std::size_t TailleMax = 4096; // a longer file is not ours

} // namespace

TPreferences LitPreferences(const std::filesystem::path& jeu) {
    TPreferences p;
    std::error_code err;
    const auto chemin = jeu / FichierPreferences;
    // A missing file, a folder, an oversized file or a failed check returns the defaults
    // untouched.
    if (!std::filesystem::is_regular_file(chemin, err) ||
        std::filesystem::file_size(chemin, err) > TailleMax || err)
        return p;
    std::ifstream f(chemin, std::ios::binary);
    std::string ligne;
    while (std::getline(f, ligne)) {
        // Strips a trailing carriage return so CRLF lines still match.
        if (!ligne.empty() && ligne.back() == '\r')
            ligne.pop_back();
        // Unknown lines are skipped; the last valid "impasses" line wins.
        if (ligne == "impasses=1")
            p.SignalerImpasses = true;
        else if (ligne == "impasses=0")
            p.SignalerImpasses = false;
    }
    return p;
}

void EcritPreferences(const std::filesystem::path& jeu, const TPreferences& p) {
    const std::string texte = std::string("impasses=") + (p.SignalerImpasses ? "1" : "0") + "\n";
    RemplaceFichier(jeu, FichierPreferences, texte.data(), texte.size());
}

} // namespace zorvane
