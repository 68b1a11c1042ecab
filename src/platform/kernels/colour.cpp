// Colour conversions and the colour twist (see platform/colour.h).
//
// One converter serves the four 3x3-plus-offset conversions: a form is nine
// integer coefficients, three offsets and a denominator, fixed at compile
// time, and every output is the exact integer numerator rounded once. The
// 4:2:2 packer and unpacker and the 4:2:0 decoder reuse its pixel step.
//
// Rows run in blocks of planar lanes. A form with small numerators (the
// denominator-1000 forms) runs in float lanes, where every step up to the
// last is exact; the YCbCr encoder runs in 32-bit integer lanes with its
// division as an exact multiply-high. Both give the integers of the exact
// form; the comments at each step say why.
#include "platform/kernels/kernel.h"

#include "platform/colour.h"
#include "platform/saturate.h"

#if defined(__AVX2__)
#  include <immintrin.h>
#elif defined(__SSE2__)
#  include <emmintrin.h>
#endif

namespace PICTOREL_ISA_NAMESPACE {
namespace {

using namespace pictorel::platform;

// out[c] = (k[c][0] a + k[c][1] b + k[c][2] c + o[c]) / den, rounded.
struct Form {
    int k[3][3];
    int o[3];
    int den;
};

constexpr Form kRgbToYCbCr{{{65481, 128553, 24966}, {-37797, -74203, 112000}, {112000, -93786, -18214}},
                           {16 * 255000, 128 * 255000, 128 * 255000},
                           255000};
constexpr Form kYCbCrToRgb{{{1164, 0, 1596}, {1164, -392, -813}, {1164, 2017, 0}},
                           {-1164 * 16 - 1596 * 128, -1164 * 16 + 392 * 128 + 813 * 128, -1164 * 16 - 2017 * 128},
                           1000};
constexpr Form kRgbToYuv{{{299, 587, 114}, {-147, -289, 436}, {615, -515, -100}}, {0, 128 * 1000, 128 * 1000}, 1000};
constexpr Form kYuvToRgb{{{1000, 0, 1140}, {1000, -395, -581}, {1000, 2032, 0}},
                         {-1140 * 128, 395 * 128 + 581 * 128, -2032 * 128},
                         1000};

// Pixels are converted in blocks: the channels are first spread into
// planar 32-bit lanes, every output channel is then computed over the block
// in one contiguous pass, and the results are interleaved again. Each pass
// is a plain loop over independent lanes; where the compiler's code for it
// is poor, a block of AVX2 instructions (also taken by the AVX-512 path)
// runs first and the plain loop finishes the last lanes, computing the same
// integers.
constexpr std::ptrdiff_t kBlock = 256;

// The largest value of n + den / 2 over 8-bit inputs, for `Terms` pixels
// summed (the 4:2:2 chroma sums two).
template <const Form& F>
constexpr std::int64_t largestShifted(int c, int terms, int den)
{
    std::int64_t m = std::int64_t{F.o[c]} * terms + den / 2;
    for (int j = 0; j < 3; ++j) m += std::int64_t{F.k[c][j] > 0 ? F.k[c][j] : 0} * 255 * terms;
    return m;
}
template <const Form& F>
constexpr std::int64_t largestShifted(int terms, int den)
{
    std::int64_t m = 0;
    for (int c = 0; c < 3; ++c) m = largestShifted<F>(c, terms, den) > m ? largestShifted<F>(c, terms, den) : m;
    return m;
}

// floor(w / D) for 0 <= w <= Max as a multiply-high: (w * M) >> (32 + S)
// with M = ceil(2^(32+S) / D). With e = M D - 2^(32+S) (0 <= e < D),
// w M / 2^(32+S) = w / D + w e / (D 2^(32+S)), and w e < 2^(32+S) keeps the
// excess below 1/D, too little to reach the next integer: the quotient is
// exact. The static assertions check that bound and that M fits 32 bits.
template <std::uint32_t D, std::uint64_t Max>
struct ExactDivision {
    static constexpr int S = [] {
        int s = 0;
        while ((std::uint64_t{1} << (s + 1)) < D) ++s;
        return s;
    }();
    static constexpr std::uint64_t kPow = std::uint64_t{1} << (32 + S);
    static constexpr std::uint64_t kM = (kPow + D - 1) / D;
    static_assert(Max < (std::uint64_t{1} << 31), "the shifted numerator fits 31 bits");
    static_assert(kM < (std::uint64_t{1} << 32), "the multiplier fits 32 bits");
    static constexpr std::uint64_t kExcess = kM * D - kPow;
    static_assert(kExcess < D && Max * kExcess < kPow, "the multiply-high quotient is exact");
    static constexpr std::uint32_t quotient(std::uint32_t w) noexcept
    {
        return static_cast<std::uint32_t>((std::uint64_t{w} * kM) >> 32) >> S;
    }
};

// n / D rounded to nearest, an exact tie to even, saturated to 0..255, from
// w = n + D / 2: q = floor(w / D) rounds half up, and a tie (w a multiple of
// D) with q odd steps down to the even q - 1. A w below 0 (n below -D / 2)
// rounds to 0 or below and is clamped to 0, which gives 0.
template <std::int32_t D, std::int64_t Max>
constexpr Ipp8u roundShiftedSaturate(std::int32_t w) noexcept
{
    static_assert(D > 0 && D % 2 == 0, "an even positive denominator");
    using Div = ExactDivision<static_cast<std::uint32_t>(D), static_cast<std::uint64_t>(Max)>;
    const std::uint32_t u = static_cast<std::uint32_t>(w < 0 ? 0 : w);
    const std::uint32_t q = Div::quotient(u);
    const std::uint32_t tie = static_cast<std::uint32_t>(u - q * static_cast<std::uint32_t>(D) == 0);
    const std::uint32_t v = q - (tie & q);
    return static_cast<Ipp8u>(v > 255 ? 255 : v);
}

template <const Form& F>
constexpr std::int32_t numerator(int c, std::int32_t a, std::int32_t b, std::int32_t d) noexcept
{
    return F.k[c][0] * a + F.k[c][1] * b + F.k[c][2] * d + F.o[c];
}

#if defined(__AVX2__)
// Eight lanes of roundShiftedSaturate, as bytes in the low half.
template <std::int32_t D, std::int64_t Max, bool MayBeNegative>
inline __m128i roundShiftedSaturate8(__m256i w) noexcept
{
    using Div = ExactDivision<static_cast<std::uint32_t>(D), static_cast<std::uint64_t>(Max)>;
    const __m256i m = _mm256_set1_epi32(static_cast<int>(static_cast<std::uint32_t>(Div::kM)));
    if constexpr (MayBeNegative) w = _mm256_max_epi32(w, _mm256_setzero_si256());
    const __m256i even = _mm256_srli_epi64(_mm256_mul_epu32(w, m), 32);
    const __m256i odd = _mm256_mul_epu32(_mm256_srli_epi64(w, 32), m);
    const __m256i q = _mm256_srli_epi32(_mm256_blend_epi32(even, odd, 0xAA), Div::S);
    const __m256i r = _mm256_sub_epi32(w, _mm256_mullo_epi32(q, _mm256_set1_epi32(D)));
    const __m256i tie = _mm256_and_si256(_mm256_cmpeq_epi32(r, _mm256_setzero_si256()), q);
    const __m256i v = _mm256_sub_epi32(q, _mm256_and_si256(tie, _mm256_set1_epi32(1)));
    const __m256i words = _mm256_packus_epi32(v, v);        // v0..3 v0..3 | v4..7 v4..7
    const __m256i bytes = _mm256_packus_epi16(words, words);  // saturates above 255
    return _mm_unpacklo_epi32(_mm256_castsi256_si128(bytes), _mm256_extracti128_si256(bytes, 1));
}
#endif

#if !defined(__AVX2__) && defined(__SSE2__)
// The SSE2 form of the same steps: SSE2 has no 32-bit lane product, so the
// numerator comes from 16-bit pair products (k = 256 kh + kl with
// 0 <= kl < 256, both halves within 16 bits), the remainder from q times the
// odd part of D (q <= 257 and that part below 2^15 are 16-bit too), and the
// clamp from the sign mask.
template <int K>
struct SplitCoefficient {
    static constexpr int kHigh = K >= 0 ? K / 256 : -((-K + 255) / 256);
    static constexpr int kLow = K - kHigh * 256;
    static_assert(kLow >= 0 && kLow < 256 && kHigh >= -32768 && kHigh < 32768);
};
template <std::int32_t D>
struct OddPart {
    static constexpr int kShift = [] {
        int t = 0;
        while (((D >> t) & 1) == 0) ++t;
        return t;
    }();
    static constexpr std::int32_t kOdd = D >> kShift;
    static_assert(kOdd < 32768, "the odd part of the denominator fits 16 bits");
};

inline __m128i pairOf(int lo, int hi) noexcept
{
    return _mm_set1_epi32(static_cast<int>((static_cast<std::uint32_t>(hi) << 16) | (static_cast<std::uint32_t>(lo) & 0xFFFFu)));
}

template <std::int32_t D, std::int64_t Max, bool MayBeNegative>
inline __m128i roundShiftedSaturate4(__m128i w) noexcept
{
    using Div = ExactDivision<static_cast<std::uint32_t>(D), static_cast<std::uint64_t>(Max)>;
    const __m128i m = _mm_set1_epi32(static_cast<int>(static_cast<std::uint32_t>(Div::kM)));
    if constexpr (MayBeNegative) w = _mm_andnot_si128(_mm_srai_epi32(w, 31), w);
    const __m128i even = _mm_srli_epi64(_mm_mul_epu32(w, m), 32);
    const __m128i odd = _mm_mul_epu32(_mm_srli_epi64(w, 32), m);
    const __m128i q = _mm_srli_epi32(_mm_or_si128(even, _mm_and_si128(odd, _mm_set_epi32(-1, 0, -1, 0))), Div::S);
    const __m128i qd = _mm_slli_epi32(_mm_madd_epi16(q, _mm_set1_epi32(OddPart<D>::kOdd)), OddPart<D>::kShift);
    const __m128i tie = _mm_and_si128(_mm_cmpeq_epi32(_mm_sub_epi32(w, qd), _mm_setzero_si128()), q);
    return _mm_sub_epi32(q, _mm_and_si128(tie, _mm_set1_epi32(1)));
}
#endif

// One output channel of a block: out[i] = form row C of (a[i], b[i], d[i]).
template <const Form& F, int C>
inline void formChannel(const std::int32_t* __restrict a, const std::int32_t* __restrict b,
                        const std::int32_t* __restrict d, Ipp8u* __restrict out, std::ptrdiff_t n) noexcept
{
    constexpr std::int32_t k0 = F.k[C][0], k1 = F.k[C][1], k2 = F.k[C][2], o = F.o[C] + F.den / 2;
    constexpr std::int64_t kMax = largestShifted<F>(C, 1, F.den);
    constexpr bool kMayBeNegative = [] {
        std::int64_t m = o;
        for (int j = 0; j < 3; ++j) m += std::int64_t{F.k[C][j] < 0 ? F.k[C][j] : 0} * 255;
        return m < 0;
    }();
    std::ptrdiff_t i = 0;
#if defined(__AVX2__)
    {
        const __m256i c0 = _mm256_set1_epi32(k0), c1 = _mm256_set1_epi32(k1), c2 = _mm256_set1_epi32(k2),
                      co = _mm256_set1_epi32(o);
        auto load = [](const std::int32_t* p) { return _mm256_load_si256(reinterpret_cast<const __m256i*>(p)); };
        for (; i + 8 <= n; i += 8) {
            __m256i w = _mm256_add_epi32(_mm256_mullo_epi32(c0, load(a + i)), _mm256_mullo_epi32(c1, load(b + i)));
            w = _mm256_add_epi32(_mm256_add_epi32(w, _mm256_mullo_epi32(c2, load(d + i))), co);
            _mm_storel_epi64(reinterpret_cast<__m128i*>(out + i), roundShiftedSaturate8<F.den, kMax, kMayBeNegative>(w));
        }
    }
#elif defined(__SSE2__)
    {
        using S0 = SplitCoefficient<k0>;
        using S1 = SplitCoefficient<k1>;
        using S2 = SplitCoefficient<k2>;
        const __m128i h01 = pairOf(S0::kHigh, S1::kHigh), l01 = pairOf(S0::kLow, S1::kLow);
        const __m128i h2 = pairOf(S2::kHigh, 0), l2 = pairOf(S2::kLow, 0), co = _mm_set1_epi32(o);
        auto load = [](const std::int32_t* p) { return _mm_load_si128(reinterpret_cast<const __m128i*>(p)); };
        for (; i + 8 <= n; i += 8) {
            __m128i v[2];
            for (int h = 0; h < 2; ++h) {
                const __m128i ab = _mm_or_si128(load(a + i + 4 * h), _mm_slli_epi32(load(b + i + 4 * h), 16));
                const __m128i c = load(d + i + 4 * h);
                const __m128i high = _mm_add_epi32(_mm_madd_epi16(ab, h01), _mm_madd_epi16(c, h2));
                const __m128i low = _mm_add_epi32(_mm_madd_epi16(ab, l01), _mm_madd_epi16(c, l2));
                const __m128i w = _mm_add_epi32(_mm_add_epi32(_mm_slli_epi32(high, 8), low), co);
                v[h] = roundShiftedSaturate4<F.den, kMax, kMayBeNegative>(w);
            }
            const __m128i words = _mm_packs_epi32(v[0], v[1]);  // 0..257
            _mm_storel_epi64(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(words, words));
        }
    }
#endif
    for (; i < n; ++i) out[i] = roundShiftedSaturate<F.den, kMax>(k0 * a[i] + k1 * b[i] + k2 * d[i] + o);
}

// A form with small numerators runs in float lanes. Each product and partial
// sum is an integer below 2^22 in magnitude, so n itself is exact. Its
// quotient p = fl(n fl(1/D)) lies within 2^-22 |n| / D of n / D (two
// roundings). p is then rounded to the grid of 2^-11 (adding and taking away
// 1.5 2^12, for |p| < 2^11): a tie n / D = k + 1/2 is within 2^-12 of p and
// lands on k + 1/2 exactly; any other n / D lies at least 1/(2D) from every
// half-integer, farther than 2^-12 plus the error of p, so its grid point
// stays on the same side of each. Rounding the grid value to an integer,
// ties to even, gives the exact result; the clamp to 0..255 follows. The
// conditions are checked here from the form; every lane runs the same IEEE
// operations, so every path gives the same integers.
template <const Form& F>
constexpr bool runsInFloat()
{
    for (int c = 0; c < 3; ++c) {
        std::int64_t m = F.o[c] < 0 ? -std::int64_t{F.o[c]} : F.o[c];
        for (int j = 0; j < 3; ++j) m += std::int64_t{F.k[c][j] < 0 ? -F.k[c][j] : F.k[c][j]} * 255;
        const double q = static_cast<double>(m) / F.den, err = q / 4194304.0, half = 1.0 / 4096.0;
        if (m >= (std::int64_t{1} << 21) || q >= 2048.0 || err >= half || half + err >= 0.5 / F.den) return false;
    }
    return true;
}

// Term j of row c, left out when its coefficient is 0 (the sums are exact,
// so the order and the terms left out do not change them).
template <const Form& F, int C>
inline float formTerms(float b, float d) noexcept
{
    float w = static_cast<float>(F.o[C]);
    if constexpr (F.k[C][1] != 0) w += static_cast<float>(F.k[C][1]) * b;
    if constexpr (F.k[C][2] != 0) w += static_cast<float>(F.k[C][2]) * d;
    return w;
}

// The rounded and saturated n / D (see above).
template <const Form& F>
inline Ipp8u floatToByte(float n) noexcept
{
    constexpr float inv = 1.0f / static_cast<float>(F.den);
    constexpr float grid = 6144.0f;       // 1.5 2^12: adding it rounds to a multiple of 2^-11
    constexpr float whole = 12582912.0f;  // 1.5 2^23: adding it rounds to an integer
    const float p = (n * inv + grid) - grid;
    const std::int32_t v = static_cast<std::int32_t>((p + whole) - whole);
    return static_cast<Ipp8u>(v < 0 ? 0 : (v > 255 ? 255 : v));
}

#if defined(__AVX2__)
// Eight int32 lanes as bytes, saturated (the low half of the result).
inline __m128i lanesToBytes(__m256i v) noexcept
{
    const __m256i words = _mm256_packs_epi32(v, v);           // v0..3 v0..3 | v4..7 v4..7
    const __m256i bytes = _mm256_packus_epi16(words, words);  // saturated to 0..255
    return _mm_unpacklo_epi32(_mm256_castsi256_si128(bytes), _mm256_extracti128_si256(bytes, 1));
}

template <const Form& F, int C>
inline __m256 formTerms8(__m256 b, __m256 d) noexcept
{
    __m256 w = _mm256_set1_ps(static_cast<float>(F.o[C]));
    if constexpr (F.k[C][1] != 0) w = _mm256_add_ps(w, _mm256_mul_ps(_mm256_set1_ps(static_cast<float>(F.k[C][1])), b));
    if constexpr (F.k[C][2] != 0) w = _mm256_add_ps(w, _mm256_mul_ps(_mm256_set1_ps(static_cast<float>(F.k[C][2])), d));
    return w;
}

template <const Form& F>
inline __m128i floatToBytes8(__m256 n) noexcept
{
    const __m256 inv = _mm256_set1_ps(1.0f / static_cast<float>(F.den));
    const __m256 grid = _mm256_set1_ps(6144.0f);
    const __m256 p = _mm256_sub_ps(_mm256_add_ps(_mm256_mul_ps(n, inv), grid), grid);
    return lanesToBytes(_mm256_cvtps_epi32(p));  // rounds as adding 1.5 2^23 does
}
#endif

// The three rows over a block; a first term shared by the three rows (the
// luma of the decoders) is computed once.
template <const Form& F>
inline void formBlockFloat(const std::int32_t* __restrict a, const std::int32_t* __restrict b,
                           const std::int32_t* __restrict d, Ipp8u* __restrict out0, Ipp8u* __restrict out1,
                           Ipp8u* __restrict out2, std::ptrdiff_t n) noexcept
{
    constexpr bool kShared = F.k[0][0] == F.k[1][0] && F.k[0][0] == F.k[2][0];
    std::ptrdiff_t i = 0;
#if defined(__AVX2__)
    {
        auto load = [](const std::int32_t* p) {
            return _mm256_cvtepi32_ps(_mm256_load_si256(reinterpret_cast<const __m256i*>(p)));
        };
        auto first = [](int k, __m256 x) { return _mm256_mul_ps(_mm256_set1_ps(static_cast<float>(k)), x); };
        auto store = [](Ipp8u* p, __m128i v) { _mm_storel_epi64(reinterpret_cast<__m128i*>(p), v); };
        for (; i + 8 <= n; i += 8) {
            const __m256 fa = load(a + i), fb = load(b + i), fd = load(d + i);
            const __m256 base0 = first(F.k[0][0], fa);
            const __m256 base1 = kShared ? base0 : first(F.k[1][0], fa);
            const __m256 base2 = kShared ? base0 : first(F.k[2][0], fa);
            store(out0 + i, floatToBytes8<F>(_mm256_add_ps(base0, formTerms8<F, 0>(fb, fd))));
            store(out1 + i, floatToBytes8<F>(_mm256_add_ps(base1, formTerms8<F, 1>(fb, fd))));
            store(out2 + i, floatToBytes8<F>(_mm256_add_ps(base2, formTerms8<F, 2>(fb, fd))));
        }
    }
#endif
    for (; i < n; ++i) {
        const float fa = static_cast<float>(a[i]), fb = static_cast<float>(b[i]), fd = static_cast<float>(d[i]);
        const float base0 = static_cast<float>(F.k[0][0]) * fa;
        const float base1 = kShared ? base0 : static_cast<float>(F.k[1][0]) * fa;
        const float base2 = kShared ? base0 : static_cast<float>(F.k[2][0]) * fa;
        out0[i] = floatToByte<F>(base0 + formTerms<F, 0>(fb, fd));
        out1[i] = floatToByte<F>(base1 + formTerms<F, 1>(fb, fd));
        out2[i] = floatToByte<F>(base2 + formTerms<F, 2>(fb, fd));
    }
}

// The planar lanes of a block and its results.
struct Block {
    alignas(64) std::int32_t a[kBlock];
    alignas(64) std::int32_t b[kBlock];
    alignas(64) std::int32_t c[kBlock];
    alignas(64) Ipp8u out[3][kBlock];
};

template <const Form& F>
inline void formBlock(Block& blk, std::ptrdiff_t n) noexcept
{
    if constexpr (runsInFloat<F>()) {
        formBlockFloat<F>(blk.a, blk.b, blk.c, blk.out[0], blk.out[1], blk.out[2], n);
    } else {
        formChannel<F, 0>(blk.a, blk.b, blk.c, blk.out[0], n);
        formChannel<F, 1>(blk.a, blk.b, blk.c, blk.out[1], n);
        formChannel<F, 2>(blk.a, blk.b, blk.c, blk.out[2], n);
    }
}

// n pixels of SC channels into the lanes (the first three channels).
template <int SC>
inline void spreadPixels(const Ipp8u* __restrict s, Block& blk, std::ptrdiff_t n) noexcept
{
    std::ptrdiff_t i = 0;
#if defined(__AVX2__)
    if constexpr (SC == 3) {
        // Eight pixels are the 24 bytes of two overlapping 16-byte loads.
        const __m128i l0 = _mm_setr_epi8(0, 3, 6, 9, 12, 15, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1);
        const __m128i h0 = _mm_setr_epi8(-1, -1, -1, -1, -1, -1, 10, 13, -1, -1, -1, -1, -1, -1, -1, -1);
        const __m128i l1 = _mm_setr_epi8(1, 4, 7, 10, 13, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1);
        const __m128i h1 = _mm_setr_epi8(-1, -1, -1, -1, -1, 8, 11, 14, -1, -1, -1, -1, -1, -1, -1, -1);
        const __m128i l2 = _mm_setr_epi8(2, 5, 8, 11, 14, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1);
        const __m128i h2 = _mm_setr_epi8(-1, -1, -1, -1, -1, 9, 12, 15, -1, -1, -1, -1, -1, -1, -1, -1);
        for (; i + 8 <= n; i += 8) {
            const __m128i lo = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 3 * i));
            const __m128i hi = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 3 * i + 8));
            auto lanes = [&](__m128i ml, __m128i mh) {
                return _mm256_cvtepu8_epi32(_mm_or_si128(_mm_shuffle_epi8(lo, ml), _mm_shuffle_epi8(hi, mh)));
            };
            _mm256_store_si256(reinterpret_cast<__m256i*>(blk.a + i), lanes(l0, h0));
            _mm256_store_si256(reinterpret_cast<__m256i*>(blk.b + i), lanes(l1, h1));
            _mm256_store_si256(reinterpret_cast<__m256i*>(blk.c + i), lanes(l2, h2));
        }
    } else if constexpr (SC == 4) {
        const __m256i low = _mm256_set1_epi32(0xFF);
        for (; i + 8 <= n; i += 8) {
            const __m256i p = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + 4 * i));
            _mm256_store_si256(reinterpret_cast<__m256i*>(blk.a + i), _mm256_and_si256(p, low));
            _mm256_store_si256(reinterpret_cast<__m256i*>(blk.b + i), _mm256_and_si256(_mm256_srli_epi32(p, 8), low));
            _mm256_store_si256(reinterpret_cast<__m256i*>(blk.c + i), _mm256_and_si256(_mm256_srli_epi32(p, 16), low));
        }
    }
