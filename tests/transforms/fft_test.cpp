// The real FFT against double-precision references, on every path.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/fft.h"
#include "platform/memory.h"
#include "support/guarded_image.h"
#include "support/isa.h"
#include "transforms/reference_dft.h"

namespace {

using pictorel::test::Cd;
using pictorel::test::GuardedVector;

// A built plan in memory of exactly the queried size (so that the
// sanitizer sees any access beyond it), with a work buffer of exactly the
// queried size.
class RealFft {
public:
    // Uses EXPECT rather than ASSERT because GoogleTest's fatal assertions cannot be used in a
    // constructor. A failed build therefore leaves spec_ null and the tests go on to report it.
    explicit RealFft(int order, int flag = IPP_FFT_DIV_INV_BY_N)
    {
        int specSize = -1, initSize = -1, workSize = -1;
        EXPECT_EQ(ippsFFTGetSize_R_32f(order, flag, ippAlgHintFast, &specSize, &initSize, &workSize),
                  ippStsNoErr);
        EXPECT_EQ(initSize, 0);
        // The plan is built inside this memory, so mem_ must not be resized or released while
        // spec_ is in use.
        mem_.resize(static_cast<std::size_t>(specSize));
        work_.resize(static_cast<std::size_t>(workSize));
        EXPECT_EQ(ippsFFTInit_R_32f(&spec_, order, flag, ippAlgHintFast, mem_.data(), nullptr),
                  ippStsNoErr);
    }
    const IppsFFTSpec_R_32f* spec() const { return spec_; }
    // Returns null when the queried size is 0, since data() on an empty vector need not be null.
    // The transforms accept a null work buffer.
    Ipp8u* work() { return work_.empty() ? nullptr : work_.data(); }

private:
    std::vector<Ipp8u> mem_, work_;
    IppsFFTSpec_R_32f* spec_ = nullptr;
};

// Euclidean length of the first count entries; std::norm already gives the squared magnitude.
// count must not exceed v.size().
double norm(const std::vector<Cd>& v, std::size_t count)
{
    double s = 0;
    for (std::size_t i = 0; i < count; ++i) s += std::norm(v[i]);
    return std::sqrt(s);
}

// The non-redundant half of a spectrum read from the CCS or Pack layout.
std::vector<Cd> unpack(const float* p, std::size_t n, bool pack)
{
    // Bins 0 to n / 2 are enough for a real signal, the rest being their conjugates. For n = 1
    // this is a single bin.
    std::vector<Cd> out(n / 2 + 1);
    if (!pack) {
        for (std::size_t k = 0; k <= n / 2; ++k) out[k] = {p[2 * k], p[2 * k + 1]};
        return out;
    }
    // Pack leaves out the imaginary parts known to be zero, so bin 0 takes one float and each
    // later pair starts at an odd index. For n = 4, p = {10, -2, 2, -2} gives 10, -2 + 2i and -2.
    out[0] = p[0];
    for (std::size_t k = 1; k < (n + 1) / 2; ++k) out[k] = {p[2 * k - 1], p[2 * k]};
    // The bin at n / 2 is real and stored last. With n = 1 there is no such bin, and the test
    // keeps bin 0 from being written twice.
    if (n > 1) out[n / 2] = p[n - 1];
    return out;
}

// The reverse of unpack, rounding to float. For n = 4 the bins 10, -2 + 2i and -2 become {10, 0,
// -2, 2, -2, 0} in CCS and {10, -2, 2, -2} in Pack.
std::vector<float> layout(const std::vector<Cd>& half, std::size_t n, bool pack)
{
    // CCS takes two floats a bin, so n = 4 needs 6 and n = 1 needs 2. Writing it as n + 2 would be
    // wrong for n = 1.
    std::vector<float> out(pack ? n : 2 * (n / 2 + 1));
    if (!pack) {
        for (std::size_t k = 0; k <= n / 2; ++k) {
            out[2 * k] = static_cast<float>(half[k].real());
            out[2 * k + 1] = static_cast<float>(half[k].imag());
        }
        return out;
    }
    out[0] = static_cast<float>(half[0].real());
    for (std::size_t k = 1; k < (n + 1) / 2; ++k) {
        out[2 * k - 1] = static_cast<float>(half[k].real());
        out[2 * k] = static_cast<float>(half[k].imag());
    }
    if (n > 1) out[n - 1] = static_cast<float>(half[n / 2].real());
    return out;
}

// Root of the summed squared error over the summed squared reference, so one bound suits all
// lengths. An all-zero reference gives the absolute error instead of dividing by zero. got must
// have at least as many entries as want.
double relativeError(const std::vector<Cd>& got, const std::vector<Cd>& want)
{
    double e = 0, r = 0;
    for (std::size_t k = 0; k < want.size(); ++k) {
        e += std::norm(got[k] - want[k]);
        r += std::norm(want[k]);
    }
    return r == 0 ? std::sqrt(e) : std::sqrt(e / r);
}

// Compares the two references with each other before they are used to judge the platform's
// transforms. The complex test below takes referenceFft as its truth up to order 20, well beyond
// the sizes compared here.
TEST(RealFft, ReferenceFftMatchesDirectDft)
{
    for (int order = 0; order <= 10; ++order) {
        const std::size_t n = std::size_t{1} << order;
        const auto x = pictorel::test::randomSignal(n, 100 + order);
        const std::vector<Cd> xc(x.begin(), x.end());
        const auto fast = pictorel::test::referenceFft(xc);
        const auto direct = pictorel::test::directDft(xc);
        EXPECT_LT(relativeError(fast, direct), 1e-13) << "order " << order;
        // Fails on infinity or NaN, as a comparison with NaN is false.
        EXPECT_LT(norm(fast, n), 1e300);
    }
}

// Forward CCS and Pack and both inverses for every order, against the
// double-precision transform, bit-identical on every path.
TEST(RealFft, EveryOrderMatchesTheDoubleDft)
{
    constexpr double kTolerance = 1e-6;
    for (int order = 0; order <= 20; ++order) {
        SCOPED_TRACE("order " + std::to_string(order));
        const std::size_t n = std::size_t{1} << order;
        const int len = static_cast<int>(n);
        const auto x = pictorel::test::randomSignal(n, 7 + order);
        const auto full = pictorel::test::referenceFftReal(x);
        // Keeps bins 0 to n / 2, the part that both packed layouts store.
        const std::vector<Cd> want(full.begin(), full.begin() + n / 2 + 1);
        const std::vector<Cd> signal(x.begin(), x.end());
        // Built once, outside the path loop, so the same plan has to work on every path.
        RealFft fft(order);

        // Holds four arrays once filled: CCS spectrum, its inverse, Pack spectrum, its inverse.
        // Later paths are compared in that order.
        std::vector<std::vector<float>> firstPath;
        pictorel::test::forEachIsa([&](auto) {
            std::vector<std::vector<float>> outputs;
            for (const bool pack : {false, true}) {
                SCOPED_TRACE(pack ? "Pack" : "CCS");
                // For order 0 the lengths are 1 for Pack and 2 for CCS; for order 3 they are 8 and
                // 10.
                const int outLen = pack ? len : 2 * (len / 2 + 1);
                GuardedVector<float> spectrum(outLen);
                const auto fwd = pack ? ippsFFTFwd_RToPack_32f : ippsFFTFwd_RToCCS_32f;
                // A failed ASSERT leaves only this lambda, so the remaining paths still run.
                ASSERT_EQ(fwd(x.data(), spectrum.data(), fft.spec(), fft.work()), ippStsNoErr);
                EXPECT_TRUE(spectrum.guardsIntact());
                const auto got = unpack(spectrum.data(), n, pack);
                EXPECT_LT(relativeError(got, want), kTolerance);
                if (!pack) {
                    // Bin 0 and bin n / 2 of a real signal have no imaginary part, and CCS must
                    // store exact zeros for them. For order 0 both checks look at the same float.
                    EXPECT_EQ(spectrum[1], 0.0f);
                    EXPECT_EQ(spectrum[outLen - 1], 0.0f);
                }
                outputs.push_back(spectrum.values());

                // The inverse of the exact spectrum, scaled by 1/N, is the signal.
                const auto in = layout(want, n, pack);
                GuardedVector<float> back(len);
                const auto inv = pack ? ippsFFTInv_PackToR_32f : ippsFFTInv_CCSToR_32f;
                ASSERT_EQ(inv(in.data(), back.data(), fft.spec(), fft.work()), ippStsNoErr);
                EXPECT_TRUE(back.guardsIntact());
                const auto values = back.values();
                EXPECT_LT(relativeError(std::vector<Cd>(values.begin(), values.end()), signal),
                          kTolerance);
                outputs.push_back(values);
            }
            // The first path to finish sets the reference. memcmp demands equal bits, which is
            // stricter than the tolerance above and tells +0 from -0.
            if (firstPath.empty())
                firstPath = outputs;
            else
                for (std::size_t i = 0; i < outputs.size(); ++i)
                    EXPECT_EQ(std::memcmp(outputs[i].data(), firstPath[i].data(),
                                          outputs[i].size() * sizeof(float)),
                              0)
                        << "output " << i << " differs between paths";
        });
    }
}

TEST(RealFft, SmallTransformsAreExact)
{
    // By hand: bin 0 is 1 + 2 + 3 + 4 = 10, bin 1 is (1 - 3) + (4 - 2)i = -2 + 2i, and bin 2 is 1
    // - 2 + 3 - 4 = -2. These small integers leave no rounding, so exact comparison is right.
    const float x[4] = {1, 2, 3, 4};
    RealFft fft(2);
    float ccs[6], pack[4], back[4];
    ASSERT_EQ(ippsFFTFwd_RToCCS_32f(x, ccs, fft.spec(), fft.work()), ippStsNoErr);
    EXPECT_EQ(std::vector<float>(ccs, ccs + 6), (std::vector<float>{10, 0, -2, 2, -2, 0}));
    ASSERT_EQ(ippsFFTFwd_RToPack_32f(x, pack, fft.spec(), fft.work()), ippStsNoErr);
    EXPECT_EQ(std::vector<float>(pack, pack + 4), (std::vector<float>{10, -2, 2, -2}));
    ASSERT_EQ(ippsFFTInv_PackToR_32f(pack, back, fft.spec(), fft.work()), ippStsNoErr);
    EXPECT_EQ(std::vector<float>(back, back + 4), (std::vector<float>{1, 2, 3, 4}));

    // Length 2 gives the sum 8 and the difference 2, and the inverse returns (8 + 2) / 2 = 5 and
    // (8 - 2) / 2 = 3. Only the first four floats of ccs belong to this case.
    const float y[2] = {5, 3};
    RealFft two(1);
    ASSERT_EQ(ippsFFTFwd_RToCCS_32f(y, ccs, two.spec(), two.work()), ippStsNoErr);
    EXPECT_EQ(std::vector<float>(ccs, ccs + 4), (std::vector<float>{8, 0, 2, 0}));
    // Passes no work buffer, which the inverse has to accept too.
    ASSERT_EQ(ippsFFTInv_CCSToR_32f(ccs, back, two.spec(), nullptr), ippStsNoErr);
    EXPECT_EQ(std::vector<float>(back, back + 2), (std::vector<float>{5, 3}));

    // A single sample is its own transform. CCS still adds a zero imaginary part, while Pack holds
    // just the one float.
    const float z[1] = {-7};
    RealFft one(0);
    ASSERT_EQ(ippsFFTFwd_RToCCS_32f(z, ccs, one.spec(), one.work()), ippStsNoErr);
    EXPECT_EQ(std::vector<float>(ccs, ccs + 2), (std::vector<float>{-7, 0}));
    ASSERT_EQ(ippsFFTFwd_RToPack_32f(z, pack, one.spec(), one.work()), ippStsNoErr);
    EXPECT_EQ(pack[0], -7.0f);
}

// Each normalisation flag: the round trip gives back the signal, times N
// when neither direction is scaled.
TEST(RealFft, NormalisationFlags)
{
    constexpr int order = 6;
    const std::size_t n = 64;
    const auto x = pictorel::test::randomSignal(n, 3);
    for (const int flag : {IPP_FFT_DIV_FWD_BY_N, IPP_FFT_DIV_INV_BY_N, IPP_FFT_DIV_BY_SQRTN,
                           IPP_FFT_NODIV_BY_ANY}) {
        SCOPED_TRACE("flag " + std::to_string(flag));
        RealFft fft(order, flag);
        // A CCS spectrum of 64 samples has 33 bins, hence 66 floats.
        std::vector<float> ccs(n + 2), back(n);
        ASSERT_EQ(ippsFFTFwd_RToCCS_32f(x.data(), ccs.data(), fft.spec(), fft.work()), ippStsNoErr);
        // With n = 64 the forward factor is 1/64, 1/8 for the square root flag, or 1 when the
        // division is left to the inverse or to nobody.
        const double fwdScale = flag == IPP_FFT_DIV_FWD_BY_N ? 1.0 / n
                                : flag == IPP_FFT_DIV_BY_SQRTN ? 1.0 / 8 : 1.0;
        const auto ref = pictorel::test::referenceFftReal(x);
        // Bin 1 sits at floats 2 and 3 in CCS. Checking it fixes the forward factor on its own,
        // which the round trip below cannot do, as that sees only the product of both factors.
        EXPECT_NEAR(ccs[2], ref[1].real() * fwdScale, 1e-5);
        EXPECT_NEAR(ccs[3], ref[1].imag() * fwdScale, 1e-5);
        ASSERT_EQ(ippsFFTInv_CCSToR_32f(ccs.data(), back.data(), fft.spec(), fft.work()), ippStsNoErr);
        // Without any division the round trip returns 64 times the signal, and the tolerance is
        // scaled by the same gain.
        const double gain = flag == IPP_FFT_NODIV_BY_ANY ? static_cast<double>(n) : 1.0;
        for (std::size_t i = 0; i < n; ++i) EXPECT_NEAR(back[i], x[i] * gain, 1e-5 * gain);
    }
}

// Runs the same transform with the caller's buffer and with null, where the transform has to find
// its own memory, and expects equal values.
TEST(RealFft, NullWorkBufferGivesTheSameResult)
{
    const auto x = pictorel::test::randomSignal(1024, 11);
    RealFft fft(10);
    std::vector<float> a(1026), b(1026);
    ASSERT_EQ(ippsFFTFwd_RToCCS_32f(x.data(), a.data(), fft.spec(), fft.work()), ippStsNoErr);
    ASSERT_EQ(ippsFFTFwd_RToCCS_32f(x.data(), b.data(), fft.spec(), nullptr), ippStsNoErr);
    EXPECT_EQ(a, b);
    // In force until the end of the test: the platform's allocation fails, while the vectors
    // created below still get their memory.
    pictorel::test::AllocationFailure failing;
    std::vector<float> c(1026, 9.0f);
    // When no work memory can be had, the call must report it before it writes any output; the 9s
    // show that it did.
    EXPECT_EQ(ippsFFTFwd_RToCCS_32f(x.data(), c.data(), fft.spec(), nullptr), ippStsMemAllocErr);
    EXPECT_EQ(c, std::vector<float>(1026, 9.0f));
}

// Covers the arguments refused by the size query and by initialisation, the largest order
// accepted, and where the plan is placed in the memory it is given.
TEST(RealFft, SizeQueryAndInitialisationStatuses)
{
    int spec = -1, init = -1, work = -1;
    // Orders 0 to 28 are valid. The two extremes check that the range test comes before any shift
    // by the order.
    for (const int order : {-1, 29, INT_MIN, INT_MAX}) {
        EXPECT_EQ(ippsFFTGetSize_R_32f(order, IPP_FFT_DIV_INV_BY_N, ippAlgHintFast, &spec, &init, &work),
                  ippStsFftOrderErr);
    }
    // None of these is one of the four normalisation flags; 0 shows that there is no default.
    for (const int flag : {0, 3, 16, -2})
        EXPECT_EQ(ippsFFTGetSize_R_32f(4, flag, ippAlgHintFast, &spec, &init, &work), ippStsFftFlagErr);
    EXPECT_EQ(ippsFFTGetSize_R_32f(4, IPP_FFT_DIV_INV_BY_N, ippAlgHintFast, nullptr, &init, &work),
              ippStsNullPtrErr);
    EXPECT_EQ(spec, -1);  // refused queries write nothing
    EXPECT_EQ(init, -1);
    EXPECT_EQ(work, -1);

    // The largest order still has sizes that fit an int.
    ASSERT_EQ(ippsFFTGetSize_R_32f(28, IPP_FFT_DIV_INV_BY_N, ippAlgHintFast, &spec, &init, &work),
              ippStsNoErr);
    EXPECT_GT(spec, 0);
    // 2^28 floats take 2^30 bytes, which still fits a 32-bit int.
    EXPECT_GE(work, (1 << 28) * 4);
    EXPECT_EQ(init, 0);

    // In the platform's 64-byte aligned memory the plan starts at
    // the memory's start (the FFT object keeps and releases that address).
    {
        ASSERT_EQ(ippsFFTGetSize_R_32f(9, IPP_FFT_DIV_INV_BY_N, ippAlgHintFast, &spec, &init, &work),
                  ippStsNoErr);
        Ipp8u* mem = static_cast<Ipp8u*>(ippMalloc(spec));
        IppsFFTSpec_R_32f* built = nullptr;
        ASSERT_EQ(ippsFFTInit_R_32f(&built, 9, IPP_FFT_DIV_INV_BY_N, ippAlgHintFast, mem, nullptr),
                  ippStsNoErr);
        EXPECT_EQ(static_cast<void*>(built), static_cast<void*>(mem));
        ippFree(mem);
    }
    // An unaligned block: the plan starts at its first 64-byte boundary.
    ASSERT_EQ(ippsFFTGetSize_R_32f(5, IPP_FFT_DIV_INV_BY_N, ippAlgHintFast, &spec, &init, &work),
              ippStsNoErr);
    // base lies 6 to 69 bytes into the block, so the 128 spare bytes leave at least 59 beyond the
    // queried size.
    std::vector<Ipp8u> roomy(static_cast<std::size_t>(spec) + 128);
    // Steps to a 64-byte boundary and then 5 bytes past it, so base is misaligned wherever the
    // vector's memory happens to lie. The next boundary is at base + 59.
    Ipp8u* base = roomy.data() + (64 - reinterpret_cast<std::uintptr_t>(roomy.data()) % 64) + 5;
    IppsFFTSpec_R_32f* built = nullptr;
    ASSERT_EQ(ippsFFTInit_R_32f(&built, 5, IPP_FFT_DIV_INV_BY_N, ippAlgHintFast, base, nullptr),
              ippStsNoErr);
    // Together these three checks allow one address only: the first 64-byte boundary after base.
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(built) % 64, 0u);
    EXPECT_GT(reinterpret_cast<Ipp8u*>(built), base);
    EXPECT_LT(reinterpret_cast<Ipp8u*>(built), base + 64);

