// The elementary functions of SignalProcessingWrapper: the documented cases,
// signatures, special values, accuracy against references in the test (32f
// members against std:: functions in double, 64f members against long
// double), sines and cosines of huge arguments against values computed to
// high precision, warnings, refused arguments, in-place members against
// their out-of-place twins, aliasing where it is allowed, and the same bits
// on every dispatch path.
#include <cfloat>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include <pictorel/SignalProcessingWrapper.h>

#include "platform/elementary.h"
#include "signal/vector_functions_reference.h"
#include "support/guarded_image.h"
#include "support/isa.h"

namespace {

using pictorel::test::bits;
using pictorel::test::doubleError;
using pictorel::test::floatError;
using pictorel::test::floatOf;
using pictorel::test::forEachIsa;
using pictorel::test::GuardedVector;
using pictorel::test::Isa;
using SPW = SignalProcessingWrapper;

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr double kInfD = std::numeric_limits<double>::infinity();
// NaN compares unequal even to itself, so in the tables below it only marks that a NaN is
// expected, and the tests check for it with std::isnan instead of an equality.
const float kNaN = std::numeric_limits<float>::quiet_NaN();
const double kPi = 3.14159265358979323846;

// The address of a static member function is an ordinary function pointer, so add_pointer_t of the
// plain function type matches it. A non-static member would give a pointer to member and an
// overloaded name would not compile. The match is exact: a changed const or length type fails here
// at compile time.
#define PICTOREL_SIGNATURE(name, ...)                                                                        \
    static_assert(std::is_same_v<decltype(&SPW::name), std::add_pointer_t<__VA_ARGS__>>, #name " signature")
PICTOREL_SIGNATURE(Exp_32f, bool(const float*, float*, int));
PICTOREL_SIGNATURE(Exp_32f_I, bool(float*, int));
PICTOREL_SIGNATURE(Exp_64f, bool(const double*, double*, int));
PICTOREL_SIGNATURE(Exp_64f_I, bool(double*, int));
PICTOREL_SIGNATURE(Ln_64f, bool(const double*, double*, int));
PICTOREL_SIGNATURE(Ln_64f_I, bool(double*, int));
PICTOREL_SIGNATURE(Sqrt_64f, bool(const double*, double*, int));
PICTOREL_SIGNATURE(Sqrt_64f_I, bool(double*, int));
PICTOREL_SIGNATURE(Abs_32f, bool(const float*, float*, int));
PICTOREL_SIGNATURE(Abs_32f_I, bool(float*, int));
PICTOREL_SIGNATURE(Magnitude_32f, bool(const float*, const float*, float*, int));
PICTOREL_SIGNATURE(Sin_32f_A11, bool(const float*, float*, int));
PICTOREL_SIGNATURE(Cos_32f_A11, bool(const float*, float*, int));
PICTOREL_SIGNATURE(SinCos_32f_A11, bool(const float*, float*, float*, int));
PICTOREL_SIGNATURE(SinCos_64f_A50, bool(const double*, double*, double*, int));
PICTOREL_SIGNATURE(Atan2_32f_A24, bool(const float*, const float*, float*, int));
PICTOREL_SIGNATURE(Hypot_32f_A24, bool(const float*, const float*, float*, int));
// The source is a non-const float pointer, unlike the other out-of-place members, so callers below
// must pass it writable buffers.
PICTOREL_SIGNATURE(Floor_32f, bool(float*, float*, int));
#undef PICTOREL_SIGNATURE

// Compares representations instead of values: 0 and -0 differ, while two NaNs with the same
// payload are equal. Operator == would get both of these the other way round.
template <class T>
bool sameBits(const std::vector<T>& a, const std::vector<T>& b)
{
    // The size test comes first, so memcmp reads within both vectors.
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0;
}

// ---- the documented cases -------------------------------------------------------

TEST(VectorFunctions, DocumentedCases)
{
    forEachIsa([](Isa) {
        float out[2] = {}, out2[2] = {};
        const float re[] = {3}, im[] = {4};
        // The triple 3, 4, 5 has an exact root, so both members can be held to equality without a
        // tolerance.
        EXPECT_TRUE(SPW::Magnitude_32f(re, im, out, 1));
        EXPECT_EQ(out[0], 5.f);
        EXPECT_TRUE(SPW::Hypot_32f_A24(re, im, out, 1));
        EXPECT_EQ(out[0], 5.f);
        const float one[] = {1}, zero[] = {0}, minusOne[] = {-1};
        EXPECT_TRUE(SPW::Atan2_32f_A24(one, zero, out, 1));
        // The expected value is the double quotient rounded once to float, and the member must
        // return exactly that float.
        EXPECT_EQ(out[0], static_cast<float>(kPi / 2));
        EXPECT_TRUE(SPW::Atan2_32f_A24(zero, minusOne, out, 1));
        EXPECT_EQ(out[0], static_cast<float>(kPi));
        // The first destination receives the sine and the second the cosine: sin 0 = 0 goes to
        // out, cos 0 = 1 to out2.
        EXPECT_TRUE(SPW::SinCos_32f_A11(zero, out, out2, 1));
        EXPECT_EQ(out[0], 0.f);
        EXPECT_EQ(out2[0], 1.f);
        float fl[] = {-1.5f, 2.7f};
        EXPECT_TRUE(SPW::Floor_32f(fl, out, 2));
        EXPECT_EQ(out[0], -2.f);
        EXPECT_EQ(out[1], 2.f);
        const double sq[] = {4, -1};
        double d[2] = {};
        // A negative argument makes the member return false although it has written the whole
        // output: d[0] is 2 and d[1] is NaN. False therefore does not imply an untouched
        // destination, in contrast to the refused calls below.
        EXPECT_FALSE(SPW::Sqrt_64f(sq, d, 2));
        EXPECT_EQ(d[0], 2.0);
        EXPECT_TRUE(std::isnan(d[1]));
        double nine[] = {9};
        EXPECT_TRUE(SPW::Sqrt_64f_I(nine, 1));
        EXPECT_EQ(nine[0], 3.0);
        float e[] = {5};
        // A zero length and a null pointer are refused outright, so e keeps its 5.
        EXPECT_FALSE(SPW::Exp_32f_I(e, 0));
        EXPECT_FALSE(SPW::Exp_32f_I(nullptr, 1));
        EXPECT_EQ(e[0], 5.f);
        const float z[] = {0};
        EXPECT_TRUE(SPW::Exp_32f(z, out, 1));
        EXPECT_EQ(out[0], 1.f);
    });
}

// ---- special values ----------------------------------------------------------------

struct Special2 {
    // For atan2, a is the y argument and b the x argument, in the order the member takes them. For
    // Hypot_32f_A24 and Magnitude_32f they are the two components.
    float a, b, want;  // want NaN: any NaN
};

// The signs of both zeros select the result: atan2(0, -0) is pi but atan2(-0, -0) is -pi. The last
// row has a quotient of 1e-60, far below the smallest float subnormal, and must give plain zero.
TEST(VectorFunctions, Atan2FollowsCsSpecialValues)
{
    // Each constant is formed in double and rounded to float once. Working from an already rounded
    // float pi would round a second time and could end on a neighbouring float.
    const float pi = static_cast<float>(kPi), pio2 = static_cast<float>(kPi / 2), pio4 = static_cast<float>(kPi / 4);
    const float threePio4 = static_cast<float>(3 * kPi / 4);
    // {y, x, atan2(y, x)}
    const std::vector<Special2> cases = {
        {0.f, 0.f, 0.f},        {-0.f, 0.f, -0.f},      {0.f, -0.f, pi},        {-0.f, -0.f, -pi},
        {0.f, -3.f, pi},        {-0.f, -3.f, -pi},      {0.f, 3.f, 0.f},        {-0.f, 3.f, -0.f},
        {2.f, 0.f, pio2},       {2.f, -0.f, pio2},      {-2.f, 0.f, -pio2},     {-2.f, -0.f, -pio2},
        {2.f, -kInf, pi},       {-2.f, -kInf, -pi},     {2.f, kInf, 0.f},       {-2.f, kInf, -0.f},
        {kInf, 5.f, pio2},      {-kInf, -5.f, -pio2},   {kInf, -kInf, threePio4}, {-kInf, -kInf, -threePio4},
        {kInf, kInf, pio4},     {-kInf, kInf, -pio4},   {kNaN, 1.f, kNaN},      {1.f, kNaN, kNaN},
        {1.f, 1.f, pio4},       {-1.f, -1.f, -threePio4}, {1e-30f, 1e30f, 0.f},
    };
    forEachIsa([&](Isa) {
        for (const Special2& c : cases) {
            // The start value 9 is not among the expected results, so an element left unwritten
            // fails the comparison.
            float out = 9;
            ASSERT_TRUE(SPW::Atan2_32f_A24(&c.a, &c.b, &out, 1));
            // NaN rows accept any payload. The others compare bits, because EXPECT_EQ on the
            // floats themselves would let 0 pass for -0 and miss a wrong sign.
            if (std::isnan(c.want))
                EXPECT_TRUE(std::isnan(out)) << c.a << ", " << c.b;
            else
                EXPECT_EQ(bits(out), bits(c.want)) << c.a << ", " << c.b << ": " << out;
        }
    });
}

// An infinite component wins over a NaN in the other one. The FLT_MAX and 1e-30 rows check the
// range of intermediates: their squares, about 1e77 and 1e-60, do not fit a float, yet
// hypot(FLT_MAX, 0) must be FLT_MAX. Only with both components at FLT_MAX does the result itself,
// 1.41 times larger, overflow to infinity.
TEST(VectorFunctions, HypotAndMagnitudeSpecialValues)
{
    const float big = FLT_MAX;
    const std::vector<Special2> cases = {
        {kInf, kNaN, kInf},  {kNaN, -kInf, kInf}, {kNaN, 1.f, kNaN}, {-0.f, -0.f, 0.f},
        {-3.f, 4.f, 5.f},    {big, big, kInf},    {big, 0.f, big},   {1e-30f, 1e-30f, static_cast<float>(std::sqrt(2.0) * 1e-30f)},
        {0x1p-149f, 0x1p-149f, 0x1p-149f},  // sqrt(2) x the smallest subnormal rounds back to it
    };
    forEachIsa([&](Isa) {
        for (const Special2& c : cases) {
            float h = 9, m = 9;
            ASSERT_TRUE(SPW::Hypot_32f_A24(&c.a, &c.b, &h, 1));
            ASSERT_TRUE(SPW::Magnitude_32f(&c.a, &c.b, &m, 1));
            // The two members must agree to the bit, and this comparison also covers the NaN rows,
            // where the payloads have to match.
            EXPECT_EQ(bits(h), bits(m));
            if (std::isnan(c.want))
                EXPECT_TRUE(std::isnan(h));
            else
                EXPECT_EQ(bits(h), bits(c.want)) << c.a << ", " << c.b << ": " << h;
        }
    });
}

TEST(VectorFunctions, OneArgumentSpecialValues)
{
    // Inputs and results are held in double so that the sine and cosine rows can serve the 64f
    // member too. For the float members both are cast to float first.
    struct Case {
        const char* fn;
        double in, want;  // want NaN: any NaN
    };
    // The floor rows sit where fractions end: 8388607.5 is 2^23 - 0.5, the largest float with a
    // fractional part, and its negative must go down to -2^23. For exp, 88.8 lies above
    // ln(FLT_MAX), about 88.72, and gives infinity. At -105 the result is below half the smallest
    // subnormal, whose logarithm is about -103.97, and gives zero.
    const std::vector<Case> cases = {
        {"sin", 0.0, 0.0},      {"sin", -0.0, -0.0},    {"sin", kInfD, NAN},    {"sin", -kInfD, NAN},
        {"sin", NAN, NAN},      {"cos", 0.0, 1.0},      {"cos", -0.0, 1.0},     {"cos", kInfD, NAN},
        {"sin", 0x1p-149, 0x1p-149}, {"sin", -0x1p-126, -0x1p-126},
        {"floor", -0.0, -0.0},  {"floor", 0.0, 0.0},    {"floor", -0.5, -1.0},  {"floor", 0.5, 0.0},
        {"floor", -kInfD, -kInfD}, {"floor", kInfD, kInfD}, {"floor", NAN, NAN}, {"floor", 0x1p-149, 0.0},
        {"floor", -0x1p-149, -1.0}, {"floor", 8388607.5, 8388607.0}, {"floor", -8388607.5, -8388608.0},
        {"floor", 16777215.0, 16777215.0}, {"floor", -3e38, -3e38f}, {"floor", -1.0, -1.0},
        {"exp", 88.8, kInfD},   {"exp", -105.0, 0.0},   {"exp", -kInfD, 0.0},   {"exp", kInfD, kInfD},
        {"exp", NAN, NAN},      {"abs", -0.0, 0.0},     {"abs", -kInfD, kInfD},
    };
    forEachIsa([&](Isa) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.fn) + " of " + std::to_string(c.in));
            float in = static_cast<float>(c.in), out = 7;
            const std::string fn = c.fn;
            // The last branch catches everything else, so a row with a new or misspelt name would
            // silently run Abs_32f. Add a branch here together with such a row.
            const bool ok = fn == "sin" ? SPW::Sin_32f_A11(&in, &out, 1)
                            : fn == "cos" ? SPW::Cos_32f_A11(&in, &out, 1)
                            : fn == "floor" ? SPW::Floor_32f(&in, &out, 1)
                            : fn == "exp" ? SPW::Exp_32f(&in, &out, 1)
                                          : SPW::Abs_32f(&in, &out, 1);
            // Overflow, infinities and NaN are not reported by these members: the call still
            // returns true.
            EXPECT_TRUE(ok);
            if (std::isnan(c.want))
                EXPECT_TRUE(std::isnan(out));
            else
                EXPECT_EQ(bits(out), bits(static_cast<float>(c.want))) << out;
            // SinCos_64f_A50 gets the same argument, and fn picks which of its two outputs is
            // compared. Rows that expect neither a NaN nor have a zero argument, such as 2^-149,
            // check only that the call succeeds.
            if (fn == "sin" || fn == "cos") {  // the double member too
                const double din = c.in;
                double s = 7, co = 7;
                EXPECT_TRUE(SPW::SinCos_64f_A50(&din, &s, &co, 1));
                const double w = fn == "sin" ? s : co;
                if (std::isnan(c.want)) {
                    EXPECT_TRUE(std::isnan(w));
                } else if (c.in == 0) {
                    // Both zeros reach this line, as -0.0 == 0 holds. The bit comparison then
                    // demands sin(-0) = -0 and cos(-0) = 1.
                    EXPECT_EQ(bits(w), bits(c.want));
                }
            }
        }
        // NaN keeps its bits through Abs, sign aside.
        const float nan = floatOf(0xFFC12345u);
        float out = 0;
        EXPECT_TRUE(SPW::Abs_32f(&nan, &out, 1));
        // Clearing the top bit of 0xFFC12345 leaves 0x7FC12345. An implementation that replaced
        // NaN by a default one would lose the low bits.
        EXPECT_EQ(bits(out), 0x7FC12345u);
    });
}

