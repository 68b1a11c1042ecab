// Canny edges from hand-built derivative images, and random gradients
// against a plain reference of the same rules written here.
#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <pictorel/Pictorel.h>

#include "support/guarded_image.h"
#include "support/isa.h"

namespace {

using pictorel::test::forEachIsa;
using pictorel::test::GuardedImage;
using pictorel::test::Isa;

// Derivative images in allocations of exactly their pixels.
struct Gradient {
    int w, h;
    // Members initialise in declaration order, so dx must stay ahead of dy, whose length is taken
    // from dx.
    std::vector<float> dx, dy;
    Gradient(int width, int height) : w(width), h(height), dx(std::size_t(width) * height), dy(dx.size()) {}
    void set(int x, int y, float gx, float gy)
    {
        dx[std::size_t(y) * w + x] = gx;
        dy[std::size_t(y) * w + x] = gy;
    }
};

// Runs Canny on every path in exactly the queried buffer at an odd address;
// returns the edge map of the last path, after checking that all agree.
std::vector<unsigned char> canny(Gradient& g, float low, float high)
{
    int size = 0;
    EXPECT_TRUE(Pictorel::CannyGetSize(g.w, g.h, &size));
    // A 5x4 image gives 64 + 80 + 168 = 312 bytes. EXPECT is used because ASSERT needs a function
    // that returns void.
    EXPECT_EQ(size, 64 + 4 * g.w * g.h + 24 * (g.w + 2));
    // One spare byte lets the buffer start at data() + 1 and still end where the allocation ends.
    std::vector<unsigned char> block(std::size_t(size) + 1);
    std::vector<unsigned char> first;
    const std::vector<float> dx = g.dx, dy = g.dy;
    forEachIsa([&](Isa) {
        GuardedImage<unsigned char> edges(g.w, g.h);
        EXPECT_TRUE(Pictorel::Canny_32f8u_C1(g.dx.data(), g.w * 4, g.dy.data(), g.w * 4, edges.data(), edges.step(),
                                             g.w, g.h, low, high, block.data() + 1));
        EXPECT_TRUE(edges.guardsIntact());
        EXPECT_EQ(g.dx, dx);  // only read
        EXPECT_EQ(g.dy, dy);
        // An empty map marks the first path; the images here have at least one pixel, so a stored
        // map is not empty.
        if (first.empty())
            first = edges.pixels();
        else
            EXPECT_EQ(edges.pixels(), first);
    });
    return first;
}

// The edge map as rows of '#' (255) and '.' (0).
std::vector<std::string> picture(const std::vector<unsigned char>& e, int w)
{
    std::vector<std::string> rows;
    for (std::size_t i = 0; i < e.size(); i += w) {
        std::string r;
        // A byte other than 0 or 255 becomes '?', which no expected picture contains, so it fails
        // the comparison.
        for (int x = 0; x < w; ++x) r += e[i + x] == 255 ? '#' : (e[i + x] == 0 ? '.' : '?');
        rows.push_back(r);
    }
    return rows;
}

// build receives a gradient of zeros and sets the pixels that matter; expected has the form
// picture() returns.
struct Case {
    const char* what;
    int w, h;
    std::function<void(Gradient&)> build;
    std::vector<std::string> expected;
};

TEST(Canny, HandBuiltDerivatives)
{
    // With these thresholds a magnitude of 3 is a candidate, 5 is still no more than that, and 6
    // is strong.
    const float low = 2, high = 5;
    const Case cases[] = {
        {"zero gradient: no edge", 4, 3, [](Gradient&) {}, {"....", "....", "...."}},
        {"a step edge gives one column", 6, 3,
         [](Gradient& g) {
             for (int y = 0; y < 3; ++y) {
                 // Columns 2 and 4 pass the low threshold but lose to the 10 beside them.
                 g.set(2, y, 5, 0);
                 g.set(3, y, 10, 0);
                 g.set(4, y, 5, 0);
             }
         },
         {"...#..", "...#..", "...#.."}},
        {"a magnitude equal to the high threshold is not strong", 3, 1, [](Gradient& g) { g.set(1, 0, 5, 0); },
         {"..."}},
        {"a candidate chain touching a strong pixel at a corner is kept", 5, 4,
         [](Gradient& g) {
             g.set(0, 0, 10, 0);
             // Zeros to the left and right let each of these pixels survive thinning; (2, 2)
             // becomes an edge through (1, 1), which touches the strong (0, 0).
             g.set(1, 1, 3, 0);
             g.set(2, 2, 3, 0);
             g.set(4, 3, 3, 0);  // a candidate of its own, not connected
         },
         {"#....", ".#...", "..#..", "....."}},
        {"a chain without a strong pixel is dropped", 4, 2,
         [](Gradient& g) {
             for (int x = 0; x < 4; ++x) g.set(x, 0, 0, 3);
         },
         {"....", "...."}},
        {"a ridge along x + y = 3 with dx = dy survives", 5, 5,
         [](Gradient& g) {
             // The squared magnitude is 16 + 16 = 32, above 25, so the ridge is strong. Across it
             // the neighbours are 0; a comparison along it would meet equal values and drop
             // pixels.
             for (int y = 0; y < 5; ++y)
                 for (int x = 0; x < 5; ++x)
                     if (x + y == 3) g.set(x, y, 4, 4);
         },
         {"...#.", "..#..", ".#...", "#....", "....."}},
        {"a ridge along x - y = 1 with dx = -dy survives", 5, 5,
         [](Gradient& g) {
             for (int y = 0; y < 5; ++y)
                 for (int x = 0; x < 5; ++x)
                     if (x - y == 1) g.set(x, y, 4, -4);
         },
         {".#...", "..#..", "...#.", "....#", "....."}},
        {"an edge in the first column", 3, 2,
         [](Gradient& g) {
             // The left neighbour is outside and counts 0. In the second row a dy of 1 beside a dx
             // of 8 still counts as horizontal, as 1 is below 0.414 * 8 = 3.3.
             g.set(0, 0, -8, 0);
             g.set(0, 1, -8, 1);
         },
         {"#..", "#.."}},
        {"a vertical gradient thins along columns", 3, 3,
         [](Gradient& g) {
             for (int x = 0; x < 3; ++x) {
                 // All three rows are above the high threshold; the outer two go because the 9
                 // between them is larger.
                 g.set(x, 0, 0, 6);
                 g.set(x, 1, 0, 9);
                 g.set(x, 2, 0, 6);
             }
         },
         {"...", "###", "..."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Gradient g(c.w, c.h);
        c.build(g);
        EXPECT_EQ(picture(canny(g, low, high), c.w), c.expected);
    }
}

// A serpentine of candidates through the whole image, fed by one strong
// pixel: every pixel of it is traced, in exactly the queried buffer.
TEST(Canny, LongChainFromOneStrongPixel)
{
    const int w = 40, h = 31;
    Gradient g(w, h);
    std::vector<unsigned char> want(std::size_t(w) * h, 0);
    for (int y = 0; y < h; y += 2)
        for (int x = 0; x < w; ++x) {
            g.set(x, y, 0, 4);  // rows: compared with the rows above and below
            want[std::size_t(y) * w + x] = 255;
        }
    for (int y = 1; y < h; y += 2) {
        // Rows two apart do not touch, so a turn is the one link between them: column 39 for y =
        // 1, column 0 for y = 3. The trace has to run the full length of each row.
        const int x = (y / 2) % 2 == 0 ? w - 1 : 0;  // the turns, alternately right and left
        // The gradient is horizontal here because a vertical one would be compared with the 4s
        // above and below and lose.
        g.set(x, y, 3, 0);
        want[std::size_t(y) * w + x] = 255;
    }
    // It sits at the very start of the chain: 16 rows of 40 and 15 turns, 655 pixels in all.
    g.set(0, 0, 0, 6);  // the one strong pixel
    EXPECT_EQ(canny(g, 2, 5), want);
}

// The rules, written plainly: neighbours outside count 0; hysteresis by a
// repeated sweep until nothing changes.
std::vector<unsigned char> reference(const Gradient& g, double low, double high)
{
    const int w = g.w, h = g.h;
    // Returns the squared magnitude, so the thresholds are squared too. The square of a float is
    // exact in double.
    auto mag = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= w || y >= h) return 0.0;
        const double a = g.dx[std::size_t(y) * w + x], b = g.dy[std::size_t(y) * w + x];
        return a * a + b * b;
    };
    const double t = 0.41421356237309504880;  // tan(pi / 8)
    std::vector<int> state(std::size_t(w) * h, 0);  // 0 none, 1 candidate, 2 edge
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double m = mag(x, y);
            // Written as a negation so that a NaN magnitude is skipped as well.
            if (!(m > low * low)) continue;
            const double gx = g.dx[std::size_t(y) * w + x], gy = g.dy[std::size_t(y) * w + x];
            double e, l;
            if (std::fabs(gy) <= t * std::fabs(gx)) {
                e = mag(x - 1, y);
                l = mag(x + 1, y);
            } else if (std::fabs(gx) <= t * std::fabs(gy)) {
                e = mag(x, y - 1);
                l = mag(x, y + 1);
            } else if (gx * gy > 0) {
                e = mag(x - 1, y - 1);
                l = mag(x + 1, y + 1);
            } else {
                e = mag(x + 1, y - 1);
                l = mag(x - 1, y + 1);
            }
            // Strict on one side and not on the other, so one of two equal neighbours stays: for
            // 5, 5 in a row the left one passes (5 > 0, 5 >= 5) and the right one fails (5 > 5).
            if (m > e && m >= l) state[std::size_t(y) * w + x] = m > high * high ? 2 : 1;
        }
    // A state changes from 1 to 2 and not back, so each further sweep starts with fewer candidates
    // and the loop ends.
    for (bool changed = true; changed;) {
        changed = false;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                if (state[std::size_t(y) * w + x] != 1) continue;
                for (int j = -1; j <= 1; ++j)
                    for (int i = -1; i <= 1; ++i) {
                        const int u = x + i, v = y + j;
                        if (u >= 0 && v >= 0 && u < w && v < h && state[std::size_t(v) * w + u] == 2) {
                            state[std::size_t(y) * w + x] = 2;
                            changed = true;
                        }
                    }
            }
    }
    std::vector<unsigned char> out;
    for (int s : state) out.push_back(s == 2 ? 255 : 0);
    return out;
}

