// The 8-connected flood fill against a plain reference, in exactly the
// queried work buffer.
#include <climits>
#include <cstdint>
#include <random>
#include <vector>

#include <gtest/gtest.h>
#include <pictorel/Pictorel.h>

#include "support/guarded_image.h"
#include "support/isa.h"

namespace {

using pictorel::test::forEachIsa;
using pictorel::test::GuardedImage;
using pictorel::test::Isa;

// Builds a fresh guarded image from a row-major pixel vector. fill calls it again for each
// dispatch path, because the flood fill overwrites its input and the next path must start from the
// same pixels.
GuardedImage<unsigned char> imageOf(int w, int h, const std::vector<unsigned char>& px)
{
    GuardedImage<unsigned char> img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.at(x, y) = px[std::size_t(y) * w + x];
    return img;
}

// Fills in every dispatch path, in exactly the queried buffer at an odd
// address; returns the image of the last path after checking they agree.
std::vector<unsigned char> fill(int w, int h, const std::vector<unsigned char>& px, int sx, int sy, unsigned char v)
{
    int size = 0;
    EXPECT_TRUE(Pictorel::FloodFillGetSize(w, h, &size));
    EXPECT_EQ(size, 64 + 4 * (w + 1) * h);
    // One byte more than the queried size, and the call gets data() + 1. The work area therefore
    // starts at an odd address and ends exactly where the vector ends. For 3 x 3 the size is 64 +
    // 4 * 4 * 3 = 112 in a block of 113.
    std::vector<unsigned char> block(std::size_t(size) + 1);
    std::vector<unsigned char> first;
    forEachIsa([&](Isa) {
        GuardedImage<unsigned char> img = imageOf(w, h, px);
        EXPECT_TRUE(Pictorel::FloodFill_8Con_8u_C1IR(img.data(), img.step(), w, h, sx, sy, v, block.data() + 1));
        EXPECT_TRUE(img.guardsIntact());
        // An empty vector marks the first path, which works because the callers pass images with
        // at least one pixel.
        if (first.empty())
            first = img.pixels();
        else
            EXPECT_EQ(img.pixels(), first);
    });
    return first;
}

// Takes px by value, so the parameter is both the working copy and the result.
std::vector<unsigned char> reference(int w, int h, std::vector<unsigned char> px, int sx, int sy, unsigned char v)
{
    const unsigned char old = px[std::size_t(sy) * w + sx];
    // Without this return a painted pixel would still equal old and be pushed again without end.
    if (old == v) return px;
    std::vector<std::pair<int, int>> todo{{sx, sy}};
    // Pixels are painted when they are pushed, not when they are popped, so none enters the list
    // twice.
    px[std::size_t(sy) * w + sx] = v;
    while (!todo.empty()) {
        auto [x, y] = todo.back();
        todo.pop_back();
        for (int j = -1; j <= 1; ++j)
            for (int i = -1; i <= 1; ++i) {
                const int u = x + i, t = y + j;
                // The bounds are tested before the index is formed. The centre, i = j = 0, already
                // holds v and drops out through the comparison with old.
                if (u < 0 || t < 0 || u >= w || t >= h || px[std::size_t(t) * w + u] != old) continue;
                px[std::size_t(t) * w + u] = v;
                todo.push_back({u, t});
            }
    }
    return px;
}

TEST(FloodFill, SmallCases)
{
    const std::vector<unsigned char> ring{0, 0, 0, 0, 1, 0, 0, 0, 0};
    EXPECT_EQ(fill(3, 3, ring, 0, 0, 9), (std::vector<unsigned char>{9, 9, 9, 9, 1, 9, 9, 9, 9}));
    EXPECT_EQ(fill(3, 3, ring, 1, 1, 9), (std::vector<unsigned char>{0, 0, 0, 0, 9, 0, 0, 0, 0}));
    // Touching only at a corner is connected.
    const std::vector<unsigned char> diagonal{5, 0, 0, 0, 5, 0, 0, 0, 5};
    EXPECT_EQ(fill(3, 3, diagonal, 0, 0, 2), (std::vector<unsigned char>{2, 0, 0, 0, 2, 0, 0, 0, 2}));
    // A seed that holds the new value changes nothing.
    EXPECT_EQ(fill(3, 3, diagonal, 1, 0, 0), diagonal);
}

// A serpentine corridor between walls: one fill runs its whole length; and
// an image of one value fills completely.
TEST(FloodFill, MazeAndWholeImage)
{
    const int w = 61, h = 41;
    std::vector<unsigned char> maze(std::size_t(w) * h, 0);
    for (int y = 1; y < h; y += 2)
        for (int x = 0; x < w; ++x) maze[std::size_t(y) * w + x] = 1;
    // Row 1 opens at the right end, row 3 at the left, row 5 at the right again. The path covers
    // 21 full rows of 61 pixels and 20 openings, 1301 pixels in all.
    for (int y = 1; y < h; y += 2) maze[std::size_t(y) * w + ((y / 2) % 2 == 0 ? w - 1 : 0)] = 0;  // the turns
    EXPECT_EQ(fill(w, h, maze, 0, 0, 7), reference(w, h, maze, 0, 0, 7));
    const std::vector<unsigned char> flat(std::size_t(w) * h, 3);
    EXPECT_EQ(fill(w, h, flat, w / 2, h / 2, 4), std::vector<unsigned char>(flat.size(), 4));
}

// A checkerboard joined only at corners: every run is one pixel, the most
// runs a row can hold (half the width, rounded up), all in exactly the
// queried buffer.
TEST(FloodFill, CheckerboardOfSinglePixelRuns)
{
    // At width 1 the neighbours above and below have the other value, so the fill stops at its
    // seed. At width 41 a row that starts with 100 holds 21 runs.
    for (auto [w, h] : {std::pair{41, 31}, {1, 7}, {3, 3}, {64, 9}}) {
        std::vector<unsigned char> board(std::size_t(w) * h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) board[std::size_t(y) * w + x] = (x + y) % 2 ? 200 : 100;
        EXPECT_EQ(fill(w, h, board, 0, 0, 7), reference(w, h, board, 0, 0, 7));
        // The far corner has the value of the first one except at 64 x 9, where 63 + 8 is odd and
        // the seed sits on a 200.
        EXPECT_EQ(fill(w, h, board, w - 1, h - 1, 7), reference(w, h, board, w - 1, h - 1, 7));
    }
}

TEST(FloodFill, RandomTwoValuedImagesAgainstAPlainReference)
{
    std::mt19937 gen(5);
    for (auto [w, h] : {std::pair{1, 1}, {1, 30}, {30, 1}, {40, 25}}) {
        for (int trial = 0; trial < 4; ++trial) {
            std::vector<unsigned char> px(std::size_t(w) * h);
            // The new value 30 occurs in neither class, so the seed is always repainted and the
            // early return of the reference is never taken.
            for (auto& v : px) v = gen() % 100 < 55 ? 10 : 20;
            const int sx = int(gen() % w), sy = int(gen() % h);
            EXPECT_EQ(fill(w, h, px, sx, sy, 30), reference(w, h, px, sx, sy, 30));
        }
    }
}

TEST(FloodFill, RefusedArgumentsChangeNothing)
{
    const int w = 5, h = 4;
    int size = 0;
    ASSERT_TRUE(Pictorel::FloodFillGetSize(w, h, &size));
    std::vector<unsigned char> buf(size);
    const struct {
        const char* what;
        // stepLess is subtracted from the image's own step, so 0 keeps the step valid and the row
        // tests a different argument.
        int x, y, w, h, stepLess;
        bool nullBuffer;
    } cases[] = {
        {"seed left", -1, 0, w, h, 0, false},   {"seed right", w, 0, w, h, 0, false},
        {"seed above", 0, -1, w, h, 0, false},  {"seed below", 0, h, w, h, 0, false},
        {"width 0", 0, 0, 0, h, 0, false},      {"null buffer", 0, 0, w, h, 0, true},
        {"step short", 0, 0, w, h, 25, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        forEachIsa([&](Isa) {
            GuardedImage<unsigned char> img(w, h), untouched(w, h);
            EXPECT_FALSE(Pictorel::FloodFill_8Con_8u_C1IR(img.data(), img.step() - c.stepLess, c.w, c.h, c.x, c.y, 1,
                                                         c.nullBuffer ? nullptr : buf.data()));
            EXPECT_TRUE(img.bytesEqual(untouched));
        });
    }
    EXPECT_FALSE(Pictorel::FloodFill_8Con_8u_C1IR(nullptr, 8, w, h, 0, 0, 1, buf.data()));
    // The 77 must survive the refusals below. Sizes 0 x 5 and 5 x 0 would give 84 and 64 by the
    // formula, so they are refused for being empty, while INT_MAX x 2 needs more than an int can
    // hold.
    int s = 77;
    EXPECT_FALSE(Pictorel::FloodFillGetSize(0, 5, &s));
    EXPECT_FALSE(Pictorel::FloodFillGetSize(5, 0, &s));
    EXPECT_FALSE(Pictorel::FloodFillGetSize(INT_MAX, 2, &s));
    EXPECT_EQ(s, 77);
    EXPECT_FALSE(Pictorel::FloodFillGetSize(5, 5, nullptr));
}

}  // namespace
