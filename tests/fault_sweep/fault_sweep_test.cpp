// Every allocation of every member and object that allocates, failed in
// turn (see support/fault_sweep.h). A family that allocates adds its rows to
// the table below as it lands.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <pictorel/FFT2Wrapper.h>
#include <pictorel/FFTWrapper.h>
#include <pictorel/Image.h>
#include <pictorel/MatrixWrapper.h>
#include <pictorel/Pictorel.h>
#include <pictorel/RandomNumberGenerator.h>
#include <pictorel/SignalProcessingWrapper.h>

#include "fault_sweep/runtime_heap.h"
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
SweepRow imageRow(const std::string& name, int channels, F member, int width = kW, int height = kH)
{
    struct Trial : SweepTrial {
        GuardedImage<T> img, src;
        F member;
        Trial(int c, F m, int w, int h) : img(w, h, c, 8), src(w, h, c, 24), member(m)
        {
            img.fillRandom(7, 1, 100);
            src.fillRandom(8, 1, 100);
        }
        bool call() override { return member(img, src); }
        std::vector<unsigned char> observe() const override { return img.bytes(); }
        // On the image as it was (a call that completed has changed it).
        void recover() override
        {
            img.fillRandom(7, 1, 100);
            call();
        }
    };
    return SweepRow{name, [=] { return std::make_unique<Trial>(channels, member, width, height); }};
}

struct Shape {
    int width, height, channels;
};

// An out-of-place image member: a source image into a destination image,
// whose bytes (guards included) are what the caller sees.
template <class TS, class TD, class F>
SweepRow outputRow(const std::string& name, Shape srcShape, Shape dstShape, F member)
{
    struct Trial : SweepTrial {
        GuardedImage<TS> src;
        GuardedImage<TD> dst;
        F member;
        Trial(Shape s, Shape d, F m)
            : src(s.width, s.height, s.channels, 8), dst(d.width, d.height, d.channels, 16), member(m)
        {
            src.fillRandom(11, 1, 100);
            dst.fillRandom(12, 1, 100);
        }
        bool call() override { return member(src, dst); }
        std::vector<unsigned char> observe() const override { return dst.bytes(); }
    };
    return SweepRow{name, [=] { return std::make_unique<Trial>(srcShape, dstShape, member); }};
}

// An in-place vector member.
template <class T, class F>
SweepRow vectorRow(const std::string& name, F member, int len = 97)
{
    struct Trial : SweepTrial {
        GuardedVector<T> v, src;
        F member;
        Trial(F m, int n) : v(n), src(n), member(m)
        {
            reset();
            for (int i = 0; i < src.size(); ++i) src[i] = static_cast<T>((i * 11) % 23 + 1);
        }
        void reset()
        {
            for (int i = 0; i < v.size(); ++i) v[i] = static_cast<T>((i * 37) % 91 + 1);
        }
        bool call() override { return member(v, src); }
        std::vector<unsigned char> observe() const override { return v.bytes(); }
        // On the vector as it was (a call that completed has changed it).
        void recover() override
        {
            reset();
            call();
        }
    };
    return SweepRow{name, [=] { return std::make_unique<Trial>(member, len); }};
}

// FFTWrapper(n) or Init(n) of a prepared object (or of a copy sharing its
// block), then PsdFFT(len): pDst keeps its sentinel or holds exactly the
// healthy spectrum, and the object is healthy after the next Init.
SweepRow psdRow(int n, int len, bool construct, bool throughCopy = false)
{
    struct Trial : SweepTrial {
        int n, len;
        bool construct;
        std::unique_ptr<FFTWrapper> fft, sharer;
        std::vector<float> src, window;
        GuardedVector<float> dst;
        Trial(int n_, int len_, bool c, bool throughCopy)
            : n(n_), len(len_), construct(c), src(len_), window(len_), dst(len_)
        {
            for (int i = 0; i < len; ++i) {
                src[i] = static_cast<float>((i * 13) % 17) - 8.f;
                window[i] = 0.5f + static_cast<float>(i % 5) * 0.125f;
            }
            if (!construct) fft = std::make_unique<FFTWrapper>(n);
            if (throughCopy) sharer = std::make_unique<FFTWrapper>(*fft);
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
            else (sharer != nullptr ? *sharer : *fft).Init(n);
            return psd();
        }
        std::vector<unsigned char> observe() const override { return dst.bytes(); }
        void recover() override
        {
            if (fft == nullptr) fft = std::make_unique<FFTWrapper>();  // its construction threw
            (sharer != nullptr ? *sharer : *fft).Init(n);
            reset();
            psd();
        }
    };
    SweepRow row{std::string(construct ? "FFTWrapper(" : throughCopy ? "Init of a copy(" : "Init(") +
                     std::to_string(n) + "), PsdFFT(" + std::to_string(len) + ")",
                 [=] { return std::make_unique<Trial>(n, len, construct, throughCopy); }};
    row.resultWhenFailed = true;  // the FFT object's members always return true
    return row;
}