#endif
    for (; i < n; ++i) {
        blk.a[i] = s[i * SC];
        blk.b[i] = s[i * SC + 1];
        blk.c[i] = s[i * SC + 2];
    }
}

// The results of n pixels into pixels of DC channels (the first three).
template <int DC>
inline void gatherPixels(const Block& blk, Ipp8u* __restrict d, std::ptrdiff_t n) noexcept
{
    std::ptrdiff_t i = 0;
#if defined(__AVX2__)
    if constexpr (DC == 3) {
        // Channels 0 and 1 of eight pixels in one register, channel 2 in
        // another; the 24 bytes are stored as 16 and 8.
        const __m128i a0 = _mm_setr_epi8(0, 8, -1, 1, 9, -1, 2, 10, -1, 3, 11, -1, 4, 12, -1, 5);
        const __m128i b0 = _mm_setr_epi8(-1, -1, 0, -1, -1, 1, -1, -1, 2, -1, -1, 3, -1, -1, 4, -1);
        const __m128i a1 = _mm_setr_epi8(13, -1, 6, 14, -1, 7, 15, -1, -1, -1, -1, -1, -1, -1, -1, -1);
        const __m128i b1 = _mm_setr_epi8(-1, 5, -1, -1, 6, -1, -1, 7, -1, -1, -1, -1, -1, -1, -1, -1);
        for (; i + 8 <= n; i += 8) {
            const __m128i c01 = _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(blk.out[0] + i)),
                                                   _mm_loadl_epi64(reinterpret_cast<const __m128i*>(blk.out[1] + i)));
            const __m128i c2 = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(blk.out[2] + i));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + 3 * i),
                             _mm_or_si128(_mm_shuffle_epi8(c01, a0), _mm_shuffle_epi8(c2, b0)));
            _mm_storel_epi64(reinterpret_cast<__m128i*>(d + 3 * i + 16),
                             _mm_or_si128(_mm_shuffle_epi8(c01, a1), _mm_shuffle_epi8(c2, b1)));
        }
    }
