// Lookup tables of 16u images against an exact reference written here:
// ranges, lines rounded with ties to even, saturation, unsorted levels, the
// palette; in place against out of place; refusals.
#include <gtest/gtest.h>

#include <pictorel/Pictorel.h>

#include <climits>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "support/guarded_image.h"
#include "support/isa.h"

namespace {

using pictorel::test::AllocationFailure;
using pictorel::test::forEachIsa;
using pictorel::test::GuardedImage;

// Holds one lookup table. Interval k runs from levels[k] up to but not including levels[k + 1]. A
// range lookup needs one value per interval, so values is one shorter than levels; a line lookup
// needs a value at both ends, so the lengths match. The levels need not be sorted.
struct Levels {
    std::vector<int> levels, values;
};

// Clamps while the value is still 64 bits wide, since narrowing first could wrap a large result
// back into the pixel range.
int saturate16u(std::int64_t v) { return static_cast<int>(v < 0 ? 0 : (v > 65535 ? 65535 : v)); }

// a / b rounded to nearest, ties to even (b > 0), for |a| below 2^62.
std::int64_t roundDiv(std::int64_t a, std::int64_t b)
{
    std::int64_t q = a / b, r = a % b;
    // Division truncates toward zero, so a negative remainder is moved to the floor form with 0 <=
    // r < b. For -5 / 2, q = -2 and r = -1 become -3 and 1; that is a tie with q odd, so the
    // result is -2.
    if (r < 0) q -= 1, r += b;
    if (2 * r > b || (2 * r == b && (q & 1))) ++q;
    return q;
}

// The reference mapping; `linear` picks the line, otherwise the range value.
// Exact for levels and values whose differences multiply below 2^62.
int reference(int v, const Levels& t, bool linear)
{
    // The first matching interval wins, which settles overlaps in unsorted levels. Writing k + 1 <
    // size also keeps an empty table from wrapping the unsigned size.
    for (std::size_t k = 0; k + 1 < t.levels.size(); ++k) {
        // Widened before subtracting, because INT_MAX - INT_MIN does not fit an int.
        const std::int64_t lo = t.levels[k], hi = t.levels[k + 1];
        if (lo <= v && v < hi) {
            if (!linear) return saturate16u(t.values[k]);
            const std::int64_t dv = static_cast<std::int64_t>(t.values[k + 1]) - t.values[k];
            // Both terms share the denominator hi - lo, so rounding happens once. With levels {0,
            // 4}, values {10, 0} and v = 1 this is (10 * 4 + 1 * -10) / 4 = 7.5, which rounds to
            // 8.
            return saturate16u(roundDiv(static_cast<std::int64_t>(t.values[k]) * (hi - lo) + (v - lo) * dv, hi - lo));
        }
    }
    // A pixel outside the intervals passes through unchanged, and that includes one equal to the
    // last level of a sorted table.
    return v;
}

using LutFn = bool (*)(const unsigned short*, int, unsigned short*, int, int, int, const int*, const int*, int);
using LutInPlaceFn = bool (*)(unsigned short*, int, int, int, const int*, const int*, int);

// Runs both forms of a lookup on an image holding `pixels` (repeated to
// fill `width` x `height`), through the direct per-pixel path (small
// images, or no table memory) and the table path (large images).
void checkLut(LutFn fn, LutInPlaceFn inPlace, bool linear, const Levels& t, const std::vector<int>& pixels,
              const std::vector<int>& expected)
{
    for (const int width : {static_cast<int>(pixels.size()), 40000}) {
        SCOPED_TRACE("width " + std::to_string(width));
        // Source and destination get different row padding, so a step used for the wrong image
        // shows up in the second row.
        GuardedImage<Ipp16u> src(width, 2, 1, 6);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < width; ++x) src.at(x, y) = static_cast<Ipp16u>(pixels[x % pixels.size()]);
        forEachIsa([&](auto) {
            for (const bool failAllocations : {false, true}) {
                // The in-place call overwrites its image, so a new copy of the source is taken for
                // each run.
                GuardedImage<Ipp16u> dst(width, 2, 1, 10), same = src;
                {
                    // The failure object lives just for this block. The out-of-place form must
                    // still succeed while it exists, and it has to be gone before the comparisons
                    // below allocate memory of their own.
                    std::unique_ptr<AllocationFailure> fail(failAllocations ? new AllocationFailure : nullptr);
                    ASSERT_TRUE(fn(src.data(), src.step(), dst.data(), dst.step(), width, 2, t.values.data(),
                                   t.levels.data(), static_cast<int>(t.levels.size())));
                }
                for (int y = 0; y < 2; ++y)
                    for (int x = 0; x < width; ++x) {
                        const int i = x % static_cast<int>(pixels.size());
                        // A listed expectation takes precedence and the reference is then not
                        // evaluated. The tables spanning the whole int range depend on this, since
                        // their products can pass 64 bits in the reference.
                        const int want = expected.empty() ? reference(pixels[i], t, linear) : expected[i];
                        ASSERT_EQ(dst.at(x, y), want) << "pixel " << pixels[i];
                    }
                EXPECT_TRUE(dst.guardsIntact());
                // The in-place form is left out under failing allocations because it refuses then,
                // as RefusalsLeaveEveryImageUntouched checks.
                if (!failAllocations) {
                    ASSERT_TRUE(inPlace(same.data(), same.step(), width, 2, t.values.data(), t.levels.data(),
                                        static_cast<int>(t.levels.size())));
                    EXPECT_EQ(same.pixels(), dst.pixels());
                    EXPECT_TRUE(same.guardsIntact());
                }
            }
        });
    }
}