// ---- accuracy -------------------------------------------------------------------

// The test arguments of the float functions: uniform over [-2 pi, 2 pi],
// log-uniform magnitudes from 2^-126 to 2^100 of both signs, the floats
// nearest k pi/2 for k up to 2^20, the largest finite values, subnormals.
std::vector<float> floatArguments()
{
    // The generators have fixed seeds, so a failure repeats with the same arguments.
    std::vector<float> v;
    std::mt19937 gen(5);
    std::uniform_real_distribution<double> u(-2 * kPi, 2 * kPi);
    for (int i = 0; i < 20000; ++i) v.push_back(static_cast<float>(u(gen)));
    const std::vector<float> lu = pictorel::test::logUniformFloats(6, 20000, -126, 100);
    v.insert(v.end(), lu.begin(), lu.end());
    // Steps by 1 up to 4096 and by 257 after that, which gives 4096 + 4064 = 8160 values of k. As
    // 257 leaves remainder 1 modulo 4, the coarse steps still pass through all four quadrants in
    // turn.
    for (long k = 1; k <= (1L << 20); k = k < 4096 ? k + 1 : k + 257) {
        const float x = static_cast<float>(static_cast<long double>(k) * 1.5707963267948966192313216916397514L);
        v.push_back(x);
        // Close to a multiple of pi/2 either the sine or the cosine is nearly zero, and the
        // argument reduction cancels most leading bits. An error there shows up strongly in units
        // of the last place, so both neighbouring floats are tested as well.
        v.push_back(std::nextafter(x, 0.f));
        v.push_back(std::nextafter(x, kInf));
        v.push_back(-x);
    }
    // 0x1.fffffcp-127 is the largest subnormal and 0x1p-126 the smallest normal float, so the pair
    // straddles that boundary.
    for (float x : {FLT_MAX, -FLT_MAX, std::nextafter(FLT_MAX, 0.f), 0x1p-149f, -0x1p-149f, 0x1.fffffcp-127f, 0x1p-126f})
        v.push_back(x);
    return v;
}

