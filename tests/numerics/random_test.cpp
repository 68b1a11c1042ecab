// RandomNumberGenerator and the platform's R250 streams: the word stream
// against a plain reference written here, the uniforms, the Gaussians
// against the formulas with std:: functions, bit patterns that every build
// must reproduce, split draws, the statistics of a million values, the
// documented edge cases, the stream lifecycle, and copies and assignments.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include <pictorel/RandomNumberGenerator.h>

#include "platform/rng.h"
#include "platform/rng_words.h"
#include "support/isa.h"

namespace {

using pictorel::platform::testing::r250Words;
using pictorel::platform::testing::rngStreamsCreated;
using pictorel::platform::testing::rngStreamsDeleted;
using pictorel::test::forEachIsa;
using pictorel::test::Isa;

// The generator as its definition reads: seeding with the LCG and the
// finaliser, the diagonal, then x[n] = x[n - 103] ^ x[n - 250].
std::vector<std::uint32_t> referenceWords(std::uint32_t seed, int count)
{
    std::vector<std::uint32_t> x(250 + count);
    std::uint32_t s = seed;
    for (int i = 0; i < 250; ++i) {
        s = 69069u * s + 1u;
        std::uint32_t h = s;
        h ^= h >> 16;
        h *= 0x85EBCA6Bu;
        h ^= h >> 13;
        h *= 0xC2B2AE35u;
        h ^= h >> 16;
        x[i] = h;
    }
    for (int b = 0; b < 32; ++b) x[7 * b + 3] = (x[7 * b + 3] & (0xFFFFFFFFu >> b)) | (0x80000000u >> b);
    for (int n = 250; n < 250 + count; ++n) x[n] = x[n - 103] ^ x[n - 250];
    return std::vector<std::uint32_t>(x.begin() + 250, x.end());
}

std::vector<std::uint32_t> platformWords(std::uint32_t seed, int count)
{
    VSLStreamStatePtr s = nullptr;
    EXPECT_EQ(vslNewStream(&s, VSL_BRNG_R250, seed), VSL_STATUS_OK);
    std::vector<std::uint32_t> w(count);
    // In uneven pieces, so that draws across refills are covered.
    for (int o = 0, piece = 1; o < count; o += piece, piece = piece * 3 % 517 + 1)
        r250Words(s, std::min(piece, count - o), w.data() + o);
    EXPECT_EQ(vslDeleteStream(&s), VSL_STATUS_OK);
    return w;
}

std::uint64_t bitsOf(double v)
{
    std::uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

TEST(RandomWords, MatchThePlainRecurrence)
{
    for (std::uint32_t seed : {0u, 1u, 42u, 2147483648u, 4294967295u}) {
        SCOPED_TRACE(seed);
        const std::vector<std::uint32_t> want = referenceWords(seed, 100000);
        EXPECT_EQ(platformWords(seed, 100000), want);
    }
    // Seeds 0 and 2^31 differ in the top bit only; their streams agree on a
    // low bit about half the time, as unrelated streams do.
    const std::vector<std::uint32_t> a = referenceWords(0, 100000), b = referenceWords(2147483648u, 100000);
    long same = 0;
    for (int i = 0; i < 100000; ++i) same += 31 - __builtin_popcount((a[i] ^ b[i]) & 0x7FFFFFFFu);
    const double fraction = static_cast<double>(same) / (31.0 * 100000);
    EXPECT_NEAR(fraction, 0.5, 0.005);  // 0.005 is over 17 standard errors
}

TEST(RandomWords, UniformsLieStrictlyInsideTheUnitInterval)
{
    using pictorel::platform::r250Uniform;
    EXPECT_EQ(r250Uniform(0), 0x1p-33);
    EXPECT_EQ(r250Uniform(0xFFFFFFFFu), 1.0 - 0x1p-33);
    EXPECT_EQ(r250Uniform(0x80000000u), 0.5 + 0x1p-33);
}

// The Gaussians of a seed against the formula with std:: functions on the
// stream's own words: z = sqrt(-2 ln u1) cos(2 pi u2), r = mean + sigma z.
TEST(RandomGaussian, FollowTheBoxMullerFormula)
{
    const int n = 5000;
    const std::vector<std::uint32_t> w = referenceWords(42, 2 * n);
    forEachIsa([&](Isa) {
        RandomNumberGenerator g;
        ASSERT_TRUE(g.Init(42));
        std::vector<double> r(n);
        ASSERT_TRUE(g.GenerateGaussian(n, r.data(), 5.0, 2.0));
        for (int i = 0; i < n; ++i) {
            const double u1 = (w[2 * i] + 0.5) / 4294967296.0, u2 = (w[2 * i + 1] + 0.5) / 4294967296.0;
            const double z = std::sqrt(-2.0 * std::log(u1)) * std::cos(2.0 * 3.14159265358979323846 * u2);
            // The functions differ by an ulp or so; z is at most 6.7.
            ASSERT_NEAR(r[i], 5.0 + 2.0 * z, 1e-13) << i;
        }
    });
}

// The first values of seed 42 (mean 0, sigma 1), bit for bit: the same on
// every dispatch path, on Linux and in the Windows DLL.
TEST(RandomGaussian, FirstValuesOfSeed42AreFixed)
{
    const std::uint64_t want[8] = {0x3FD53B8B6C63182CULL, 0xBFCD2D9D4A9887EBULL, 0x3FFFB4B6007659CBULL, 0xBFC7662C7A14FB10ULL,
                                   0xBFE75E279A552C90ULL, 0x3FF016F3875D5A6FULL, 0xBFEFFC2203D6182FULL, 0xBFE1380E029DCF18ULL};
    forEachIsa([&](Isa) {
        RandomNumberGenerator g;
        g.Init(42);
        double r[8];
        ASSERT_TRUE(g.GenerateGaussian(8, r, 0.0, 1.0));
        for (int i = 0; i < 8; ++i) EXPECT_EQ(bitsOf(r[i]), want[i]) << i << ": " << r[i];
    });
}

TEST(RandomGaussian, SplitDrawsEqualOneDrawAndSeedsRestart)
{
    RandomNumberGenerator one;
    one.Init(7);
    std::vector<double> whole(500);
    ASSERT_TRUE(one.GenerateGaussian(500, whole.data(), 1.0, 3.0));
    for (auto [first, second] : {std::pair{1, 7}, std::pair{3, 5}, std::pair{249, 251}}) {
        RandomNumberGenerator g;
        g.Init(7);
        std::vector<double> parts(first + second);
        ASSERT_TRUE(g.GenerateGaussian(first, parts.data(), 1.0, 3.0));
        ASSERT_TRUE(g.GenerateGaussian(second, parts.data() + first, 1.0, 3.0));
        EXPECT_TRUE(std::equal(parts.begin(), parts.end(), whole.begin())) << first << " + " << second;
    }
    // Init again starts the stream afresh.
    std::vector<double> again(500);
    one.Init(7);
    ASSERT_TRUE(one.GenerateGaussian(500, again.data(), 1.0, 3.0));
    EXPECT_EQ(again, whole);
    // Init(-1) seeds with 4294967295.
    RandomNumberGenerator minusOne;
    minusOne.Init(-1);
    double a[16], b[16];
    ASSERT_TRUE(minusOne.GenerateGaussian(16, a, 0.0, 1.0));
    VSLStreamStatePtr s = nullptr;
    ASSERT_EQ(vslNewStream(&s, VSL_BRNG_R250, 4294967295u), VSL_STATUS_OK);
    ASSERT_EQ(vdRngGaussian(VSL_RNG_METHOD_GAUSSIAN_BOXMULLER, s, 16, b, 0.0, 1.0), VSL_STATUS_OK);
    vslDeleteStream(&s);
    EXPECT_EQ(std::memcmp(a, b, sizeof a), 0);
}

// A million values with mean 5 and sigma 2: mean and deviation within 4
// standard errors, the Kolmogorov distance to the normal distribution below
// its 1% critical value, every value finite and within the largest |z| the
// 32-bit uniforms allow, sqrt(-2 ln 2^-33) = sqrt(66 ln 2).
TEST(RandomGaussian, AMillionValuesLookNormal)
{
    const int n = 1000000;
    RandomNumberGenerator g;
    g.Init(2024);
    std::vector<double> r(n);
    ASSERT_TRUE(g.GenerateGaussian(n, r.data(), 5.0, 2.0));
    double sum = 0;
    for (double v : r) {
        ASSERT_TRUE(std::isfinite(v));
        ASSERT_LE(std::fabs(v - 5.0) / 2.0, std::sqrt(66 * std::log(2.0)) * (1 + 1e-12));
        sum += v;
    }
    const double mean = sum / n;
    double ss = 0;
    for (double v : r) ss += (v - mean) * (v - mean);
    const double sd = std::sqrt(ss / (n - 1));
    EXPECT_LE(std::fabs(mean - 5.0), 4 * 2.0 / std::sqrt(n));
    EXPECT_LE(std::fabs(sd - 2.0), 4 * 2.0 / std::sqrt(2.0 * n));
    std::sort(r.begin(), r.end());
    double d = 0;
    for (int i = 0; i < n; ++i) {
        const double f = 0.5 * std::erfc(-(r[i] - 5.0) / (2.0 * std::sqrt(2.0)));
        d = std::max(d, std::max(f - static_cast<double>(i) / n, static_cast<double>(i + 1) / n - f));
    }
    EXPECT_LT(d, 1.63 / std::sqrt(n));
}

// ---- the documented edge cases and the lifecycle ----------------------------------

TEST(RandomNumberGeneratorObject, EdgeCasesWriteNothingAndDoNotAdvance)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    RandomNumberGenerator fresh;
    double r[10];
    std::fill(r, r + 10, -7.0);
    EXPECT_FALSE(fresh.GenerateGaussian(10, r, 0.0, 1.0));
    EXPECT_FALSE(fresh.GenerateGaussian(0, nullptr, 0.0, 1.0));  // no stream: false whatever n
    struct Case {
        int n;
        bool nullR;
        double sigma;
        bool result;
    };
    const Case cases[] = {
        {0, true, 1.0, true}, {-1, false, 1.0, false}, {5, false, 0.0, false}, {5, false, -1.0, false},
        {5, false, nan, false}, {5, true, 1.0, false}, {0, false, -1.0, true},
    };
    RandomNumberGenerator g;
    g.Init(42);
    for (const Case& c : cases) {
        EXPECT_EQ(g.GenerateGaussian(c.n, c.nullR ? nullptr : r, 0.0, c.sigma), c.result) << c.n << " " << c.sigma;
        for (double v : r) EXPECT_EQ(v, -7.0);
    }
    // None of them advanced the stream.
    RandomNumberGenerator h;
    h.Init(42);
    double a[4], b[4];
    ASSERT_TRUE(g.GenerateGaussian(4, a, 0.0, 1.0));
    ASSERT_TRUE(h.GenerateGaussian(4, b, 0.0, 1.0));
    EXPECT_EQ(std::memcmp(a, b, sizeof a), 0);
    // Infinite mean and sigma are accepted and give IEEE values.
    ASSERT_TRUE(g.GenerateGaussian(4, a, std::numeric_limits<double>::infinity(), 1.0));
    for (double v : a) EXPECT_EQ(v, std::numeric_limits<double>::infinity());
    // Cleanup twice, then false until the next Init.
    g.Cleanup();
    g.Cleanup();
    EXPECT_FALSE(g.GenerateGaussian(4, a, 0.0, 1.0));
    g.Init(1);
    EXPECT_TRUE(g.GenerateGaussian(4, a, 0.0, 1.0));
}

TEST(RandomNumberGeneratorObject, LifecycleOpensAndDeletesOneStream)
{
    const long created = rngStreamsCreated(), deleted = rngStreamsDeleted();
    {
        RandomNumberGenerator g;
        EXPECT_EQ(rngStreamsCreated(), created);
        g.Init(3);
        EXPECT_EQ(rngStreamsCreated(), created + 1);
        double r[4];
        EXPECT_TRUE(g.GenerateGaussian(4, r, 0.0, 1.0));
        g.Cleanup();
        EXPECT_EQ(rngStreamsDeleted(), deleted + 1);
    }
    EXPECT_EQ(rngStreamsCreated(), created + 1);
    EXPECT_EQ(rngStreamsDeleted(), deleted + 1);
    {
        RandomNumberGenerator g;
        g.Init(3);
        g.Init(4);  // the old stream is deleted first
        EXPECT_EQ(rngStreamsDeleted(), deleted + 2);
    }  // destruction deletes the open one
    EXPECT_EQ(rngStreamsCreated(), created + 3);
    EXPECT_EQ(rngStreamsDeleted(), deleted + 3);
}

TEST(RandomNumberGeneratorObject, FailedStreamCreationLeavesNoStream)
{
    RandomNumberGenerator g;
    {
        pictorel::test::AllocationFailure fail;
        EXPECT_TRUE(g.Init(5));
    }
    double r[2] = {-7, -7};
    EXPECT_FALSE(g.GenerateGaussian(2, r, 0.0, 1.0));
    EXPECT_EQ(r[0], -7.0);
    EXPECT_TRUE(g.Init(5));
    EXPECT_TRUE(g.GenerateGaussian(2, r, 0.0, 1.0));
}

TEST(RandomNumberGeneratorObject, CopiesAndAssignmentsShareOneStream)
{
    double x[6], y[6], z[6];
    RandomNumberGenerator reference;
    reference.Init(11);
    reference.GenerateGaussian(6, z, 0.0, 1.0);
    {
        RandomNumberGenerator a;
        {
            RandomNumberGenerator b;
            b.Init(11);
            a = b;
            ASSERT_TRUE(b.GenerateGaussian(3, x, 0.0, 1.0));
        }  // b destroyed; a keeps the stream
        ASSERT_TRUE(a.GenerateGaussian(3, y, 0.0, 1.0));
        EXPECT_EQ(std::memcmp(x, z, 3 * sizeof(double)), 0);
        EXPECT_EQ(std::memcmp(y, z + 3, 3 * sizeof(double)), 0);
        a = a;
        EXPECT_TRUE(a.GenerateGaussian(1, x, 0.0, 1.0));
    }
    {
        RandomNumberGenerator a, b, c;
        c.Init(11);
        a = b = c;
        ASSERT_TRUE(a.GenerateGaussian(2, x, 0.0, 1.0));
        ASSERT_TRUE(b.GenerateGaussian(2, x + 2, 0.0, 1.0));
        ASSERT_TRUE(c.GenerateGaussian(2, y, 0.0, 1.0));
        EXPECT_EQ(std::memcmp(x, z, 4 * sizeof(double)), 0);
        EXPECT_EQ(std::memcmp(y, z + 4, 2 * sizeof(double)), 0);
        b.Cleanup();  // through one: gone for all
        EXPECT_FALSE(a.GenerateGaussian(1, x, 0.0, 1.0));
        EXPECT_FALSE(c.GenerateGaussian(1, x, 0.0, 1.0));
        a.Init(11);  // and back for all
        EXPECT_TRUE(c.GenerateGaussian(1, x, 0.0, 1.0));
        EXPECT_EQ(x[0], z[0]);
    }
    {
        RandomNumberGenerator a;
        a.Init(11);
        RandomNumberGenerator copy(a);
        ASSERT_TRUE(copy.GenerateGaussian(1, x, 0.0, 1.0));
        ASSERT_TRUE(a.GenerateGaussian(1, y, 0.0, 1.0));
        EXPECT_EQ(x[0], z[0]);
        EXPECT_EQ(y[0], z[1]);
    }
    static_assert(sizeof(RandomNumberGenerator) == sizeof(void*));
}

TEST(RandomStreams, PlatformStatuses)
{
    VSLStreamStatePtr s = reinterpret_cast<VSLStreamStatePtr>(1);
    EXPECT_EQ(vslNewStream(&s, 0x100000, 1), VSL_RNG_ERROR_INVALID_BRNG_INDEX);
    EXPECT_EQ(s, nullptr);
    EXPECT_EQ(vslNewStream(nullptr, VSL_BRNG_R250, 1), VSL_ERROR_NULL_PTR);
    EXPECT_EQ(vslDeleteStream(&s), VSL_ERROR_NULL_PTR);
    EXPECT_EQ(vslDeleteStream(nullptr), VSL_ERROR_NULL_PTR);
    {
        pictorel::test::AllocationFailure fail;
        EXPECT_EQ(vslNewStream(&s, VSL_BRNG_R250, 1), VSL_ERROR_MEM_FAILURE);
        EXPECT_EQ(s, nullptr);
    }
    double r[2] = {-7, -7};
    EXPECT_EQ(vdRngGaussian(VSL_RNG_METHOD_GAUSSIAN_BOXMULLER, nullptr, -1, r, 0.0, 1.0), VSL_ERROR_NULL_PTR);
    std::uint32_t notAStream[260] = {};
    EXPECT_EQ(vdRngGaussian(VSL_RNG_METHOD_GAUSSIAN_BOXMULLER, notAStream, 2, r, 0.0, 1.0), VSL_RNG_ERROR_BAD_STREAM);
    VSLStreamStatePtr fake = notAStream;
    EXPECT_EQ(vslDeleteStream(&fake), VSL_RNG_ERROR_BAD_STREAM);
    ASSERT_EQ(vslNewStream(&s, VSL_BRNG_R250, 1), VSL_STATUS_OK);
    EXPECT_EQ(vdRngGaussian(1, s, 2, r, 0.0, 1.0), VSL_ERROR_BADARGS);
    EXPECT_EQ(r[0], -7.0);
    EXPECT_EQ(vslDeleteStream(&s), VSL_STATUS_OK);
    EXPECT_EQ(s, nullptr);
}

}  // namespace
