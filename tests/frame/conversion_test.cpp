// Image conversion, fill and copy members.
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include <pictorel/Pictorel.h>

#include "platform/convert.h"
#include "platform/saturate.h"
#include "support/compare.h"
#include "support/exact_reference.h"
#include "support/guarded_image.h"
#include "support/isa.h"

namespace {

using pictorel::test::forEachIsa;
using pictorel::test::GuardedImage;

// Used only as an input. NaN compares unequal to everything, itself included, so as an expected
// value it would make EXPECT_EQ fail even on a correct result.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(Conversion, FloatToIntegerRoundsHalfToEvenAndSaturates)
{
    // One input with its expected result for each target type. The two differ once the value
    // passes 255: 255.5 rounds to the even 256, which 16 bits can hold and 8 bits saturate to 255.
    struct Case {
        float in;
        Ipp16u u16;
        Ipp8u u8;
    };
    // Ties go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4, while 0.50000006 lies just
    // above the tie and gives 1. NaN of either sign and all negative inputs give 0, and infinities
    // saturate like large finite values.
    const Case cases[] = {
        {2.5f, 2, 2},          {3.5f, 4, 4},        {0.49f, 0, 0},       {0.5f, 0, 0},
        {1.5f, 2, 2},          {-0.5f, 0, 0},       {-1.f, 0, 0},        {-3.f, 0, 0},
        {254.5f, 254, 254},    {255.7f, 256, 255},  {255.5f, 256, 255},  {253.5f, 254, 254},
        {70000.f, 65535, 255}, {65534.5f, 65534, 255}, {65535.5f, 65535, 255},
        {65535.f, 65535, 255}, {-0.f, 0, 0},        {kNaN, 0, 0},        {-kNaN, 0, 0},
        {kInf, 65535, 255},    {-kInf, 0, 0},       {1e30f, 65535, 255}, {-1e30f, 0, 0},
        {1e-30f, 0, 0},        {0.50000006f, 1, 1}, {12345.49f, 12345, 255},
    };
    const int n = static_cast<int>(std::size(cases));
    forEachIsa([&](auto) {
        // One channel 16u: the cases as one row, with a padded destination.
        GuardedImage<float> src(n, 2);
        // The padding of 6 bytes makes the destination step differ from the row length, and the
        // second row repeats the cases, so a wrong step shows as wrong values in row 1.
        GuardedImage<Ipp16u> dst(n, 2, 1, 6);
        for (int y = 0; y < 2; ++y)
            for (int i = 0; i < n; ++i) src.at(i, y) = cases[i].in;
        ASSERT_TRUE(Pictorel::Convert_32f16u_C1(src.data(), src.step(), dst.data(), dst.step(), n, 2));
        for (int y = 0; y < 2; ++y)
            for (int i = 0; i < n; ++i) EXPECT_EQ(dst.at(i, y), cases[i].u16) << "input " << cases[i].in;
        EXPECT_TRUE(dst.guardsIntact());

        // Three channels 8u: each channel alike (the cases shifted by channel).
        GuardedImage<float> src3(n, 1, 3);
        GuardedImage<Ipp8u> dst3(n, 1, 3, 5);
        for (int x = 0; x < n; ++x)
            for (int c = 0; c < 3; ++c) src3.at(x, 0, c) = cases[(x + c) % n].in;
        // Shifting by the channel lets each channel see every case, with different neighbours.
        // Pixel 0 holds 2.5, 3.5 and 0.49, and the remainder wraps the last pixels round to the
        // first cases.
        ASSERT_TRUE(Pictorel::Convert_32f8u_C3(src3.data(), src3.step(), dst3.data(), dst3.step(), n, 1));
        for (int x = 0; x < n; ++x)
            for (int c = 0; c < 3; ++c) EXPECT_EQ(dst3.at(x, 0, c), cases[(x + c) % n].u8);
        EXPECT_TRUE(dst3.guardsIntact());
    });
}

// The single-precision form of the rounding helper gives what the double
// form gives, for special values, every half-integer of the targets' ranges
// and its neighbours, and random bit patterns.
template <class T>
void checkFloatRoundingAgreesWithDouble()
{
    // The two bit patterns at the end are NaNs other than the quiet one above: all exponent bits
    // are set and the fraction is not zero. Conversion must not depend on the NaN's sign or
    // payload.
    std::vector<float> values = {0.f, -0.f, kNaN, -kNaN, kInf, -kInf,
                                 std::numeric_limits<float>::denorm_min(),
                                 std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
                                 std::bit_cast<float>(0x7F800001u), std::bit_cast<float>(0xFFFFFFFFu)};
    // The limits are held as double so that stepping three beyond them cannot overflow T. For the
    // unsigned 8-bit type k runs from -3 to 258.
    const double lo = std::numeric_limits<T>::min(), hi = std::numeric_limits<T>::max();
    for (double k = lo - 3; k <= hi + 3; k += 1) {
        // A half-integer of this size is exact in single precision, so the tie is a real tie and
        // not a rounded neighbour.
        const float half = static_cast<float>(k + 0.5);
        // The floats directly below and above each tie must round to different sides. They catch a
        // method that adds 0.5 and truncates, since in single precision the largest float below
        // 0.5 plus 0.5 rounds up to 1.
        values.insert(values.end(), {half, std::nextafter(half, -kInf), std::nextafter(half, kInf),
                                     static_cast<float>(k)});
    }
    std::mt19937 gen(11);
    // Adds 262144 arbitrary bit patterns, which may be denormals, huge values, infinities or NaNs.
    // The fixed seed keeps the list the same on every run.
    for (int i = 0; i < (1 << 18); ++i) values.push_back(std::bit_cast<float>(static_cast<std::uint32_t>(gen())));
    for (float v : values) {
        const T fromFloat = pictorel::platform::roundSaturateFloat<T>(v);
        // Widening a float to double is exact, so both helpers round the same number and any
        // difference comes from the rounding itself.
        const T fromDouble = pictorel::platform::roundSaturate<T>(static_cast<double>(v));
        // Prints the bits because neighbouring floats can look the same in decimal and NaNs of
        // different payloads do too. The assertion stops at the first mismatch, which keeps a
        // systematic error from filling the log.
        ASSERT_EQ(fromFloat, fromDouble) << "input bits 0x" << std::hex << std::bit_cast<std::uint32_t>(v);
    }
}

TEST(Conversion, FloatRoundingAgreesWithTheDoubleForm)
{
    checkFloatRoundingAgreesWithDouble<Ipp8u>();
    checkFloatRoundingAgreesWithDouble<Ipp16u>();
    // The signed types add ties below zero, such as -2.5, which must go to -2, and a lower
    // saturation limit other than 0.
    checkFloatRoundingAgreesWithDouble<Ipp16s>();
    checkFloatRoundingAgreesWithDouble<Ipp8s>();
}

TEST(Conversion, KernelsAgreeOnEveryPath)
{
    // Random floats over the targets' ranges and beyond, and random bit
    // patterns, through the kernels of every path.
    const int w = 257, h = 5;
    // The same memory is read in two ways: as 257 pixels of three channels, and as 771 pixels of
    // one channel. Both have the same row length in bytes, so one source step serves both calls.
    GuardedImage<float> src(w, h, 3);
    src.fillRandom(3, -300.0, 70000.0);
    std::mt19937 gen(4);
    // Overwrites up to 200 elements, as positions may repeat. The order in which the three index
    // arguments draw from gen is unspecified, so positions can differ between compilers. The image
    // is filled once, before any path runs, so the paths still share one input.
    for (int i = 0; i < 200; ++i)
        src.at(static_cast<int>(gen() % w), static_cast<int>(gen() % h), static_cast<int>(gen() % 3)) =
            std::bit_cast<float>(static_cast<std::uint32_t>(gen()));
    std::vector<std::vector<Ipp16u>> results16;
    std::vector<std::vector<Ipp8u>> results8;
    forEachIsa([&](auto) {
        GuardedImage<Ipp16u> d16(w * 3, h, 1, 2);
        GuardedImage<Ipp8u> d8(w, h, 3, 3);
        // Calls the primitives directly rather than the Pictorel wrappers and expects status 0.
        // The width is 257 * 3 because this call sees the channels as separate pixels.
        ASSERT_EQ(ippiConvert_32f16u_C1R(src.data(), src.step(), d16.data(), d16.step(), {w * 3, h}, ippRndNear), 0);
        ASSERT_EQ(ippiConvert_32f8u_C3R(src.data(), src.step(), d8.data(), d8.step(), {w, h}, ippRndNear), 0);
        for (int y = 0; y < h; ++y)
            for (int i = 0; i < w * 3; ++i) {
                // Index i counts elements, not pixels, and addresses the same value in the source
                // and in both destinations.
                const float v = src.row(y)[i];
                ASSERT_EQ(d16.row(y)[i], pictorel::test::exactScaledFloat<Ipp16u>(v, 0));
                ASSERT_EQ(d8.row(y)[i], pictorel::test::exactScaledFloat<Ipp8u>(v, 0));
            }
        EXPECT_TRUE(d16.guardsIntact());
        EXPECT_TRUE(d8.guardsIntact());
        results16.push_back(d16.pixels());
        results8.push_back(d8.pixels());
    });
    // The paths are compared with each other only after all have run. front() is evaluated inside
    // the loop, so an empty list would never reach it.
    for (const auto& r : results16) EXPECT_EQ(r, results16.front());
    for (const auto& r : results8) EXPECT_EQ(r, results8.front());
}

TEST(Conversion, WideningIsExact)
{
    forEachIsa([&](auto) {
        GuardedImage<Ipp8u> s8(256, 2, 1, 3);
        // A row holds each 8-bit value once, so the check is exhaustive for this type, and the
        // second row brings the steps into play.
        for (int y = 0; y < 2; ++y)
            for (int i = 0; i < 256; ++i) s8.at(i, y) = static_cast<Ipp8u>(i);
        GuardedImage<Ipp16u> d16(256, 2, 1, 2);
        GuardedImage<float> d32(256, 2, 1, 4);
        ASSERT_TRUE(Pictorel::Convert_8u16u_C1(s8.data(), s8.step(), d16.data(), d16.step(), 256, 2));
        ASSERT_TRUE(Pictorel::Convert_8u32f_C1(s8.data(), s8.step(), d32.data(), d32.step(), 256, 2));
        for (int y = 0; y < 2; ++y)
            for (int i = 0; i < 256; ++i) {
                EXPECT_EQ(d16.at(i, y), i);
                EXPECT_EQ(d32.at(i, y), static_cast<float>(i));
            }
        EXPECT_EQ(d16.at(200, 1), 200);
        EXPECT_TRUE(d16.guardsIntact());
        EXPECT_TRUE(d32.guardsIntact());

        // Covers every 16-bit value. A float has 24 significant bits, so each of them converts
        // without rounding and exact equality is the right test.
        GuardedImage<Ipp16u> s16(65536, 1);
        for (int i = 0; i < 65536; ++i) s16.at(i, 0) = static_cast<Ipp16u>(i);
        GuardedImage<float> f(65536, 1, 1, 8);
        ASSERT_TRUE(Pictorel::Convert_16u32f_C1(s16.data(), s16.step(), f.data(), f.step(), 65536, 1));
        for (int i = 0; i < 65536; ++i) ASSERT_EQ(f.at(i, 0), static_cast<float>(i));
        EXPECT_TRUE(f.guardsIntact());

        // A row holds 33 * 3 = 99 elements, an odd count that leaves a remainder for code working
        // on 4, 8 or 16 elements at a time. One byte of padding makes the source step 100.
        GuardedImage<Ipp8u> s3(33, 3, 3, 1);
        s3.fillRandom(8);
        GuardedImage<float> d3(33, 3, 3, 12);
        ASSERT_TRUE(Pictorel::Convert_8u32f_C3(s3.data(), s3.step(), d3.data(), d3.step(), 33, 3));
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 33; ++x)
                for (int c = 0; c < 3; ++c) EXPECT_EQ(d3.at(x, y, c), static_cast<float>(s3.at(x, y, c)));
        EXPECT_TRUE(d3.guardsIntact());
    });
}

