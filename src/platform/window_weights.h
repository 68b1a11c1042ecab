// Window weights shared by the vector and image windows. Internal linkage
// (see checks.h): included by kernel sources.
//
// Both windows of length len >= 2 are computed from m = min(n, len - 1 - n),
// so they are exactly symmetric, in double precision:
//   Bartlett  w(n) = 2 m / (len - 1)
//   Hamming   w(n) = 0.54 - 0.46 cos(2 pi m / (len - 1))
// The cosine is our own: cos(2 pi t) for t = m / (len - 1) in [0, 1/2] is
// reduced exactly (1/4 - t and 1/2 - t are exact in double there) to sine or
// cosine of 2 pi u with u in [0, 1/8], evaluated by their Taylor series to
// well below one ulp of double, so every path and build gives the same bits.
#pragma once

namespace pictorel::platform {
namespace {

// sin(x) and cos(x) for |x| <= pi / 4, Horner's scheme in double.
constexpr double sinSmall(double x) noexcept
{
    const double z = x * x;
    double p = 1.0 / 355687428096000.0;        // 1 / 17!
    p = p * -z + 1.0 / 1307674368000.0;        // 1 / 15!
    p = p * -z + 1.0 / 6227020800.0;           // 1 / 13!
    p = p * -z + 1.0 / 39916800.0;             // 1 / 11!
    p = p * -z + 1.0 / 362880.0;               // 1 / 9!
    p = p * -z + 1.0 / 5040.0;                 // 1 / 7!
    p = p * -z + 1.0 / 120.0;                  // 1 / 5!
    p = p * -z + 1.0 / 6.0;                    // 1 / 3!
    return x - x * z * p;
}
constexpr double cosSmall(double x) noexcept
{
    const double z = x * x;
    double p = 1.0 / 6402373705728000.0;       // 1 / 18!
    p = p * -z + 1.0 / 20922789888000.0;       // 1 / 16!
    p = p * -z + 1.0 / 87178291200.0;          // 1 / 14!
    p = p * -z + 1.0 / 479001600.0;            // 1 / 12!
    p = p * -z + 1.0 / 3628800.0;              // 1 / 10!
    p = p * -z + 1.0 / 40320.0;                // 1 / 8!
    p = p * -z + 1.0 / 720.0;                  // 1 / 6!
    p = p * -z + 1.0 / 24.0;                   // 1 / 4!
    p = p * -z + 0.5;                          // 1 / 2!
    return 1.0 - z * p;
}

// cos(2 pi t) for t in [0, 1/2].
constexpr double cosTwoPi(double t) noexcept
{
    constexpr double kTwoPi = 6.283185307179586476925286766559;
    if (t <= 0.125) return cosSmall(kTwoPi * t);
    if (t <= 0.375) return sinSmall(kTwoPi * (0.25 - t));
    return -cosSmall(kTwoPi * (0.5 - t));
}

// The fraction m / (len - 1) of element n, m = min(n, len - 1 - n).
constexpr double windowFraction(int n, int len) noexcept
{
    const int m = n < len - 1 - n ? n : len - 1 - n;
    return static_cast<double>(m) / static_cast<double>(len - 1);
}

constexpr double hammingWeight(int n, int len) noexcept
{
    return 0.54 - 0.46 * cosTwoPi(windowFraction(n, len));
}

constexpr double bartlettWeight(int n, int len) noexcept
{
    return 2.0 * windowFraction(n, len);
}

}  // namespace
}  // namespace pictorel::platform