#endif
    for (; i < n; ++i) {
        d[i * DC] = blk.out[0][i];
        d[i * DC + 1] = blk.out[1][i];
        d[i * DC + 2] = blk.out[2][i];
    }
}

// Pixels of SC channels into pixels of DC channels; only the first three
// channels are read and written.
template <const Form& F, int SC, int DC>
void convertRow(const Ipp8u* __restrict s, Ipp8u* __restrict d, std::ptrdiff_t width)
{
    Block blk;
    for (std::ptrdiff_t x = 0; x < width; x += kBlock) {
        const std::ptrdiff_t n = width - x < kBlock ? width - x : kBlock;
        spreadPixels<SC>(s + x * SC, blk, n);
        formBlock<F>(blk, n);
        gatherPixels<DC>(blk, d + x * DC, n);
    }
}

template <const Form& F, int SC, int DC>
IppStatus convertImage(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roi)
{
    if (const IppStatus st = checkImages(pSrc, srcStep, pDst, dstStep, roi, SC, DC); st != ippStsNoErr) return st;
    const PixelRuns runs = pixelRuns(roi, ImageRows{srcStep, SC}, ImageRows{dstStep, DC});
    for (int r = 0; r < runs.count; ++r) convertRow<F, SC, DC>(rowAt(pSrc, srcStep, r), rowAt(pDst, dstStep, r), runs.pixels);
    return ippStsNoErr;
}

