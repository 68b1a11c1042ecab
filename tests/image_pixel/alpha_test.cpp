// Alpha composition against the exact integer rules, written here with a
// quotient and remainder: ATOP for every (A, alphaA, alphaB) with a spread
// of B, PLUS for every (A, B) at the interesting constant alphas; the
// documented cases; aliased destinations of the constant form; refused
// arguments (steps included) with nothing written; every dispatch path.
#include <cstring>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include <pictorel/Pictorel.h>

#include "platform/alpha.h"
#include "support/guarded_image.h"
#include "support/isa.h"

namespace {

using pictorel::test::forEachIsa;
using pictorel::test::GuardedImage;
using pictorel::platform::Isa;

// round(n / d) for odd d, from the quotient and the remainder.
unsigned roundedQuotient(unsigned n, unsigned d)
{
    // With d odd, 2 * r can never equal d, so there are no ties to settle. For d = 255, n = 127
    // gives 254 > 255, false, hence 0, while n = 128 gives 256 > 255, hence 1.
    const unsigned q = n / d, r = n % d;
    return 2 * r > d ? q + 1 : q;
}

// The colour is rounded once, over the full product, and comes out multiplied by alphaB. The
// largest numerator is 255 * 65025 = 16581375, which fits easily in unsigned, and the result
// cannot pass 255. For a = 10, alphaA = 128, b = 200, alphaB = 255 the quotient is 26680 / 255 =
// 104.6, giving 105.
unsigned atop(unsigned a, unsigned alphaA, unsigned b, unsigned alphaB)
{
    return roundedQuotient(alphaB * (a * alphaA + b * (255 - alphaA)), 255 * 255);
}

// Both products are summed before the single rounding, since rounding each term apart could differ
// by one. The sum reaches at most 130050, a quotient of 510, so the result needs the clamp: 200
// and 100 at full alphas give 300, stored as 255.
unsigned plus(unsigned a, unsigned alpha1, unsigned b, unsigned alpha2)
{
    const unsigned v = roundedQuotient(a * alpha1 + b * alpha2, 255);
    return v < 255 ? v : 255;
}

// One image per alpha of the first source: row alphaB, column A, the three
// colour channels of the second source spread over B.
TEST(AlphaComp, AtopEveryColourAndAlphaPair)
{
    // Three different row paddings, so that using one image's step for another would misplace
    // rows.
    GuardedImage<Ipp8u> src1(256, 256, 4, 8), src2(256, 256, 4, 4), dst(256, 256, 4, 12);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            // The casts wrap modulo 256. As 31 is odd, this channel takes all 256 values along
            // each row, and so does the next one; the third is a less regular spread.
            src2.at(x, y, 0) = static_cast<Ipp8u>(x * 31 + y * 17);
            src2.at(x, y, 1) = static_cast<Ipp8u>(255 - x + y * 3);
            src2.at(x, y, 2) = static_cast<Ipp8u>(x * x + y);
            src2.at(x, y, 3) = static_cast<Ipp8u>(y);
            // The offsets 85 and 170 give the three channels different A values in the same
            // column, while each channel still runs through all 256 of them.
            src1.at(x, y, 0) = static_cast<Ipp8u>(x);
            src1.at(x, y, 1) = static_cast<Ipp8u>(x + 85);
            src1.at(x, y, 2) = static_cast<Ipp8u>(x + 170);
        }
    forEachIsa([&](Isa) {
        // Mismatches are counted and asserted once per path, as there are about 50 million colour
        // comparisons in each.
        int wrong = 0;
        for (int alphaA = 0; alphaA < 256; ++alphaA) {
            // Only the alpha of the first source changes between rounds; its colours and the whole
            // second source stay as set above.
            for (int y = 0; y < 256; ++y)
                for (int x = 0; x < 256; ++x) src1.at(x, y, 3) = static_cast<Ipp8u>(alphaA);
            ASSERT_TRUE(Pictorel::AlphaComp_8u_AC4(src1.data(), src1.step(), src2.data(), src2.step(),
                                                   dst.data(), dst.step(), 256, 256));
            for (int y = 0; y < 256; ++y)
                for (int x = 0; x < 256; ++x) {
                    for (int c = 0; c < 3; ++c)
                        wrong += dst.at(x, y, c) != atop(src1.at(x, y, c), alphaA, src2.at(x, y, c), y);
                    // The result's alpha is that of the second source, which equals the row
                    // number, whatever alphaA is.
                    wrong += dst.at(x, y, 3) != y;
                }
        }
        EXPECT_EQ(wrong, 0);
        EXPECT_TRUE(dst.guardsIntact());
    });
}

