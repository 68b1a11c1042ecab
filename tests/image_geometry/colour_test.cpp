// Colour conversions and colour twists: the primaries exactly, sampled
// colours against the integer formulas on every dispatch path, 4:2:2 and
// 4:2:0 layouts with odd and tiny sizes, the twist cases, alpha kept, and
// the refused arguments. The sweep of every colour is in tests/slow.
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <pictorel/Pictorel.h>

#include "image_geometry/colour_reference.h"
#include "support/guarded_image.h"
#include "support/isa.h"

namespace {

using namespace pictorel::test;
using namespace pictorel::test::colour;

// These assertions pin exact function types. The test tables wrap members in std::function, which
// accepts anything callable with compatible arguments, so a changed parameter type could slip
// through there; here it stops the build.
static_assert(std::is_same_v<decltype(&Pictorel::YUV420ToRGB_8u_P3C3),
                             bool (*)(const unsigned char**, unsigned char*, int, int)>);
// The matrix parameter is a pointer to rows of four floats, so a float[3][4] array decays to it
// without a cast and its rows stay contiguous.
static_assert(std::is_same_v<decltype(&Pictorel::ColorTwist32f_8u_C3IR),
                             bool (*)(unsigned char*, int, int, int, const float (*)[4])>);
static_assert(std::is_same_v<decltype(&Pictorel::ColorTwist32f_8u_AC4IR),
                             bool (*)(unsigned char*, int, int, int, const float (*)[4])>);
static_assert(std::is_same_v<decltype(&Pictorel::RGBToYCbCr_8u_AC4R),
                             bool (*)(const unsigned char*, int, unsigned char*, int, int, int)>);

using Conversion = std::function<bool(const unsigned char*, int, unsigned char*, int, int, int)>;

// One table row per conversion between three-component formats. The reference sees three values
// even for the four-byte layout, so the fourth byte has to be checked apart from it.
struct ThreeChannel {
    std::string name;
    Conversion convert;
    int channels;  // 3, or 4 for AC4
    // Rgb is just a triple here: for the YCbCr to RGB direction it carries Y, Cb, Cr in, in the
    // same order as the bytes of the pixel.
    Rgb (*reference)(const Rgb&);
};

// Built on the first call and then shared by reference. Both the grid test and the refusal test
// walk this table, so a conversion added here is covered by both.
const std::vector<ThreeChannel>& threeChannelConversions()
{
    static const std::vector<ThreeChannel> all = {
        {"RGBToYCbCr_8u_C3R", &Pictorel::RGBToYCbCr_8u_C3R, 3, rgbToYCbCr},
        {"RGBToYCbCr_8u_AC4R", &Pictorel::RGBToYCbCr_8u_AC4R, 4, rgbToYCbCr},
        {"YCbCrToRGB_8u_C3R", &Pictorel::YCbCrToRGB_8u_C3R, 3, yCbCrToRgb},
        {"YCbCrToRGB_8u_AC4R", &Pictorel::YCbCrToRGB_8u_AC4R, 4, yCbCrToRgb},
    };
    return all;
}

// Takes the first three channels and ignores a fourth, which lets the same comparison serve C3 and
// AC4 images.
Rgb pixel(const GuardedImage<unsigned char>& im, int x, int y)
{
    return {im.at(x, y, 0), im.at(x, y, 1), im.at(x, y, 2)};
}

TEST(Colour, Primaries)
{
    // The two expected triples differ in range: black and white give Y 16 and 235 in ycbcr, but 0
    // and 255 in yuv. Red and green also drive V to 255 and 0, the ends of a byte.
    struct Case {
        Rgb rgb, ycbcr, yuv;
    };
    const Case cases[] = {
        {{0, 0, 0}, {16, 128, 128}, {0, 128, 128}},         {{255, 255, 255}, {235, 128, 128}, {255, 128, 128}},
        {{255, 0, 0}, {81, 90, 240}, {76, 91, 255}},         {{0, 255, 0}, {145, 54, 34}, {150, 54, 0}},
        {{0, 0, 255}, {41, 240, 110}, {29, 239, 102}},
    };
    // The lambda runs once per dispatch path. A failed ASSERT inside it returns from the lambda,
    // not from the test body, which is why the images are created or refilled inside.
    forEachIsa([&](Isa) {
        for (const Case& c : cases) {
            GuardedImage<unsigned char> src(2, 1, 3), dst(2, 1, 3);
            // Both pixels get the same colour, so the chroma average that 4:2:2 takes over the
            // pair equals the chroma of either pixel and can be compared with the table.
            for (int x = 0; x < 2; ++x)
                for (int k = 0; k < 3; ++k) src.at(x, 0, k) = static_cast<unsigned char>(c.rgb[k]);
            ASSERT_TRUE(Pictorel::RGBToYCbCr_8u_C3R(src.data(), src.step(), dst.data(), dst.step(), 2, 1));
            EXPECT_EQ(pixel(dst, 0, 0), c.ycbcr);
            // The reference formulas are held to the same table as the members, since the later
            // tests trust them as the expected result.
            EXPECT_EQ(rgbToYCbCr(c.rgb), c.ycbcr);
            EXPECT_EQ(rgbToYuv(c.rgb), c.yuv);
            GuardedImage<unsigned char> packed(2, 1, 2);
            ASSERT_TRUE(Pictorel::RGBToYUV422_8u_C3C2R(src.data(), src.step(), packed.data(), packed.step(), 2, 1));
            // Two pixels pack into four bytes in the order Y0, U, Y1, V. For red that is 76, 91,
            // 76, 255.
            EXPECT_EQ(packed.pixels(), (std::vector<unsigned char>{static_cast<unsigned char>(c.yuv[0]),
                                                                   static_cast<unsigned char>(c.yuv[1]),
                                                                   static_cast<unsigned char>(c.yuv[0]),
                                                                   static_cast<unsigned char>(c.yuv[2])}));
        }
        // A red pixel then a blue one: the pair's U and V are their average, rounded once.
        GuardedImage<unsigned char> redBlue(2, 1, 3), packed(2, 1, 2);
        // U is (91 + 239) / 2 = 165. V shows that averaging comes before limiting to a byte: the
        // limited values 255 and 102 would give about 179, while the expected 194 needs red's V
        // above 255.
        redBlue.at(0, 0, 0) = 255, redBlue.at(0, 0, 1) = 0, redBlue.at(0, 0, 2) = 0;
        redBlue.at(1, 0, 0) = 0, redBlue.at(1, 0, 1) = 0, redBlue.at(1, 0, 2) = 255;
        ASSERT_TRUE(Pictorel::RGBToYUV422_8u_C3C2R(redBlue.data(), redBlue.step(), packed.data(), packed.step(), 2, 1));
        EXPECT_EQ(packed.pixels(), (std::vector<unsigned char>{76, 165, 29, 194}));
        EXPECT_TRUE(packed.guardsIntact());
    });
}

// A grid of colours (every fifth level and both ends) in rows of every
// width up to 67, dense and padded; AC4 alpha keeps its sentinel.
TEST(Colour, ThreeChannelConversionsMatchTheFormulasOnEveryPath)
{
    // The steps 5, 15 and 17 all divide 255, so both ends of each channel are included: 52 * 18 *
    // 16 = 14976 colours.
    std::vector<Rgb> colours;
    for (int r = 0; r <= 255; r += 5)
        for (int g = 0; g <= 255; g += 15)
            for (int b = 0; b <= 255; b += 17) colours.push_back({r, g, b});
    for (const ThreeChannel& conv : threeChannelConversions()) {
        SCOPED_TRACE(conv.name);
        const int C = conv.channels;
        for (const int w : {1, 2, 7, 16, 31, 64, 67, 600}) {
            // Rounds up so that each colour gets a place. At width 600 this gives 25 rows, or
            // 15000 pixels, and the last 24 wrap round to the start of the list through the modulo
            // below.
            const int h = static_cast<int>((colours.size() + w - 1) / w);
            for (const int pad : {0, 5}) {
                // The destination has three more padding bytes than the source, so using one
                // image's step for the other puts rows in the wrong place and shows up as wrong
                // pixels or damaged guards.
                GuardedImage<unsigned char> src(w, h, C, pad), dst(w, h, C, pad + 3);
                // Source alpha is 0x3C while the destination is filled with 0x5A. A conversion
                // that copied alpha instead of leaving it alone would therefore fail the
                // fourth-channel check.
                for (int i = 0; i < w * h; ++i)
                    for (int k = 0; k < C; ++k)
                        src.at(i % w, i / w, k) = static_cast<unsigned char>(k < 3 ? colours[i % colours.size()][k] : 0x3C);
                forEachIsa([&](Isa) {
                    // Refilled for each path; otherwise the correct pixels left by the previous
                    // path could hide one that this path fails to write.
                    dst.fill(0x5A);
                    ASSERT_TRUE(conv.convert(src.data(), src.step(), dst.data(), dst.step(), w, h));
                    for (int y = 0; y < h; ++y)
                        for (int x = 0; x < w; ++x) {
                            // The grid is fed to both directions as it is, so the YCbCr to RGB
                            // members also meet triples that no RGB colour maps to, where the
                            // result has to be limited to 0..255.
                            ASSERT_EQ(pixel(dst, x, y), conv.reference(pixel(src, x, y))) << x << "," << y;
                            if (C == 4) {
                                ASSERT_EQ(dst.at(x, y, 3), 0x5A);
                            }
                        }
                    EXPECT_TRUE(dst.guardsIntact());
                });
            }
        }
    }
}

// An exact return is not possible: Y has only 220 levels, 16 to 235, for 256 input levels, and
// both directions round to bytes. Starting from RGB keeps the YCbCr values within what real
// colours produce.
TEST(Colour, YCbCrRoundTripStaysWithinTwo)
{
    std::mt19937 gen(3);
    GuardedImage<unsigned char> rgb(64, 64, 3), ycc(64, 64, 3), back(64, 64, 3);
    rgb.fillRandom(gen());
    ASSERT_TRUE(Pictorel::RGBToYCbCr_8u_C3R(rgb.data(), rgb.step(), ycc.data(), ycc.step(), 64, 64));
    ASSERT_TRUE(Pictorel::YCbCrToRGB_8u_C3R(ycc.data(), ycc.step(), back.data(), back.step(), 64, 64));
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            for (int k = 0; k < 3; ++k) ASSERT_LE(std::abs(back.at(x, y, k) - rgb.at(x, y, k)), 2);
}

// 4:2:2 both ways on random pixels, even and odd widths: an odd width
// converts the even part, keeps the last column and returns false.
TEST(Colour, Yuv422BothWays)
{
    std::mt19937 gen(5);
    // Width 1 has no pair at all, so only the untouched column and the false result are checked.
    // 517 leaves a single column after 258 pairs.
    for (const int w : {1, 2, 3, 4, 5, 16, 33, 66, 67, 517}) {
        SCOPED_TRACE("width " + std::to_string(w));
        const int h = 3;
        const bool even = w % 2 == 0;
        GuardedImage<unsigned char> rgb(w, h, 3, 4), packed(w, h, 2, 6), back(w, h, 3, 2);
        rgb.fillRandom(gen());
        packed.fillRandom(gen());
        const GuardedImage<unsigned char> packedIn = packed;
        forEachIsa([&](Isa) {
            GuardedImage<unsigned char> enc(w, h, 2, 6);
            enc.fill(0x77);
            EXPECT_EQ(Pictorel::RGBToYUV422_8u_C3C2R(rgb.data(), rgb.step(), enc.data(), enc.step(), w, h), even);
            back.fill(0x77);
            EXPECT_EQ(Pictorel::YUV422ToRGB_8u_C2C3R(packedIn.data(), packedIn.step(), back.data(), back.step(), w, h), even);
            for (int y = 0; y < h; ++y) {
                // The condition p + 1 < w stops before an unpaired column: at width 5 the pairs
                // start at 0 and 2. A pixel takes two packed bytes, so the pair at p begins at
                // byte 2 * p.
                for (int p = 0; p + 1 < w; p += 2) {
                    const std::array<int, 4> e = rgbToYuv422(pixel(rgb, p, y), pixel(rgb, p + 1, y));
                    for (int k = 0; k < 4; ++k) ASSERT_EQ(enc.row(y)[2 * p + k], e[k]) << p << "," << y;
                    // The pair's bytes are Y0, U, Y1, V. Each pixel takes its own Y, from s[0] or
                    // s[2], and both share s[1] and s[3] with no interpolation from neighbouring
                    // pairs.
                    const unsigned char* s = packedIn.row(y) + 2 * p;
                    ASSERT_EQ(pixel(back, p, y), yuvToRgb(s[0], s[1], s[3]));
                    ASSERT_EQ(pixel(back, p + 1, y), yuvToRgb(s[2], s[1], s[3]));
                }
                if (!even) {
                    EXPECT_EQ(enc.at(w - 1, y, 0), 0x77);
                    EXPECT_EQ(enc.at(w - 1, y, 1), 0x77);
                    for (int k = 0; k < 3; ++k) EXPECT_EQ(back.at(w - 1, y, k), 0x77);
                }
            }
            EXPECT_TRUE(enc.guardsIntact() && back.guardsIntact());
        });
    }
}

// 4:2:0 planes in buffers exactly as large as the member reads and writes.
TEST(Colour, Yuv420Planes)
{
    std::mt19937 gen(9);
    // The sizes make width, height or both odd. With 1x4 and 4x1 half of one side is 0, so the
    // chroma planes are empty, nothing may be written and the result is false.
    for (const auto& [w, h] : std::vector<std::array<int, 2>>{{4, 2}, {5, 2}, {4, 3}, {5, 5}, {1, 4}, {4, 1}, {66, 10}, {67, 9}, {530, 4}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        // Halves round down, so 5x5 has 2x2 chroma samples and its last row and column have none.
        // The member takes no steps: rows follow each other at w bytes for Y, w / 2 for chroma and
        // 3 * w for RGB.
        std::vector<unsigned char> yPlane(static_cast<std::size_t>(w) * h), u(static_cast<std::size_t>(w / 2) * (h / 2)),
            v(u.size()), rgb(static_cast<std::size_t>(3) * w * h);
        for (auto* plane : {&yPlane, &u, &v})
            for (unsigned char& e : *plane) e = static_cast<unsigned char>(gen());
        const unsigned char* planes[3] = {yPlane.data(), u.data(), v.data()};
        const bool even = w % 2 == 0 && h % 2 == 0;
        forEachIsa([&](Isa) {
            std::fill(rgb.begin(), rgb.end(), 0xEE);
            EXPECT_EQ(Pictorel::YUV420ToRGB_8u_P3C3(planes, rgb.data(), w, h), even);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const unsigned char* out = rgb.data() + 3 * (static_cast<std::size_t>(y) * w + x);
                    const Rgb got{out[0], out[1], out[2]};
                    // Clearing the low bit rounds down to even: for 67x9 the converted area is
                    // 66x8, and pixels beyond it must keep the fill.
                    if (x >= (w & ~1) || y >= (h & ~1)) {
                        ASSERT_EQ(got, (Rgb{0xEE, 0xEE, 0xEE})) << x << "," << y;
                    } else {
                        // One chroma sample serves a 2x2 block. At width 66, pixel (5, 3) reads
                        // chroma index 1 * 33 + 2 = 35 and Y index 3 * 66 + 5 = 203.
                        const std::size_t c = static_cast<std::size_t>(y / 2) * (w / 2) + x / 2;
                        ASSERT_EQ(got, yuvToRgb(yPlane[static_cast<std::size_t>(y) * w + x], u[c], v[c])) << x << "," << y;
                    }
                }
        });
    }
    // Two different nulls are refused: an array whose plane pointers are null, and no array at
    // all. The output has room for 4x2 pixels of three bytes, so the size is not the reason.
    const unsigned char* none[3] = {nullptr, nullptr, nullptr};
    unsigned char out[24];
    EXPECT_FALSE(Pictorel::YUV420ToRGB_8u_P3C3(none, out, 4, 2));
    EXPECT_FALSE(Pictorel::YUV420ToRGB_8u_P3C3(nullptr, out, 4, 2));
}

// The twist reference: the same sums in double, rounded half to even,
// saturated, NaN to 0.
unsigned char twisted(const float t[3][4], int c, const unsigned char* s)
{
    // The casts make each product double. A float times a byte fits a double exactly, so
    // single-precision rounding cannot move a sum across a half before the final rounding.
    const double v = static_cast<double>(t[c][0]) * s[0] + static_cast<double>(t[c][1]) * s[1] +
                     static_cast<double>(t[c][2]) * s[2] + static_cast<double>(t[c][3]);
    // NaN must be caught first: it fails both comparisons below and would reach the cast to a
    // byte, which is undefined for it. Infinities are handled by those comparisons.
    if (std::isnan(v)) return 0;
    if (v <= 0) return 0;
    if (v >= 255) return 255;
    // Uses the current rounding mode, by default half to even: 2.5 gives 2 and 3.5 gives 4. Values
    // reaching this line lie strictly between 0 and 255, so the result fits a byte.
    return static_cast<unsigned char>(std::nearbyint(v));
}

TEST(Colour, TwistCases)
{
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        float t[3][4];
    };
    // The grey case makes ties: a first channel of 4 gives 0.5 * 4 + 0.5 = 2.5, hence 2. In the
    // infinity case a zero byte turns inf * 0 into NaN, so the second output is 0 there and 255
    // for any other first byte.
    const Case cases[] = {
        {"identity", {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}}},
        {"offset 300", {{1, 0, 0, 300}, {0, 1, 0, 300}, {0, 0, 1, 300}}},
        {"offset -300", {{1, 0, 0, -300}, {0, 1, 0, -300}, {0, 0, 1, -300}}},
        {"swap", {{0, 0, 1, 0}, {0, 1, 0, 0}, {1, 0, 0, 0}}},
        {"grey with ties", {{0.5f, 0, 0, 0.5f}, {0.25f, 0.25f, 0, 0}, {0.299f, 0.587f, 0.114f, 0}}},
        {"NaN and infinities", {{nan, 0, 0, 0}, {inf, 0, 0, 0}, {-inf, 1, 0, 0}}},
        {"random", {{0.7f, -0.2f, 0.45f, 12.5f}, {-1.3f, 2.1f, 0.01f, -40}, {0.33f, 0.33f, 0.34f, 0.5f}}},
    };
    std::mt19937 gen(13);
    for (const Case& k : cases)
        for (const int C : {3, 4})
            for (const int w : {37, 531}) {  // one run of pixels, and several
                SCOPED_TRACE(std::string(k.what) + (C == 3 ? " C3 " : " AC4 ") + std::to_string(w));
                GuardedImage<unsigned char> img(w, 4, C, 8);
                img.fillRandom(gen());
                const GuardedImage<unsigned char> before = img;
                forEachIsa([&](Isa) {
                    // The twist works in place, so each path needs a fresh copy; reusing one would
                    // twist the previous path's output again. Inputs for the reference come from
                    // the unmodified copy for the same reason.
                    GuardedImage<unsigned char> work = img;
                    ASSERT_TRUE(C == 3 ? Pictorel::ColorTwist32f_8u_C3IR(work.data(), work.step(), w, 4, k.t)
                                       : Pictorel::ColorTwist32f_8u_AC4IR(work.data(), work.step(), w, 4, k.t));
                    for (int y = 0; y < 4; ++y)
                        for (int x = 0; x < w; ++x) {
                            const unsigned char* s = &before.at(x, y);
                            for (int c = 0; c < 3; ++c)
                                ASSERT_EQ(work.at(x, y, c), twisted(k.t, c, s)) << x << "," << y << "," << c;
                            if (C == 4) {
                                ASSERT_EQ(work.at(x, y, 3), before.at(x, y, 3));
                            }
                        }
                    EXPECT_TRUE(work.guardsIntact());
                });
            }
    // What the cases give, written out on one pixel.
    GuardedImage<unsigned char> p(1, 1, 3);
    // Indices 3, 1 and 2 pick swap, +300 and -300 from the table by position, and each call works
    // on the result of the one before: 10, 20, 30 becomes 30, 20, 10, then all 255, then 255 - 300
    // = -45, limited to 0.
    p.at(0, 0, 0) = 10, p.at(0, 0, 1) = 20, p.at(0, 0, 2) = 30;
    ASSERT_TRUE(Pictorel::ColorTwist32f_8u_C3IR(p.data(), p.step(), 1, 1, cases[3].t));
    EXPECT_EQ(p.pixels(), (std::vector<unsigned char>{30, 20, 10}));
    ASSERT_TRUE(Pictorel::ColorTwist32f_8u_C3IR(p.data(), p.step(), 1, 1, cases[1].t));
    EXPECT_EQ(p.pixels(), (std::vector<unsigned char>{255, 255, 255}));
    ASSERT_TRUE(Pictorel::ColorTwist32f_8u_C3IR(p.data(), p.step(), 1, 1, cases[2].t));
    EXPECT_EQ(p.pixels(), (std::vector<unsigned char>{0, 0, 0}));
}