    // Stays null through the refusals below, which shows that a failed initialisation does not
    // hand out a plan pointer.
    IppsFFTSpec_R_32f* untouched = nullptr;
    EXPECT_EQ(ippsFFTInit_R_32f(&untouched, 29, IPP_FFT_DIV_INV_BY_N, ippAlgHintFast, base, nullptr),
              ippStsFftOrderErr);
    EXPECT_EQ(ippsFFTInit_R_32f(&untouched, 5, 0, ippAlgHintFast, base, nullptr), ippStsFftFlagErr);
    EXPECT_EQ(ippsFFTInit_R_32f(&untouched, 5, IPP_FFT_DIV_INV_BY_N, ippAlgHintFast, nullptr, nullptr),
              ippStsNullPtrErr);
    EXPECT_EQ(ippsFFTInit_R_32f(nullptr, 5, IPP_FFT_DIV_INV_BY_N, ippAlgHintFast, base, nullptr),
              ippStsNullPtrErr);
    EXPECT_EQ(untouched, nullptr);
}

// Passes bad arguments to all four real transforms on every path. Each call has to be refused
// before it touches y, so one check at the end covers them all.
TEST(RealFft, TransformStatuses)
{
    RealFft fft(4);
    // 18 floats are the CCS length for 16 samples, the larger of the two output layouts.
    std::vector<float> x(16, 1.0f), y(18, 5.0f);
    pictorel::test::forEachIsa([&](auto) {
        for (const auto f : {ippsFFTFwd_RToCCS_32f, ippsFFTFwd_RToPack_32f, ippsFFTInv_CCSToR_32f,
                             ippsFFTInv_PackToR_32f}) {
            EXPECT_EQ(f(nullptr, y.data(), fft.spec(), fft.work()), ippStsNullPtrErr);
            EXPECT_EQ(f(x.data(), nullptr, fft.spec(), fft.work()), ippStsNullPtrErr);
            EXPECT_EQ(f(x.data(), y.data(), nullptr, fft.work()), ippStsNullPtrErr);
            // A zeroed block, aligned as a plan would be, so that it is refused for its content
            // and not for its address.
            alignas(64) Ipp8u blank[1024] = {};
            EXPECT_EQ(f(x.data(), y.data(), reinterpret_cast<const IppsFFTSpec_R_32f*>(blank), fft.work()),
                      ippStsContextMatchErr);
        }
    });
    EXPECT_EQ(y, std::vector<float>(18, 5.0f));
}

