// Shifts of image elements: every member's signature, every kernel against a
// scalar reference on every dispatch path, the table of counts at and beyond
// the element's width, per-channel counts, the in-place twins and the refused
// arguments.
#include <array>
#include <climits>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include <pictorel/Pictorel.h>

#include "image_pixel/logic_support.h"
#include "support/guarded_image.h"
#include "support/isa.h"

namespace {

using namespace pictorel::test;

// Taking the address and comparing the exact type turns a changed parameter, return type or order
// into a build error naming the member. The type test also requires a plain function pointer, so a
// non-static or overloaded member would not compile. The function type contains commas, which is
// why it arrives through the variadic part.
#define PICTOREL_SIGNATURE(name, ...)                                                          \
    static_assert(std::is_same_v<decltype(&Pictorel::name), std::add_pointer_t<__VA_ARGS__>>,  \
                  #name " has the wrong signature")
// One-channel forms take the count by value, the C3 and C4 forms a pointer to one count per
// channel. The in-place forms put the count first and take a single image and step.
PICTOREL_SIGNATURE(LShiftC_8u_C1R, bool(const unsigned char*, int, unsigned int, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(LShiftC_8u_C1IR, bool(unsigned int, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(LShiftC_8u_C3R, bool(const unsigned char*, int, const unsigned int*, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(LShiftC_8u_C3IR, bool(const unsigned int*, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(LShiftC_8u_C4R, bool(const unsigned char*, int, const unsigned int*, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(LShiftC_8u_C4IR, bool(const unsigned int*, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(LShiftC_16u_C1R, bool(const unsigned short*, int, unsigned int, unsigned short*, int, int, int));
PICTOREL_SIGNATURE(LShiftC_16u_C1IR, bool(unsigned int, unsigned short*, int, int, int));
PICTOREL_SIGNATURE(LShiftC_32s_C1R, bool(const int*, int, unsigned int, int*, int, int, int));
PICTOREL_SIGNATURE(LShiftC_32s_C1IR, bool(unsigned int, int*, int, int, int));
PICTOREL_SIGNATURE(RShiftC_8u_C1R, bool(const unsigned char*, int, unsigned int, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(RShiftC_8u_C1IR, bool(unsigned int, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(RShiftC_8u_C3R, bool(const unsigned char*, int, const unsigned int*, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(RShiftC_8u_C3IR, bool(const unsigned int*, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(RShiftC_8u_C4R, bool(const unsigned char*, int, const unsigned int*, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(RShiftC_8u_C4IR, bool(const unsigned int*, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(RShiftC_16u_C1R, bool(const unsigned short*, int, unsigned int, unsigned short*, int, int, int));
PICTOREL_SIGNATURE(RShiftC_16u_C1IR, bool(unsigned int, unsigned short*, int, int, int));
PICTOREL_SIGNATURE(RShiftC_16s_C1R, bool(const short*, int, unsigned int, short*, int, int, int));
PICTOREL_SIGNATURE(RShiftC_16s_C1IR, bool(unsigned int, short*, int, int, int));
PICTOREL_SIGNATURE(RShiftC_32s_C1R, bool(const int*, int, unsigned int, int*, int, int, int));
PICTOREL_SIGNATURE(RShiftC_32s_C1IR, bool(unsigned int, int*, int, int, int));
#undef PICTOREL_SIGNATURE

// The reference, in 64-bit integers: (x * 2^n) mod 2^b to the left; to the
// right floor(x / 2^n), by min(n, b - 1) for signed elements.
template <class T>
T shifted(bool left, T x, std::uint64_t n)
{
    // Held in 64 bits so that a count as large as UINT_MAX is compared with the width as it
    // stands.
    constexpr std::uint64_t b = 8 * sizeof(T);
    using U = std::make_unsigned_t<T>;
    // Going through the unsigned type zero-extends the element: a 16-bit -5 becomes 0xFFFB,
    // without sign bits above bit 15.
    const std::uint64_t u = static_cast<U>(x);
    // The width test comes first because shifting a 64-bit value by 64 or more is undefined. For 8
    // bits, 0x81 by 1 gives 0x102, and the mask keeps 0x02.
    if (left) return n >= b ? T(0) : static_cast<T>(static_cast<U>((u << n) & ((std::uint64_t{1} << b) - 1)));
    if constexpr (std::is_unsigned_v<T>) {
        return n >= b ? T(0) : static_cast<T>(u >> n);
    } else {
        // Capping the exponent at b - 1 keeps the divisor within 64 bits, at most 2^31 for int,
        // and already yields the final result: -1 for negative elements, 0 for the others.
        const std::int64_t d = std::int64_t{1} << (n < b - 1 ? n : b - 1);
        const std::int64_t v = x;
        std::int64_t q = v / d;
        // C++ division truncates toward zero, so an inexact negative quotient is lowered by one to
        // reach the floor: -5 / 2 gives -2 with remainder -1, and becomes -3. An exact one such as
        // -32768 / 32768 stays -1.
        if (v % d != 0 && v < 0) --q;
        return static_cast<T>(q);
    }
}

// Matches what perChannel<C> returns for an array of unsigned counts, so one call expression
// serves both shapes of member.
template <class T, int C>
using Count = std::conditional_t<C == 1, unsigned, const unsigned*>;

// Pairs an out-of-place member with its in-place twin and the direction the reference needs.
// Element and kChannels carry the template arguments to generic lambdas, which see just the
// object.
template <class T, int C>
struct Members {
    using Element = T;
    static constexpr int kChannels = C;
    std::string name;
    bool left;
    std::function<bool(const T*, int, Count<T, C>, T*, int, int, int)> out;
    std::function<bool(Count<T, C>, T*, int, int, int)> in;
};

// Builds the name and both function addresses from the same tokens, so they cannot disagree:
// LShiftC with 8u_C1 gives "LShiftC_8u_C1R" and the addresses of LShiftC_8u_C1R and
// LShiftC_8u_C1IR.
#define PICTOREL_SHIFT(op, left, T, C, pair)                                                   \
    Members<T, C> { #op "_" #pair "R", left, &Pictorel::op##_##pair##R, &Pictorel::op##_##pair##IR }

// Each call passes a different Members type, so f has to be generic. A pair added or removed here
// also changes the total that the in-place twin test expects.
template <class F>
void forEachMember(F&& f)
{
    f(PICTOREL_SHIFT(LShiftC, true, unsigned char, 1, 8u_C1));
    f(PICTOREL_SHIFT(LShiftC, true, unsigned char, 3, 8u_C3));
    f(PICTOREL_SHIFT(LShiftC, true, unsigned char, 4, 8u_C4));
    f(PICTOREL_SHIFT(LShiftC, true, unsigned short, 1, 16u_C1));
    f(PICTOREL_SHIFT(LShiftC, true, int, 1, 32s_C1));
    f(PICTOREL_SHIFT(RShiftC, false, unsigned char, 1, 8u_C1));
    f(PICTOREL_SHIFT(RShiftC, false, unsigned char, 3, 8u_C3));
    f(PICTOREL_SHIFT(RShiftC, false, unsigned char, 4, 8u_C4));
    f(PICTOREL_SHIFT(RShiftC, false, unsigned short, 1, 16u_C1));
    f(PICTOREL_SHIFT(RShiftC, false, short, 1, 16s_C1));
    f(PICTOREL_SHIFT(RShiftC, false, int, 1, 32s_C1));
}

// The lambda parameter is a const reference, so decay is needed before its nested names can be
// read. C stays a constant expression and can serve as a template argument in nested lambdas too.
#define PICTOREL_MEMBER_TYPES(m)                                                               \
    using M = std::decay_t<decltype(m)>;                                                       \
    using T = typename M::Element;                                                             \
    constexpr int C = M::kChannels

// The counts of the table: 0, 1, b - 1, b, b + 1, 31, 32, 33, 2^31, 2^32 - 1.
template <class T>
std::vector<unsigned> interestingCounts()
{
    // For 8-bit elements the width-relative counts are 7, 8 and 9. For int they coincide with 31,
    // 32 and 33, which merely repeats those cases.
    constexpr unsigned b = 8 * sizeof(T);
    return {0, 1, b - 1, b, b + 1, 31, 32, 33, 1u << 31, UINT_MAX};
}

// Channel c is checked against n[c], so the entries from C upward are ignored. ASSERT_EQ leaves
// this function at the first mismatch, which keeps one bad kernel from flooding the log, but the
// caller carries on.
template <class T, int C>
void expectRegion(const GuardedImage<T>& d, const GuardedImage<T>& a, bool left, const std::array<unsigned, 4>& n)
{
    for (int y = 0; y < d.height(); ++y)
        for (int x = 0; x < d.width(); ++x)
            for (int c = 0; c < C; ++c)
                ASSERT_EQ(d.at(x, y, c), shifted(left, a.at(x, y, c), n[c]))
                    << "at " << x << "," << y << "," << c << " count " << n[c];
    // Comparing pixels alone would miss a kernel that stores a whole vector past the end of a row;
    // the guard bytes reveal it.
    EXPECT_TRUE(d.guardsIntact());
}

// Random data and counts, widths 1 to 67, dense rows and rows with padding.
TEST(Shifts, EveryKernelMatchesTheReferenceOnEveryPath)
{
    forEachMember([](const auto& m) {
        PICTOREL_MEMBER_TYPES(m);
        SCOPED_TRACE(m.name);
        // The fixed seed makes a failing width and count reproducible.
        std::mt19937 gen(21);
        const std::vector<unsigned> counts = interestingCounts<T>();
        for (const bool padded : {false, true})
            for (int w = 1; w <= 67; ++w) {
                // Heights cycle through 2, 3 and 1, so single rows and row-to-row stepping are
                // both covered.
                const int h = 1 + w % 3;
                // In the padded pass source and destination get different padding, so a kernel
                // that advances one image by the other's step is caught.
                GuardedImage<T> a(w, h, C, padded ? 8 : 0), d(w, h, C, padded ? 4 : 0);
                a.fillRandom(gen());
                std::array<unsigned, 4> n;
                // Each channel draws its own count: about half lie below the element width, where
                // data bits survive, and half come from the table with its oversized counts.
                for (unsigned& k : n) k = gen() % 2 ? gen() % (8 * sizeof(T)) : counts[gen() % counts.size()];
                forEachIsa([&](Isa) {
                    // Refilled for every path, so correct output left by the previous path cannot
                    // hide a kernel that writes nothing. Source and counts stay the same across
                    // paths.
                    d.fillRandom(gen());
                    ASSERT_TRUE(m.out(a.data(), a.step(), perChannel<C>(n), d.data(), d.step(), w, h));
                    expectRegion<T, C>(d, a, m.left, n);
                });
            }
    });
}

// Every count of the table on {0, 1, 5, -5, max, min} of every type, in
// every direction; and what the counts give, written out.
TEST(Shifts, CountsAtAndBeyondTheWidth)
{
    forEachMember([](const auto& m) {
        PICTOREL_MEMBER_TYPES(m);
        SCOPED_TRACE(m.name);
        const T values[] = {T(0), T(1), T(5), static_cast<T>(-5), std::numeric_limits<T>::max(),
                            std::numeric_limits<T>::min()};
        // Has to equal the number of entries in values, which the fill loop below indexes by x.
        constexpr int w = 6;
        GuardedImage<T> a(w, 1, C), d(w, 1, C);
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < C; ++c) a.at(x, 0, c) = values[x];
        forEachIsa([&](Isa) {
            for (const unsigned k : interestingCounts<T>()) {
                const std::array<unsigned, 4> n{k, k, k, k};
                // The first element is 0 and stays 0 under every shift, so a destination left at 7
                // fails the comparison.
                d.fill(T(7));
                ASSERT_TRUE(m.out(a.data(), a.step(), perChannel<C>(n), d.data(), d.step(), w, 1));
                expectRegion<T, C>(d, a, m.left, n);
            }
        });
    });
    // These expectations are literals and do not go through shifted(), so an error shared by the
    // reference and a kernel would still show.
    forEachIsa([](Isa) {
        GuardedImage<unsigned char> a(2, 1), d(2, 1);
        a.at(0, 0) = 0x81, a.at(1, 0) = 0xFF;
        // Each row is a count and the two expected bytes. With count 1, 0xFF becomes 0x1FE and
        // keeps 0xFE; 8 and 9 push out every bit; 0 copies.
        for (const auto& [count, e0, e1] : std::vector<std::array<unsigned, 3>>{{1, 0x02, 0xFE}, {8, 0, 0}, {9, 0, 0}, {0, 0x81, 0xFF}}) {
            ASSERT_TRUE(Pictorel::LShiftC_8u_C1R(a.data(), a.step(), count, d.data(), d.step(), 2, 1));
            EXPECT_EQ(d.pixels(), (std::vector<unsigned char>{static_cast<unsigned char>(e0), static_cast<unsigned char>(e1)}));
        }
        ASSERT_TRUE(Pictorel::RShiftC_8u_C1R(a.data(), a.step(), 9, d.data(), d.step(), 2, 1));
        EXPECT_EQ(d.pixels(), (std::vector<unsigned char>{0, 0}));
        GuardedImage<unsigned short> u(1, 1), ud(1, 1);
        u.at(0, 0) = 0xFFFF;
        ASSERT_TRUE(Pictorel::RShiftC_16u_C1R(u.data(), u.step(), 4, ud.data(), ud.step(), 1, 1));
        EXPECT_EQ(ud.at(0, 0), 0x0FFF);
        GuardedImage<short> s(3, 1), sd(3, 1);
        s.at(0, 0) = -5, s.at(1, 0) = 5, s.at(2, 0) = 0;
        ASSERT_TRUE(Pictorel::RShiftC_16s_C1R(s.data(), s.step(), 1, sd.data(), sd.step(), 3, 1));
        // The right shift of signed elements rounds down, not toward zero: -5 / 2 is -2.5 and
        // gives -3, while 5 gives 2.
        EXPECT_EQ(sd.pixels(), (std::vector<short>{-3, 2, 0}));
        // From b - 1 upward the result no longer changes: the sign fills the element, so -5 gives
        // -1 and 5 gives 0.
        for (const unsigned count : {15u, 16u, 40u}) {
            ASSERT_TRUE(Pictorel::RShiftC_16s_C1R(s.data(), s.step(), count, sd.data(), sd.step(), 3, 1));
            EXPECT_EQ(sd.pixels(), (std::vector<short>{-1, 0, 0}));
        }
        GuardedImage<int> i(3, 1), id(3, 1);
        i.at(0, 0) = 1, i.at(1, 0) = -7, i.at(2, 0) = INT_MAX;
        // Just bit 0 survives, moved to bit 31. All three inputs are odd, hence INT_MIN each time.
        ASSERT_TRUE(Pictorel::LShiftC_32s_C1R(i.data(), i.step(), 31, id.data(), id.step(), 3, 1));
        EXPECT_EQ(id.pixels(), (std::vector<int>{INT_MIN, INT_MIN, INT_MIN}));
        // A kernel that reduced the count modulo 32 would return the input unchanged here instead
        // of zeros.
        ASSERT_TRUE(Pictorel::LShiftC_32s_C1R(i.data(), i.step(), 32, id.data(), id.step(), 3, 1));
        EXPECT_EQ(id.pixels(), (std::vector<int>{0, 0, 0}));
        for (const unsigned count : {31u, 32u, 1u << 31, UINT_MAX}) {
            ASSERT_TRUE(Pictorel::RShiftC_32s_C1R(i.data(), i.step(), count, id.data(), id.step(), 3, 1));
            EXPECT_EQ(id.pixels(), (std::vector<int>{0, -1, 0}));
        }
    });
}

TEST(Shifts, PerChannelCounts)
{
    forEachIsa([](Isa) {
        GuardedImage<unsigned char> a(5, 2, 3), d(5, 2, 3);
        a.fillRandom(8);
        // One count leaves its channel alone, one doubles it and one clears it, so counts applied
        // to the wrong channel show up.
        const unsigned n3[3] = {0, 1, 8};
        ASSERT_TRUE(Pictorel::LShiftC_8u_C3R(a.data(), a.step(), n3, d.data(), d.step(), 5, 2));
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 5; ++x) {
                EXPECT_EQ(d.at(x, y, 0), a.at(x, y, 0));
                // The product is computed as int, and the cast wraps it as the shift does: 200
                // gives 400, then 144.
                EXPECT_EQ(d.at(x, y, 1), static_cast<unsigned char>(2 * a.at(x, y, 1)));
                EXPECT_EQ(d.at(x, y, 2), 0);
            }
        GuardedImage<unsigned char> b(5, 2, 4), bd(5, 2, 4);
        b.fillRandom(9);
        // Copied before the calls, so the in-place form starts from the same pixels while b
        // remains the basis of the expected values.
        GuardedImage<unsigned char> in = b;
        // Three channels must pass through untouched; in the last one a shift by 7 leaves the top
        // bit as 0 or 1.
        const unsigned n4[4] = {0, 0, 0, 7};
        ASSERT_TRUE(Pictorel::RShiftC_8u_C4R(b.data(), b.step(), n4, bd.data(), bd.step(), 5, 2));
        ASSERT_TRUE(Pictorel::RShiftC_8u_C4IR(n4, in.data(), in.step(), 5, 2));
        EXPECT_EQ(n4[3], 7u);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 5; ++x) {
                for (int c = 0; c < 3; ++c) EXPECT_EQ(bd.at(x, y, c), b.at(x, y, c));
                EXPECT_EQ(bd.at(x, y, 3), b.at(x, y, 3) >> 7);
            }
        EXPECT_TRUE(sameRegion(in, bd));
    });
}

TEST(Shifts, EveryInPlaceMemberEqualsItsOutOfPlaceTwin)
{
    int members = 0;
    std::uint32_t seed = 1;
    forEachMember([&](const auto& m) {
        PICTOREL_MEMBER_TYPES(m);
        SCOPED_TRACE(m.name);
        // The second set holds 9 and 40, beyond the width of the 8-bit multi-channel elements.
        // One-channel members use just the first entry, 3 or 1.
        for (const std::array<unsigned, 4>& n : {std::array<unsigned, 4>{3, 0, 7, 1}, std::array<unsigned, 4>{1, 9, 40, 2}}) {
            const std::array<unsigned, 4> kept = n;
            expectTwinConstant<T, C>(m.out, m.in, perChannel<C>(n), seed++);
            // Multi-channel members receive a pointer into n itself, so this confirms that neither
            // form changed the caller's counts.
            EXPECT_EQ(n, kept);
        }
        ++members;
    });
    // Five left and six right shifts; the total fails if an entry drops out of forEachMember
    // unnoticed.
    EXPECT_EQ(members, 11);
}

TEST(Shifts, RefusedArgumentsWriteNothing)
{
    forEachMember([](const auto& m) {
        PICTOREL_MEMBER_TYPES(m);
        const std::array<unsigned, 4> n{1, 2, 3, 4};
        for (const BadArguments& bad : badArguments()) {
            SCOPED_TRACE(m.name + ": " + bad.what);
            GuardedImage<T> a(9, 3, C), d(9, 3, C);
            a.fillRandom(1), d.fillRandom(2);
            const GuardedImage<T> before = d;
            // Source and destination are built with the same size, so one bad step fits either.
            // For three 8-bit channels a row holds 27 bytes, and the short step is 26.
            const int step = badStep(bad, d.step(), d.rowBytes());
            // The fault goes into the source first, then the destination, then the in-place image,
            // with the other image left valid so that each check is exercised by itself. A bad
            // width or height applies to the whole call.
            EXPECT_FALSE(m.out(bad.nullImage ? nullptr : a.data(), step, perChannel<C>(n), d.data(), d.step(),
                               bad.width, bad.height));
            EXPECT_FALSE(m.out(a.data(), a.step(), perChannel<C>(n), bad.nullImage ? nullptr : d.data(), step,
                               bad.width, bad.height));
            EXPECT_FALSE(m.in(perChannel<C>(n), bad.nullImage ? nullptr : d.data(), step, bad.width, bad.height));
            EXPECT_TRUE(d.bytesEqual(before));
        }
        // A one-channel count is passed by value, so a null count exists only for the
        // multi-channel forms.
        if constexpr (C > 1) {
            GuardedImage<T> a(9, 3, C), d(9, 3, C);
            a.fillRandom(1), d.fillRandom(2);
            const GuardedImage<T> before = d;
            EXPECT_FALSE(m.out(a.data(), a.step(), nullptr, d.data(), d.step(), 9, 3));
            EXPECT_FALSE(m.in(nullptr, d.data(), d.step(), 9, 3));
            {
                // The braces limit this object's lifetime to the one call, whose arguments are all
                // valid: the in-place form must report false and leave the image as it was.
                AllocationFailure fail;
                EXPECT_FALSE(m.in(n.data(), d.data(), d.step(), 9, 3));
            }
            EXPECT_TRUE(d.bytesEqual(before));
        }
    });
}

#undef PICTOREL_MEMBER_TYPES

}  // namespace
