#include "Solveur.h"

#include "Limites.h"
#include "Plateau.h"
#include "Recherche.h"
#include "Relaxation.h"
#include "TempsFil.h"

#include <stdexcept>

namespace zorvane {

namespace {

// The position as the search starts from it, its gems numbered as the tables' board numbers them.
solveur::Depart DepartDans(const solveur::Plateau& tables, const solveur::Plateau& position,
                           bool bouleActive) {
    solveur::Depart d{position.boule(), position.carre(), {}, bouleActive};
    for (int z = 0; z < position.nbZelmites(); ++z)
        d.zelmites.push_back(tables.zelmite(position.caseZelmite(z)));
    return d;
}

// Whether the tables of board `tables` hold for the position: the same walls, gems among the
// board's, and pieces that the relaxed game reaches from the board's start.
bool TablesValables(const solveur::Plateau& tables, const solveur::Relaxation& r,
                    const solveur::Plateau& position) {
    for (int c = 0; c < solveur::NbCases; ++c)
        if (tables.mur(c) != position.mur(c))
            return false;
    for (int z = 0; z < position.nbZelmites(); ++z)
        if (tables.zelmite(position.caseZelmite(z)) < 0)
            return false;
    return r.Atteignable(position.boule(), position.carre());
}

template <int W>
ResultatSolveur Cherche(const solveur::Plateau& p, const solveur::Relaxation& r,
                        const solveur::Depart& depart, const OptionsSolveur& options,
                        double debut) {
    return solveur::Recherche<W>(p, r, options, debut).Lance(depart);
}

} // namespace

struct SolveurNiveau::Tables {
    solveur::Plateau plateau;
    solveur::Relaxation relaxation;
    Tables(const TNiveau& n, const solveur::Arret& arret)
        : plateau(n), relaxation(plateau, arret) {}
};

SolveurNiveau::SolveurNiveau(const TNiveau& niveau) : niveau_(niveau) {}

SolveurNiveau::~SolveurNiveau() = default;

ResultatSolveur SolveurNiveau::Resous(const TNiveau& position, bool bouleActive,
                                      const OptionsSolveur& options) {
    const double debut = solveur::TempsFil();
    const solveur::Plateau ici(position); // throws unless one ball and one square
    if (!tables_ || !TablesValables(tables_->plateau, tables_->relaxation, ici)) {
        tables_.reset();
        const auto arret = [&] {
            return solveur::Annulee(options) || solveur::TempsDepasse(options, debut);
        };
        std::unique_ptr<Tables> tables;
        try {
            tables = std::make_unique<Tables>(niveau_, arret);
        } catch (const std::invalid_argument&) {
            // a level without its two pieces: the position's own tables below
        }
        if (!tables || (tables->relaxation.complete() &&
                        !TablesValables(tables->plateau, tables->relaxation, ici)))
            tables = std::make_unique<Tables>(position, arret); // a position of another level
        if (!tables->relaxation.complete()) { // stopped before the search could begin
            ResultatSolveur res;
            res.verdict =
                solveur::Annulee(options) ? VerdictSolveur::Annule : VerdictSolveur::Abandon;
            return res;
        }
        tables_ = std::move(tables);
    }
    const solveur::Plateau& p = tables_->plateau;
    const solveur::Depart depart = DepartDans(p, ici, bouleActive);
    // The key holds the two pieces in 16 bits, then one bit per gem of the tables' board.
    const int bits = solveur::DecalageZelmites + p.nbZelmites();
    if (bits <= 64)
        return Cherche<1>(p, tables_->relaxation, depart, options, debut);
    if (bits <= 128)
        return Cherche<2>(p, tables_->relaxation, depart, options, debut);
    if (bits <= 192)
        return Cherche<3>(p, tables_->relaxation, depart, options, debut);
    return Cherche<4>(p, tables_->relaxation, depart, options, debut);
}

ResultatSolveur Resous(const TNiveau& n, bool bouleActive, const OptionsSolveur& options) {
    return SolveurNiveau(n).Resous(n, bouleActive, options);
}

int NombreDeCodes(const std::vector<TCoup>& coups, bool bouleActive) {
    if (coups.empty())
        return 0;
    int codes = 1; // the lead-in
    bool boule = bouleActive;
    for (const TCoup& c : coups) {
        if (c.boule != boule)
            ++codes; // the repeat that marks the change
        boule = c.boule;
        ++codes;
    }
    return codes;
}

} // namespace zorvane