// The complex transform on split arrays, forward and inverse, for every
// order up to 20, bit-identical on every path.
TEST(ComplexFft, EveryOrderMatchesTheDoubleDft)
{
    for (int order = 0; order <= 20; ++order) {
        SCOPED_TRACE("order " + std::to_string(order));
        const std::size_t n = std::size_t{1} << order;
        const int len = static_cast<int>(n);
        const auto re = pictorel::test::randomSignal(n, 300 + order);
        const auto im = pictorel::test::randomSignal(n, 400 + order);
        std::vector<Cd> x(n);
        for (std::size_t j = 0; j < n; ++j) x[j] = {re[j], im[j]};
        // A complex signal has no mirrored half, so all n bins are compared.
        const auto want = pictorel::test::referenceFft(x);

        int specSize = 0, initSize = 0, workSize = 0;
        ASSERT_EQ(ippsFFTGetSize_C_32f(order, IPP_FFT_DIV_INV_BY_N, ippAlgHintNone, &specSize,
                                       &initSize, &workSize),
                  ippStsNoErr);
        // The extra byte makes work.data() a usable pointer even when the queried size is 0, so
        // the forward call does get a buffer.
        std::vector<Ipp8u> mem(static_cast<std::size_t>(specSize)), work(workSize + 1);
        IppsFFTSpec_C_32f* spec = nullptr;
        ASSERT_EQ(ippsFFTInit_C_32f(&spec, order, IPP_FFT_DIV_INV_BY_N, ippAlgHintNone, mem.data(),
                                    nullptr),
                  ippStsNoErr);

        std::vector<float> firstPath;
        pictorel::test::forEachIsa([&](auto) {
            // yr and yi take the forward result, br and bi the inverse.
            GuardedVector<float> yr(len), yi(len), br(len), bi(len);
            ASSERT_EQ(ippsFFTFwd_CToC_32f(re.data(), im.data(), yr.data(), yi.data(), spec, work.data()),
                      ippStsNoErr);
            std::vector<Cd> got(n);
            for (std::size_t k = 0; k < n; ++k) got[k] = {yr[static_cast<int>(k)], yi[static_cast<int>(k)]};
            EXPECT_LT(relativeError(got, want), 1e-6);

            // The inverse of the exact spectrum, scaled by 1/N, is the signal.
            std::vector<float> wr(n), wi(n);
            // As in the real test, the inverse starts from the reference spectrum, so its error is
            // measured separately from the forward one.
            for (std::size_t k = 0; k < n; ++k) {
                wr[k] = static_cast<float>(want[k].real());
                wi[k] = static_cast<float>(want[k].imag());
            }
            // Null work buffer here and a supplied one in the forward call, so both ways of
            // getting work memory are run at every order.
            ASSERT_EQ(ippsFFTInv_CToC_32f(wr.data(), wi.data(), br.data(), bi.data(), spec, nullptr),
                      ippStsNoErr);
            std::vector<Cd> back(n);
            for (std::size_t j = 0; j < n; ++j) back[j] = {br[static_cast<int>(j)], bi[static_cast<int>(j)]};
            EXPECT_LT(relativeError(back, x), 1e-6);
            EXPECT_TRUE(yr.guardsIntact() && yi.guardsIntact() && br.guardsIntact() && bi.guardsIntact());

            // Joins the four outputs in a fixed order, so a single memcmp covers both directions.
            std::vector<float> all = yr.values();
            for (const auto* v : {&yi, &br, &bi}) {
                const auto vals = v->values();
                all.insert(all.end(), vals.begin(), vals.end());
            }
            if (firstPath.empty())
                firstPath = all;
            else
                EXPECT_EQ(std::memcmp(all.data(), firstPath.data(), all.size() * sizeof(float)), 0);
        });
    }
}

