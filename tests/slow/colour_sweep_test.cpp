// Every one of the 2^24 colours through each colour conversion, against the
// integer formulas of the test, on every dispatch path; the round trips
// through YCbCr (everywhere) and through YUV 4:2:2 (where U and V do not
// saturate) stay within 2 per channel. Exhaustive, so labelled slow. The
// colours run in 16 slices of 2^20 pixels (4096 x 256), to keep memory low.
// The colour twist runs thousands of matrices over rows of random pixels
// against the double sums of the test, to meet the rare pixels whose float
// and double sums fall on either side of a half-integer.
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include <pictorel/Pictorel.h>

#include "image_geometry/colour_reference.h"
#include "support/isa.h"

namespace {

using namespace pictorel::test;
using namespace pictorel::test::colour;

constexpr int kWidth = 4096;
constexpr int kHeight = 256;
constexpr std::size_t kPixels = std::size_t{kWidth} * kHeight;
constexpr int kSlices = 16;

// Pixel i of slice s holds the three bytes of s * 2^20 + i (C channels per
// pixel, the fourth 0x3C).
std::vector<unsigned char> slice(int s, int C)
{
    std::vector<unsigned char> v(kPixels * C, 0x3C);
    for (std::size_t i = 0; i < kPixels; ++i) {
        const std::uint32_t colour = static_cast<std::uint32_t>(s) * kPixels + static_cast<std::uint32_t>(i);
        for (int k = 0; k < 3; ++k) v[i * C + k] = static_cast<unsigned char>(colour >> (8 * k));
    }
    return v;
}

Rgb at(const std::vector<unsigned char>& v, std::size_t i, int C)
{
    return {v[i * C], v[i * C + 1], v[i * C + 2]};
}

TEST(ColourSweep, ThreeChannelConversionsOfEveryColour)
{
    struct Conv {
        bool (*convert)(const unsigned char*, int, unsigned char*, int, int, int);
        int C;
        Rgb (*reference)(const Rgb&);
    };
    const Conv convs[] = {{&Pictorel::RGBToYCbCr_8u_C3R, 3, rgbToYCbCr},
                          {&Pictorel::RGBToYCbCr_8u_AC4R, 4, rgbToYCbCr},
                          {&Pictorel::YCbCrToRGB_8u_C3R, 3, yCbCrToRgb},
                          {&Pictorel::YCbCrToRGB_8u_AC4R, 4, yCbCrToRgb}};
    for (const Conv& c : convs)
        for (int s = 0; s < kSlices; ++s) {
            const std::vector<unsigned char> src = slice(s, c.C);
            std::vector<Rgb> expected(kPixels);
            for (std::size_t i = 0; i < kPixels; ++i) expected[i] = c.reference(at(src, i, c.C));
            std::vector<unsigned char> dst(src.size());
            forEachIsa([&](Isa) {
                std::fill(dst.begin(), dst.end(), 0x5A);
                ASSERT_TRUE(c.convert(src.data(), kWidth * c.C, dst.data(), kWidth * c.C, kWidth, kHeight));
                for (std::size_t i = 0; i < kPixels; ++i) {
                    ASSERT_EQ(at(dst, i, c.C), expected[i]) << s << ":" << i;
                    if (c.C == 4) {
                        ASSERT_EQ(dst[i * 4 + 3], 0x5A);
                    }
                }
            });
        }
}

TEST(ColourSweep, YCbCrRoundTripOfEveryColour)
{
    for (int s = 0; s < kSlices; ++s) {
        const std::vector<unsigned char> rgb = slice(s, 3);
        std::vector<unsigned char> ycc(rgb.size()), back(rgb.size());
        ASSERT_TRUE(Pictorel::RGBToYCbCr_8u_C3R(rgb.data(), kWidth * 3, ycc.data(), kWidth * 3, kWidth, kHeight));
        ASSERT_TRUE(Pictorel::YCbCrToRGB_8u_C3R(ycc.data(), kWidth * 3, back.data(), kWidth * 3, kWidth, kHeight));
        for (std::size_t i = 0; i < rgb.size(); ++i) ASSERT_LE(std::abs(back[i] - rgb[i]), 2) << s << ":" << i / 3;
    }
}

// 4:2:2 encoding: every colour paired with itself (so the pair's chroma is
// its own) and with its neighbour; the round trip of the colour pairs.
TEST(ColourSweep, Yuv422EncodingOfEveryColour)
{
    for (int s = 0; s < kSlices; ++s) {
        const std::vector<unsigned char> colours = slice(s, 3);
        std::vector<unsigned char> doubled(2 * colours.size()), packed(4 * kPixels), back(doubled.size());
        for (std::size_t i = 0; i < kPixels; ++i)
            for (int k = 0; k < 3; ++k) doubled[6 * i + k] = doubled[6 * i + 3 + k] = colours[3 * i + k];
        forEachIsa([&](Isa) {
            ASSERT_TRUE(Pictorel::RGBToYUV422_8u_C3C2R(doubled.data(), 2 * kWidth * 3, packed.data(), 2 * kWidth * 2,
                                                       2 * kWidth, kHeight));
            ASSERT_TRUE(Pictorel::YUV422ToRGB_8u_C2C3R(packed.data(), 2 * kWidth * 2, back.data(), 2 * kWidth * 3,
                                                       2 * kWidth, kHeight));
            for (std::size_t i = 0; i < kPixels; ++i) {
                const Rgb c = at(colours, i, 3);
                const Rgb yuv = rgbToYuv(c);
                const std::array<int, 4> bytes{yuv[0], yuv[1], yuv[0], yuv[2]};
                for (int k = 0; k < 4; ++k) ASSERT_EQ(packed[4 * i + k], bytes[k]) << s << ":" << i;
                const std::int64_t u = 128000 + yuvU(c), v = 128000 + yuvV(c);
                if (u < 0 || u > 255000 || v < 0 || v > 255000) continue;  // saturated chroma
                for (int k = 0; k < 3; ++k) ASSERT_LE(std::abs(back[6 * i + k] - c[k]), 2) << s << ":" << i;
            }
        });
        std::vector<unsigned char> pairs(2 * kPixels);
        ASSERT_TRUE(Pictorel::RGBToYUV422_8u_C3C2R(colours.data(), kWidth * 3, pairs.data(), kWidth * 2, kWidth, kHeight));
        for (std::size_t p = 0; p < kPixels / 2; ++p) {
            const std::array<int, 4> e = rgbToYuv422(at(colours, 2 * p, 3), at(colours, 2 * p + 1, 3));
            for (int k = 0; k < 4; ++k) ASSERT_EQ(pairs[4 * p + k], e[k]) << s << ":" << p;
        }
    }
}

// 4:2:2 decoding of every (Y, U, V): pair i carries Y0 = Y1 = the first
// byte of the triple, U and V its others.
TEST(ColourSweep, Yuv422DecodingOfEveryTriple)
{
    for (int s = 0; s < kSlices; ++s) {
        const std::vector<unsigned char> triples = slice(s, 3);
        std::vector<unsigned char> yuv(4 * kPixels), rgb(6 * kPixels);
        for (std::size_t i = 0; i < kPixels; ++i) {
            yuv[4 * i] = yuv[4 * i + 2] = triples[3 * i];
            yuv[4 * i + 1] = triples[3 * i + 1];
            yuv[4 * i + 3] = triples[3 * i + 2];
        }
        forEachIsa([&](Isa) {
            ASSERT_TRUE(Pictorel::YUV422ToRGB_8u_C2C3R(yuv.data(), 2 * kWidth * 2, rgb.data(), 2 * kWidth * 3,
                                                       2 * kWidth, kHeight));
            for (std::size_t i = 0; i < kPixels; ++i) {
                const Rgb e = yuvToRgb(triples[3 * i], triples[3 * i + 1], triples[3 * i + 2]);
                for (int k = 0; k < 3; ++k) {
                    ASSERT_EQ(rgb[6 * i + k], e[k]) << s << ":" << i;
                    ASSERT_EQ(rgb[6 * i + 3 + k], e[k]) << s << ":" << i;
                }
            }
        });
    }
}

TEST(ColourSweep, TwistOfThousandsOfMatrices)
{
    std::mt19937 gen(23);
    auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(gen); };
    constexpr int w = 4096;
    std::vector<unsigned char> pixels(3 * w), work(3 * w);
    for (int m = 0; m < 3000; ++m) {
        float t[3][4];
        for (int c = 0; c < 3; ++c)
            for (int j = 0; j < 4; ++j) {
                switch (m % 3) {
                case 0: t[c][j] = uniform(-2, 2); break;
                case 1: t[c][j] = uniform(-100, 100); break;
                default: t[c][j] = (gen() % 2 != 0 ? 1.0f : -1.0f) * std::ldexp(1.0f, static_cast<int>(gen() % 40) - 20);
                }
            }
        for (unsigned char& p : pixels) p = static_cast<unsigned char>(gen());
        forEachIsa([&](Isa) {
            work = pixels;
            ASSERT_TRUE(Pictorel::ColorTwist32f_8u_C3IR(work.data(), 3 * w, w, 1, t));
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c) {
                    const unsigned char* s = &pixels[3 * x];
                    const double v = static_cast<double>(t[c][0]) * s[0] + static_cast<double>(t[c][1]) * s[1] +
                                     static_cast<double>(t[c][2]) * s[2] + static_cast<double>(t[c][3]);
                    const int e = v <= 0 ? 0 : v >= 255 ? 255 : static_cast<int>(std::nearbyint(v));
                    ASSERT_EQ(work[3 * x + c], e) << m << ":" << x << "," << c;
                }
        });
    }
}

}  // namespace