TEST(VectorFunctions, FloatFunctionsAreWithinOneUlpOfADoubleReference)
{
    const std::vector<float> x = floatArguments();
    std::vector<float> y(x.size());
    // Pairs each x with a distant one for the two-argument functions. The list has 72647 entries,
    // which the prime 7919 does not divide, so the stride visits each index once: i = 1 takes
    // x[7919], and i = 10 takes 79190 - 72647 = 6543. A list whose length is a multiple of 7919
    // would break this.
    for (std::size_t i = 0; i < y.size(); ++i) y[i] = x[(i * 7919) % x.size()];
    const int n = static_cast<int>(x.size());
    std::vector<float> s(n), c(n), s2(n), c2(n), at(n), hy(n), ex(n);
    ASSERT_TRUE(SPW::Sin_32f_A11(x.data(), s.data(), n));
    ASSERT_TRUE(SPW::Cos_32f_A11(x.data(), c.data(), n));
    ASSERT_TRUE(SPW::SinCos_32f_A11(x.data(), s2.data(), c2.data(), n));
    ASSERT_TRUE(SPW::Atan2_32f_A24(x.data(), y.data(), at.data(), n));
    ASSERT_TRUE(SPW::Hypot_32f_A24(x.data(), y.data(), hy.data(), n));
    ASSERT_TRUE(SPW::Exp_32f(x.data(), ex.data(), n));
    // The paired member must return the same bits as the two single ones, so the accuracy loop
    // needs to measure only s and c.
    EXPECT_TRUE(sameBits(s, s2));
    EXPECT_TRUE(sameBits(c, c2));
    const bool longRef = pictorel::test::extendedLongDouble();
    double worst[5] = {};
    for (int i = 0; i < n; ++i) {
        const double xd = x[i], yd = y[i];
        // The x array was passed as the first argument of Atan2_32f_A24, so it takes the y role in
        // the reference too. Squares of floats have at most 48 significant bits and stay in the
        // range of double, so the hypot reference rounds only in the sum and the root.
        double e[5] = {floatError(at[i], std::atan2(xd, yd)), floatError(hy[i], std::sqrt(xd * xd + yd * yd)),
                       floatError(ex[i], std::exp(xd)), 0, 0};
        // sinCosReference holds only below 2^20 and needs the wider long double. Otherwise e[3]
        // and e[4] stay 0 and pass, and larger arguments are left to
        // HugeArgumentsAreReducedExactly.
        if (std::fabs(xd) < 0x1p20 && longRef) {
            long double rs, rc;
            pictorel::test::sinCosReference(xd, rs, rc);
            e[3] = floatError(s[i], static_cast<double>(rs));
            e[4] = floatError(c[i], static_cast<double>(rc));
        }
        for (int k = 0; k < 5; ++k) {
            // The index k stands for atan2, hypot, exp, sin and cos in that order. A NaN or
            // infinity on one side only counts as an infinite error, so it fails here too.
            ASSERT_LT(e[k], 1.0) << "function " << k << " at " << x[i] << ", " << y[i];
            worst[k] = std::max(worst[k], e[k]);
        }
    }
    std::printf("worst errors (ulp): atan2 %.4f hypot %.4f exp %.4f sin %.4f cos %.4f\n", worst[0], worst[1],
                worst[2], worst[3], worst[4]);
}

