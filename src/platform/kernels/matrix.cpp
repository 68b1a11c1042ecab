// Small matrices on three pieces: one strided copy (copies and
// transposition), one element-wise walk (sums, multiples, identity) and one
// product (the four products), with the LU factorisation the inversion and
// the decomposition share.
#include "platform/kernels/kernel.h"

#include <cmath>
#include <utility>

#include "platform/matrix.h"
#include "platform/memory.h"

namespace PICTOREL_ISA_NAMESPACE {
namespace {

// A strided matrix: element (i, j) at i * rs + j * cs bytes from p, and
// matrix k of an array at k * ms.
template <class T>
struct View {
    using Byte = std::conditional_t<std::is_const_v<T>, const unsigned char, unsigned char>;
    T* p;
    std::ptrdiff_t rs, cs;
    T& at(std::ptrdiff_t i, std::ptrdiff_t j) const
    {
        return *reinterpret_cast<T*>(reinterpret_cast<Byte*>(p) + i * rs + j * cs);
    }
    // The lowest and one past the highest byte of rows x cols elements.
    std::uintptr_t first() const { return reinterpret_cast<std::uintptr_t>(p); }
    std::uintptr_t last(std::ptrdiff_t rows, std::ptrdiff_t cols) const
    {
        return first() + static_cast<std::uintptr_t>((rows - 1) * rs + (cols - 1) * cs) + sizeof(T);
    }
};

template <class T>
View<T> view(T* p, int rs, int cs)
{
    return View<T>{p, rs, cs};
}

template <class T>
bool strideOk(int s)
{
    return s > 0 && s % static_cast<int>(sizeof(T)) == 0;
}

template <class A, class B>
bool overlaps(const View<A>& a, std::ptrdiff_t ar, std::ptrdiff_t ac, const View<B>& b, std::ptrdiff_t br,
              std::ptrdiff_t bc)
{
    return a.first() < b.last(br, bc) && b.first() < a.last(ar, ac);
}

// Scratch of `count` elements from the allocator, or null when it is not
// obtained or its byte count does not fit the allocator's int.
template <class U>
U* scratch(std::int64_t count)
{
    if (count > std::numeric_limits<int>::max() / static_cast<std::int64_t>(sizeof(U))) return nullptr;
    return static_cast<U*>(ippMalloc(static_cast<int>(count * static_cast<std::int64_t>(sizeof(U)))));
}

// Bits of an element, so that copies keep every pattern (signalling NaNs too).
template <class T>
using Bits = std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>;

// dst(i, j) = src(i, j) for rows x cols, as bits; through a temporary when
// the two overlap. Returns ippStsMemAllocErr when no temporary is obtained.
template <class T>
IppStatus copyBits(View<const T> src, View<T> dst, std::ptrdiff_t rows, std::ptrdiff_t cols)
{
    using U = Bits<T>;
    const View<const U> s{reinterpret_cast<const U*>(src.p), src.rs, src.cs};
    const View<U> d{reinterpret_cast<U*>(dst.p), dst.rs, dst.cs};
    if (!overlaps(s, rows, cols, d, rows, cols)) {
        for (std::ptrdiff_t i = 0; i < rows; ++i)
            for (std::ptrdiff_t j = 0; j < cols; ++j) d.at(i, j) = s.at(i, j);
        return ippStsNoErr;
    }
    U* tmp = scratch<U>(static_cast<std::int64_t>(rows) * cols);
    if (tmp == nullptr) return ippStsMemAllocErr;
    for (std::ptrdiff_t i = 0; i < rows; ++i)
        for (std::ptrdiff_t j = 0; j < cols; ++j) tmp[i * cols + j] = s.at(i, j);
    for (std::ptrdiff_t i = 0; i < rows; ++i)
        for (std::ptrdiff_t j = 0; j < cols; ++j) d.at(i, j) = tmp[i * cols + j];
    ippFree(tmp);
    return ippStsNoErr;
}

// The register tile of the product: kTileRows rows of kTileCols
// accumulators, held in vector registers (kLanes doubles each) across the
// k loop. The shape is the instruction set's (what its registers hold); the
// bits are not: every element is the same sum over k in increasing order,
// one multiply and one add at a time, whatever the tile.
#if defined(PICTOREL_ISA_avx512)
constexpr int kLanes = 8;
#elif defined(PICTOREL_ISA_avx2)
constexpr int kLanes = 4;
#else
constexpr int kLanes = 2;
#endif
constexpr int kTileCols = 2 * kLanes;
constexpr int kTileRows = sizeof(void*) == 8 ? (kLanes == 2 ? 4 : 6) : 2;
// Blocking: a block of kBand rows of A and kDepth of its columns is packed
// as doubles, tile by tile, and serves kWide columns of the result, strip
// by strip, each strip's kDepth x kTileCols panel of B packed as doubles in
// turn; the kBand x kWide partial sums wait between blocks of k. All of it
// lives on the stack (at most about 53 KB), so the product obtains no
// memory.
constexpr std::ptrdiff_t kDepth = 128;
constexpr std::ptrdiff_t kBand = 4 * kTileRows;
constexpr std::ptrdiff_t kWide = 64;
static_assert(kWide % kTileCols == 0);

// kLanes doubles side by side (the compiler's generic vectors: element-wise
// IEEE operations, never fused).
typedef double Lanes __attribute__((vector_size(kLanes * sizeof(double))));
constexpr int kTileVectors = kTileCols / kLanes;

// acc[r][j] += sum over k < depth of ap[k][r] * bp[k][j], k increasing, for
// the R x kTileCols tile whose running sums are in acc (rows kWide apart),
// or acc = that sum from 0 when `first`. ap holds R doubles per k, bp
// kTileCols doubles per k.
template <int R>
void tile(const double* __restrict ap, const double* __restrict bp, std::ptrdiff_t depth, double* __restrict acc,
          bool first)
{
    Lanes c[R][kTileVectors];
    for (int r = 0; r < R; ++r)
        for (int v = 0; v < kTileVectors; ++v) {
            if (first)
                c[r][v] = Lanes{};
            else
                std::memcpy(&c[r][v], acc + r * kWide + v * kLanes, sizeof(Lanes));
        }
    for (std::ptrdiff_t k = 0; k < depth; ++k) {
        Lanes b[kTileVectors];
        std::memcpy(b, bp + k * kTileCols, sizeof b);
        for (int r = 0; r < R; ++r) {
            const double x = ap[k * R + r];
            for (int v = 0; v < kTileVectors; ++v) c[r][v] += x * b[v];
        }
    }
    for (int r = 0; r < R; ++r)
        for (int v = 0; v < kTileVectors; ++v) std::memcpy(acc + r * kWide + v * kLanes, &c[r][v], sizeof(Lanes));
}

template <int... R>
void tileOf(int rows, const double* ap, const double* bp, std::ptrdiff_t depth, double* acc, bool first,
            std::integer_sequence<int, R...>)
{
    // rows is in [1, kTileRows]: the tile of exactly that many rows.
    ((rows == R + 1 ? tile<R + 1>(ap, bp, depth, acc, first) : void()), ...);
}

// dst[0..n) = the n elements of a matrix row from `src`, `step` bytes apart,
// as doubles.
template <class T>
void widen(const T* src, std::ptrdiff_t step, std::ptrdiff_t n, double* __restrict dst)
{
    if (step == static_cast<std::ptrdiff_t>(sizeof(T))) {
        const T* __restrict s = src;
        for (std::ptrdiff_t j = 0; j < n; ++j) dst[j] = static_cast<double>(s[j]);
        return;
    }
    const unsigned char* s = reinterpret_cast<const unsigned char*>(src);
    for (std::ptrdiff_t j = 0; j < n; ++j) dst[j] = static_cast<double>(*reinterpret_cast<const T*>(s + j * step));
}

// Products of tiny matrices (up to kTinyCols columns and kTinyInner terms)
// skip the packing: each row of C keeps its C running sums in registers.
constexpr std::ptrdiff_t kTinyCols = 4;
constexpr std::ptrdiff_t kTinyInner = 8;

template <int C, class T>
__attribute__((noinline)) void productTiny(View<const T> a, View<const T> b, View<T> c, std::ptrdiff_t rows, std::ptrdiff_t inner)
{
    for (std::ptrdiff_t i = 0; i < rows; ++i) {
        double acc[C] = {};
        for (std::ptrdiff_t k = 0; k < inner; ++k) {
            const double x = static_cast<double>(a.at(i, k));
            for (int j = 0; j < C; ++j) acc[j] += x * static_cast<double>(b.at(k, j));
        }
        for (int j = 0; j < C; ++j) c.at(i, j) = static_cast<T>(acc[j]);
    }
}

template <class T, int... C>
void productTinyOf(View<const T> a, View<const T> b, View<T> c, std::ptrdiff_t rows, std::ptrdiff_t inner,
                   std::ptrdiff_t cols, std::integer_sequence<int, C...>)
{
    ((cols == C + 1 ? productTiny<C + 1>(a, b, c, rows, inner) : void()), ...);
}

// c = a . b with a rows x inner, b inner x cols; each element sums the
// exact (32f) or rounded (64f) double products over k in increasing order,
// from 0, in double, and is rounded once to T.
//
// The sum of an element does not depend on how the work is cut, so the
// product runs on register tiles over the blocks above. A product narrower
// than a tile (a matrix times a vector) is computed as its transpose,
// b' . a', which has the same products (x * y == y * x) in the same order.
template <class T>
__attribute__((noinline)) void productBlocked(View<const T> a, View<const T> b, View<T> c, std::ptrdiff_t rows,
                                              std::ptrdiff_t inner, std::ptrdiff_t cols)
{
    alignas(64) double ap[kBand * kDepth];
    alignas(64) double bp[kDepth * kTileCols];
    alignas(64) double acc[kBand * kWide];
    for (std::ptrdiff_t w0 = 0; w0 < cols; w0 += kWide) {
        const std::ptrdiff_t nw = cols - w0 < kWide ? cols - w0 : kWide;
        for (std::ptrdiff_t i0 = 0; i0 < rows; i0 += kBand) {
            const std::ptrdiff_t ni = rows - i0 < kBand ? rows - i0 : kBand;
            for (std::ptrdiff_t k0 = 0; k0 < inner; k0 += kDepth) {
                const std::ptrdiff_t depth = inner - k0 < kDepth ? inner - k0 : kDepth;
                // A's block, tile by tile: tile r0 holds nr doubles per k.
                for (std::ptrdiff_t r0 = 0; r0 < ni; r0 += kTileRows) {
                    const std::ptrdiff_t nr = ni - r0 < kTileRows ? ni - r0 : kTileRows;
                    double* __restrict t = ap + r0 * depth;
                    for (std::ptrdiff_t k = 0; k < depth; ++k)
                        for (std::ptrdiff_t r = 0; r < nr; ++r)
                            t[k * nr + r] = static_cast<double>(a.at(i0 + r0 + r, k0 + k));
                }
                for (std::ptrdiff_t j0 = 0; j0 < nw; j0 += kTileCols) {
                    // B's panel; the columns past the matrix repeat its first
                    // column (their sums are never stored).
                    const std::ptrdiff_t nc = nw - j0 < kTileCols ? nw - j0 : kTileCols;
                    for (std::ptrdiff_t k = 0; k < depth; ++k) {
                        double* row = bp + k * kTileCols;
                        widen(&b.at(k0 + k, w0 + j0), b.cs, nc, row);
                        for (std::ptrdiff_t j = nc; j < kTileCols; ++j) row[j] = row[0];
                    }
                    for (std::ptrdiff_t r0 = 0; r0 < ni; r0 += kTileRows) {
                        const int nr = static_cast<int>(ni - r0 < kTileRows ? ni - r0 : kTileRows);
                        tileOf(nr, ap + r0 * depth, bp, depth, acc + r0 * kWide + j0, k0 == 0,
                               std::make_integer_sequence<int, kTileRows>{});
                    }
                }
            }
            for (std::ptrdiff_t i = 0; i < ni; ++i)
                for (std::ptrdiff_t j = 0; j < nw; ++j) c.at(i0 + i, w0 + j) = static_cast<T>(acc[i * kWide + j]);
        }
    }
}

template <class T>
void productInto(View<const T> a, View<const T> b, View<T> c, std::ptrdiff_t rows, std::ptrdiff_t inner,
                 std::ptrdiff_t cols)
{
    if (cols <= kTinyCols && inner <= kTinyInner) {
        productTinyOf(a, b, c, rows, inner, cols, std::make_integer_sequence<int, kTinyCols>{});
        return;
    }
    if (cols < kTileCols && rows > cols) {
        const View<const T> at{a.p, a.cs, a.rs}, bt{b.p, b.cs, b.rs};
        const View<T> ct{c.p, c.cs, c.rs};
        productBlocked(bt, at, ct, cols, inner, rows);
        return;
    }
    productBlocked(a, b, c, rows, inner, cols);
}

// The product, through a temporary when the destination overlaps a source
// (ippStsMemAllocErr when none is obtained, nothing written).
template <class T>
IppStatus product(View<const T> a, View<const T> b, View<T> c, std::ptrdiff_t rows, std::ptrdiff_t inner,
                  std::ptrdiff_t cols)
{
    const bool alias = overlaps(c, rows, cols, a, rows, inner) || overlaps(c, rows, cols, b, inner, cols);
    if (!alias) {
        productInto(a, b, c, rows, inner, cols);
        return ippStsNoErr;
    }
    T* tmp = scratch<T>(static_cast<std::int64_t>(rows) * cols);
    if (tmp == nullptr) return ippStsMemAllocErr;
    const View<T> out{tmp, static_cast<std::ptrdiff_t>(cols * sizeof(T)), static_cast<std::ptrdiff_t>(sizeof(T))};
    productInto(a, b, out, rows, inner, cols);
    const View<const T> t{tmp, out.rs, out.cs};
    for (std::ptrdiff_t i = 0; i < rows; ++i)
        for (std::ptrdiff_t j = 0; j < cols; ++j) c.at(i, j) = t.at(i, j);
    ippFree(tmp);
    return ippStsNoErr;
}

template <class T>
IppStatus checkProduct(const T* p1, int s11, int s12, int w1, int h1, const T* p2, int s21, int s22, int w2,
                       int h2, const T* d, int ds1, int ds2, bool sizesMatch)
{
    if (p1 == nullptr || p2 == nullptr || d == nullptr) return ippStsNullPtrErr;
    if (w1 < 1 || h1 < 1 || w2 < 1 || h2 < 1) return ippStsSizeErr;
    if (!strideOk<T>(s11) || !strideOk<T>(s12) || !strideOk<T>(s21) || !strideOk<T>(s22) || !strideOk<T>(ds1) ||
        !strideOk<T>(ds2))
        return ippStsStrideMatrixErr;
    return sizesMatch ? ippStsNoErr : ippStsSizeMatchMatrixErr;
}

// Element-wise over rows x cols of `count` matrices: f(i, j, k).
template <class F>
void eachElement(std::ptrdiff_t rows, std::ptrdiff_t cols, std::ptrdiff_t count, F f)
{
    for (std::ptrdiff_t k = 0; k < count; ++k)
        for (std::ptrdiff_t i = 0; i < rows; ++i)
            for (std::ptrdiff_t j = 0; j < cols; ++j) f(i, j, k);
}

template <class T>
constexpr double kEpsilon = sizeof(T) == 4 ? 1.0 / 8388608.0 : 1.0 / 4503599627370496.0;

// LU with row partial pivoting of the n x n matrix in `a` (already holding
// the source), the pivot of step k handed to pivot(k, p). Singular when the
// pivot is at or below `threshold`.
template <class T, class Pivot>
IppStatus factor(View<T> a, std::ptrdiff_t n, double threshold, Pivot pivot)
{
    // Rows of consecutive elements that do not overlap are updated as
    // arrays (the same operations, element by element).
    const bool contiguous = a.cs == static_cast<std::ptrdiff_t>(sizeof(T)) &&
                            a.rs >= n * static_cast<std::ptrdiff_t>(sizeof(T));
    for (std::ptrdiff_t k = 0; k < n; ++k) {
        std::ptrdiff_t p = k;
        double best = std::fabs(static_cast<double>(a.at(k, k)));
        for (std::ptrdiff_t i = k + 1; i < n; ++i) {
            const double v = std::fabs(static_cast<double>(a.at(i, k)));
            if (v > best) best = v, p = i;
        }
        pivot(k, p);
        if (!(best > threshold)) return ippStsSingularErr;
        if (p != k)
            for (std::ptrdiff_t j = 0; j < n; ++j) {
                const T t = a.at(k, j);
                a.at(k, j) = a.at(p, j);
                a.at(p, j) = t;
            }
        const double u = static_cast<double>(a.at(k, k));
        for (std::ptrdiff_t i = k + 1; i < n; ++i) {
            const T l = static_cast<T>(static_cast<double>(a.at(i, k)) / u);
            a.at(i, k) = l;
            if (contiguous) {
                T* __restrict ri = &a.at(i, 0);
                const T* __restrict rk = &a.at(k, 0);
                for (std::ptrdiff_t j = k + 1; j < n; ++j)
                    ri[j] = static_cast<T>(static_cast<double>(ri[j]) - static_cast<double>(l) * static_cast<double>(rk[j]));
            } else {
                for (std::ptrdiff_t j = k + 1; j < n; ++j)
                    a.at(i, j) = static_cast<T>(static_cast<double>(a.at(i, j)) -
                                                static_cast<double>(l) * static_cast<double>(a.at(k, j)));
            }
        }
    }
    return ippStsNoErr;
}

// The singularity threshold n * eps * max |a_ij|, or a negative value when
// the maximum is 0 or not finite (the matrix is then singular).
template <class T>
double threshold(View<const T> a, std::ptrdiff_t n)
{
    double m = 0;
    bool finite = true;
    for (std::ptrdiff_t i = 0; i < n; ++i)
        for (std::ptrdiff_t j = 0; j < n; ++j) {
            const double v = std::fabs(static_cast<double>(a.at(i, j)));
            if (!(v <= 1.7976931348623157e308)) finite = false;
            m = v > m ? v : m;
        }
    if (!finite || m == 0) return -1;
    return static_cast<double>(n) * kEpsilon<T> * m;
}

// Solves L U x = P b in place in x for m right-hand sides at once (n rows
// of m doubles) from the factors in `lu` and the pivots pivotAt(k). Each
// column gets the operations of a solve of its own, in the same order.
template <class T, class PivotAt>
void solve(View<const T> lu, std::ptrdiff_t n, PivotAt pivotAt, double* x, std::ptrdiff_t m)
{
    for (std::ptrdiff_t k = 0; k < n; ++k) {
        const std::ptrdiff_t p = pivotAt(k);
        if (p == k) continue;
        double* __restrict xk = x + k * m;
        double* __restrict xp = x + p * m;
        for (std::ptrdiff_t c = 0; c < m; ++c) {
            const double t = xk[c];
            xk[c] = xp[c];
            xp[c] = t;
        }
    }
    for (std::ptrdiff_t i = 1; i < n; ++i) {
        double* __restrict xi = x + i * m;
        for (std::ptrdiff_t j = 0; j < i; ++j) {
            const double l = static_cast<double>(lu.at(i, j));
            const double* __restrict xj = x + j * m;
            for (std::ptrdiff_t c = 0; c < m; ++c) xi[c] -= l * xj[c];
        }
    }
    for (std::ptrdiff_t i = n - 1; i >= 0; --i) {
        double* __restrict xi = x + i * m;
        for (std::ptrdiff_t j = i + 1; j < n; ++j) {
            const double u = static_cast<double>(lu.at(i, j));
            const double* __restrict xj = x + j * m;
            for (std::ptrdiff_t c = 0; c < m; ++c) xi[c] -= u * xj[c];
        }
        const double d = static_cast<double>(lu.at(i, i));
        for (std::ptrdiff_t c = 0; c < m; ++c) xi[c] /= d;
    }
}

// The inversion solves for the columns of the identity kSolveColumns at a
// time.
constexpr std::ptrdiff_t kSolveColumns = 64;

template <class T>
IppStatus invert(const T* pSrc, int s1, int s2, T* pBuffer, T* pDst, int d1, int d2, int n)
{
    if (pSrc == nullptr || pBuffer == nullptr || pDst == nullptr) return ippStsNullPtrErr;
    if (n < 1) return ippStsSizeErr;
    if (!strideOk<T>(s1) || !strideOk<T>(s2) || !strideOk<T>(d1) || !strideOk<T>(d2)) return ippStsStrideMatrixErr;
    const View<const T> src = view(pSrc, s1, s2);
    const double limit = threshold(src, n);
    const std::ptrdiff_t nn = n;
    const View<T> lu{pBuffer, static_cast<std::ptrdiff_t>(nn * sizeof(T)), static_cast<std::ptrdiff_t>(sizeof(T))};
    T* pivots = pBuffer + nn * nn;
    if (limit < 0) return ippStsSingularErr;
    eachElement(nn, nn, 1, [&](std::ptrdiff_t i, std::ptrdiff_t j, std::ptrdiff_t) { lu.at(i, j) = src.at(i, j); });
    const IppStatus st = factor(lu, nn, limit, [&](std::ptrdiff_t k, std::ptrdiff_t p) { pivots[k] = static_cast<T>(p); });
    if (st != ippStsNoErr) return st;
    const std::ptrdiff_t width = nn < kSolveColumns ? nn : kSolveColumns;
    double* x = scratch<double>(static_cast<std::int64_t>(nn) * width);
    if (x == nullptr) return ippStsMemAllocErr;
    const View<T> dst = view(pDst, d1, d2);
    const View<const T> factors{pBuffer, lu.rs, lu.cs};
    for (std::ptrdiff_t j0 = 0; j0 < nn; j0 += width) {
        const std::ptrdiff_t m = nn - j0 < width ? nn - j0 : width;
        for (std::ptrdiff_t i = 0; i < nn; ++i)
            for (std::ptrdiff_t c = 0; c < m; ++c) x[i * m + c] = i == j0 + c ? 1.0 : 0.0;
        solve(factors, nn, [&](std::ptrdiff_t k) { return static_cast<std::ptrdiff_t>(pivots[k]); }, x, m);
        for (std::ptrdiff_t i = 0; i < nn; ++i)
            for (std::ptrdiff_t c = 0; c < m; ++c) dst.at(i, j0 + c) = static_cast<T>(x[i * m + c]);
    }
    ippFree(x);
    return ippStsNoErr;
}

// The three 64f products of a matrix (transposed or not) with a matrix or a
// vector, and the 32f matrix product: operand a is rows x inner.
template <class T>
IppStatus mulMatrix(const T* p1, int s11, int s12, int w1, int h1, const T* p2, int s21, int s22, int w2, int h2,
                    T* d, int ds1, int ds2, bool transposed)
{
    const int rows = transposed ? w1 : h1, inner = transposed ? h1 : w1;
    const IppStatus st = checkProduct(p1, s11, s12, w1, h1, p2, s21, s22, w2, h2, d, ds1, ds2, inner == h2);
    if (st != ippStsNoErr) return st;
    const View<const T> a = transposed ? view(p1, s12, s11) : view(p1, s11, s12);
    return product(a, view(p2, s21, s22), view(d, ds1, ds2), rows, inner, w2);
}

template <class T>
IppStatus mulVector(const T* p1, int s11, int s12, int w1, int h1, const T* p2, int s22, int len, T* d, int ds2,
                    bool transposed)
{
    const int rows = transposed ? w1 : h1, inner = transposed ? h1 : w1;
    const int unit = static_cast<int>(sizeof(T));
    const IppStatus st = checkProduct(p1, s11, s12, w1, h1, p2, s22, unit, 1, len, d, ds2, unit, inner == len);
    if (st != ippStsNoErr) return st;
    const View<const T> a = transposed ? view(p1, s12, s11) : view(p1, s11, s12);
    return product(a, view(p2, s22, unit), view(d, ds2, unit), rows, inner, 1);
}

template <bool Subtract>
IppStatus addSub(const Ipp32f* p1, int s11, int s12, const Ipp32f* p2, int s21, int s22, Ipp32f* d, int ds1,
                 int ds2, int w, int h)
{
    if (p1 == nullptr || p2 == nullptr || d == nullptr) return ippStsNullPtrErr;
    if (w < 1 || h < 1) return ippStsSizeErr;
    if (!strideOk<Ipp32f>(s11) || !strideOk<Ipp32f>(s12) || !strideOk<Ipp32f>(s21) || !strideOk<Ipp32f>(s22) ||
        !strideOk<Ipp32f>(ds1) || !strideOk<Ipp32f>(ds2))
        return ippStsStrideMatrixErr;
    const View<const Ipp32f> a = view(p1, s11, s12), b = view(p2, s21, s22);
    const View<Ipp32f> c = view(d, ds1, ds2);
    eachElement(h, w, 1, [&](std::ptrdiff_t i, std::ptrdiff_t j, std::ptrdiff_t) {
        const float x = a.at(i, j), y = b.at(i, j);
        c.at(i, j) = Subtract ? x - y : x + y;
    });
    return ippStsNoErr;
}

}  // namespace

IppStatus ippmCopy_ma_32f_SS(const Ipp32f* pSrc, int srcStride0, int srcStride1, int srcStride2, Ipp32f* pDst,
                             int dstStride0, int dstStride1, int dstStride2, int width, int height, int count)
{
    if (pSrc == nullptr || pDst == nullptr) return ippStsNullPtrErr;
    if (width < 1 || height < 1) return ippStsSizeErr;
    if (!strideOk<Ipp32f>(srcStride1) || !strideOk<Ipp32f>(srcStride2) || !strideOk<Ipp32f>(dstStride1) ||
        !strideOk<Ipp32f>(dstStride2) || (count > 1 && (!strideOk<Ipp32f>(srcStride0) || !strideOk<Ipp32f>(dstStride0))))
        return ippStsStrideMatrixErr;
    if (count < 1) return ippStsCountMatrixErr;
    for (int k = 0; k < count; ++k) {
        const std::ptrdiff_t so = static_cast<std::ptrdiff_t>(k) * (count > 1 ? srcStride0 : 0);
        const std::ptrdiff_t dof = static_cast<std::ptrdiff_t>(k) * (count > 1 ? dstStride0 : 0);
        const View<const Ipp32f> s{reinterpret_cast<const Ipp32f*>(reinterpret_cast<const unsigned char*>(pSrc) + so),
                                   srcStride1, srcStride2};
        const View<Ipp32f> d{reinterpret_cast<Ipp32f*>(reinterpret_cast<unsigned char*>(pDst) + dof), dstStride1,
                             dstStride2};
        const IppStatus st = copyBits(s, d, height, width);
        if (st != ippStsNoErr) return st;
    }
    return ippStsNoErr;
}

IppStatus ippmMul_mm_32f(const Ipp32f* pSrc1, int src1Stride1, int src1Stride2, int src1Width, int src1Height,
                         const Ipp32f* pSrc2, int src2Stride1, int src2Stride2, int src2Width, int src2Height,
                         Ipp32f* pDst, int dstStride1, int dstStride2)
{
    return mulMatrix(pSrc1, src1Stride1, src1Stride2, src1Width, src1Height, pSrc2, src2Stride1, src2Stride2,
                     src2Width, src2Height, pDst, dstStride1, dstStride2, false);
}

IppStatus ippmMul_tm_64f(const Ipp64f* pSrc1, int src1Stride1, int src1Stride2, int src1Width, int src1Height,
                         const Ipp64f* pSrc2, int src2Stride1, int src2Stride2, int src2Width, int src2Height,
                         Ipp64f* pDst, int dstStride1, int dstStride2)
{
    return mulMatrix(pSrc1, src1Stride1, src1Stride2, src1Width, src1Height, pSrc2, src2Stride1, src2Stride2,
                     src2Width, src2Height, pDst, dstStride1, dstStride2, true);
}

IppStatus ippmMul_tv_64f(const Ipp64f* pSrc1, int src1Stride1, int src1Stride2, int src1Width, int src1Height,
                         const Ipp64f* pSrc2, int src2Stride2, int src2Len, Ipp64f* pDst, int dstStride2)
{
    return mulVector(pSrc1, src1Stride1, src1Stride2, src1Width, src1Height, pSrc2, src2Stride2, src2Len, pDst,
                     dstStride2, true);
}

IppStatus ippmMul_mv_64f(const Ipp64f* pSrc1, int src1Stride1, int src1Stride2, int src1Width, int src1Height,
                         const Ipp64f* pSrc2, int src2Stride2, int src2Len, Ipp64f* pDst, int dstStride2)
{
    return mulVector(pSrc1, src1Stride1, src1Stride2, src1Width, src1Height, pSrc2, src2Stride2, src2Len, pDst,
                     dstStride2, false);
}

IppStatus ippmMul_mc_32f(const Ipp32f* pSrc, int srcStride1, int srcStride2, Ipp32f val, Ipp32f* pDst,
                         int dstStride1, int dstStride2, int width, int height)
{
    if (pSrc == nullptr || pDst == nullptr) return ippStsNullPtrErr;
    if (width < 1 || height < 1) return ippStsSizeErr;
    if (!strideOk<Ipp32f>(srcStride1) || !strideOk<Ipp32f>(srcStride2) || !strideOk<Ipp32f>(dstStride1) ||
        !strideOk<Ipp32f>(dstStride2))
        return ippStsStrideMatrixErr;
    const View<const Ipp32f> s = view(pSrc, srcStride1, srcStride2);
    const View<Ipp32f> d = view(pDst, dstStride1, dstStride2);
    eachElement(height, width, 1, [&](std::ptrdiff_t i, std::ptrdiff_t j, std::ptrdiff_t) { d.at(i, j) = s.at(i, j) * val; });
    return ippStsNoErr;
}

IppStatus ippmAdd_mm_32f(const Ipp32f* pSrc1, int src1Stride1, int src1Stride2, const Ipp32f* pSrc2, int src2Stride1,
                         int src2Stride2, Ipp32f* pDst, int dstStride1, int dstStride2, int width, int height)
{
    return addSub<false>(pSrc1, src1Stride1, src1Stride2, pSrc2, src2Stride1, src2Stride2, pDst, dstStride1,
                         dstStride2, width, height);
}

IppStatus ippmSub_mm_32f(const Ipp32f* pSrc1, int src1Stride1, int src1Stride2, const Ipp32f* pSrc2, int src2Stride1,
                         int src2Stride2, Ipp32f* pDst, int dstStride1, int dstStride2, int width, int height)
{
    return addSub<true>(pSrc1, src1Stride1, src1Stride2, pSrc2, src2Stride1, src2Stride2, pDst, dstStride1,
                        dstStride2, width, height);
}

IppStatus ippmLoadIdentity_ma_32f(Ipp32f* pDst, int dstStride0, int dstStride1, int dstStride2, int width, int height,
                                  int count)
{
    if (pDst == nullptr) return ippStsNullPtrErr;
    if (width < 1 || height < 1) return ippStsSizeErr;
    if (!strideOk<Ipp32f>(dstStride1) || !strideOk<Ipp32f>(dstStride2) || (count > 1 && !strideOk<Ipp32f>(dstStride0)))
        return ippStsStrideMatrixErr;
    if (count < 1) return ippStsCountMatrixErr;
    const View<Ipp32f> d = view(pDst, dstStride1, dstStride2);
    const std::ptrdiff_t ms = count > 1 ? dstStride0 : 0;
    eachElement(height, width, count, [&](std::ptrdiff_t i, std::ptrdiff_t j, std::ptrdiff_t k) {
        *reinterpret_cast<Ipp32f*>(reinterpret_cast<unsigned char*>(&d.at(i, j)) + k * ms) = i == j ? 1.0f : 0.0f;
    });
    return ippStsNoErr;
}

IppStatus ippmTranspose_m_32f(const Ipp32f* pSrc, int srcStride1, int srcStride2, int width, int height, Ipp32f* pDst,
                              int dstStride1, int dstStride2)
{
    if (pSrc == nullptr || pDst == nullptr) return ippStsNullPtrErr;
    if (width < 1 || height < 1) return ippStsSizeErr;
    if (!strideOk<Ipp32f>(srcStride1) || !strideOk<Ipp32f>(srcStride2) || !strideOk<Ipp32f>(dstStride1) ||
        !strideOk<Ipp32f>(dstStride2))
        return ippStsStrideMatrixErr;
    // The transpose is the copy into the destination read with its strides swapped.
    return copyBits(view(pSrc, srcStride1, srcStride2), view(pDst, dstStride2, dstStride1), height, width);
}

IppStatus ippmInvert_m_32f(const Ipp32f* pSrc, int srcStride1, int srcStride2, Ipp32f* pBuffer, Ipp32f* pDst,
                           int dstStride1, int dstStride2, int widthHeight)
{
    return invert(pSrc, srcStride1, srcStride2, pBuffer, pDst, dstStride1, dstStride2, widthHeight);
}

IppStatus ippmInvert_m_64f(const Ipp64f* pSrc, int srcStride1, int srcStride2, Ipp64f* pBuffer, Ipp64f* pDst,
                           int dstStride1, int dstStride2, int widthHeight)
{
    return invert(pSrc, srcStride1, srcStride2, pBuffer, pDst, dstStride1, dstStride2, widthHeight);
}

IppStatus ippmLUDecomp_m_32f(const Ipp32f* pSrc, int srcStride1, int srcStride2, int* pDstIndex, Ipp32f* pDst,
                             int dstStride1, int dstStride2, int widthHeight)
{
    if (pSrc == nullptr || pDstIndex == nullptr || pDst == nullptr) return ippStsNullPtrErr;
    if (widthHeight < 1) return ippStsSizeErr;
    if (!strideOk<Ipp32f>(srcStride1) || !strideOk<Ipp32f>(srcStride2) || !strideOk<Ipp32f>(dstStride1) ||
        !strideOk<Ipp32f>(dstStride2))
        return ippStsStrideMatrixErr;
    const View<const Ipp32f> src = view(pSrc, srcStride1, srcStride2);
    const double limit = threshold(src, widthHeight);
    if (limit < 0) return ippStsSingularErr;
    const View<Ipp32f> dst = view(pDst, dstStride1, dstStride2);
    const IppStatus st = copyBits(src, dst, widthHeight, widthHeight);
    if (st != ippStsNoErr) return st;
    return factor(dst, widthHeight, limit, [&](std::ptrdiff_t k, std::ptrdiff_t p) { pDstIndex[k] = static_cast<int>(p); });
}

IppStatus ippmLUBackSubst_mv_32f(const Ipp32f* pSrc1, int src1Stride1, int src1Stride2, const int* pSrcIndex,
                                 const Ipp32f* pSrc2, int src2Stride2, Ipp32f* pDst, int dstStride2, int widthHeight)
{
    if (pSrc1 == nullptr || pSrcIndex == nullptr || pSrc2 == nullptr || pDst == nullptr) return ippStsNullPtrErr;
    if (widthHeight < 1) return ippStsSizeErr;
    if (!strideOk<Ipp32f>(src1Stride1) || !strideOk<Ipp32f>(src1Stride2) || !strideOk<Ipp32f>(src2Stride2) ||
        !strideOk<Ipp32f>(dstStride2))
        return ippStsStrideMatrixErr;
    const std::ptrdiff_t n = widthHeight;
    const View<const Ipp32f> lu = view(pSrc1, src1Stride1, src1Stride2);
    for (std::ptrdiff_t k = 0; k < n; ++k)
        if (pSrcIndex[k] < 0 || pSrcIndex[k] >= widthHeight) return ippStsOutOfRangeErr;
    for (std::ptrdiff_t k = 0; k < n; ++k) {
        const float u = lu.at(k, k);
        if (u == 0 || !(std::fabs(u) <= 3.4028234663852886e38f)) return ippStsSingularErr;
    }
    double* x = scratch<double>(n);
    if (x == nullptr) return ippStsMemAllocErr;
    const View<const Ipp32f> b = view(pSrc2, src2Stride2, 4);
    for (std::ptrdiff_t i = 0; i < n; ++i) x[i] = b.at(i, 0);
    solve(lu, n, [&](std::ptrdiff_t k) { return static_cast<std::ptrdiff_t>(pSrcIndex[k]); }, x, 1);
    const View<Ipp32f> d = view(pDst, dstStride2, 4);
    for (std::ptrdiff_t i = 0; i < n; ++i) d.at(i, 0) = static_cast<Ipp32f>(x[i]);
    ippFree(x);
    return ippStsNoErr;
}

}  // namespace PICTOREL_ISA_NAMESPACE