// 4:2:2: `pairs` pixel pairs Y0 U Y1 V to or from two RGB pixels. The
// decoder spreads each pair into two pixels of the block that share U and V.
void unpackRow(const Ipp8u* __restrict s, Ipp8u* __restrict d, std::ptrdiff_t pairs)
{
    constexpr std::ptrdiff_t kPairs = kBlock / 2;
    Block blk;
    for (std::ptrdiff_t p0 = 0; p0 < pairs; p0 += kPairs) {
        const std::ptrdiff_t n = pairs - p0 < kPairs ? pairs - p0 : kPairs;
        const Ipp8u* __restrict sb = s + 4 * p0;
        std::ptrdiff_t p = 0;
#if defined(__AVX2__)
        {
            const __m128i my = _mm_setr_epi8(0, 2, 4, 6, 8, 10, 12, 14, -1, -1, -1, -1, -1, -1, -1, -1);
            const __m128i mu = _mm_setr_epi8(1, 1, 5, 5, 9, 9, 13, 13, -1, -1, -1, -1, -1, -1, -1, -1);
            const __m128i mv = _mm_setr_epi8(3, 3, 7, 7, 11, 11, 15, 15, -1, -1, -1, -1, -1, -1, -1, -1);
            for (; p + 4 <= n; p += 4) {
                const __m128i q = _mm_loadu_si128(reinterpret_cast<const __m128i*>(sb + 4 * p));
                _mm256_store_si256(reinterpret_cast<__m256i*>(blk.a + 2 * p), _mm256_cvtepu8_epi32(_mm_shuffle_epi8(q, my)));
                _mm256_store_si256(reinterpret_cast<__m256i*>(blk.b + 2 * p), _mm256_cvtepu8_epi32(_mm_shuffle_epi8(q, mu)));
                _mm256_store_si256(reinterpret_cast<__m256i*>(blk.c + 2 * p), _mm256_cvtepu8_epi32(_mm_shuffle_epi8(q, mv)));
            }
        }
#endif
        for (; p < n; ++p) {
            blk.a[2 * p] = sb[4 * p];
            blk.a[2 * p + 1] = sb[4 * p + 2];
            blk.b[2 * p] = blk.b[2 * p + 1] = sb[4 * p + 1];
            blk.c[2 * p] = blk.c[2 * p + 1] = sb[4 * p + 3];
        }
        formBlock<kYuvToRgb>(blk, 2 * n);
        gatherPixels<3>(blk, d + 6 * p0, 2 * n);
    }
}
void packRow(const Ipp8u* __restrict s, Ipp8u* __restrict d, std::ptrdiff_t pairs)
{
    constexpr const Form& F = kRgbToYuv;
    constexpr std::int64_t kMaxY = largestShifted<F>(0, 1, F.den);
    constexpr std::int64_t kMaxUV = largestShifted<F>(2, 2 * F.den);
    for (std::ptrdiff_t p = 0; p < pairs; ++p) {
        const Ipp8u* a = s + 6 * p;
        const Ipp8u* b = a + 3;
        d[4 * p] = roundShiftedSaturate<F.den, kMaxY>(numerator<F>(0, a[0], a[1], a[2]) + F.den / 2);
        d[4 * p + 1] = roundShiftedSaturate<2 * F.den, kMaxUV>(numerator<F>(1, a[0], a[1], a[2]) +
                                                                numerator<F>(1, b[0], b[1], b[2]) + F.den);
        d[4 * p + 2] = roundShiftedSaturate<F.den, kMaxY>(numerator<F>(0, b[0], b[1], b[2]) + F.den / 2);
        d[4 * p + 3] = roundShiftedSaturate<2 * F.den, kMaxUV>(numerator<F>(2, a[0], a[1], a[2]) +
                                                                numerator<F>(2, b[0], b[1], b[2]) + F.den);
    }
}

