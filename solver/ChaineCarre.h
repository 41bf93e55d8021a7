// A chain bound that follows the square and the ball: the remaining gems are crossed in some
// order, and the bound is the cheapest order's cost. Its steps are crossings: a gem and the
// direction of the slide that crosses it, which with the square standing still fixes where the
// ball stops, so that the next stretch starts from there. Each stretch from one crossing to the
// next either leaves the square where it stood (ball moves only, the square a fixed stopper), or
// moves it once (the relaxed cost with at least one move of the square, after which it stands
// somewhere along its row or column), or more (the relaxed cost with at least two moves, after
// which it may be anywhere). The cheapest order is tabulated for every subset of up to
// MaxChaineCarre gems, every first crossing and every cell the square can reach.
#pragma once

#include "Arret.h"
#include "Plateau.h"

#include <cstdint>
#include <vector>

namespace zorvane::solveur {

constexpr int MaxChaineCarre = 12;

class Relaxation;

class ChaineCarre {
  public:
    // zelmites: the gems of the chain (at most MaxChaineCarre); atteignables: the (ball, square)
    // pairs the relaxed game reaches, [ball * NbCases + square]; arret: see Relaxation;
    // brouillon: room for the computation, kept from one chain to the next.
    ChaineCarre(const Plateau& p, const Relaxation& r, std::vector<int> zelmites,
                const std::vector<bool>& atteignables, const Arret& arret,
                std::vector<uint8_t>& brouillon);

    bool complete() const { return complete_; }

    int taille() const { return int(zelmites_.size()); }

    // The bound from a state where the ball just moved, the chain gems of `ens` (bit i: chain
    // gem i) left; apresDeplacement, apresDeuxDeplacements: Relaxation::LigneApresDeplacement
    // and LigneApresDeuxDeplacements of that state.
    int Borne(int boule, int carre, uint32_t ens, const uint8_t* apresDeplacement,
              const uint8_t* apresDeuxDeplacements) const;

    void Precharge(int boule, int carre, uint32_t ens) const;

  private:
    // A crossing: a chain gem and the direction of the slide.
    struct Traversee {
        uint8_t rang;
        uint8_t direction;
    };
    int nbTraversees() const { return int(traversees_.size()); }
    std::size_t Indice(uint32_t ens, int t) const { return std::size_t(ens) * pas_ + t; }
    std::size_t NbLignes() const { return (std::size_t(1) << taille()) * pas_; }
    uint8_t DistanceFixe(int t, int q, int boule) const {
        return fixes_[(std::size_t(q) * NbCases + boule) * pas_ + t];
    }

    void CalculeSegments(const Plateau& p);
    void CalculeArrivees(const Plateau& p, const std::vector<bool>& atteignables);
    void CalculeDistancesFixes(const Plateau& p);
    void CalculeEcarts(const Plateau& p, const Relaxation& r);
    bool CalculeParcours(const Arret& arret, std::vector<uint8_t>& calcul); // false when stopped
    // For the rows of subset ens that start with gem f: at each square, the best of them with the
    // square one move away.
    void Proches(uint32_t ens, int f, const std::vector<uint8_t>& calcul, uint8_t* proches) const;

    bool complete_ = false;
    std::vector<int> zelmites_;
    std::vector<int> places_; // each gem's place in Relaxation::LigneApresDeplacement
    // The crossings, grouped by gem: those of chain gem i are [premiere_[i], premiere_[i + 1]).
    std::vector<Traversee> traversees_;
    std::vector<int> premiere_;
    // The rows over crossings take a multiple of 16 bytes, Infini past the last crossing, so that
    // a state's bound is read sixteen crossings at once.
    int pas_ = 0;
    // The square's cells, numbered q; the tables keep a multiple of 16 of them, the last ones
    // unused, so that the passes over them vectorise.
    std::vector<int> carres_;
    std::vector<int> numeroCarre_; // cell -> q, or -1
    int largeur_ = 0;
    // Per square: the first cells of the segments of its row and of its column between walls.
    struct Segments {
        uint8_t ligne, colonne;
    };
    std::vector<Segments> segments_;
    std::vector<uint8_t> arrivees_;    // [crossing][q]: where the ball stops, Aucune if it cannot
    std::vector<uint8_t> fixes_;       // [q][ball][crossing]: ball moves until that crossing
    std::vector<uint8_t> ecartFixe_;   // [t][u][q]: the square stays where it stands
    std::vector<uint8_t> ecartLibre_;  // [t][next gem][q]: the square moves at least once
    std::vector<uint8_t> ecartLibre2_; // [t][next gem][q]: the square moves at least twice
    std::vector<uint8_t> parcours_;    // [q][subset][first]: what a state reads together
    std::vector<uint8_t> libres_;      // [subset][first gem]: the best square and crossing
    std::vector<uint8_t> proches_;     // [q][subset][first gem]: the best one move of q away
};

} // namespace zorvane::solveur