TEST(ComplexFft, Statuses)
{
    int spec = -1, init = -1, work = -1;
    // The complex limit is order 27, one below the real transform's 28.
    EXPECT_EQ(ippsFFTGetSize_C_32f(28, IPP_FFT_DIV_INV_BY_N, ippAlgHintNone, &spec, &init, &work),
              ippStsFftOrderErr);
    EXPECT_EQ(ippsFFTGetSize_C_32f(3, 5, ippAlgHintNone, &spec, &init, &work), ippStsFftFlagErr);
    EXPECT_EQ(spec, -1);
    ASSERT_EQ(ippsFFTGetSize_C_32f(27, IPP_FFT_DIV_INV_BY_N, ippAlgHintNone, &spec, &init, &work),
              ippStsNoErr);
    // 2^27 complex values of 8 bytes take 2^30 bytes, the same amount as the real transform at
    // order 28.
    EXPECT_GE(work, (1 << 27) * 8);

    ASSERT_EQ(ippsFFTGetSize_C_32f(4, IPP_FFT_NODIV_BY_ANY, ippAlgHintNone, &spec, &init, &work),
              ippStsNoErr);
    std::vector<Ipp8u> mem(static_cast<std::size_t>(spec));
    IppsFFTSpec_C_32f* c = nullptr;
    ASSERT_EQ(ippsFFTInit_C_32f(&c, 4, IPP_FFT_NODIV_BY_ANY, ippAlgHintNone, mem.data(), nullptr),
              ippStsNoErr);
    // y and z start at 7, a value the refused calls below must leave in y.
    std::vector<float> a(16, 1.0f), b(16, 2.0f), y(16, 7.0f), z(16, 7.0f);
    EXPECT_EQ(ippsFFTFwd_CToC_32f(nullptr, b.data(), y.data(), z.data(), c, nullptr), ippStsNullPtrErr);
    EXPECT_EQ(ippsFFTFwd_CToC_32f(a.data(), b.data(), y.data(), nullptr, c, nullptr), ippStsNullPtrErr);
    EXPECT_EQ(ippsFFTInv_CToC_32f(a.data(), b.data(), y.data(), z.data(), nullptr, nullptr), ippStsNullPtrErr);
    // A real plan is not a complex one, nor the other way round.
    RealFft real(4);
    EXPECT_EQ(ippsFFTFwd_CToC_32f(a.data(), b.data(), y.data(), z.data(),
                                  reinterpret_cast<const IppsFFTSpec_C_32f*>(real.spec()), nullptr),
              ippStsContextMatchErr);
    // core is the real plan held inside the complex one. Although its type fits the real
    // transform, it must be refused there.
    EXPECT_EQ(ippsFFTFwd_RToCCS_32f(a.data(), y.data(), &c->core, nullptr), ippStsContextMatchErr);
    EXPECT_EQ(y, std::vector<float>(16, 7.0f));
    // Unscaled both ways: a round trip multiplies by 16.
    ASSERT_EQ(ippsFFTFwd_CToC_32f(a.data(), b.data(), y.data(), z.data(), c, nullptr), ippStsNoErr);
    // The input is 1 + 2i in all 16 samples, so bin 0 is their sum, 16 + 32i.
    EXPECT_EQ(y[0], 16.0f);
    EXPECT_EQ(z[0], 32.0f);
    std::vector<float> ra(16), rb(16);
    ASSERT_EQ(ippsFFTInv_CToC_32f(y.data(), z.data(), ra.data(), rb.data(), c, nullptr), ippStsNoErr);
    // Back through the unscaled inverse, 1 and 2 return as 16 and 32.
    EXPECT_EQ(ra, std::vector<float>(16, 16.0f));
    EXPECT_EQ(rb, std::vector<float>(16, 32.0f));
}

