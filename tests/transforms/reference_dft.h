// Double-precision references for the transform tests: the direct DFT and
// a plain radix-2 FFT (checked against the direct DFT), both with angles
// reduced exactly from j k mod N.
#pragma once

#include <cmath>
#include <complex>
#include <cstdint>
#include <random>
#include <vector>

namespace pictorel::test {

using Cd = std::complex<double>;

// exp(sign 2 pi i k / n).
inline Cd unitRootRef(std::int64_t k, std::int64_t n, int sign = -1)
{
    k %= n;
    const double a = 2.0 * 3.14159265358979323846 * static_cast<double>(k) / static_cast<double>(n);
    return {std::cos(a), sign * std::sin(a)};
}

inline std::vector<Cd> directDft(const std::vector<Cd>& x, int sign = -1)
{
    const std::int64_t n = static_cast<std::int64_t>(x.size());
    std::vector<Cd> out(x.size());
    for (std::int64_t k = 0; k < n; ++k) {
        Cd s = 0;
        for (std::int64_t j = 0; j < n; ++j) s += x[j] * unitRootRef(j * k, n, sign);
        out[k] = s;
    }
    return out;
}

// Unscaled DFT of a power-of-two length by iterative radix-2 decimation in time.
inline std::vector<Cd> referenceFft(std::vector<Cd> x, int sign = -1)
{
    const std::size_t n = x.size();
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(x[i], x[j]);
    }
    std::vector<Cd> w(n / 2 + 1);
    for (std::size_t k = 0; k < n / 2; ++k) w[k] = unitRootRef(static_cast<std::int64_t>(k), static_cast<std::int64_t>(n), sign);
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const std::size_t step = n / len;
        for (std::size_t i = 0; i < n; i += len)
            for (std::size_t j = 0; j < len / 2; ++j) {
                // The product written out (std::complex's operator* is slow
                // where it guards against infinities).
                const Cd a = x[i + j + len / 2], b = w[j * step];
                const Cd u = x[i + j];
                const Cd v{a.real() * b.real() - a.imag() * b.imag(),
                           a.real() * b.imag() + a.imag() * b.real()};
                x[i + j] = u + v;
                x[i + j + len / 2] = u - v;
            }
    }
    return x;
}

inline std::vector<Cd> referenceFftReal(const std::vector<float>& x)
{
    return referenceFft(std::vector<Cd>(x.begin(), x.end()));
}

inline std::vector<float> randomSignal(std::size_t n, std::uint32_t seed, double lo = -1, double hi = 1)
{
    std::mt19937 gen(seed);
    std::uniform_real_distribution<double> dist(lo, hi);
    std::vector<float> v(n);
    for (auto& e : v) e = static_cast<float>(dist(gen));
    return v;
}

}  // namespace pictorel::test
