// The reductions shared by the image and vector statistics: extremes (with
// or without their position), exact integer sums and sums of squares, float
// sums in double or in single precision, and the value counts of the
// histograms.
//
// Each reduction is a small object over the element type and the channel
// count with an `addRow(row, pixels, y)` member: the image operations walk it
// row by row (reduceRows), the vector operations call it once with the whole
// vector as one row.
//
// Included by kernel sources only: everything has internal linkage (see
// kernels/kernel.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

#include "platform/checks.h"
#include "platform/types.h"

namespace pictorel::platform {
namespace {

// ---- Ordering of extremes -----------------------------------------------------
//
// Extremes compare keys. An integer is its own key. A float's key is its bit
// pattern mapped to a signed integer of the same order (-0 below +0), so that
// the minimum and maximum are exact integer operations, independent of the
// order of evaluation. NaN elements take the key that loses every comparison
// (they are skipped); a reduction that saw only NaN ends on that key, which
// gives the quiet NaN 0x7FC00000.
template <class T>
struct Order {
    using Key = T;
    static constexpr Key kNoMin = std::numeric_limits<T>::max();
    static constexpr Key kNoMax = std::numeric_limits<T>::lowest();
    static Key forMin(T v) noexcept { return v; }
    static Key forMax(T v) noexcept { return v; }
    static T value(Key k) noexcept { return k; }
};

template <class F, class I>
struct FloatOrder {
    using Key = I;
    using U = std::make_unsigned_t<I>;
    static constexpr int kBits = static_cast<int>(sizeof(I)) * 8;
    static constexpr I kMagnitude = std::numeric_limits<I>::max();
    static constexpr U kInfBits = static_cast<U>(std::is_same_v<F, float> ? 0x7F800000ull : 0x7FF0000000000000ull);
    static constexpr U kQuietNan = static_cast<U>(std::is_same_v<F, float> ? 0x7FC00000ull : 0x7FF8000000000000ull);
    static constexpr Key kNoMin = std::numeric_limits<I>::max();
    static constexpr Key kNoMax = std::numeric_limits<I>::min();

    // The key of v, and in `nan` all ones for a NaN and 0 otherwise. Masks
    // rather than selects, so that the compiler keeps the loops branch-free
    // and vectorises them.
    static Key key(F v, I& nan) noexcept
    {
        I b;
        std::memcpy(&b, &v, sizeof b);
        nan = -static_cast<I>((b & kMagnitude) > static_cast<I>(kInfBits));
        return b ^ ((b >> (kBits - 1)) & kMagnitude);
    }
    static Key forMin(F v) noexcept
    {
        I nan;
        const Key k = key(v, nan);
        return (k & ~nan) | (kNoMin & nan);
    }
    static Key forMax(F v) noexcept
    {
        I nan;
        const Key k = key(v, nan);
        return (k & ~nan) | (kNoMax & nan);
    }
    static F value(Key k) noexcept
    {
        const I b = (k == kNoMin || k == kNoMax) ? static_cast<I>(kQuietNan)
                                                 : static_cast<I>(k ^ ((k >> (kBits - 1)) & kMagnitude));
        F v;
        std::memcpy(&v, &b, sizeof v);
        return v;
    }
};
template <>
struct Order<float> : FloatOrder<float, std::int32_t> {};
template <>
struct Order<double> : FloatOrder<double, std::int64_t> {};

// Elements per block of a lane loop: a 64-byte vector of keys (or at least
// 16 lanes) per channel.
template <class K, int C>
inline constexpr int kKeyLanes = (64 / static_cast<int>(sizeof(K)) < 16 ? 16 : 64 / static_cast<int>(sizeof(K))) * C;

// Minimum and/or maximum per channel of interleaved elements.
template <class T, int C, bool WantMin, bool WantMax>
struct Extremes {
    using O = Order<T>;
    using K = typename O::Key;
    static constexpr int kLanes = kKeyLanes<K, C>;
    K lo[C], hi[C];

    Extremes() noexcept
    {
        for (int c = 0; c < C; ++c) lo[c] = O::kNoMin, hi[c] = O::kNoMax;
    }

