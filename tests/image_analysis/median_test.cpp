// The median filter against a sort written here, on sources that hold
// exactly the margin the window reaches, with NaN, infinities and signed
// zeros among the values.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include <gtest/gtest.h>
#include <pictorel/Pictorel.h>

#include "filter_support.h"
#include "support/guarded_image.h"
#include "support/isa.h"

namespace {

using pictorel::test::AllocationFailure;
using pictorel::test::forEachIsa;
using pictorel::test::GuardedImage;
using pictorel::test::Isa;
using pictorel::test::MarginImage;

// -inf < ... < -0 < +0 < ... < +inf < NaN.
bool before(float a, float b)
{
    // NaN is before nothing, itself included, so NaNs rank as equivalent and gather at the end.
    // std::sort needs such a consistent order, which a plain < on floats does not give once NaN is
    // present.
    if (std::isnan(a)) return false;
    if (std::isnan(b)) return true;
    // The two zeros compare equal, so the sign bit has to separate them.
    if (a == b) return std::signbit(a) && !std::signbit(b);
    return a < b;
}

// Results are compared as bits, because with == a NaN would differ from itself and -0 would pass
// for +0.
std::uint32_t bitsOf(float v)
{
    std::uint32_t b;
    std::memcpy(&b, &v, 4);
    return b;
}

struct Window {
    int mw, mh, ax, ay;
};

// The source of a window: anchor.x columns left, mw - 1 - ax right, ay rows
// above, mh - 1 - ay below.
MarginImage<float> sourceFor(const Window& m, int w, int h, std::uint32_t seed)
{
    // A 7 x 3 window with anchor (1, 2) gets 1 column left, 5 right, 2 rows above and none below.
    MarginImage<float> src(w, h, 1, m.ax, m.mw - 1 - m.ax, m.ay, m.mh - 1 - m.ay);
    src.fillRandom(seed, -10, 10);
    std::mt19937 gen(seed);
    // The zeros are listed twice, so half of the inserted values are zeros and medians among mixed
    // signs become more likely.
    const float specials[] = {NAN, -NAN, INFINITY, -INFINITY, 0.f, -0.f, 0.f, -0.f};
    for (float& v : src.all())
        if (gen() % 5 == 0) v = specials[gen() % std::size(specials)];
    return src;
}

std::vector<std::uint32_t> reference(const MarginImage<float>& src, const Window& m, int w, int h)
{
    std::vector<std::uint32_t> out;
    std::vector<float> values;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            values.clear();
            for (int j = 0; j < m.mh; ++j)
                for (int i = 0; i < m.mw; ++i) values.push_back(src.at(x - m.ax + i, y - m.ay + j));
            std::sort(values.begin(), values.end(), before);
            // The window sizes used here are odd, so this is the true middle: index 4 of 9 values.
            const float med = values[(values.size() - 1) / 2];
            // Whatever sign or payload the middle NaN has, the expected result is this one bit
            // pattern.
            out.push_back(std::isnan(med) ? 0x7FC00000u : bitsOf(med));
        }
    return out;
}

std::vector<std::uint32_t> bits(const GuardedImage<float>& img)
{
    std::vector<std::uint32_t> out;
    for (float v : img.pixels()) out.push_back(bitsOf(v));
    return out;
}

TEST(FilterMedian, MatchesASortOfTheWindow)
{
    // The anchors include corners and edges of the window, so the margin often lies on one side
    // only.
    const Window windows[] = {{1, 1, 0, 0}, {3, 1, 2, 0}, {1, 5, 0, 1}, {3, 3, 1, 1}, {3, 3, 0, 2},
                              {5, 5, 2, 2}, {5, 5, 4, 0}, {7, 3, 1, 2}, {7, 7, 3, 3}, {9, 7, 8, 3}};
    const std::pair<int, int> regions[] = {{1, 1}, {37, 3}, {130, 2}};
    for (const Window& m : windows)
        for (auto [w, h] : regions) {
            SCOPED_TRACE(testing::Message() << m.mw << "x" << m.mh << " anchor " << m.ax << "," << m.ay << " region "
                                            << w << "x" << h);
            // The seed depends on the case, so the images vary while a failing case can be
            // repeated exactly.
            const MarginImage<float> src = sourceFor(m, w, h, static_cast<std::uint32_t>(w * 131 + m.mw * 7 + m.ay));
            const std::vector<std::uint32_t> want = reference(src, m, w, h);
            forEachIsa([&](Isa) {
                GuardedImage<float> dst(w, h);
                ASSERT_TRUE(Pictorel::FilterMedian_32f_C1(src.origin(), src.step(), dst.data(), dst.step(), w, h,
                                                          m.mw, m.mh, m.ax, m.ay));
                EXPECT_EQ(bits(dst), want);
                EXPECT_TRUE(dst.guardsIntact());
            });
        }
}