TEST(VectorFunctions, DoubleFunctionsAgainstALongDoubleReference)
{
    // With a long double no wider than double, the reference would carry rounding errors as large
    // as those being measured.
    if (!pictorel::test::extendedLongDouble()) GTEST_SKIP() << "long double is no wider than double here";
    std::vector<double> x = pictorel::test::logUniformDoubles(9, 30000, -1022, 1000);
    std::mt19937 gen(10);
    std::uniform_real_distribution<double> u(-2 * kPi, 2 * kPi);
    for (int i = 0; i < 20000; ++i) x.push_back(u(gen));
    for (long k = 1; k <= (1L << 20); k = k < 4096 ? k + 1 : k + 257) {
        const double v = static_cast<double>(static_cast<long double>(k) * 1.5707963267948966192313216916397514L);
        x.push_back(v);
        x.push_back(std::nextafter(v, 0.0));
        x.push_back(std::nextafter(v, kInfD));
    }
    // The extra values sit at the edges of the functions. exp(709.78) is just below overflow,
    // exp(-708.4) falls just under the smallest normal double, and exp(-745.1) just rounds up to
    // the smallest subnormal. The neighbours of 1 have logarithms near zero, where a small
    // absolute error is a large relative one.
    for (double v : {DBL_MAX, 0x1p-1074, 0x1p-1022, 0x1.fffffffffffffp-1023, 1.0, std::nextafter(1.0, 0.0),
                     std::nextafter(1.0, 2.0), 709.78, -708.4, -745.1, 1e-300})
        x.push_back(v);
    const int n = static_cast<int>(x.size());
    std::vector<double> ex(n), ln(n), sq(n), s(n), c(n), ax(n);
    // Ln_64f and Sqrt_64f return false when an element is negative, which would trip the
    // assertions below, so they get the magnitudes.
    for (int i = 0; i < n; ++i) ax[i] = std::fabs(x[i]);
    SPW::Exp_64f(x.data(), ex.data(), n);
    ASSERT_TRUE(SPW::Ln_64f(ax.data(), ln.data(), n));
    ASSERT_TRUE(SPW::Sqrt_64f(ax.data(), sq.data(), n));
    ASSERT_TRUE(SPW::SinCos_64f_A50(x.data(), s.data(), c.data(), n));
    double worstExp = 0, worstLn = 0, worstSin = 0;
    for (int i = 0; i < n; ++i) {
        const long double xl = x[i];
        // For large x the long double exponential can stay finite where double overflows.
        // doubleError narrows the reference to double in that case, so an infinite result counts
        // as correct.
        const double eExp = doubleError(ex[i], std::exp(xl));
        const double eLn = doubleError(ln[i], std::log(static_cast<long double>(ax[i])));
        ASSERT_LT(eExp, 1.0) << x[i];
        ASSERT_LT(eLn, 1.0) << ax[i];
        // IEEE square roots are correctly rounded, so there is exactly one right answer and no
        // tolerance.
        ASSERT_EQ(bits(sq[i]), bits(std::sqrt(ax[i])));
        worstExp = std::max(worstExp, eExp);
        worstLn = std::max(worstLn, eLn);
        if (std::fabs(x[i]) < 0x1p20) {
            long double rs, rc;
            pictorel::test::sinCosReference(x[i], rs, rc);
            // The bound is relative to the result, so it stays strict where sine or cosine is near
            // zero. A relative 2^-50 is between 4 and 8 units in the last place, depending on the
            // mantissa. An argument of 0 would give 0/0 here and fail, so do not add one to the
            // list.
            const double relS = static_cast<double>(std::fabs((s[i] - rs) / rs));
            const double relC = static_cast<double>(std::fabs((c[i] - rc) / rc));
            ASSERT_LE(relS, 0x1p-50) << x[i];
            ASSERT_LE(relC, 0x1p-50) << x[i];
            worstSin = std::max(worstSin, std::max(doubleError(s[i], rs), doubleError(c[i], rc)));
        }
    }
    std::printf("worst errors (ulp): exp %.4f ln %.4f sin/cos %.4f\n", worstExp, worstLn, worstSin);
}

