/*
 * Tests the helpers that run an out-of-place primitive in place: the operand is copied to a
 * temporary, and the primitive reads that copy while writing over the original. Small local
 * primitives record what they are handed, so the tests can check operand order, the temporary's
 * step and the split into bands. A plain success gives true; a warning, a refusal, an empty region
 * or a failed allocation gives false. The last tests compare public in-place members with their
 * out-of-place twins. The recorders are globals, so a test clears g_calls before the calls it
 * counts.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include <pictorel/Pictorel.h>
#include <pictorel/SignalProcessingWrapper.h>

#include "frame/inplace.h"
#include "platform/elementary.h"
#include "platform/memory.h"
#include "support/guarded_image.h"
#include "support/isa.h"

namespace {

using pictorel::frame::Layout;
using pictorel::frame::Walk;
using pictorel::test::AllocationFailure;
using pictorel::test::GuardedImage;
using pictorel::test::GuardedVector;

// Steps count bytes, not floats, so the row offset is added to a char pointer; the cast to
// ptrdiff_t keeps step * y from overflowing an int.
const float* rowOf(const float* p, int step, int y)
{
    return reinterpret_cast<const float*>(reinterpret_cast<const char*>(p) + static_cast<std::ptrdiff_t>(step) * y);
}
float* rowOf(float* p, int step, int y)
{
    return reinterpret_cast<float*>(reinterpret_cast<char*>(p) + static_cast<std::ptrdiff_t>(step) * y);
}

// Test primitives with the platform's conventions: sources first, the
// subtraction writes the second source minus the first.
int g_lastTmpStep = 0;

IppStatus subImages(const float* a, int aStep, const float* b, int bStep, float* d, int dStep, IppiSize roi)
{
    if (!a || !b || !d) return ippStsNullPtrErr;
    if (roi.width < 1 || roi.height < 1) return ippStsSizeErr;
    // Under inPlace2 the second source is the temporary, so this records the temporary's step and
    // not the caller's.
    g_lastTmpStep = bStep;
    for (int y = 0; y < roi.height; ++y)
        for (int x = 0; x < roi.width; ++x) rowOf(d, dStep, y)[x] = rowOf(b, bStep, y)[x] - rowOf(a, aStep, y)[x];
    return ippStsNoErr;
}

// The extra parameter after the region stands for a member's trailing setting; it is added to the
// result so that a lost or misplaced argument changes the pixels.
IppStatus subConst(const float* s, int sStep, float v, float* d, int dStep, IppiSize roi, int extra)
{
    if (!s || !d) return ippStsNullPtrErr;
    if (roi.width < 1 || roi.height < 1) return ippStsSizeErr;
    g_lastTmpStep = sStep;
    for (int y = 0; y < roi.height; ++y)
        for (int x = 0; x < roi.width; ++x) rowOf(d, dStep, y)[x] = rowOf(s, sStep, y)[x] - v + extra;
    return ippStsNoErr;
}

IppStatus negate(const float* s, int sStep, float* d, int dStep, IppiSize roi)
{
    if (!s || !d) return ippStsNullPtrErr;
    g_lastTmpStep = sStep;
    for (int y = 0; y < roi.height; ++y)
        for (int x = 0; x < roi.width; ++x) rowOf(d, dStep, y)[x] = -rowOf(s, sStep, y)[x];
    return ippStsNoErr;
}

// Writes nothing and returns a positive status, which is a warning and not an error, so a test can
// see how a helper treats a status that is merely nonzero.
IppStatus warns(const float*, int, float*, int, IppiSize) { return ippStsDivByZero; }

TEST(InPlace, SecondImageIsTheCallersOperandFirst)
{
    GuardedImage<float> src(10, 4), img(10, 4);
    src.fill(1.f);
    img.fill(5.f);
    ASSERT_EQ(img.step(), 64);  // make the caller's step 40 instead
    // No padding here: 10 floats take exactly 40 bytes, so the caller's step differs from the 64
    // that the temporary's rows are padded to.
    GuardedImage<float> tight(10, 4, 1, 0);
    tight.fill(5.f);
    EXPECT_TRUE(pictorel::frame::inPlace2<Layout::C1>(subImages, src.data(), src.step(), tight.data(),
                                                      tight.step(), 10, 4));
    EXPECT_EQ(tight.step(), 40);
    EXPECT_EQ(g_lastTmpStep, 64);  // the temporary has its own, padded step
    // Subtraction shows the operand order: 5 - 1 gives 4, while swapped sources would give -4.
    for (float v : tight.pixels()) EXPECT_EQ(v, 4.f);  // old - pSrc
    EXPECT_TRUE(tight.guardsIntact());
}

TEST(InPlace, EqualsOutOfPlaceWithDifferentSteps)
{
    // Each image gets different padding, so a helper that used one image's step for another would
    // read or write the wrong rows.
    GuardedImage<float> src(37, 9, 1, 12), img(37, 9, 1, 100), out(37, 9, 1, 4);
    src.fillRandom(1);
    img.fillRandom(2);
    // The out-of-place result has to be taken first, since the in-place call overwrites img, its
    // second source.
    ASSERT_EQ(subImages(src.data(), src.step(), img.data(), img.step(), out.data(), out.step(), {37, 9}), 0);
    ASSERT_TRUE(pictorel::frame::inPlace2<Layout::C1>(subImages, src.data(), src.step(), img.data(),
                                                      img.step(), 37, 9));
    EXPECT_EQ(img.pixels(), out.pixels());
    EXPECT_TRUE(img.guardsIntact());

    GuardedImage<float> c(37, 9, 1, 12), cOut(37, 9, 1, 0);
    c.fillRandom(3);
    // With 2.5 subtracted and 3 added, each pixel should end up 0.5 above its old value.
    ASSERT_EQ(subConst(c.data(), c.step(), 2.5f, cOut.data(), cOut.step(), {37, 9}, 3), 0);
    // A trailing setting of the member follows the region.
    ASSERT_TRUE(pictorel::frame::inPlaceC<Layout::C1>(subConst, 2.5f, c.data(), c.step(), 37, 9, 3));
    EXPECT_EQ(c.pixels(), cOut.pixels());
    EXPECT_TRUE(c.guardsIntact());

    GuardedImage<float> n(5, 3, 1, 8);
    n.fill(2.f);
    ASSERT_TRUE(pictorel::frame::inPlace1<Layout::C1>(negate, n.data(), n.step(), 5, 3));
    for (float v : n.pixels()) EXPECT_EQ(v, -2.f);
}

TEST(InPlace, EmptyRegionOrNoTemporaryWritesNothing)
{
    GuardedImage<float> src(8, 8), img(8, 8);
    src.fill(1.f);
    img.fill(5.f);
    // One snapshot serves the whole test: neither the empty regions nor the failed allocations may
    // change a pixel.
    const auto before = img.pixels();
    for (auto [w, h] : {std::pair{0, 8}, {8, 0}, {-2, 8}}) {
        EXPECT_FALSE(pictorel::frame::inPlace2<Layout::C1>(subImages, src.data(), src.step(), img.data(),
                                                           img.step(), w, h));
        EXPECT_FALSE(pictorel::frame::inPlaceC<Layout::C1>(subConst, 1.f, img.data(), img.step(), w, h, 0));
    }
    {
        // The inner scope limits the failure to these two calls. Without a temporary the helper
        // has to give up; running the primitive directly on the image would show up in the
        // comparison below.
        AllocationFailure failing;
        EXPECT_FALSE(pictorel::frame::inPlace2<Layout::C1>(subImages, src.data(), src.step(), img.data(),
                                                           img.step(), 8, 8));
        EXPECT_FALSE(pictorel::frame::inPlace1<Layout::C1>(negate, img.data(), img.step(), 8, 8));
    }
    EXPECT_EQ(img.pixels(), before);
    EXPECT_TRUE(img.guardsIntact());
}

TEST(InPlace, WarningsAndRefusalsReportFalse)
{
    GuardedImage<float> img(4, 4);
    img.fill(1.f);
    // The primitive did run here, yet its warning is reported as false, so false alone does not
    // tell a caller that the image is unchanged.
    EXPECT_FALSE(pictorel::frame::inPlace1<Layout::C1>(warns, img.data(), img.step(), 4, 4));
    // A null operand: the copy and the primitive both refuse it.
    EXPECT_FALSE(pictorel::frame::inPlace1<Layout::C1>(negate, static_cast<float*>(nullptr), 16, 4, 4));
}

TEST(InPlace, Ac4TemporaryCarriesAlpha)
{
    // The temporary of an AC4 image holds all four channels.
    GuardedImage<Ipp8u> img(3, 2, 4);
    img.fillRandom(9);
    const auto before = img.pixels();
    std::vector<Ipp8u> seen;
    // Collects the rows of the temporary by its own step, leaving out the padding, and never
    // writes the destination. For 3 x 2 pixels that is 24 bytes, alpha included; a copy that
    // skipped the fourth channel would differ from the snapshot.
    auto op = [&](const Ipp8u* tmp, int tmpStep, Ipp8u*, int, IppiSize roi) {
        for (int y = 0; y < roi.height; ++y)
            for (int i = 0; i < roi.width * 4; ++i) seen.push_back(tmp[y * tmpStep + i]);
        return ippStsNoErr;
    };
    EXPECT_TRUE(pictorel::frame::inPlace1<Layout::AC4>(op, img.data(), img.step(), 3, 2));
    EXPECT_EQ(seen, before);
}

// Vector forms.
IppStatus vsub(const Ipp32f* a, const Ipp32f* b, Ipp32f* d, int len)
{
    if (!a || !b || !d) return ippStsNullPtrErr;
    if (len < 1) return ippStsSizeErr;
    for (int i = 0; i < len; ++i) d[i] = b[i] - a[i];
    return ippStsNoErr;
}
// Takes a scale after the length, as the scaled integer forms do; here it is a plain right shift.
// There is no length check, so a length below one simply skips the loop.
IppStatus vsubC(const Ipp16u* s, Ipp16u v, Ipp16u* d, int len, int scale)
{
    if (!s || !d) return ippStsNullPtrErr;
    for (int i = 0; i < len; ++i) d[i] = static_cast<Ipp16u>((s[i] - v) >> scale);
    return ippStsNoErr;
}
IppStatus vneg(const Ipp64f* s, Ipp64f* d, int len)
{
    if (!s || !d) return ippStsNullPtrErr;
    for (int i = 0; i < len; ++i) d[i] = -s[i];
    return ippStsNoErr;
}

TEST(InPlace, VectorForms)
{
    GuardedVector<Ipp32f> a(33), b(33);
    for (int i = 0; i < 33; ++i) {
        a[i] = 1.f;
        b[i] = 6.f + i;
    }
    EXPECT_TRUE(pictorel::frame::inPlaceVec2(vsub, a.data(), b.data(), 33));
    // 6 + i minus 1 is 5 + i; reversed operands would give -(5 + i).
    for (int i = 0; i < 33; ++i) EXPECT_EQ(b[i], 5.f + i);
    EXPECT_TRUE(b.guardsIntact());

    GuardedVector<Ipp16u> u(5);
    for (int i = 0; i < 5; ++i) u[i] = static_cast<Ipp16u>(100 + i);
    EXPECT_TRUE(pictorel::frame::inPlaceVecC(vsubC, Ipp16u{4}, u.data(), 5, 1));
    // With 4 taken off and a shift by 1, inputs 100 to 104 become 48, 48, 49, 49 and 50.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(u[i], (96 + i) >> 1);

    GuardedVector<Ipp64f> n(3);
    for (int i = 0; i < 3; ++i) n[i] = i;
    EXPECT_TRUE(pictorel::frame::inPlaceVec1(vneg, n.data(), 3));
    EXPECT_EQ(n[2], -2.0);

    // Taken after the first call has changed b, so it holds 5 + i. Both the zero length and the
    // failed allocation must leave those values alone.
    const auto before = b.values();
    EXPECT_FALSE(pictorel::frame::inPlaceVec2(vsub, a.data(), b.data(), 0));
    {
        AllocationFailure failing;
        EXPECT_FALSE(pictorel::frame::inPlaceVec2(vsub, a.data(), b.data(), 33));
        EXPECT_FALSE(pictorel::frame::inPlaceVec1(vneg, n.data(), 3));
    }
    EXPECT_EQ(b.values(), before);
    // A null 16u operand is not handed to the byte copy.
    EXPECT_FALSE(pictorel::frame::inPlaceVecC(vsubC, Ipp16u{4}, static_cast<Ipp16u*>(nullptr), 5, 1));
}

// The band walk of the per-pixel members: a test primitive records every
// call's region and the temporary rows it was handed.
struct Call {
    // Where the call was told to write; comparing it with the image's row addresses shows which
    // band the call handled.
    const float* dst;
    int height;
};
std::vector<Call> g_calls;

IppStatus subRecorded(const float* a, int aStep, const float* b, int bStep, float* d, int dStep, IppiSize roi)
{
    // Logged before any argument check, so calls that the primitive refuses are counted too.
    g_calls.push_back({d, roi.height});
    return subImages(a, aStep, b, bStep, d, dStep, roi);
}

// Negates, and warns where an input is exactly 0 (the whole band is still
// written, as the platform does with its warnings).
IppStatus negateWarnOnZero(const float* s, int sStep, float* d, int dStep, IppiSize roi)
{
    g_calls.push_back({d, roi.height});
    if (!s || !d) return ippStsNullPtrErr;
    // A float takes 4 bytes, so a row of 300 needs a step of at least 1200.
    if (dStep < roi.width * 4) return ippStsStepErr;
    IppStatus status = ippStsNoErr;
    for (int y = 0; y < roi.height; ++y)
        for (int x = 0; x < roi.width; ++x) {
            const float v = rowOf(s, sStep, y)[x];
            // The warning is only remembered and the loop goes on, so pixels after the zero are
            // still negated.
            if (v == 0.f) status = ippStsDivByZero;
            rowOf(d, dStep, y)[x] = -v;
        }
    return status;
}

TEST(InPlaceBands, LargeImagesRunBandByBandWithTheSameResult)
{
    // 200 floats a row: 20 rows a band, so 700 rows are 35 bands.
    const int w = 200, h = 700;
    GuardedImage<float> src(w, h, 1, 12), img(w, h, 1, 36), out(w, h, 1, 0);
    src.fillRandom(4);
    img.fillRandom(5);
    ASSERT_EQ(subImages(src.data(), src.step(), img.data(), img.step(), out.data(), out.step(), {w, h}), 0);
    g_calls.clear();
    // The counter is read before and after and only the difference is used, because earlier
    // allocations are included in it.
    const long long allocations = pictorel::platform::testing::allocationCalls();
    ASSERT_TRUE((pictorel::frame::inPlace2<Layout::C1, Walk::Bands>(subRecorded, src.data(), src.step(),
                                                                     img.data(), img.step(), w, h)));
    // The bands share a single temporary; one allocation per band would give 35 here.
    EXPECT_EQ(pictorel::platform::testing::allocationCalls() - allocations, 1);  // one temporary
    EXPECT_EQ(img.pixels(), out.pixels());
    EXPECT_TRUE(img.guardsIntact());
    ASSERT_EQ(g_calls.size(), 35u);
    int y = 0;
    for (const Call& c : g_calls) {  // in raster order, covering every row once
        // Each destination must start where the previous band ended, so a gap, an overlap or a
        // changed order fails.
        EXPECT_EQ(c.dst, img.row(y));
        y += c.height;
    }
    EXPECT_EQ(y, h);

    // The destination as the second source too: every band sees old - old.
    GuardedImage<float> same(w, h, 1, 4);
    // Random pixels make x - x = 0 meaningful: a band paired with the wrong rows, or with rows
    // already overwritten, would leave nonzero values.
    same.fillRandom(6);
    ASSERT_TRUE((pictorel::frame::inPlace2<Layout::C1, Walk::Bands>(subImages, same.data(), same.step(),
                                                                     same.data(), same.step(), w, h)));
    for (float v : same.pixels()) EXPECT_EQ(v, 0.f);
}

TEST(InPlaceBands, AWarningInALaterBandStillWritesEveryRow)
{
    const int w = 300, h = 400;
    GuardedImage<float> img(w, h, 1, 8);
    img.fill(2.f);
    img.at(7, h - 1) = 0.f;  // only the last band warns
    g_calls.clear();
    EXPECT_FALSE((pictorel::frame::inPlace1<Layout::C1, Walk::Bands>(negateWarnOnZero, img.data(), img.step(), w, h)));
    // Makes sure the image really was split; with a single band the test would say nothing about a
    // warning in a later one.
    EXPECT_GT(g_calls.size(), 1u);
    for (int yy = 0; yy < h; ++yy)
        for (int x = 0; x < w; ++x) ASSERT_EQ(img.at(x, yy), (x == 7 && yy == h - 1) ? -0.f : -2.f);
    EXPECT_TRUE(img.guardsIntact());
}

TEST(InPlaceBands, ArgumentsThePrimitiveRefusesRunAsOneBand)
{
    // A step that does not hold a row, a null image, a null second source:
    // the primitive sees the whole region once and refuses it as before.
    const int w = 300, h = 400;
    GuardedImage<float> img(w, h, 1, 8);
    img.fill(2.f);
    const auto before = img.pixels();
    g_calls.clear();
    // The step is 1196 bytes, one float short of the 1200 that a row needs.
    EXPECT_FALSE((pictorel::frame::inPlace1<Layout::C1, Walk::Bands>(negateWarnOnZero, img.data(), 4 * w - 4, w, h)));
    EXPECT_FALSE((pictorel::frame::inPlace1<Layout::C1, Walk::Bands>(negateWarnOnZero, static_cast<float*>(nullptr),
                                                                      img.step(), w, h)));
    ASSERT_EQ(g_calls.size(), 2u);
    // Full height in both records means that the arguments were passed on whole and not cut into
    // bands first.
    for (const Call& c : g_calls) EXPECT_EQ(c.height, h);
    g_calls.clear();
    EXPECT_FALSE((pictorel::frame::inPlace2<Layout::C1, Walk::Bands>(subRecorded, static_cast<const float*>(nullptr),
                                                                      img.step(), img.data(), img.step(), w, h)));
    ASSERT_EQ(g_calls.size(), 1u);
    EXPECT_EQ(g_calls[0].height, h);
    EXPECT_EQ(img.pixels(), before);
    {
        AllocationFailure failing;
        // A failed allocation must not fall back to working directly on the image; the comparison
        // after this block would show it.
        EXPECT_FALSE((pictorel::frame::inPlace1<Layout::C1, Walk::Bands>(negateWarnOnZero, img.data(), img.step(), w, h)));
    }
    EXPECT_EQ(img.pixels(), before);
    EXPECT_TRUE(img.guardsIntact());
}

TEST(InPlaceBands, MembersEqualTheirOutOfPlaceTwinsOnLargeImages)
{
    // Members of several families, on images of many bands, every path.
    pictorel::test::forEachIsa([](pictorel::platform::Isa) {
        const int w = 321, h = 230;
        GuardedImage<float> a(w, h, 1, 20), b(w, h, 1, 4), want(w, h, 1, 0);
        a.fillRandom(7, -4, 4);
        b.fillRandom(8, -4, 4);
        // The twin runs first, because the in-place call replaces b, which is also its second
        // source.
        ASSERT_TRUE(Pictorel::Add_32f_C1(a.data(), a.step(), b.data(), b.step(), want.data(), want.step(), w, h));
        ASSERT_TRUE(Pictorel::Add_32f_C1I(a.data(), a.step(), b.data(), b.step(), w, h));
        EXPECT_EQ(b.pixels(), want.pixels());
        EXPECT_TRUE(b.guardsIntact());

        // Ln: a negative in the last row makes the call false, every pixel written.
        GuardedImage<float> l(w, h, 1, 8), lwant(w, h, 1, 0);
        l.fillRandom(9, 0.5, 8);
        // Placed in the last pixel, so that the status of the final band has to reach the caller.
        l.at(w - 1, h - 1) = -1.f;
        EXPECT_NE(ippiLn_32f_C1R(l.data(), l.step(), lwant.data(), lwant.step(), {w, h}), ippStsNoErr);
        EXPECT_FALSE(Pictorel::Ln_32f_C1I(l.data(), l.step(), w, h));
        const auto got = l.pixels(), ref = lwant.pixels();
        ASSERT_EQ(got.size(), ref.size());
        // Compared as bytes, since the logarithm of the negative pixel is NaN and a NaN never
        // compares equal to itself.
        EXPECT_EQ(std::memcmp(got.data(), ref.data(), got.size() * sizeof(float)), 0);

        GuardedImage<Ipp8u> u(1000, 200, 3, 5), uwant(1000, 200, 3, 0);
        u.fillRandom(10);
        // A different constant per channel reveals a band that starts in the wrong channel. The
        // scale factor of 1 halves the sums, so 100 + 200 gives 150.
        const Ipp8u value[3] = {7, 200, 31};
        ASSERT_TRUE(Pictorel::AddC_8u_C3(u.data(), u.step(), value, uwant.data(), uwant.step(), 1000, 200, 1));
        ASSERT_TRUE(Pictorel::AddC_8u_C3I(value, u.data(), u.step(), 1000, 200, 1));
        EXPECT_EQ(u.pixels(), uwant.pixels());
        EXPECT_TRUE(u.guardsIntact());
    });
}

TEST(InPlaceBands, VectorsRunInChunksWithTheSameResult)
{
    pictorel::test::forEachIsa([](pictorel::platform::Isa) {
        // 16 KiB of doubles is 2048 elements: 12 chunks and a part.
        const int len = 2048 * 12 + 77;
        GuardedVector<Ipp64f> v(len), want(len);
        // Starting at 0.5 keeps the inputs positive, so the one negative value set below is the
        // sole cause of the warning.
        for (int i = 0; i < len; ++i) v[i] = 0.5 + i;
        v[len - 1] = -3.0;  // Ln warns in the last chunk only
        EXPECT_FALSE(SignalProcessingWrapper::Ln_64f(v.data(), want.data(), len));
        // False is expected although every element is written: the status comes from the last
        // chunk, and the byte comparison below covers all chunks, the NaN included.
        EXPECT_FALSE(SignalProcessingWrapper::Ln_64f_I(v.data(), len));
        for (int i = 0; i < len; ++i)
            ASSERT_EQ(std::memcmp(&v[i], &want[i], sizeof(double)), 0) << i;
        EXPECT_TRUE(v.guardsIntact());

        GuardedVector<Ipp16u> s(len), d(len), dwant(len);
        for (int i = 0; i < len; ++i) {
            // The products wrap modulo 65536, for example 9363 * 7 = 65541 becomes 5, which
            // spreads the inputs over the 16-bit range.
            s[i] = static_cast<Ipp16u>(i * 7);
            d[i] = static_cast<Ipp16u>(i * 13);
        }
        // The expected sums are formed while d still holds its input; the in-place call then
        // overwrites d.
        ASSERT_TRUE(SignalProcessingWrapper::Add_16u(s.data(), d.data(), dwant.data(), len, 1));
        ASSERT_TRUE(SignalProcessingWrapper::Add_16u_I(s.data(), d.data(), len, 1));
        EXPECT_EQ(d.values(), dwant.values());
        EXPECT_TRUE(d.guardsIntact());
    });
}

}  // namespace