TEST(Conversion, OnlyRoundToNearestIsSupported)
{
    GuardedImage<float> src(4, 2);
    src.fill(1.5f);
    GuardedImage<Ipp16u> dst(4, 2);
    // Taken before both calls, so the comparison at the end covers the unsupported mode and the
    // null pointer together.
    const auto before = dst.pixels();
    // The arguments are otherwise valid, so the status can only come from the rounding mode. The
    // next call combines the same mode with a null source to fix which error wins.
    EXPECT_EQ(ippiConvert_32f16u_C1R(src.data(), src.step(), dst.data(), dst.step(), {4, 2}, ippRndZero),
              ippStsNotSupportedModeErr);
    // The arguments' own faults come first.
    EXPECT_EQ(ippiConvert_32f16u_C1R(nullptr, src.step(), dst.data(), dst.step(), {4, 2}, ippRndZero),
              ippStsNullPtrErr);
    EXPECT_EQ(dst.pixels(), before);
    EXPECT_TRUE(dst.guardsIntact());
}

TEST(Fill, SetsEveryPixelOfTheRegionOnly)
{
    forEachIsa([&](auto) {
        // One pixel, a small region and an odd width of 67 cover rows shorter and longer than a
        // typical vector, with elements left over at the end.
        for (auto [w, h] : {std::pair{1, 1}, {3, 2}, {67, 5}}) {
            SCOPED_TRACE(testing::Message() << w << "x" << h);
            const float f3[3] = {1.f, 2.f, 3.f};
            GuardedImage<float> c3(w, h, 3, 8);
            ASSERT_TRUE(Pictorel::Set_32f_C3(f3, c3.data(), c3.step(), w, h));
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    for (int c = 0; c < 3; ++c) ASSERT_EQ(c3.at(x, y, c), f3[c]);
            EXPECT_TRUE(c3.guardsIntact());

            // Includes an infinity and a negative zero. The loop below compares bits because -0 ==
            // 0 holds for floats, so an ordinary comparison would miss a lost sign.
            const float f4[4] = {-1.f, 0.5f, kInf, -0.f};
            GuardedImage<float> c4(w, h, 4, 4);
            ASSERT_TRUE(Pictorel::Set_32f_C4(f4, c4.data(), c4.step(), w, h));
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    for (int c = 0; c < 4; ++c) ASSERT_TRUE(std::bit_cast<std::uint32_t>(c4.at(x, y, c)) ==
                                                            std::bit_cast<std::uint32_t>(f4[c]));
            EXPECT_TRUE(c4.guardsIntact());

            GuardedImage<float> c1(w, h, 1, 12);
            ASSERT_TRUE(Pictorel::Set_32f_C1(7.25f, c1.data(), c1.step(), w, h));
            for (float v : c1.pixels()) ASSERT_EQ(v, 7.25f);
            EXPECT_TRUE(c1.guardsIntact());

            // Every channel has its own value, so a fill that swaps channels or starts a row at
            // the wrong channel is noticed. Equal values would hide both.
            const Ipp8u b3[3] = {9, 8, 7}, b4[4] = {1, 2, 3, 4};
            GuardedImage<Ipp8u> u1(w, h, 1, 3), u3(w, h, 3, 1), u4(w, h, 4, 5);
            ASSERT_TRUE(Pictorel::Set_8u_C1(200, u1.data(), u1.step(), w, h));
            ASSERT_TRUE(Pictorel::Set_8u_C3(b3, u3.data(), u3.step(), w, h));
            ASSERT_TRUE(Pictorel::Set_8u_C4(b4, u4.data(), u4.step(), w, h));
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    ASSERT_EQ(u1.at(x, y), 200);
                    for (int c = 0; c < 3; ++c) ASSERT_EQ(u3.at(x, y, c), b3[c]);
                    for (int c = 0; c < 4; ++c) ASSERT_EQ(u4.at(x, y, c), b4[c]);
                }
            EXPECT_TRUE(u1.guardsIntact() && u3.guardsIntact() && u4.guardsIntact());

            // The 16-bit fills use the ends of their ranges, 65535 and -32768, which would change
            // if the value passed through a narrower type or one of the other signedness.
            GuardedImage<Ipp16u> s16u(w, h, 1, 2);
            GuardedImage<Ipp16s> s16s(w, h, 1, 6);
            ASSERT_TRUE(Pictorel::Set_16u_C1(65535, s16u.data(), s16u.step(), w, h));
            ASSERT_TRUE(Pictorel::Set_16s_C1(-32768, s16s.data(), s16s.step(), w, h));
            for (auto v : s16u.pixels()) ASSERT_EQ(v, 65535);
            for (auto v : s16s.pixels()) ASSERT_EQ(v, -32768);
            EXPECT_TRUE(s16u.guardsIntact() && s16s.guardsIntact());

            // The smallest int cannot be represented after a change of sign and has only its top
            // bit set, so it shows whether the value arrives unchanged.
            const int i3[3] = {-1, 2, std::numeric_limits<int>::min()}, i4[4] = {5, 6, 7, 8};
            GuardedImage<int> t1(w, h, 1, 4), t3(w, h, 3, 8), t4(w, h, 4, 12);
            ASSERT_TRUE(Pictorel::Set_32s_C1(-9, t1.data(), t1.step(), w, h));
            ASSERT_TRUE(Pictorel::Set_32s_C3(i3, t3.data(), t3.step(), w, h));
            ASSERT_TRUE(Pictorel::Set_32s_C4(i4, t4.data(), t4.step(), w, h));
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    ASSERT_EQ(t1.at(x, y), -9);
                    for (int c = 0; c < 3; ++c) ASSERT_EQ(t3.at(x, y, c), i3[c]);
                    for (int c = 0; c < 4; ++c) ASSERT_EQ(t4.at(x, y, c), i4[c]);
                }
            EXPECT_TRUE(t1.guardsIntact() && t3.guardsIntact() && t4.guardsIntact());
        }
    });
}

