// Double-precision 2-D DFT of small images and the packed layout written
// out from its rules, for the 2-D transform and packed-spectrum tests.
#pragma once

#include <cmath>
#include <complex>
#include <cstring>
#include <random>
#include <vector>

namespace pictorel::test {

using Spectrum = std::vector<std::vector<std::complex<double>>>;  // [v][u]

// F(u, v) = sum f(x, y) exp(-2 pi i (u x / W + v y / H)), f row-major W x H.
inline Spectrum dft2(const std::vector<float>& f, int w, int h)
{
    const double pi = 3.14159265358979323846;
    std::vector<std::complex<double>> rows(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int u = 0; u < w; ++u) {
            std::complex<double> s = 0;
            for (int x = 0; x < w; ++x) {
                const double a = -2 * pi * static_cast<double>((static_cast<long long>(u) * x) % w) / w;
                s += static_cast<double>(f[static_cast<std::size_t>(y) * w + x]) * std::complex<double>(std::cos(a), std::sin(a));
            }
            rows[static_cast<std::size_t>(y) * w + u] = s;
        }
    Spectrum F(h, std::vector<std::complex<double>>(w));
    for (int v = 0; v < h; ++v)
        for (int u = 0; u < w; ++u) {
            std::complex<double> s = 0;
            for (int y = 0; y < h; ++y) {
                const double a = -2 * pi * static_cast<double>((static_cast<long long>(v) * y) % h) / h;
                s += rows[static_cast<std::size_t>(y) * w + u] * std::complex<double>(std::cos(a), std::sin(a));
            }
            F[v][u] = s;
        }
    return F;
}

// The packed layout of F (W x H floats, row-major), by the layout's rules.
inline std::vector<float> packOf(const Spectrum& F, int w, int h)
{
    std::vector<float> p(static_cast<std::size_t>(w) * h, 0.f);
    auto at = [&](int x, int y) -> float& { return p[static_cast<std::size_t>(y) * w + x]; };
    auto column = [&](int c, int u) {
        at(c, 0) = static_cast<float>(F[0][u].real());
        for (int v = 1; v <= (h - 1) / 2; ++v) {
            at(c, 2 * v - 1) = static_cast<float>(F[v][u].real());
            at(c, 2 * v) = static_cast<float>(F[v][u].imag());
        }
        if (h % 2 == 0) at(c, h - 1) = static_cast<float>(F[h / 2][u].real());
    };
    column(0, 0);
    if (w % 2 == 0) column(w - 1, w / 2);
    for (int u = 1; u <= (w - 1) / 2; ++u)
        for (int v = 0; v < h; ++v) {
            at(2 * u - 1, v) = static_cast<float>(F[v][u].real());
            at(2 * u, v) = static_cast<float>(F[v][u].imag());
        }
    return p;
}

// Whether (u, v) is held by the layout; the others mirror
// ((W - u) mod W, (H - v) mod H).
inline bool held(int u, int v, int w, int h)
{
    if (u == 0 || (w % 2 == 0 && u == w / 2)) return v == 0 || v <= h / 2;
    return u <= (w - 1) / 2;
}
inline bool realOnly(int u, int v, int w, int h)
{
    return (u == 0 || (w % 2 == 0 && u == w / 2)) && (v == 0 || (h % 2 == 0 && v == h / 2));
}

// The full spectrum a packed image stands for: the held entries as stored
// (the real-only ones with imaginary part +0), the others conjugates.
inline std::vector<std::complex<float>> extendOf(const std::vector<float>& p, int w, int h)
{
    Spectrum F(h, std::vector<std::complex<double>>(w));
    // Unpack the held entries.
    auto at = [&](int x, int y) { return static_cast<double>(p[static_cast<std::size_t>(y) * w + x]); };
    auto column = [&](int c, int u) {
        F[0][u] = {at(c, 0), 0.0};
        for (int v = 1; v <= (h - 1) / 2; ++v) F[v][u] = {at(c, 2 * v - 1), at(c, 2 * v)};
        if (h % 2 == 0) F[h / 2][u] = {at(c, h - 1), 0.0};
    };
    column(0, 0);
    if (w % 2 == 0) column(w - 1, w / 2);
    for (int u = 1; u <= (w - 1) / 2; ++u)
        for (int v = 0; v < h; ++v) F[v][u] = {at(2 * u - 1, v), at(2 * u, v)};
    std::vector<std::complex<float>> out(static_cast<std::size_t>(w) * h);
    for (int v = 0; v < h; ++v)
        for (int u = 0; u < w; ++u) {
            std::complex<double> z;
            if (held(u, v, w, h)) {
                z = F[v][u];
            } else {
                const std::complex<double> m = F[(h - v) % h][(w - u) % w];
                z = {m.real(), -m.imag()};
            }
            out[static_cast<std::size_t>(v) * w + u] = {static_cast<float>(z.real()), static_cast<float>(z.imag())};
        }
    return out;
}

inline std::vector<float> randomImage(int w, int h, std::uint32_t seed)
{
    std::mt19937 gen(seed);
    std::uniform_real_distribution<float> d(-1.f, 1.f);
    std::vector<float> f(static_cast<std::size_t>(w) * h);
    for (float& x : f) x = d(gen);
    return f;
}

}  // namespace pictorel::test
