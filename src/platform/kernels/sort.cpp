// Stable sorts of float vectors (see platform/sort.h).
//
// Each element gets a 32-bit key whose unsigned order is the sort's order:
// the float's bits with the sign flipped (negative numbers all bits
// flipped), -0.0 keyed as +0.0, all bits inverted again for a descending
// sort, and every NaN keyed 0xFFFFFFFF so that NaNs come last. Items of the
// key and a payload (the element's bits or its index) go through a
// least-significant-digit radix sort of three 11-bit digits, which is
// stable; digits that all items share are skipped. Without scratch memory
// the elements (and indices) are sorted in place by the same keys with a
// stable merge sort: insertion-sorted blocks merged by rotations.
#include "platform/kernels/kernel.h"

#include "platform/memory.h"
#include "platform/sort.h"

namespace PICTOREL_ISA_NAMESPACE {
namespace {

template <bool Descend>
inline std::uint32_t sortKey(Ipp32f v) noexcept
{
    std::uint32_t b;
    std::memcpy(&b, &v, sizeof b);
    if ((b & 0x7FFFFFFFu) > 0x7F800000u) return 0xFFFFFFFFu;  // NaN
    if (b == 0x80000000u) b = 0;                               // -0.0 as +0.0
    const std::uint32_t key = (b & 0x80000000u) ? ~b : (b | 0x80000000u);
    return Descend ? ~key : key;
}

// LSD radix sort of n items (key in the high half) between a and b;
// returns the buffer that holds the sorted items.
std::uint64_t* radixSort(std::uint64_t* a, std::uint64_t* b, std::ptrdiff_t n)
{
    constexpr int kDigits = 3, kBits = 11, kBuckets = 1 << kBits;
    static_assert(kDigits * kBits >= 32, "the digits cover the key");
    std::ptrdiff_t count[kDigits][kBuckets] = {};
    for (std::ptrdiff_t i = 0; i < n; ++i) {
        const std::uint32_t key = static_cast<std::uint32_t>(a[i] >> 32);
        for (int d = 0; d < kDigits; ++d) ++count[d][(key >> (kBits * d)) & (kBuckets - 1)];
    }
    for (int d = 0; d < kDigits; ++d) {
        const int shift = 32 + kBits * d;
        if (count[d][(a[0] >> shift) & (kBuckets - 1)] == n) continue;  // one bucket: order stays
        std::ptrdiff_t offset[kBuckets];
        std::ptrdiff_t sum = 0;
        for (int k = 0; k < kBuckets; ++k) {
            offset[k] = sum;
            sum += count[d][k];
        }
        for (std::ptrdiff_t i = 0; i < n; ++i) b[offset[(a[i] >> shift) & (kBuckets - 1)]++] = a[i];
        std::uint64_t* t = a;
        a = b;
        b = t;
    }
    return a;
}

// The elements (and, when idx is not null, their indices) as one sequence
// ordered by key, for the in-place merge sort.
template <bool Descend>
struct Sequence {
    Ipp32f* v;
    int* idx;
    bool less(std::ptrdiff_t i, std::ptrdiff_t j) const noexcept
    {
        return sortKey<Descend>(v[i]) < sortKey<Descend>(v[j]);
    }
    void swap(std::ptrdiff_t i, std::ptrdiff_t j) const noexcept
    {
        const Ipp32f t = v[i];
        v[i] = v[j];
        v[j] = t;
        if (idx != nullptr) {
            const int u = idx[i];
            idx[i] = idx[j];
            idx[j] = u;
        }
    }
};

template <class S>
void insertionSort(const S& s, std::ptrdiff_t a, std::ptrdiff_t b)
{
    for (std::ptrdiff_t i = a + 1; i < b; ++i)
        for (std::ptrdiff_t j = i; j > a && s.less(j, j - 1); --j) s.swap(j, j - 1);
}

template <class S>
void swapRange(const S& s, std::ptrdiff_t a, std::ptrdiff_t b, std::ptrdiff_t n)
{
    for (std::ptrdiff_t i = 0; i < n; ++i) s.swap(a + i, b + i);
}

// Exchanges the blocks [a, m) and [m, b).
template <class S>
void rotate(const S& s, std::ptrdiff_t a, std::ptrdiff_t m, std::ptrdiff_t b)
{
    std::ptrdiff_t i = m - a, j = b - m;
    while (i != j) {
        if (i > j) {
            swapRange(s, m - i, m, j);
            i -= j;
        } else {
            swapRange(s, m - i, m + j - i, i);
            j -= i;
        }
    }
    swapRange(s, m - i, m, i);
}

// Stable merge of the sorted runs [a, m) and [m, b) without memory
// (the symmetric merge of Kim and Kutzner).
template <class S>
void symMerge(const S& s, std::ptrdiff_t a, std::ptrdiff_t m, std::ptrdiff_t b)
{
    if (m - a == 1) {  // insert s[a] before the first element not below it
        std::ptrdiff_t i = m, j = b;
        while (i < j) {
            const std::ptrdiff_t h = i + (j - i) / 2;
            if (s.less(h, a)) i = h + 1; else j = h;
        }
        for (std::ptrdiff_t k = a; k < i - 1; ++k) s.swap(k, k + 1);
        return;
    }
    if (b - m == 1) {  // insert s[m] after the last element not above it
        std::ptrdiff_t i = a, j = m;
        while (i < j) {
            const std::ptrdiff_t h = i + (j - i) / 2;
            if (!s.less(m, h)) i = h + 1; else j = h;
        }
        for (std::ptrdiff_t k = m; k > i; --k) s.swap(k, k - 1);
        return;
    }
    const std::ptrdiff_t mid = a + (b - a) / 2, n = mid + m;
    std::ptrdiff_t start, r;
    if (m > mid) {
        start = n - b;
        r = mid;
    } else {
        start = a;
        r = m;
    }
    const std::ptrdiff_t p = n - 1;
    while (start < r) {
        const std::ptrdiff_t c = start + (r - start) / 2;
        if (!s.less(p - c, c)) start = c + 1; else r = c;
    }
    const std::ptrdiff_t end = n - start;
    if (start < m && m < end) rotate(s, start, m, end);
    if (a < start && start < mid) symMerge(s, a, start, mid);
    if (mid < end && end < b) symMerge(s, mid, end, b);
}

template <class S>
void stableSortInPlace(const S& s, std::ptrdiff_t n)
{
    constexpr std::ptrdiff_t kRun = 20;
    std::ptrdiff_t a = 0;
    for (; a + kRun <= n; a += kRun) insertionSort(s, a, a + kRun);
    insertionSort(s, a, n);
    for (std::ptrdiff_t run = kRun; run < n; run *= 2) {
        std::ptrdiff_t lo = 0;
        for (; lo + 2 * run <= n; lo += 2 * run) symMerge(s, lo, lo + run, lo + 2 * run);
        if (lo + run < n) symMerge(s, lo, lo + run, n);
    }
}

template <bool Descend>
IppStatus sortFloats(Ipp32f* v, int* idx, bool withIndex, int len)
{
    if (v == nullptr || (withIndex && idx == nullptr)) return ippStsNullPtrErr;
    if (len < 1) return ippStsSizeErr;
    const std::ptrdiff_t n = len;
    std::uint64_t* a = reinterpret_cast<std::uint64_t*>(ippsMalloc_64f(len));
    std::uint64_t* b = a == nullptr ? nullptr : reinterpret_cast<std::uint64_t*>(ippsMalloc_64f(len));
    if (b == nullptr) {
        ippsFree(a);
        if (withIndex)
            for (std::ptrdiff_t i = 0; i < n; ++i) idx[i] = static_cast<int>(i);
        stableSortInPlace(Sequence<Descend>{v, withIndex ? idx : nullptr}, n);
        return ippStsNoErr;
    }
    for (std::ptrdiff_t i = 0; i < n; ++i) {
        std::uint32_t bits;
        std::memcpy(&bits, &v[i], sizeof bits);
        const std::uint32_t payload = withIndex ? static_cast<std::uint32_t>(i) : bits;
        a[i] = (static_cast<std::uint64_t>(sortKey<Descend>(v[i])) << 32) | payload;
    }
    const std::uint64_t* sorted = radixSort(a, b, n);
    if (withIndex) {
        // The values gathered into the other buffer, then copied back.
        Ipp32f* values = reinterpret_cast<Ipp32f*>(sorted == a ? b : a);
        for (std::ptrdiff_t k = 0; k < n; ++k) {
            const std::uint32_t from = static_cast<std::uint32_t>(sorted[k]);
            idx[k] = static_cast<int>(from);
            values[k] = v[from];
        }
        std::memcpy(v, values, sizeof(Ipp32f) * static_cast<std::size_t>(n));
    } else {
        for (std::ptrdiff_t k = 0; k < n; ++k) {
            const std::uint32_t bits = static_cast<std::uint32_t>(sorted[k]);
            std::memcpy(&v[k], &bits, sizeof bits);
        }
    }
    ippsFree(a);
    ippsFree(b);
    return ippStsNoErr;
}

}  // namespace

IppStatus ippsSortAscend_32f_I(Ipp32f* pSrcDst, int len) { return sortFloats<false>(pSrcDst, nullptr, false, len); }
IppStatus ippsSortDescend_32f_I(Ipp32f* pSrcDst, int len) { return sortFloats<true>(pSrcDst, nullptr, false, len); }
IppStatus ippsSortIndexAscend_32f_I(Ipp32f* pSrcDst, int* pDstIdx, int len)
{
    return sortFloats<false>(pSrcDst, pDstIdx, true, len);
}
IppStatus ippsSortIndexDescend_32f_I(Ipp32f* pSrcDst, int* pDstIdx, int len)
{
    return sortFloats<true>(pSrcDst, pDstIdx, true, len);
}

}  // namespace PICTOREL_ISA_NAMESPACE
