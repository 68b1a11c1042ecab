// Elementary functions in double precision, the library's own.
//
// Every function here is a straight sequence of IEEE operations, integer bit
// operations and selects, without branches and without calls into the C
// library, so that a loop calling it vectorises and every dispatch path (and
// the 32-bit build, which computes with SSE2) gives the same bits. No fused
// multiply-add is used anywhere (the products that must be exact are split).
//
//  - exp: x = k ln2 + r with a two-part ln2, then the rational form of
//    exp(r) on |r| <= ln2 / 2 (Remez polynomial in r^2) and a scale by 2^k
//    applied in two halves, so subnormal results are rounded once;
//    error below 1 ulp.
//  - log: x = 2^k m with m in [sqrt(2)/2, sqrt(2)), log(m) from
//    s = (m - 1) / (m + 1) with a Remez polynomial in s^2; error below 1 ulp,
//    also relative to the result near x = 1.
//  - sin, cos: x = n pi/2 + r with pi/2 in four parts (152 bits) for
//    |x| < 2^20, and for larger finite x an exact reduction against the bits
//    of 2/pi (reduceHuge, scalar); then polynomials of r on |r| <= pi/4 that
//    take r as a double-double; error below 1 ulp.
//  - atan2 on float arguments, hypot on float arguments, floor of a float.
//
// The polynomial coefficients are the classic minimax sets of the freely
// distributable Sun mathematical library; the reduction constants are the
// bits of pi/2 and 2/pi.
//
// Like every helper that kernel sources include, everything here has internal
// linkage (see kernels/kernel.h).
#pragma once

#include <bit>
#include <cstdint>
#include <limits>

