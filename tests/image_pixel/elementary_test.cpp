// Elementary functions of 32f images and the product accumulation of 16u
// images: the documented cases, special values and warnings, accuracy
// against std::exp and std::log in double on a dense sample of floats (the
// slow sweep takes every float), in-place members against their platform
// operation into another buffer, refused arguments, and the same bits on
// every dispatch path.
#include <climits>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <pictorel/Pictorel.h>

#include "platform/elementary.h"
#include "signal/vector_functions_reference.h"
#include "support/guarded_image.h"
#include "support/isa.h"

namespace {

using pictorel::test::bits;
using pictorel::test::floatError;
using pictorel::test::floatOf;
using pictorel::test::forEachIsa;
using pictorel::test::GuardedImage;
using pictorel::test::Isa;

constexpr float kInf = std::numeric_limits<float>::infinity();
const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kDenormMin = std::numeric_limits<float>::denorm_min();

using Platform = std::function<IppStatus(const float*, int, float*, int, IppiSize)>;

// A one-row image of the given values.
GuardedImage<float> rowImage(const std::vector<float>& v, int channels = 1)
{
    // The number of values must be a multiple of channels, because the copy below takes all of
    // them. Three values with three channels make an image one pixel wide.
    GuardedImage<float> img(static_cast<int>(v.size()) / channels, 1, channels);
    std::memcpy(img.row(0), v.data(), v.size() * sizeof(float));
    return img;
}

bool sameBits(const std::vector<float>& a, const std::vector<float>& b)
{
    // A byte comparison tells -0 from +0 and lets equal NaNs match, neither of which == on floats
    // does. The sizes are compared first so that memcmp stays inside both vectors.
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
}

// ---- the documented cases -----------------------------------------------------------

struct MemberCase {
    const char* name;
    std::vector<float> in;
    std::vector<float> out;
    // False goes with a warning and not with a skipped image: out still lists the values expected
    // for all the elements.
    bool result;
};

TEST(ElementaryImage, DocumentedCases)
{
    // In the second Sqrt case the member returns false because of -1, yet the pixels on both sides
    // of it still get their roots, 2 and 1.5.
    const std::vector<MemberCase> cases = {
        {"Exp", {0.f}, {1.f}, true},
        {"Sqrt", {4.f, 2.25f, 0.f}, {2.f, 1.5f, 0.f}, true},
        {"Sqrt", {4.f, -1.f, 2.25f}, {2.f, kNaN, 1.5f}, false},
        {"Ln", {1.f}, {0.f}, true},
        {"Ln", {std::exp(1.f), 0.f, -2.f, 1.f}, {std::log(std::exp(1.f)), -kInf, kNaN, 0.f}, false},
        {"AbsC3", {-1.5f, 2.f, -0.f}, {1.5f, 2.f, 0.f}, true},
    };
    forEachIsa([&](Isa) {
        for (const MemberCase& c : cases) {
            SCOPED_TRACE(c.name);
            // The image is built again for each case and path because the in-place members
            // overwrite it. AbsC3 packs its three values into one pixel.
            GuardedImage<float> src = rowImage(c.in, std::string(c.name) == "AbsC3" ? 3 : 1);
            const int w = src.width();
            bool result = false;
            std::vector<float> got;
            // Exp and the three-channel Abs are called with a separate destination. Sqrt and Ln
            // are called in place, so their results are read back from src.
            if (std::string(c.name) == "Exp" || std::string(c.name) == "AbsC3") {
                GuardedImage<float> dst(w, 1, src.channels());
                result = std::string(c.name) == "Exp"
                             ? Pictorel::Exp_32f_C1(src.data(), src.step(), dst.data(), dst.step(), w, 1)
                             : Pictorel::Abs_32f_C3(src.data(), src.step(), dst.data(), dst.step(), w, 1);
                got = dst.pixels();
                EXPECT_TRUE(dst.guardsIntact());
            } else {
                result = std::string(c.name) == "Sqrt" ? Pictorel::Sqrt_32f_C1I(src.data(), src.step(), w, 1)
                                                       : Pictorel::Ln_32f_C1I(src.data(), src.step(), w, 1);
                got = src.pixels();
                EXPECT_TRUE(src.guardsIntact());
            }
            EXPECT_EQ(result, c.result);
            // A fatal assertion, because the loop below indexes c.out by the size of got.
            ASSERT_EQ(got.size(), c.out.size());
            for (std::size_t i = 0; i < got.size(); ++i) {
                // NaN is accepted with any bits. Everything else is compared by bits, so the
                // absolute value of -0 has to come out as +0.
                if (std::isnan(c.out[i]))
                    EXPECT_TRUE(std::isnan(got[i])) << i;
                else
                    EXPECT_EQ(bits(got[i]), bits(c.out[i])) << i << ": " << got[i] << " vs " << c.out[i];
            }
        }
    });
}

// ---- special values and warnings ----------------------------------------------------

struct SpecialCase {
    const char* function;
    float in;
    float out;  // NaN: any NaN
    // Zero in the table is ippStsNoErr; the warnings for ln and sqrt are written by name.
    IppStatus status;
};

TEST(ElementaryImage, SpecialValuesAndStatuses)
{
    // The exp inputs sit around the ends of the float range. The logarithm of the largest float is
    // about 88.723, so 88.72 stays finite and 88.8 overflows. Results below half the smallest
    // subnormal, from about -104 down, round to zero.
    const std::vector<SpecialCase> cases = {
        {"exp", 0.f, 1.f, 0},           {"exp", -0.f, 1.f, 0},
        {"exp", kInf, kInf, 0},         {"exp", -kInf, 0.f, 0},
        {"exp", kNaN, kNaN, 0},         {"exp", kDenormMin, 1.f, 0},
        {"exp", 88.8f, kInf, 0},        {"exp", -105.f, 0.f, 0},
        {"exp", 88.72f, static_cast<float>(std::exp(static_cast<double>(88.72f))), 0},
        {"exp", -100.f, static_cast<float>(std::exp(-100.0)), 0},  // a subnormal result
        {"exp", 1.f, static_cast<float>(std::exp(1.0)), 0},
        {"ln", 1.f, 0.f, 0},            {"ln", kInf, kInf, 0},
        {"ln", kNaN, kNaN, 0},          {"ln", 0.f, -kInf, ippStsLnZeroArg},
        {"ln", -0.f, -kInf, ippStsLnZeroArg}, {"ln", -1.f, kNaN, ippStsLnNegArg},
        {"ln", -kInf, kNaN, ippStsLnNegArg},  {"ln", kDenormMin, static_cast<float>(std::log(0x1p-149)), 0},
        {"ln", std::nextafter(1.f, 2.f), static_cast<float>(std::log(1.0 + 0x1p-23)), 0},
        {"ln", std::nextafter(1.f, 0.f), static_cast<float>(std::log(1.0 - 0x1p-24)), 0},
        {"sqrt", -0.f, -0.f, 0},        {"sqrt", kNaN, kNaN, 0},
        {"sqrt", kInf, kInf, 0},        {"sqrt", -kInf, kNaN, ippStsSqrtNegArg},
        {"sqrt", -kDenormMin, kNaN, ippStsSqrtNegArg}, {"sqrt", kDenormMin, std::sqrt(kDenormMin), 0},
        {"abs", -0.f, 0.f, 0},          {"abs", -kInf, kInf, 0},
        {"abs", -kDenormMin, kDenormMin, 0},
        {"abs", floatOf(0xFFC00001u), floatOf(0x7FC00001u), 0},  // the sign of NaN too
    };
    forEachIsa([&](Isa) {
        for (const SpecialCase& c : cases) {
            SCOPED_TRACE(std::string(c.function) + " of " + std::to_string(c.in));
            const std::string f = c.function;
            // Each entry names its function as text. Anything other than exp, ln or sqrt selects
            // abs.
            const Platform op = f == "exp" ? Platform(ippiExp_32f_C1R)
                                : f == "ln" ? Platform(ippiLn_32f_C1R)
                                : f == "sqrt" ? Platform(ippiSqrt_32f_C1R)
                                              : Platform(ippiAbs_32f_C1R);
            // Preset to a value that is not an expected result in the table, so an output left
            // unwritten shows up.
            float out = 123.f;
            EXPECT_EQ(op(&c.in, 4, &out, 4, IppiSize{1, 1}), c.status);
            // Abs is kept out of the rule that any NaN will do: it must clear the sign bit and
            // keep the rest, turning 0xFFC00001 into 0x7FC00001.
            if (std::isnan(c.out) && f != "abs")
                EXPECT_TRUE(std::isnan(out));
            else
                EXPECT_EQ(bits(out), bits(c.out)) << out;
        }
    });
}

// The first offender in raster order decides the warning; every element is
// written either way.
TEST(ElementaryImage, LnWarningOfTheFirstOffender)
{
    struct Case {
        std::vector<float> pixels;  // 3 x 2
        IppStatus status;
    };
    // When zeros and negatives are mixed, position decides. In the fourth case -0 at index 4
    // precedes -1 at index 5, so the zero warning is reported. In the last, -7 ends the first row
    // and beats the 0 that starts the second.
    const std::vector<Case> cases = {
        {{1, 2, 3, 4, 5, 6}, ippStsNoErr},
        {{1, -1, 0, 4, 5, 6}, ippStsLnNegArg},
        {{1, 0, -1, 4, 5, 6}, ippStsLnZeroArg},
        {{1, 2, 3, 4, -0.f, -1}, ippStsLnZeroArg},
        {{1, 2, 3, -5, 0, 6}, ippStsLnNegArg},
        {{1, 2, -7, 0, 5, 6}, ippStsLnNegArg},
    };
    forEachIsa([&](Isa) {
        // Without padding the step is 12 bytes, exactly one row, so both rows can be treated as
        // one run. With 8 bytes more they cannot, and the order of offenders must still hold
        // across rows.
        for (int pad : {0, 8}) {  // merged rows and separate rows
            for (const Case& c : cases) {
                GuardedImage<float> src(3, 2, 1, pad), dst(3, 2, 1, pad);
                for (int i = 0; i < 6; ++i) src.at(i % 3, i / 3) = c.pixels[i];
                EXPECT_EQ(ippiLn_32f_C1R(src.data(), src.step(), dst.data(), dst.step(), IppiSize{3, 2}), c.status);
                for (int i = 0; i < 6; ++i) {
                    // std::log supplies the special results as well: -inf for either zero and NaN
                    // for a negative value.
                    const float want = static_cast<float>(std::log(static_cast<double>(c.pixels[i])));
                    const float got = dst.at(i % 3, i / 3);
                    if (std::isnan(want))
                        EXPECT_TRUE(std::isnan(got));
                    else
                        EXPECT_EQ(got, want);
                }
                EXPECT_TRUE(dst.guardsIntact());
            }
        }
    });
}

// ---- accuracy ---------------------------------------------------------------------

// Exp and Ln against std::exp and std::log in double on every 4099th float:
// at most 1 ulp off, and off the reference rounded to float only where the
// reference lies within 2^-47 (relative) of a midpoint between two floats.
TEST(ElementaryImage, ExpAndLnAgainstDoubleOnADenseSample)
{
    std::vector<float> in;
    // The counter has 64 bits because a 32-bit one could never exceed 0xFFFFFFFF and the loop
    // would not end. Stepping through bit patterns, not values, spreads the sample evenly over all
    // exponents and both signs.
    for (std::uint64_t b = 0; b <= 0xFFFFFFFFu; b += 4099) in.push_back(floatOf(static_cast<std::uint32_t>(b)));
    const int w = 1024;
    // The sample has 1,047,809 values, of which 1023 full rows of 1024 are kept. The 257 dropped
    // at the end are all NaN patterns, which the check would skip anyway.
    const int h = static_cast<int>(in.size() / w);
    in.resize(static_cast<std::size_t>(w) * h);
    std::vector<float> out(in.size());
    for (const char* fn : {"exp", "ln"}) {
        SCOPED_TRACE(fn);
        const bool isExp = std::string(fn) == "exp";
        (isExp ? ippiExp_32f_C1R : ippiLn_32f_C1R)(in.data(), 4 * w, out.data(), 4 * w, IppiSize{w, h});
        int offRounded = 0;
        for (std::size_t i = 0; i < in.size(); ++i) {
            const double x = in[i];
            // NaN inputs, and zero or negative ones for ln, are left to the special value tests.
            // Here the reference has to be a number that can be compared.
            if (std::isnan(x) || (!isExp && x <= 0)) continue;
            const double ref = isExp ? std::exp(x) : std::log(x);
            const float rounded = static_cast<float>(ref);
            // Nearly all elements are expected to end here, equal to the double reference rounded
            // to float. What follows looks at the exceptions.
            if (bits(out[i]) == bits(rounded)) continue;
            ++offRounded;
            ASSERT_LE(floatError(out[i], ref), 1.0) << x;
            // Halfway between the returned float and the expected one is where rounding switches
            // from one to the other. A reference this close to it can tip either way through a
            // tiny error; farther off, the kernel itself is wrong.
            const double mid = 0.5 * (static_cast<double>(out[i]) + static_cast<double>(rounded));
            ASSERT_LE(std::fabs(ref - mid), 0x1p-47 * std::fabs(ref)) << x;
        }
        // Even excusable misses must stay rare: at most eight for each function in about a million
        // inputs.
        EXPECT_LE(offRounded, 8);
    }
}

TEST(ElementaryImage, SqrtIsTheIeeeRoot)
{
    std::vector<float> in;
    // The patterns from 0 to 0x7F800000 are the non-negative floats in rising order, subnormals
    // included. Steps of 1021 end 1003 short of the last pattern, infinity, so it is added
    // separately.
    for (std::uint64_t b = 0; b <= 0x7F800000u; b += 1021) in.push_back(floatOf(static_cast<std::uint32_t>(b)));
    in.push_back(kInf);
    const int len = static_cast<int>(in.size());
    std::vector<float> out(in.size());
    forEachIsa([&](Isa) {
        ASSERT_EQ(ippiSqrt_32f_C1R(in.data(), 4 * len, out.data(), 4 * len, IppiSize{len, 1}), ippStsNoErr);
        // IEEE 754 requires the square root to be correctly rounded, so there is one right answer
        // and no tolerance.
        for (int i = 0; i < len; ++i) ASSERT_EQ(bits(out[i]), bits(std::sqrt(in[i]))) << in[i];
    });
}

// ---- in place against out of place ---------------------------------------------------

struct InPlaceCase {
    const char* name;
    int channels;
    // The arguments are the pixels, the step in bytes, the width and the height.
    std::function<bool(float*, int, int, int)> member;
    // The out-of-place operation acts as the reference, for the pixels as well as for the expected
    // return value.
    Platform platform;
};

TEST(ElementaryImage, InPlaceMembersEqualTheirOperationIntoAnotherBuffer)
{
    const std::vector<InPlaceCase> cases = {
        {"Sqrt_32f_C1I", 1, Pictorel::Sqrt_32f_C1I, ippiSqrt_32f_C1R},
        {"Ln_32f_C1I", 1, Pictorel::Ln_32f_C1I, ippiLn_32f_C1R},
        {"Abs_32f_C1I", 1, Pictorel::Abs_32f_C1I, ippiAbs_32f_C1R},
        {"Abs_32f_C3I", 3, Pictorel::Abs_32f_C3I, ippiAbs_32f_C3R},
    };
    forEachIsa([&](Isa) {
        for (const InPlaceCase& c : cases) {
            SCOPED_TRACE(c.name);
            const int w = 37, h = 5;
            // The three paddings give three different steps, 160, 152 and 176 bytes for one
            // channel. Code that used one image's step for another would read or write the wrong
            // place.
            GuardedImage<float> caller(w, h, c.channels, 12), source(w, h, c.channels, 4), expected(w, h, c.channels, 28);
            source.fillRandom(7, -50, 200);  // some negative pixels: the warnings too
            // The member overwrites its input, so it works on a copy and source stays available
            // for the reference. The differing steps rule out copying one block.
            for (int y = 0; y < h; ++y) std::memcpy(caller.row(y), source.row(y), source.rowBytes());
            const IppStatus status = c.platform(source.data(), source.step(), expected.data(), expected.step(), IppiSize{w, h});
            // A warning makes the member return false, though it has done the whole image. The
            // pixel comparison below is therefore made whatever the result.
            EXPECT_EQ(c.member(caller.data(), caller.step(), w, h), status == ippStsNoErr);
            EXPECT_TRUE(sameBits(caller.pixels(), expected.pixels()));
            EXPECT_TRUE(caller.guardsIntact());
        }
    });
}

// ---- refused arguments --------------------------------------------------------------

TEST(ElementaryImage, RefusedArgumentsWriteNothing)
{
    const std::vector<std::pair<const char*, Platform>> ops = {
        {"Exp", ippiExp_32f_C1R}, {"Ln", ippiLn_32f_C1R}, {"Sqrt", ippiSqrt_32f_C1R},
        {"Abs C1", ippiAbs_32f_C1R}, {"Abs C3", ippiAbs_32f_C3R}};
    for (const auto& [name, op] : ops) {
        SCOPED_TRACE(name);
        const int channels = std::string(name) == "Abs C3" ? 3 : 1;
        GuardedImage<float> src(4, 3, channels), dst(4, 3, channels);
        // Values from 1 to 2 are valid for all five operations, so a refusal can come from the
        // arguments alone.
        src.fillRandom(3, 1, 2);
        const GuardedImage<float> before = dst;
        // The bytes one row takes: 16 for one channel and 48 for three. The table derives from it
        // steps that are just too small.
        const int row = 4 * 4 * channels;
        struct Refusal {
            const float* s;
            float* d;
            int srcStep, dstStep, w, h;
            IppStatus status;
        };
        // Each entry spoils one argument and leaves the others valid, so the expected status has a
        // single cause. A step of row - 1 is too small by one byte, and a negative step is refused
        // even when its size would do.
        const std::vector<Refusal> refusals = {
            {nullptr, dst.data(), src.step(), dst.step(), 4, 3, ippStsNullPtrErr},
            {src.data(), nullptr, src.step(), dst.step(), 4, 3, ippStsNullPtrErr},
            {src.data(), dst.data(), src.step(), dst.step(), 0, 3, ippStsSizeErr},
            {src.data(), dst.data(), src.step(), dst.step(), 4, 0, ippStsSizeErr},
            {src.data(), dst.data(), src.step(), dst.step(), -1, 3, ippStsSizeErr},
            {src.data(), dst.data(), 0, dst.step(), 4, 3, ippStsStepErr},
            {src.data(), dst.data(), src.step(), -row, 4, 3, ippStsStepErr},
            {src.data(), dst.data(), row - 4, dst.step(), 4, 3, ippStsStepErr},
            {src.data(), dst.data(), src.step(), row - 1, 4, 3, ippStsStepErr},
        };
        for (const Refusal& r : refusals) {
            // The table keeps the two pointers together, while the operation takes each pointer
            // followed by its step.
            EXPECT_EQ(op(r.s, r.srcStep, r.d, r.dstStep, IppiSize{r.w, r.h}), r.status);
            EXPECT_TRUE(dst.bytesEqual(before));
        }
    }
}

// These members report false for empty regions and null pointers, where the complex arithmetic
// members report true.
TEST(ElementaryImage, MembersRefuseEmptyRegionsNullPointersAndMissingTemporaries)
{
    // Three-channel images serve the one-channel calls too, since four floats take 16 bytes of a
    // 48-byte step.
    GuardedImage<float> src(4, 3, 3), dst(4, 3, 3);
    src.fillRandom(5, 1, 4);
    const GuardedImage<float> srcBefore = src, dstBefore = dst;
    for (auto [w, h] : {std::pair{0, 3}, std::pair{4, 0}, std::pair{-2, 3}}) {
        EXPECT_FALSE(Pictorel::Exp_32f_C1(src.data(), src.step(), dst.data(), dst.step(), w, h));
        EXPECT_FALSE(Pictorel::Abs_32f_C1(src.data(), src.step(), dst.data(), dst.step(), w, h));
        EXPECT_FALSE(Pictorel::Abs_32f_C3(src.data(), src.step(), dst.data(), dst.step(), w, h));
        EXPECT_FALSE(Pictorel::Sqrt_32f_C1I(src.data(), src.step(), w, h));
        EXPECT_FALSE(Pictorel::Ln_32f_C1I(src.data(), src.step(), w, h));
        EXPECT_FALSE(Pictorel::Abs_32f_C1I(src.data(), src.step(), w, h));
        EXPECT_FALSE(Pictorel::Abs_32f_C3I(src.data(), src.step(), w, h));
    }
    EXPECT_FALSE(Pictorel::Sqrt_32f_C1I(nullptr, src.step(), 4, 3));
    EXPECT_FALSE(Pictorel::Ln_32f_C1I(src.data(), 0, 4, 3));
    // A step of 4 bytes is positive but cannot hold a row of four three-channel pixels, which
    // takes 48.
    EXPECT_FALSE(Pictorel::Abs_32f_C3I(src.data(), 4, 4, 3));
    {
        // The braces limit the failure to these four in-place calls, whose arguments are valid, so
        // false can only come from the missing temporary.
        pictorel::test::AllocationFailure fail;
        EXPECT_FALSE(Pictorel::Sqrt_32f_C1I(src.data(), src.step(), 4, 3));
        EXPECT_FALSE(Pictorel::Ln_32f_C1I(src.data(), src.step(), 4, 3));
        EXPECT_FALSE(Pictorel::Abs_32f_C1I(src.data(), src.step(), 4, 3));
        EXPECT_FALSE(Pictorel::Abs_32f_C3I(src.data(), src.step(), 4, 3));
    }
    // One comparison at the end covers all the calls above, because none of them may write to
    // either image.
    EXPECT_TRUE(src.bytesEqual(srcBefore));
    EXPECT_TRUE(dst.bytesEqual(dstBefore));
}

// ---- product accumulation ------------------------------------------------------------

TEST(AddProductImage, AccumulatesExactProductsRoundedOnce)
{
    struct Case {
        unsigned short a, b;
        float d, after;
    };
    // 65535 * 65535 = 4294836225 does not fit a signed int, and floats of that size are 256 apart,
    // so 4294836224 is the nearest. In the case with -0, adding the product +0 gives +0, which the
    // bit comparison checks.
    const std::vector<Case> cases = {
        {3, 4, 0.5f, 12.5f},
        {65535, 65535, 0.f, 4294836224.f},
        {3, 1, 16777216.f, 16777220.f},  // 2^24 + 3 rounds to even: 2^24 + 4
        {1, 1, 16777216.f, 16777216.f},  // 2^24 + 1: a tie, to even
        {0, 9, -0.f, 0.f},
        {7, 0, kInf, kInf},
        {2, 2, -4.f, 0.f},
    };
    forEachIsa([&](Isa) {
        // The padding is in bytes. Six keeps the 16-bit steps even, and doubling it to 12 keeps
        // the float step a multiple of four, so no step is refused.
        for (int pad : {0, 6}) {
            const int w = static_cast<int>(cases.size());
            GuardedImage<unsigned short> a(w, 2, 1, pad), b(w, 2, 1, pad);
            GuardedImage<float> d(w, 2, 1, pad * 2);
            for (int y = 0; y < 2; ++y)
                for (int x = 0; x < w; ++x) {
                    // Both rows hold the same cases, so a mistake in stepping to the second row
                    // shows up as a wrong sum there.
                    a.at(x, y) = cases[x].a;
                    b.at(x, y) = cases[x].b;
                    d.at(x, y) = cases[x].d;
                }
            const GuardedImage<unsigned short> a0 = a, b0 = b;
            ASSERT_TRUE(Pictorel::AddProduct_16u32f_C1I(a.data(), a.step(), b.data(), b.step(), d.data(), d.step(), w, 2));
            for (int y = 0; y < 2; ++y)
                for (int x = 0; x < w; ++x) EXPECT_EQ(bits(d.at(x, y)), bits(cases[x].after)) << x;
            // The two factors are inputs only and must come back unchanged, padding included.
            EXPECT_TRUE(a.bytesEqual(a0));
            EXPECT_TRUE(b.bytesEqual(b0));
            EXPECT_TRUE(d.guardsIntact());
            // A second identical call on the first case: 24.5.
            ASSERT_TRUE(Pictorel::AddProduct_16u32f_C1I(a.data(), a.step(), b.data(), b.step(), d.data(), d.step(), 1, 1));
            EXPECT_EQ(d.at(0, 0), 24.5f);
        }
    });
}

TEST(AddProductImage, RefusedStepsChangeNothing)
{
    const int w = 5, h = 3;
    // With a width of 5 a row takes 10 bytes in the factors and 20 in the accumulator. The 8 bytes
    // of padding leave the valid steps larger than that.
    GuardedImage<unsigned short> a(w, h, 1, 8), b(w, h, 1, 8);
    GuardedImage<float> d(w, h, 1, 8);
    a.fillRandom(1);
    b.fillRandom(2);
    d.fillRandom(3, -10, 10);
    const GuardedImage<float> before = d;
    struct Refusal {
        int s1, s2, sd, w, h;
        IppStatus status;
    };
    // Steps that are too small give ippStsStepErr. Steps that are large enough but not a multiple
    // of the element size give ippStsNotEvenStepErr: 22 is even, yet refused for the float image
    // because it is not a multiple of 4.
    const std::vector<Refusal> refusals = {
        {a.step(), b.step(), d.step(), 0, h, ippStsSizeErr},
        {a.step(), b.step(), d.step(), w, -1, ippStsSizeErr},
        {2 * w - 2, b.step(), d.step(), w, h, ippStsStepErr},
        {a.step(), 0, d.step(), w, h, ippStsStepErr},
        {a.step(), b.step(), 4 * w - 4, w, h, ippStsStepErr},
        {a.step(), b.step(), -4 * w, w, h, ippStsStepErr},
        {2 * w + 1, b.step(), d.step(), w, h, ippStsNotEvenStepErr},
        {a.step(), 2 * w + 3, d.step(), w, h, ippStsNotEvenStepErr},
        {a.step(), b.step(), 4 * w + 2, w, h, ippStsNotEvenStepErr},
        {a.step(), b.step(), 4 * w + 1, w, h, ippStsNotEvenStepErr},
        // 4 x width does not fit an int: no step can hold the row.
        {INT_MAX - 1, INT_MAX - 1, INT_MAX - 3, INT_MAX / 3, 1, ippStsStepErr},
        {INT_MAX - 1, INT_MAX - 1, INT_MAX - 3, INT_MAX / 2 + 1, 1, ippStsStepErr},
    };
    for (const Refusal& r : refusals) {
        // The platform operation tells the reasons apart by status, while the member below turns
        // all of them into false.
        EXPECT_EQ(ippiAddProduct_16u32f_C1IR(a.data(), r.s1, b.data(), r.s2, d.data(), r.sd, IppiSize{r.w, r.h}), r.status)
            << r.s1 << " " << r.s2 << " " << r.sd << " " << r.w;
        EXPECT_FALSE(Pictorel::AddProduct_16u32f_C1I(a.data(), r.s1, b.data(), r.s2, d.data(), r.sd, r.w, r.h));
        EXPECT_TRUE(d.bytesEqual(before));
    }
    // Null pointers are tried apart from the table, whose entries vary just the steps and the
    // size.
    EXPECT_EQ(ippiAddProduct_16u32f_C1IR(nullptr, a.step(), b.data(), b.step(), d.data(), d.step(), IppiSize{w, h}),
              ippStsNullPtrErr);
    EXPECT_EQ(ippiAddProduct_16u32f_C1IR(a.data(), a.step(), b.data(), b.step(), nullptr, d.step(), IppiSize{w, h}),
              ippStsNullPtrErr);
    EXPECT_TRUE(d.bytesEqual(before));
}

// ---- every path gives the same bits ---------------------------------------------------

TEST(ElementaryImage, EveryPathGivesTheSameBits)
{
    const int w = 67, h = 3;
    GuardedImage<float> src(w, h, 3, 4);
    std::mt19937 gen(11);
    // Raw generator output used as float bits brings in NaNs, subnormals, huge values and negative
    // numbers, where separately written paths are most likely to differ.
    for (int y = 0; y < h; ++y)
        for (int i = 0; i < 3 * w; ++i) src.row(y)[i] = floatOf(static_cast<std::uint32_t>(gen()));
    GuardedImage<unsigned short> a(w, h), b(w, h);
    a.fillRandom(12);
    b.fillRandom(13);
    std::vector<std::vector<float>> first;
    forEachIsa([&](Isa) {
        std::vector<std::vector<float>> results;
        // The three-channel image is read here as one channel of three times the width. The row
        // bytes are the same, so its step still fits.
        for (Platform op : {Platform(ippiExp_32f_C1R), Platform(ippiLn_32f_C1R), Platform(ippiSqrt_32f_C1R)}) {
            GuardedImage<float> dst(3 * w, h);
            op(src.data(), src.step(), dst.data(), dst.step(), IppiSize{3 * w, h});
            results.push_back(dst.pixels());
        }
        GuardedImage<float> dst(w, h, 3);
        ippiAbs_32f_C3R(src.data(), src.step(), dst.data(), dst.step(), IppiSize{w, h});
        results.push_back(dst.pixels());
        GuardedImage<float> acc(w, h);
        // The accumulator is both input and output, so it is filled again from the same seed for
        // each path. Otherwise the paths would start from different sums.
        acc.fillRandom(14, -1e6, 1e6);
        ippiAddProduct_16u32f_C1IR(a.data(), a.step(), b.data(), b.step(), acc.data(), acc.step(), IppiSize{w, h});
        results.push_back(acc.pixels());
        // The first path supplies the reference and is then compared with itself, which is
        // harmless. Comparing bits also requires equal NaNs from the later paths.
        if (first.empty()) first = results;
        for (std::size_t k = 0; k < results.size(); ++k) EXPECT_TRUE(sameBits(results[k], first[k])) << k;
    });
}

}  // namespace