// Runs row(src, dst, pairs) over the rows of a 4:2:2 conversion; an odd
// width leaves the last column and gives the warning.
template <int SrcBytes, int DstBytes, class Row>
IppStatus pairImage(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roi, Row row)
{
    if (const IppStatus st = checkImages(pSrc, srcStep, pDst, dstStep, roi, SrcBytes, DstBytes); st != ippStsNoErr)
        return st;
    const std::ptrdiff_t pairs = roi.width / 2;
    for (int r = 0; r < roi.height; ++r) row(rowAt(pSrc, srcStep, r), rowAt(pDst, dstStep, r), pairs);
    return roi.width % 2 != 0 ? ippStsDoubleSize : ippStsNoErr;
}

// 4:2:0 rows of the even part: pixel x takes the chroma samples x / 2.
void decode420Row(const Ipp8u* __restrict y, const Ipp8u* __restrict u, const Ipp8u* __restrict v, Ipp8u* __restrict d,
                  std::ptrdiff_t pairs)
{
    constexpr std::ptrdiff_t kPairs = kBlock / 2;
    Block blk;
    for (std::ptrdiff_t p0 = 0; p0 < pairs; p0 += kPairs) {
        const std::ptrdiff_t n = pairs - p0 < kPairs ? pairs - p0 : kPairs;
        for (std::ptrdiff_t i = 0; i < 2 * n; ++i) blk.a[i] = y[2 * p0 + i];
        for (std::ptrdiff_t p = 0; p < n; ++p) {
            blk.b[2 * p] = blk.b[2 * p + 1] = u[p0 + p];
            blk.c[2 * p] = blk.c[2 * p + 1] = v[p0 + p];
        }
        formBlock<kYuvToRgb>(blk, 2 * n);
        gatherPixels<3>(blk, d + 6 * p0, 2 * n);
    }
}

