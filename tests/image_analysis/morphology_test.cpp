// 3x3 dilation and erosion against a plain reference over the image framed
// by its replicated edges; the in-place forms against the out-of-place ones.
#include <climits>
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include <gtest/gtest.h>
#include <pictorel/Pictorel.h>

#include "support/guarded_image.h"
#include "support/isa.h"

namespace {

using pictorel::test::AllocationFailure;
using pictorel::test::forEachIsa;
using pictorel::test::GuardedImage;
using pictorel::test::Isa;

using OutOfPlace = bool (*)(const unsigned char*, int, unsigned char*, int, int, int);
using InPlace = bool (*)(unsigned char*, int, int, int);

// Ties the two forms of one operation to the flag that selects its reference. The tests loop over
// these records, so an operation added to kMembers is covered by all of them.
struct Member {
    const char* name;
    OutOfPlace out;
    InPlace in;
    bool dilate;
};
const Member kMembers[] = {
    {"Dilate3x3", Pictorel::Dilate3x3_8u_C1, Pictorel::Dilate3x3_8u_C1I, true},
    {"Erode3x3", Pictorel::Erode3x3_8u_C1, Pictorel::Erode3x3_8u_C1I, false},
};

// A w x h image in an allocation of exactly its pixels (step w).
std::vector<unsigned char> tight(int w, int h, std::uint32_t seed, int values)
{
    std::mt19937 gen(seed);
    std::vector<unsigned char> px(std::size_t(w) * h);
    // With 256 values the low byte of the draw is used. Otherwise the draws are spread evenly from
    // 0 to 255, so 2 values give just 0 and 255. values must be at least 2, or the divisor becomes
    // 0.
    for (auto& v : px) v = static_cast<unsigned char>(values == 256 ? gen() : gen() % values * 255 / (values - 1));
    return px;
}

std::vector<unsigned char> reference(const std::vector<unsigned char>& px, int w, int h, bool dilate)
{
    std::vector<unsigned char> out;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Starts from the neutral value, 0 for a maximum and 255 for a minimum, so the first
            // pixel read replaces or equals it.
            int best = dilate ? 0 : 255;
            for (int j = -1; j <= 1; ++j)
                for (int i = -1; i <= 1; ++i) {
                    // Clamping the coordinates repeats the edge pixels outward without building a
                    // frame. In a 1 x 1 image all nine reads give the same pixel.
                    const int u = std::clamp(x + i, 0, w - 1), v = std::clamp(y + j, 0, h - 1);
                    const int p = px[std::size_t(v) * w + u];
                    best = dilate ? std::max(best, p) : std::min(best, p);
                }
            out.push_back(static_cast<unsigned char>(best));
        }
    return out;
}

TEST(Morphology, AgainstTheFramedReference)
{
    // Widths and heights of 1 and 2 make opposite borders meet in one window, and 5000 gives long
    // rows.
    const std::pair<int, int> regions[] = {{1, 1}, {1, 5}, {6, 1}, {2, 2}, {17, 9}, {5000, 3}};
    for (const Member& m : kMembers)
        for (auto [w, h] : regions)
            for (int values : {2, 256}) {
                SCOPED_TRACE(testing::Message() << m.name << " " << w << "x" << h << " values " << values);
                const std::vector<unsigned char> src = tight(w, h, static_cast<std::uint32_t>(w * h + values), values);
                const std::vector<unsigned char> want = reference(src, w, h, m.dilate);
                forEachIsa([&](Isa) {
                    GuardedImage<unsigned char> dst(w, h), img(w, h);
                    ASSERT_TRUE(m.out(src.data(), w, dst.data(), dst.step(), w, h));
                    EXPECT_EQ(dst.pixels(), want);
                    EXPECT_TRUE(dst.guardsIntact());
                    // Copied row by row, because the guarded image has its own step while the
                    // source is packed at step w.
                    for (int y = 0; y < h; ++y) std::copy_n(src.data() + std::size_t(y) * w, w, img.row(y));
                    ASSERT_TRUE(m.in(img.data(), img.step(), w, h));
                    EXPECT_EQ(img.pixels(), want);  // every pixel from the image as it was on entry
                    EXPECT_TRUE(img.guardsIntact());
                });
            }
}