TEST(ConjCcs, ExpandsTheHalfSpectrum)
{
    // Five bins are the half spectrum of length 8, and shorter lengths read only the leading ones.
    // The entries differ, so a wrong index shows.
    const std::vector<Ipp32fc> src{{1, 0}, {2, 3}, {4, 5}, {6, 7}, {8, 0}};
    // Lengths 1 and 2 have nothing to mirror, 3 mirrors one bin, and 7 and 8 cover an odd and an
    // even length.
    for (const int lenDst : {1, 2, 3, 7, 8}) {
        SCOPED_TRACE("lenDst " + std::to_string(lenDst));
        pictorel::test::forEachIsa([&](auto) {
            GuardedVector<Ipp32fc> dst(lenDst);
            ASSERT_EQ(ippsConjCcs_32fc(src.data(), dst.data(), lenDst), ippStsNoErr);
            for (int k = 0; k < lenDst; ++k) {
                // Bins up to lenDst / 2 are copied and the rest are conjugates of bin lenDst - k.
                // For length 8, k = 5 takes src[3] = 6 + 7i and expects 6 - 7i; for length 7, k =
                // 4 takes the same source.
                const Ipp32fc want = k <= lenDst / 2 ? src[k]
                                                     : Ipp32fc{src[lenDst - k].re, -src[lenDst - k].im};
                EXPECT_EQ(dst[k].re, want.re) << k;
                EXPECT_EQ(dst[k].im, want.im) << k;
            }
            EXPECT_TRUE(dst.guardsIntact());
        });
    }
    Ipp32fc dst[2] = {};
    EXPECT_EQ(ippsConjCcs_32fc(nullptr, dst, 2), ippStsNullPtrErr);
    EXPECT_EQ(ippsConjCcs_32fc(src.data(), nullptr, 2), ippStsNullPtrErr);
    // A length of 0 is an error, not an empty success.
    EXPECT_EQ(ippsConjCcs_32fc(src.data(), dst, 0), ippStsSizeErr);
}