TEST(AlphaComp, PlusEveryColourPairAtSpecialAlphas)
{
    GuardedImage<Ipp8u> src1(256, 256, 3, 8), src2(256, 256, 3, 4), dst(256, 256, 3, 12);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            // The first channel meets every (A, B) pair as (x, y) and the second as (y, x), so
            // both operand orders are covered; the third adds pairs mixed from both coordinates.
            src1.at(x, y, 0) = static_cast<Ipp8u>(x);
            src1.at(x, y, 1) = static_cast<Ipp8u>(y);
            src1.at(x, y, 2) = static_cast<Ipp8u>(x ^ y);
            src2.at(x, y, 0) = static_cast<Ipp8u>(y);
            src2.at(x, y, 1) = static_cast<Ipp8u>(x);
            src2.at(x, y, 2) = static_cast<Ipp8u>(x + y);
        }
    // The two ends, their neighbours and the two values around the middle, tried in all 36
    // combinations.
    const int alphas[] = {0, 1, 127, 128, 254, 255};
    forEachIsa([&](Isa) {
        for (int a1 : alphas)
            for (int a2 : alphas) {
                SCOPED_TRACE(testing::Message() << "alphas " << a1 << ", " << a2);
                ASSERT_TRUE(Pictorel::AlphaCompC_8u_C3R(src1.data(), src1.step(), static_cast<Ipp8u>(a1),
                                                        src2.data(), src2.step(), static_cast<Ipp8u>(a2),
                                                        dst.data(), dst.step(), 256, 256));
                int wrong = 0;
                // There is no alpha channel in this format, so a row is walked as 768 plain
                // samples that all follow the same rule.
                for (int y = 0; y < 256; ++y)
                    for (int i = 0; i < 3 * 256; ++i)
                        wrong += dst.row(y)[i] != plus(src1.row(y)[i], a1, src2.row(y)[i], a2);
                EXPECT_EQ(wrong, 0);
                EXPECT_TRUE(dst.guardsIntact());
            }
    });
}

TEST(AlphaComp, DocumentedCases)
{
    // Both pixels are opaque, so the first source replaces the second completely.
    const Ipp8u a[4] = {10, 20, 30, 255}, b[4] = {200, 100, 50, 255};
    Ipp8u d[4] = {};
    ASSERT_TRUE(Pictorel::AlphaComp_8u_AC4(a, 4, b, 4, d, 4, 1, 1));
    EXPECT_EQ(std::vector<Ipp8u>(d, d + 4), (std::vector<Ipp8u>{10, 20, 30, 255}));
    const Ipp8u clear[4] = {10, 20, 30, 0};
    ASSERT_TRUE(Pictorel::AlphaComp_8u_AC4(clear, 4, b, 4, d, 4, 1, 1));
    EXPECT_EQ(std::vector<Ipp8u>(d, d + 4), (std::vector<Ipp8u>{200, 100, 50, 255}));
    // With alphaB = 0 the whole result is 0 although the first source is opaque, because the
    // colour is multiplied by alphaB.
    const Ipp8u empty[4] = {200, 100, 50, 0};
    ASSERT_TRUE(Pictorel::AlphaComp_8u_AC4(a, 4, empty, 4, d, 4, 1, 1));
    EXPECT_EQ(std::vector<Ipp8u>(d, d + 4), (std::vector<Ipp8u>{0, 0, 0, 0}));

    const Ipp8u p[3] = {200, 7, 0}, q[3] = {100, 9, 255};
    Ipp8u e[3] = {};
    ASSERT_TRUE(Pictorel::AlphaCompC_8u_C3R(p, 3, 255, q, 3, 0, e, 3, 1, 1));
    EXPECT_EQ(std::vector<Ipp8u>(e, e + 3), (std::vector<Ipp8u>{200, 7, 0}));
    // At full alphas the samples simply add: 200 + 100 saturates to 255, 7 + 9 = 16, and 0 + 255 =
    // 255.
    ASSERT_TRUE(Pictorel::AlphaCompC_8u_C3R(p, 3, 255, q, 3, 255, e, 3, 1, 1));
    EXPECT_EQ(std::vector<Ipp8u>(e, e + 3), (std::vector<Ipp8u>{255, 16, 255}));
    ASSERT_TRUE(Pictorel::AlphaCompC_8u_C3R(p, 3, 0, q, 3, 0, e, 3, 1, 1));
    EXPECT_EQ(std::vector<Ipp8u>(e, e + 3), (std::vector<Ipp8u>{0, 0, 0}));
}