    void addRow(const T* __restrict p, std::ptrdiff_t pixels, int /*y*/ = 0) noexcept
    {
        const std::ptrdiff_t n = pixels * C;
        K mn[kLanes], mx[kLanes];
        for (int j = 0; j < kLanes; ++j) mn[j] = O::kNoMin, mx[j] = O::kNoMax;
        std::ptrdiff_t i = 0;
        for (; i + kLanes <= n; i += kLanes)
            for (int j = 0; j < kLanes; ++j) {
                if constexpr (WantMin) {
                    const K k = O::forMin(p[i + j]);
                    mn[j] = k < mn[j] ? k : mn[j];
                }
                if constexpr (WantMax) {
                    const K k = O::forMax(p[i + j]);
                    mx[j] = k > mx[j] ? k : mx[j];
                }
            }
        for (int j = 0; i + j < n; ++j) {
            if constexpr (WantMin) {
                const K k = O::forMin(p[i + j]);
                mn[j] = k < mn[j] ? k : mn[j];
            }
            if constexpr (WantMax) {
                const K k = O::forMax(p[i + j]);
                mx[j] = k > mx[j] ? k : mx[j];
            }
        }
        for (int j = 0; j < kLanes; ++j) {
            const int c = j % C;
            lo[c] = mn[j] < lo[c] ? mn[j] : lo[c];
            hi[c] = mx[j] > hi[c] ? mx[j] : hi[c];
        }
    }

    T min(int c = 0) const noexcept { return O::value(lo[c]); }
    T max(int c = 0) const noexcept { return O::value(hi[c]); }
};

// The minimum or the maximum of one channel together with the position of
// its first occurrence (lowest row, then lowest column). A row is searched
// only when its extreme beats the best so far.
template <class T, bool IsMin>
struct IndexedExtreme {
    using O = Order<T>;
    using K = typename O::Key;
    K best = IsMin ? O::kNoMin : O::kNoMax;
    std::ptrdiff_t x = 0;
    int y = 0;
    bool found = false;

    void addRow(const T* __restrict p, std::ptrdiff_t pixels, int row = 0) noexcept
    {
        Extremes<T, 1, IsMin, !IsMin> e;
        e.addRow(p, pixels);
        const K k = IsMin ? e.lo[0] : e.hi[0];
        if (found && !(IsMin ? k < best : k > best)) return;
        const K none = IsMin ? O::kNoMin : O::kNoMax;
        std::ptrdiff_t at = 0;
        // A row of NaN only (the key that loses every comparison) keeps
        // position 0; it is replaced by the first row holding a number.
        if (!std::is_floating_point_v<T> || k != none)
            while (at < pixels && (IsMin ? O::forMin(p[at]) : O::forMax(p[at])) != k) ++at;
        best = k;
        x = at;
        y = row;
        found = true;
    }

    T value() const noexcept { return O::value(best); }
};

// ---- Wide unsigned integers ----------------------------------------------------
//
// Exact products and quotients past 64 bits, in 32-bit limbs (the 32-bit
// build has no 128-bit type). Limbs are least significant first.
template <int N>
struct Wide {
    std::uint32_t limb[N] = {};

