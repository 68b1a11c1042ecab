// Support shared by the bitwise, shift and comparison tests: the in-place
// twin runners (the caller's image, the second source, the reference and the
// temporary each with a different step, guard bytes around every row) and
// the check that a refused call writes nothing.
#pragma once

#include <array>
#include <cstring>
#include <type_traits>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/memory.h"
#include "support/guarded_image.h"

namespace pictorel::test {

inline constexpr int kTwinWidth = 37;
inline constexpr int kTwinHeight = 5;
inline constexpr int kCallerPad = 16;
inline constexpr int kSourcePad = 8;
inline constexpr int kOtherPad = 40;

template <class T>
void copyRegion(const GuardedImage<T>& from, GuardedImage<T>& to)
{
    for (int y = 0; y < from.height(); ++y) std::memcpy(to.row(y), from.row(y), from.rowBytes());
}

template <class T>
bool sameRegion(const GuardedImage<T>& a, const GuardedImage<T>& b)
{
    const std::vector<T> pa = a.pixels(), pb = b.pixels();
    return pa.size() == pb.size() && std::memcmp(pa.data(), pb.data(), pa.size() * sizeof(T)) == 0;
}

template <class T>
void expectStepsDiffer(const GuardedImage<T>& caller, const GuardedImage<T>& other)
{
    const int tmpStep =
        pictorel::platform::imageStep(caller.width(), static_cast<int>(sizeof(T)) * caller.channels());
    EXPECT_NE(tmpStep, caller.step());
    EXPECT_NE(tmpStep, other.step());
    EXPECT_NE(caller.step(), other.step());
}

// A per-channel constant as a member takes it: the element by value for one
// channel, a pointer to the elements for several.
template <class T, int C>
using Value = std::conditional_t<C == 1, T, const T*>;
template <int C, class E>
Value<E, C> perChannel(const std::array<E, 4>& v)
{
    if constexpr (C == 1) return v[0];
    else return v.data();
}

// Constant (or count) form: out(src, srcStep, value, dst, dstStep, w, h) and
// in(value, srcDst, srcDstStep, w, h), whatever the member's own order.
template <class T, int C, class V, class Out, class In>
void expectTwinConstant(Out out, In in, V value, std::uint32_t seed)
{
    GuardedImage<T> caller(kTwinWidth, kTwinHeight, C, kCallerPad), old(kTwinWidth, kTwinHeight, C, kOtherPad),
        expected(kTwinWidth, kTwinHeight, C, kOtherPad);
    caller.fillRandom(seed);
    copyRegion(caller, old);
    expectStepsDiffer(caller, old);
    EXPECT_TRUE(out(static_cast<const T*>(old.data()), old.step(), value, expected.data(), expected.step(),
                    kTwinWidth, kTwinHeight));
    EXPECT_TRUE(in(value, caller.data(), caller.step(), kTwinWidth, kTwinHeight));
    EXPECT_TRUE(sameRegion(caller, expected));
    EXPECT_TRUE(caller.guardsIntact() && old.guardsIntact() && expected.guardsIntact());
}

// Two-image form: in(src, srcStep, srcDst, srcDstStep, w, h) leaves
// out(src, old) in srcDst.
template <class T, int C, class Out, class In>
void expectTwinImage(Out out, In in, std::uint32_t seed)
{
    GuardedImage<T> source(kTwinWidth, kTwinHeight, C, kSourcePad), caller(kTwinWidth, kTwinHeight, C, kCallerPad),
        old(kTwinWidth, kTwinHeight, C, kOtherPad), expected(kTwinWidth, kTwinHeight, C, kOtherPad);
    source.fillRandom(seed);
    caller.fillRandom(seed + 1);
    copyRegion(caller, old);
    expectStepsDiffer(caller, source);
    const GuardedImage<T> sourceBefore = source;
    EXPECT_TRUE(out(static_cast<const T*>(source.data()), source.step(), static_cast<const T*>(old.data()),
                    old.step(), expected.data(), expected.step(), kTwinWidth, kTwinHeight));
    EXPECT_TRUE(in(static_cast<const T*>(source.data()), source.step(), caller.data(), caller.step(), kTwinWidth,
                   kTwinHeight));
    EXPECT_TRUE(sameRegion(caller, expected));
    EXPECT_TRUE(source.bytesEqual(sourceBefore));
    EXPECT_TRUE(caller.guardsIntact() && expected.guardsIntact());
}

// The arguments that every image member refuses, as (pointer null?, width,
// height, step shortfall): a null pointer, an empty region, a step of 0 and a
// step one byte short of the row.
struct BadArguments {
    std::string what;
    bool nullImage;
    int width;
    int height;
    bool zeroStep;
    bool shortStep;
};
inline const std::vector<BadArguments>& badArguments()
{
    static const std::vector<BadArguments> cases = {
        {"null image", true, 9, 3, false, false}, {"width 0", false, 0, 3, false, false},
        {"height 0", false, 9, 0, false, false},  {"width -1", false, -1, 3, false, false},
        {"step 0", false, 9, 3, true, false},     {"step one byte short", false, 9, 3, false, true},
    };
    return cases;
}

// The step that `bad` gives an image whose usable step is `step` and whose
// row holds `rowBytes` bytes.
inline int badStep(const BadArguments& bad, int step, std::size_t rowBytes)
{
    if (bad.zeroStep) return 0;
    if (bad.shortStep) return static_cast<int>(rowBytes) - 1;
    return step;
}

// The out-of-place two-source and constant forms of one member, each given
// `bad` in turn through its first source, second source (two-source form
// only) and destination: every call is refused and the destination's bytes,
// guards included, stay as they were.
template <int C, class T, class TD, class Two, class Constant>
void expectOutOfPlaceRefusals(const BadArguments& bad, const Two& two, const Constant& constant,
                              const GuardedImage<T>& a, const GuardedImage<T>& b, GuardedImage<TD>& d)
{
    const GuardedImage<TD> before = d;
    const std::array<T, 4> v{};
    for (int which = 0; which < 3; ++which) {  // the image that is null or has the bad step
        const std::size_t rowBytes = which == 2 ? d.rowBytes() : a.rowBytes();
        const int step = badStep(bad, which == 2 ? d.step() : a.step(), rowBytes);
        const T* pa = bad.nullImage && which == 0 ? nullptr : a.data();
        const T* pb = bad.nullImage && which == 1 ? nullptr : b.data();
        TD* pd = bad.nullImage && which == 2 ? nullptr : d.data();
        EXPECT_FALSE(two(pa, which == 0 ? step : a.step(), pb, which == 1 ? step : b.step(), pd,
                         which == 2 ? step : d.step(), bad.width, bad.height));
        if (which != 1) {
            EXPECT_FALSE(constant(pa, which == 0 ? step : a.step(), perChannel<C>(v), pd,
                                  which == 2 ? step : d.step(), bad.width, bad.height));
        }
        EXPECT_TRUE(d.bytesEqual(before));
    }
}

}  // namespace pictorel::test