// The constant form's destination may be either source, same pointer and
// step: the separate-buffer result.
TEST(AlphaComp, PlusIntoOneOfItsSources)
{
    // A row is 67 * 3 = 201 bytes, not a multiple of 16, so vector code also has a remainder to
    // handle in place.
    GuardedImage<Ipp8u> a(67, 5, 3), b(67, 5, 3), separate(67, 5, 3);
    a.fillRandom(1);
    b.fillRandom(2);
    forEachIsa([&](Isa) {
        ASSERT_TRUE(Pictorel::AlphaCompC_8u_C3R(a.data(), a.step(), 90, b.data(), b.step(), 200,
                                                separate.data(), separate.step(), 67, 5));
        // Fresh copies for each path, because the calls overwrite their own input. The unequal
        // alphas 90 and 200 would expose swapped operands.
        GuardedImage<Ipp8u> first = a, second = b;
        ASSERT_TRUE(Pictorel::AlphaCompC_8u_C3R(first.data(), first.step(), 90, b.data(), b.step(), 200,
                                                first.data(), first.step(), 67, 5));
        ASSERT_TRUE(Pictorel::AlphaCompC_8u_C3R(a.data(), a.step(), 90, second.data(), second.step(), 200,
                                                second.data(), second.step(), 67, 5));
        EXPECT_EQ(first.pixels(), separate.pixels());
        EXPECT_EQ(second.pixels(), separate.pixels());
        EXPECT_TRUE(first.guardsIntact());
        EXPECT_TRUE(second.guardsIntact());
    });
}

TEST(AlphaComp, RefusedArgumentsWriteNothing)
{
    GuardedImage<Ipp8u> s4(5, 3, 4), d4(5, 3, 4), s3(5, 3, 3), d3(5, 3, 3);
    s4.fillRandom(1);
    s3.fillRandom(2);
    const GuardedImage<Ipp8u> before4 = d4, before3 = d3;
    const Ipp8u* a = s4.data();
    const Ipp8u* c = s3.data();
    const int as = s4.step(), ds = d4.step(), cs = s3.step(), es = d3.step();
    Ipp8u* d = d4.data();
    Ipp8u* e = d3.data();
    struct Case {
        const char* what;
        IppStatus status;
        // Held as a callable rather than a stored status, so that each case runs again under every
        // dispatch path.
        std::function<IppStatus()> call;
    };
    // Each entry has a single wrong argument and otherwise valid ones, so the expected status has
    // one cause. The short step is 14 because a row of 5 three-channel pixels takes 15 bytes.
    const std::vector<Case> cases = {
        {"null first", ippStsNullPtrErr, [&] { return ippiAlphaComp_8u_AC4R(nullptr, as, a, as, d, ds, {5, 3}, ippAlphaATop); }},
        {"null second", ippStsNullPtrErr, [&] { return ippiAlphaCompC_8u_C3R(c, cs, 1, nullptr, cs, 1, e, es, {5, 3}, ippAlphaPlus); }},
        {"null destination", ippStsNullPtrErr, [&] { return ippiAlphaComp_8u_AC4R(a, as, a, as, nullptr, ds, {5, 3}, ippAlphaATop); }},
        {"width 0", ippStsSizeErr, [&] { return ippiAlphaComp_8u_AC4R(a, as, a, as, d, ds, {0, 3}, ippAlphaATop); }},
        {"height 0", ippStsSizeErr, [&] { return ippiAlphaCompC_8u_C3R(c, cs, 1, c, cs, 1, e, es, {5, 0}, ippAlphaPlus); }},
        {"step 0", ippStsStepErr, [&] { return ippiAlphaComp_8u_AC4R(a, as, a, as, d, 0, {5, 3}, ippAlphaATop); }},
        {"negative step", ippStsStepErr, [&] { return ippiAlphaComp_8u_AC4R(a, -as, a, as, d, ds, {5, 3}, ippAlphaATop); }},
        {"step short of a row", ippStsStepErr, [&] { return ippiAlphaCompC_8u_C3R(c, cs, 1, c, 14, 1, e, es, {5, 3}, ippAlphaPlus); }},
        {"other rule", ippStsNotSupportedModeErr, [&] { return ippiAlphaComp_8u_AC4R(a, as, a, as, d, ds, {5, 3}, ippAlphaOver); }},
        {"other rule, constant", ippStsNotSupportedModeErr, [&] { return ippiAlphaCompC_8u_C3R(c, cs, 1, c, cs, 1, e, es, {5, 3}, ippAlphaATop); }},
    };
    forEachIsa([&](Isa) {
        for (const Case& k : cases) {
            SCOPED_TRACE(k.what);
            EXPECT_EQ(k.call(), k.status);
        }
    });
    // The members reduce the platform status to a bool, so here only false can be checked.
    EXPECT_FALSE(Pictorel::AlphaComp_8u_AC4(a, as, a, as, d, 0, 5, 3));
    EXPECT_FALSE(Pictorel::AlphaComp_8u_AC4(a, as, nullptr, as, d, ds, 5, 3));
    EXPECT_FALSE(Pictorel::AlphaCompC_8u_C3R(c, 0, 1, c, cs, 1, e, es, 5, 3));
    EXPECT_FALSE(Pictorel::AlphaCompC_8u_C3R(c, cs, 1, c, cs, 1, e, es, 5, -2));
    // Compared once at the end, which covers the table under each path as well as the four member
    // calls.
    EXPECT_TRUE(d4.bytesEqual(before4));
    EXPECT_TRUE(d3.bytesEqual(before3));
}

}  // namespace