// The matrix of a call: in double, and in float with, per output channel,
// how close to a half-integer a float sum may come before the double one
// has to decide.
//
// In float, ((t0 s0 + t1 s1) + t2 s2) + t3 takes at most four roundings per
// term, so it lies within gamma4 S of the exact sum, S = 255 (|t0| + |t1| +
// |t2|) + |t3| and gamma4 = 4u / (1 - 4u), u = 2^-24; the double sum lies
// within 4 2^-53 S / (1 - ...) of it. A float sum x whose nearest integer r
// is nearer than 1/2 - E (E the two bounds together) rounds the double sum
// to r as well: no half-integer lies between them. Lanes that cannot be
// told that way (and NaN) are computed again in double. The float form is
// used only when every coefficient is finite and E is small (at most 1/100,
// so |x| stays far below 2^22 and no product overflows).
struct Twist {
    double t[3][4];
    float f[3][4];
    float limit[3];
    bool inFloat;
};

inline Twist makeTwist(const Ipp32f twist[3][4]) noexcept
{
    Twist tw{};
    tw.inFloat = true;
    for (int c = 0; c < 3; ++c) {
        double sum = 0;
        for (int j = 0; j < 4; ++j) {
            tw.t[c][j] = twist[c][j];
            tw.f[c][j] = twist[c][j];
            const double m = tw.t[c][j] < 0 ? -tw.t[c][j] : tw.t[c][j];
            if (!(m <= 3.0e38)) tw.inFloat = false;  // infinite or NaN
            sum += (j < 3 ? 255.0 : 1.0) * (m <= 3.0e38 ? m : 0.0);
        }
        const double bound = sum * 2.5e-7;  // gamma4 (float) + the double sum's own, rounded up
        if (!(bound <= 0.01)) tw.inFloat = false;
        tw.limit[c] = static_cast<float>(0.5 - 2 * bound - 1.0 / (1 << 20));
    }
    return tw;
}

inline void twistPixelDouble(Block& blk, const double (&t)[3][4], std::ptrdiff_t i) noexcept
{
    const double s0 = blk.a[i], s1 = blk.b[i], s2 = blk.c[i];
    for (int c = 0; c < 3; ++c)
        blk.out[c][i] = roundSaturate<Ipp8u>(t[c][0] * s0 + t[c][1] * s1 + t[c][2] * s2 + t[c][3]);
}