TEST(Lookup, RangesOfLevels)
{
    const Levels t{{0, 100, 200}, {7, 9}};
    // 99 still belongs to [0, 100) and 100 starts the next interval. 200 is the last level, so it
    // lies in no interval and keeps its value.
    checkLut(&Pictorel::LUT_16u_C1, &Pictorel::LUT_16u_C1I, false, t, {0, 99, 100, 199, 200, 65535},
             {7, 7, 9, 9, 200, 65535});
    // Unsorted levels: the lowest interval holding the pixel decides.
    const Levels unsorted{{0, 100, 50, 200}, {1, 2, 3}};
    // The intervals are [0, 100), the empty [100, 50) and [50, 200). 75 lies in the first and the
    // third and takes 1; the value 2 can never be chosen.
    checkLut(&Pictorel::LUT_16u_C1, &Pictorel::LUT_16u_C1I, false, unsorted, {75, 150, 0, 99, 100, 49, 200},
             {1, 3, 1, 1, 3, 1, 200});
    // Saturation, levels outside the pixel range.
    const Levels wide{{-10, 10, 70000}, {-5, 100000}};
    checkLut(&Pictorel::LUT_16u_C1, &Pictorel::LUT_16u_C1I, false, wide, {0, 9, 10, 65535}, {0, 0, 65535, 65535});
}

TEST(Lookup, LinesRoundToNearestEven)
{
    struct Case {
        Levels t;
        std::vector<int> pixels, expected;
    };
    // An empty interval end is tested too: 100 under {0, 100} is outside and stays 100. In the
    // falling full-range table the line is -1 - v, so every listed pixel saturates to 0. In the
    // last table 1 maps to just under 32768 and rounds up to it.
    const Case cases[] = {
        {{{0, 100}, {0, 1000}}, {50, 0, 99, 100, 65535}, {500, 0, 990, 100, 65535}},
        {{{0, 2}, {0, 1}}, {1}, {0}},              // 0.5 -> 0
        {{{0, 2}, {0, 3}}, {1}, {2}},              // 1.5 -> 2
        {{{0, 4}, {10, 0}}, {1, 3, 2}, {8, 2, 5}},  // falling line: 7.5 -> 8, 2.5 -> 2
        {{{0, 10}, {-100, 100}}, {0, 4, 9}, {0, 0, 80}},
        {{{0, 10}, {65000, 70000}}, {0, 1, 2, 9}, {65000, 65500, 65535, 65535}},
        {{{INT_MIN, INT_MAX}, {INT_MIN, INT_MAX}}, {0, 1, 12345, 65535}, {0, 1, 12345, 65535}},
        {{{INT_MIN, INT_MAX}, {INT_MAX, INT_MIN}}, {0, 1, 65535}, {0, 0, 0}},
        {{{0, 65536}, {0, INT_MAX}}, {1, 2, 65535}, {32768, 65535, 65535}},
    };
    for (const Case& k : cases) checkLut(&Pictorel::LUT_Linear_16u_C1R, &Pictorel::LUT_Linear_16u_C1IR, true, k.t, k.pixels, k.expected);
}

