// The Wiener filter against a double reference of the local-statistics
// filter written here, and its work-buffer query.
#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>
#include <pictorel/Pictorel.h>

#include "filter_support.h"
#include "support/guarded_image.h"
#include "support/isa.h"

namespace {

using pictorel::test::forEachIsa;
using pictorel::test::GuardedImage;
using pictorel::test::Isa;
using pictorel::test::MarginImage;

// The anchor (ax, ay) is the treated pixel's position inside the mw by mh window, so pixel x is
// filtered from columns x - ax to x - ax + mw - 1, and rows work alike.
struct Window {
    int mw, mh, ax, ay;
};

// The margins are exactly the window's reach beyond the region: {5, 5, 0, 4} needs 0 columns left,
// 4 right, 4 rows above and 0 below.
MarginImage<float> sourceFor(const Window& m, int w, int h)
{
    return MarginImage<float>(w, h, 1, m.ax, m.mw - 1 - m.ax, m.ay, m.mh - 1 - m.ay);
}

// Mean and population variance of each window, two passes in double.
void stats(const MarginImage<float>& src, const Window& m, int x, int y, double& mean, double& var)
{
    const double n = double(m.mw) * m.mh;
    double s = 0;
    for (int j = 0; j < m.mh; ++j)
        for (int i = 0; i < m.mw; ++i) s += src.at(x - m.ax + i, y - m.ay + j);
    mean = s / n;
    double q = 0;
    for (int j = 0; j < m.mh; ++j)
        for (int i = 0; i < m.mw; ++i) {
            // Near the edges these coordinates leave the region: x = 0 with ax = 1 starts at
            // column -1, which lies in the margin.
            const double d = src.at(x - m.ax + i, y - m.ay + j) - mean;
            q += d * d;
        }
    var = q / n;
}

// Values are pushed row by row, so pixel (x, y) ends up at index y * w + x.
std::vector<double> reference(const MarginImage<float>& src, const Window& m, int w, int h, float noise)
{
    double n = noise;
    // A noise of 0 asks for an estimate: the mean of the local variances over the whole region,
    // which needs a full pass before any pixel can be filtered.
    if (noise == 0) {
        double total = 0, mean, var;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                stats(src, m, x, y, mean, var);
                total += var;
            }
        n = total / (double(w) * h);
    }
    std::vector<double> out;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double mean, var;
            stats(src, m, x, y, mean, var);
            // The first branch also covers var == 0, since n is never negative here, and so avoids
            // dividing by zero. Otherwise the deviation from the mean is scaled down: var 0.08 and
            // n 0.01 give a gain of 0.875, so a pixel of 0.9 over a mean of 0.5 becomes 0.85.
            out.push_back(var <= n ? mean : mean + (var - n) / var * (src.at(x, y) - mean));
        }
    return out;
}

int bufferFor(int w, int h, const Window& m)
{
    // EXPECT rather than ASSERT, because gtest's fatal assertions can only be used in functions
    // returning void.
    int size = -1;
    EXPECT_TRUE(Pictorel::FilterWienerGetBufferSize(w, h, m.mw, m.mh, 1, &size));
    return size;
}

TEST(FilterWiener, AgainstADoubleReference)
{
    const Window windows[] = {{3, 3, 1, 1}, {5, 5, 0, 4}, {2, 2, 1, 0}, {7, 3, 6, 2}};
    const std::pair<int, int> regions[] = {{1, 1}, {23, 5}, {70, 3}};
    for (const Window& m : windows)
        for (auto [w, h] : regions)
            for (float noise : {0.f, 0.01f, 0.5f}) {
                SCOPED_TRACE(testing::Message() << m.mw << "x" << m.mh << " region " << w << "x" << h << " noise "
                                                << noise);
                MarginImage<float> src = sourceFor(m, w, h);
                src.fillRandom(static_cast<std::uint32_t>(w * m.mw + h), 0, 1);
                const std::vector<double> want = reference(src, m, w, h, noise);
                // The spare byte lets the filter receive data() + 1, an odd address, so it must
                // not rely on an aligned work buffer.
                std::vector<unsigned char> block(bufferFor(w, h, m) + 1);
                forEachIsa([&](Isa) {
                    GuardedImage<float> dst(w, h);
                    float level = noise;
                    ASSERT_TRUE(Pictorel::FilterWiener_32f_C1(src.origin(), src.step(), dst.data(), dst.step(), w,
                                                              h, m.mw, m.mh, m.ax, m.ay, &level, block.data() + 1));
                    EXPECT_EQ(level, noise);  // only read
                    EXPECT_TRUE(dst.guardsIntact());
                    const std::vector<float> got = dst.pixels();
                    // The tolerance is absolute, 1e-5, up to a magnitude of 1 and relative above
                    // it.
                    for (std::size_t i = 0; i < got.size(); ++i)
                        ASSERT_NEAR(got[i], want[i], 1e-5 * std::max(1.0, std::fabs(want[i]))) << i;
                });
            }
}

