// Lower bounds on the codes still needed, from a relaxed game in which a gem may or may not stop
// the square (a gem collected earlier no longer does). Every real move is a move of the relaxed
// game, so its distances never overestimate.
//
// - Distance(z, boule, carre): the fewest codes, from a state where the ball moved last, until a
//   ball move crosses gem z.
// - Chain bounds: the remaining gems are collected in some order, each stretch from one to the
//   next costing at least what the relaxed game needs with the square standing still or moving
//   (ChaineCarre). The cheapest order is tabulated for every subset of up to 12 gems: one chain,
//   or four over different gems when the board holds more.
#pragma once

#include "Arret.h"
#include "ChaineCarre.h"
#include "Plateau.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace zorvane::solveur {

constexpr uint8_t Infini = 255;

class Relaxation {
  public:
    // arret is asked between the steps of the computation; once it says yes, the tables stay
    // incomplete and must not be used.
    explicit Relaxation(const Plateau& p, const Arret& arret = {});
    ~Relaxation();

    uint8_t Distance(int z, int boule, int carre) const {
        return distances_[(std::size_t(boule) * NbCases + carre) * nbZelmites_ + z];
    }
    // The same when the square must move at least once before the crossing; only for the gems
    // a ChaineCarre follows.
    uint8_t DistanceApresDeplacement(int z, int boule, int carre) const {
        return LigneApresDeplacement(boule, carre)[placeApres_[z]];
    }
    // The same when the square must move at least twice.
    uint8_t DistanceApresDeuxDeplacements(int z, int boule, int carre) const {
        return LigneApresDeuxDeplacements(boule, carre)[placeApres_[z]];
    }
    const uint8_t* LigneApresDeuxDeplacements(int boule, int carre) const {
        return &apresDeuxDeplacements_[(std::size_t(boule) * NbCases + carre) * nbSuivies_];
    }
    const uint8_t* LigneApresDeplacement(int boule, int carre) const {
        return &apresDeplacement_[(std::size_t(boule) * NbCases + carre) * nbSuivies_];
    }
    int PlaceApresDeplacement(int z) const { return placeApres_[z]; }

    // Whether every table was computed.
    bool complete() const { return complete_; }

    // Whether the relaxed game reaches this (ball, square) pair from the board's start: the
    // tables hold for the positions of such pairs only.
    bool Atteignable(int boule, int carre) const { return atteignables_[boule * NbCases + carre]; }

    // The bound for a ball-active state whose key holds the remaining gems (bit z + 16 of the
    // words). Infini when a remaining gem can never be collected.
    int Estime(int boule, int carre, const uint64_t* cle, int nbMots) const;

    // Asks the cache for what Estime will read for this state.
    void Precharge(int boule, int carre, const uint64_t* cle, int nbMots) const;

  private:
    // The chain subsets of the gems left, one per ChaineCarre.
    struct Ensembles {
        std::array<uint32_t, 4> carre{};
    };
    Ensembles EnsemblesRestants(const uint64_t* cle, int nbMots) const;
    void CalculeOctets();

    // Each false when stopped before the end.
    bool CalculeDistances(const Plateau& p, const Arret& arret);
    // Up to `nombre` gems spread over the board, the one farthest from the start first.
    std::vector<int> Eparpillees(const Plateau& p, int nombre) const;

    bool complete_ = false;
    int nbZelmites_;
    std::vector<uint8_t> distances_; // [boule][carre][gem]
    std::vector<bool> atteignables_; // [ball][square]: pairs the relaxed game reaches
    std::vector<std::unique_ptr<ChaineCarre>> chainesCarre_; // over different gems
    std::vector<std::vector<int8_t>> rangsCarre_; // per chain: gem -> its place, -1 outside
    std::vector<int> placeApres_;                 // gem -> its place in apresDeplacement_, or -1
    int nbSuivies_ = 0;
    std::vector<uint8_t> apresDeplacement_;      // [boule][carre][place]
    std::vector<uint8_t> apresDeuxDeplacements_; // [boule][carre][place]
    // The subsets of each group of eight gems, [group][the group's byte of the key]: the key's
    // gem bits start on a byte boundary, so a state's subsets take one lookup per eight gems.
    std::vector<std::array<Ensembles, 256>> octets_;
};

} // namespace zorvane::solveur
