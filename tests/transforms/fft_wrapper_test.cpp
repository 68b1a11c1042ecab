// FFTWrapper: the power spectral density against a double-precision
// reference, the object's lifecycle and shared blocks, and calls outside
// what the object was prepared for.
#include <gtest/gtest.h>

#include <pictorel/FFTWrapper.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "support/guarded_image.h"
#include "support/isa.h"
#include "transforms/reference_dft.h"

namespace {

using pictorel::test::GuardedVector;

int floorLog2(int n)
{
    int order = 0;
    while ((2 << order) <= n) ++order;
    return order;
}

// The estimate of an object prepared for n, computed in double precision:
// mean over len samples, window, the N-point DFT (N = 2^floor(log2 n)) of
// the windowed samples (0 beyond len), |X|^2 expanded over M = 2^floor(log2
// len) values, 0 from M on.
std::vector<double> referencePsd(const std::vector<float>& src, const std::vector<float>& window,
                                 int len, int n)
{
    const std::size_t bigN = std::size_t{1} << floorLog2(n);
    double mean = 0;
    for (int j = 0; j < len; ++j) mean += src[j];
    mean /= len;
    std::vector<pictorel::test::Cd> w(bigN, 0.0);
    for (std::size_t j = 0; j < bigN && j < static_cast<std::size_t>(len); ++j)
        w[j] = static_cast<double>(window[j]) * (static_cast<double>(src[j]) - mean);
    const auto x = pictorel::test::referenceFft(w);
    const int m = 1 << floorLog2(len);
    std::vector<double> out(len, 0.0);
    for (int k = 0; k < m; ++k) out[k] = std::norm(x[k <= m / 2 ? k : m - k]);
    return out;
}

// sqrt(sum (got - want)^2) relative to sqrt(sum want^2).
double relativeError(const std::vector<float>& got, const std::vector<double>& want)
{
    double e = 0, r = 0;
    for (std::size_t k = 0; k < want.size(); ++k) {
        e += (got[k] - want[k]) * (got[k] - want[k]);
        r += want[k] * want[k];
    }
    return r == 0 ? std::sqrt(e) : std::sqrt(e / r);
}

constexpr float kUntouched = -12345.0f;

GuardedVector<float> untouchedOutput(int len)
{
    GuardedVector<float> out(len > 0 ? len : 1);
    for (int k = 0; k < out.size(); ++k) out[k] = kUntouched;
    return out;
}

bool untouched(const GuardedVector<float>& out)
{
    for (int k = 0; k < out.size(); ++k)
        if (out[k] != kUntouched) return false;
    return out.guardsIntact();
}

std::vector<float> psd(FFTWrapper& fft, const std::vector<float>& src,
                       const std::vector<float>& window, int len)
{
    GuardedVector<float> out(len);
    EXPECT_TRUE(fft.PsdFFT(src.data(), window.data(), out.data(), len));
    EXPECT_TRUE(out.guardsIntact());
    return out.values();
}

TEST(PsdFFT, MatchesTheDoubleReferenceOnEveryPath)
{
    for (const int n : {1, 2, 8, 1000, 1024, 65536}) {
        SCOPED_TRACE("n " + std::to_string(n));
        const auto src = pictorel::test::randomSignal(n, 40 + n, 2, 12);
        const auto window = pictorel::test::randomSignal(n, 90 + n, 0, 1);
        const auto want = referencePsd(src, window, n, n);
        FFTWrapper fft(n);
        std::vector<float> first;
        pictorel::test::forEachIsa([&](auto) {
            const auto got = psd(fft, src, window, n);
            EXPECT_LT(relativeError(got, want), 1e-5);
            const int bigN = 1 << floorLog2(n);
            for (int k = bigN; k < n; ++k) ASSERT_EQ(got[k], 0.0f) << "bin " << k;
            if (first.empty())
                first = got;
            else
                EXPECT_EQ(std::memcmp(got.data(), first.data(), got.size() * sizeof(float)), 0);
        });
    }
}

TEST(PsdFFT, CosineAndConstantSignals)
{
    std::vector<float> cosine(1024), ones(1024, 1.0f), constant(1024, 3.5f);
    for (int j = 0; j < 1024; ++j) cosine[j] = static_cast<float>(std::cos(2 * 3.14159265358979323846 * j / 1024));
    FFTWrapper fft(1024);
    const auto got = psd(fft, cosine, ones, 1024);
    EXPECT_NEAR(got[1], 262144.0, 262144.0 * 1e-6);
    EXPECT_NEAR(got[1023], 262144.0, 262144.0 * 1e-6);
    for (int k = 0; k < 1024; ++k) {
        if (k != 1 && k != 1023) {
            ASSERT_LT(std::abs(got[k]), 1e-3) << "bin " << k;
        }
    }

    EXPECT_EQ(psd(fft, constant, ones, 1024), std::vector<float>(1024, 0.0f));
}

TEST(PsdFFT, LengthNotAPowerOfTwoTransformsTheLeadingPart)
{
    const auto src = pictorel::test::randomSignal(1000, 5, -3, 7);
    const auto window = pictorel::test::randomSignal(1000, 6, 0, 1);
    FFTWrapper fft(1000);
    const auto got = psd(fft, src, window, 1000);
    // The mean is over all 1000 samples; only the first 512 are transformed.
    EXPECT_LT(relativeError(got, referencePsd(src, window, 1000, 1000)), 1e-5);
    for (int k = 512; k < 1000; ++k) ASSERT_EQ(got[k], 0.0f) << "bin " << k;
}

// A shorter len after a longer one gives what a fresh object gives: nothing
// is left from the earlier call, in the samples the transform reads or in
// the spectrum beyond 2^floor(log2 len).
TEST(PsdFFT, NoResultDependsOnAnEarlierCall)
{
    for (const auto& [n, len] : {std::pair{1024, 700}, {1024, 513}, {1000, 600}, {1000, 999}}) {
        SCOPED_TRACE("n " + std::to_string(n) + " len " + std::to_string(len));
        const auto first = pictorel::test::randomSignal(n, 1, -50, 50);
        const auto second = pictorel::test::randomSignal(n, 2, -1, 1);
        const auto window = pictorel::test::randomSignal(n, 3, 0.5, 1);
        FFTWrapper used(n), fresh(n);
        psd(used, first, window, n);
        const auto got = psd(used, second, window, len);
        EXPECT_EQ(got, psd(fresh, second, window, len));
        EXPECT_LT(relativeError(got, referencePsd(second, window, len, n)), 1e-5);
    }
}

TEST(PsdFFT, LengthsOutsideThePreparedRangeWriteNothing)
{
    const auto src = pictorel::test::randomSignal(4096, 8);
    const std::vector<float> window(4096, 1.0f);
    FFTWrapper fft(1024);
    for (const int len : {512, 100, 1, 1025, 4096, 0, -1, INT_MIN}) {
        SCOPED_TRACE("len " + std::to_string(len));
        auto out = untouchedOutput(len);
        EXPECT_TRUE(fft.PsdFFT(src.data(), window.data(), out.data(), len));
        EXPECT_TRUE(untouched(out));
    }
    // The lower bound itself: N / 2 + 1 values of the transform fit.
    EXPECT_LT(relativeError(psd(fft, src, window, 513), referencePsd(src, window, 513, 1024)), 1e-5);

    auto out = untouchedOutput(1024);
    EXPECT_TRUE(fft.PsdFFT(nullptr, window.data(), out.data(), 1024));
    EXPECT_TRUE(fft.PsdFFT(src.data(), nullptr, out.data(), 1024));
    EXPECT_TRUE(fft.PsdFFT(src.data(), window.data(), nullptr, 1024));
    EXPECT_TRUE(untouched(out));
}

TEST(PsdFFT, ExhaustedMemoryWritesNothing)
{
    const auto src = pictorel::test::randomSignal(256, 9);
    const auto window = pictorel::test::randomSignal(256, 10, 0, 1);
    FFTWrapper fft(256);
    const auto before = psd(fft, src, window, 256);
    auto out = untouchedOutput(256);
    {
        pictorel::test::AllocationFailure failing;
        EXPECT_TRUE(fft.PsdFFT(src.data(), window.data(), out.data(), 256));
    }
    EXPECT_TRUE(untouched(out));
    EXPECT_EQ(psd(fft, src, window, 256), before);

    FFTWrapper unprepared;
    {
        pictorel::test::AllocationFailure failing;
        EXPECT_TRUE(unprepared.Init(256));
    }
    EXPECT_TRUE(unprepared.PsdFFT(src.data(), window.data(), out.data(), 256));
    EXPECT_TRUE(untouched(out));
}

TEST(FFTWrapperLifecycle, UnpreparedObjectsWriteNothing)
{
    const auto src = pictorel::test::randomSignal(64, 11);
    const std::vector<float> window(64, 1.0f);
    auto out = untouchedOutput(64);

    FFTWrapper fresh;
    EXPECT_TRUE(fresh.PsdFFT(src.data(), window.data(), out.data(), 64));
    EXPECT_TRUE(untouched(out));

    // Sizes below 1 and sizes whose transform cannot be prepared.
    for (const int n : {0, -5, INT_MIN, 1 << 29, INT_MAX}) {
        SCOPED_TRACE("n " + std::to_string(n));
        FFTWrapper refused(n);
        EXPECT_TRUE(refused.PsdFFT(src.data(), window.data(), out.data(), 64));
        EXPECT_TRUE(refused.Init(n));
        EXPECT_TRUE(refused.PsdFFT(src.data(), window.data(), out.data(), 64));
        EXPECT_TRUE(untouched(out));
    }

    FFTWrapper cleaned(64);
    cleaned.Cleanup();
    EXPECT_TRUE(cleaned.PsdFFT(src.data(), window.data(), out.data(), 64));
    EXPECT_TRUE(untouched(out));
    cleaned.Cleanup();  // twice: nothing left to release
    EXPECT_TRUE(cleaned.Init(64));
    EXPECT_LT(relativeError(psd(cleaned, src, window, 64), referencePsd(src, window, 64, 64)), 1e-5);
}

TEST(FFTWrapperLifecycle, InitAgainPreparesTheNewSize)
{
    const auto src = pictorel::test::randomSignal(256, 12);
    const auto window = pictorel::test::randomSignal(256, 13, 0, 1);
    FFTWrapper fft(64);
    EXPECT_TRUE(fft.Init(256));
    EXPECT_TRUE(fft.Init(256));
    EXPECT_LT(relativeError(psd(fft, src, window, 256), referencePsd(src, window, 256, 256)), 1e-5);
    // 64 samples no longer fit the transform of 256.
    auto out = untouchedOutput(64);
    EXPECT_TRUE(fft.PsdFFT(src.data(), window.data(), out.data(), 64));
    EXPECT_TRUE(untouched(out));
}

TEST(FFTWrapperLifecycle, CopiesShareTheBlock)
{
    const auto src = pictorel::test::randomSignal(1024, 14);
    const auto window = pictorel::test::randomSignal(1024, 15, 0, 1);
    const auto want1024 = psd(*std::make_unique<FFTWrapper>(1024), src, window, 1024);
    const auto want128 = psd(*std::make_unique<FFTWrapper>(128), src, window, 128);

    // The target computes with the source's transform; its own block goes.
    auto a = std::make_unique<FFTWrapper>(1024);
    auto b = std::make_unique<FFTWrapper>(128);
    *b = *a;
    EXPECT_EQ(psd(*b, src, window, 1024), want1024);
    *b = *b;  // self-assignment changes nothing
    *a = *b;  // already shared
    EXPECT_EQ(psd(*a, src, window, 1024), want1024);

    // Init through one object prepares the shared block for both.
    b->Init(128);
    EXPECT_EQ(psd(*a, src, window, 128), want128);

    // The source destroyed first: the target still computes.
    a.reset();
    EXPECT_EQ(psd(*b, src, window, 128), want128);

    // A copy shares too; Cleanup through it leaves both unprepared.
    auto c = std::make_unique<FFTWrapper>(*b);
    EXPECT_EQ(psd(*c, src, window, 128), want128);
    c->Cleanup();
    auto out = untouchedOutput(128);
    EXPECT_TRUE(b->PsdFFT(src.data(), window.data(), out.data(), 128));
    EXPECT_TRUE(untouched(out));
    c->Init(1024);
    EXPECT_EQ(psd(*b, src, window, 1024), want1024);

    // The target destroyed first, then the source; and assignment from a
    // default-constructed object.
    FFTWrapper d;
    *c = d;
    c.reset();
    EXPECT_EQ(psd(*b, src, window, 1024), want1024);
    *b = d;
    EXPECT_TRUE(b->PsdFFT(src.data(), window.data(), out.data(), 128));
    EXPECT_TRUE(untouched(out));
    b.reset();
}

}  // namespace