template <class T, class F>
void checkCopyMember(F copy, int channels)
{
    forEachIsa([&](auto) {
        // The third number is the destination padding in bytes: none, or seven elements for the
        // 19x4 case.
        for (auto [w, h, pad] : {std::tuple{1, 1, 0}, {19, 4, 7 * (int)sizeof(T)}, {64, 3, 0}}) {
            // The source padding is five elements and the destination's is none or seven, so the
            // two steps differ in every case. A copy that used one step for both images would go
            // wrong from the second row on.
            GuardedImage<T> src(w, h, channels, 5 * static_cast<int>(sizeof(T))), dst(w, h, channels, pad);
            src.fillRandom(static_cast<std::uint32_t>(w + h));
            ASSERT_TRUE(copy(src.data(), src.step(), dst.data(), dst.step(), w, h));
            EXPECT_EQ(src.pixels(), dst.pixels());
            EXPECT_TRUE(dst.guardsIntact());
        }
    });
}

TEST(Copy, CopiesTheRegionOnly)
{
    checkCopyMember<Ipp8u>(Pictorel::Copy_8u_C1, 1);
    checkCopyMember<Ipp8u>(Pictorel::Copy_8u_C3, 3);
    checkCopyMember<Ipp8u>(Pictorel::Copy_8u_C4, 4);
    checkCopyMember<Ipp16u>(Pictorel::Copy_16u_C1, 1);
    checkCopyMember<Ipp16s>(Pictorel::Copy_16s_C1, 1);
    checkCopyMember<int>(Pictorel::Copy_32s_C1, 1);
    checkCopyMember<float>(Pictorel::Copy_32f_C1, 1);
    checkCopyMember<float>(Pictorel::Copy_32f_C3, 3);
    checkCopyMember<float>(Pictorel::Copy_32f_C4, 4);
    // The complex member has the same signature and fits this check. Its different return value
    // for refused regions is covered by tests of its own further down.
    checkCopyMember<Complex32f>(Pictorel::Copy_32fc_C1, 1);
}

