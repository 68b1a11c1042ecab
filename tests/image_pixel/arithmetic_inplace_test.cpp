// Every in-place arithmetic member against its out-of-place twin: random
// data, the caller's image, the second source and the temporary all with
// different steps, guard bytes around every row; and both forms of every
// member on an empty region.
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include <pictorel/Pictorel.h>

#include "platform/memory.h"
#include "support/compare.h"
#include "support/guarded_image.h"
#include "support/isa.h"

namespace {

using pictorel::test::GuardedImage;

// An odd width leaves a partial vector at the end of each row for the element types tested here.
constexpr int kWidth = 37;
constexpr int kHeight = 5;
// Row paddings of the caller's image, the second source and the reference
// images; none equals the temporary's padding for any element type.
constexpr int kCallerPad = 16;
constexpr int kSourcePad = 8;
constexpr int kOtherPad = 40;

// Compares bit patterns, so a NaN matches an identical NaN and -0.0 differs from 0.0, neither of
// which holds for ==. It works on the extracted pixels because the images compared have different
// row paddings; the size check comes first so that memcmp stays within both vectors.
template <class T>
bool sameBits(const GuardedImage<T>& a, const GuardedImage<T>& b)
{
    const std::vector<T> pa = a.pixels(), pb = b.pixels();
    return pa.size() == pb.size() && std::memcmp(pa.data(), pb.data(), pa.size() * sizeof(T)) == 0;
}

// Copies row by row because the steps differ, and only rowBytes() of each, which leaves the
// padding of the target untouched. The target must be at least as large as the source.
template <class T>
void copyRegion(const GuardedImage<T>& from, GuardedImage<T>& to)
{
    for (int y = 0; y < from.height(); ++y) std::memcpy(to.row(y), from.row(y), from.rowBytes());
}

// A random constant element; never zero, so the DivC forms run.
template <class T>
T randomConstant(std::mt19937& gen)
{
    // Both parts are non-zero and have opposite signs, so a mix-up of real and imaginary parts
    // changes the result.
    if constexpr (std::is_same_v<T, Complex32f>) {
        std::uniform_real_distribution<float> d(0.25f, 8.f);
        return Complex32f{d(gen), -d(gen)};
    } else if constexpr (std::is_floating_point_v<T>) {
        return std::uniform_real_distribution<T>(0.25f, 8.f)(gen);
    } else {
        // Gives 1 to 7, negated about half the time for signed types. For unsigned types the &&
        // stops before the second draw.
        const T v = static_cast<T>(gen() % 7 + 1);
        return std::is_signed_v<T> && gen() % 2 ? static_cast<T>(-v) : v;
    }
}

// If two of these steps were equal, a member that used the wrong one would still produce the right
// image. The step of the temporary is computed with imageStep from the width and the bytes per
// pixel.
template <class T>
void checkStepsDiffer(const GuardedImage<T>& caller, const GuardedImage<T>& source)
{
    const int tmpStep = pictorel::platform::imageStep(kWidth, static_cast<int>(sizeof(T)) * caller.channels());
    ASSERT_NE(tmpStep, caller.step());
    ASSERT_NE(tmpStep, source.step());
    ASSERT_NE(caller.step(), source.step());
}

// What an empty region reports: false, but true for the complex members,
// which report true whatever happens.
template <class T>
constexpr bool kEmptyRegionResult = std::is_same_v<T, Complex32f>;

// Calls f with the trailing scale factor for integer elements only.
template <class T, class F, class... A>
bool call(F f, int sf, A... a)
{
    // The branch must be resolved at compile time: the floating-point and complex members have no
    // scale parameter, so passing sf to them would not compile.
    if constexpr (std::is_integral_v<T>)
        return f(a..., sf);
    else
        return f(a...);
}

template <class T, int C, class Out, class In>
void runConstant(Out out, In in, std::uint32_t seed, int sf)
{
    std::mt19937 gen(seed);
    GuardedImage<T> caller(kWidth, kHeight, C, kCallerPad), old(kWidth, kHeight, C, kOtherPad),
        expected(kWidth, kHeight, C, kOtherPad);
    caller.fillRandom(seed);
    // The in-place call destroys its operand, so the out-of-place twin reads this copy of the
    // original content instead.
    copyRegion(caller, old);
    checkStepsDiffer(caller, old);
    // Four entries cover the largest channel count; forms with fewer channels leave the rest
    // unused.
    T values[4];
    for (T& v : values) v = randomConstant<T>(gen);
    // Single-channel members take the constant by value, the others a pointer to one constant per
    // channel. The pointer refers to the local array, which outlives the calls below.
    const auto value = [&] {
        if constexpr (C == 1) return values[0];
        else return static_cast<const T*>(values);
    }();
    const bool outOk = call<T>(out, sf, static_cast<const T*>(old.data()), old.step(), value,
                               expected.data(), expected.step(), kWidth, kHeight);
    const bool inOk = call<T>(in, sf, value, caller.data(), caller.step(), kWidth, kHeight);
    // The results are compared with each other instead of with true, so the twins must also agree
    // on what they report.
    EXPECT_EQ(inOk, outOk);
    EXPECT_TRUE(sameBits(caller, expected));
    EXPECT_TRUE(caller.guardsIntact() && old.guardsIntact() && expected.guardsIntact());

    // An empty region writes nothing.
    const GuardedImage<T> callerBefore = caller, expectedBefore = expected;
    // One twin gets height 0 and the other width 0; runImage swaps the two, so both kinds of
    // emptiness reach both forms.
    EXPECT_EQ(call<T>(out, sf, static_cast<const T*>(old.data()), old.step(), value, expected.data(),
                      expected.step(), kWidth, 0),
              kEmptyRegionResult<T>);
    EXPECT_EQ(call<T>(in, sf, value, caller.data(), caller.step(), 0, kHeight), kEmptyRegionResult<T>);
    EXPECT_TRUE(caller.bytesEqual(callerBefore) && expected.bytesEqual(expectedBefore));
}

template <class T, int C, class Out, class In>
void runImage(Out out, In in, std::uint32_t seed, int sf)
{
    GuardedImage<T> source(kWidth, kHeight, C, kSourcePad), caller(kWidth, kHeight, C, kCallerPad),
        old(kWidth, kHeight, C, kOtherPad), expected(kWidth, kHeight, C, kOtherPad);
    source.fillRandom(seed);
    // A different seed from the source, otherwise both operands would be equal and an exchange of
    // them could not be seen in Sub or Div.
    caller.fillRandom(seed + 1);
    copyRegion(caller, old);
    checkStepsDiffer(caller, source);
    // The caller's operand is the first source, the old content the second.
    const bool outOk = call<T>(out, sf, static_cast<const T*>(source.data()), source.step(),
                               static_cast<const T*>(old.data()), old.step(), expected.data(),
                               expected.step(), kWidth, kHeight);
    // The caller's image is the second operand and the destination at once, with its own step,
    // while the twin reads the same values from old and writes to expected.
    const bool inOk = call<T>(in, sf, static_cast<const T*>(source.data()), source.step(), caller.data(),
                              caller.step(), kWidth, kHeight);
    EXPECT_EQ(inOk, outOk);
    EXPECT_TRUE(sameBits(caller, expected));
    EXPECT_TRUE(source.guardsIntact() && caller.guardsIntact() && old.guardsIntact() &&
                expected.guardsIntact());

    // An empty region writes nothing.
    const GuardedImage<T> callerBefore = caller, expectedBefore = expected;
    EXPECT_EQ(call<T>(out, sf, static_cast<const T*>(source.data()), source.step(),
                      static_cast<const T*>(old.data()), old.step(), expected.data(), expected.step(), 0,
                      kHeight),
              kEmptyRegionResult<T>);
    EXPECT_EQ(call<T>(in, sf, static_cast<const T*>(source.data()), source.step(), caller.data(),
                      caller.step(), kWidth, 0),
              kEmptyRegionResult<T>);
    EXPECT_TRUE(caller.bytesEqual(callerBefore) && expected.bytesEqual(expectedBefore));
}

// Hides the element type, channel count and function types behind one signature, so that all
// combinations fit in a single array.
struct TwinCase {
    std::string name;
    std::function<void(std::uint32_t seed, int sf)> run;
};

template <class T, int C, class Out, class In>
TwinCase constantCase(std::string name, Out out, In in)
{
    return {std::move(name), [=](std::uint32_t seed, int sf) { runConstant<T, C>(out, in, seed, sf); }};
}
template <class T, int C, class Out, class In>
TwinCase imageCase(std::string name, Out out, In in)
{
    return {std::move(name), [=](std::uint32_t seed, int sf) { runImage<T, C>(out, in, seed, sf); }};
}

// Pastes the names together: Add with 8u_C1 yields AddC_8u_C1 against AddC_8u_C1I and Add_8u_C1
// against Add_8u_C1I. The expansion is two array elements separated by a comma, so it can stand
// only inside an initialiser list.
#define PICTOREL_TWINS_OF(op, T, C, pair)                                                      \
    constantCase<T, C>(#op "C_" #pair, &Pictorel::op##C_##pair, &Pictorel::op##C_##pair##I),   \
        imageCase<T, C>(#op "_" #pair, &Pictorel::op##_##pair, &Pictorel::op##_##pair##I)
#define PICTOREL_TWINS(T, C, pair)                                                             \
    PICTOREL_TWINS_OF(Add, T, C, pair), PICTOREL_TWINS_OF(Sub, T, C, pair),                    \
        PICTOREL_TWINS_OF(Mul, T, C, pair), PICTOREL_TWINS_OF(Div, T, C, pair)

TEST(ArithmeticInPlace, EveryInPlaceMemberEqualsItsOutOfPlaceTwin)
{
    const TwinCase cases[] = {
        PICTOREL_TWINS(unsigned char, 1, 8u_C1),
        PICTOREL_TWINS(unsigned char, 3, 8u_C3),
        PICTOREL_TWINS(unsigned char, 4, 8u_C4),
        PICTOREL_TWINS(unsigned short, 1, 16u_C1),
        PICTOREL_TWINS(short, 1, 16s_C1),
        PICTOREL_TWINS(float, 1, 32f_C1),
        PICTOREL_TWINS(float, 3, 32f_C3),
        constantCase<float, 3>("MulC_32f_C3IR", &Pictorel::MulC_32f_C3, &Pictorel::MulC_32f_C3IR),
        PICTOREL_TWINS(Complex32f, 1, 32fc_C1),
    };
    // Seven real formats with 4 operations in 2 forms each give 56 cases, the separately named
    // MulC_32f_C3IR adds 1 and the complex format 8, 65 in all. Update the sum when adding a
    // format, so that a row lost from the list is noticed.
    EXPECT_EQ(std::size(cases), 7u * 8 + 1 + 8);
    std::uint32_t seed = 1;
    for (const TwinCase& c : cases)
        for (int sf : {0, 2, -1}) {
            SCOPED_TRACE(c.name + " scaleFactor " + std::to_string(sf));
            c.run(seed++, sf);
        }
}

#undef PICTOREL_TWINS
#undef PICTOREL_TWINS_OF

}  // namespace