// The twist in double, left to right, over pixels i to n - 1 of a block:
// output channel c of pixel i is ((t0 s0 + t1 s1) + t2 s2) + t3 with row c
// of the matrix, rounded and saturated. The vector blocks run the same double operations
// lane by lane; their clamp, MAXPD against 0 and then MINPD against 255,
// gives 0 for NaN as roundSaturate does (MAXPD returns its second operand
// when one is NaN).
inline void twistBlockDouble(Block& blk, const double (&t)[3][4], std::ptrdiff_t i, std::ptrdiff_t n) noexcept
{
#if defined(__AVX2__)
    {
        __m256d k[3][4];
        for (int c = 0; c < 3; ++c)
            for (int j = 0; j < 4; ++j) k[c][j] = _mm256_set1_pd(t[c][j]);
        const __m256d magic = _mm256_set1_pd(6755399441055744.0), zero = _mm256_setzero_pd(),
                      top = _mm256_set1_pd(255.0);
        for (; i + 4 <= n; i += 4) {
            const __m256d s0 = _mm256_cvtepi32_pd(_mm_load_si128(reinterpret_cast<const __m128i*>(blk.a + i)));
            const __m256d s1 = _mm256_cvtepi32_pd(_mm_load_si128(reinterpret_cast<const __m128i*>(blk.b + i)));
            const __m256d s2 = _mm256_cvtepi32_pd(_mm_load_si128(reinterpret_cast<const __m128i*>(blk.c + i)));
            for (int c = 0; c < 3; ++c) {
                __m256d x = _mm256_add_pd(_mm256_mul_pd(k[c][0], s0), _mm256_mul_pd(k[c][1], s1));
                x = _mm256_add_pd(_mm256_add_pd(x, _mm256_mul_pd(k[c][2], s2)), k[c][3]);
                x = _mm256_sub_pd(_mm256_add_pd(x, magic), magic);
                x = _mm256_min_pd(_mm256_max_pd(x, zero), top);
                const __m128i v = _mm256_cvttpd_epi32(x);
                const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(v, v), _mm_setzero_si128());
                const std::int32_t word = _mm_cvtsi128_si32(bytes);
                std::memcpy(blk.out[c] + i, &word, 4);
            }
        }
    }
#elif defined(__SSE2__)
    {
        __m128d k[3][4];
        for (int c = 0; c < 3; ++c)
            for (int j = 0; j < 4; ++j) k[c][j] = _mm_set1_pd(t[c][j]);
        const __m128d magic = _mm_set1_pd(6755399441055744.0), zero = _mm_setzero_pd(), top = _mm_set1_pd(255.0);
        for (; i + 4 <= n; i += 4) {
            __m128d s[2][3];
            for (int h = 0; h < 2; ++h) {
                s[h][0] = _mm_cvtepi32_pd(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(blk.a + i + 2 * h)));
                s[h][1] = _mm_cvtepi32_pd(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(blk.b + i + 2 * h)));
                s[h][2] = _mm_cvtepi32_pd(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(blk.c + i + 2 * h)));
            }
            for (int c = 0; c < 3; ++c) {
                __m128i v[2];
                for (int h = 0; h < 2; ++h) {
                    __m128d x = _mm_add_pd(_mm_mul_pd(k[c][0], s[h][0]), _mm_mul_pd(k[c][1], s[h][1]));
                    x = _mm_add_pd(_mm_add_pd(x, _mm_mul_pd(k[c][2], s[h][2])), k[c][3]);
                    x = _mm_sub_pd(_mm_add_pd(x, magic), magic);
                    v[h] = _mm_cvttpd_epi32(_mm_min_pd(_mm_max_pd(x, zero), top));
                }
                const __m128i v4 = _mm_unpacklo_epi64(v[0], v[1]);
                const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(v4, v4), _mm_setzero_si128());
                const std::int32_t word = _mm_cvtsi128_si32(bytes);
                std::memcpy(blk.out[c] + i, &word, 4);
            }
        }
    }
#endif
    for (; i < n; ++i) {
        const double s0 = blk.a[i], s1 = blk.b[i], s2 = blk.c[i];
        for (int c = 0; c < 3; ++c)
            blk.out[c][i] = roundSaturate<Ipp8u>(t[c][0] * s0 + t[c][1] * s1 + t[c][2] * s2 + t[c][3]);
    }
}


// The float form over a block, eight (AVX2) or four (SSE2) lanes at a
// time; a vector with a lane too near a half-integer is done in double.
// Returns whether the float lanes decided at least three vectors in four:
// matrices of short decimals (0.2, 0.5, ...) put many sums within a hair of
// a half-integer, and for them the double sums alone are faster. Either way
// the bytes are the same.
inline bool twistBlockFloat(Block& blk, const Twist& tw, std::ptrdiff_t n) noexcept
{
    std::ptrdiff_t i = 0, vectors = 0, undecided = 0;
#if defined(__AVX2__)
    {
        __m256 k[3][4], limit[3];
        for (int c = 0; c < 3; ++c) {
            for (int j = 0; j < 4; ++j) k[c][j] = _mm256_set1_ps(tw.f[c][j]);
            limit[c] = _mm256_set1_ps(tw.limit[c]);
        }
        const __m256 magic = _mm256_set1_ps(12582912.0f), absMask = _mm256_castsi256_ps(_mm256_set1_epi32(0x7FFFFFFF));
        auto load = [](const std::int32_t* p) {
            return _mm256_cvtepi32_ps(_mm256_load_si256(reinterpret_cast<const __m256i*>(p)));
        };
        for (; i + 8 <= n; i += 8) {
            const __m256 s0 = load(blk.a + i), s1 = load(blk.b + i), s2 = load(blk.c + i);
            __m256 unsure = _mm256_setzero_ps();
            __m128i bytes[3];
            for (int c = 0; c < 3; ++c) {
                __m256 x = _mm256_add_ps(_mm256_mul_ps(k[c][0], s0), _mm256_mul_ps(k[c][1], s1));
                x = _mm256_add_ps(_mm256_add_ps(x, _mm256_mul_ps(k[c][2], s2)), k[c][3]);
                const __m256 r = _mm256_sub_ps(_mm256_add_ps(x, magic), magic);
                const __m256 d = _mm256_and_ps(_mm256_sub_ps(x, r), absMask);
                unsure = _mm256_or_ps(unsure, _mm256_cmp_ps(d, limit[c], _CMP_NLT_UQ));
                bytes[c] = lanesToBytes(_mm256_cvttps_epi32(r));
            }
            ++vectors;
            if (_mm256_movemask_ps(unsure) != 0) {
                ++undecided;
                twistBlockDouble(blk, tw.t, i, i + 8);
                continue;
            }
            for (int c = 0; c < 3; ++c) _mm_storel_epi64(reinterpret_cast<__m128i*>(blk.out[c] + i), bytes[c]);
        }
    }
#elif defined(__SSE2__)
    {
        __m128 k[3][4], limit[3];
        for (int c = 0; c < 3; ++c) {
            for (int j = 0; j < 4; ++j) k[c][j] = _mm_set1_ps(tw.f[c][j]);
            limit[c] = _mm_set1_ps(tw.limit[c]);
        }
        const __m128 magic = _mm_set1_ps(12582912.0f), absMask = _mm_castsi128_ps(_mm_set1_epi32(0x7FFFFFFF));
        auto load = [](const std::int32_t* p) {
            return _mm_cvtepi32_ps(_mm_load_si128(reinterpret_cast<const __m128i*>(p)));
        };
        for (; i + 4 <= n; i += 4) {
            const __m128 s0 = load(blk.a + i), s1 = load(blk.b + i), s2 = load(blk.c + i);
            __m128 unsure = _mm_setzero_ps();
            __m128i v[3];
            for (int c = 0; c < 3; ++c) {
                __m128 x = _mm_add_ps(_mm_mul_ps(k[c][0], s0), _mm_mul_ps(k[c][1], s1));
                x = _mm_add_ps(_mm_add_ps(x, _mm_mul_ps(k[c][2], s2)), k[c][3]);
                const __m128 r = _mm_sub_ps(_mm_add_ps(x, magic), magic);
                const __m128 d = _mm_and_ps(_mm_sub_ps(x, r), absMask);
                unsure = _mm_or_ps(unsure, _mm_cmpnlt_ps(d, limit[c]));
                v[c] = _mm_cvttps_epi32(r);
            }
            ++vectors;
            if (_mm_movemask_ps(unsure) != 0) {
                ++undecided;
                twistBlockDouble(blk, tw.t, i, i + 4);
                continue;
            }
            for (int c = 0; c < 3; ++c) {
                const __m128i words = _mm_packs_epi32(v[c], v[c]);
                const std::int32_t word = _mm_cvtsi128_si32(_mm_packus_epi16(words, words));
                std::memcpy(blk.out[c] + i, &word, 4);
            }
        }
    }
#endif
    for (; i < n; ++i) twistPixelDouble(blk, tw.t, i);
    return 4 * undecided <= vectors;
}

