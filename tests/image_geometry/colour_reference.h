// The colour formulas written out in exact integers, for the colour tests:
// every output the numerator over its denominator, rounded to nearest with
// a tie to even, then saturated to 0..255.
#pragma once

#include <array>
#include <cstdint>

namespace pictorel::test::colour {

using Rgb = std::array<int, 3>;

inline int roundedRatio(std::int64_t n, std::int64_t d)
{
    std::int64_t q = n / d;
    if (n % d != 0 && n < 0) --q;  // floor
    const std::int64_t r = n - q * d;
    if (2 * r > d || (2 * r == d && q % 2 != 0)) ++q;
    return q < 0 ? 0 : q > 255 ? 255 : static_cast<int>(q);
}

// The numerators of the RGB to YUV forms (U and V without their offset).
inline std::int64_t yuvY(const Rgb& c) { return 299 * c[0] + 587 * c[1] + 114 * c[2]; }
inline std::int64_t yuvU(const Rgb& c) { return -147 * c[0] - 289 * c[1] + 436 * c[2]; }
inline std::int64_t yuvV(const Rgb& c) { return 615 * c[0] - 515 * c[1] - 100 * c[2]; }

inline Rgb rgbToYCbCr(const Rgb& c)
{
    const std::int64_t r = c[0], g = c[1], b = c[2];
    return {roundedRatio(16 * 255000 + 65481 * r + 128553 * g + 24966 * b, 255000),
            roundedRatio(128 * 255000 - 37797 * r - 74203 * g + 112000 * b, 255000),
            roundedRatio(128 * 255000 + 112000 * r - 93786 * g - 18214 * b, 255000)};
}

inline Rgb yCbCrToRgb(const Rgb& c)
{
    const std::int64_t y = c[0] - 16, cb = c[1] - 128, cr = c[2] - 128;
    return {roundedRatio(1164 * y + 1596 * cr, 1000), roundedRatio(1164 * y - 392 * cb - 813 * cr, 1000),
            roundedRatio(1164 * y + 2017 * cb, 1000)};
}

inline Rgb rgbToYuv(const Rgb& c)
{
    return {roundedRatio(yuvY(c), 1000), roundedRatio(128000 + yuvU(c), 1000), roundedRatio(128000 + yuvV(c), 1000)};
}

inline Rgb yuvToRgb(int y, int u, int v)
{
    const std::int64_t Y = y, U = u - 128, V = v - 128;
    return {roundedRatio(1000 * Y + 1140 * V, 1000), roundedRatio(1000 * Y - 395 * U - 581 * V, 1000),
            roundedRatio(1000 * Y + 2032 * U, 1000)};
}

// The 4:2:2 bytes Y0, U, Y1, V of two pixels.
inline std::array<int, 4> rgbToYuv422(const Rgb& a, const Rgb& b)
{
    return {roundedRatio(yuvY(a), 1000), roundedRatio(256000 + yuvU(a) + yuvU(b), 2000), roundedRatio(yuvY(b), 1000),
            roundedRatio(256000 + yuvV(a) + yuvV(b), 2000)};
}

}  // namespace pictorel::test::colour