// A forwarding member refuses a null pointer, an empty region and a step
// below 1 or shorter than a row, and then writes nothing. `call(src,
// srcStep, dst, dstStep, w, h)` runs the member.
template <class TS, class TD, class F>
void checkRefusals(F call, int srcChannels, int dstChannels, bool sourceHasStep = true)
{
    const int w = 6, h = 3;
    GuardedImage<TS> src(w, h, srcChannels);
    GuardedImage<TD> dst(w, h, dstChannels);
    src.fillRandom(2, 0, 100);
    const GuardedImage<TD> before = dst;
    // The row length in bytes is the shortest step that is accepted, so one byte less is the
    // boundary case used in the table.
    const int srcRow = static_cast<int>(src.rowBytes()), dstRow = static_cast<int>(dst.rowBytes());
    struct Case {
        bool nullSrc, nullDst;
        int w, h, srcStep, dstStep;
    };
    // Each entry has just one fault, with everything else valid, so a refusal can be put down to
    // that argument. Two faults in one entry could hide a missing check.
    const Case cases[] = {
        {true, false, w, h, src.step(), dst.step()}, {false, true, w, h, src.step(), dst.step()},
        {false, false, 0, h, src.step(), dst.step()}, {false, false, w, 0, src.step(), dst.step()},
        {false, false, -1, h, src.step(), dst.step()}, {false, false, w, -5, src.step(), dst.step()},
        {false, false, w, h, srcRow - 1, dst.step()}, {false, false, w, h, src.step(), dstRow - 1},
        {false, false, w, h, 0, dst.step()},          {false, false, w, h, src.step(), -dst.step()},
    };
    for (const Case& c : cases) {
        // The fills have no source step, and their lambdas drop that argument. A case whose only
        // fault is the source step would then be a valid call that returns true and writes to dst,
        // so it is skipped.
        if (!sourceHasStep && c.srcStep != src.step()) continue;
        SCOPED_TRACE(testing::Message() << c.nullSrc << c.nullDst << " " << c.w << "x" << c.h << " steps "
                                        << c.srcStep << "," << c.dstStep);
        // The images keep their full size whatever c.w and c.h say; only the arguments change. For
        // the fills a null source stands for a null value pointer.
        EXPECT_FALSE(call(c.nullSrc ? nullptr : src.data(), c.srcStep, c.nullDst ? nullptr : dst.data(),
                          c.dstStep, c.w, c.h));
    }
    // Checked once after all cases, since any earlier write would still be there. The source was
    // filled with random values so that a copy would be unlikely to leave dst unchanged.
    EXPECT_TRUE(dst.bytesEqual(before));
}

