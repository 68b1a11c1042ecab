// References and error measures for the element-function tests (images and
// vectors alike). Float results are measured against a double reference,
// double results against a long double one, in units of the last place of
// the reference's binade.
#pragma once

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace pictorel::test {

inline std::uint32_t bits(float x) { return std::bit_cast<std::uint32_t>(x); }
inline std::uint64_t bits(double x) { return std::bit_cast<std::uint64_t>(x); }
inline float floatOf(std::uint32_t b) { return std::bit_cast<float>(b); }

// The unit in the last place of a float of the magnitude of v.
inline double floatUlp(double v)
{
    const double a = std::fabs(v);
    if (!(a >= 0x1p-126)) return 0x1p-149;
    int e = 0;
    std::frexp(a, &e);  // a = m 2^e, m in [0.5, 1)
    return std::ldexp(1.0, e - 24);
}
inline long double doubleUlp(long double v)
{
    const long double a = std::fabs(v);
    if (!(a >= 0x1p-1022L)) return 0x1p-1074L;
    int e = 0;
    std::frexp(a, &e);
    return std::ldexp(1.0L, e - 53);
}

// Error of a float result against a double reference, in ulps; 0 when both
// are the same infinity or both NaN, infinity when only one of them is.
inline double floatError(float got, double ref)
{
    if (std::isnan(ref) || std::isnan(got)) return std::isnan(ref) && std::isnan(got) ? 0 : INFINITY;
    if (std::isinf(got) || std::isinf(ref)) {
        // A reference beyond the largest float rounds to infinity.
        const double r = static_cast<double>(static_cast<float>(ref));
        return static_cast<double>(got) == r ? 0 : INFINITY;
    }
    return std::fabs(static_cast<double>(got) - ref) / floatUlp(ref);
}
inline double doubleError(double got, long double ref)
{
    if (std::isnan(ref) || std::isnan(got)) return std::isnan(ref) && std::isnan(got) ? 0 : INFINITY;
    if (std::isinf(got) || std::isinf(ref)) {
        const long double r = static_cast<long double>(static_cast<double>(ref));
        return static_cast<long double>(got) == r ? 0 : INFINITY;
    }
    return static_cast<double>(std::fabs(static_cast<long double>(got) - ref) / doubleUlp(ref));
}

// Whether long double carries more precision than double here (the x87
// extended format, and a precision control that keeps it).
inline bool extendedLongDouble()
{
    volatile long double one = 1.0L;
    volatile long double tiny = 0x1p-60L;
    return LDBL_MANT_DIG >= 64 && one + tiny != one;
}

// sin and cos of a double with |x| < 2^20 in long double: the argument is
// reduced against pi/2 in three parts (the first two of 40 bits, so their
// products with the quotient are exact), then sinl and cosl run on
// |r| <= pi/4, where every library computes them well.
inline void sinCosReference(double x, long double& s, long double& c)
{
    const long double C1 = 0x1.921fb54442p+0L;
    const long double C2 = 0x1.a308d31318p-41L;
    const long double C3 = 0x1.8a2e03707344a40ap-81L;
    const long double k = std::nearbyint(static_cast<long double>(x) * 0x1.45f306dc9c882a54p-1L);
    const long double r = ((static_cast<long double>(x) - k * C1) - k * C2) - k * C3;
    const long double sr = std::sin(r), cr = std::cos(r);
    const long long q = static_cast<long long>(k) & 3;
    s = q == 0 ? sr : q == 1 ? cr : q == 2 ? -sr : -cr;
    c = q == 0 ? cr : q == 1 ? -sr : q == 2 ? -cr : sr;
}

// Random floats of every magnitude from 2^lo to 2^hi, both signs.
inline std::vector<float> logUniformFloats(std::uint32_t seed, int count, int lo, int hi)
{
    std::mt19937 gen(seed);
    std::uniform_real_distribution<double> e(lo, hi);
    std::vector<float> v(count);
    for (float& x : v) x = static_cast<float>((gen() & 1 ? -1.0 : 1.0) * std::exp2(e(gen)));
    return v;
}
inline std::vector<double> logUniformDoubles(std::uint32_t seed, int count, int lo, int hi)
{
    std::mt19937 gen(seed);
    std::uniform_real_distribution<double> e(lo, hi);
    std::uniform_real_distribution<double> m(1.0, 2.0);
    std::vector<double> v(count);
    for (double& x : v) x = (gen() & 1 ? -1.0 : 1.0) * std::ldexp(m(gen), static_cast<int>(std::floor(e(gen))));
    return v;
}

}  // namespace pictorel::test
