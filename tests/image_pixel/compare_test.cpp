// Comparison masks: every member's signature, every kernel against a scalar
// reference on every dispatch path for every relation, the IEEE cases of
// 32f, signedness, C3/C4 pixels failing in one channel, and the refused
// arguments.
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include <pictorel/Pictorel.h>

#include "image_pixel/logic_support.h"
#include "platform/compare.h"
#include "support/guarded_image.h"
#include "support/isa.h"

namespace {

using namespace pictorel::test;

// Compares the member's address type with a pointer to the listed function type, so any change to
// a parameter or return type stops the build. The macro is removed after the list, as nothing
// below needs it.
#define PICTOREL_SIGNATURE(name, ...)                                                          \
    static_assert(std::is_same_v<decltype(&Pictorel::name), std::add_pointer_t<__VA_ARGS__>>,  \
                  #name " has the wrong signature")
// Two images are compared into a third, each pointer followed by its step, then width and height.
// The five relations share one signature per layout, so this list pins the types but cannot tell a
// swapped relation; the kernel tests do that.
PICTOREL_SIGNATURE(CompareLess_8u_C1, bool(const unsigned char*, int, const unsigned char*, int, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(CompareLessEq_8u_C1, bool(const unsigned char*, int, const unsigned char*, int, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(CompareEq_8u_C1, bool(const unsigned char*, int, const unsigned char*, int, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(CompareGreaterEq_8u_C1, bool(const unsigned char*, int, const unsigned char*, int, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(CompareGreater_8u_C1, bool(const unsigned char*, int, const unsigned char*, int, unsigned char*, int, int, int));
// The constant forms carry a C after Compare and an R at the end, while the two-image forms have
// neither. The macro that builds the tables depends on this spelling.
PICTOREL_SIGNATURE(CompareCLess_8u_C1R, bool(const unsigned char*, int, unsigned char, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(CompareCLessEq_8u_C1R, bool(const unsigned char*, int, unsigned char, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(CompareCEq_8u_C1R, bool(const unsigned char*, int, unsigned char, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(CompareCGreaterEq_8u_C1R, bool(const unsigned char*, int, unsigned char, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(CompareCGreater_8u_C1R, bool(const unsigned char*, int, unsigned char, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(CompareLess_8u_C3, bool(const unsigned char*, int, const unsigned char*, int, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(CompareLessEq_8u_C3, bool(const unsigned char*, int, const unsigned char*, int, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(CompareEq_8u_C3, bool(const unsigned char*, int, const unsigned char*, int, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(CompareGreaterEq_8u_C3, bool(const unsigned char*, int, const unsigned char*, int, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(CompareGreater_8u_C3, bool(const unsigned char*, int, const unsigned char*, int, unsigned char*, int, int, int));
// With three or four channels the constant is a pointer to one value per channel instead of a
// single value.
PICTOREL_SIGNATURE(CompareCLess_8u_C3R, bool(const unsigned char*, int, const unsigned char*, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(CompareCLessEq_8u_C3R, bool(const unsigned char*, int, const unsigned char*, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(CompareCEq_8u_C3R, bool(const unsigned char*, int, const unsigned char*, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(CompareCGreaterEq_8u_C3R, bool(const unsigned char*, int, const unsigned char*, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(CompareCGreater_8u_C3R, bool(const unsigned char*, int, const unsigned char*, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(CompareLess_8u_C4, bool(const unsigned char*, int, const unsigned char*, int, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(CompareLessEq_8u_C4, bool(const unsigned char*, int, const unsigned char*, int, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(CompareEq_8u_C4, bool(const unsigned char*, int, const unsigned char*, int, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(CompareGreaterEq_8u_C4, bool(const unsigned char*, int, const unsigned char*, int, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(CompareGreater_8u_C4, bool(const unsigned char*, int, const unsigned char*, int, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(CompareCLess_8u_C4R, bool(const unsigned char*, int, const unsigned char*, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(CompareCLessEq_8u_C4R, bool(const unsigned char*, int, const unsigned char*, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(CompareCEq_8u_C4R, bool(const unsigned char*, int, const unsigned char*, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(CompareCGreaterEq_8u_C4R, bool(const unsigned char*, int, const unsigned char*, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(CompareCGreater_8u_C4R, bool(const unsigned char*, int, const unsigned char*, unsigned char*, int, int, int));
// From here on the sources are wider than the mask, which stays unsigned char for all element
// types. The mask's step is therefore unrelated to the sources' steps.
PICTOREL_SIGNATURE(CompareLess_16u_C1, bool(const unsigned short*, int, const unsigned short*, int, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(CompareLessEq_16u_C1, bool(const unsigned short*, int, const unsigned short*, int, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(CompareEq_16u_C1, bool(const unsigned short*, int, const unsigned short*, int, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(CompareGreaterEq_16u_C1, bool(const unsigned short*, int, const unsigned short*, int, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(CompareGreater_16u_C1, bool(const unsigned short*, int, const unsigned short*, int, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(CompareCLess_16u_C1R, bool(const unsigned short*, int, unsigned short, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(CompareCLessEq_16u_C1R, bool(const unsigned short*, int, unsigned short, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(CompareCEq_16u_C1R, bool(const unsigned short*, int, unsigned short, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(CompareCGreaterEq_16u_C1R, bool(const unsigned short*, int, unsigned short, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(CompareCGreater_16u_C1R, bool(const unsigned short*, int, unsigned short, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(CompareLess_16s_C1, bool(const short*, int, const short*, int, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(CompareLessEq_16s_C1, bool(const short*, int, const short*, int, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(CompareEq_16s_C1, bool(const short*, int, const short*, int, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(CompareGreaterEq_16s_C1, bool(const short*, int, const short*, int, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(CompareGreater_16s_C1, bool(const short*, int, const short*, int, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(CompareCLess_16s_C1R, bool(const short*, int, short, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(CompareCLessEq_16s_C1R, bool(const short*, int, short, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(CompareCEq_16s_C1R, bool(const short*, int, short, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(CompareCGreaterEq_16s_C1R, bool(const short*, int, short, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(CompareCGreater_16s_C1R, bool(const short*, int, short, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(CompareLess_32f_C1, bool(const float*, int, const float*, int, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(CompareLessEq_32f_C1, bool(const float*, int, const float*, int, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(CompareEq_32f_C1, bool(const float*, int, const float*, int, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(CompareGreaterEq_32f_C1, bool(const float*, int, const float*, int, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(CompareGreater_32f_C1, bool(const float*, int, const float*, int, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(CompareCLess_32f_C1R, bool(const float*, int, float, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(CompareCLessEq_32f_C1R, bool(const float*, int, float, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(CompareCEq_32f_C1R, bool(const float*, int, float, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(CompareCGreaterEq_32f_C1R, bool(const float*, int, float, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(CompareCGreater_32f_C1R, bool(const float*, int, float, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(CompareLess_32f_C3, bool(const float*, int, const float*, int, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(CompareLessEq_32f_C3, bool(const float*, int, const float*, int, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(CompareEq_32f_C3, bool(const float*, int, const float*, int, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(CompareGreaterEq_32f_C3, bool(const float*, int, const float*, int, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(CompareGreater_32f_C3, bool(const float*, int, const float*, int, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(CompareCLess_32f_C3R, bool(const float*, int, const float*, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(CompareCLessEq_32f_C3R, bool(const float*, int, const float*, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(CompareCEq_32f_C3R, bool(const float*, int, const float*, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(CompareCGreaterEq_32f_C3R, bool(const float*, int, const float*, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(CompareCGreater_32f_C3R, bool(const float*, int, const float*, unsigned char*, int, int, int));
#undef PICTOREL_SIGNATURE

// The order matters: the enumerators count from 0 to 4 and index the expected results in
// PairCase::mask. The enum is unscoped so that the value converts to an index without a cast.
enum Relation { Less, LessEq, Eq, GreaterEq, Greater };
const char* const kRelationNames[] = {"Less", "LessEq", "Eq", "GreaterEq", "Greater"};

// The reference: the relation in double (exact for every element type; a
// NaN fails all five).
template <class T>
bool holds(Relation r, T a, T b)
{
    // Converting both operands to double keeps their signs and values, so -1 as a short stays
    // below 0 while 65535 as an unsigned short stays above it.
    const double x = a, y = b;
    switch (r) {
    case Less: return x < y;
    case LessEq: return x <= y;
    case Eq: return x == y;
    case GreaterEq: return x >= y;
    case Greater: return x > y;
    }
    // Reached only with a value outside the five enumerators; it gives the function a result on
    // that path too.
    return false;
}

template <class T, int C>
struct Members {
    using Element = T;
    // Lets the generic lambdas read the channel count as a constant expression from the table's
    // element type.
    static constexpr int kChannels = C;
    std::string name;
    Relation relation;
    // The destination is unsigned char whatever T is, and holds one element per pixel whatever C
    // is.
    std::function<bool(const T*, int, const T*, int, unsigned char*, int, int, int)> two;
    // The constant takes the place of the second image and its step. Value<T, C> must convert to T
    // for one channel and to a pointer to const T for more, as the signatures above require.
    std::function<bool(const T*, int, Value<T, C>, unsigned char*, int, int, int)> constant;
};

// One token supplies the enumerator, the trace name and both member names: Less with 8u_C1 gives
// CompareLess_8u_C1 and CompareCLess_8u_C1R. The relation therefore cannot drift from the member
// it is checked against. No lambda is needed, since all the constant forms take their arguments in
// the same order.
#define PICTOREL_RELATION(rel, T, C, pair)                                                     \
    Members<T, C> { #rel "_" #pair, rel, &Pictorel::Compare##rel##_##pair, &Pictorel::CompareC##rel##_##pair##R }
// Builds the five relations of one layout as a single vector, which the tests can also use on its
// own when they need just one layout.
#define PICTOREL_LAYOUT(T, C, pair)                                                            \
    std::vector<Members<T, C>>{PICTOREL_RELATION(Less, T, C, pair), PICTOREL_RELATION(LessEq, T, C, pair), \
                               PICTOREL_RELATION(Eq, T, C, pair), PICTOREL_RELATION(GreaterEq, T, C, pair), \
                               PICTOREL_RELATION(Greater, T, C, pair)}

// Calls f once for each of the seven layouts. The tables differ in type, so f must be generic.
// Seven layouts with five relations and two forms make the 70 members whose signatures are checked
// above.
template <class F>
void forEachLayout(F&& f)
{
    f(PICTOREL_LAYOUT(unsigned char, 1, 8u_C1));
    f(PICTOREL_LAYOUT(unsigned char, 3, 8u_C3));
    f(PICTOREL_LAYOUT(unsigned char, 4, 8u_C4));
    f(PICTOREL_LAYOUT(unsigned short, 1, 16u_C1));
    f(PICTOREL_LAYOUT(short, 1, 16s_C1));
    f(PICTOREL_LAYOUT(float, 1, 32f_C1));
    f(PICTOREL_LAYOUT(float, 3, 32f_C3));
}

// Names the entry type, element type and channel count of a table inside a generic lambda. The
// closing semicolon comes from the place of use.
#define PICTOREL_TABLE_TYPES(table)                                                            \
    using M = typename std::decay_t<decltype(table)>::value_type;                              \
    using T = typename M::Element;                                                             \
    constexpr int C = M::kChannels

// Values drawn so that ties, the extremes, signs and (for 32f) NaN, signed
// zeros and infinities occur often.
template <class T>
std::vector<T> pool()
{
    using L = std::numeric_limits<T>;
    // The branch must be chosen at compile time: a fractional float such as 1.5f in the braces
    // would be a narrowing error for the integer types. Both lists have eight entries.
    if constexpr (std::is_floating_point_v<T>)
        return {-L::infinity(), -1.5f, -0.0f, 0.0f, 1.5f, 2.0f, L::infinity(), L::quiet_NaN()};
    else
        return {L::min(), static_cast<T>(L::min() + 1), static_cast<T>(-1), T(0), T(1), T(2),
                static_cast<T>(L::max() - 1), L::max()};
}

template <class T>
void fillFromPool(GuardedImage<T>& im, std::mt19937& gen)
{
    const std::vector<T> values = pool<T>();
    // Elements are filled as one flat row, so the channels of a pixel are drawn independently and
    // often disagree. With eight values the remainder favours none of them.
    for (int y = 0; y < im.height(); ++y)
        for (int i = 0; i < im.width() * im.channels(); ++i) im.row(y)[i] = values[gen() % values.size()];
}

template <class T, int C>
void expectMask(const GuardedImage<unsigned char>& mask, const GuardedImage<T>& a, const GuardedImage<T>* b,
                const std::array<T, 4>& v, Relation r)
{
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x) {
            bool all = true;
            // A pixel passes only when all its channels satisfy the relation. Under Eq, (1, 2, 3)
            // against (1, 2, 4) gives 0, and a NaN in any channel gives 0 as well. A null b
            // selects the constant array instead of the image.
            for (int c = 0; c < C; ++c) all = all && holds(r, a.at(x, y, c), b ? b->at(x, y, c) : v[c]);
            // The mask has a single channel, so it is read without a channel index, and a pass
            // must be exactly 255, not just nonzero. A failure here returns from the helper alone;
            // the calling test goes on.
            ASSERT_EQ(mask.at(x, y), all ? 255 : 0) << "at " << x << "," << y;
        }
    EXPECT_TRUE(mask.guardsIntact());
}

// Widths 1 to 67, dense rows and rows with padding (mask steps differing
// from the sources').
TEST(CompareMasks, EveryKernelMatchesTheReferenceOnEveryPath)
{
    forEachLayout([](const auto& table) {
        PICTOREL_TABLE_TYPES(table);
        // Created inside the callback, so each layout starts from the same fixed seed and a
        // failure can be repeated.
        std::mt19937 gen(31);
        for (const M& m : table) {
            SCOPED_TRACE(m.name);
            for (const bool padded : {false, true})
                for (int w = 1; w <= 67; ++w) {
                    // Heights run through 2, 3 and 1 as the width grows, which covers single rows
                    // and row changes without another loop.
                    const int h = 1 + w % 3;
                    // The sources get different paddings, so a kernel that used one step for both
                    // would go wrong from the second row on.
                    GuardedImage<T> a(w, h, C, padded ? 8 : 0), b(w, h, C, padded ? 16 : 0);
                    GuardedImage<unsigned char> mask(w, h, 1, padded ? 3 : 0);
                    fillFromPool(a, gen);
                    fillFromPool(b, gen);
                    // All four elements are drawn even for layouts that use fewer, so the array
                    // never holds an unset value. The constant comes from the same pool as the
                    // pixels, so it too can be NaN, an infinity or an extreme.
                    std::array<T, 4> v;
                    const std::vector<T> values = pool<T>();
                    for (T& e : v) e = values[gen() % values.size()];
                    forEachIsa([&](Isa) {
                        // Random contents before both calls keep a mask left by the previous path
                        // or by the other form from passing as this call's result.
                        mask.fillRandom(gen());
                        ASSERT_TRUE(m.two(a.data(), a.step(), b.data(), b.step(), mask.data(), mask.step(), w, h));
                        expectMask<T, C>(mask, a, &b, v, m.relation);
                        mask.fillRandom(gen());
                        ASSERT_TRUE(m.constant(a.data(), a.step(), perChannel<C>(v), mask.data(), mask.step(), w, h));
                        // The null image makes the helper compare with v, the values the member
                        // has just received.
                        expectMask<T, C>(mask, a, nullptr, v, m.relation);
                    });
                    // Checked once after all the paths, as the sources are only read by the calls
                    // above.
                    ASSERT_TRUE(a.guardsIntact() && b.guardsIntact());
                }
        }
    });
}

// One pair of operands and what each of the five relations gives.
template <class T>
struct PairCase {
    // Appears in the trace next to the member's name, so a failure tells which pair of operands
    // was being compared.
    const char* what;
    // a is the first image; b fills the second image in one call and serves as the constant in the
    // other, so both forms must give the same row of results.
    T a, b;
    std::array<int, 5> mask;  // Less, LessEq, Eq, GreaterEq, Greater
};

TEST(CompareMasks, EdgeCases)
{
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    // NaN fails all five relations, Eq with itself included, so GreaterEq cannot be computed as
    // the opposite of Less. The two zeros count as equal although their bits differ, which rules
    // out comparing bit patterns.
    const std::vector<PairCase<float>> floats = {
        {"NaN first", nan, 1.f, {0, 0, 0, 0, 0}},
        {"NaN second", 1.f, nan, {0, 0, 0, 0, 0}},
        {"NaN both", nan, nan, {0, 0, 0, 0, 0}},
        {"-0 against 0", -0.f, 0.f, {0, 255, 255, 255, 0}},
        {"0 against -0", 0.f, -0.f, {0, 255, 255, 255, 0}},
        {"-inf against inf", -inf, inf, {255, 255, 0, 0, 0}},
        {"inf against inf", inf, inf, {0, 255, 255, 255, 0}},
        {"inf against max", inf, std::numeric_limits<float>::max(), {0, 0, 0, 255, 255}},
    };
    // A kernel that compared the bits as signed would take 65535 for -1 and give the Less masks
    // instead.
    const std::vector<PairCase<unsigned short>> u16 = {{"65535 against 0", 65535, 0, {0, 0, 0, 255, 255}}};
    // Read as unsigned, -1 would be 65535 and land above 0. The second pair guards against
    // deciding by a 16-bit difference: -32768 - 32767 is -65535, which wraps to 1 and would look
    // like greater.
    const std::vector<PairCase<short>> s16 = {{"-1 against 0", -1, 0, {255, 255, 0, 0, 0}},
                                              {"min against max", -32768, 32767, {255, 255, 0, 0, 0}}};
    // Runs each case through each relation of one table. Cases and table are both generic
    // parameters, but their element types must match, since the case's operands fill the table's
    // images.
    const auto run = [](const auto& cases, const auto& table) {
        using M = typename std::decay_t<decltype(table)>::value_type;
        using T = typename M::Element;
        constexpr int C = M::kChannels;
        for (const auto& k : cases)
            for (const M& m : table) {
                SCOPED_TRACE(m.name + std::string(": ") + k.what);
                GuardedImage<T> a(2, 1, C), b(2, 1, C);
                a.fill(k.a);
                b.fill(k.b);
                GuardedImage<unsigned char> mask(2, 1);
                // All four constants are the same, so the expected mask does not depend on the
                // channel count and the float cases serve C1 and C3 alike.
                const std::array<T, 4> v{k.b, k.b, k.b, k.b};
                // The relation's enumerator is the index: for "-inf against inf", Less is 0 and
                // gives 255, Greater is 4 and gives 0.
                const int want = k.mask[m.relation];
                forEachIsa([&](Isa) {
                    // 7 is neither 0 nor 255, so a pixel the kernel left alone fails the
                    // comparison. It is set again before the second call for the same reason.
                    mask.fill(7);
                    ASSERT_TRUE(m.two(a.data(), a.step(), b.data(), b.step(), mask.data(), mask.step(), 2, 1));
                    EXPECT_EQ(mask.pixels(), std::vector<unsigned char>(2, static_cast<unsigned char>(want)));
                    mask.fill(7);
                    ASSERT_TRUE(m.constant(a.data(), a.step(), perChannel<C>(v), mask.data(), mask.step(), 2, 1));
                    EXPECT_EQ(mask.pixels(), std::vector<unsigned char>(2, static_cast<unsigned char>(want)));
                });
            }
    };
    run(floats, PICTOREL_LAYOUT(float, 1, 32f_C1));
    run(floats, PICTOREL_LAYOUT(float, 3, 32f_C3));
    run(u16, PICTOREL_LAYOUT(unsigned short, 1, 16u_C1));
    run(s16, PICTOREL_LAYOUT(short, 1, 16s_C1));

    // An image against itself; the constants 0 at both ends of 8u.
    GuardedImage<unsigned char> a(9, 4), mask(9, 4, 1, 5);
    a.fillRandom(2);
    for (const auto& m : PICTOREL_LAYOUT(unsigned char, 1, 8u_C1)) {
        // Both sources are the same image, so every pixel is a tie whatever the random contents
        // are.
        ASSERT_TRUE(m.two(a.data(), a.step(), a.data(), a.step(), mask.data(), mask.step(), 9, 4));
        // A tie satisfies just the relations that include equality, so these three must give 255
        // throughout and Less and Greater 0. The 9 by 4 mask has 36 pixels.
        const bool same = m.relation == Eq || m.relation == LessEq || m.relation == GreaterEq;
        EXPECT_EQ(mask.pixels(), std::vector<unsigned char>(36, same ? 255 : 0)) << m.name;
    }
    // No unsigned char is below 0, so the mask must be all 0 whatever the image holds. A kernel
    // that treated bytes as signed would take values from 128 up as negative and pass them.
    ASSERT_TRUE(Pictorel::CompareCLess_8u_C1R(a.data(), a.step(), 0, mask.data(), mask.step(), 9, 4));
    EXPECT_EQ(mask.pixels(), std::vector<unsigned char>(36, 0));
    // The reverse case: all unsigned values are at least 0, so the whole mask must be 255.
    ASSERT_TRUE(Pictorel::CompareCGreaterEq_8u_C1R(a.data(), a.step(), 0, mask.data(), mask.step(), 9, 4));
    EXPECT_EQ(mask.pixels(), std::vector<unsigned char>(36, 255));
    EXPECT_TRUE(mask.guardsIntact());
}

// A pixel that passes in every channel but one gives 0, whichever channel
// fails, the fourth of C4 included.
TEST(CompareMasks, PixelFailingInOneChannel)
{
    const auto run = [](const auto& table) {
        PICTOREL_TABLE_TYPES(table);
        for (const M& m : table)
            for (int failing = 0; failing < C; ++failing) {
                SCOPED_TRACE(m.name + " channel " + std::to_string(failing));
                // Against 15 everywhere: 10 passes Less and LessEq, 15 Eq, 20
                // GreaterEq and Greater; the failing channel takes the other side.
                const bool below = m.relation == Less || m.relation == LessEq;
                // Less gets 10 to pass and 20 to fail, Greater 20 and 10, Eq 15 and 10. LessEq and
                // GreaterEq use the strict values too, so no result here rests on a tie.
                const T pass = m.relation == Eq ? T(15) : below ? T(10) : T(20);
                const T fail = below ? T(20) : T(10);
                GuardedImage<T> a(3, 1, C), b(3, 1, C);
                b.fill(T(15));
                a.fill(pass);
                // Only the middle of three pixels is spoiled. The neighbours must stay 255, which
                // shows that a failing channel is not charged to the pixel before or after it.
                a.at(1, 0, failing) = fail;
                // The same 15 that fills b, so the image form and the constant form are held to
                // the same mask.
                const std::array<T, 4> v{T(15), T(15), T(15), T(15)};
                GuardedImage<unsigned char> mask(3, 1);
                forEachIsa([&](Isa) {
                    ASSERT_TRUE(m.two(a.data(), a.step(), b.data(), b.step(), mask.data(), mask.step(), 3, 1));
                    EXPECT_EQ(mask.pixels(), (std::vector<unsigned char>{255, 0, 255}));
                    ASSERT_TRUE(m.constant(a.data(), a.step(), perChannel<C>(v), mask.data(), mask.step(), 3, 1));
                    EXPECT_EQ(mask.pixels(), (std::vector<unsigned char>{255, 0, 255}));
                });
            }
    };
    // Only layouts with several channels are run, because with one channel there is nothing left
    // to pass beside the failing one.
    run(PICTOREL_LAYOUT(unsigned char, 3, 8u_C3));
    run(PICTOREL_LAYOUT(unsigned char, 4, 8u_C4));
    run(PICTOREL_LAYOUT(float, 3, 32f_C3));
}

TEST(CompareMasks, RefusedArgumentsWriteNothing)
{
    forEachLayout([](const auto& table) {
        PICTOREL_TABLE_TYPES(table);
        for (const M& m : table)
            for (const BadArguments& bad : badArguments()) {
                SCOPED_TRACE(m.name + ": " + bad.what);
                GuardedImage<T> a(9, 3, C), b(9, 3, C);
                GuardedImage<unsigned char> mask(9, 3);
                a.fillRandom(1), b.fillRandom(2), mask.fillRandom(3);
                // The mask takes the destination's place although its element type can differ from
                // the sources'. The comparisons have no in-place form, so the two out-of-place
                // ones are all there is to refuse here.
                expectOutOfPlaceRefusals<C>(bad, m.two, m.constant, a, b, mask);
            }
    });
    GuardedImage<unsigned char> a(9, 3, 3), mask(9, 3);
    // Taken before the two calls with a null constant array. Both must leave the mask as it is, so
    // a single comparison after them is enough.
    const GuardedImage<unsigned char> before = mask;
    // Everything but the constant array is valid, so the refusal can only be due to the null
    // pointer. One-channel members take the constant by value and have no such case.
    EXPECT_FALSE(Pictorel::CompareCEq_8u_C3R(a.data(), a.step(), nullptr, mask.data(), mask.step(), 9, 3));
    GuardedImage<float> f(9, 3, 3);
    f.fill(0.f);
    EXPECT_FALSE(Pictorel::CompareCLess_32f_C3R(f.data(), f.step(), nullptr, mask.data(), mask.step(), 9, 3));
    EXPECT_TRUE(mask.bytesEqual(before));
}

// The platform refuses a code outside the five relations (no member passes
// one), after the other checks and before writing.
TEST(CompareMasks, UnknownRelationCodeIsRefused)
{
    GuardedImage<unsigned char> a(9, 3), mask(9, 3);
    a.fillRandom(1), mask.fillRandom(2);
    const GuardedImage<unsigned char> before = mask;
    // With enumerators from 0 to 4 and no fixed underlying type, an enum can hold 0 to 7. So 5 is
    // the first code past the relations and 7 the last one the cast can produce with a defined
    // result.
    for (const int code : {5, 7}) {
        const auto op = static_cast<IppCmpOp>(code);
        // Called directly and not through a Pictorel member, since the status code is what matters
        // here and the members return just a bool.
        EXPECT_EQ(ippiCompare_8u_C1R(a.data(), a.step(), a.data(), a.step(), mask.data(), mask.step(), IppiSize{9, 3}, op),
                  ippStsNotSupportedModeErr);
        EXPECT_EQ(ippiCompareC_8u_C1R(a.data(), a.step(), 1, mask.data(), mask.step(), IppiSize{9, 3}, op),
                  ippStsNotSupportedModeErr);
        // Null pointer and unknown code together: the pointer's status must win, which fixes the
        // order of the checks.
        EXPECT_EQ(ippiCompareC_8u_C1R(nullptr, a.step(), 1, mask.data(), mask.step(), IppiSize{9, 3}, op),
                  ippStsNullPtrErr);
    }
    EXPECT_TRUE(mask.bytesEqual(before));
}

#undef PICTOREL_TABLE_TYPES
#undef PICTOREL_LAYOUT
#undef PICTOREL_RELATION

}  // namespace
