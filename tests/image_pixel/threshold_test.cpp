// Image thresholds: every member against a reference rule written here, on
// pixels below, at and above each threshold and on the float specials (NaN,
// signed zeros, infinities), with NaN thresholds and values; the second
// names bit-identical to the first; the members without a rule refusing
// with nothing written; every refused argument; every dispatch path, guard
// bytes around every row, in-place members on their own step.
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include <pictorel/Pictorel.h>

#include "platform/threshold.h"
#include "support/guarded_image.h"
#include "support/isa.h"

namespace {

using pictorel::test::AllocationFailure;
using pictorel::test::forEachIsa;
using pictorel::test::GuardedImage;
using pictorel::platform::Isa;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// None marks a member that must refuse: checkTable then expects false and an untouched destination
// instead of comparing pixels.
enum class Rule { Below, Above, TwoSided, None };

// Threshold parameters, one per channel: t and v, and for the two-sided
// rule thresholdLT, valueLT (t, v) and thresholdGT, valueGT (t2, v2).
template <class T>
struct Params {
    // One-channel members are handed index 0 only, and three-channel members the whole arrays. t2
    // and v2 act only under TwoSided, but candidates() takes pixels from t2 for the other rules as
    // well.
    T t[3], v[3], t2[3], v2[3];
};

template <class T>
bool sameBits(T a, T b)
{
    // Equality with == would be too strict and too loose at once: a kept NaN would differ from
    // itself, and +0 would pass for -0. Comparing the bytes accepts the same NaN and tells the
    // zeros apart.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// The reference relies on strict comparisons, which are false whenever either side is NaN. A NaN
// pixel or a NaN threshold therefore leaves x as it is, bits included. A pixel equal to the
// threshold is kept too: with t = -0 and x = +0, neither < nor > holds, so +0 must come back and
// not the threshold's -0.
template <class T>
T expected(Rule rule, T x, const Params<T>& p, int c)
{
    switch (rule) {
    case Rule::Below: return x < p.t[c] ? p.v[c] : x;
    case Rule::Above: return x > p.t[c] ? p.v[c] : x;
    case Rule::TwoSided:
        // The lower side is tested first, but for ordered thresholds the order does not matter,
        // since no x is below t and above t2. With t = 0, v = 7, t2 = 1, v2 = 9, a pixel of -1.5
        // gives 7, 2 gives 9 and 1 stays 1.
        if (x < p.t[c]) return p.v[c];
        if (x > p.t2[c]) return p.v2[c];
        return x;
    // Not reached from checkTable, which leaves the loop turn before comparing pixels of a None
    // member. The case keeps the switch complete.
    case Rule::None: break;
    }
    return x;
}

// A member of the table: its rule, channels, whether its value is its
// threshold (clamping), and a call that runs it from src into dst (an
// in-place member runs on dst, which holds a copy of src).
template <class T>
struct Member {
    std::string name;
    Rule rule;
    int channels;
    bool clamp;
    bool inPlace;
    // Both shapes of call share this signature so that one loop can drive them all. The returned
    // bool is the member's own result.
    std::function<bool(const GuardedImage<T>&, GuardedImage<T>&, const Params<T>&)> run;
};

template <class T>
void copyRegion(const GuardedImage<T>& from, GuardedImage<T>& to)
{
    // Copied row by row, because checkTable builds the two images with different padding and one
    // block copy would shift the later rows. The size comes from the source, so the destination
    // must have at least the same width, height and channels.
    for (int y = 0; y < from.height(); ++y) std::memcpy(to.row(y), from.row(y), from.rowBytes());
}

template <class T, class F>
Member<T> outOfPlace(std::string name, Rule rule, int channels, bool clamp, F f)
{
    // f is captured by value, since the entry lives on in the table after this function has
    // returned. The false is the inPlace flag, which tells checkTable not to preload the
    // destination.
    return {std::move(name), rule, channels, clamp, false,
            [f](const GuardedImage<T>& s, GuardedImage<T>& d, const Params<T>& p) {
                return f(s.data(), s.step(), d.data(), d.step(), s.width(), s.height(), p);
            }};
}
template <class T, class F>
Member<T> inPlace(std::string name, Rule rule, int channels, bool clamp, F f)
{
    // The true here makes checkTable copy the source into the destination before the call. Without
    // that copy the member would work on the fill value.
    return {std::move(name), rule, channels, clamp, true,
            [f](const GuardedImage<T>& s, GuardedImage<T>& d, const Params<T>& p) {
                // The source image supplies only the width and height. Pixels and step are the
                // destination's, so the member runs on a step that differs from the source's.
                return f(d.data(), d.step(), s.width(), s.height(), p);
            }};
}

// The rule of each relation word; LessEq, Eq and GreaterEq have none.
#define RELATIONS(X, ...)                                                                     \
    X(Less, Rule::Below, __VA_ARGS__)                                                          \
    X(LessEq, Rule::None, __VA_ARGS__)                                                         \
    X(Eq, Rule::None, __VA_ARGS__)                                                             \
    X(GreaterEq, Rule::None, __VA_ARGS__)                                                      \
    X(Greater, Rule::Above, __VA_ARGS__)

// Each expansion gives two table entries and ends in a comma, so the expansions can stand side by
// side in the braces of floatMembers(). #rel builds the name shown in a failure and ##rel## the
// function called, so the two cannot drift apart. The unused third parameter takes the placeholder
// that RELATIONS passes on.
#define CLAMP_C1(rel, rule, _)                                                                 \
    outOfPlace<float>("Threshold" #rel "_32f_C1R", rule, 1, true,                              \
                      [](const float* s, int ss, float* d, int ds, int w, int h, const Params<float>& p) { \
                          return Pictorel::Threshold##rel##_32f_C1R(s, ss, d, ds, w, h, p.t[0]); \
                      }),                                                                      \
        inPlace<float>("Threshold" #rel "_32f_C1IR", rule, 1, true,                            \
                       [](float* d, int ds, int w, int h, const Params<float>& p) {            \
                           return Pictorel::Threshold##rel##_32f_C1IR(d, ds, w, h, p.t[0]);    \
                       }),
// The three-channel members take the threshold array itself, one threshold per channel, where the
// one-channel ones take p.t[0].
#define CLAMP_C3(rel, rule, _)                                                                 \
    outOfPlace<float>("Threshold" #rel "_32f_C3R", rule, 3, true,                              \
                      [](const float* s, int ss, float* d, int ds, int w, int h, const Params<float>& p) { \
                          return Pictorel::Threshold##rel##_32f_C3R(s, ss, d, ds, w, h, p.t);  \
                      }),                                                                      \
        inPlace<float>("Threshold" #rel "_32f_C3IR", rule, 3, true,                            \
                       [](float* d, int ds, int w, int h, const Params<float>& p) {            \
                           return Pictorel::Threshold##rel##_32f_C3IR(d, ds, w, h, p.t);       \
                       }),
// Out of place only, so one entry per relation. The value is passed separately, hence clamp is
// false and checkTable leaves p.v alone.
#define VAL_32F(rel, rule, _)                                                                  \
    outOfPlace<float>("Threshold" #rel "_Val_32f_C1R", rule, 1, false,                         \
                      [](const float* s, int ss, float* d, int ds, int w, int h, const Params<float>& p) { \
                          return Pictorel::Threshold##rel##_Val_32f_C1R(s, ss, d, ds, w, h, p.t[0], p.v[0]); \
                      }),
// The byte members come in both shapes, so the five relations give ten entries, and six of those
// must refuse.
#define VAL_8U(rel, rule, _)                                                                   \
    outOfPlace<Ipp8u>("Threshold" #rel "_Val_8u_C1R", rule, 1, false,                          \
                      [](const Ipp8u* s, int ss, Ipp8u* d, int ds, int w, int h, const Params<Ipp8u>& p) { \
                          return Pictorel::Threshold##rel##_Val_8u_C1R(s, ss, d, ds, w, h, p.t[0], p.v[0]); \
                      }),                                                                      \
        inPlace<Ipp8u>("Threshold" #rel "_Val_8u_C1IR", rule, 1, false,                        \
                       [](Ipp8u* d, int ds, int w, int h, const Params<Ipp8u>& p) {            \
                           return Pictorel::Threshold##rel##_Val_8u_C1IR(d, ds, w, h, p.t[0], p.v[0]); \
                       }),

std::vector<Member<float>> floatMembers()
{
    using P = Params<float>;
    // The three expansions give 25 entries, 15 of them refusing (LessEq, Eq and GreaterEq for five
    // functions each). The twelve fixed-direction and two-sided entries written out below all
    // follow a rule.
    return {
        RELATIONS(CLAMP_C1, _) RELATIONS(CLAMP_C3, _) RELATIONS(VAL_32F, _)
        outOfPlace<float>("Threshold_GT_32f_C1", Rule::Above, 1, true,
                          [](const float* s, int ss, float* d, int ds, int w, int h, const P& p) {
                              // This member takes no value, so its entry sets clamp and the
                              // reference replaces with the threshold.
                              return Pictorel::Threshold_GT_32f_C1(s, ss, d, ds, w, h, p.t[0]);
                          }),
        inPlace<float>("Threshold_GT_32f_C1I", Rule::Above, 1, true,
                       [](float* d, int ds, int w, int h, const P& p) {
                           return Pictorel::Threshold_GT_32f_C1I(d, ds, w, h, p.t[0]);
                       }),
        outOfPlace<float>("Threshold_LT_32f_C1", Rule::Below, 1, true,
                          [](const float* s, int ss, float* d, int ds, int w, int h, const P& p) {
                              return Pictorel::Threshold_LT_32f_C1(s, ss, d, ds, w, h, p.t[0]);
                          }),
        inPlace<float>("Threshold_LT_32f_C1I", Rule::Below, 1, true,
                       [](float* d, int ds, int w, int h, const P& p) {
                           return Pictorel::Threshold_LT_32f_C1I(d, ds, w, h, p.t[0]);
                       }),
        outOfPlace<float>("Threshold_GTVal_32f_C1", Rule::Above, 1, false,
                          [](const float* s, int ss, float* d, int ds, int w, int h, const P& p) {
                              // Threshold and value are separate arguments of the same type, so
                              // the compiler would not notice a swap. With t = 0 and v = 7 the
                              // pixel 2 must become 7.
                              return Pictorel::Threshold_GTVal_32f_C1(s, ss, d, ds, w, h, p.t[0], p.v[0]);
                          }),
        inPlace<float>("Threshold_GTVal_32f_C1I", Rule::Above, 1, false,
                       [](float* d, int ds, int w, int h, const P& p) {
                           return Pictorel::Threshold_GTVal_32f_C1I(d, ds, w, h, p.t[0], p.v[0]);
                       }),
        outOfPlace<float>("Threshold_LTVal_32f_C1", Rule::Below, 1, false,
                          [](const float* s, int ss, float* d, int ds, int w, int h, const P& p) {
                              return Pictorel::Threshold_LTVal_32f_C1(s, ss, d, ds, w, h, p.t[0], p.v[0]);
                          }),
        inPlace<float>("Threshold_LTVal_32f_C1I", Rule::Below, 1, false,
                       [](float* d, int ds, int w, int h, const P& p) {
                           return Pictorel::Threshold_LTVal_32f_C1I(d, ds, w, h, p.t[0], p.v[0]);
                       }),
        outOfPlace<float>("Threshold_LTValGTVal_32f_C1R", Rule::TwoSided, 1, false,
                          [](const float* s, int ss, float* d, int ds, int w, int h, const P& p) {
                              // The order is lower threshold, its value, upper threshold, its
                              // value. Passing the two thresholds first would still compile.
                              return Pictorel::Threshold_LTValGTVal_32f_C1R(s, ss, d, ds, w, h, p.t[0], p.v[0],
                                                                            p.t2[0], p.v2[0]);
                          }),
        inPlace<float>("Threshold_LTValGTVal_32f_C1IR", Rule::TwoSided, 1, false,
                       [](float* d, int ds, int w, int h, const P& p) {
                           return Pictorel::Threshold_LTValGTVal_32f_C1IR(d, ds, w, h, p.t[0], p.v[0], p.t2[0],
                                                                          p.v2[0]);
                       }),
        outOfPlace<float>("Threshold_LTValGTVal_32f_C3R", Rule::TwoSided, 3, false,
                          [](const float* s, int ss, float* d, int ds, int w, int h, const P& p) {
                              // The same order as in the one-channel form, but with four arrays of
                              // three.
                              return Pictorel::Threshold_LTValGTVal_32f_C3R(s, ss, d, ds, w, h, p.t, p.v, p.t2,
                                                                            p.v2);
                          }),
        inPlace<float>("Threshold_LTValGTVal_32f_C3IR", Rule::TwoSided, 3, false,
                       [](float* d, int ds, int w, int h, const P& p) {
                           return Pictorel::Threshold_LTValGTVal_32f_C3IR(d, ds, w, h, p.t, p.v, p.t2, p.v2);
                       }),
    };
}

std::vector<Member<Ipp8u>> byteMembers() { return {RELATIONS(VAL_8U, _)}; }

std::vector<Member<Ipp16u>> wordMembers()
{
    // The only 16-bit member in the tables. It has no in-place entry, so its row handling gets a
    // further test in DenseAndPaddedRowsAgree.
    return {outOfPlace<Ipp16u>("Threshold_GTVal_16u_C1", Rule::Above, 1, false,
                               [](const Ipp16u* s, int ss, Ipp16u* d, int ds, int w, int h,
                                  const Params<Ipp16u>& p) {
                                   return Pictorel::Threshold_GTVal_16u_C1(s, ss, d, ds, w, h, p.t[0], p.v[0]);
                               })};
}

#undef VAL_8U
#undef VAL_32F
#undef CLAMP_C3
#undef CLAMP_C1
#undef RELATIONS

// Parameter sets; for the clamping members v is replaced by t. Channels
// differ, so a C3 member that mixes them up fails.
std::vector<Params<float>> floatParams()
{
    // The columns are channels, and one-channel members see only the first: thresholds 0, NaN and
    // -infinity. NaN as a replacement value therefore reaches only the three-channel two-sided
    // members. The second channel of the first and third sets has equal thresholds, where only the
    // threshold itself and NaN survive. In the second set, channel 0 has NaN for both thresholds
    // and must pass its pixels through unchanged.
    return {
        {{0.f, 2.5f, -0.f}, {7.f, kNaN, -3.f}, {1.f, 2.5f, 0.f}, {9.f, 8.f, kNaN}},
        {{kNaN, -1.f, 1e30f}, {1.f, -8.f, 2.f}, {kNaN, 1.f, kInf}, {4.f, 6.f, 5.f}},
        {{-kInf, 2.f, -2.f}, {0.f, 3.f, -0.f}, {kInf, 2.f, 2.f}, {1.f, 4.f, 0.f}},
    };
}
template <class T>
std::vector<Params<T>> integerParams()
{
    constexpr T hi = std::numeric_limits<T>::max();
    // The integer members all have one channel, so the thresholds really applied are 100, 0 and
    // the type's maximum. The last two are the ends of the range: nothing lies below 0 or above
    // the maximum, so one direction must change nothing. The other columns still add pixels
    // through candidates().
    return {{{100, 0, hi}, {255, 9, 3}, {}, {}}, {{0, 0, 0}, {7, 7, 7}, {}, {}}, {{hi, hi, hi}, {1, 1, 1}, {}, {}}};
}

// Pixels around every threshold of the parameter set, and the specials.
template <class T>
std::vector<T> candidates(const Params<T>& p)
{
    std::vector<T> c;
    for (int ch = 0; ch < 3; ++ch)
        for (T t : {p.t[ch], p.t2[ch]}) {
            // The threshold itself is a pixel too, which separates < from <= and > from >=.
            c.push_back(t);
            if constexpr (std::is_floating_point_v<T>) {
                // The neighbours of NaN are NaN again, so the steps below would add nothing new.
                if (std::isnan(t)) continue;
                // The adjacent floats on both sides catch a comparison that is off by one unit.
                // They are needed besides t - 1 and t + 1, because at 1e30 adding or taking away 1
                // rounds back to 1e30.
                c.push_back(std::nextafter(t, kInf));
                c.push_back(std::nextafter(t, -kInf));
                c.push_back(t - 1);
                c.push_back(t + 1);
            } else {
                // The two range checks stop wrapping: for t = 0 the cast of -1 would give the
                // maximum, and for the maximum the cast of t + 1 would give 0, neither of them a
                // neighbour.
                if (t > 0) c.push_back(static_cast<T>(t - 1));
                if (t < std::numeric_limits<T>::max()) c.push_back(static_cast<T>(t + 1));
            }
        }
    if constexpr (std::is_floating_point_v<T>) {
        // -kNaN differs from kNaN in its sign bit, so a path that rewrites NaN pixels shows up in
        // the bit comparison. 1e-45f becomes the smallest positive denormal and shows a path that
        // flushes such values to zero.
        for (float s : {kNaN, -kNaN, 0.f, -0.f, kInf, -kInf, 1e-45f, -1.5f, 2.f, 123.25f}) c.push_back(s);
    } else {
        // 99 and 101 are the neighbours of 100, so they stay among the pixels for the sets whose
        // first threshold is 0 or the maximum.
        for (T s : {T(0), T(1), std::numeric_limits<T>::max(), T(101), T(99)}) c.push_back(s);
    }
    return c;
}

template <class T>
GuardedImage<T> sourceFor(const Params<T>& p, int channels)
{
    const std::vector<T> c = candidates(p);
    // Every candidate reaches every channel: the width is not a multiple of 3.
    const int width = static_cast<int>(c.size()) + 1;
    GuardedImage<T> src(width, 3, channels, 12);
    // k runs on from row to row. What spreads the values is a candidate count that 3 does not
    // divide. The first float set has 40 candidates, so a three-channel row holds 41 * 3 = 123
    // values, and the pairing of candidate and channel repeats only after 120. With 42 candidates
    // each one would stay in a single channel, so check the count when adding a special.
    int k = 0;
    for (int y = 0; y < src.height(); ++y)
        for (int i = 0; i < width * channels; ++i) src.row(y)[i] = c[(k++) % c.size()];
    return src;
}

template <class T>
void checkTable(const std::vector<Member<T>>& members, const std::vector<Params<T>>& paramSets)
{
    // The whole table is repeated under each path. Source and destination are built anew for every
    // member and parameter set, so one member's output cannot reach the next.
    forEachIsa([&](Isa) {
        for (const Member<T>& m : members)
            for (Params<T> p : paramSets) {
                SCOPED_TRACE(m.name);
                // Changes p only, which the loop takes by value, so the next member starts from
                // the original set. A clamping member has no value argument, and this lets
                // expected() serve it without a rule of its own.
                if (m.clamp) std::memcpy(p.v, p.t, sizeof p.t);
                if (m.rule == Rule::TwoSided)  // accepted parameters only
                    for (int c = 0; c < 3; ++c)
                        if (p.t[c] > p.t2[c]) std::swap(p.t[c], p.t2[c]);
                const GuardedImage<T> src = sourceFor(p, m.channels);
                // The destination's padding differs from the source's (and
                // from the in-place temporary's).
                GuardedImage<T> dst(src.width(), src.height(), m.channels, 20);
                // 77 is neither a candidate nor a replacement value in the parameter sets, so a
                // pixel that an out-of-place member skips is counted as wrong.
                dst.fill(T(77));
                if (m.inPlace) copyRegion(src, dst);
                // Taken after the in-place copy and before the call, so for a refused in-place
                // member it holds the source pixels.
                const GuardedImage<T> before = dst;
                const bool result = m.run(src, dst, p);
                // Checked ahead of the split by rule, so it covers the refusing members as well.
                EXPECT_TRUE(dst.guardsIntact());
                if (m.rule == Rule::None) {
                    EXPECT_FALSE(result);
                    EXPECT_TRUE(dst.bytesEqual(before)) << "a refused member wrote";
                    continue;
                }
                EXPECT_TRUE(result);
                int wrong = 0;
                // The expected value comes from src, never from dst, where an in-place member has
                // already overwritten its input. i % m.channels picks the channel's parameters and
                // is 0 throughout for one channel. Mismatches are counted, so a broken member
                // gives one failure and not one per pixel.
                for (int y = 0; y < src.height(); ++y)
                    for (int i = 0; i < src.width() * m.channels; ++i)
                        wrong += !sameBits(dst.row(y)[i], expected(m.rule, src.row(y)[i], p, i % m.channels));
                EXPECT_EQ(wrong, 0);
            }
    });
}

TEST(Threshold, EveryMemberFollowsItsRule)
{
    checkTable(floatMembers(), floatParams());
    checkTable(byteMembers(), integerParams<Ipp8u>());
    checkTable(wordMembers(), integerParams<Ipp16u>());
}

TEST(Threshold, DocumentedCases)
{
    Ipp8u b[3] = {101, 100, 7}, bd[3] = {};
    // 101 is above 100 and becomes 255, while 100 itself is not above and stays.
    EXPECT_TRUE(Pictorel::ThresholdGreater_Val_8u_C1R(b, 3, bd, 3, 3, 1, 100, 255));
    EXPECT_EQ(bd[0], 255);
    EXPECT_EQ(bd[1], 100);
    EXPECT_EQ(bd[2], 7);

    const float f[2] = {-1.5f, 2.f};
    float fd[2] = {}, fd2[2] = {};
    // Steps are in bytes: two floats make 8. -1.5 is below 0 and becomes 0, and 2 stays.
    EXPECT_TRUE(Pictorel::ThresholdLess_32f_C1R(f, 8, fd, 8, 2, 1, 0.f));
    EXPECT_TRUE(Pictorel::Threshold_LT_32f_C1(f, 8, fd2, 8, 2, 1, 0.f));
    EXPECT_EQ(fd[0], 0.f);
    EXPECT_EQ(fd[1], 2.f);
    EXPECT_EQ(std::memcmp(fd, fd2, sizeof fd), 0);

    const float px[3] = {15.f, 15.f, 15.f}, th[3] = {10.f, 20.f, 30.f};
    float pd[3] = {};
    // One pixel of 12 bytes. The same 15 meets three thresholds: it is not below 10 and stays, but
    // it is below 20 and 30 and is raised to each.
    EXPECT_TRUE(Pictorel::ThresholdLess_32f_C3R(px, 12, pd, 12, 1, 1, th));
    EXPECT_EQ(pd[0], 15.f);
    EXPECT_EQ(pd[1], 20.f);
    EXPECT_EQ(pd[2], 30.f);

    // Equal thresholds replace everything but the common threshold.
    const float two[4] = {1.f, 2.f, 3.f, kNaN};
    float td[4] = {};
    // 1 is below 2 and gives -1, 3 is above 2 and gives 9, 2 itself stays, and NaN is neither
    // below nor above.
    EXPECT_TRUE(Pictorel::Threshold_LTValGTVal_32f_C1R(two, 16, td, 16, 4, 1, 2.f, -1.f, 2.f, 9.f));
    EXPECT_EQ(td[0], -1.f);
    EXPECT_EQ(td[1], 2.f);
    EXPECT_EQ(td[2], 9.f);
    EXPECT_TRUE(std::isnan(td[3]));
}

// The fixed-direction names and their relation twins: identical pixels and
// results, NaN pixels included.
TEST(Threshold, SecondNamesAreBitIdentical)
{
    GuardedImage<float> src(29, 4);
    src.fillRandom(11, -4, 4);
    // The specials are set after the random fill, which would otherwise overwrite them. The 1.f
    // two lines down equals t, so a twin that treats the threshold itself differently is found.
    src.at(3, 1) = kNaN;
    src.at(4, 2) = -0.f;
    src.at(5, 0) = 1.f;
    using Out = std::function<bool(const float*, int, float*, int, int, int)>;
    using In = std::function<bool(float*, int, int, int)>;
    const float t = 1.f, v = -7.f;
    // Each lambda takes the six image arguments as a pack and appends t, or t and v, so names with
    // different parameter lists fit one function type. t and v are captured by reference and must
    // outlive the vectors.
    const std::vector<std::pair<Out, Out>> outPairs = {
        {[&](auto... a) { return Pictorel::Threshold_LT_32f_C1(a..., t); },
         [&](auto... a) { return Pictorel::ThresholdLess_32f_C1R(a..., t); }},
        {[&](auto... a) { return Pictorel::Threshold_GT_32f_C1(a..., t); },
         [&](auto... a) { return Pictorel::ThresholdGreater_32f_C1R(a..., t); }},
        {[&](auto... a) { return Pictorel::Threshold_LTVal_32f_C1(a..., t, v); },
         [&](auto... a) { return Pictorel::ThresholdLess_Val_32f_C1R(a..., t, v); }},
        {[&](auto... a) { return Pictorel::Threshold_GTVal_32f_C1(a..., t, v); },
         [&](auto... a) { return Pictorel::ThresholdGreater_Val_32f_C1R(a..., t, v); }},
    };
    const std::vector<std::pair<In, In>> inPairs = {
        {[&](auto... a) { return Pictorel::Threshold_LT_32f_C1I(a..., t); },
         [&](auto... a) { return Pictorel::ThresholdLess_32f_C1IR(a..., t); }},
        {[&](auto... a) { return Pictorel::Threshold_GT_32f_C1I(a..., t); },
         [&](auto... a) { return Pictorel::ThresholdGreater_32f_C1IR(a..., t); }},
    };
    for (const auto& [a, b] : outPairs) {
        GuardedImage<float> da(29, 4), db(29, 4);
        // Only agreement is asked for here. That the result is true, and the pixels right, is
        // checked for these names in EveryMemberFollowsItsRule.
        EXPECT_EQ(a(src.data(), src.step(), da.data(), da.step(), 29, 4),
                  b(src.data(), src.step(), db.data(), db.step(), 29, 4));
        EXPECT_TRUE(da.bytesEqual(db));
    }
    for (const auto& [a, b] : inPairs) {
        // Each twin gets its own copy, because the first call overwrites its input.
        GuardedImage<float> da = src, db = src;
        EXPECT_EQ(a(da.data(), da.step(), 29, 4), b(db.data(), db.step(), 29, 4));
        EXPECT_TRUE(da.bytesEqual(db));
    }
}

TEST(Threshold, InvertedTwoSidedThresholdsWriteNothing)
{
    GuardedImage<float> src(7, 3, 3), dst(7, 3, 3);
    src.fillRandom(5);
    dst.fill(3.f);
    const GuardedImage<float> before = dst;
    // Only channel 1 is inverted (5 above 4), so a single bad channel must refuse the whole call,
    // the two valid channels included.
    const float lt[3] = {0.f, 5.f, 0.f}, gt[3] = {1.f, 4.f, 1.f}, v[3] = {0.f, 0.f, 0.f};
    EXPECT_FALSE(Pictorel::Threshold_LTValGTVal_32f_C3R(src.data(), src.step(), dst.data(), dst.step(), 7, 3,
                                                        lt, v, gt, v));
    EXPECT_FALSE(Pictorel::Threshold_LTValGTVal_32f_C3IR(dst.data(), dst.step(), 7, 3, lt, v, gt, v));
    EXPECT_FALSE(Pictorel::Threshold_LTValGTVal_32f_C1R(src.data(), src.step(), dst.data(), dst.step(), 7, 3,
                                                        2.f, 0.f, 1.f, 0.f));
    EXPECT_FALSE(Pictorel::Threshold_LTValGTVal_32f_C1IR(dst.data(), dst.step(), 7, 3, 2.f, 0.f, 1.f, 0.f));
    // Has to come before the last call of this test, which succeeds and writes to dst.
    EXPECT_TRUE(dst.bytesEqual(before));
    // The members report only true or false. The function under the platform's name gives the
    // reason as a status.
    EXPECT_EQ(ippiThreshold_LTValGTVal_32f_C3R(src.data(), src.step(), dst.data(), dst.step(), {7, 3}, lt, v,
                                               gt, v),
              ippStsThresholdErr);
    // A NaN threshold is not inverted.
    EXPECT_TRUE(Pictorel::Threshold_LTValGTVal_32f_C1R(src.data(), src.step(), dst.data(), dst.step(), 7, 3,
                                                       kNaN, 0.f, 1.f, 0.f));
}

// Refusals in the platform's order, nothing written.
TEST(Threshold, RefusedArgumentsWriteNothing)
{
    // A row is 6 pixels * 3 channels * 4 bytes = 72 bytes, which is why a step of 71 below is one
    // byte short.
    GuardedImage<float> src(6, 2, 3), dst(6, 2, 3);
    src.fillRandom(3);
    dst.fill(1.f);
    const GuardedImage<float> before = dst;
    const float t[3] = {0.f, 0.f, 0.f};
    const int ss = src.step(), ds = dst.step();
    const float* s = src.data();
    float* d = dst.data();
    struct Case {
        const char* what;
        IppStatus status;
        std::function<IppStatus()> call;
    };
    // The cases named "before" break two or more rules at once and fix which is reported: null
    // pointer, then size, then step, then mode or inverted thresholds. "null before size", for
    // example, also has width 0 and a mode without a rule, yet must report the null pointer.
    const std::vector<Case> cases = {
        {"null source", ippStsNullPtrErr, [&] { return ippiThreshold_32f_C3R(nullptr, ss, d, ds, {6, 2}, t, ippCmpLess); }},
        {"null destination", ippStsNullPtrErr, [&] { return ippiThreshold_32f_C3R(s, ss, nullptr, ds, {6, 2}, t, ippCmpLess); }},
        {"null thresholds", ippStsNullPtrErr, [&] { return ippiThreshold_32f_C3R(s, ss, d, ds, {6, 2}, nullptr, ippCmpLess); }},
        {"null before size", ippStsNullPtrErr, [&] { return ippiThreshold_32f_C3R(s, ss, d, ds, {0, 2}, nullptr, ippCmpEq); }},
        {"null value", ippStsNullPtrErr, [&] { return ippiThreshold_LTValGTVal_32f_C3R(s, ss, d, ds, {6, 2}, t, nullptr, t, t); }},
        {"width 0", ippStsSizeErr, [&] { return ippiThreshold_32f_C3R(s, ss, d, ds, {0, 2}, t, ippCmpLess); }},
        {"height -1", ippStsSizeErr, [&] { return ippiThreshold_32f_C3R(s, ss, d, ds, {6, -1}, t, ippCmpLess); }},
        {"size before step", ippStsSizeErr, [&] { return ippiThreshold_32f_C3R(s, 0, d, ds, {6, 0}, t, ippCmpEq); }},
        {"step 0", ippStsStepErr, [&] { return ippiThreshold_32f_C3R(s, 0, d, ds, {6, 2}, t, ippCmpLess); }},
        {"negative step", ippStsStepErr, [&] { return ippiThreshold_32f_C3R(s, ss, d, -ds, {6, 2}, t, ippCmpLess); }},
        {"step short of a row", ippStsStepErr, [&] { return ippiThreshold_32f_C3R(s, 71, d, ds, {6, 2}, t, ippCmpLess); }},
        {"step before mode", ippStsStepErr, [&] { return ippiThreshold_32f_C3R(s, 0, d, ds, {6, 2}, t, ippCmpEq); }},
        {"code LessEq", ippStsNotSupportedModeErr, [&] { return ippiThreshold_32f_C3R(s, ss, d, ds, {6, 2}, t, ippCmpLessEq); }},
        {"code 7", ippStsNotSupportedModeErr, [&] { return ippiThreshold_32f_C3R(s, ss, d, ds, {6, 2}, t, static_cast<IppCmpOp>(7)); }},
        {"step before inverted", ippStsStepErr, [&] {
             // 1 is above the upper thresholds t, all 0, so the pair is inverted as well, but the
             // step of 0 must be reported first.
             const float lt[3] = {1.f, 1.f, 1.f};
             return ippiThreshold_LTValGTVal_32f_C3R(s, 0, d, ds, {6, 2}, lt, t, t, t);
         }},
    };
    forEachIsa([&](Isa) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            EXPECT_EQ(c.call(), c.status);
            // All the cases share one dst, compared after each call. The first case to write is
            // the one at fault; the later ones then fail too, since dst is not restored.
            EXPECT_TRUE(dst.bytesEqual(before));
        }
    });
    // The members report false with nothing written, in place too.
    EXPECT_FALSE(Pictorel::ThresholdLess_32f_C1R(s, 0, d, ds, 6, 2, 0.f));
    EXPECT_FALSE(Pictorel::ThresholdLess_32f_C1R(s, ss, d, ds, 0, 2, 0.f));
    EXPECT_FALSE(Pictorel::ThresholdLess_32f_C3R(s, ss, d, ds, 6, 2, nullptr));
    // The in-place forms have a single image pointer, so this one call covers the null image for
    // them.
    EXPECT_FALSE(Pictorel::ThresholdLess_32f_C1IR(nullptr, ds, 6, 2, 0.f));
    EXPECT_FALSE(Pictorel::ThresholdLess_32f_C1IR(d, ds, 6, 0, 0.f));
    EXPECT_FALSE(Pictorel::ThresholdLess_32f_C3IR(d, ds, 6, 2, nullptr));
    EXPECT_FALSE(Pictorel::Threshold_GT_32f_C1I(d, 0, 6, 2, 0.f));
    EXPECT_TRUE(dst.bytesEqual(before));
    {
        // Lives only in this block. The arguments of both calls are valid (equal thresholds are
        // not inverted), so the false must come from the failing allocation, and the image must
        // still be untouched.
        AllocationFailure noMemory;
        EXPECT_FALSE(Pictorel::Threshold_GTVal_32f_C1I(d, ds, 6, 2, 0.f, 1.f));
        EXPECT_FALSE(Pictorel::Threshold_LTValGTVal_32f_C3IR(d, ds, 6, 2, t, t, t, t));
    }
    EXPECT_TRUE(dst.bytesEqual(before));
}