TEST(FilterMedian, ReplacesAnIsolatedOutlier)
{
    MarginImage<float> src(3, 3, 1, 1);
    src.fillWith([](int x, int y) { return float(x + y); }, 1, 1);
    // Set after the fill, which would otherwise overwrite it. Sorted, the window reads 0 1 1 2 2 2
    // 3 3 1000 with 2 in the middle.
    src.at(1, 1) = 1000.f;
    forEachIsa([&](Isa) {
        GuardedImage<float> dst(3, 3);
        ASSERT_TRUE(Pictorel::FilterMedian_32f_C1(src.origin(), src.step(), dst.data(), dst.step(), 3, 3, 3, 3, 1, 1));
        EXPECT_EQ(dst.at(1, 1), 2.f);  // the median of 0 1 2 1 2 3 2 3 1000
    });
}

TEST(FilterMedian, RefusedArgumentsWriteNothing)
{
    // The margin of 4 is more than a 3 x 3 window needs, so no case lacks source pixels.
    MarginImage<float> src(6, 5, 1, 4);
    const float* s = src.origin();
    const int ss = src.step();
    // The short step is 28 bytes. That holds the 6 pixels of the region, but a 3-wide window reads
    // 6 + 2 = 8 floats per row, or 32 bytes.
    const struct {
        const char* what;
        const float* src;
        int srcStep, w, h, mw, mh, ax, ay;
    } cases[] = {
        {"2x3 window", s, ss, 6, 5, 2, 3, 0, 1},     {"3x2 window", s, ss, 6, 5, 3, 2, 1, 0},
        {"0x3 window", s, ss, 6, 5, 0, 3, 0, 1},     {"anchor x outside", s, ss, 6, 5, 3, 3, 3, 1},
        {"anchor y below 0", s, ss, 6, 5, 3, 3, 1, -1}, {"null source", nullptr, ss, 6, 5, 3, 3, 1, 1},
        {"width 0", s, ss, 0, 5, 3, 3, 1, 1},        {"height 0", s, ss, 6, 0, 3, 3, 1, 1},
        {"source step below the window's row", s, 7 * 4, 6, 5, 3, 3, 1, 1},
        {"source step 0", s, 0, 6, 5, 3, 3, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        forEachIsa([&](Isa) {
            GuardedImage<float> dst(6, 5), untouched(6, 5);
            EXPECT_FALSE(Pictorel::FilterMedian_32f_C1(c.src, c.srcStep, dst.data(), dst.step(), c.w, c.h, c.mw, c.mh,
                                                       c.ax, c.ay));
            EXPECT_TRUE(dst.bytesEqual(untouched));
        });
    }
}

// Windows beyond the selection network take scratch memory; without it the
// filter writes nothing.
TEST(FilterMedian, LargeWindowWithoutScratchWritesNothing)
{
    MarginImage<float> src(4, 3, 1, 4);
    forEachIsa([&](Isa) {
        // Both images are created before the failure object, so their own memory is not affected
        // by it.
        GuardedImage<float> dst(4, 3), untouched(4, 3);
        AllocationFailure failing;
        EXPECT_FALSE(Pictorel::FilterMedian_32f_C1(src.origin(), src.step(), dst.data(), dst.step(), 4, 3, 9, 9, 4, 4));
        EXPECT_TRUE(dst.bytesEqual(untouched));
    });
}

}  // namespace
