/*
 * Builds random levels and measures solved ones. GenereNiveau asks Salle for a walled room and its
 * free cells in random order, puts the ball and the square on the first two, then places gems
 * either on the next free cells or, when p.parcours is set, on cells found by SemeSurUnParcours's
 * random walk. Mesure replays a solver's move list on a copy of the starting level to count piece
 * changes and what stopped each move. The two mirrors and Semblables let a caller treat a level
 * and its flipped copies as one.
 */
#include "Generateur.h"
#include "Coup.h"

#include <algorithm>

namespace zorvane {

namespace {

// A cell's column and row in the grid.
struct Piece {
    int x, y;
};

// The room's walls and free cells; outside the room every cell is a wall.
TNiveau Salle(const ParametresGeneration& p, std::mt19937& alea, std::vector<Piece>& libres) {
    TNiveau n;
    // The room is centred by integer division, so an odd leftover of columns or rows leaves the
    // extra wall on the right or bottom side.
    const int x0 = (NbColonnes - p.largeur) / 2, y0 = (NbLignes - p.hauteur) / 2;
    std::bernoulli_distribution mur(p.murs);
    // Walling the whole grid first is what makes every cell outside the room a wall.
    for (int y = 0; y < NbLignes; ++y)
        for (int x = 0; x < NbColonnes; ++x)
            EcritCase(n, uint8_t(x), uint8_t(y), CaseMur);
    for (int y = y0; y < y0 + p.hauteur; ++y)
        for (int x = x0; x < x0 + p.largeur; ++x) {
            // The column mirrored about the room's centre: with x0 = 3 and largeur = 10, x = 12
            // gives 3 and x = 8 gives 7. Cells run left to right, so when miroir < x the mirrored
            // cell is already drawn and is copied; an odd width's centre column draws its own.
            const int miroir = 2 * x0 + p.largeur - 1 - x;
            if (p.symetrie && miroir < x) {
                EcritCase(n, uint8_t(x), uint8_t(y), LitCase(n, uint8_t(miroir), uint8_t(y)));
                continue;
            }
            // Each cell drawn on its own is a wall with probability p.murs.
            EcritCase(n, uint8_t(x), uint8_t(y), mur(alea) ? CaseMur : CaseVide);
        }
    for (int y = 0; y < NbLignes; ++y)
        for (int x = 0; x < NbColonnes; ++x)
            if (LitCase(n, uint8_t(x), uint8_t(y)) == CaseVide)
                libres.push_back({x, y});
    // Shuffled so the first entries, which GenereNiveau uses for the ball, the square and the
    // gems, are random distinct free cells.
    std::shuffle(libres.begin(), libres.end(), alea);
    return n;
}

// Gems on cells the ball crosses while both pieces wander. A gem stops the square, so a cell
// is kept only when the ball crosses it before the square first enters it: the walk then
// replays move for move with the gems on the board, and solves the level.
void SemeSurUnParcours(TNiveau& n, int zelmites, std::mt19937& alea) {
    // Marks a cell never entered; it is above any step number of the walk.
    constexpr int Jamais = 1 << 30;
    // Indexed as 12 * x + y, the layout this code takes Grille to have.
    std::vector<int> premiereBoule(n.Grille.size(), Jamais), premierCarre(n.Grille.size(), Jamais);
    // The walk moves the pieces on a copy, so n keeps them on their starting cells.
    TNiveau marche = n;
    bool boule = true;
    for (int pas = 0; pas < 60 * zelmites; ++pas) {
        // About one step in four hands the move to the other piece.
        if (std::uniform_int_distribution<int>(0, 3)(alea) == 0)
            boule = !boule;
        const TDirection d = DirectionsDesCoups[std::uniform_int_distribution<int>(0, 3)(alea)];
        const TPosition depart = boule ? marche.PosBoule : marche.PosCarre;
        // A move that Joue refuses records no cell.
        if (!Joue(marche, boule, d.dx, d.dy))
            continue;
        const TPosition arrivee = boule ? marche.PosBoule : marche.PosCarre;
        std::vector<int>& premier = boule ? premiereBoule : premierCarre;
        // Each cell passed through, the arrival one included and the start excluded, keeps the
        // earliest step that reached it.
        for (int x = depart.x, y = depart.y; x != arrivee.x || y != arrivee.y;) {
            x += d.dx;
            y += d.dy;
            premier[12 * x + y] = std::min(premier[12 * x + y], pas);
        }
    }
    std::vector<int> sures;
    // A cell neither piece reached has Jamais on both sides and fails the strict test.
    for (std::size_t c = 0; c < n.Grille.size(); ++c)
        if (n.Grille[c] == CaseVide && premiereBoule[c] < premierCarre[c])
            sures.push_back(int(c));
    std::shuffle(sures.begin(), sures.end(), alea);
    // With fewer safe cells than zelmites, fewer gems are placed.
    for (int i = 0; i < zelmites && i < int(sures.size()); ++i) {
        n.Grille[sures[i]] = CaseZelmite;
        AjouteZelmites(n, 1);
    }
}

} // namespace

TNiveau GenereNiveau(const ParametresGeneration& p, std::mt19937& alea) {
    std::vector<Piece> libres;
    TNiveau n = Salle(p, alea, libres);
    // Drawn uniformly, both bounds included.
    const int zelmites = std::uniform_int_distribution<int>(p.zelmitesMin, p.zelmitesMax)(alea);
    // Two cells for the pieces and one per gem; checked before the branch, so the walk placement
    // needs them too.
    if (int(libres.size()) < 2 + zelmites)
        return n; // too few free cells: no ball, rejected by the caller
    EcritCase(n, uint8_t(libres[0].x), uint8_t(libres[0].y), CaseBoule);
    EcritCase(n, uint8_t(libres[1].x), uint8_t(libres[1].y), CaseCarre);
    if (p.parcours) {
        SemeSurUnParcours(n, zelmites, alea);
        return n;
    }
    for (int i = 0; i < zelmites; ++i) {
        EcritCase(n, uint8_t(libres[2 + i].x), uint8_t(libres[2 + i].y), CaseZelmite);
        AjouteZelmites(n, 1);
    }
    return n;
}

// After each replayed move, the cell just past where the moved piece stopped, in the move's
// direction, tells what stopped it: the ball by the square, the square by a gem or by the ball.
MesureNiveau Mesure(const TNiveau& depart, const ResultatSolveur& r) {
    MesureNiveau m;
    m.codes = r.nbCodes;
    m.coups = int(r.coups.size());
    m.etats = r.etatsMemorises;
    TNiveau n = depart;
    bool boule = true;
    for (const TCoup& c : r.coups) {
        // boule starts true, so a list opening with a square move counts one change.
        m.changements += c.boule != boule;
        boule = c.boule;
        m.coupsCarre += !c.boule;
        Joue(n, c.boule, c.dx, c.dy);
        const TPosition p = c.boule ? n.PosBoule : n.PosCarre;
        const int x = p.x + c.dx, y = p.y + c.dy;
        // A piece stopped by the grid's edge has nothing to count.
        if (!DansLaGrille(x, y))
            continue;
        const char devant = LitCase(n, uint8_t(x), uint8_t(y));
        m.appuisCarre += c.boule && devant == CaseCarre;
        m.arretsZelmite += !c.boule && devant == CaseZelmite;
        m.arretsBoule += !c.boule && devant == CaseBoule;
    }
    return m;
}

TNiveau MiroirHorizontal(const TNiveau& n) {
    TNiveau m = n;
    for (int x = 0; x < NbColonnes; ++x)
        for (int y = 0; y < NbLignes; ++y)
            EcritCase(m, uint8_t(x), uint8_t(y),
                      LitCase(n, uint8_t(NbColonnes - 1 - x), uint8_t(y)));
    return m;
}

TNiveau MiroirVertical(const TNiveau& n) {
    TNiveau m = n;
    for (int x = 0; x < NbColonnes; ++x)
        for (int y = 0; y < NbLignes; ++y)
            EcritCase(m, uint8_t(x), uint8_t(y), LitCase(n, uint8_t(x), uint8_t(NbLignes - 1 - y)));
    return m;
}

// Compares grids only, under no flip, either flip, or both (a half turn).
bool Semblables(const TNiveau& a, const TNiveau& b) {
    const TNiveau h = MiroirHorizontal(b);
    return a.Grille == b.Grille || a.Grille == h.Grille || a.Grille == MiroirVertical(b).Grille ||
           a.Grille == MiroirVertical(h).Grille;
}

} // namespace zorvane