// The bytes of a few values, for observe().
template <class... V>
std::vector<unsigned char> bytesOf(const V&... values)
{
    std::vector<unsigned char> out;
    const auto add = [&](const auto& v) {
        const auto* p = reinterpret_cast<const unsigned char*>(&v);
        out.insert(out.end(), p, p + sizeof v);
    };
    (add(values), ...);
    return out;
}

std::vector<unsigned char> joined(std::vector<unsigned char> a, const std::vector<unsigned char>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The 2-D FFT object, the ways in which it prepares itself: constructed
// with sizes, then an out-of-place Forward; constructed without sizes, then
// an in-place Forward (which prepares it); a copy of a prepared object
// (which starts unprepared), then an in-place Forward; Init of an object
// prepared for another size, then an out-of-place Inverse; an in-place
// Forward of a prepared object (its temporary only). The transforms report
// nothing: a transform that cannot run writes nothing, and once memory is
// back the same object transforms normally.
enum class Fft2Way { Construct, PrepareInPlace, CopyInPlace, InitThenInverse, InPlacePrepared };

SweepRow fft2Row(const std::string& name, Fft2Way way, int w, int h)
{
    struct Trial : SweepTrial {
        Fft2Way way;
        int w, h;
        std::unique_ptr<FFT2Wrapper> fft, prepared;
        GuardedImage<float> src, dst;
        Trial(Fft2Way way_, int w_, int h_) : way(way_), w(w_), h(h_), src(w_, h_, 1, 8), dst(w_, h_, 1, 16)
        {
            src.fillRandom(21, -50, 50);
            reset();
            if (way == Fft2Way::InitThenInverse) fft = std::make_unique<FFT2Wrapper>(2 * w, 2 * h, false);
            if (way == Fft2Way::InPlacePrepared) fft = std::make_unique<FFT2Wrapper>(w, h, false);
            if (way == Fft2Way::CopyInPlace) prepared = std::make_unique<FFT2Wrapper>(w, h, true);
        }
        void reset() { dst.fillRandom(22, -50, 50); }
        void transform()
        {
            switch (way) {
            case Fft2Way::Construct: fft->Forward(src.data(), src.step(), dst.data(), dst.step(), w, h); break;
            case Fft2Way::InitThenInverse:
                fft->Inverse(src.data(), src.step(), dst.data(), dst.step(), w, h);
                break;
            default: fft->Forward(dst.data(), dst.step(), w, h); break;
            }
        }
        bool call() override
        {
            if (way == Fft2Way::Construct) fft = std::make_unique<FFT2Wrapper>(w, h, false);
            if (way == Fft2Way::PrepareInPlace) fft = std::make_unique<FFT2Wrapper>();
            if (way == Fft2Way::CopyInPlace) fft = std::make_unique<FFT2Wrapper>(*prepared);
            if (way == Fft2Way::InitThenInverse) fft->Init(w, h, false);
            transform();
            return true;
        }
        std::vector<unsigned char> observe() const override { return dst.bytes(); }
        void recover() override
        {
            if (fft == nullptr) fft = std::make_unique<FFT2Wrapper>();  // its construction threw
            reset();
            transform();
        }
    };
    SweepRow row{name, [=] { return std::make_unique<Trial>(way, w, h); }};
    row.resultWhenFailed = true;
    // A transform prepares the object again when Init could not: the call
    // may still give the healthy result.
    row.mayComplete = way != Fft2Way::InPlacePrepared;
    row.runtimeHeap = way == Fft2Way::Construct || way == Fft2Way::CopyInPlace;
    return row;
}

// The random-number object: Init(seed) (the stream's state), then
// GenerateGaussian, through the object or through a copy sharing its cell;
// constructed in the call or before it. Without a stream nothing is
// written and the result is false.
SweepRow rngRow(const std::string& name, bool construct, bool throughCopy)
{
    struct Trial : SweepTrial {
        bool construct;
        std::unique_ptr<RandomNumberGenerator> rng, copy;
        GuardedVector<double> r{33};
        Trial(bool c, bool throughCopy) : construct(c)
        {
            for (int i = 0; i < r.size(); ++i) r[i] = -7.0;
            if (!construct) {
                rng = std::make_unique<RandomNumberGenerator>();
                rng->Init(99);
                if (throughCopy) copy = std::make_unique<RandomNumberGenerator>(*rng);
            }
        }
        bool generate()
        {
            rng->Init(5);
            return (copy != nullptr ? *copy : *rng).GenerateGaussian(r.size(), r.data(), 1.0, 2.0);
        }
        bool call() override
        {
            if (construct) rng = std::make_unique<RandomNumberGenerator>();
            return generate();
        }
        std::vector<unsigned char> observe() const override { return r.bytes(); }
        void recover() override
        {
            if (rng == nullptr) rng = std::make_unique<RandomNumberGenerator>();  // its construction threw
            generate();
        }
    };
    SweepRow row{name, [=] { return std::make_unique<Trial>(construct, throughCopy); }};
    row.runtimeHeap = construct;
    return row;
}

// The image class: each constructor makes a descriptor of its own, which
// reports an empty image; a copy leaves its source alone.
enum class ImageWay { Default, Sized, Copy };

SweepRow imageClassRow(const std::string& name, ImageWay way)
{
    using Movari::Lumetry::Image;
    struct Trial : SweepTrial {
        ImageWay way;
        Image source;
        std::unique_ptr<Image> made;
        explicit Trial(ImageWay w) : way(w) {}
        static std::vector<unsigned char> fields(const Image& i)
        {
            return bytesOf(i.GetWidth(), i.GetHeight(), i.GetStride(), i.GetType(), i.GetChannels(),
                           i.GetData() == nullptr, i.GetData(10, 20) == nullptr);
        }
        bool call() override
        {
            switch (way) {
            case ImageWay::Default: made = std::make_unique<Image>(); break;
            case ImageWay::Sized: made = std::make_unique<Image>(640, 480, 1); break;
            case ImageWay::Copy: made = std::make_unique<Image>(source); break;
            }
            return true;
        }
        std::vector<unsigned char> observe() const override
        {
            return joined(fields(source), made == nullptr ? bytesOf(0) : joined(bytesOf(1), fields(*made)));
        }
    };
    SweepRow row{name, [=] { return std::make_unique<Trial>(way); }};
    row.runtimeHeap = true;
    return row;
}

// A member that hands out a block: the result is whether it got one, and
// the block is released at once.
template <class Get, class Release>
SweepRow blockRow(const std::string& name, Get get, Release release)
{
    struct Trial : SweepTrial {
        Get get;
        Release release;
        Trial(Get g, Release r) : get(g), release(r) {}
        bool call() override
        {
            void* p = get();
            release(p);
            return p != nullptr;
        }
        std::vector<unsigned char> observe() const override { return {}; }
    };
    return SweepRow{name, [=] { return std::make_unique<Trial>(get, release); }};
}

// The 16u histogram: its value counts come from the allocator, and without
// them windowed passes give the same counts.
SweepRow histogramRow()
{
    struct Trial : SweepTrial {
        GuardedImage<Ipp16u> src{kW, kH, 1, 8};
        GuardedVector<int> hist{16}, levels{17};
        Trial() { src.fillRandom(31); }
        bool call() override
        {
            return Pictorel::HistogramEven_16u_C1(src.data(), src.step(), kW, kH, hist.data(), levels.data(), 17, 0,
                                                  65536);
        }
        std::vector<unsigned char> observe() const override { return joined(hist.bytes(), levels.bytes()); }
    };
    SweepRow row{"HistogramEven_16u_C1", [] { return std::make_unique<Trial>(); }};
    row.mayComplete = true;
    return row;
}

// The index sort: values and indices, with or without its buffers.
SweepRow sortIndexRow()
{
    struct Trial : SweepTrial {
        GuardedVector<float> v{97};
        GuardedVector<int> idx{97};
        Trial() { reset(); }
        void reset()
        {
            for (int i = 0; i < 97; ++i) v[i] = static_cast<float>((i * 37) % 23) - 11.f;
        }
        bool call() override { return SPW::SortIndexAscend_32f_I(v.data(), idx.data(), 97); }
        std::vector<unsigned char> observe() const override { return joined(v.bytes(), idx.bytes()); }
        void recover() override
        {
            reset();
            call();
        }
    };
    SweepRow row{"SortIndexAscend_32f_I", [] { return std::make_unique<Trial>(); }};
    row.mayComplete = true;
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
    // In-place members on the temporaries not met above: complex with a
    // second image, 16s, 32s and AC4 images, 8u and 32s vectors.
    using IC16 = GuardedImage<Ipp16s>;
    using I32s = GuardedImage<Ipp32s>;
    r.push_back(imageRow<Complex32f>("Mul_32fc_C1I", 1, [](IC& i, IC& s) {
        return Pictorel::Mul_32fc_C1I(s.data(), s.step(), i.data(), i.step(), kW, kH);
    }));
    r.push_back(imageRow<Ipp16s>("Add_16s_C1I", 1, [](IC16& i, IC16& s) {
        return Pictorel::Add_16s_C1I(s.data(), s.step(), i.data(), i.step(), kW, kH, 1);
    }));
    r.push_back(imageRow<Ipp32s>("And_32s_C1I", 1, [](I32s& i, I32s& s) {
        return Pictorel::And_32s_C1I(s.data(), s.step(), i.data(), i.step(), kW, kH);
    }));
    // A temporary of 128 KiB and more: the allocator keeps it when it is
    // released and serves the next call from it.
    r.push_back(imageRow<Ipp8u>(
        "AddC_8u_C1I, 512x257", 1,
        [](I8& i, I8&) { return Pictorel::AddC_8u_C1I(9, i.data(), i.step(), 512, 257, 0); }, 512, 257));
    r.push_back(imageRow<Ipp8u>("MirrorVertical_8u_AC4IR", 4, [](I8& i, I8&) {
        return Pictorel::MirrorVertical_8u_AC4IR(i.data(), i.step(), kW, kH);
    }));
    r.push_back(vectorRow<Ipp8u>("Add_8u_I", [](GuardedVector<Ipp8u>& v, GuardedVector<Ipp8u>& s) {
        return SPW::Add_8u_I(s.data(), v.data(), 97, 1);
    }));
    r.push_back(vectorRow<Ipp32s>("Mul_32s_I", [](GuardedVector<Ipp32s>& v, GuardedVector<Ipp32s>& s) {
        return SPW::Mul_32s_I(s.data(), v.data(), 97, 2);
    }));
    // Images and vectors of more than 16 KiB go through their temporary in
    // bands (one temporary all the same): a second image, a constant, and
    // the lookups (whose bands are below the size at which a table pays).
    r.push_back(imageRow<float>(
        "Add_32f_C1I, 160x40, in bands", 1,
        [](I32f& i, I32f& s) { return Pictorel::Add_32f_C1I(s.data(), s.step(), i.data(), i.step(), 160, 40); },
        160, 40));
    r.push_back(vectorRow<float>(
        "MulC_32f_I, 5000, in bands", [](V32f& v, V32f&) { return SPW::MulC_32f_I(v.data(), 0.75f, v.size()); },
        5000));
    r.push_back(vectorRow<Ipp8u>(
        "Add_8u_I, 20000, in bands",
        [](GuardedVector<Ipp8u>& v, GuardedVector<Ipp8u>& s) { return SPW::Add_8u_I(s.data(), v.data(), v.size(), 0); },
        20000));
    r.push_back(imageRow<Ipp16u>(
        "LUT_16u_C1I, 128x128, its table of every value", 1,
        [](I16& i, I16&) {
            const int values[4] = {7, 9000, 300, 65535};
            const int levels[4] = {0, 20000, 40000, 65536};
            return Pictorel::LUT_16u_C1I(i.data(), i.step(), 128, 128, values, levels, 4);
        },
        128, 128));
    r.back().mayComplete = true;
    // Lookups from 16384 pixels on build a table of every value: without
    // it each pixel is looked up directly, with the same result.
    r.push_back(outputRow<Ipp16u, Ipp16u>("LUT_16u_C1, 128x128", {128, 128, 1}, {128, 128, 1}, [](I16& s, I16& d) {
        const int values[3] = {7, 9000, 300};
        const int levels[4] = {0, 20000, 40000, 65536};
        return Pictorel::LUT_16u_C1(s.data(), s.step(), d.data(), d.step(), 128, 128, values, levels, 4);
    }));
    r.back().mayComplete = true;
    // Members with work blocks of their own: the 16u histogram's counts, the
    // large median's window, the image windows' weights (out of place, and
    // in place with the temporary), the index sort's buffers.
    r.push_back(histogramRow());
    r.push_back(outputRow<float, float>("FilterMedian_32f_C1, 9x9", {kW + 8, kH + 8, 1}, {kW, kH, 1},
                                        [](I32f& s, I32f& d) {
                                            return Pictorel::FilterMedian_32f_C1(&s.at(4, 4), s.step(), d.data(),
                                                                                 d.step(), kW, kH, 9, 9, 4, 4);
                                        }));
    r.push_back(outputRow<float, float>("WinHamming_32f_C1R", {kW, kH, 1}, {kW, kH, 1}, [](I32f& s, I32f& d) {
        return Pictorel::WinHamming_32f_C1R(s.data(), s.step(), d.data(), d.step(), kW, kH);
    }));
    r.push_back(imageRow<float>("WinBartlett_32f_C1IR", 1, [](I32f& i, I32f&) {
        return Pictorel::WinBartlett_32f_C1IR(i.data(), i.step(), kW, kH);
    }));
    r.push_back(sortIndexRow());
    // Zoom-and-pan resizes (one work buffer; they return true whatever
    // happens): the smoothed cubic, the area average of a zoom below 1 and
    // nearest neighbour.
    r.push_back(outputRow<Ipp8u, Ipp8u>("Resize_8u_C4, smooth", {kW, kH, 4}, {31, 7, 4}, [](I8& s, I8& d) {
        return Pictorel::Resize_8u_C4(s.data(), s.step(), kW, kH, d.data(), d.step(), 31, 7, 1.5f, 2, -1, true);
    }));
    r.push_back(outputRow<float, float>("Resize_32f_C1, zoom 0.5", {kW, kH, 1}, {17, 5, 1}, [](I32f& s, I32f& d) {
        return Pictorel::Resize_32f_C1(s.data(), s.step(), kW, kH, d.data(), d.step(), 17, 5, 0.5f, 0, 0, false);
    }));
    r.push_back(outputRow<Ipp16u, Ipp16u>("Resize_16u_C1, nearest", {kW, kH, 1}, {29, 6, 1}, [](I16& s, I16& d) {
        return Pictorel::Resize_16u_C1(s.data(), s.step(), kW, kH, d.data(), d.step(), 29, 6, 2.f, 3, 1, false);
    }));
    for (std::size_t i = r.size() - 3; i < r.size(); ++i) r[i].resultWhenFailed = true;
    // Prepared resizes: the resize state and the work buffer, and the cubic
    // initialisation buffer before them; whole and centred forms.
    r.push_back(outputRow<Ipp8u, Ipp8u>("ResizeNN_8u_C4R", {kW, kH, 4}, {32, 8, 4}, [](I8& s, I8& d) {
        return Pictorel::ResizeNN_8u_C4R(s.data(), kW, kH, s.step(), d.data(), d.step(), 32, 8, 32.0 / kW, 2.0);
    }));
    r.push_back(outputRow<Ipp16u, Ipp16u>("ResizeCubic_16u_C1R", {kW, kH, 1}, {32, 8, 1}, [](I16& s, I16& d) {
        return Pictorel::ResizeCubic_16u_C1R(s.data(), kW, kH, s.step(), d.data(), d.step(), 32, 8, 32.0 / kW, 2.0);
    }));
    r.push_back(outputRow<Ipp8u, Ipp8u>("ResizeCenterCubic_8u_C3R", {kW, kH, 3}, {32, 8, 3}, [](I8& s, I8& d) {
        return Pictorel::ResizeCenterCubic_8u_C3R(s.data(), kW, kH, s.step(), d.data(), d.step(), 32, 8, 32.0 / kW,
                                                  2.0, 16, 4);
    }));
    r.push_back(outputRow<Ipp16u, Ipp16u>("ResizeCenterNN_16u_C1R (linear)", {kW, kH, 1}, {32, 8, 1},
                                          [](I16& s, I16& d) {
                                              return Pictorel::ResizeCenterNN_16u_C1R(s.data(), kW, kH, s.step(),
                                                                                      d.data(), d.step(), 32, 8,
                                                                                      32.0 / kW, 2.0, 16, 4);
                                          }));
    // Small matrices: a product and a strided copy onto their own source
    // (computed in a temporary), and an inversion's work vector.
    r.push_back(vectorRow<float>("Mul_mm_32f onto its first source", [](V32f& v, V32f& s) {
        return Pictorel::Mul_mm_32f(v.data(), 16, 4, 4, 4, s.data(), 16, 4, 4, 4, v.data(), 16, 4);
    }));
    r.push_back(vectorRow<float>("Copy_ma_32f_SS, transposed onto itself", [](V32f& v, V32f&) {
        return Pictorel::Copy_ma_32f_SS(v.data(), 64, 16, 4, v.data(), 64, 4, 16, 4, 4, 1);
    }));
    r.push_back(vectorRow<double>("Invert_m_64f", [](V64f& v, V64f& s) {
        double m[16];
        for (int i = 0; i < 16; ++i) m[i] = s[i] + (i % 5 == 0 ? 100.0 : 0.0);  // diagonally dominant
        return MatrixWrapper::Invert_m_64f(m, 32, 8, v.data(), 32, 8, 4);
    }));
    // The library's allocators themselves: null when the block cannot be
    // had, the image step written all the same.
    r.push_back(blockRow(
        "Malloc_8u_C3",
        [] {
            int step = -1;
            void* p = Pictorel::Malloc_8u_C3(22, 3, &step);
            EXPECT_EQ(step, 128);
            return p;
        },
        [](void* p) { Pictorel::Free(p); }));
    r.push_back(blockRow(
        "Malloc_32fc", [] { return static_cast<void*>(SPW::Malloc_32fc(97)); }, [](void* p) { SPW::Free(p); }));
    // The 2-D FFT object.
    r.push_back(fft2Row("FFT2Wrapper(20, 9), Forward", Fft2Way::Construct, 20, 9));
    r.push_back(fft2Row("FFT2Wrapper(const FFT2Wrapper&), Forward in place", Fft2Way::CopyInPlace, 16, 8));
    r.push_back(fft2Row("FFT2Wrapper(), Forward in place", Fft2Way::PrepareInPlace, 16, 8));
    r.push_back(fft2Row("Init(16, 8) after 32x16, Inverse", Fft2Way::InitThenInverse, 16, 8));
    r.push_back(fft2Row("Forward in place, prepared", Fft2Way::InPlacePrepared, 16, 8));
    // The random-number object.
    r.push_back(rngRow("RandomNumberGenerator(), Init, GenerateGaussian", true, false));
    r.push_back(rngRow("Init of an open stream, GenerateGaussian", false, false));
    r.push_back(rngRow("Init, GenerateGaussian through a copy", false, true));
    // The image class (its descriptor comes from the runtime's heap).
    r.push_back(imageClassRow("Image()", ImageWay::Default));
    r.push_back(imageClassRow("Image(640, 480, 1)", ImageWay::Sized));
    r.push_back(imageClassRow("Image(const Image&)", ImageWay::Copy));
    // The FFT object.
    for (int n : {1, 3, 64, 100})
        for (int len = 1; len <= n; ++len)
            for (bool construct : {true, false}) {
                r.push_back(psdRow(n, len, construct));
                // Its own block comes from the runtime's heap.
                r.back().runtimeHeap = construct && n == 64 && len == 64;
            }
    r.push_back(psdRow(100, 100, false, true));
    return r;
}

TEST(AllocationFaults, EveryAllocationOfEveryRowFailsCleanly)
{
    const std::vector<SweepRow> table = rows();
    forEachIsa([&](pictorel::test::Isa) {
        pictorel::test::SweepTotals totals, heap;
        for (const SweepRow& row : table) {
            const long long count = pictorel::test::sweepRow(row);
            totals.rows += count > 0;
            totals.indices += count;
            if (row.runtimeHeap) {
                const long long news = pictorel::test::runtime_heap::sweepRow(row);
                heap.rows += news > 0;
                heap.indices += news;
            }
        }
        std::printf("[ sweep    ] %d allocating rows of %zu, %lld allocation indices; "
                    "%d rows, %lld operator new calls of the runtime heap\n",
                    totals.rows, table.size(), totals.indices, heap.rows, heap.indices);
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