// Sines and cosines of huge arguments, exactly reduced: {x, sin x, cos x},
// each value the correctly rounded result (computed with 1700 bits of pi).
TEST(VectorFunctions, HugeArgumentsAreReducedExactly)
{
    struct Case {
        double x, s, c;
    };
    const std::vector<Case> doubles = {
        {0x1.0f0cf064dd592p+73, -0x1.b453ab76bf397p-1, 0x1.0be2cef01c8f4p-1},
        {0x1.fffffffffffffp+1023, 0x1.452fc98b34e97p-8, -0x1.fffe62ecfab75p-1},
        {0x1.7e43c8800759cp+996, -0x1.a2c16b010e385p-1, -0x1.2699022adc4c1p-1},
        {0x1.6ac5b262ca1ffp+849, 0x1.0000000000000p+0, -0x1.14ae72e6ba22fp-61},
        {0x1.8000000000000p+1023, 0x1.3f5dd1b2ae20cp-1, 0x1.902faf66a7398p-1},
        {0x1.0000000000000p+20, 0x1.526ccb2fc8656p-2, 0x1.e33ada92fe2aep-1},
        {0x1.0000180000000p+20, 0x1.edfd304b953b9p-1, -0x1.0d3669fe6c521p-2},
        {0x1.d6f3454000000p+26, 0x1.faf0521c8dc5cp-1, 0x1.1f4077c91589fp-3},
        {-0x1.2a05f20000000p+33, 0x1.f334c7896a4e3p-2, 0x1.bf098901c931ap-1},
        {0x1.0000000000000p+60, -0x1.a94adab06665cp-1, -0x1.1d146047d6947p-1},
        {0x1.fffffe0000000p+127, -0x1.0b33665089575p-1, 0x1.b4bf2c79bdfcep-1},
        {-0x1.0000000000000p+200, 0x1.ea642f4f78780p-2, -0x1.c17843662ee23p-1},
        {0x1.1c37937e08000p+53, 0x1.8f334432ebba5p-1, -0x1.40991e398dbfcp-1},
        {0x1.0000000000000p+1023, 0x1.205248cbdb760p-1, -0x1.a719f26c232bfp-1},
    };
    // The expected sines and cosines here are already rounded to float precision, and the
    // arguments are exact floats, so the cast further down changes nothing.
    const std::vector<Case> floats = {
        {0x1.fffffe0000000p+127, -0x1.0b33660000000p-1, 0x1.b4bf2c0000000p-1},
        {0x1.2a05f20000000p+33, -0x1.f334c80000000p-2, 0x1.bf098a0000000p-1},
        {0x1.8000000000000p+25, -0x1.c650960000000p-2, -0x1.cad9a80000000p-1},
        {0x1.fffffe0000000p+23, -0x1.e57ec00000000p-1, -0x1.4532c40000000p-2},
        {0x1.6e36000000000p+20, 0x1.05a1a00000000p-1, -0x1.b81b100000000p-1},
        {-0x1.c363cc0000000p+127, -0x1.bff3880000000p-1, -0x1.efeaf80000000p-2},
        {0x1.5af1d80000000p+66, 0x1.502ad20000000p-1, 0x1.822e460000000p-1},
        {0x1.0000000000000p+20, 0x1.526ccc0000000p-2, 0x1.e33ada0000000p-1},
        {0x1.e848000000000p+22, -0x1.1c0cda0000000p-2, -0x1.ebe84a0000000p-1},
        {0x1.0000000000000p+100, -0x1.be8eda0000000p-1, 0x1.f4eb400000000p-2},
        {-0x1.9774200000000p+42, 0x1.ad37920000000p-1, 0x1.1722ba0000000p-1},
        {0x1.c363cc0000000p+127, 0x1.bff3880000000p-1, -0x1.efeaf80000000p-2},
    };
    forEachIsa([&](Isa) {
        std::vector<double> xd, sd(doubles.size()), cd(doubles.size());
        for (const Case& c : doubles) xd.push_back(c.x);
        ASSERT_TRUE(SPW::SinCos_64f_A50(xd.data(), sd.data(), cd.data(), static_cast<int>(xd.size())));
        for (std::size_t i = 0; i < doubles.size(); ++i) {
            // The tolerance scales with the expected value, so a tiny cosine such as the one near
            // 2^-61 has to be right to its own leading bits. An absolute bound would accept zero
            // for it.
            EXPECT_LE(std::fabs(sd[i] - doubles[i].s), 0x1p-50 * std::fabs(doubles[i].s)) << xd[i];
            EXPECT_LE(std::fabs(cd[i] - doubles[i].c), 0x1p-50 * std::fabs(doubles[i].c)) << xd[i];
        }
        std::vector<float> xf, sf(floats.size()), cf(floats.size());
        for (const Case& c : floats) xf.push_back(static_cast<float>(c.x));
        ASSERT_TRUE(SPW::SinCos_32f_A11(xf.data(), sf.data(), cf.data(), static_cast<int>(xf.size())));
        for (std::size_t i = 0; i < floats.size(); ++i) {
            // Both sides are floats and no expected value is a power of two, so the nearest wrong
            // float is a full unit away. The limit below 1 therefore accepts only the correctly
            // rounded result.
            EXPECT_LT(floatError(sf[i], floats[i].s), 1.0) << xf[i];
            EXPECT_LT(floatError(cf[i], floats[i].c), 1.0) << xf[i];
        }
    });
}