TEST(PowerSpectrum, SquaredMagnitudes)
{
    // 37 is odd, so code working on 2, 4 or 8 values at a time is left with a remainder to handle.
    std::vector<Ipp32fc> src(37);
    // Real parts run from -18 to 18 and imaginary parts from -2.5 to 3.5 in whole steps. Their
    // squares and sums are exact in float, as in 324 + 6.25 = 330.25 for k = 0, so the test can
    // ask for equality on every path.
    for (int k = 0; k < 37; ++k) src[k] = {static_cast<float>(k - 18), static_cast<float>(3 * k % 7) - 2.5f};
    pictorel::test::forEachIsa([&](auto) {
        GuardedVector<float> dst(37);
        ASSERT_EQ(ippsPowerSpectr_32fc(src.data(), dst.data(), 37), ippStsNoErr);
        for (int k = 0; k < 37; ++k) EXPECT_EQ(dst[k], src[k].re * src[k].re + src[k].im * src[k].im);
        EXPECT_TRUE(dst.guardsIntact());
    });
    float out = 0;
    EXPECT_EQ(ippsPowerSpectr_32fc(nullptr, &out, 1), ippStsNullPtrErr);
    EXPECT_EQ(ippsPowerSpectr_32fc(src.data(), nullptr, 1), ippStsNullPtrErr);
    EXPECT_EQ(ippsPowerSpectr_32fc(src.data(), &out, 0), ippStsSizeErr);
}

}  // namespace
