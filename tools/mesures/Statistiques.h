// The figures the measuring tools give of a series of times.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace zorvane {

inline double Mediane(std::vector<double> v) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The time that a share `c` of the series does not pass (the nearest one above); 1 gives the
// longest.
inline double Centile(std::vector<double> v, double c) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, std::size_t(c * double(v.size())))];
}

} // namespace zorvane