TEST(Lookup, RandomTablesAgainstTheReference)
{
    std::mt19937 gen(5);
    std::vector<int> pixels(997);
    for (int& p : pixels) p = static_cast<int>(gen() % 65536);
    for (int round = 0; round < 4; ++round) {
        Levels t;
        const int n = 2 + static_cast<int>(gen() % 16);
        for (int k = 0; k < n; ++k) {
            // Levels run from -2000 to 67999 and values from -60000 to 139999, so both reach past
            // the two ends of the pixel range and exercise saturation.
            t.levels.push_back(static_cast<int>(gen() % 70000) - 2000);
            t.values.push_back(static_cast<int>(gen() % 200000) - 60000);
        }
        // Odd rounds keep the levels in drawn order, which gives overlapping and empty intervals.
        if (round % 2 == 0) std::sort(t.levels.begin(), t.levels.end());
        checkLut(&Pictorel::LUT_Linear_16u_C1R, &Pictorel::LUT_Linear_16u_C1IR, true, t, pixels, {});
        // The range form takes one value fewer than the line form, so the last one is dropped. The
        // empty expectation makes checkLut use the reference.
        Levels r = t;
        r.values.pop_back();
        checkLut(&Pictorel::LUT_16u_C1, &Pictorel::LUT_16u_C1I, false, r, pixels, {});
    }
}

TEST(Lookup, Palette)
{
    std::vector<unsigned int> table(65536);
    // The product wraps modulo 2^32, and since the multiplier is odd no two entries are equal. A
    // wrong index therefore cannot yield the right colour.
    for (unsigned int i = 0; i < table.size(); ++i) table[i] = i * 2654435761u;
    GuardedImage<Ipp16u> src(4099, 2, 1, 2);
    src.fillRandom(8);
    // These two pixels differ only above bit 7, so with 8 bits both must select entry 0x34.
    src.at(0, 0) = 0x1234;
    src.at(1, 0) = 0x0034;
    for (const int bits : {1, 8, 16}) {
        forEachIsa([&](auto) {
            GuardedImage<Ipp32u> dst(4099, 2, 1, 8);
            ASSERT_TRUE(Pictorel::LUTPalette_16u32u_C1R(src.data(), src.step(), dst.data(), dst.step(), 4099, 2,
                                                        table.data(), bits));
            // The index is the low bits of the pixel: mask 1 for one bit, 0xFF for eight and
            // 0xFFFF for sixteen, which reaches the last of the 65536 entries.
            const unsigned mask = (1u << bits) - 1;
            for (int y = 0; y < 2; ++y)
                for (int x = 0; x < 4099; ++x) ASSERT_EQ(dst.at(x, y), table[src.at(x, y) & mask]);
            if (bits == 8) {
                EXPECT_EQ(dst.at(0, 0), table[0x34]);
                EXPECT_EQ(dst.at(1, 0), table[0x34]);
            }
            EXPECT_TRUE(dst.guardsIntact());
        });
    }
    GuardedImage<Ipp32u> dst(4, 2);
    const auto before = dst.pixels();
    for (const int bits : {0, 17, -1})
        EXPECT_FALSE(Pictorel::LUTPalette_16u32u_C1R(src.data(), src.step(), dst.data(), dst.step(), 4, 2,
                                                     table.data(), bits));
    // Steps below 2 x width (source) and 4 x width (destination) bytes.
    EXPECT_FALSE(Pictorel::LUTPalette_16u32u_C1R(src.data(), 7, dst.data(), dst.step(), 4, 2, table.data(), 8));
    // Four 32-bit pixels take 16 bytes, so 15 is one too few.
    EXPECT_FALSE(Pictorel::LUTPalette_16u32u_C1R(src.data(), src.step(), dst.data(), 15, 4, 2, table.data(), 8));
    EXPECT_FALSE(Pictorel::LUTPalette_16u32u_C1R(src.data(), src.step(), dst.data(), dst.step(), 4, 2, nullptr, 8));
    EXPECT_FALSE(Pictorel::LUTPalette_16u32u_C1R(src.data(), src.step(), dst.data(), dst.step(), 0, 2, table.data(), 8));
    EXPECT_EQ(dst.pixels(), before);
    EXPECT_TRUE(dst.guardsIntact());
}

