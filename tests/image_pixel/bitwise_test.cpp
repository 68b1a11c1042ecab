// Bitwise logic of images: every member's signature, every kernel against a
// scalar reference on every dispatch path, the in-place twins, a destination
// that is one of the sources, the edge cases and the refused arguments.
#include <array>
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

// The address of the member must have exactly the pointer type built from the listed function
// type, so a changed parameter, return type or const stops the build. From C++17 on noexcept is
// part of that type, so adding it to a member breaks its check too. Taking the address with
// decltype also needs an unambiguous name: a second overload of a member would not compile here.
#define PICTOREL_SIGNATURE(name, ...)                                                          \
    static_assert(std::is_same_v<decltype(&Pictorel::name), std::add_pointer_t<__VA_ARGS__>>,  \
                  #name " has the wrong signature")
PICTOREL_SIGNATURE(And_8u_C1, bool(const unsigned char*, int, const unsigned char*, int, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(And_8u_C1I, bool(const unsigned char*, int, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(And_8u_C3, bool(const unsigned char*, int, const unsigned char*, int, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(And_8u_C3I, bool(const unsigned char*, int, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(And_8u_C4, bool(const unsigned char*, int, const unsigned char*, int, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(And_8u_C4I, bool(const unsigned char*, int, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(And_16u_C1, bool(const unsigned short*, int, const unsigned short*, int, unsigned short*, int, int, int));
PICTOREL_SIGNATURE(And_16u_C1I, bool(const unsigned short*, int, unsigned short*, int, int, int));
PICTOREL_SIGNATURE(And_32s_C1, bool(const int*, int, const int*, int, int*, int, int, int));
PICTOREL_SIGNATURE(And_32s_C1I, bool(const int*, int, int*, int, int, int));
// A one-channel constant is passed by value, while the C3 and C4 members take a pointer to one
// value per channel. That difference is why the tables below hold the constant as Value<T, C>.
PICTOREL_SIGNATURE(AndC_8u_C1, bool(const unsigned char*, int, unsigned char, unsigned char*, int, int, int));
// The in-place constant forms differ in order: C1I has the image and step before the constant, C3I
// and C4I have the constant first. The member tables have to even this out.
PICTOREL_SIGNATURE(AndC_8u_C1I, bool(unsigned char*, int, unsigned char, int, int));
PICTOREL_SIGNATURE(AndC_8u_C3, bool(const unsigned char*, int, const unsigned char*, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(AndC_8u_C3I, bool(const unsigned char*, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(AndC_8u_C4, bool(const unsigned char*, int, const unsigned char*, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(AndC_8u_C4I, bool(const unsigned char*, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(AndC_16u_C1, bool(const unsigned short*, int, unsigned short, unsigned short*, int, int, int));
PICTOREL_SIGNATURE(AndC_16u_C1I, bool(unsigned short*, int, unsigned short, int, int));
PICTOREL_SIGNATURE(AndC_32s_C1, bool(const int*, int, int, int*, int, int, int));
PICTOREL_SIGNATURE(AndC_32s_C1I, bool(int*, int, int, int, int));
PICTOREL_SIGNATURE(Or_8u_C1, bool(const unsigned char*, int, const unsigned char*, int, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(Or_8u_C1I, bool(const unsigned char*, int, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(Or_8u_C3, bool(const unsigned char*, int, const unsigned char*, int, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(Or_8u_C3I, bool(const unsigned char*, int, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(Or_8u_C4, bool(const unsigned char*, int, const unsigned char*, int, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(Or_8u_C4I, bool(const unsigned char*, int, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(Or_16u_C1, bool(const unsigned short*, int, const unsigned short*, int, unsigned short*, int, int, int));
PICTOREL_SIGNATURE(Or_16u_C1I, bool(const unsigned short*, int, unsigned short*, int, int, int));
PICTOREL_SIGNATURE(Or_32s_C1, bool(const int*, int, const int*, int, int*, int, int, int));
PICTOREL_SIGNATURE(Or_32s_C1I, bool(const int*, int, int*, int, int, int));
PICTOREL_SIGNATURE(OrC_8u_C1, bool(const unsigned char*, int, unsigned char, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(OrC_8u_C1I, bool(unsigned char*, int, unsigned char, int, int));
PICTOREL_SIGNATURE(OrC_8u_C3, bool(const unsigned char*, int, const unsigned char*, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(OrC_8u_C3I, bool(const unsigned char*, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(OrC_8u_C4, bool(const unsigned char*, int, const unsigned char*, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(OrC_8u_C4I, bool(const unsigned char*, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(OrC_16u_C1, bool(const unsigned short*, int, unsigned short, unsigned short*, int, int, int));
PICTOREL_SIGNATURE(OrC_16u_C1I, bool(unsigned short*, int, unsigned short, int, int));
PICTOREL_SIGNATURE(OrC_32s_C1, bool(const int*, int, int, int*, int, int, int));
PICTOREL_SIGNATURE(OrC_32s_C1I, bool(int*, int, int, int, int));
PICTOREL_SIGNATURE(Xor_8u_C1, bool(const unsigned char*, int, const unsigned char*, int, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(Xor_8u_C1I, bool(const unsigned char*, int, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(Xor_8u_C3, bool(const unsigned char*, int, const unsigned char*, int, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(Xor_8u_C3I, bool(const unsigned char*, int, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(Xor_8u_C4, bool(const unsigned char*, int, const unsigned char*, int, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(Xor_8u_C4I, bool(const unsigned char*, int, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(Xor_16u_C1, bool(const unsigned short*, int, const unsigned short*, int, unsigned short*, int, int, int));
PICTOREL_SIGNATURE(Xor_16u_C1I, bool(const unsigned short*, int, unsigned short*, int, int, int));
PICTOREL_SIGNATURE(Xor_32s_C1, bool(const int*, int, const int*, int, int*, int, int, int));
PICTOREL_SIGNATURE(Xor_32s_C1I, bool(const int*, int, int*, int, int, int));
PICTOREL_SIGNATURE(XorC_8u_C1, bool(const unsigned char*, int, unsigned char, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(XorC_8u_C1I, bool(unsigned char*, int, unsigned char, int, int));
PICTOREL_SIGNATURE(XorC_8u_C3, bool(const unsigned char*, int, const unsigned char*, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(XorC_8u_C3I, bool(const unsigned char*, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(XorC_8u_C4, bool(const unsigned char*, int, const unsigned char*, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(XorC_8u_C4I, bool(const unsigned char*, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(XorC_16u_C1, bool(const unsigned short*, int, unsigned short, unsigned short*, int, int, int));
PICTOREL_SIGNATURE(XorC_16u_C1I, bool(unsigned short*, int, unsigned short, int, int));
PICTOREL_SIGNATURE(XorC_32s_C1, bool(const int*, int, int, int*, int, int, int));
PICTOREL_SIGNATURE(XorC_32s_C1I, bool(int*, int, int, int, int));
// The complement has one source and no constant, so it does not fit the four-member tables and
// gets tests of its own.
PICTOREL_SIGNATURE(Not_8u_C1, bool(const unsigned char*, int, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(Not_8u_C1I, bool(unsigned char*, int, int, int));
PICTOREL_SIGNATURE(Not_8u_C3, bool(const unsigned char*, int, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(Not_8u_C3I, bool(unsigned char*, int, int, int));
PICTOREL_SIGNATURE(Not_8u_C4, bool(const unsigned char*, int, unsigned char*, int, int, int));
PICTOREL_SIGNATURE(Not_8u_C4I, bool(unsigned char*, int, int, int));
#undef PICTOREL_SIGNATURE

// The enumerators must be spelled like the member prefixes. The macros below paste the same token
// into Op::And, Pictorel::And_8u_C1 and Pictorel::AndC_8u_C1, so a renamed enumerator no longer
// compiles.
enum class Op { And, Or, Xor };

// The reference: the operation on the elements' bit patterns.
template <class T>
T expected(Op op, T a, T b)
{
    using U = std::make_unsigned_t<T>;
    // Going through the unsigned type zero-extends negative elements: an int of -1 enters as
    // 0x00000000FFFFFFFF, not as 64 set bits.
    const std::uint64_t x = static_cast<U>(a), y = static_cast<U>(b);
    // One 64-bit calculation serves all the element widths. For 8-bit 0x0F and 0x3C it gives 0x0C
    // for And, 0x3F for Or and 0x33 for Xor.
    const std::uint64_t r = op == Op::And ? (x & y) : op == Op::Or ? (x | y) : (x ^ y);
    // The result is cut to the element's width first and then reinterpreted as T. For int, 5 Xor
    // -1 is 0xFFFFFFFA, which comes back as -6.
    return static_cast<T>(static_cast<U>(r));
}

// The four members of one operation on one element type and layout, the
// in-place constant form with its constant first whatever its own order.
template <class T, int C>
struct Members {
    using Element = T;
    // Lets a generic lambda recover the channel count from the table's element type, as a constant
    // expression it can use as a template argument.
    static constexpr int kChannels = C;
    std::string name;
    Op op;
    // std::function gives plain member addresses and the reordering lambda below one common type,
    // so the tests can call either without knowing which it is.
    std::function<bool(const T*, int, const T*, int, T*, int, int, int)> two;
    std::function<bool(const T*, int, T*, int, int, int)> twoI;
    // Value<T, C> has to convert to what the member takes: T itself for one channel, a pointer to
    // const T for three or four. The tests build it from a four-element array with perChannel<C>.
    std::function<bool(const T*, int, Value<T, C>, T*, int, int, int)> constant;
    std::function<bool(Value<T, C>, T*, int, int, int)> constantI;
};

// With And and 8u_C1 the pasting yields And_8u_C1, And_8u_C1I, AndC_8u_C1 and AndC_8u_C1I, and the
// trace name "And_8u_C1". The lambda takes the constant first and hands it on after the step, the
// order in which the C1I members want it.
#define PICTOREL_MEMBERS_C1(op, T, pair)                                                       \
    Members<T, 1>{#op "_" #pair, Op::op, &Pictorel::op##_##pair, &Pictorel::op##_##pair##I,    \
                  &Pictorel::op##C_##pair,                                                     \
                  [](T v, T* p, int s, int w, int h) { return Pictorel::op##C_##pair##I(p, s, v, w, h); }}
// No lambda is needed here, because the C3I and C4I constant members already take the constant
// first. The element type is fixed, as the three- and four-channel members checked above are all
// 8u.
#define PICTOREL_MEMBERS_CN(op, C, pair)                                                       \
    Members<unsigned char, C>{#op "_" #pair, Op::op, &Pictorel::op##_##pair,                   \
                              &Pictorel::op##_##pair##I, &Pictorel::op##C_##pair,              \
                              &Pictorel::op##C_##pair##I}
// The three operations of a layout share one Members type and so fit in one vector. Another layout
// is another type, which is why a callback that receives these tables has to be generic.
#define PICTOREL_THREE_C1(T, pair)                                                             \
    std::vector<Members<T, 1>>{PICTOREL_MEMBERS_C1(And, T, pair), PICTOREL_MEMBERS_C1(Or, T, pair), \
                               PICTOREL_MEMBERS_C1(Xor, T, pair)}
#define PICTOREL_THREE_CN(C, pair)                                                             \
    std::vector<Members<unsigned char, C>>{PICTOREL_MEMBERS_CN(And, C, pair),                  \
                                           PICTOREL_MEMBERS_CN(Or, C, pair),                   \
                                           PICTOREL_MEMBERS_CN(Xor, C, pair)}

// Runs f(members) for every table of members (5 layouts x 3 operations).
template <class F>
void forEachLayout(F&& f)
{
    // The callback is instantiated once per call, with T and C known at compile time. Together the
    // five tables hold 15 entries of four functions, 60 members; the six Not members are outside
    // them.
    f(PICTOREL_THREE_C1(unsigned char, 8u_C1));
    f(PICTOREL_THREE_CN(3, 8u_C3));
    f(PICTOREL_THREE_CN(4, 8u_C4));
    f(PICTOREL_THREE_C1(unsigned short, 16u_C1));
    f(PICTOREL_THREE_C1(int, 32s_C1));
}

// The array has four elements whatever the channel count, so one type serves all layouts. A layout
// with C channels is compared against the first C of them.
template <class T>
std::array<T, 4> randomConstant(std::mt19937& gen)
{
    std::array<T, 4> v;
    // The cast keeps the low bits of the 32-bit draw, so any bit pattern of T can turn up,
    // negative ints included. All four elements are set, because the whole array is compared later
    // on.
    for (T& e : v) e = static_cast<T>(gen());
    return v;
}

// Every element of d against op(a, b) (b an image) or op(a, constant).
template <class T, int C>
void expectRegion(const GuardedImage<T>& d, const GuardedImage<T>& a, const GuardedImage<T>* b,
                  const std::array<T, 4>& constant, Op op)
{
    // A failed ASSERT returns from this helper only. The first wrong element ends the comparison
    // and skips the guard check, but the calling test goes on with its next step.
    for (int y = 0; y < d.height(); ++y)
        for (int x = 0; x < d.width(); ++x)
            for (int c = 0; c < C; ++c) {
                // A null b selects the constant. The caller passes the constant array in both
                // cases, and it is ignored when b is an image.
                const T second = b != nullptr ? b->at(x, y, c) : constant[c];
                ASSERT_EQ(d.at(x, y, c), expected(op, a.at(x, y, c), second)) << "at " << x << "," << y << "," << c;
            }
    // The loops above look only at elements inside the region, so a kernel that writes past a
    // row's end has to be caught by this check.
    EXPECT_TRUE(d.guardsIntact());
}

// Meant for the start of a generic lambda: it names the entry type, element type and channel count
// of the table passed in. typename is needed because the table's type depends on a template
// parameter. The last declaration has no semicolon, so the use supplies it.
#define PICTOREL_TABLE_TYPES(table)                                                            \
    using M = typename std::decay_t<decltype(table)>::value_type;                              \
    using T = typename M::Element;                                                             \
    constexpr int C = M::kChannels

// Widths 1 to 67 (every vector tail), dense rows and rows with padding.
TEST(Bitwise, EveryKernelMatchesTheReferenceOnEveryPath)
{
    forEachLayout([](const auto& table) {
        PICTOREL_TABLE_TYPES(table);
        // The generator is created inside the callback with a fixed seed, so each layout starts
        // from the same sequence and a failure repeats on the next run.
        std::mt19937 gen(11);
        for (const M& m : table) {
            SCOPED_TRACE(m.name);
            for (const bool padded : {false, true})
                for (int w = 1; w <= 67; ++w) {
                    // Gives heights of 2, 3 and 1 for widths 1, 2 and 3, and so on in turn, so
                    // one-row and multi-row images both occur without another loop.
                    const int h = 1 + w % 3;
                    // With padding the three images get different amounts, 8, 12 and 4. A kernel
                    // that moved one image on by another's step would then read or write the wrong
                    // place from the second row on.
                    GuardedImage<T> a(w, h, C, padded ? 8 : 0), b(w, h, C, padded ? 12 : 0),
                        d(w, h, C, padded ? 4 : 0);
                    a.fillRandom(gen());
                    b.fillRandom(gen());
                    const std::array<T, 4> v = randomConstant<T>(gen);
                    // Sources and constant are drawn once, outside this callback, so all the paths
                    // are held to the same expected result. An ASSERT that fails inside the
                    // callback leaves just that call of it.
                    forEachIsa([&](Isa) {
                        // The destination is filled with new random data before each call.
                        // Otherwise a kernel that wrote nothing could pass on the result the
                        // previous path left there.
                        d.fillRandom(gen());
                        ASSERT_TRUE(m.two(a.data(), a.step(), b.data(), b.step(), d.data(), d.step(), w, h));
                        expectRegion<T, C>(d, a, &b, v, m.op);
                        d.fillRandom(gen());
                        ASSERT_TRUE(m.constant(a.data(), a.step(), perChannel<C>(v), d.data(), d.step(), w, h));
                        // The null second image makes the helper compare with v, the same array
                        // the member was given through perChannel.
                        expectRegion<T, C>(d, a, nullptr, v, m.op);
                    });
                    // The sources are checked once after all the paths, since no call in the loop
                    // is meant to write to them.
                    ASSERT_TRUE(a.guardsIntact() && b.guardsIntact());
                }
        }
    });
}

TEST(Bitwise, ComplementMatchesTheReferenceOnEveryPath)
{
    // The three members share one signature whatever their channel count, so an array of functions
    // is enough. The index k runs over this array and over channels together, so both must keep
    // the same order.
    const std::function<bool(const unsigned char*, int, unsigned char*, int, int, int)> nots[] = {
        &Pictorel::Not_8u_C1, &Pictorel::Not_8u_C3, &Pictorel::Not_8u_C4};
    const int channels[] = {1, 3, 4};
    std::mt19937 gen(5);
    for (int k = 0; k < 3; ++k)
        for (int w = 1; w <= 67; ++w) {
            SCOPED_TRACE("channels " + std::to_string(channels[k]) + " width " + std::to_string(w));
            // Odd widths get padded rows with different steps for source and destination, even
            // widths get dense rows, so both cases are met without a separate loop.
            GuardedImage<unsigned char> a(w, 2, channels[k], w % 2 ? 4 : 0), d(w, 2, channels[k], w % 2 ? 8 : 0);
            a.fillRandom(gen());
            forEachIsa([&](Isa) {
                d.fillRandom(gen());
                ASSERT_TRUE(nots[k](a.data(), a.step(), d.data(), d.step(), w, 2));
                // The complement treats all channels alike, so a row is compared as w * channels
                // plain elements. For a byte, 255 - a equals flipping its bits: 0x0F is 15, and
                // 255 - 15 is 240, or 0xF0.
                for (int y = 0; y < 2; ++y)
                    for (int i = 0; i < w * channels[k]; ++i)
                        ASSERT_EQ(d.row(y)[i], 255 - a.row(y)[i]);
                EXPECT_TRUE(d.guardsIntact());
            });
        }
}

TEST(Bitwise, EveryInPlaceMemberEqualsItsOutOfPlaceTwin)
{
    // Counts the in-place members compared, so that a layout or operation dropped from the tables
    // makes the test fail instead of quietly covering less.
    int members = 0;
    // Each twin comparison takes its own seed. A layout uses six, two for each of three
    // operations, so the generators of the five layouts start from 1, 7, 13, 19 and 25.
    std::uint32_t seed = 1;
    forEachLayout([&](const auto& table) {
        PICTOREL_TABLE_TYPES(table);
        std::mt19937 gen(seed);
        for (const M& m : table) {
            SCOPED_TRACE(m.name);
            expectTwinImage<T, C>(m.two, m.twoI, seed++);
            const std::array<T, 4> v = randomConstant<T>(gen);
            // For C3 and C4 the members receive a pointer instead of a copy, so the array is
            // compared afterwards to show that neither form changed it.
            const std::array<T, 4> kept = v;
            expectTwinConstant<T, C>(m.constant, m.constantI, perChannel<C>(v), seed++);
            EXPECT_EQ(v, kept);
            // One for the two-image form and one for the constant form: 15 table entries give 30.
            members += 2;
        }
    });
// The complement has no constant, so both lambdas accept an int and ignore it. That gives them the
// shape expectTwinConstant calls, and the 0 passed as the constant has no effect on the result.
#define PICTOREL_NOT_TWIN(C, Cn)                                                               \
    expectTwinConstant<unsigned char, C>(                                                      \
        [](const unsigned char* s, int ss, int, unsigned char* d, int ds, int w, int h) {      \
            return Pictorel::Not_8u_##Cn(s, ss, d, ds, w, h);                                  \
        },                                                                                     \
        [](int, unsigned char* p, int s, int w, int h) { return Pictorel::Not_8u_##Cn##I(p, s, w, h); }, 0, \
        seed++)
    PICTOREL_NOT_TWIN(1, C1);
    PICTOREL_NOT_TWIN(3, C3);
    PICTOREL_NOT_TWIN(4, C4);
#undef PICTOREL_NOT_TWIN
    // The three Not members bring the total to 15 * 2 + 3 = 33, the number of in-place signatures
    // checked at the top. A new in-place member has to be counted here as well.
    members += 3;
    EXPECT_EQ(members, 33);
}

// The destination may be exactly one of the sources (same pointer and step),
// or both: the result is that of a separate buffer.
TEST(Bitwise, DestinationThatIsASourceGivesTheSeparateBufferResult)
{
    forEachLayout([](const auto& table) {
        PICTOREL_TABLE_TYPES(table);
        std::mt19937 gen(3);
        for (const M& m : table) {
            SCOPED_TRACE(m.name);
            forEachIsa([&](Isa) {
                for (const int w : {1, 17, 64, 67}) {
                    for (const bool padded : {false, true}) {
                        const int h = 3, pad = padded ? 8 : 0;
                        GuardedImage<T> a(w, h, C, pad), b(w, h, C, pad), separate(w, h, C, pad);
                        a.fillRandom(gen());
                        b.fillRandom(gen());
                        // The expected result is made first, while a and b are untouched and the
                        // destination is a buffer of its own.
                        ASSERT_TRUE(m.two(a.data(), a.step(), b.data(), b.step(), separate.data(), separate.step(), w, h));
                        // The copies must own their pixels: into1 is overwritten by the next call,
                        // while a is read again for the into2 call and for the last comparison.
                        GuardedImage<T> into1 = a, into2 = b, both = a;
                        EXPECT_TRUE(m.two(into1.data(), into1.step(), b.data(), b.step(), into1.data(), into1.step(), w, h));
                        EXPECT_TRUE(sameRegion(into1, separate));
                        EXPECT_TRUE(m.two(a.data(), a.step(), into2.data(), into2.step(), into2.data(), into2.step(), w, h));
                        EXPECT_TRUE(sameRegion(into2, separate));
                        // With all three images the same, And and Or must leave the pixels as they
                        // were and Xor must give zero. The reference expresses this as a op a,
                        // read from the untouched a.
                        EXPECT_TRUE(m.two(both.data(), both.step(), both.data(), both.step(), both.data(), both.step(), w, h));
                        for (int y = 0; y < h; ++y)
                            for (int i = 0; i < w * C; ++i)
                                ASSERT_EQ(both.row(y)[i], expected(m.op, a.row(y)[i], a.row(y)[i]));
                        EXPECT_TRUE(into1.guardsIntact() && into2.guardsIntact() && both.guardsIntact());
                    }
                }
            });
        }
    });
}

TEST(Bitwise, EdgeCases)
{
    forEachIsa([](Isa) {
        // Complement; XOR with 255 is the same image.
        GuardedImage<unsigned char> a(3, 1), d(3, 1), x(3, 1);
        a.at(0, 0) = 0x0F, a.at(1, 0) = 0, a.at(2, 0) = 255;
        ASSERT_TRUE(Pictorel::Not_8u_C1(a.data(), a.step(), d.data(), d.step(), 3, 1));
        // The extra parentheses around the braced vector are needed: the preprocessor would
        // otherwise split the macro's arguments at the commas between the braces.
        EXPECT_EQ(d.pixels(), (std::vector<unsigned char>{0xF0, 255, 0}));
        ASSERT_TRUE(Pictorel::XorC_8u_C1(a.data(), a.step(), 255, x.data(), x.step(), 3, 1));
        EXPECT_EQ(x.pixels(), d.pixels());

        // 32s as its bit pattern; 16u low byte.
        GuardedImage<int> s(4, 1), sd(4, 1);
        s.at(0, 0) = 5, s.at(1, 0) = 0, s.at(2, 0) = INT32_MIN, s.at(3, 0) = -1;
        ASSERT_TRUE(Pictorel::XorC_32s_C1(s.data(), s.step(), -1, sd.data(), sd.step(), 4, 1));
        // Xor with -1 flips all 32 bits: 5 becomes -6, 0 becomes -1, the minimum becomes the
        // maximum and -1 becomes 0.
        EXPECT_EQ(sd.pixels(), (std::vector<int>{-6, -1, INT32_MAX, 0}));
        // Runs in place on the previous result, so it depends on the order of these steps. The
        // mask keeps only the sign bit: -6 and -1 become INT32_MIN, INT32_MAX and 0 become 0.
        ASSERT_TRUE(Pictorel::AndC_32s_C1I(sd.data(), sd.step(), INT32_MIN, 4, 1));
        EXPECT_EQ(sd.pixels(), (std::vector<int>{INT32_MIN, INT32_MIN, 0, 0}));
        GuardedImage<unsigned short> u(3, 1), ud(3, 1);
        // The mask 0x00FF leaves 0x34 of 0x1234, 0xFF of 0xFFFF and nothing of 0xFF00.
        u.at(0, 0) = 0x1234, u.at(1, 0) = 0xFFFF, u.at(2, 0) = 0xFF00;
        ASSERT_TRUE(Pictorel::AndC_16u_C1(u.data(), u.step(), 0x00FF, ud.data(), ud.step(), 3, 1));
        EXPECT_EQ(ud.pixels(), (std::vector<unsigned short>{0x34, 0xFF, 0}));

        // Per-channel constants, the fourth channel of C4 included.
        GuardedImage<unsigned char> c4(5, 2, 4), c4d(5, 2, 4);
        c4.fillRandom(9);
        // 255 keeps a channel and 0 clears it. The members have to read all four constants,
        // because the fourth channel is expected to be 0.
        const unsigned char clearFourth[4] = {255, 255, 255, 0};
        ASSERT_TRUE(Pictorel::AndC_8u_C4(c4.data(), c4.step(), clearFourth, c4d.data(), c4d.step(), 5, 2));
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 5; ++x) {
                for (int c = 0; c < 3; ++c) EXPECT_EQ(c4d.at(x, y, c), c4.at(x, y, c));
                EXPECT_EQ(c4d.at(x, y, 3), 0);
            }
        GuardedImage<unsigned char> c3(5, 2, 3);
        c3.fill(0);
        // Each channel gets its own bit, 1 << c. Starting from a zero image, constants applied to
        // the wrong channel would show as swapped values.
        const unsigned char bits[3] = {1, 2, 4};
        ASSERT_TRUE(Pictorel::OrC_8u_C3I(bits, c3.data(), c3.step(), 5, 2));
        EXPECT_EQ(bits[0] + bits[1] + bits[2], 7);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 5; ++x)
                for (int c = 0; c < 3; ++c) EXPECT_EQ(c3.at(x, y, c), 1 << c);

        // An image XOR an equal image: all zero, the source unchanged.
        GuardedImage<unsigned char> p(7, 3), q(7, 3, 1, 12);
        p.fillRandom(4);
        copyRegion(p, q);
        // Taken after the copy, so it records p exactly as the Xor call below finds it. p is dense
        // and q padded, so the two steps differ.
        const GuardedImage<unsigned char> pBefore = p;
        ASSERT_TRUE(Pictorel::Xor_8u_C1I(p.data(), p.step(), q.data(), q.step(), 7, 3));
        EXPECT_EQ(q.pixels(), std::vector<unsigned char>(21, 0));
        EXPECT_TRUE(p.bytesEqual(pBefore) && q.guardsIntact());
    });
}

// Refused calls write nothing, in place the caller's image stays as it was.
TEST(Bitwise, RefusedArgumentsWriteNothing)
{
    forEachLayout([](const auto& table) {
        PICTOREL_TABLE_TYPES(table);
        for (const M& m : table)
            for (const BadArguments& bad : badArguments()) {
                SCOPED_TRACE(m.name + ": " + bad.what);
                GuardedImage<T> a(9, 3, C), b(9, 3, C), d(9, 3, C);
                // Different seeds give the images different contents, so a call that wrote in
                // spite of refusing would be likely to change d visibly.
                a.fillRandom(1), b.fillRandom(2), d.fillRandom(3);
                const GuardedImage<T> before = d;
                const std::array<T, 4> v{};
                // The step to pass is derived from the case, the valid step and the bytes of a
                // dense row. All images here have the same size and layout, so it can stand in for
                // the step of any of them.
                const int step = badStep(bad, d.step(), d.rowBytes());
                const int w = bad.width, h = bad.height;
                expectOutOfPlaceRefusals<C>(bad, m.two, m.constant, a, b, d);
                // The bad pointer or step is put on the source first and on the destination in the
                // next call, while the other image stays valid. Each argument's own check is
                // reached that way.
                EXPECT_FALSE(m.twoI(bad.nullImage ? nullptr : a.data(), step, d.data(), d.step(), w, h));
                EXPECT_FALSE(m.twoI(a.data(), a.step(), bad.nullImage ? nullptr : d.data(), step, w, h));
                EXPECT_FALSE(m.constantI(perChannel<C>(v), bad.nullImage ? nullptr : d.data(), step, w, h));
                EXPECT_TRUE(d.bytesEqual(before));
            }
    });
}

TEST(Bitwise, NullConstantArrayOrNoTemporaryWritesNothing)
{
    // The four-channel images also serve the C3 calls below: nine C3 pixels need 27 bytes, and a
    // row holds 36.
    GuardedImage<unsigned char> a(9, 3, 4), d(9, 3, 4);
    a.fillRandom(1), d.fillRandom(2);
    const GuardedImage<unsigned char> before = d;
    const unsigned char v[4] = {1, 2, 3, 4};
    // A null constant can be passed only to the C3 and C4 members, since C1 takes its constant by
    // value.
    EXPECT_FALSE(Pictorel::AndC_8u_C4(a.data(), a.step(), nullptr, d.data(), d.step(), 9, 3));
    EXPECT_FALSE(Pictorel::XorC_8u_C4I(nullptr, d.data(), d.step(), 9, 3));
    EXPECT_FALSE(Pictorel::OrC_8u_C3(a.data(), a.step(), nullptr, d.data(), d.step(), 9, 3));
    EXPECT_FALSE(Pictorel::OrC_8u_C3I(nullptr, d.data(), d.step(), 9, 3));
    {
        // Takes effect for the length of this block. The arguments in the block are all valid, so
        // the three refusals come from the failing allocation and not from an argument check. The
        // block closes before the final comparison runs.
        AllocationFailure fail;
        EXPECT_FALSE(Pictorel::XorC_8u_C4I(v, d.data(), d.step(), 9, 3));
        EXPECT_FALSE(Pictorel::And_8u_C4I(a.data(), a.step(), d.data(), d.step(), 9, 3));
        EXPECT_FALSE(Pictorel::Not_8u_C4I(d.data(), d.step(), 9, 3));
    }
    EXPECT_TRUE(d.bytesEqual(before));
}

#undef PICTOREL_TABLE_TYPES

}  // namespace