// Many matrices on every path, against the double reference: small and
// large coefficients, dyadic ones whose sums fall exactly on half-integers,
// and offsets and coefficients far apart in size; rows long enough for
// several runs of lanes.
TEST(Colour, TwistOfManyMatricesMatchesTheDoubleSums)
{
    std::mt19937 gen(17);
    auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(gen); };
    constexpr int w = 301;
    for (int m = 0; m < 60; ++m) {
        float t[3][4];
        for (int c = 0; c < 3; ++c)
            for (int j = 0; j < 4; ++j) {
                // Matrices 0 to 47 rotate through the four random families, twelve each; 48 to 59
                // all use the half-integer family.
                switch (m < 48 ? m % 4 : 4) {
                case 4:  // level 20 + m of the first channel lands next to a half-integer
                    // For m = 48 and c = 0 the coefficient is 97 / 136, and level 68 gives about
                    // 48.5. Rounding the coefficient to float leaves the true product slightly to
                    // one side or on the tie, and the member must land on the same side as double.
                    t[c][j] = j == 0 ? static_cast<float>((2.0 * (c + m) + 1) / (2.0 * (20 + m))) : 0.0f;
                    break;
                case 0: t[c][j] = uniform(-2, 2); break;
                case 1: t[c][j] = std::ldexp(static_cast<float>(static_cast<int>(gen() % 64) - 32), -static_cast<int>(gen() % 8)); break;
                case 2: t[c][j] = uniform(-200, 200); break;
                // Powers of two from 2^-20 to 2^19, with the offset scaled by 1000. Double holds
                // these sums exactly, while float's 24 bits can lose the small terms beside the
                // large ones.
                default: t[c][j] = (gen() % 2 != 0 ? 1.0f : -1.0f) * std::ldexp(1.0f, static_cast<int>(gen() % 40) - 20) * (j == 3 ? 1000.0f : 1.0f);
                }
            }
        for (const int C : {3, 4}) {
            SCOPED_TRACE("matrix " + std::to_string(m) + (C == 3 ? " C3" : " AC4"));
            GuardedImage<unsigned char> img(w, 3, C, 4);
            img.fillRandom(gen());
            // Row 0 runs through levels 0 to 255, then wraps to 0 to 44. This guarantees that
            // levels 68 to 79, which the half-integer matrices aim at, occur in the first channel.
            for (int x = 0; x < w; ++x) img.at(x, 0, 0) = static_cast<unsigned char>(x);  // every level once
            forEachIsa([&](Isa) {
                GuardedImage<unsigned char> work = img;
                ASSERT_TRUE(C == 3 ? Pictorel::ColorTwist32f_8u_C3IR(work.data(), work.step(), w, 3, t)
                                   : Pictorel::ColorTwist32f_8u_AC4IR(work.data(), work.step(), w, 3, t));
                for (int y = 0; y < 3; ++y)
                    for (int x = 0; x < w; ++x)
                        for (int c = 0; c < 3; ++c)
                            ASSERT_EQ(work.at(x, y, c), twisted(t, c, &img.at(x, y))) << x << "," << y << "," << c;
                EXPECT_TRUE(work.guardsIntact());
            });
        }
    }
}