TEST(ConversionFillCopy, BadArgumentsReportFalseAndWriteNothing)
{
    checkRefusals<float, Ipp16u>(Pictorel::Convert_32f16u_C1, 1, 1);
    checkRefusals<float, Ipp8u>(Pictorel::Convert_32f8u_C3, 3, 3);
    checkRefusals<Ipp8u, Ipp16u>(Pictorel::Convert_8u16u_C1, 1, 1);
    checkRefusals<Ipp8u, float>(Pictorel::Convert_8u32f_C1, 1, 1);
    checkRefusals<Ipp8u, float>(Pictorel::Convert_8u32f_C3, 3, 3);
    checkRefusals<Ipp16u, float>(Pictorel::Convert_16u32f_C1, 1, 1);
    checkRefusals<float, float>(Pictorel::Copy_32f_C3, 3, 3);
    checkRefusals<Ipp16s, Ipp16s>(Pictorel::Copy_16s_C1, 1, 1);
    checkRefusals<Ipp8u, Ipp8u>(Pictorel::Copy_8u_C4, 4, 4);
    // The fills of several channels: the "source" is the value pointer.
    checkRefusals<float, float>(
        [](const float* v, int, float* d, int step, int w, int h) { return Pictorel::Set_32f_C4(v, d, step, w, h); },
        4, 4, false);
    // The unnamed int takes the place of the source step so that the lambda fits call(). The first
    // three elements of the source image act as the value.
    checkRefusals<Ipp8u, Ipp8u>(
        [](const Ipp8u* v, int, Ipp8u* d, int step, int w, int h) { return Pictorel::Set_8u_C3(v, d, step, w, h); },
        3, 3, false);
    checkRefusals<int, int>(
        [](const int* v, int, int* d, int step, int w, int h) { return Pictorel::Set_32s_C3(v, d, step, w, h); },
        3, 3, false);
    // One-channel fills take their value directly and have no pointer to check, so they do not fit
    // checkRefusals and are tried one by one.
    GuardedImage<Ipp16u> img(5, 2);
    const GuardedImage<Ipp16u> before = img;
    EXPECT_FALSE(Pictorel::Set_16u_C1(1, nullptr, img.step(), 5, 2));
    EXPECT_FALSE(Pictorel::Set_16u_C1(1, img.data(), img.step(), 0, 2));
    // Five 16-bit pixels take 10 bytes, so a step of 9 is one byte short.
    EXPECT_FALSE(Pictorel::Set_16u_C1(1, img.data(), 9, 5, 2));
    // A step of 64 is ample for five floats, 20 bytes, which leaves the null destination as the
    // only fault.
    EXPECT_FALSE(Pictorel::Set_32f_C1(1.f, nullptr, 64, 5, 2));
    EXPECT_FALSE(Pictorel::Set_8u_C1(1, nullptr, 64, 5, 2));
    EXPECT_TRUE(img.bytesEqual(before));
}

