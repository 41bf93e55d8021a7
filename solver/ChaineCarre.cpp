#include "ChaineCarre.h"

#include "Octets.h"
#include "Relaxation.h"

#include <algorithm>
#include <array>
#include <bit>

namespace zorvane::solveur {

namespace {

inline uint8_t Somme(uint8_t a, uint8_t b) {
    if (a == Infini || b == Infini)
        return Infini;
    return uint8_t(std::min(Infini - 1, a + b));
}

// The tables hold finite bounds of at most Plafond: lowering a bound keeps it a bound.
constexpr unsigned Plafond = 127;

// No arrival: the crossing cannot happen with the square there.
constexpr uint8_t Aucune = 255;

inline uint8_t Plafonne(uint8_t v) {
    return v == Infini ? Infini : uint8_t(std::min(v, uint8_t(Plafond)));
}

// What follows a row of the tables: the next crossings, each with the row of the rest that
// starts from it, and the next gems, each with the rest's row over the squares one move of the
// square away and its best square and crossing (sixteen times).
struct Suites {
    std::vector<int> traversees;
    std::vector<const uint8_t*> lignes;
    std::vector<int> zelmites;
    std::vector<const uint8_t*> proches;
    std::vector<Octets> libres;
    void vide() {
        traversees.clear();
        lignes.clear();
        zelmites.clear();
        proches.clear();
        libres.clear();
    }
};

// For the squares q to q + 15 of a row that starts with crossing t: the least of the row, of
// fixe[t][u][q] + suite[u][q] over the next crossings u, and over the next gems g of
// libre[t][g][q] + suiteProche[g][q] (the square moved once) and libre2[t][g][q] + suiteLibre[g]
// (at least twice), the sums at most Plafond. Every entry is at most Plafond or Infini.
Octets Combine(Octets ligne, const uint8_t* fixe, const uint8_t* libre, const uint8_t* libre2,
               const Suites& suites, std::size_t largeur, int q) {
    static_assert(Plafond < 128);
    for (std::size_t i = 0; i < suites.zelmites.size(); ++i) {
        const std::size_t e = std::size_t(suites.zelmites[i]) * largeur + q;
        const Octets une = SommeCourte(Charge(libre + e), Charge(suites.proches[i] + q), Plafond);
        ligne = Min(ligne, Min(une, SommeCourte(Charge(libre2 + e), suites.libres[i], Plafond)));
    }
    for (std::size_t i = 0; i < suites.traversees.size(); ++i) {
        const std::size_t e = std::size_t(suites.traversees[i]) * largeur + q;
        ligne = Min(ligne, SommeCourte(Charge(fixe + e), Charge(suites.lignes[i] + q), Plafond));
    }
    return ligne;
}

// The table [row][q] of `lignes` rows of `largeur` bytes turned into [q][row], for the first
// nbCarres squares; by blocks of 16 rows and 16 squares.
std::vector<uint8_t> ParCarre(const std::vector<uint8_t>& de, std::size_t lignes,
                              std::size_t largeur, std::size_t nbCarres) {
    std::vector<uint8_t> vers(nbCarres * lignes);
    const std::size_t pleines = lignes / 16 * 16;
    // By bands of rows that stay in the cache while each group of sixteen squares writes its
    // part of them, a few cache lines in a row.
    constexpr std::size_t Bande = 256;
    for (std::size_t b0 = 0; b0 < pleines; b0 += Bande)
        for (std::size_t q0 = 0; q0 < nbCarres; q0 += 16)
            for (std::size_t i0 = b0; i0 < std::min(b0 + Bande, pleines); i0 += 16) {
                std::array<Octets, 16> bloc;
                for (std::size_t j = 0; j < 16; ++j)
                    bloc[j] = Charge(&de[(i0 + j) * largeur + q0]);
                Tourne(bloc);
                for (std::size_t j = 0; j < 16 && q0 + j < nbCarres; ++j)
                    Range(&vers[(q0 + j) * lignes + i0], bloc[j]);
            }
    for (std::size_t i = pleines; i < lignes; ++i)
        for (std::size_t q = 0; q < nbCarres; ++q)
            vers[q * lignes + i] = de[i * largeur + q];
    return vers;
}

// The ball's slide from b with the square at s: cells travelled (0: it cannot move).
int Glissade(const Plateau& p, int b, int s, int d) {
    const Rayon& r = p.rayon(b, d);
    const int rang = Plateau::RangSurRayon(b, d, s, r.longueur);
    return rang >= 0 ? rang : r.longueur;
}

} // namespace

ChaineCarre::ChaineCarre(const Plateau& p, const Relaxation& r, std::vector<int> zelmites,
                         const std::vector<bool>& atteignables, const Arret& arret,
                         std::vector<uint8_t>& brouillon)
    : zelmites_(std::move(zelmites)), numeroCarre_(NbCases, -1) {
    for (int z : zelmites_)
        places_.push_back(r.PlaceApresDeplacement(z));
    // A gem is crossed in a direction only from a cell behind it.
    for (int i = 0; i < taille(); ++i) {
        premiere_.push_back(nbTraversees());
        for (int d = 0; d < 4; ++d)
            if (p.rayon(p.caseZelmite(zelmites_[i]), Oppose(d)).longueur > 0)
                traversees_.push_back({uint8_t(i), uint8_t(d)});
    }
    premiere_.push_back(nbTraversees());
    pas_ = (nbTraversees() + 15) / 16 * 16;
    for (int s = 0; s < NbCases; ++s)
        for (int b = 0; b < NbCases; ++b)
            if (atteignables[b * NbCases + s]) {
                numeroCarre_[s] = int(carres_.size());
                carres_.push_back(s);
                break;
            }
    largeur_ = int((carres_.size() + 15) / 16 * 16);
    CalculeSegments(p);
    CalculeArrivees(p, atteignables);
    CalculeDistancesFixes(p);
    CalculeEcarts(p, r);
    complete_ = CalculeParcours(arret, brouillon);
}

void ChaineCarre::CalculeSegments(const Plateau& p) {
    // Each cell's segment is named by its first cell, leftmost or topmost.
    for (std::size_t q = 0; q < carres_.size(); ++q) {
        const int s = carres_[q];
        const Rayon& gauche = p.rayon(s, 2);
        const Rayon& haut = p.rayon(s, 0);
        segments_.push_back({uint8_t(gauche.longueur ? gauche.cases[gauche.longueur - 1] : s),
                             uint8_t(haut.longueur ? haut.cases[haut.longueur - 1] : s)});
    }
}

void ChaineCarre::Proches(uint32_t ens, int f, const std::vector<uint8_t>& calcul,
                          uint8_t* proches) const {
    // The best crossing of gem f at each square, then at each square the best of its row's and
    // column's segments: one move of the square may end anywhere along them.
    std::array<uint8_t, NbCases> ligne, colonne;
    ligne.fill(Infini);
    colonne.fill(Infini);
    std::array<uint8_t, NbCases> parCarre;
    for (int q = 0; q < largeur_; q += 16) {
        Octets meilleur = Tous(Infini);
        for (int t = premiere_[f]; t < premiere_[f + 1]; ++t)
            meilleur = Min(meilleur, Charge(&calcul[Indice(ens, t) * largeur_ + q]));
        Range(&parCarre[q], meilleur);
    }
    for (std::size_t q = 0; q < carres_.size(); ++q) {
        ligne[segments_[q].ligne] = std::min(ligne[segments_[q].ligne], parCarre[q]);
        colonne[segments_[q].colonne] = std::min(colonne[segments_[q].colonne], parCarre[q]);
    }
    for (std::size_t q = 0; q < carres_.size(); ++q)
        proches[q] = std::min(ligne[segments_[q].ligne], colonne[segments_[q].colonne]);
}

void ChaineCarre::CalculeArrivees(const Plateau& p, const std::vector<bool>& atteignables) {
    arrivees_.assign(std::size_t(nbTraversees()) * largeur_, Aucune);
    for (int t = 0; t < nbTraversees(); ++t) {
        const int cz = p.caseZelmite(zelmites_[traversees_[t].rang]);
        const int d = traversees_[t].direction;
        const Rayon& arriere = p.rayon(cz, Oppose(d));
        const Rayon& avant = p.rayon(cz, d);
        for (std::size_t q = 0; q < carres_.size(); ++q) {
            const int s = carres_[q];
            if (s == cz)
                continue;
            // A start behind the gem, the square not in between, that the relaxed game reaches.
            bool depart = false;
            for (int j = 0; j < arriere.longueur && arriere.cases[j] != s && !depart; ++j)
                depart = atteignables[arriere.cases[j] * NbCases + s];
            if (!depart)
                continue;
            int arrivee = cz;
            for (int j = 0; j < avant.longueur && avant.cases[j] != s; ++j)
                arrivee = avant.cases[j];
            arrivees_[t * largeur_ + q] = uint8_t(arrivee);
        }
    }
}

void ChaineCarre::CalculeDistancesFixes(const Plateau& p) {
    const int n = nbTraversees();
    fixes_.assign(carres_.size() * NbCases * pas_, Infini);
    std::vector<std::vector<uint8_t>> avant(NbCases); // ball cells one move before each cell
    std::vector<int> file;
    for (std::size_t q = 0; q < carres_.size(); ++q) {
        const int s = carres_[q];
        for (auto& v : avant)
            v.clear();
        for (int b = 0; b < NbCases; ++b)
            if (!p.mur(b) && b != s)
                for (int d = 0; d < 4; ++d)
                    if (const int k = Glissade(p, b, s, d))
                        avant[p.rayon(b, d).cases[k - 1]].push_back(uint8_t(b));
        for (int t = 0; t < n; ++t) {
            std::array<uint8_t, NbCases> dist;
            dist.fill(Infini);
            const int cz = p.caseZelmite(zelmites_[traversees_[t].rang]);
            file.clear();
            // Seeds: the cells behind the gem, the square not on the way.
            const Rayon& arriere = p.rayon(cz, Oppose(traversees_[t].direction));
            for (int j = 0; j < arriere.longueur && arriere.cases[j] != s && cz != s; ++j) {
                dist[arriere.cases[j]] = 1;
                file.push_back(arriere.cases[j]);
            }
            for (std::size_t i = 0; i < file.size(); ++i)
                for (const uint8_t b : avant[file[i]])
                    if (dist[b] == Infini) {
                        dist[b] = uint8_t(std::min(Infini - 1, dist[file[i]] + 1));
                        file.push_back(b);
                    }
            for (int b = 0; b < NbCases; ++b)
                fixes_[(q * NbCases + b) * pas_ + t] = dist[b];
        }
    }
}

void ChaineCarre::CalculeEcarts(const Plateau& p, const Relaxation& r) {
    const int n = nbTraversees();
    std::vector<int8_t> rang(p.nbZelmites(), -1);
    for (int i = 0; i < taille(); ++i)
        rang[zelmites_[i]] = int8_t(i);
    ecartFixe_.assign(std::size_t(n) * n * largeur_, Infini);
    ecartLibre_.assign(std::size_t(n) * taille() * largeur_, Infini);
    ecartLibre2_.assign(ecartLibre_.size(), Infini);
    for (int t = 0; t < n; ++t) {
        const int cz = p.caseZelmite(zelmites_[traversees_[t].rang]);
        const int d = traversees_[t].direction;
        for (std::size_t q = 0; q < carres_.size(); ++q) {
            const int arrivee = arrivees_[t * largeur_ + q];
            if (arrivee == Aucune)
                continue;
            const int s = carres_[q];
            // The chain gems of the slide's line: the same slide may cross them.
            uint32_t ligne = 0;
            for (const int sens : {d, Oppose(d)}) {
                const Rayon& ray = p.rayon(cz, sens);
                for (int j = 0; j < ray.longueur && ray.cases[j] != s; ++j)
                    if (const int z = p.zelmite(ray.cases[j]); z >= 0 && rang[z] >= 0)
                        ligne |= 1u << rang[z];
            }
            // After this crossing the next one costs at least the fixed square's ball moves (0
            // when the same slide may make it), or the relaxed cost with the square moving, the
            // same whatever the direction of the next crossing.
            for (int u = 0; u < n; ++u) {
                const Traversee& v = traversees_[u];
                ecartFixe_[(std::size_t(t) * n + u) * largeur_ + q] =
                    v.direction == d && (ligne >> v.rang & 1)
                        ? 0
                        : Plafonne(DistanceFixe(u, int(q), arrivee));
            }
            for (int g = 0; g < taille(); ++g) {
                const std::size_t i = (std::size_t(t) * taille() + g) * largeur_ + q;
                ecartLibre_[i] = Plafonne(r.DistanceApresDeplacement(zelmites_[g], arrivee, s));
                ecartLibre2_[i] =
                    Plafonne(r.DistanceApresDeuxDeplacements(zelmites_[g], arrivee, s));
            }
        }
    }
}

bool ChaineCarre::CalculeParcours(const Arret& arret, std::vector<uint8_t>& calcul) {
    // Computed with the squares innermost, one pass over them per next crossing, then turned so
    // that the entries a state reads (one square, one subset, every first crossing) are together.
    const int k = taille(), n = nbTraversees();
    const std::size_t lignes = NbLignes();
    calcul.assign(lignes * largeur_, Infini);
    libres_.assign((std::size_t(1) << k) * k, Infini);
    // [subset][first gem][q]: the best crossing with the square one move away from q.
    std::vector<uint8_t> proches((std::size_t(1) << k) * k * largeur_, Infini);
    Suites suites;
    for (uint32_t ens = 1; ens < (1u << k); ++ens) {
        if (ens % 64 == 0 && Arrete(arret))
            return false;
        for (uint32_t x = ens; x; x &= x - 1) {
            const int f = std::countr_zero(x);
            const uint32_t reste = ens & ~(1u << f);
            suites.vide();
            for (uint32_t y = reste; y; y &= y - 1) {
                const int g = std::countr_zero(y);
                suites.zelmites.push_back(g);
                suites.proches.push_back(&proches[(std::size_t(reste) * k + g) * largeur_]);
                suites.libres.push_back(Tous(libres_[std::size_t(reste) * k + g]));
                for (int u = premiere_[g]; u < premiere_[g + 1]; ++u) {
                    suites.traversees.push_back(u);
                    suites.lignes.push_back(&calcul[Indice(reste, u) * largeur_]);
                }
            }
            uint8_t& libre = libres_[std::size_t(ens) * k + f];
            for (int t = premiere_[f]; t < premiere_[f + 1]; ++t) {
                uint8_t* ligne = &calcul[Indice(ens, t) * largeur_];
                if (!reste)
                    for (std::size_t q = 0; q < carres_.size(); ++q)
                        ligne[q] = arrivees_[t * largeur_ + q] == Aucune ? Infini : 0;
                // The squares go by sixteen, what follows innermost.
                const std::size_t e = std::size_t(t) * k * largeur_;
                const uint8_t* fixe = &ecartFixe_[std::size_t(t) * n * largeur_];
                Octets meilleure = Tous(Infini);
                for (int q = 0; q < largeur_; q += 16) {
                    const Octets v = Combine(Charge(ligne + q), fixe, &ecartLibre_[e],
                                             &ecartLibre2_[e], suites, largeur_, q);
                    Range(ligne + q, v);
                    meilleure = Min(meilleure, v);
                }
                libre = std::min(libre, MinDe(meilleure));
            }
            Proches(ens, f, calcul, &proches[(std::size_t(ens) * k + f) * largeur_]);
        }
    }
    parcours_ = ParCarre(calcul, lignes, largeur_, carres_.size());
    proches_ = ParCarre(proches, (std::size_t(1) << k) * k, largeur_, carres_.size());
    return true;
}

void ChaineCarre::Precharge(int boule, int carre, uint32_t ens) const {
    const int q = numeroCarre_[carre];
    if (ens == 0 || q < 0)
        return;
    __builtin_prefetch(&parcours_[q * NbLignes() + Indice(ens, 0)]);
    __builtin_prefetch(&fixes_[(std::size_t(q) * NbCases + boule) * pas_]);
    __builtin_prefetch(&libres_[std::size_t(ens) * taille()]);
    __builtin_prefetch(&proches_[(std::size_t(q) << taille()) * taille() + ens * taille()]);
}

int ChaineCarre::Borne(int boule, int carre, uint32_t ens, const uint8_t* apresDeplacement,
                       const uint8_t* apresDeuxDeplacements) const {
    const int q = numeroCarre_[carre];
    if (ens == 0 || q < 0)
        return 0; // nothing left to follow (or a square the relaxed game never reaches)
    // The square standing until the first crossing: the crossings of gems outside ens read
    // Infini.
    const uint8_t* reste = &parcours_[q * NbLignes() + Indice(ens, 0)];
    const uint8_t* fixes = &fixes_[(std::size_t(q) * NbCases + boule) * pas_];
    Octets m = Tous(Infini);
    for (int t = 0; t < pas_; t += 16)
        m = Min(m, SommeBornee(Charge(fixes + t), Charge(reste + t), Infini - 1));
    int borne = MinDe(m);
    // The square moving first, once or more.
    const uint8_t* libres = &libres_[std::size_t(ens) * taille()];
    const uint8_t* proches = &proches_[((std::size_t(q) << taille()) + ens) * taille()];
    for (uint32_t x = ens; x; x &= x - 1) {
        const int f = std::countr_zero(x);
        borne = std::min<int>(borne, Somme(apresDeplacement[places_[f]], proches[f]));
        borne = std::min<int>(borne, Somme(apresDeuxDeplacements[places_[f]], libres[f]));
    }
    return borne;
}

} // namespace zorvane::solveur