// ---- warnings, refusals, in place ----------------------------------------------------

TEST(VectorFunctions, LnAndSqrtWarnAfterWritingEveryElement)
{
    struct Case {
        std::vector<double> in;
        IppStatus ln, sqrt;
    };
    // The first offending element decides the status of Ln: {1, -2, 0} reports the negative
    // argument, {0, -2, 4} the zero. A -0.0 counts as zero for Ln and is no error for Sqrt. NaN
    // raises no warning by itself, while -infinity counts as negative.
    const std::vector<Case> cases = {
        {{1, 2, 3}, ippStsNoErr, ippStsNoErr},
        {{1, -0.0, 2}, ippStsLnZeroArg, ippStsNoErr},
        {{1, -2, 0}, ippStsLnNegArg, ippStsSqrtNegArg},
        {{0, -2, 4}, ippStsLnZeroArg, ippStsSqrtNegArg},
        {{NAN, kInfD, -kInfD}, ippStsLnNegArg, ippStsSqrtNegArg},
        {{NAN, kInfD}, ippStsNoErr, ippStsNoErr},
    };
    forEachIsa([&](Isa) {
        for (const Case& c : cases) {
            const int n = static_cast<int>(c.in.size());
            std::vector<double> ln(n, 7), sq(n, 7);
            // The ipps functions are called directly because the wrapper's bool cannot tell one
            // warning from another.
            EXPECT_EQ(ippsLn_64f(c.in.data(), ln.data(), n), c.ln);
            EXPECT_EQ(ippsSqrt_64f(c.in.data(), sq.data(), n), c.sqrt);
            for (int i = 0; i < n; ++i) {
                // The reference supplies the expected output for bad elements too: log gives
                // -infinity for either zero and NaN for a negative value. This shows that
                // processing continues past the element that caused the warning.
                const long double wl = std::log(static_cast<long double>(c.in[i]));
                const double ws = std::sqrt(c.in[i]);
                EXPECT_LT(doubleError(ln[i], wl), 1.0) << c.in[i];
                EXPECT_TRUE(std::isnan(ws) ? std::isnan(sq[i]) : bits(sq[i]) == bits(ws)) << c.in[i];
            }
            std::vector<double> inPlace = c.in;
            // The wrapper turns a warning into false, so the in-place member returns true only for
            // rows with ippStsNoErr.
            EXPECT_EQ(SPW::Ln_64f_I(inPlace.data(), n), c.ln == ippStsNoErr);
        }
    });
}