    static Wide of(std::uint64_t v) noexcept
    {
        Wide w;
        w.limb[0] = static_cast<std::uint32_t>(v);
        if constexpr (N > 1) w.limb[1] = static_cast<std::uint32_t>(v >> 32);
        return w;
    }
    // this * m, exact as long as it fits N limbs.
    Wide times(std::uint64_t m) const noexcept { return times(of(m)); }
    Wide times(const Wide& m) const noexcept
    {
        Wide r;
        for (int k = 0; k < N; ++k) {
            if (m.limb[k] == 0) continue;
            std::uint64_t carry = 0;
            for (int i = 0; i + k < N; ++i) {
                const std::uint64_t t =
                    static_cast<std::uint64_t>(limb[i]) * m.limb[k] + r.limb[i + k] + carry;
                r.limb[i + k] = static_cast<std::uint32_t>(t);
                carry = t >> 32;
            }
        }
        return r;
    }
    Wide plus(const Wide& o) const noexcept
    {
        Wide r;
        std::uint64_t carry = 0;
        for (int i = 0; i < N; ++i) {
            const std::uint64_t t = static_cast<std::uint64_t>(limb[i]) + o.limb[i] + carry;
            r.limb[i] = static_cast<std::uint32_t>(t);
            carry = t >> 32;
        }
        return r;
    }
    // this - o, for this >= o.
    Wide minus(const Wide& o) const noexcept
    {
        Wide r;
        std::int64_t borrow = 0;
        for (int i = 0; i < N; ++i) {
            const std::int64_t t = static_cast<std::int64_t>(limb[i]) - o.limb[i] - borrow;
            borrow = t < 0 ? 1 : 0;
            r.limb[i] = static_cast<std::uint32_t>(t + (borrow << 32));
        }
        return r;
    }
    int compare(const Wide& o) const noexcept
    {
        for (int i = N - 1; i >= 0; --i)
            if (limb[i] != o.limb[i]) return limb[i] < o.limb[i] ? -1 : 1;
        return 0;
    }
    bool isZero() const noexcept
    {
        for (int i = 0; i < N; ++i)
            if (limb[i] != 0) return false;
        return true;
    }
    // Quotient by d (d >= 1, below 2^32); the remainder goes to *rem.
    Wide dividedBy(std::uint32_t d, std::uint32_t* rem) const noexcept
    {
        Wide q;
        std::uint64_t r = 0;
        for (int i = N - 1; i >= 0; --i) {
            const std::uint64_t cur = (r << 32) | limb[i];
            q.limb[i] = static_cast<std::uint32_t>(cur / d);
            r = cur % d;
        }
        *rem = static_cast<std::uint32_t>(r);
        return q;
    }
    // Quotient and remainder by a divisor of any size (bitwise long division).
    Wide dividedBy(const Wide& d, Wide* rem) const noexcept
    {
        Wide q, r;
        for (int bit = N * 32 - 1; bit >= 0; --bit) {
            // r = 2r + bit
            std::uint32_t carry = (limb[bit / 32] >> (bit % 32)) & 1u;
            for (int i = 0; i < N; ++i) {
                const std::uint32_t next = r.limb[i] >> 31;
                r.limb[i] = (r.limb[i] << 1) | carry;
                carry = next;
            }
            if (r.compare(d) >= 0) {
                r = r.minus(d);
                q.limb[bit / 32] |= 1u << (bit % 32);
            }
        }
        *rem = r;
        return q;
    }
    // Shifted left by s bits (s < 32 * N), exact as long as it fits.
    Wide shiftedLeft(int s) const noexcept
    {
        Wide r;
        const int words = s / 32, bits = s % 32;
        for (int i = N - 1; i >= words; --i) {
            std::uint32_t v = limb[i - words] << bits;
            if (bits != 0 && i - words - 1 >= 0) v |= limb[i - words - 1] >> (32 - bits);
            r.limb[i] = v;
        }
        return r;
    }
    bool fitsU64() const noexcept
    {
        for (int i = 2; i < N; ++i)
            if (limb[i] != 0) return false;
        return true;
    }
    std::uint64_t low64() const noexcept
    {
        return static_cast<std::uint64_t>(limb[0]) | (N > 1 ? static_cast<std::uint64_t>(limb[1]) << 32 : 0);
    }
    // The nearest double (ties to even), rounded once: the top 64 bits with
    // every lower bit folded into the last one decide the rounding exactly.
    double toDouble() const noexcept
    {
        int top = N - 1;
        while (top > 0 && limb[top] == 0) --top;
        if (top < 2) return static_cast<double>(low64());
        // Bits above the top two limbs' window: shift so the leading bit is
        // bit 63 of a 64-bit word.
        int lead = 31;
        while (((limb[top] >> lead) & 1u) == 0) --lead;
        const int shift = top * 32 + lead - 63;  // bits dropped below
        std::uint64_t word = 0;
        bool sticky = false;
        for (int b = 0; b < shift; b += 32) {
            const int i = b / 32;
            const std::uint32_t mask = shift - b >= 32 ? 0xFFFFFFFFu : ((1u << (shift - b)) - 1u);
            if (limb[i] & mask) sticky = true;
        }
        for (int k = 0; k < 64; ++k) {
            const int b = shift + k;
            if ((limb[b / 32] >> (b % 32)) & 1u) word |= std::uint64_t{1} << k;
        }
        if (sticky) word |= 1u;
        double r = static_cast<double>(word);
        for (int s = 0; s < shift; ++s) r *= 2.0;
        return r;
    }
};

// ---- Sums ----------------------------------------------------------------------

// Adds term(i) for i in [0, n) into Lanes accumulators: lane j takes the
// elements j, j + Lanes, j + 2 Lanes, ... of the run, the tail going to the
// first lanes. With Lanes a multiple of the channel count, lane j holds
// channel j % C only.
template <int Lanes, class Acc, class Term>
inline void laneAdd(Acc* __restrict acc, std::ptrdiff_t n, Term term) noexcept
{
    std::ptrdiff_t i = 0;
    for (; i + Lanes <= n; i += Lanes)
        for (int j = 0; j < Lanes; ++j) acc[j] += term(i + j);
    for (int j = 0; i + j < n; ++j) acc[j] += term(i + j);
}

// Folds Lanes = 2^m * C accumulators pairwise into the first C.
template <int Lanes, int C, class Acc>
inline void foldLanes(Acc* acc) noexcept
{
    static_assert(Lanes % C == 0);
    for (int width = Lanes / 2; width >= C && width % C == 0; width /= 2)
        for (int j = 0; j < width; ++j) acc[j] += acc[j + width];
}

// The lane count of the float sums: 16 per channel. Every path adds in this
// one order, so every path gives the same bits.
template <int C>
inline constexpr int kSumLanes = 16 * C;

// Sum per channel in double precision, in the fixed lane order; rows
// continue the same lanes.
template <int C>
struct DoubleSum {
    static constexpr int kLanes = kSumLanes<C>;
    double acc[kLanes] = {};