TEST(FilterWiener, ConstantImageIsUnchanged)
{
    const Window m{5, 3, 2, 1};
    MarginImage<float> src = sourceFor(m, 9, 4);
    for (float& v : src.all()) v = 0.37f;
    std::vector<unsigned char> block(bufferFor(9, 4, m) + 1);
    forEachIsa([&](Isa) {
        // With noise 0 the estimate is 0 as well, so this is the 0 <= 0 case, where the mean must
        // be returned instead of 0 / 0.
        for (float noise : {0.f, 0.2f}) {
            GuardedImage<float> dst(9, 4);
            ASSERT_TRUE(Pictorel::FilterWiener_32f_C1(src.origin(), src.step(), dst.data(), dst.step(), 9, 4, m.mw,
                                                      m.mh, m.ax, m.ay, &noise, block.data() + 1));
            // Compared exactly: averaging fifteen equal samples has to give back the very same
            // float.
            for (float v : dst.pixels()) EXPECT_EQ(v, 0.37f);
        }
    });
}

TEST(FilterWiener, RefusedArgumentsWriteNothing)
{
    const Window m{3, 3, 1, 1};
    MarginImage<float> src = sourceFor(m, 6, 4);
    std::vector<unsigned char> block(bufferFor(6, 4, m) + 1);
    unsigned char* b = block.data() + 1;
    // Each row spoils one thing in an otherwise valid call. The 1-wide and 1-high windows also
    // move the anchor to 0, so that only the size is out of range, and anchor 3 is just past the
    // last column of a 3-wide window.
    const struct {
        const char* what;
        float noise;
        int mw, mh, ax, ay;
        bool nullNoise, nullBuffer;
    } cases[] = {
        {"noise 1.0", 1.0f, 3, 3, 1, 1, false, false},  {"noise -0.1", -0.1f, 3, 3, 1, 1, false, false},
        {"noise NaN", NAN, 3, 3, 1, 1, false, false},    {"1x3 window", 0.1f, 1, 3, 0, 1, false, false},
        {"3x1 window", 0.1f, 3, 1, 1, 0, false, false},  {"anchor outside", 0.1f, 3, 3, 3, 1, false, false},
        {"null noise", 0.1f, 3, 3, 1, 1, true, false},   {"null buffer", 0.1f, 3, 3, 1, 1, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        forEachIsa([&](Isa) {
            // The second image is never passed to the filter and serves as the picture of an
            // unwritten destination.
            GuardedImage<float> dst(6, 4), untouched(6, 4);
            float level = c.noise;
            EXPECT_FALSE(Pictorel::FilterWiener_32f_C1(src.origin(), src.step(), dst.data(), dst.step(), 6, 4, c.mw,
                                                       c.mh, c.ax, c.ay, c.nullNoise ? nullptr : &level,
                                                       c.nullBuffer ? nullptr : b));
            EXPECT_TRUE(dst.bytesEqual(untouched));
        });
    }
}

TEST(FilterWiener, BufferSizeFollowsTheFormula)
{
    for (int channels = 1; channels <= 4; ++channels)
        for (auto [w, mw] : {std::pair{1, 2}, {100, 3}, {4096, 5}}) {
            int size = -1;
            ASSERT_TRUE(Pictorel::FilterWienerGetBufferSize(w, 7, mw, 3, channels, &size));
            // Height plays no part in the size. For example w = 100, mw = 3 and 2 channels give 64
            // + 32 * 102 = 3328.
            EXPECT_EQ(size, 64 + 16 * channels * (w + mw - 1));
        }
    // The last two rows overflow int: INT_MAX - 4 + 3 - 1 still fits, but not once multiplied by
    // 16.
    const struct {
        int w, h, mw, mh, channels;
    } refused[] = {{0, 5, 3, 3, 1},  {5, 0, 3, 3, 1}, {5, 5, 1, 3, 1},      {5, 5, 3, 1, 1},
                   {5, 5, 3, 3, 0},  {5, 5, 3, 3, 5}, {INT_MAX - 4, 1, 3, 3, 1}, {1, 1, INT_MAX, 3, 4}};
    for (const auto& r : refused) {
        // A refused query must leave the caller's value alone, so 77 has to survive.
        int size = 77;
        EXPECT_FALSE(Pictorel::FilterWienerGetBufferSize(r.w, r.h, r.mw, r.mh, r.channels, &size));
        EXPECT_EQ(size, 77);
    }
    EXPECT_FALSE(Pictorel::FilterWienerGetBufferSize(5, 5, 3, 3, 1, nullptr));
}

}  // namespace
