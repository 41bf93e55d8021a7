#include "Relaxation.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>

namespace zorvane::solveur {

namespace {

// A node of the relaxed game: both pieces and which one moved last.
inline int Noeud(int boule, int carre, int bouleActive) {
    return (boule * NbCases + carre) * 2 + bouleActive;
}

inline uint8_t Somme(uint8_t a, uint8_t b) {
    if (a == Infini || b == Infini)
        return Infini;
    return uint8_t(std::min(Infini - 1, a + b));
}

// The relaxed game's moves, reversed: for each node, the nodes one move before it, the ball's moves
// apart from the square's. A move's cost follows from its source: 1 for the active piece, 2 with a
// change of piece.
struct GrapheInverse {
    struct Arcs {
        std::vector<uint32_t> debut; // the sources of node n: sources[debut[n] .. debut[n + 1])
        std::vector<uint32_t> sources;
    };
    Arcs boule, carre;
    static int CoutBoule(uint32_t source) { return 2 - int(source & 1); }
    static int CoutCarre(uint32_t source) { return 1 + int(source & 1); }
};

// Calls f(target, cost, whether the square moves) for every relaxed move from the node.
template <class F> void Successeurs(const Plateau& p, int b, int s, int bouleActive, F&& f) {
    for (int d = 0; d < 4; ++d) {
        const Rayon& r = p.rayon(b, d);
        const int rang = Plateau::RangSurRayon(b, d, s, r.longueur);
        const int k = rang >= 0 ? rang : r.longueur;
        if (k > 0)
            f(Noeud(r.cases[k - 1], s, 1), bouleActive ? 1 : 2, false);
    }
    for (int d = 0; d < 4; ++d) {
        const Rayon& r = p.rayon(s, d);
        for (int j = 0; j < r.longueur && r.cases[j] != b; ++j) {
            const bool fin = j + 1 == r.longueur || r.cases[j + 1] == b;
            if (fin || p.zelmite(r.cases[j + 1]) >= 0)
                f(Noeud(b, r.cases[j], 0), bouleActive ? 2 : 1, true);
        }
    }
}

// Only from the pairs the relaxed game reaches from the start (atteignables): the moves from
// such a pair lead to such pairs, so the distances of those pairs are the same as over the whole
// graph, for about half the work; the others are never asked for.
GrapheInverse Inverse(const Plateau& p, const std::vector<bool>& atteignables) {
    const int nbNoeuds = NbCases * NbCases * 2;
    GrapheInverse g;
    g.boule.debut.assign(nbNoeuds + 1, 0);
    g.carre.debut.assign(nbNoeuds + 1, 0);
    auto pourChaqueArc = [&](auto&& f) {
        for (int b = 0; b < NbCases; ++b)
            for (int s = 0; s < NbCases; ++s)
                if (atteignables[b * NbCases + s])
                    for (int a = 0; a < 2; ++a)
                        Successeurs(p, b, s, a, [&](int cible, int, bool carre) {
                            f(carre ? g.carre : g.boule, Noeud(b, s, a), cible);
                        });
    };
    pourChaqueArc([&](GrapheInverse::Arcs& arcs, int, int cible) { ++arcs.debut[cible + 1]; });
    std::vector<uint32_t> placeBoule, placeCarre;
    for (auto [arcs, place] : {std::pair{&g.boule, &placeBoule}, {&g.carre, &placeCarre}}) {
        for (int n = 0; n < nbNoeuds; ++n)
            arcs->debut[n + 1] += arcs->debut[n];
        arcs->sources.resize(arcs->debut[nbNoeuds]);
        place->assign(arcs->debut.begin(), arcs->debut.end() - 1);
    }
    pourChaqueArc([&](GrapheInverse::Arcs& arcs, int n, int cible) {
        std::vector<uint32_t>& place = &arcs == &g.boule ? placeBoule : placeCarre;
        arcs.sources[place[cible]++] = uint32_t(n);
    });
    return g;
}

// Backward Dijkstra over the move costs 1 and 2, from the distances already in dist; with
// bouleSeule, only through ball moves.
void Rebours(const GrapheInverse& g, std::vector<uint8_t>& dist, bool bouleSeule,
             std::vector<std::vector<uint32_t>>& seaux) {
    for (uint32_t n = 0; n < dist.size(); ++n)
        if (dist[n] != Infini)
            seaux[dist[n]].push_back(n);
    auto relache = [&](const GrapheInverse::Arcs& arcs, uint32_t m, int c, auto cout) {
        for (uint32_t e = arcs.debut[m]; e < arcs.debut[m + 1]; ++e) {
            const uint32_t n = arcs.sources[e];
            const int nc = std::min(c + cout(n), Infini - 1);
            if (nc < dist[n]) {
                dist[n] = uint8_t(nc);
                seaux[nc].push_back(n);
            }
        }
    };
    for (int c = 0; c < Infini; ++c) {
        for (std::size_t i = 0; i < seaux[c].size(); ++i) {
            const uint32_t m = seaux[c][i];
            if (dist[m] != c)
                continue;
            relache(g.boule, m, c, GrapheInverse::CoutBoule);
            if (!bouleSeule)
                relache(g.carre, m, c, GrapheInverse::CoutCarre);
        }
        seaux[c].clear();
    }
}

// avant: for every node, the fewest codes from it with some ball moves (their crossings not
// counted), a square move, then what dist gives from there.
void AvantUnDeplacement(const GrapheInverse& g, const std::vector<uint8_t>& dist,
                        std::vector<uint8_t>& avant, std::vector<std::vector<uint32_t>>& seaux) {
    std::fill(avant.begin(), avant.end(), Infini);
    for (uint32_t m = 0; m < dist.size(); ++m)
        for (uint32_t e = g.carre.debut[m]; e < g.carre.debut[m + 1]; ++e) {
            const uint32_t n = g.carre.sources[e];
            avant[n] = std::min(avant[n], Somme(uint8_t(GrapheInverse::CoutCarre(n)), dist[m]));
        }
    Rebours(g, avant, true, seaux);
}

// The (ball, square) pairs the relaxed game reaches from the start: only from those can a real
// game cross a gem.
std::vector<bool> PairesAtteignables(const Plateau& p) {
    std::vector<bool> vu(NbCases * NbCases * 2);
    std::vector<int> file{Noeud(p.boule(), p.carre(), 1)};
    vu[file[0]] = true;
    for (std::size_t t = 0; t < file.size(); ++t) {
        const int n = file[t];
        Successeurs(p, n / 2 / NbCases, n / 2 % NbCases, n % 2, [&](int cible, int, bool) {
            if (!vu[cible]) {
                vu[cible] = true;
                file.push_back(cible);
            }
        });
    }
    std::vector<bool> paires(NbCases * NbCases);
    for (int n = 0; n < NbCases * NbCases * 2; ++n)
        if (vu[n])
            paires[n / 2] = true;
    return paires;
}

} // namespace

Relaxation::Relaxation(const Plateau& p, const Arret& arret)
    : nbZelmites_(p.nbZelmites()), atteignables_(PairesAtteignables(p)) {
    // The chains that follow the square and the ball: the gems spread over the board and, when
    // there are more, three chains over those left out, each completed with a third of the first
    // (its first, middle or last gems in spread order). When more are left out than a chain has
    // room for, each takes the next of them in turn.
    std::vector<std::vector<int>> suivies{Eparpillees(p, MaxChaineCarre)};
    if (nbZelmites_ > MaxChaineCarre) {
        std::vector<bool> dedans(nbZelmites_);
        for (int z : suivies[0])
            dedans[z] = true;
        std::vector<int> dehors;
        for (int z = 0; z < nbZelmites_; ++z)
            if (!dedans[z])
                dehors.push_back(z);
        const int nbTiers = 3, premiere = int(suivies[0].size());
        const int place = MaxChaineCarre - (premiere + nbTiers - 1) / nbTiers;
        for (int tiers = 0; tiers < nbTiers; ++tiers) {
            std::vector<int> chaine;
            for (int i = 0; i < premiere; ++i)
                if (i * nbTiers / premiere == tiers)
                    chaine.push_back(suivies[0][i]);
            for (int j = 0; j < std::min<int>(place, int(dehors.size())); ++j)
                chaine.push_back(dehors[(tiers * place + j) % dehors.size()]);
            suivies.push_back(chaine);
        }
    }
    placeApres_.assign(nbZelmites_, -1);
    for (const auto& chaine : suivies) {
        rangsCarre_.emplace_back(nbZelmites_, -1);
        for (std::size_t i = 0; i < chaine.size(); ++i) {
            rangsCarre_.back()[chaine[i]] = int8_t(i);
            if (placeApres_[chaine[i]] < 0)
                placeApres_[chaine[i]] = nbSuivies_++;
        }
    }
    if (!CalculeDistances(p, arret))
        return;
    CalculeOctets();
    std::vector<uint8_t> brouillon;
    for (auto& chaine : suivies) {
        chainesCarre_.push_back(
            std::make_unique<ChaineCarre>(p, *this, chaine, atteignables_, arret, brouillon));
        if (!chainesCarre_.back()->complete())
            return;
    }
    complete_ = true;
}

Relaxation::~Relaxation() = default;

std::vector<int> Relaxation::Eparpillees(const Plateau& p, int nombre) const {
    std::vector<int> choisies;
    if (nbZelmites_ <= nombre) {
        for (int z = 0; z < nbZelmites_; ++z)
            choisies.push_back(z);
        return choisies;
    }
    std::vector<int> proche(nbZelmites_, 1000);
    for (int derniere = p.boule(); int(choisies.size()) < nombre;
         derniere = p.caseZelmite(choisies.back())) {
        int loin = -1;
        for (int z = 0; z < nbZelmites_; ++z) {
            const int cz = p.caseZelmite(z);
            const int d = std::abs(ColonneDe(cz) - ColonneDe(derniere)) +
                          std::abs(LigneDe(cz) - LigneDe(derniere));
            proche[z] = std::min(proche[z], d);
            if (proche[z] > 0 && (loin < 0 || proche[z] > proche[loin]))
                loin = z;
        }
        choisies.push_back(loin);
    }
    return choisies;
}

bool Relaxation::CalculeDistances(const Plateau& p, const Arret& arret) {
    distances_.assign(std::size_t(NbCases) * NbCases * nbZelmites_, Infini);
    apresDeplacement_.assign(std::size_t(NbCases) * NbCases * nbSuivies_, Infini);
    apresDeuxDeplacements_.assign(apresDeplacement_.size(), Infini);
    if (nbZelmites_ == 0)
        return true;
    const GrapheInverse g = Inverse(p, atteignables_);
    std::vector<uint8_t> dist(NbCases * NbCases * 2), deplace(dist.size()), deux(dist.size());
    std::vector<std::vector<uint32_t>> seaux(Infini);
    for (int z = 0; z < nbZelmites_; ++z) {
        if (Arrete(arret))
            return false;
        // Seeds: the nodes from which one ball move crosses the gem, the ball on a cell from which
        // a direction leads to the gem and the square anywhere but on the way.
        std::fill(dist.begin(), dist.end(), Infini);
        const int cz = p.caseZelmite(z);
        for (int d = 0; d < 4; ++d) {
            const Rayon& arriere = p.rayon(cz, Oppose(d));
            std::array<bool, NbCases> surLeChemin{};
            surLeChemin[cz] = true;
            for (int j = 0; j < arriere.longueur; ++j) {
                const int b = arriere.cases[j];
                for (int s = 0; s < NbCases; ++s)
                    if (atteignables_[b * NbCases + s] && !surLeChemin[s]) {
                        dist[Noeud(b, s, 1)] = 1;
                        dist[Noeud(b, s, 0)] = 2;
                    }
                surLeChemin[b] = true;
            }
        }
        Rebours(g, dist, false, seaux);
        for (int b = 0; b < NbCases; ++b)
            for (int s = 0; s < NbCases; ++s)
                distances_[(std::size_t(b) * NbCases + s) * nbZelmites_ + z] = dist[Noeud(b, s, 1)];
        const int place = placeApres_[z];
        if (place < 0)
            continue;
        // The same once the square has moved at least once: a square move, then the distance;
        // before it only ball moves, whose crossings do not count yet.
        AvantUnDeplacement(g, dist, deplace, seaux);
        // And once it has moved at least twice.
        AvantUnDeplacement(g, deplace, deux, seaux);
        for (int b = 0; b < NbCases; ++b)
            for (int s = 0; s < NbCases; ++s) {
                const std::size_t i = (std::size_t(b) * NbCases + s) * nbSuivies_ + place;
                apresDeplacement_[i] = deplace[Noeud(b, s, 1)];
                apresDeuxDeplacements_[i] = deux[Noeud(b, s, 1)];
            }
    }
    return true;
}

void Relaxation::CalculeOctets() {
    static_assert(DecalageZelmites % 8 == 0);
    octets_.resize((nbZelmites_ + 7) / 8);
    for (std::size_t g = 0; g < octets_.size(); ++g)
        for (int v = 0; v < 256; ++v) {
            Ensembles& e = octets_[g][v];
            for (int i = 0; i < 8; ++i) {
                const int z = int(g) * 8 + i;
                if (!(v >> i & 1) || z >= nbZelmites_)
                    continue;
                for (std::size_t c = 0; c < rangsCarre_.size(); ++c)
                    if (rangsCarre_[c][z] >= 0)
                        e.carre[c] |= 1u << rangsCarre_[c][z];
            }
        }
}

Relaxation::Ensembles Relaxation::EnsemblesRestants(const uint64_t* cle, int nbMots) const {
    Ensembles e;
    const std::size_t nbOctets = std::min(octets_.size(), std::size_t(nbMots) * 8 - 2);
    for (std::size_t g = 0; g < nbOctets; ++g) {
        const int bit = int(g) * 8 + DecalageZelmites;
        const unsigned v = unsigned(cle[bit / 64] >> (bit % 64)) & 0xFF;
        if (v == 0)
            continue;
        const Ensembles& o = octets_[g][v];
        for (std::size_t c = 0; c < e.carre.size(); ++c)
            e.carre[c] |= o.carre[c];
    }
    return e;
}

void Relaxation::Precharge(int boule, int carre, const uint64_t* cle, int nbMots) const {
    const std::size_t paire = std::size_t(boule) * NbCases + carre;
    __builtin_prefetch(&distances_[paire * nbZelmites_]);
    __builtin_prefetch(LigneApresDeplacement(boule, carre));
    __builtin_prefetch(LigneApresDeuxDeplacements(boule, carre));
    const Ensembles e = EnsemblesRestants(cle, nbMots);
    for (std::size_t c = 0; c < chainesCarre_.size(); ++c)
        chainesCarre_[c]->Precharge(boule, carre, e.carre[c]);
}

int Relaxation::Estime(int boule, int carre, const uint64_t* cle, int nbMots) const {
    const uint8_t* ligne = &distances_[(std::size_t(boule) * NbCases + carre) * nbZelmites_];
    int plusLoin = 0;
    for (int m = 0; m < nbMots; ++m) {
        uint64_t mot = m == 0 ? cle[0] >> DecalageZelmites : cle[m];
        const int base = m == 0 ? 0 : 64 * m - DecalageZelmites;
        for (; mot; mot &= mot - 1) {
            const int z = base + std::countr_zero(mot);
            if (ligne[z] == Infini)
                return Infini;
            plusLoin = std::max<int>(plusLoin, ligne[z]);
        }
    }
    const Ensembles e = EnsemblesRestants(cle, nbMots);
    int suivie = 0;
    for (std::size_t k = 0; k < chainesCarre_.size(); ++k)
        suivie = std::max(suivie, chainesCarre_[k]->Borne(
                                      boule, carre, e.carre[k], LigneApresDeplacement(boule, carre),
                                      LigneApresDeuxDeplacements(boule, carre)));
    return std::max(plusLoin, suivie);
}

} // namespace zorvane::solveur