    void addRow(const float* __restrict p, std::ptrdiff_t pixels, int /*y*/ = 0) noexcept
    {
        laneAdd<kLanes>(acc, pixels * C, [p](std::ptrdiff_t i) { return static_cast<double>(p[i]); });
    }
    // Pairwise fold into acc[0 .. C-1]; call once, at the end.
    void finish() noexcept { foldLanes<kLanes, C>(acc); }
};

// Sum per channel in single precision within each row; the row sums are
// added in double.
template <int C>
struct FloatRowSum {
    static constexpr int kLanes = kSumLanes<C>;
    double total[C] = {};

    void addRow(const float* __restrict p, std::ptrdiff_t pixels, int /*y*/ = 0) noexcept
    {
        float acc[kLanes] = {};
        laneAdd<kLanes>(acc, pixels * C, [p](std::ptrdiff_t i) { return p[i]; });
        foldLanes<kLanes, C>(acc);
        for (int c = 0; c < C; ++c) total[c] += static_cast<double>(acc[c]);
    }
    void finish() noexcept {}
};

// Exact sums per channel of integer elements (and, when Squares, of their
// squares), in 64 bits. Short lanes are used within blocks short enough that
// they cannot overflow, then added into 64-bit totals.
template <class T, int C, bool Squares = false>
struct ExactSum {
    static_assert(std::is_integral_v<T> && (sizeof(T) <= 2 || (sizeof(T) == 4 && !Squares)));
    // 32-bit elements add in 64-bit lanes: 2^31 elements of 2^31 stay below 2^62.
    using Lane = std::conditional_t<sizeof(T) == 4, std::int64_t,
                                    std::conditional_t<std::is_signed_v<T>, std::int32_t, std::uint32_t>>;
    using Total = std::conditional_t<std::is_signed_v<T>, std::int64_t, std::uint64_t>;
    // Squares of 16-bit elements need 64-bit lanes.
    using SquareLane = std::conditional_t<sizeof(T) == 1, std::uint32_t, std::uint64_t>;
    static constexpr int kLanes = (sizeof(T) == 1 ? 64 : (sizeof(T) == 2 ? 32 : 16)) * C;
    // Elements per lane and block: |element| * kBlock (and the squares of
    // 8-bit elements times kBlock) stays within the lane.
    static constexpr std::ptrdiff_t kBlock = 32768;

    Total sum[C] = {};
    Wide<4> squares[C];