TEST(ComplexCopy, EmptyOrRefusedRegionsReturnTrueAndWriteNothing)
{
    GuardedImage<Complex32f> src(10, 5), dst(10, 5);
    src.fillRandom(1);
    const auto before = dst.pixels();
    // Unlike the members checked above, this one reports true for an empty or refused region as
    // well as for a finished copy. Its result therefore does not tell a caller whether pixels were
    // written, and the test looks at dst instead.
    EXPECT_TRUE(Pictorel::Copy_32fc_C1(src.data(), src.step(), dst.data(), dst.step(), 10, 0));
    EXPECT_TRUE(Pictorel::Copy_32fc_C1(src.data(), src.step(), dst.data(), dst.step(), 10, -3));
    EXPECT_TRUE(Pictorel::Copy_32fc_C1(src.data(), src.step(), dst.data(), dst.step(), 0, 5));
    EXPECT_TRUE(Pictorel::Copy_32fc_C1(src.data(), src.step(), dst.data(), dst.step(), -1, 5));
    // Null pointers with several rows: refused once, no row address formed
    // (the sanitizer build checks the pointer arithmetic).
    EXPECT_TRUE(Pictorel::Copy_32fc_C1(nullptr, src.step(), dst.data(), dst.step(), 10, 5));
    EXPECT_TRUE(Pictorel::Copy_32fc_C1(src.data(), src.step(), nullptr, 4096, 10, 1000));
    // One comparison covers all the calls above, because none of them may write a pixel. The
    // guards are checked as well, since the last calls name more rows than dst has.
    EXPECT_EQ(dst.pixels(), before);
    EXPECT_TRUE(dst.guardsIntact());
}

TEST(ComplexCopy, RowsOfDifferentStepsLandInTheirOwnPlace)
{
    // Width 10: 80 bytes a row; the source rows are packed, the
    // destination's 128 bytes apart.
    GuardedImage<Complex32f> src(10, 4, 1, 0), dst(10, 4, 1, 48);
    // The copy below passes 80 and 128 as literals, so these assertions stop the test if the
    // images are not laid out that way: 10 * 8 = 80 bytes, and 80 + 48 = 128 with padding.
    ASSERT_EQ(src.step(), 80);
    ASSERT_EQ(dst.step(), 128);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 10; ++x) src.at(x, y) = Complex32f{static_cast<float>(y), static_cast<float>(x)};
    // If the source step were used for the destination too, row 1 would start at byte 80, in the
    // padding behind row 0, instead of at byte 128.
    EXPECT_TRUE(Pictorel::Copy_32fc_C1(src.data(), 80, dst.data(), 128, 10, 4));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 10; ++x)
            EXPECT_EQ(dst.at(x, y), (Complex32f{static_cast<float>(y), static_cast<float>(x)}));
    EXPECT_TRUE(dst.guardsIntact());
}

}  // namespace