namespace pictorel::platform {
namespace {
namespace math {

inline std::uint64_t bitsOf(double x) noexcept { return std::bit_cast<std::uint64_t>(x); }
inline double fromBits(std::uint64_t b) noexcept { return std::bit_cast<double>(b); }
inline std::uint32_t bitsOf(float x) noexcept { return std::bit_cast<std::uint32_t>(x); }
inline float fromBits32(std::uint32_t b) noexcept { return std::bit_cast<float>(b); }

inline constexpr double kInf = std::numeric_limits<double>::infinity();
inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// Adding 1.5 * 2^52 rounds a value below 2^51 in magnitude to an integer,
// which then sits in the low bits of the sum's representation.
inline constexpr double kShifter = 0x1.8p52;

// The integer k (|k| < 2^51) as a double, without a 64-bit integer
// conversion (which the narrower instruction sets do not vectorise).
inline double toDouble(std::int64_t k) noexcept
{
    return fromBits(bitsOf(kShifter) + static_cast<std::uint64_t>(k)) - kShifter;
}

inline double abs(double x) noexcept { return fromBits(bitsOf(x) & 0x7FFFFFFFFFFFFFFFull); }
inline double copySign(double magnitude, double sign) noexcept
{
    return fromBits((bitsOf(magnitude) & 0x7FFFFFFFFFFFFFFFull) | (bitsOf(sign) & 0x8000000000000000ull));
}

// ---- exponential ------------------------------------------------------------

inline double exp(double x) noexcept
{
    constexpr double kInvLn2 = 0x1.71547652b82fep0;
    constexpr double kLn2Hi = 0x1.62e42fee00000p-1;  // 32 bits: k * kLn2Hi is exact
    constexpr double kLn2Lo = 0x1.a39ef35793c76p-33;
    constexpr double P1 = 0x1.555555555553ep-3;
    constexpr double P2 = -0x1.6c16c16bebd93p-9;
    constexpr double P3 = 0x1.1566aaf25de2cp-14;
    constexpr double P4 = -0x1.bbd41c5d26bf1p-20;
    constexpr double P5 = 0x1.6376972bea4d0p-25;
    // Beyond these bounds the result is +inf or +0 anyway; NaN passes.
    double xc = x > 709.8 ? 709.8 : x;
    xc = xc < -745.2 ? -745.2 : xc;
    const double t = xc * kInvLn2 + kShifter;
    const double kd = t - kShifter;
    const double hi = xc - kd * kLn2Hi;  // exact
    const double lo = kd * kLn2Lo;
    const double r = hi - lo;
    const double z = r * r;
    const double c = r - z * (P1 + z * (P2 + z * (P3 + z * (P4 + z * P5))));
    const double y = 1.0 - ((lo - (r * c) / (2.0 - c)) - hi);
    // 2^k in two factors 2^floor(k/2) and 2^ceil(k/2), each a normal double.
    const std::uint64_t k2048 = bitsOf(t) - bitsOf(kShifter) + 2048;
    const std::uint64_t half = k2048 >> 1;
    const std::uint64_t rest = k2048 - half;
    const double s1 = fromBits((half - 1) << 52);
    const double s2 = fromBits((rest - 1) << 52);
    return (y * s1) * s2;
}

// ---- natural logarithm ------------------------------------------------------

inline double log(double x) noexcept
{
    constexpr double kLn2Hi = 0x1.62e42fee00000p-1;
    constexpr double kLn2Lo = 0x1.a39ef35793c76p-33;
    constexpr double Lg1 = 0x1.5555555555593p-1;
    constexpr double Lg2 = 0x1.999999997fa04p-2;
    constexpr double Lg3 = 0x1.2492494229359p-2;
    constexpr double Lg4 = 0x1.c71c51d8e78afp-3;
    constexpr double Lg5 = 0x1.7466496cb03dep-3;
    constexpr double Lg6 = 0x1.39a09d078c69fp-3;
    constexpr double Lg7 = 0x1.2f112df3e5244p-3;
    const bool subnormal = x < 0x1p-1022;
    const double xs = subnormal ? x * 0x1p54 : x;
    const std::uint64_t b = bitsOf(xs);
    const std::uint64_t hx = (b >> 32) & 0x000FFFFF;
    // i is 0x100000 when the mantissa is at least sqrt(2): m is then halved.
    const std::uint64_t i = (hx + 0x95F64) & 0x100000;
    const std::int64_t k = static_cast<std::int64_t>((b >> 52) & 0x7FF) - 1023 +
                           static_cast<std::int64_t>(i >> 20) - (subnormal ? 54 : 0);
    const double m = fromBits((b & 0x000FFFFFFFFFFFFFull) | ((i ^ 0x3FF00000) << 32));
    const double f = m - 1.0;
    const double hfsq = 0.5 * f * f;
    const double s = f / (2.0 + f);
    const double dk = toDouble(k);
    const double z = s * s;
    const double w = z * z;
    const double t1 = w * (Lg2 + w * (Lg4 + w * Lg6));
    const double t2 = z * (Lg1 + w * (Lg3 + w * (Lg5 + w * Lg7)));
    const double R = t2 + t1;
    // Two arrangements of the same sum; the one with f^2 / 2 kept apart is
    // the more accurate where the mantissa lies in [1.38, 1.42].
    const double mant = fromBits((b & 0x000FFFFFFFFFFFFFull) | 0x3FF0000000000000ull);
    const bool nearTop = mant >= 1.0 + 0x6147A * 0x1p-20 && mant < 1.0 + 0x6B852 * 0x1p-20;
    const double withSquare = dk * kLn2Hi - ((hfsq - (s * (hfsq + R) + dk * kLn2Lo)) - f);
    const double plain = dk * kLn2Hi - ((s * (f - R) - dk * kLn2Lo) - f);
    double res = nearTop ? withSquare : plain;
    res = x == kInf ? x : res;
    res = x == 0.0 ? -kInf : res;
    res = x < 0.0 ? kNaN : res;
    res = x != x ? x + x : res;
    return res;
}

// ---- sine and cosine --------------------------------------------------------

// An argument reduced modulo pi/2: x = n pi/2 + (hi + lo), |hi| <= pi/4,
// quadrant = n mod 4.
struct Reduced {
    double hi;
    double lo;
    std::uint64_t quadrant;
};

// a + b = s + e exactly.
inline void twoSum(double a, double b, double& s, double& e) noexcept
{
    s = a + b;
    const double bb = s - a;
    e = (a - (s - bb)) + (b - bb);
}

// a * b = p + e exactly (Veltkamp split and Dekker's product; no overflow
// for the magnitudes used here).
inline void twoProduct(double a, double b, double& p, double& e) noexcept
{
    constexpr double kSplit = 134217729.0;  // 2^27 + 1
    const double ca = kSplit * a;
    const double ah = ca - (ca - a);
    const double al = a - ah;
    const double cb = kSplit * b;
    const double bh = cb - (cb - b);
    const double bl = b - bh;
    p = a * b;
    e = ((ah * bh - p) + ah * bl + al * bh) + al * bl;
}

// Below this magnitude reduceMedium is exact to 152 bits of pi/2.
inline constexpr double kMediumLimit = 0x1p20;

inline Reduced reduceMedium(double x) noexcept
{
    constexpr double kInvPio2 = 0x1.45f306dc9c883p-1;
    // pi/2 = P1 + P2 + P3 + P3t; P1, P2 and P3 have 33 bits, so n * Pi is
    // exact for n < 2^20.
    constexpr double P1 = 0x1.921fb54400000p+0;
    constexpr double P2 = 0x1.0b4611a600000p-34;
    constexpr double P3 = 0x1.3198a2e000000p-69;
    constexpr double P3t = 0x1.b839a252049c1p-104;
    const double t = x * kInvPio2 + kShifter;
    const double fn = t - kShifter;
    const double r1 = x - fn * P1;  // exact
    double r2, e2, r3, e3;
    twoSum(r1, -(fn * P2), r2, e2);
    twoSum(r2, -(fn * P3), r3, e3);
    const double tail = (e2 + e3) - fn * P3t;
    Reduced out;
    out.hi = r3 + tail;
    out.lo = tail - (out.hi - r3);
    out.quadrant = bitsOf(t) & 3;
    return out;
}

// The bits of 2/pi after the binary point, 32 to a word, after two words of
// zeros (so that windows may start before the point).
inline constexpr std::uint32_t kTwoOverPi[] = {
    0x00000000, 0x00000000, 0xA2F9836E, 0x4E441529, 0xFC2757D1, 0xF534DDC0, 0xDB629599,
    0x3C439041, 0xFE5163AB, 0xDEBBC561, 0xB7246E3A, 0x424DD2E0, 0x06492EEA, 0x09D1921C,
    0xFE1DEB1C, 0xB129A73E, 0xE88235F5, 0x2EBB4484, 0xE99C7026, 0xB45F7E41, 0x3991D639,
    0x835339F4, 0x9C845F8B, 0xBDF9283B, 0x1FF897FF, 0xDE05980F, 0xEF2F118B, 0x5A0A6D1F,
    0x6D367ECF, 0x27CB09B7, 0x4F463F66, 0x9E5FEA2D, 0x7527BAC7, 0xEBE5F17B, 0x3D0739F7,
    0x8A5292EA, 0x6BFB5FB1, 0x1F8D5D08, 0x56033046, 0xFC7B6BAB, 0xF0CFBC20, 0x9AF4361D,
    0xA9E39161, 0x5EE61B08, 0x6599855F, 0x14A06840};

// Exact reduction of a finite x with |x| >= 2^20 (scalar). With x = M 2^e
// (M a 53-bit integer), x * 2/pi modulo 4 only depends on the bits of 2/pi
// from position e - 1 on; a window of 192 of them gives the quadrant and
// the fraction to better than 2^-130, far more than the closest double to a
// multiple of pi/2 needs.
inline Reduced reduceHuge(double x) noexcept
{
    const std::uint64_t b = bitsOf(x);
    const bool negative = (b >> 63) != 0;
    const int e = static_cast<int>((b >> 52) & 0x7FF) - 1075;
    const std::uint64_t M = (b & 0x000FFFFFFFFFFFFFull) | (std::uint64_t{1} << 52);
    // Bit j of the padded table (0 = top bit of word 0) is bit j - 63 of 2/pi.
    const int j0 = e + 62;
    const int word = j0 >> 5;
    const int shift = j0 & 31;
    std::uint32_t window[6];  // least significant first
    for (int k = 0; k < 6; ++k) {
        const std::uint32_t a = kTwoOverPi[word + k];
        const std::uint32_t c = kTwoOverPi[word + k + 1];
        window[5 - k] = shift == 0 ? a : (a << shift) | (c >> (32 - shift));
    }
    const std::uint32_t m[2] = {static_cast<std::uint32_t>(M), static_cast<std::uint32_t>(M >> 32)};
    std::uint32_t prod[8] = {};
    for (int i = 0; i < 6; ++i) {
        std::uint64_t carry = 0;
        for (int j = 0; j < 2; ++j) {
            const std::uint64_t t = static_cast<std::uint64_t>(window[i]) * m[j] + prod[i + j] + carry;
            prod[i + j] = static_cast<std::uint32_t>(t);
            carry = t >> 32;
        }
        prod[i + 2] = static_cast<std::uint32_t>(carry);
    }
    // prod[0..5] holds (x * 2/pi mod 4) * 2^190.
    std::uint64_t quadrant = prod[5] >> 30;
    prod[5] &= 0x3FFFFFFF;
    bool flip = false;
    if (prod[5] & 0x20000000) {  // fraction >= 1/2: take fraction - 1
        flip = true;
        ++quadrant;
        std::uint64_t borrow = 0;
        for (int i = 0; i < 6; ++i) {
            const std::uint64_t t = 0 - static_cast<std::uint64_t>(prod[i]) - borrow;
            prod[i] = static_cast<std::uint32_t>(t);
            borrow = (t >> 32) != 0 ? 1 : 0;
        }
        prod[5] &= 0x3FFFFFFF;
    }
    int top = 5;
    while (top > 2 && prod[top] == 0) --top;
    // fraction = sum prod[i] 2^(32 i - 190), in double-double from three words.
    const double w2 = static_cast<double>(prod[top]) * fromBits(static_cast<std::uint64_t>(1023 + 32 * top - 190) << 52);
    const double w1 = static_cast<double>(prod[top - 1]) * fromBits(static_cast<std::uint64_t>(1023 + 32 * (top - 1) - 190) << 52);
    const double w0 = static_cast<double>(prod[top - 2]) * fromBits(static_cast<std::uint64_t>(1023 + 32 * (top - 2) - 190) << 52);
    double fh, fl;
    twoSum(w2, w1, fh, fl);
    fl += w0;
    // r = fraction * pi/2 in double-double.
    constexpr double kPio2Hi = 0x1.921fb54442d18p+0;
    constexpr double kPio2Lo = 0x1.1a62633145c07p-54;
    double p, pe;
    twoProduct(fh, kPio2Hi, p, pe);
    pe += fh * kPio2Lo + fl * kPio2Hi;
    Reduced out;
    out.hi = p + pe;
    out.lo = pe - (out.hi - p);
    if (flip != negative) {
        out.hi = -out.hi;
        out.lo = -out.lo;
    }
    out.quadrant = (negative ? 4 - (quadrant & 3) : quadrant) & 3;
    return out;
}

// sin(x + y) for |x| <= pi/4, |y| tiny against x.
inline double sinKernel(double x, double y) noexcept
{
    constexpr double S1 = -0x1.5555555555549p-3;
    constexpr double S2 = 0x1.111111110f8a6p-7;
    constexpr double S3 = -0x1.a01a019c161d5p-13;
    constexpr double S4 = 0x1.71de357b1fe7dp-19;
    constexpr double S5 = -0x1.ae5e68a2b9cebp-26;
    constexpr double S6 = 0x1.5d93a5acfd57cp-33;
    const double z = x * x;
    const double v = z * x;
    const double r = S2 + z * (S3 + z * (S4 + z * (S5 + z * S6)));
    return x - ((z * (0.5 * y - v * r) - y) - v * S1);
}

// cos(x + y) for |x| <= pi/4, |y| tiny against x.
inline double cosKernel(double x, double y) noexcept
{
    constexpr double C1 = 0x1.555555555554cp-5;
    constexpr double C2 = -0x1.6c16c16c15177p-10;
    constexpr double C3 = 0x1.a01a019cb1590p-16;
    constexpr double C4 = -0x1.27e4f809c52adp-22;
    constexpr double C5 = 0x1.1ee9ebdb4b1c4p-29;
    constexpr double C6 = -0x1.8fae9be8838d4p-37;
    const double z = x * x;
    const double r = z * (C1 + z * (C2 + z * (C3 + z * (C4 + z * (C5 + z * C6)))));
    // 1 - z/2 is computed as (1 - q) - (z/2 - q) with q near x^2/4 (the high
    // part of it, so 1 - q is exact) once |x| >= 0.3.
    const std::uint64_t ax = bitsOf(x) & 0x7FFFFFFFFFFFFFFFull;
    const double qTrunc = fromBits(((ax >> 32) - 0x00200000) << 32);
    double q = ax > 0x3FE9000000000000ull ? 0.28125 : qTrunc;
    q = ax < 0x3FD3333300000000ull ? 0.0 : q;
    const double hz = 0.5 * z - q;
    const double a = 1.0 - q;
    return a - (hz - (z * r - x * y));
}

// sin and cos of a reduced argument, by quadrant.
inline double sinOf(const Reduced& r) noexcept
{
    const double s = sinKernel(r.hi, r.lo);
    const double c = cosKernel(r.hi, r.lo);
    const double v = (r.quadrant & 1) ? c : s;
    return (r.quadrant & 2) ? -v : v;
}
inline double cosOf(const Reduced& r) noexcept
{
    const double s = sinKernel(r.hi, r.lo);
    const double c = cosKernel(r.hi, r.lo);
    const double v = (r.quadrant & 1) ? s : c;
    return ((r.quadrant + 1) & 2) ? -v : v;
}

// sin and cos for |x| < kMediumLimit (NaN for infinite or NaN x; a huge
// finite x must go through reduceHuge instead).
inline void sinCosMedium(double x, double& s, double& c) noexcept
{
    const Reduced r = reduceMedium(x);
    const double ks = sinKernel(r.hi, r.lo);
    const double kc = cosKernel(r.hi, r.lo);
    const bool odd = (r.quadrant & 1) != 0;
    const double vs = odd ? kc : ks;
    const double vc = odd ? ks : kc;
    s = (r.quadrant & 2) ? -vs : vs;
    c = ((r.quadrant + 1) & 2) ? -vc : vc;
    const bool finite = abs(x) < kInf;
    s = x == 0.0 ? x : s;  // sin(-0) = -0
    s = finite ? s : x - x;
    c = finite ? c : x - x;
}

inline bool needsHugeReduction(double x) noexcept
{
    const double a = abs(x);
    return a >= kMediumLimit && a < kInf;
}

// sin and cos of any double; the huge branch is scalar.
inline void sinCos(double x, double& s, double& c) noexcept
{
    if (needsHugeReduction(x)) {
        const Reduced r = reduceHuge(x);
        s = sinOf(r);
        c = cosOf(r);
    } else {
        sinCosMedium(x, s, c);
    }
}

// ---- arctangent -------------------------------------------------------------

// atan(t) for 0 <= t <= 1 (or NaN), in three ranges around 0, 1/2 and 1.
inline double atanUnit(double t) noexcept
{
    constexpr double kAtanHalfHi = 0x1.dac670561bb4fp-2;
    constexpr double kAtanHalfLo = 0x1.a2b7f222f65e2p-56;
    constexpr double kAtanOneHi = 0x1.921fb54442d18p-1;
    constexpr double kAtanOneLo = 0x1.1a62633145c07p-55;
    constexpr double aT0 = 0x1.555555555550dp-2;
    constexpr double aT1 = -0x1.999999998ebc4p-3;
    constexpr double aT2 = 0x1.24924920083ffp-3;
    constexpr double aT3 = -0x1.c71c6fe231671p-4;
    constexpr double aT4 = 0x1.745cdc54c206ep-4;
    constexpr double aT5 = -0x1.3b0f2af749a6dp-4;
    constexpr double aT6 = 0x1.10d66a0d03d51p-4;
    constexpr double aT7 = -0x1.dde2d52defd9ap-5;
    constexpr double aT8 = 0x1.97b4b24760debp-5;
    constexpr double aT9 = -0x1.2b4442c6a6c2fp-5;
    constexpr double aT10 = 0x1.0ad3ae322da11p-6;
    const bool small = t < 0x1.cp-2;    // 7/16
    const bool middle = t < 0x1.6p-1;   // 11/16
    const double u = small ? t : (middle ? (2.0 * t - 1.0) / (2.0 + t) : (t - 1.0) / (t + 1.0));
    const double hi = small ? 0.0 : (middle ? kAtanHalfHi : kAtanOneHi);
    const double lo = small ? 0.0 : (middle ? kAtanHalfLo : kAtanOneLo);
    const double z = u * u;
    const double w = z * z;
    const double s1 = z * (aT0 + w * (aT2 + w * (aT4 + w * (aT6 + w * (aT8 + w * aT10)))));
    const double s2 = w * (aT1 + w * (aT3 + w * (aT5 + w * (aT7 + w * aT9))));
    return hi - ((u * (s1 + s2) - lo) - u);
}

// Four-quadrant arctangent of y / x for float arguments (so no quotient
// underflows or overflows in double), with the special values of C's
// atan2 for signed zeros and infinities.
inline double atan2OfFloats(double y, double x) noexcept
{
    constexpr double kPio2Hi = 0x1.921fb54442d18p+0;
    constexpr double kPio2Lo = 0x1.1a62633145c07p-54;
    constexpr double kPiHi = 0x1.921fb54442d18p+1;
    constexpr double kPiLo = 0x1.1a62633145c07p-53;
    const double ay = abs(y);
    const double ax = abs(x);
    const bool swap = ay > ax;
    const double num = swap ? ax : ay;
    const double den = swap ? ay : ax;
    double t = num / den;
    t = den == 0.0 ? 0.0 : t;        // both zero
    t = num == kInf ? 1.0 : t;       // both infinite
    const double a0 = atanUnit(t);
    const double a1 = swap ? (kPio2Hi - a0) + kPio2Lo : a0;
    const double a2 = (bitsOf(x) >> 63) != 0 ? (kPiHi - a1) + kPiLo : a1;
    const double res = copySign(a2, y);
    return (x != x || y != y) ? x + y : res;
}

// ---- hypotenuse ---------------------------------------------------------------

// sqrt(x^2 + y^2) for float arguments (the squares are exact in double);
// an infinite argument gives +inf even with a NaN beside it.
inline double hypotOfFloats(double x, double y) noexcept
{
    const double r = __builtin_sqrt(x * x + y * y);
    return (abs(x) == kInf || abs(y) == kInf) ? kInf : r;
}

// ---- floor ----------------------------------------------------------------------

// The largest integer value not above x; -0, +-inf, NaN and integers beyond
// 2^23 come back as they are.
inline float floor(float x) noexcept
{
    const std::uint32_t b = bitsOf(x);
    const bool small = (b & 0x7FFFFFFFu) < 0x4B000000u;  // |x| < 2^23
    const float t = static_cast<float>(static_cast<std::int32_t>(small ? x : 0.0f));
    const float f = t > x ? t - 1.0f : t;
    // Keep the sign of a zero result from (-1, 0]: only -0 itself gives -0.
    const float fz = fromBits32(bitsOf(f) | (b & 0x80000000u & (bitsOf(f) == 0 ? 0xFFFFFFFFu : 0u)));
    return small ? fz : x;
}

}  // namespace math
}  // namespace
}  // namespace pictorel::platform