    void addRow(const T* __restrict p, std::ptrdiff_t pixels, int /*y*/ = 0) noexcept
    {
        const std::ptrdiff_t n = pixels * C;
        for (std::ptrdiff_t start = 0; start < n; start += kBlock * kLanes) {
            const std::ptrdiff_t len = n - start < kBlock * kLanes ? n - start : kBlock * kLanes;
            const T* __restrict q = p + start;
            Lane acc[kLanes] = {};
            if constexpr (Squares) {
                // One pass for both sums.
                SquareLane sq[kLanes] = {};
                std::ptrdiff_t i = 0;
                // The square of an 8-bit element fits 16 bits, and 16-bit
                // products vectorise better.
                using Product = std::conditional_t<sizeof(T) == 1, std::uint16_t, SquareLane>;
                const auto square = [](T x) {
                    const Product v = static_cast<Product>(x);
                    return static_cast<SquareLane>(static_cast<Product>(v * v));
                };
                for (; i + kLanes <= len; i += kLanes)
                    for (int j = 0; j < kLanes; ++j) {
                        acc[j] += static_cast<Lane>(q[i + j]);
                        sq[j] += square(q[i + j]);
                    }
                for (int j = 0; i + j < len; ++j) {
                    acc[j] += static_cast<Lane>(q[i + j]);
                    sq[j] += square(q[i + j]);
                }
                // A block's lanes hold below 2^31 (8-bit) or 2^47 (16-bit) each.
                std::uint64_t blockSquares[C] = {};
                for (int j = 0; j < kLanes; ++j) blockSquares[j % C] += static_cast<std::uint64_t>(sq[j]);
                for (int c = 0; c < C; ++c) squares[c] = squares[c].plus(Wide<4>::of(blockSquares[c]));
            } else {
                laneAdd<kLanes>(acc, len, [q](std::ptrdiff_t i) { return static_cast<Lane>(q[i]); });
            }
            for (int j = 0; j < kLanes; ++j) sum[j % C] += static_cast<Total>(acc[j]);
        }
    }
};

// Runs a reduction over the rows of an image.
template <class R, class T>
inline void reduceRows(R& r, const T* pSrc, int srcStep, IppiSize roi) noexcept
{
    for (int y = 0; y < roi.height; ++y) r.addRow(rowAt(pSrc, srcStep, y), roi.width, y);
}

// ---- Value counts ----------------------------------------------------------------

// Counts of the pixel values in the window [first, first + size) of an
// unsigned integer type, in 64 bits: count[v - first] for each pixel v of
// the window, and the number of pixels below the window in `below`; call
// finish() at the end. The window of all 256 values of
// 8-bit pixels counts into four interleaved 32-bit tables, so that repeated
// values do not wait on one another, added into the 64-bit counts before
// any of them could overflow.
template <class T>
struct ValueCounts {
    static_assert(std::is_unsigned_v<T> && sizeof(T) <= 2);
    std::uint64_t* __restrict count;
    std::uint32_t first, size;
    std::uint32_t part[4][256] = {};
    std::uint64_t pending = 0;
    std::uint64_t below = 0;

    ValueCounts(std::uint64_t* c, std::uint32_t f, std::uint32_t s) noexcept : count(c), first(f), size(s) {}

    void addRow(const T* __restrict p, std::ptrdiff_t pixels, int /*y*/ = 0) noexcept
    {
        if (sizeof(T) == 1 && first == 0 && size == 256) {
            if (pending + static_cast<std::uint64_t>(pixels) > 0xFFFFFFFFu) finish();
            pending += static_cast<std::uint64_t>(pixels);
            std::ptrdiff_t i = 0;
            for (; i + 4 <= pixels; i += 4) {
                ++part[0][p[i]];
                ++part[1][p[i + 1]];
                ++part[2][p[i + 2]];
                ++part[3][p[i + 3]];
            }
            for (; i < pixels; ++i) ++part[0][p[i]];
            return;
        }
        if (first == 0 && size == (std::uint32_t{1} << (8 * sizeof(T)))) {
            for (std::ptrdiff_t i = 0; i < pixels; ++i) ++count[p[i]];
            return;
        }
        for (std::ptrdiff_t i = 0; i < pixels; ++i) {
            const std::uint32_t v = p[i];
            const std::uint32_t d = v - first;
            if (d < size) ++count[d];
            below += v < first ? 1u : 0u;
        }
    }

    void finish() noexcept
    {
        if (pending == 0) return;
        for (int v = 0; v < 256; ++v) {
            count[v] += std::uint64_t{part[0][v]} + part[1][v] + part[2][v] + part[3][v];
            part[0][v] = part[1][v] = part[2][v] = part[3][v] = 0;
        }
        pending = 0;
    }
};

}  // namespace
}  // namespace pictorel::platform