TEST(Colour, RefusedArgumentsWriteNothing)
{
    // The two counts are bytes per pixel. They differ for the 4:2:2 members and fix the shortest
    // step each side may have.
    struct Conv {
        std::string name;
        Conversion convert;
        int srcBytes, dstBytes;
    };
    std::vector<Conv> convs = {{"YUV422ToRGB_8u_C2C3R", &Pictorel::YUV422ToRGB_8u_C2C3R, 2, 3},
                               {"RGBToYUV422_8u_C3C2R", &Pictorel::RGBToYUV422_8u_C3C2R, 3, 2}};
    for (const ThreeChannel& t : threeChannelConversions()) convs.push_back({t.name, t.convert, t.channels, t.channels});
    for (const Conv& c : convs) {
        SCOPED_TRACE(c.name);
        GuardedImage<unsigned char> src(8, 3, c.srcBytes), dst(8, 3, c.dstBytes);
        src.fillRandom(1), dst.fillRandom(2);
        const GuardedImage<unsigned char> before = dst;
        // Each call spoils one argument and keeps the rest valid, so a false result can be traced
        // to that argument. The destination is compared once, after all of them.
        EXPECT_FALSE(c.convert(nullptr, src.step(), dst.data(), dst.step(), 8, 3));
        EXPECT_FALSE(c.convert(src.data(), src.step(), nullptr, dst.step(), 8, 3));
        EXPECT_FALSE(c.convert(src.data(), src.step(), dst.data(), dst.step(), 0, 3));
        EXPECT_FALSE(c.convert(src.data(), src.step(), dst.data(), dst.step(), 8, -1));
        EXPECT_FALSE(c.convert(src.data(), 0, dst.data(), dst.step(), 8, 3));
        // One byte short of a row: for three-byte pixels 8 * 3 - 1 = 23, where 24 are needed. The
        // next call does the same to the destination.
        EXPECT_FALSE(c.convert(src.data(), 8 * c.srcBytes - 1, dst.data(), dst.step(), 8, 3));
        EXPECT_FALSE(c.convert(src.data(), src.step(), dst.data(), 8 * c.dstBytes - 1, 8, 3));
        EXPECT_TRUE(dst.bytesEqual(before));
    }
    const float identity[3][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};
    for (const int C : {3, 4}) {
        // Both members have the same function type, as asserted at the top, which is what lets the
        // conditional expression yield a single pointer.
        const auto twist = C == 3 ? &Pictorel::ColorTwist32f_8u_C3IR : &Pictorel::ColorTwist32f_8u_AC4IR;
        GuardedImage<unsigned char> img(8, 3, C);
        img.fillRandom(3);
        const GuardedImage<unsigned char> before = img;
        EXPECT_FALSE(twist(img.data(), img.step(), 0, 3, identity));
        EXPECT_FALSE(twist(img.data(), img.step(), 8, 0, identity));
        EXPECT_FALSE(twist(nullptr, img.step(), 8, 3, identity));
        EXPECT_FALSE(twist(img.data(), 0, 8, 3, identity));
        EXPECT_FALSE(twist(img.data(), img.step(), 8, 3, nullptr));
        {
            // The arguments are valid here, so the false result can only come from the failed
            // allocation. The braces end the failure before the images are compared.
            AllocationFailure fail;
            EXPECT_FALSE(twist(img.data(), img.step(), 8, 3, identity));
        }
        EXPECT_TRUE(img.bytesEqual(before));
    }
}

}  // namespace