TEST(VectorFunctions, RefusedArgumentsWriteNothing)
{
    using Call = std::function<bool(int len, bool nullSource, bool nullDestination)>;
    // The buffers are shared by all calls below and are not refilled in between. That works
    // because no refused call may write. If one does, the later calls report the damage as well,
    // so look at the first failing name.
    GuardedVector<float> fs(4), fs2(4), fd(4), fd2(4);
    GuardedVector<double> ds(4), dd(4), dd2(4);
    for (int i = 0; i < 4; ++i) {
        fs[i] = fs2[i] = 0.5f + i;
        ds[i] = 0.5 + i;
        fd[i] = fd2[i] = -9.f;
        dd[i] = dd2[i] = -9.0;
    }
    auto fsrc = [&](bool null) { return null ? nullptr : fs.data(); };
    auto fdst = [&](bool null) { return null ? nullptr : fd.data(); };
    auto dsrc = [&](bool null) { return null ? nullptr : ds.data(); };
    auto ddst = [&](bool null) { return null ? nullptr : dd.data(); };
    // Each entry lets the flags null one source and one destination. Magnitude_32f and the two
    // SinCos members appear twice, so that each of their pointers gets its turn, and the other
    // destination is then a real buffer in which a write would be seen.
    const std::vector<std::pair<const char*, Call>> calls = {
        {"Exp_32f", [&](int n, bool a, bool b) { return SPW::Exp_32f(fsrc(a), fdst(b), n); }},
        {"Exp_64f", [&](int n, bool a, bool b) { return SPW::Exp_64f(dsrc(a), ddst(b), n); }},
        {"Ln_64f", [&](int n, bool a, bool b) { return SPW::Ln_64f(dsrc(a), ddst(b), n); }},
        {"Sqrt_64f", [&](int n, bool a, bool b) { return SPW::Sqrt_64f(dsrc(a), ddst(b), n); }},
        {"Abs_32f", [&](int n, bool a, bool b) { return SPW::Abs_32f(fsrc(a), fdst(b), n); }},
        {"Sin_32f_A11", [&](int n, bool a, bool b) { return SPW::Sin_32f_A11(fsrc(a), fdst(b), n); }},
        {"Cos_32f_A11", [&](int n, bool a, bool b) { return SPW::Cos_32f_A11(fsrc(a), fdst(b), n); }},
        {"Floor_32f", [&](int n, bool a, bool b) { return SPW::Floor_32f(a ? nullptr : fs.data(), fdst(b), n); }},
        {"Magnitude_32f", [&](int n, bool a, bool b) { return SPW::Magnitude_32f(fsrc(a), fs2.data(), fdst(b), n); }},
        {"Magnitude_32f (im)", [&](int n, bool a, bool b) { return SPW::Magnitude_32f(fs.data(), fsrc(a), fdst(b), n); }},
        {"Hypot_32f_A24", [&](int n, bool a, bool b) { return SPW::Hypot_32f_A24(fsrc(a), fs2.data(), fdst(b), n); }},
        {"Atan2_32f_A24", [&](int n, bool a, bool b) { return SPW::Atan2_32f_A24(fs2.data(), fsrc(a), fdst(b), n); }},
        {"SinCos_32f_A11", [&](int n, bool a, bool b) { return SPW::SinCos_32f_A11(fsrc(a), fd2.data(), fdst(b), n); }},
        {"SinCos_32f_A11 (sin)", [&](int n, bool a, bool b) { return SPW::SinCos_32f_A11(fsrc(a), fdst(b), fd2.data(), n); }},
        {"SinCos_64f_A50", [&](int n, bool a, bool b) { return SPW::SinCos_64f_A50(dsrc(a), dd2.data(), ddst(b), n); }},
        {"SinCos_64f_A50 (sin)", [&](int n, bool a, bool b) { return SPW::SinCos_64f_A50(dsrc(a), ddst(b), dd2.data(), n); }},
    };
    for (const auto& [name, call] : calls) {
        SCOPED_TRACE(name);
        // Four refusals for each member: length 0, length -1, null source, null destination. The
        // null cases use the full length 4, so only the pointer can be the reason.
        for (auto [len, nullSrc, nullDst] : {std::tuple{0, false, false}, std::tuple{-1, false, false},
                                             std::tuple{4, true, false}, std::tuple{4, false, true}}) {
            EXPECT_FALSE(call(len, nullSrc, nullDst));
            // Destinations were filled with -9. This includes the second output of SinCos, so a
            // member that wrote one output before finding the other null would be caught.
            for (int i = 0; i < 4; ++i) {
                EXPECT_EQ(fd[i], -9.f);
                EXPECT_EQ(fd2[i], -9.f);
                EXPECT_EQ(dd[i], -9.0);
                EXPECT_EQ(dd2[i], -9.0);
            }
        }
    }
    EXPECT_TRUE(fd.guardsIntact() && fd2.guardsIntact() && dd.guardsIntact() && dd2.guardsIntact());
}

TEST(VectorFunctions, InPlaceMembersEqualTheirOutOfPlaceTwins)
{
    std::mt19937 gen(21);
    std::uniform_real_distribution<double> u(-30, 30);
    forEachIsa([&](Isa) {
        // The lengths cover a single element, a short odd count, one more than 32, and a long run,
        // so that leftover elements after whole vectors are compared too.
        for (int len : {1, 7, 33, 1000}) {
            GuardedVector<float> f(len), fo(len);
            GuardedVector<double> d(len), dn(len), dout(len);
            for (int i = 0; i < len; ++i) {
                f[i] = static_cast<float>(u(gen));
                d[i] = u(gen);
            }
            // The in-place member overwrites its buffer, so it works on a copy and f remains the
            // common input for the next pair. The return values are compared with each other
            // instead of with true, since the random data contains negatives, for which Ln and
            // Sqrt return false.
            auto checkF = [&](auto out, auto in, const char* name) {
                GuardedVector<float> copy = f;
                ASSERT_EQ(out(f.data(), fo.data(), len), in(copy.data(), len)) << name;
                EXPECT_TRUE(sameBits(copy.values(), fo.values())) << name;
                EXPECT_TRUE(copy.guardsIntact()) << name;
            };
            auto checkD = [&](auto out, auto in, const char* name) {
                GuardedVector<double> copy = d;
                ASSERT_EQ(out(d.data(), dout.data(), len), in(copy.data(), len)) << name;
                EXPECT_TRUE(sameBits(copy.values(), dout.values())) << name;
                EXPECT_TRUE(copy.guardsIntact()) << name;
            };
            checkF(SPW::Exp_32f, SPW::Exp_32f_I, "Exp_32f");
            checkF(SPW::Abs_32f, SPW::Abs_32f_I, "Abs_32f");
            checkD(SPW::Exp_64f, SPW::Exp_64f_I, "Exp_64f");
            checkD(SPW::Ln_64f, SPW::Ln_64f_I, "Ln_64f");
            checkD(SPW::Sqrt_64f, SPW::Sqrt_64f_I, "Sqrt_64f");
        }
        // 4.0 is a valid argument of all three members, so a false result cannot come from a
        // domain warning. The fail object lives until the end of the lambda, so anything added
        // after it runs under the same condition.
        double v[] = {4.0};
        pictorel::test::AllocationFailure fail;
        EXPECT_FALSE(SPW::Sqrt_64f_I(v, 1));
        EXPECT_FALSE(SPW::Exp_64f_I(v, 1));
        EXPECT_FALSE(SPW::Ln_64f_I(v, 1));
        EXPECT_EQ(v[0], 4.0);
    });
}

