// Every allocation of every member and object that allocates, failed in
// turn (see support/fault_sweep.h). A family that allocates adds its rows to
// the table below as it lands.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <pictorel/FFTWrapper.h>
#include <pictorel/Pictorel.h>
#include <pictorel/SignalProcessingWrapper.h>

#include "support/fault_sweep.h"
#include "support/guarded_image.h"
#include "support/isa.h"

namespace {

using pictorel::test::forEachIsa;
using pictorel::test::GuardedImage;
using pictorel::test::GuardedVector;
using pictorel::test::SweepRow;
using pictorel::test::SweepTrial;
using SPW = SignalProcessingWrapper;

constexpr int kW = 23, kH = 4;

// An in-place image member on the caller's image (with guard bytes) and,
// where it has one, a second source.
template <class T, class F>
SweepRow imageRow(const std::string& name, int channels, F member)
{
    struct Trial : SweepTrial {
        GuardedImage<T> img, src;
        F member;
        Trial(int c, F m) : img(kW, kH, c, 8), src(kW, kH, c, 24), member(m)
        {
            img.fillRandom(7, 1, 100);
            src.fillRandom(8, 1, 100);
        }
        bool call() override { return member(img, src); }
        std::vector<unsigned char> observe() const override { return img.bytes(); }
    };
    return SweepRow{name, [=] { return std::make_unique<Trial>(channels, member); }};
}

// An in-place vector member.
template <class T, class F>
SweepRow vectorRow(const std::string& name, F member)
{
    struct Trial : SweepTrial {
        GuardedVector<T> v{97}, src{97};
        F member;
        explicit Trial(F m) : member(m)
        {
            for (int i = 0; i < 97; ++i) {
                v[i] = static_cast<T>((i * 37) % 91 + 1);
                src[i] = static_cast<T>((i * 11) % 23 + 1);
            }
        }
        bool call() override { return member(v, src); }
        std::vector<unsigned char> observe() const override { return v.bytes(); }
    };
    return SweepRow{name, [=] { return std::make_unique<Trial>(member); }};
}

// FFTWrapper(n) or Init(n) of a prepared object, then PsdFFT(len): pDst
// keeps its sentinel or holds exactly the healthy spectrum, and the object
// is healthy after the next Init.
SweepRow psdRow(int n, int len, bool construct)
{
    struct Trial : SweepTrial {
        int n, len;
        bool construct;
        std::unique_ptr<FFTWrapper> fft;
        std::vector<float> src, window;
        GuardedVector<float> dst;
        Trial(int n_, int len_, bool c) : n(n_), len(len_), construct(c), src(len_), window(len_), dst(len_)
        {
            for (int i = 0; i < len; ++i) {
                src[i] = static_cast<float>((i * 13) % 17) - 8.f;
                window[i] = 0.5f + static_cast<float>(i % 5) * 0.125f;
            }
            if (!construct) fft = std::make_unique<FFTWrapper>(n);
            reset();
        }
        void reset()
        {
            for (int i = 0; i < len; ++i) dst[i] = -1.5f;  // sentinel
        }
        bool psd() { return fft->PsdFFT(src.data(), window.data(), dst.data(), len); }
        bool call() override
        {
            if (construct) fft = std::make_unique<FFTWrapper>(n);
            else fft->Init(n);
            return psd();
        }
        std::vector<unsigned char> observe() const override { return dst.bytes(); }
        void recover() override
        {
            fft->Init(n);
            reset();
            psd();
        }
    };
    SweepRow row{std::string(construct ? "FFTWrapper(" : "Init(") + std::to_string(n) + "), PsdFFT(" +
                     std::to_string(len) + ")",
                 [=] { return std::make_unique<Trial>(n, len, construct); }};
    row.resultWhenFailed = true;  // the FFT object's members always return true
    return row;
}

using I8 = GuardedImage<Ipp8u>;
using I16 = GuardedImage<Ipp16u>;
using I32f = GuardedImage<float>;
using IC = GuardedImage<Complex32f>;
using V32f = GuardedVector<float>;
using V16u = GuardedVector<Ipp16u>;
using V64f = GuardedVector<double>;

std::vector<SweepRow> rows()
{
    std::vector<SweepRow> r;
    // Image arithmetic (integer, float, complex).
    r.push_back(imageRow<Ipp8u>("AddC_8u_C1I", 1, [](I8& i, I8&) {
        return Pictorel::AddC_8u_C1I(37, i.data(), i.step(), kW, kH, 1);
    }));
    r.push_back(imageRow<Ipp8u>("Sub_8u_C3I", 3, [](I8& i, I8& s) {
        return Pictorel::Sub_8u_C3I(s.data(), s.step(), i.data(), i.step(), kW, kH, 0);
    }));
    r.push_back(imageRow<Ipp16u>("Mul_16u_C1I", 1, [](I16& i, I16& s) {
        return Pictorel::Mul_16u_C1I(s.data(), s.step(), i.data(), i.step(), kW, kH, 3);
    }));
    r.push_back(imageRow<float>("Add_32f_C1I", 1, [](I32f& i, I32f& s) {
        return Pictorel::Add_32f_C1I(s.data(), s.step(), i.data(), i.step(), kW, kH);
    }));
    r.push_back(imageRow<float>("DivC_32f_C1I", 1, [](I32f& i, I32f&) {
        return Pictorel::DivC_32f_C1I(3.f, i.data(), i.step(), kW, kH);
    }));
    r.push_back(imageRow<Complex32f>("AddC_32fc_C1I", 1, [](IC& i, IC&) {
        return Pictorel::AddC_32fc_C1I(Complex32f{1.f, -2.f}, i.data(), i.step(), kW, kH);
    }));
    // Elementary functions, bitwise logic, shifts, thresholds.
    r.push_back(imageRow<float>("Sqrt_32f_C1I", 1, [](I32f& i, I32f&) {
        return Pictorel::Sqrt_32f_C1I(i.data(), i.step(), kW, kH);
    }));
    r.push_back(imageRow<Ipp8u>("Not_8u_C1I", 1, [](I8& i, I8&) {
        return Pictorel::Not_8u_C1I(i.data(), i.step(), kW, kH);
    }));
    r.push_back(imageRow<Ipp8u>("RShiftC_8u_C1IR", 1, [](I8& i, I8&) {
        return Pictorel::RShiftC_8u_C1IR(2, i.data(), i.step(), kW, kH);
    }));
    r.push_back(imageRow<float>("Threshold_LT_32f_C1I", 1, [](I32f& i, I32f&) {
        return Pictorel::Threshold_LT_32f_C1I(i.data(), i.step(), kW, kH, 50.f);
    }));
    // Borders, mirrors, channel swaps.
    r.push_back(imageRow<Ipp8u>("CopyReplicateBorder_8u_C1I", 1, [](I8& i, I8&) {
        return Pictorel::CopyReplicateBorder_8u_C1I(i.data() + 1 * i.step() + 2, i.step(), kW - 4, kH - 2, kW,
                                                    kH, 1, 2);
    }));
    r.push_back(imageRow<Ipp16u>("Mirror_16u_C1I", 1, [](I16& i, I16&) {
        return Pictorel::Mirror_16u_C1I(i.data(), i.step(), kW, kH, 1);
    }));
    r.push_back(imageRow<Ipp8u>("SwapChannels_8u_C4IR", 4, [](I8& i, I8&) {
        const int order[4] = {2, 1, 0, 3};
        return Pictorel::SwapChannels_8u_C4IR(i.data(), i.step(), kW, kH, order);
    }));
    // Families landed later: functions, logic, shifts, thresholds, lookups,
    // morphology, colour twists, packed spectra.
    r.push_back(imageRow<float>("Ln_32f_C1I", 1, [](I32f& i, I32f&) {
        return Pictorel::Ln_32f_C1I(i.data(), i.step(), kW, kH);
    }));
    r.push_back(imageRow<float>("Abs_32f_C3I", 3, [](I32f& i, I32f&) {
        return Pictorel::Abs_32f_C3I(i.data(), i.step(), kW, kH);
    }));
    r.push_back(imageRow<Ipp8u>("XorC_8u_C3I", 3, [](I8& i, I8&) {
        const Ipp8u value[3] = {0x5A, 0x0F, 0xF0};
        return Pictorel::XorC_8u_C3I(value, i.data(), i.step(), kW, kH);
    }));
    r.push_back(imageRow<Ipp16u>("LShiftC_16u_C1IR", 1, [](I16& i, I16&) {
        return Pictorel::LShiftC_16u_C1IR(3, i.data(), i.step(), kW, kH);
    }));
    r.push_back(imageRow<float>("Threshold_LTValGTVal_32f_C1IR", 1, [](I32f& i, I32f&) {
        return Pictorel::Threshold_LTValGTVal_32f_C1IR(i.data(), i.step(), kW, kH, 20.f, 0.f, 80.f, 99.f);
    }));
    r.push_back(imageRow<Ipp16u>("LUT_Linear_16u_C1IR", 1, [](I16& i, I16&) {
        const int values[3] = {0, 500, 60000};
        const int levels[3] = {0, 50, 200};
        return Pictorel::LUT_Linear_16u_C1IR(i.data(), i.step(), kW, kH, values, levels, 3);
    }));
    r.push_back(imageRow<Ipp8u>("Dilate3x3_8u_C1I", 1, [](I8& i, I8&) {
        return Pictorel::Dilate3x3_8u_C1I(i.data(), i.step(), kW, kH);
    }));
    r.push_back(imageRow<Ipp8u>("Erode3x3_8u_C1I", 1, [](I8& i, I8&) {
        return Pictorel::Erode3x3_8u_C1I(i.data(), i.step(), kW, kH);
    }));
    r.push_back(imageRow<Ipp8u>("ColorTwist32f_8u_C3IR", 3, [](I8& i, I8&) {
        const float twist[3][4] = {{0.5f, 0.25f, 0.f, 3.f}, {0.f, 1.f, 0.f, 0.f}, {0.25f, 0.25f, 0.5f, -2.f}};
        return Pictorel::ColorTwist32f_8u_C3IR(i.data(), i.step(), kW, kH, twist);
    }));
    r.push_back(imageRow<float>("MulPackConj_32f_C1IR", 1, [](I32f& i, I32f& s) {
        return Pictorel::MulPackConj_32f_C1IR(s.data(), s.step(), i.data(), i.step(), kW, kH);
    }));
    // Vector members.
    r.push_back(vectorRow<float>("MulC_32f_I", [](V32f& v, V32f&) { return SPW::MulC_32f_I(v.data(), 1.5f, 97); }));
    r.push_back(vectorRow<Ipp16u>("AddC_16u_I", [](V16u& v, V16u&) {
        return SPW::AddC_16u_I(777, v.data(), 97, 1);
    }));
    r.push_back(vectorRow<float>("Exp_32f_I", [](V32f& v, V32f&) { return SPW::Exp_32f_I(v.data(), 97); }));
    r.push_back(vectorRow<double>("Threshold_LT_64f_I", [](V64f& v, V64f&) {
        return SPW::Threshold_LT_64f_I(v.data(), 97, 40.0);
    }));
    r.push_back(vectorRow<float>("WinHamming_32f_I", [](V32f& v, V32f&) { return SPW::WinHamming_32f_I(v.data(), 97); }));
    r.push_back(vectorRow<float>("MulPack_32f_I", [](V32f& v, V32f& s) {
        return SPW::MulPack_32f_I(s.data(), v.data(), 97);
    }));
    // The sorts fall back to an in-place merge when their buffers cannot be
    // had, with the same result.
    r.push_back(vectorRow<float>("SortAscend_32f_I", [](V32f& v, V32f&) { return SPW::SortAscend_32f_I(v.data(), 97); }));
    r.back().mayComplete = true;
    // The FFT object.
    for (int n : {1, 3, 64, 100})
        for (int len = 1; len <= n; ++len)
            for (bool construct : {true, false}) r.push_back(psdRow(n, len, construct));
    return r;
}

TEST(AllocationFaults, EveryAllocationOfEveryRowFailsCleanly)
{
    const std::vector<SweepRow> table = rows();
    forEachIsa([&](pictorel::test::Isa) {
        pictorel::test::SweepTotals totals;
        for (const SweepRow& row : table) {
            const long long count = pictorel::test::sweepRow(row);
            totals.rows += count > 0;
            totals.indices += count;
        }
        std::printf("[ sweep    ] %d allocating rows of %zu, %lld allocation indices\n", totals.rows, table.size(),
                    totals.indices);
        EXPECT_GT(totals.rows, 0);
    });
}

// The FFT object's half-prepared state: with the transform's work buffer
// unobtainable, Init leaves the object unprepared; PsdFFT then writes
// nothing, and the next Init makes it whole again.
TEST(AllocationFaults, FftInitWithoutItsWorkBufferLeavesNothingHalfBuilt)
{
    namespace hook = pictorel::platform::testing;
    for (int n : {64, 100}) {
        SCOPED_TRACE(n);
        FFTWrapper fft;
        hook::setGarbageFill(true);
        hook::failAllocation(2);  // the plan, then the work buffer (no init buffer is needed)
        fft.Init(n);
        std::vector<float> src(n, 1.f), window(n, 1.f);
        for (int i = 0; i < n; ++i) src[i] = static_cast<float>(i % 7);
        GuardedVector<float> dst(n);
        for (int i = 0; i < n; ++i) dst[i] = -1.5f;
        // A work buffer of the transform's own would be the third block of
        // PsdFFT (after the centred samples and the spectrum scratch).
        hook::failAllocation(3);
        EXPECT_TRUE(fft.PsdFFT(src.data(), window.data(), dst.data(), n));
        hook::failAllocation(0);
        hook::setGarbageFill(false);
        for (int i = 0; i < n; ++i) ASSERT_EQ(dst[i], -1.5f) << i;
        fft.Init(n);
        EXPECT_TRUE(fft.PsdFFT(src.data(), window.data(), dst.data(), n));
        FFTWrapper fresh(n);
        GuardedVector<float> want(n);
        fresh.PsdFFT(src.data(), window.data(), want.data(), n);
        EXPECT_EQ(dst.values(), want.values());
        EXPECT_TRUE(dst.guardsIntact());
    }
}

}  // namespace
