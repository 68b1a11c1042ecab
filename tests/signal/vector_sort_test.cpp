// Stable sorts: documented cases; NaN and signed-zero tables (NaN first,
// middle, last, all NaN; -0 before and after +0); 10^6 random floats with
// duplicates against std::stable_sort with the same order, values and
// indices, with scratch memory and without; refused arguments; every
// dispatch path.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numeric>
#include <random>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include <pictorel/SignalProcessingWrapper.h>

#include "platform/sort.h"
#include "support/guarded_image.h"
#include "support/isa.h"

namespace {

using pictorel::test::AllocationFailure;
using pictorel::test::forEachIsa;
using pictorel::test::GuardedVector;
using pictorel::platform::Isa;
using SPW = SignalProcessingWrapper;

// These checks fail at compile time if a parameter type, the parameter order or the result type
// changes, or if an overload makes the address ambiguous.
static_assert(std::is_same_v<decltype(&SPW::SortAscend_32f_I), bool (*)(float*, int)>);
static_assert(std::is_same_v<decltype(&SPW::SortDescend_32f_I), bool (*)(float*, int)>);
static_assert(std::is_same_v<decltype(&SPW::SortIndexAscend_32f_I), bool (*)(float*, int*, int)>);
static_assert(std::is_same_v<decltype(&SPW::SortIndexDescend_32f_I), bool (*)(float*, int*, int)>);

const float kNaN = std::numeric_limits<float>::quiet_NaN();

// Comparing bits makes a NaN equal to itself and keeps -0 apart from +0, neither of which == does.
// The stability checks depend on both.
std::uint32_t bitsOf(float f)
{
    std::uint32_t b;
    std::memcpy(&b, &f, 4);
    return b;
}

// The expected order: by value (the zeros equal), NaNs last, stable.
struct Expected {
    std::vector<std::uint32_t> bits;
    std::vector<int> idx;
};
// Sorts positions instead of values, so one pass yields both the permutation and the ordered
// values. For {2, NaN, 1} ascending, the positions become {2, 0, 1}.
Expected stableReference(const std::vector<float>& v, bool descend)
{
    std::vector<int> idx(v.size());
    std::iota(idx.begin(), idx.end(), 0);
    std::stable_sort(idx.begin(), idx.end(), [&](int i, int j) {
        const float a = v[i], b = v[j];
        // The left operand has to be tested first. Two NaNs then compare false both ways and count
        // as equivalent, which keeps their input order. Without the two NaN tests, a NaN would be
        // equivalent to each number and the comparison would no longer be a valid ordering.
        if (std::isnan(a)) return false;
        if (std::isnan(b)) return true;
        // Descending swaps the value comparison alone. It is not the reversed ascending result:
        // NaNs still come last and equal values still keep their input order.
        return descend ? a > b : a < b;
    });
    Expected e;
    e.idx = idx;
    for (int i : idx) e.bits.push_back(bitsOf(v[i]));
    return e;
}

// Runs the four sorts on v and checks them against the reference.
void checkAllSorts(const std::vector<float>& v)
{
    const int len = static_cast<int>(v.size());
    for (bool descend : {false, true}) {
        SCOPED_TRACE(descend ? "descending" : "ascending");
        const Expected e = stableReference(v, descend);
        GuardedVector<float> plain(len), indexed(len);
        GuardedVector<int> idx(len);
        // Each sort works in place, so each gets its own copy of the input. memcpy carries the NaN
        // and zero bits over unchanged.
        std::memcpy(plain.data(), v.data(), 4 * v.size());
        std::memcpy(indexed.data(), v.data(), 4 * v.size());
        EXPECT_TRUE(descend ? SPW::SortDescend_32f_I(plain.data(), len) : SPW::SortAscend_32f_I(plain.data(), len));
        EXPECT_TRUE(descend ? SPW::SortIndexDescend_32f_I(indexed.data(), idx.data(), len)
                            : SPW::SortIndexAscend_32f_I(indexed.data(), idx.data(), len));
        std::vector<std::uint32_t> gotPlain, gotIndexed;
        for (int i = 0; i < len; ++i) {
            gotPlain.push_back(bitsOf(plain[i]));
            gotIndexed.push_back(bitsOf(indexed[i]));
        }
        EXPECT_TRUE(gotPlain == e.bits);
        EXPECT_TRUE(gotIndexed == e.bits);
        EXPECT_TRUE(idx.values() == e.idx);
        EXPECT_TRUE(plain.guardsIntact() && indexed.guardsIntact() && idx.guardsIntact());
    }
}

TEST(VectorSort, DocumentedCases)
{
    float a[3] = {3, 1, 2};
    EXPECT_TRUE(SPW::SortAscend_32f_I(a, 3));
    EXPECT_EQ(std::vector<float>(a, a + 3), (std::vector<float>{1, 2, 3}));
    float b[3] = {3, 1, 2};
    int bi[3] = {};
    EXPECT_TRUE(SPW::SortIndexDescend_32f_I(b, bi, 3));
    EXPECT_EQ(std::vector<float>(b, b + 3), (std::vector<float>{3, 2, 1}));
    // Each index names the old position: 3 was at 0, 2 at 2 and 1 at 1.
    EXPECT_EQ(std::vector<int>(bi, bi + 3), (std::vector<int>{0, 2, 1}));
    float c[1] = {5};
    // A vector of one element needs no sorting, but its index must still be written; 77 would
    // reveal an early return.
    int ci[1] = {77};
    EXPECT_TRUE(SPW::SortIndexAscend_32f_I(c, ci, 1));
    EXPECT_EQ(ci[0], 0);
    EXPECT_EQ(c[0], 5.f);
}

TEST(VectorSort, NaNAndSignedZeroTable)
{
    const float inf = std::numeric_limits<float>::infinity();
    // Negation flips the sign bit, so the two kinds of NaN can be told apart by their bits and the
    // order among NaNs becomes checkable.
    const float negNaN = -kNaN;
    const std::vector<std::vector<float>> cases = {
        {kNaN, 2, 1},
        {2, kNaN, 1, negNaN, 0},
        {3, 1, kNaN},
        {kNaN, negNaN, kNaN},
        {-0.f, 0.f, -1, 0.f, -0.f},
        {0.f, -0.f, 1, -0.f},
        {inf, -inf, kNaN, 0.f, -inf, inf, -0.f, std::numeric_limits<float>::denorm_min(),
         -std::numeric_limits<float>::denorm_min()},
        {1, 1, 1, 1},
    };
    forEachIsa([&](Isa) {
        for (const auto& v : cases) checkAllSorts(v);
        // The same with no scratch memory: the in-place path.
        AllocationFailure noMemory;
        // The failure object is created after the first loop and ends with the lambda, so the
        // first loop of the next path again runs without it.
        for (const auto& v : cases) checkAllSorts(v);
    });
}

std::vector<float> randomWithDuplicates(int n, std::uint32_t seed)
{
    std::mt19937 gen(seed);
    std::vector<float> v(n);
    for (float& x : v) {
        const std::uint32_t r = gen();
        // About 1 in 64 values is a NaN and 1 in 64 a zero. Nearly half come from 2001 quarter
        // steps between -250 and 250, which in a million elements gives some 240 copies of each.
        // The sign of a zero uses bit 128, which plays no part in r % 64.
        if (r % 64 == 0) x = kNaN;
        else if (r % 64 == 1) x = (r & 128) ? -0.f : 0.f;
        else if (r % 2) x = static_cast<float>(static_cast<int>(gen() % 2001) - 1000) * 0.25f;  // duplicates
        else x = std::uniform_real_distribution<float>(-1e30f, 1e30f)(gen);
    }
    return v;
}

TEST(VectorSort, MillionRandomFloatsMatchStableSort)
{
    const std::vector<float> v = randomWithDuplicates(1000000, 7);
    // The million elements run once, outside forEachIsa; the separate paths get 5,000 elements
    // each.
    checkAllSorts(v);
    forEachIsa([&](Isa) { checkAllSorts(randomWithDuplicates(5000, 8)); });
}

TEST(VectorSort, WithoutScratchMemoryTheSameOrder)
{
    AllocationFailure noMemory;
    checkAllSorts(randomWithDuplicates(1000000, 9));
    // The seed depends on the length, so a shorter vector is not just the start of a longer one.
    for (int n : {2, 19, 20, 21, 41, 1000}) checkAllSorts(randomWithDuplicates(n, 10u + n));
}

TEST(VectorSort, RefusedArgumentsWriteNothing)
{
    float v[3] = {3, 1, 2};
    int idx[3] = {9, 9, 9};
    forEachIsa([&](Isa) {
        EXPECT_EQ(ippsSortAscend_32f_I(nullptr, 3), ippStsNullPtrErr);
        EXPECT_EQ(ippsSortDescend_32f_I(v, 0), ippStsSizeErr);
        EXPECT_EQ(ippsSortIndexAscend_32f_I(v, nullptr, 3), ippStsNullPtrErr);
        // Both the pointer and the length are bad, and the null pointer is what gets reported. The
        // next line shows that the same length gives the size error once the pointers are valid.
        EXPECT_EQ(ippsSortIndexDescend_32f_I(nullptr, idx, -1), ippStsNullPtrErr);
        EXPECT_EQ(ippsSortIndexDescend_32f_I(v, idx, -1), ippStsSizeErr);
    });
    EXPECT_FALSE(SPW::SortAscend_32f_I(v, -2));
    EXPECT_FALSE(SPW::SortIndexAscend_32f_I(v, nullptr, 3));
    EXPECT_FALSE(SPW::SortIndexDescend_32f_I(v, idx, 0));
    // Checked once after all calls, since a write by any one of them would remain visible.
    EXPECT_EQ(std::vector<float>(v, v + 3), (std::vector<float>{3, 1, 2}));
    EXPECT_EQ(std::vector<int>(idx, idx + 3), (std::vector<int>{9, 9, 9}));
}

}  // namespace