TEST(Lookup, RefusalsLeaveEveryImageUntouched)
{
    // Three values suit both forms, as the range form reads just the first two. Each call below
    // thus fails for the one argument it spoils.
    const int levels[3] = {0, 100, 200}, values[3] = {7, 9, 11};
    GuardedImage<Ipp16u> src(5, 3), dst(5, 3);
    src.fillRandom(1);
    dst.fillRandom(2);
    const GuardedImage<Ipp16u> src0 = src, dst0 = dst;
    for (const LutFn fn : {static_cast<LutFn>(&Pictorel::LUT_16u_C1), static_cast<LutFn>(&Pictorel::LUT_Linear_16u_C1R)}) {
        // A single level forms no interval.
        EXPECT_FALSE(fn(src.data(), src.step(), dst.data(), dst.step(), 5, 3, values, levels, 1));
        EXPECT_FALSE(fn(nullptr, src.step(), dst.data(), dst.step(), 5, 3, values, levels, 3));
        EXPECT_FALSE(fn(src.data(), src.step(), nullptr, dst.step(), 5, 3, values, levels, 3));
        EXPECT_FALSE(fn(src.data(), src.step(), dst.data(), dst.step(), 5, 3, nullptr, levels, 3));
        EXPECT_FALSE(fn(src.data(), src.step(), dst.data(), dst.step(), 5, 3, values, nullptr, 3));
        EXPECT_FALSE(fn(src.data(), src.step(), dst.data(), dst.step(), 0, 3, values, levels, 3));
        EXPECT_FALSE(fn(src.data(), src.step(), dst.data(), dst.step(), 5, 0, values, levels, 3));
        EXPECT_FALSE(fn(src.data(), 0, dst.data(), dst.step(), 5, 3, values, levels, 3));
        // Five 16-bit pixels take 10 bytes, so a step of 9 is short by one.
        EXPECT_FALSE(fn(src.data(), src.step(), dst.data(), 9, 5, 3, values, levels, 3));
    }
    for (const LutInPlaceFn fn : {static_cast<LutInPlaceFn>(&Pictorel::LUT_16u_C1I),
                                  static_cast<LutInPlaceFn>(&Pictorel::LUT_Linear_16u_C1IR)}) {
        EXPECT_FALSE(fn(dst.data(), dst.step(), 5, 3, values, levels, 1));
        EXPECT_FALSE(fn(dst.data(), dst.step(), 0, 3, values, levels, 3));
        EXPECT_FALSE(fn(dst.data(), dst.step(), 5, 3, nullptr, levels, 3));
        // Declared after the other refusals, so it affects just the next call, whose arguments are
        // otherwise valid.
        AllocationFailure fail;
        EXPECT_FALSE(fn(dst.data(), dst.step(), 5, 3, values, levels, 3));
    }
    EXPECT_TRUE(src.bytesEqual(src0));
    EXPECT_TRUE(dst.bytesEqual(dst0));
}

}  // namespace
