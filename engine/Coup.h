// One move of a piece, and the four directions in the order of the stored move codes.
#pragma once

#include <array>
#include <cstdint>

namespace zorvane {

// A step of one cell.
struct TDirection {
    int8_t dx = 0;
    int8_t dy = 0;
    bool operator==(const TDirection&) const = default;
};

// Up, down, left, right: direction k is the move code k of a solution file.
constexpr std::array<TDirection, 4> DirectionsDesCoups{{{0, -1}, {0, 1}, {-1, 0}, {1, 0}}};

// One move: the piece (the ball, or the square) and its direction.
struct TCoup {
    bool boule = true;
    int8_t dx = 0;
    int8_t dy = 0;
    bool operator==(const TCoup&) const = default;
};

} // namespace zorvane
