// Plain reference arithmetic for the vector tests, written independently of
// the library's helpers.
#pragma once

#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "support/exact_reference.h"

namespace pictorel::test {

// Random elements: integers over the whole range (with extremes mixed in),
// floats over [-1000, 1000] with a few special values.
template <class T>
std::vector<T> randomVector(int len, std::uint32_t seed, bool allowZero = true)
{
    std::mt19937 gen(seed);
    std::vector<T> v(static_cast<std::size_t>(len));
    for (auto& x : v) {
        if constexpr (std::is_floating_point_v<T>) {
            x = static_cast<T>(std::uniform_real_distribution<double>(-1000, 1000)(gen));
            if (gen() % 16 == 0) x = static_cast<T>(static_cast<int>(gen() % 9) - 4);
        } else {
            const std::uint32_t pick = gen() % 8;
            std::int64_t r = static_cast<std::int64_t>(gen()) | (static_cast<std::int64_t>(gen()) << 32);
            if (pick == 0) x = std::numeric_limits<T>::max();
            else if (pick == 1) x = std::numeric_limits<T>::min();
            else if (pick == 2) x = static_cast<T>(static_cast<int>(gen() % 7) - 3);
            else x = static_cast<T>(r);
        }
        if (!allowZero && x == T(0)) x = T(1);
    }
    return v;
}

}  // namespace pictorel::test