TEST(Canny, RandomGradientsAgainstAPlainReference)
{
    std::mt19937 gen(7);
    for (auto [w, h] : {std::pair{1, 1}, {50, 40}, {7, 90}}) {
        Gradient g(w, h);
        for (std::size_t i = 0; i < g.dx.size(); ++i) {
            // Magnitudes reach about 14, so thresholds of 3 and 8 can leave pixels of all three
            // states.
            g.dx[i] = std::uniform_real_distribution<float>(-10, 10)(gen);
            g.dy[i] = std::uniform_real_distribution<float>(-10, 10)(gen);
        }
        EXPECT_EQ(canny(g, 3, 8), reference(g, 3, 8));
    }
}

TEST(Canny, RefusedArgumentsWriteNothing)
{
    const int w = 5, h = 4;
    // The case with a step of w * 4 + 2 uses one row fewer and stays inside the array: 2 * 22 + 20
    // = 64 of 84 bytes.
    std::vector<float> dx(w * h + 1, 1.f), dy(w * h + 1, 1.f);
    int size = 0;
    ASSERT_TRUE(Pictorel::CannyGetSize(w, h, &size));
    std::vector<unsigned char> buf(size);
    const struct {
        const char* what;
        float* dx;
        float* dy;
        int dxStep, w, h;
        float low, high;
        bool nullBuffer;
    } cases[] = {
        {"low above high", dx.data(), dy.data(), w * 4, w, h, 6, 5, false},
        {"low below 0", dx.data(), dy.data(), w * 4, w, h, -1, 5, false},
        {"NaN low", dx.data(), dy.data(), w * 4, w, h, NAN, 5, false},
        {"NaN high", dx.data(), dy.data(), w * 4, w, h, 1, NAN, false},
        {"null dx", nullptr, dy.data(), w * 4, w, h, 1, 5, false},
        {"null dy", dx.data(), nullptr, w * 4, w, h, 1, 5, false},
        {"null buffer", dx.data(), dy.data(), w * 4, w, h, 1, 5, true},
        {"width 0", dx.data(), dy.data(), w * 4, 0, h, 1, 5, false},
        {"dx step short", dx.data(), dy.data(), w * 4 - 4, w, h, 1, 5, false},
        {"dx step not a multiple of 4", dx.data(), dy.data(), w * 4 + 2, w, h - 1, 1, 5, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        forEachIsa([&](Isa) {
            GuardedImage<unsigned char> edges(w, h), untouched(w, h);
            EXPECT_FALSE(Pictorel::Canny_32f8u_C1(c.dx, c.dxStep, c.dy, w * 4, edges.data(), edges.step(), c.w, c.h,
                                                  c.low, c.high, c.nullBuffer ? nullptr : buf.data()));
            EXPECT_TRUE(edges.bytesEqual(untouched));
        });
    }
    int s = 77;
    EXPECT_FALSE(Pictorel::CannyGetSize(0, 5, &s));
    EXPECT_FALSE(Pictorel::CannyGetSize(5, -1, &s));
    // The 4 * 30000 * 30000 part alone is 3.6 billion, more than an int holds. The 77 in s must
    // survive each refused query.
    EXPECT_FALSE(Pictorel::CannyGetSize(30000, 30000, &s));
    EXPECT_EQ(s, 77);
    EXPECT_FALSE(Pictorel::CannyGetSize(5, 5, nullptr));
}

}  // namespace