// SinCos_64f_A50 and Floor_32f declare no restrict: a destination that is
// the source gives the separate-buffer result.
TEST(VectorFunctions, SinCosAndFloorAcceptTheSourceAsDestination)
{
    forEachIsa([](Isa) {
        const int n = 600;  // more than one block
        std::vector<double> x(n);
        std::vector<float> f(n);
        for (int i = 0; i < n; ++i) {
            // Every seventh element is moved up by 1e7, which mixes small and large arguments
            // within one block. At i = 300 the argument is exactly 0.
            x[i] = (i - 300) * 0.37 + (i % 7 == 0 ? 1e7 : 0);
            f[i] = static_cast<float>(x[i]);
        }
        std::vector<double> s(n), c(n);
        ASSERT_TRUE(SPW::SinCos_64f_A50(x.data(), s.data(), c.data(), n));
        std::vector<double> a = x, b(n);
        ASSERT_TRUE(SPW::SinCos_64f_A50(a.data(), a.data(), b.data(), n));
        EXPECT_TRUE(sameBits(a, s));
        EXPECT_TRUE(sameBits(b, c));
        // The previous call replaced a by sines, so the arguments are restored before the cosine
        // output is aliased in turn.
        a = x;
        ASSERT_TRUE(SPW::SinCos_64f_A50(a.data(), b.data(), a.data(), n));
        EXPECT_TRUE(sameBits(a, c));
        EXPECT_TRUE(sameBits(b, s));
        std::vector<float> fl(n), g = f;
        ASSERT_TRUE(SPW::Floor_32f(f.data(), fl.data(), n));
        ASSERT_TRUE(SPW::Floor_32f(g.data(), g.data(), n));
        EXPECT_TRUE(sameBits(g, fl));
        for (int i = 0; i < n; ++i) EXPECT_EQ(fl[i], std::floor(f[i]));
    });
}

// ---- every path gives the same bits ----------------------------------------------------

TEST(VectorFunctions, EveryPathGivesTheSameBits)
{
    // 1031 = 128 * 8 + 7, so a path that works on 4 or 8 elements at a time has a remainder to
    // handle.
    const int n = 1031;
    std::mt19937 gen(3);
    std::vector<float> a(n), b(n);
    std::vector<double> d(n);
    for (int i = 0; i < n; ++i) {
        // Random bit patterns reach NaNs, infinities, subnormals and both signs, which uniformly
        // drawn values would hardly do.
        a[i] = floatOf(static_cast<std::uint32_t>(gen()));
        b[i] = floatOf(static_cast<std::uint32_t>(gen()));
        // The order of the two gen() calls is unspecified, so the halves may swap between
        // compilers. The comparison is unaffected, because d is filled once, before the paths are
        // run.
        d[i] = std::bit_cast<double>((static_cast<std::uint64_t>(gen()) << 32) | gen());
    }
    std::vector<std::vector<float>> firstF;
    std::vector<std::vector<double>> firstD;
    forEachIsa([&](Isa) {
        std::vector<std::vector<float>> rf(8, std::vector<float>(n));
        std::vector<std::vector<double>> rd(5, std::vector<double>(n));
        // Return values are ignored: random inputs include negatives, for which Ln and Sqrt report
        // warnings, and only the written data matters here. Slots 2 and 3 of rf hold sine and
        // cosine, as do slots 3 and 4 of rd.
        ippsExp_32f(a.data(), rf[0].data(), n);
        ippsAbs_32f(a.data(), rf[1].data(), n);
        ippsSinCos_32f_A11(a.data(), rf[2].data(), rf[3].data(), n);
        ippsAtan2_32f_A24(a.data(), b.data(), rf[4].data(), n);
        ippsHypot_32f_A24(a.data(), b.data(), rf[5].data(), n);
        ippsFloor_32f(a.data(), rf[6].data(), n);
        ippsMagnitude_32f(a.data(), b.data(), rf[7].data(), n);
        ippsExp_64f(d.data(), rd[0].data(), n);
        ippsLn_64f(d.data(), rd[1].data(), n);
        ippsSqrt_64f(d.data(), rd[2].data(), n);
        ippsSinCos_64f_A50(d.data(), rd[3].data(), rd[4].data(), n);
        // The first path to run becomes the baseline and is then trivially equal to itself. Later
        // paths are compared with it.
        if (firstF.empty()) {
            firstF = rf;
            firstD = rd;
        }
        for (std::size_t k = 0; k < rf.size(); ++k) EXPECT_TRUE(sameBits(rf[k], firstF[k])) << "float " << k;
        for (std::size_t k = 0; k < rd.size(); ++k) EXPECT_TRUE(sameBits(rd[k], firstD[k])) << "double " << k;
        // Slot 5 is Hypot_32f_A24 and slot 7 Magnitude_32f, which must agree on arbitrary inputs
        // as they do on the special values.
        for (int i = 0; i < n; ++i) EXPECT_EQ(bits(rf[5][i]), bits(rf[7][i]));
    });
}

}  // namespace