TEST(Morphology, SmallCases)
{
    // The expected images are written out by hand, independent of the reference. For the corner
    // case, the four pixels whose window reaches (0, 0) become 255. Erosion of the right column
    // gives 100 throughout, since those windows also contain column 1.
    const struct {
        const char* what;
        int w, h;
        std::vector<unsigned char> in, dilated, eroded;
    } cases[] = {
        {"one pixel", 1, 1, {7}, {7}, {7}},
        {"centre 255", 3, 3, {0, 0, 0, 0, 255, 0, 0, 0, 0}, std::vector<unsigned char>(9, 255), std::vector<unsigned char>(9, 0)},
        {"corner 255", 3, 3, {255, 0, 0, 0, 0, 0, 0, 0, 0}, {255, 255, 0, 255, 255, 0, 0, 0, 0}, std::vector<unsigned char>(9, 0)},
        {"right column 255", 3, 2, {100, 100, 255, 100, 100, 255}, {100, 255, 255, 100, 255, 255}, std::vector<unsigned char>(6, 100)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        forEachIsa([&](Isa) {
            for (const Member& m : kMembers) {
                GuardedImage<unsigned char> dst(c.w, c.h);
                ASSERT_TRUE(m.out(c.in.data(), c.w, dst.data(), dst.step(), c.w, c.h));
                EXPECT_EQ(dst.pixels(), m.dilate ? c.dilated : c.eroded) << m.name;
                // The in-place form runs on a packed copy here, with the width as its step.
                std::vector<unsigned char> img = c.in;
                ASSERT_TRUE(m.in(img.data(), c.w, c.w, c.h));
                EXPECT_EQ(img, m.dilate ? c.dilated : c.eroded) << m.name;
            }
        });
    }
}

// Empty regions change nothing and succeed; no temporary gives false and
// nothing written; sources the border copy refuses leave the destination
// alone (still true); a framed size past INT_MAX is no temporary.
TEST(Morphology, EdgeCasesOfTheResult)
{
    const std::vector<unsigned char> src = tight(4, 3, 9, 256);
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.name);
        GuardedImage<unsigned char> dst(4, 3), untouched(4, 3);
        // Both images get the same seed, so they start equal and a single changed byte in dst is
        // detected.
        dst.fillRandom(3);
        untouched.fillRandom(3);
        EXPECT_TRUE(m.out(src.data(), 4, dst.data(), dst.step(), 0, 3));
        EXPECT_TRUE(m.out(src.data(), 4, dst.data(), dst.step(), 4, -5));
        EXPECT_TRUE(m.in(dst.data(), dst.step(), 0, 3));
        EXPECT_TRUE(m.in(dst.data(), dst.step(), 4, -5));
        EXPECT_TRUE(m.out(nullptr, 4, dst.data(), dst.step(), 4, 3));
        EXPECT_TRUE(m.out(src.data(), 0, dst.data(), dst.step(), 4, 3));
        // A step of 3 is below the row of 4 bytes. The call reports success and writes nothing.
        EXPECT_TRUE(m.out(src.data(), 3, dst.data(), dst.step(), 4, 3));
        EXPECT_TRUE(m.in(dst.data(), 3, 4, 3));
        EXPECT_TRUE(m.out(src.data(), 4, dst.data(), 3, 4, 3));
        // Compared here as well as at the end, so a write by the successful calls can be told from
        // one by the failing calls.
        EXPECT_TRUE(dst.bytesEqual(untouched));
        // The frame adds a pixel on both sides, so the framed width would be INT_MAX + 2. The call
        // has to fail before it touches pixels, as the source holds only 12.
        EXPECT_FALSE(m.out(src.data(), 4, dst.data(), dst.step(), INT_MAX, 1));
        EXPECT_FALSE(m.in(dst.data(), dst.step(), 1, INT_MAX - 1));
        {
            // Limited to this block, so allocations work again for the final comparison and the
            // next member.
            AllocationFailure failing;
            EXPECT_FALSE(m.out(src.data(), 4, dst.data(), dst.step(), 4, 3));
            EXPECT_FALSE(m.in(dst.data(), dst.step(), 4, 3));
        }
        EXPECT_TRUE(dst.bytesEqual(untouched));
    }
}

}  // namespace