// Dense rows run as one: the same pixels as row by row.
TEST(Threshold, DenseAndPaddedRowsAgree)
{
    // Without padding a row takes 301 * 2 = 602 bytes and the next one follows directly. Source
    // and dense share that layout, while padded breaks it on the destination side only. The odd
    // width leaves a remainder for any loop that takes pixels in even groups.
    GuardedImage<Ipp16u> src(301, 7, 1, 0), padded(301, 7, 1, 6), dense(301, 7, 1, 0);
    src.fillRandom(8);
    forEachIsa([&](Isa) {
        EXPECT_TRUE(Pictorel::Threshold_GTVal_16u_C1(src.data(), src.step(), dense.data(), dense.step(), 301, 7,
                                                     30000, 1));
        EXPECT_TRUE(Pictorel::Threshold_GTVal_16u_C1(src.data(), src.step(), padded.data(), padded.step(), 301,
                                                     7, 30000, 1));
        // Agreement alone would not show an error common to both layouts, so the loop below also
        // holds the last row against the rule. That row is where an offset building up over the
        // rows would be largest.
        EXPECT_EQ(dense.pixels(), padded.pixels());
        EXPECT_TRUE(padded.guardsIntact());
        for (int i = 0; i < 301; ++i)
            EXPECT_EQ(dense.at(i, 6), src.at(i, 6) > 30000 ? 1 : src.at(i, 6)) << i;
    });
}

}  // namespace