// C channels per pixel, the first three read and written.
template <int C>
void twistRow(const Ipp8u* __restrict s, Ipp8u* __restrict d, std::ptrdiff_t width, const Twist& tw)
{
    Block blk;
    bool inFloat = tw.inFloat;  // tried again on every row
    for (std::ptrdiff_t x = 0; x < width; x += kBlock) {
        const std::ptrdiff_t n = width - x < kBlock ? width - x : kBlock;
        spreadPixels<C>(s + x * C, blk, n);
        if (inFloat)
            inFloat = twistBlockFloat(blk, tw, n);
        else
            twistBlockDouble(blk, tw.t, 0, n);
        gatherPixels<C>(blk, d + x * C, n);
    }
}

template <int C>
IppStatus twistImage(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roi, const Ipp32f twist[3][4])
{
    if (const IppStatus st = checkImagesConstant(pSrc, srcStep, twist, pDst, dstStep, roi, C, C); st != ippStsNoErr)
        return st;
    const Twist tw = makeTwist(twist);
    const PixelRuns runs = pixelRuns(roi, ImageRows{srcStep, C}, ImageRows{dstStep, C});
    for (int r = 0; r < runs.count; ++r) twistRow<C>(rowAt(pSrc, srcStep, r), rowAt(pDst, dstStep, r), runs.pixels, tw);
    return ippStsNoErr;
}

}  // namespace

IppStatus ippiRGBToYCbCr_8u_C3R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roi)
{
    return convertImage<kRgbToYCbCr, 3, 3>(pSrc, srcStep, pDst, dstStep, roi);
}
IppStatus ippiRGBToYCbCr_8u_AC4R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roi)
{
    return convertImage<kRgbToYCbCr, 4, 4>(pSrc, srcStep, pDst, dstStep, roi);
}
IppStatus ippiYCbCrToRGB_8u_C3R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roi)
{
    return convertImage<kYCbCrToRgb, 3, 3>(pSrc, srcStep, pDst, dstStep, roi);
}
IppStatus ippiYCbCrToRGB_8u_AC4R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roi)
{
    return convertImage<kYCbCrToRgb, 4, 4>(pSrc, srcStep, pDst, dstStep, roi);
}

IppStatus ippiYUV422ToRGB_8u_C2C3R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roi)
{
    return pairImage<2, 3>(pSrc, srcStep, pDst, dstStep, roi, unpackRow);
}
IppStatus ippiRGBToYUV422_8u_C3C2R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roi)
{
    return pairImage<3, 2>(pSrc, srcStep, pDst, dstStep, roi, packRow);
}

IppStatus ippiYUV420ToRGB_8u_P3C3(const Ipp8u* const pSrc[3], Ipp8u* pDst, IppiSize size)
{
    if (pSrc == nullptr || pSrc[0] == nullptr || pSrc[1] == nullptr || pSrc[2] == nullptr || pDst == nullptr)
        return ippStsNullPtrErr;
    if (!sizeOk(size)) return ippStsSizeErr;
    const std::ptrdiff_t w = size.width, chromaStep = w / 2, dstStep = 3 * w;
    const int evenRows = size.height & ~1;
    for (int r = 0; r < evenRows; ++r) {
        const std::ptrdiff_t c = (r / 2) * chromaStep;
        decode420Row(pSrc[0] + r * w, pSrc[1] + c, pSrc[2] + c, pDst + r * dstStep, w / 2);
    }
    return size.width % 2 != 0 || size.height % 2 != 0 ? ippStsDoubleSize : ippStsNoErr;
}

IppStatus ippiColorTwist32f_8u_C3R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roi,
                                   const Ipp32f twist[3][4])
{
    return twistImage<3>(pSrc, srcStep, pDst, dstStep, roi, twist);
}
IppStatus ippiColorTwist32f_8u_AC4R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roi,
                                    const Ipp32f twist[3][4])
{
    return twistImage<4>(pSrc, srcStep, pDst, dstStep, roi, twist);
}

}  // namespace PICTOREL_ISA_NAMESPACE
