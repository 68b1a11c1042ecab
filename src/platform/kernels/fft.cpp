// The real and complex FFTs (see platform/fft.h for what they compute).
//
// The length-M complex transform is a radix-4 Stockham transform on split
// real/imaginary arrays, decimation in frequency: the stage of length
// n = 4m at stride s (n * s = M) reads element q + s (p + k m) and writes
// element q + s (4p + k), for k = 0..3, p < m, q < s, so the result comes
// out in natural order without a permutation. Stages with s >= 16 vectorise
// over q with broadcast twiddles, the first (s = 1) over p, and the second
// (s = 4) over its four values of q for each p. One radix-2 stage ends the
// transform when log2 M is odd (the real forward transform folds it into
// its post-pass). Every stage reads one buffer and writes another; the
// first reads the caller's real samples directly as complex pairs, and the
// inverse's last writes the caller's real samples.
#include "platform/kernels/kernel.h"

#include "platform/fft.h"
#include "platform/memory.h"

namespace PICTOREL_ISA_NAMESPACE {
namespace {

using namespace pictorel::platform;
using Index = std::ptrdiff_t;

const float* table(const IppsFFTSpec_R_32f* spec, std::int64_t offset)
{
    return reinterpret_cast<const float*>(reinterpret_cast<const unsigned char*>(spec) + offset);
}

// A run of `count` radix-4 butterflies. Butterfly j reads a[j IS], b[j IS],
// c[j IS], d[j IS] and writes y0[j OS] .. y3[j OS]; its twiddles are
// w[j TS] (TS = 0: one twiddle for the whole run). Every stream has its own
// restrict pointer, so the loop vectorises without run-time overlap checks.
// The inverse uses the conjugate twiddles and +i in place of -i.
template <bool Inverse, Index IS, Index OS, Index TS, Index Count = 0>
[[gnu::always_inline]] inline void butterflies4(
    const float* __restrict ar_, const float* __restrict ai_, const float* __restrict br_,
    const float* __restrict bi_, const float* __restrict cr_, const float* __restrict ci_,
    const float* __restrict dr_, const float* __restrict di_, float* __restrict y0r,
    float* __restrict y0i, float* __restrict y1r, float* __restrict y1i, float* __restrict y2r,
    float* __restrict y2i, float* __restrict y3r, float* __restrict y3i,
    const float* __restrict w1r, const float* __restrict w1i, const float* __restrict w2r,
    const float* __restrict w2i, const float* __restrict w3r, const float* __restrict w3i,
    Index count)
{
    for (Index j = 0; j < (Count > 0 ? Count : count); ++j) {
        const float ar = ar_[j * IS], ai = ai_[j * IS];
        const float br = br_[j * IS], bi = bi_[j * IS];
        const float cr = cr_[j * IS], ci = ci_[j * IS];
        const float dr = dr_[j * IS], di = di_[j * IS];
        const float c1 = w1r[j * TS], c2 = w2r[j * TS], c3 = w3r[j * TS];
        const float s1 = Inverse ? -w1i[j * TS] : w1i[j * TS];
        const float s2 = Inverse ? -w2i[j * TS] : w2i[j * TS];
        const float s3 = Inverse ? -w3i[j * TS] : w3i[j * TS];
        const float apcr = ar + cr, apci = ai + ci;
        const float amcr = ar - cr, amci = ai - ci;
        const float bpdr = br + dr, bpdi = bi + di;
        const float bmdr = br - dr, bmdi = bi - di;
        // -i (b - d) forward, +i (b - d) inverse.
        const float jr = Inverse ? -bmdi : bmdi;
        const float ji = Inverse ? bmdr : -bmdr;
        const float t1r = amcr + jr, t1i = amci + ji;
        const float t2r = apcr - bpdr, t2i = apci - bpdi;
        const float t3r = amcr - jr, t3i = amci - ji;
        y0r[j * OS] = apcr + bpdr;
        y0i[j * OS] = apci + bpdi;
        y1r[j * OS] = t1r * c1 - t1i * s1;
        y1i[j * OS] = t1r * s1 + t1i * c1;
        y2r[j * OS] = t2r * c2 - t2i * s2;
        y2i[j * OS] = t2r * s2 + t2i * c2;
        y3r[j * OS] = t3r * c3 - t3i * s3;
        y3i[j * OS] = t3r * s3 + t3i * c3;
    }
}

// One radix-4 stage of length n = 4m at stride s: butterfly (p, q) reads
// values q + s (p + k m) and writes q + s (4p + k), k = 0..3, with the
// twiddles of p. `In` and `Out` are the distances in floats between
// consecutive complex values (1 in split arrays; 2 where real and imaginary
// parts alternate, as in a real signal read as complex pairs).
//  - s = 1: one run over p (contiguous reads, outputs 4 apart);
//  - s = 4: a run of the four values of q per p (one short vector each);
//  - s >= 16: one run over q per p, with that p's twiddles.
template <bool Inverse, Index In, Index Out>
void radix4(const float* __restrict xr, const float* __restrict xi, float* __restrict yr,
            float* __restrict yi, Index s, Index m, const float* __restrict tw, Index twStride)
{
    const float* w1r = tw;
    const float* w1i = tw + twStride;
    const float* w2r = tw + 2 * twStride;
    const float* w2i = tw + 3 * twStride;
    const float* w3r = tw + 4 * twStride;
    const float* w3i = tw + 5 * twStride;
    const Index sm = s * m;
    // Value v of the source and of the destination.
    const auto x = [&](Index v, int part) { return (part ? xi : xr) + v * In; };
    const auto y = [&](Index v, int part) { return (part ? yi : yr) + v * Out; };
    if (s == 1) {
        butterflies4<Inverse, In, 4 * Out, 1>(
            x(0, 0), x(0, 1), x(sm, 0), x(sm, 1), x(2 * sm, 0), x(2 * sm, 1), x(3 * sm, 0),
            x(3 * sm, 1), y(0, 0), y(0, 1), y(1, 0), y(1, 1), y(2, 0), y(2, 1), y(3, 0), y(3, 1),
            w1r, w1i, w2r, w2i, w3r, w3i, m);
        return;
    }
    if (s == 4) {
        for (Index p = 0; p < m; ++p) {
            const Index i = 4 * p, o = 16 * p;
            butterflies4<Inverse, In, Out, 0, 4>(
                x(i, 0), x(i, 1), x(i + sm, 0), x(i + sm, 1), x(i + 2 * sm, 0), x(i + 2 * sm, 1),
                x(i + 3 * sm, 0), x(i + 3 * sm, 1), y(o, 0), y(o, 1), y(o + 4, 0), y(o + 4, 1),
                y(o + 8, 0), y(o + 8, 1), y(o + 12, 0), y(o + 12, 1), w1r + p, w1i + p, w2r + p,
                w2i + p, w3r + p, w3i + p, 4);
        }
        return;
    }
    for (Index p = 0; p < m; ++p) {
        const Index i = s * p, o = 4 * s * p;
        butterflies4<Inverse, In, Out, 0>(
            x(i, 0), x(i, 1), x(i + sm, 0), x(i + sm, 1), x(i + 2 * sm, 0), x(i + 2 * sm, 1),
            x(i + 3 * sm, 0), x(i + 3 * sm, 1), y(o, 0), y(o, 1), y(o + s, 0), y(o + s, 1),
            y(o + 2 * s, 0), y(o + 2 * s, 1), y(o + 3 * s, 0), y(o + 3 * s, 1), w1r + p, w1i + p,
            w2r + p, w2i + p, w3r + p, w3i + p, s);
    }
}

// The final radix-2 stage (length 2 at stride s = M / 2): value q and
// q + s give their sum and difference.
template <Index In, Index Out>
void radix2(const float* __restrict xr, const float* __restrict xi, float* __restrict yr,
            float* __restrict yi, Index s)
{
    const auto run = [](const float* __restrict ar, const float* __restrict ai,
                        const float* __restrict br, const float* __restrict bi,
                        float* __restrict y0r, float* __restrict y0i, float* __restrict y1r,
                        float* __restrict y1i, Index count) {
        for (Index q = 0; q < count; ++q) {
            const float a_r = ar[q * In], a_i = ai[q * In];
            const float b_r = br[q * In], b_i = bi[q * In];
            y0r[q * Out] = a_r + b_r;
            y0i[q * Out] = a_i + b_i;
            y1r[q * Out] = a_r - b_r;
            y1i[q * Out] = a_i - b_i;
        }
    };
    run(xr, xi, xr + s * In, xi + s * In, yr, yi, yr + s * Out, yi + s * Out, s);
}

// Stage t of the length-M transform (t < radix4Stages: radix 4; else the
// radix-2 stage).
template <bool Inverse, Index In, Index Out>
void runStage(const IppsFFTSpec_R_32f* spec, int t, const float* xr, const float* xi, float* yr,
              float* yi)
{
    const Index halfLength = spec->complexLength;
    if (t == spec->radix4Stages) {
        radix2<In, Out>(xr, xi, yr, yi, halfLength / 2);
        return;
    }
    const Index n = halfLength >> (2 * t);
    const Index m = n / 4;
    const Index s = halfLength / n;
    const Index twStride = ((m * 4 + 63) & ~Index{63}) / 4;
    const float* tw = table(spec, spec->stageTwiddles[t]);
    radix4<Inverse, In, Out>(xr, xi, yr, yi, s, m, tw, twStride);
}

struct Split {
    float* re;
    float* im;
};

// The first `stages` stages of the length-M complex transform from `in`
// (values `In` floats apart) into `out` (values `Out` floats apart). The
// intermediate results alternate between the split buffers p and q so that
// the one before the last is p.
template <bool Inverse, Index In, Index Out>
void complexTransform(const IppsFFTSpec_R_32f* spec, int stages, const float* inRe,
                      const float* inIm, float* outRe, float* outIm, Split p, Split q)
{
    const float* xr = inRe;
    const float* xi = inIm;
    for (int i = 1; i <= stages; ++i) {
        const Split mid = (stages - i) % 2 == 1 ? p : q;
        float* yr = i == stages ? outRe : mid.re;
        float* yi = i == stages ? outIm : mid.im;
        if (stages == 1)
            runStage<Inverse, In, Out>(spec, i - 1, xr, xi, yr, yi);
        else if (i == 1)
            runStage<Inverse, In, 1>(spec, i - 1, xr, xi, yr, yi);
        else if (i == stages)
            runStage<Inverse, 1, Out>(spec, i - 1, xr, xi, yr, yi);
        else
            runStage<Inverse, 1, 1>(spec, i - 1, xr, xi, yr, yi);
        xr = yr;
        xi = yi;
    }
}

// Forward post-pass, for `count` frequencies: from A = Z[k], B = Z[M-k] and
// w = W^k (read with steps DA, DB, DW),
//     E = (A + conj B) / 2,  O = -i (A - conj B) / 2,  T = w O,
// X[k] = E + T (Upper false) or X[M-k] = conj(E - T) (Upper true), written
// to out as consecutive (Re, Im) pairs. With Fused, the last (radix-2)
// stage of the complex transform is done here: A = a + a2 and B = b - b2.
template <Index DA, Index DB, Index DW, bool Upper, bool Fused = false>
void separate(const float* __restrict aR, const float* __restrict aI, const float* __restrict bR,
              const float* __restrict bI, const float* __restrict wR, const float* __restrict wI,
              float* __restrict out, Index count, float scale,
              const float* __restrict a2R = nullptr, const float* __restrict a2I = nullptr,
              const float* __restrict b2R = nullptr, const float* __restrict b2I = nullptr)
{
    for (Index t = 0; t < count; ++t) {
        float ar = aR[t * DA], ai = aI[t * DA];
        float br = bR[t * DB], bi = bI[t * DB];
        if constexpr (Fused) {
            ar = ar + a2R[t * DA];
            ai = ai + a2I[t * DA];
            br = br - b2R[t * DB];
            bi = bi - b2I[t * DB];
        }
        const float wr = wR[t * DW], wi = wI[t * DW];
        const float er = 0.5f * (ar + br), ei = 0.5f * (ai - bi);
        const float orr = 0.5f * (ai + bi), oi = 0.5f * (br - ar);
        const float tr = wr * orr - wi * oi;
        const float ti = wr * oi + wi * orr;
        out[2 * t] = (Upper ? er - tr : er + tr) * scale;
        out[2 * t + 1] = (Upper ? ti - ei : ei + ti) * scale;
    }
}

// Inverse pre-pass, for `count` frequencies: from A = X[k], B = X[M-k] and
// w = W^k (split arrays, read with steps DA, DB, DW),
//     E = A + conj B,  O = conj(w) (A - conj B),
// 2 Z[k] = E + i O (Upper false) or 2 Z[M-k] = conj E + i conj O (Upper true).
template <Index DA, Index DB, Index DW, bool Upper>
void combine(const float* __restrict aR, const float* __restrict aI, const float* __restrict bR,
             const float* __restrict bI, const float* __restrict wR, const float* __restrict wI,
             float* __restrict zr, float* __restrict zi, Index count, float scale)
{
    for (Index t = 0; t < count; ++t) {
        const float ar = aR[t * DA], ai = aI[t * DA];
        const float br = bR[t * DB], bi = bI[t * DB];
        const float wr = wR[t * DW], wi = wI[t * DW];
        const float er = ar + br, ei = ai - bi;
        const float dr = ar - br, di = ai + bi;
        const float orr = wr * dr + wi * di;
        const float oi = wr * di - wi * dr;
        zr[t] = (Upper ? er + oi : er - oi) * scale;
        zi[t] = (Upper ? orr - ei : ei + orr) * scale;
    }
}

// Splits `count` (Re, Im) pairs into two arrays.
void deinterleave(const float* __restrict src, float* __restrict re, float* __restrict im,
                  Index count)
{
    for (Index t = 0; t < count; ++t) {
        re[t] = src[2 * t];
        im[t] = src[2 * t + 1];
    }
}

// Position of Re X[k], 0 < k < N/2, in the CCS (2k) or Pack (2k - 1) layout.
template <bool Pack>
constexpr Index reAt(Index k) { return Pack ? 2 * k - 1 : 2 * k; }

// The buffer the transforms work in: the caller's, or one of their own.
class WorkBuffer {
public:
    WorkBuffer(Ipp8u* given, int bytes)
    {
        if (given == nullptr && bytes > 0) given = own_ = ippsMalloc_8u(bytes);
        const auto at = reinterpret_cast<std::uintptr_t>(given);
        data_ = given == nullptr ? nullptr
                                 : reinterpret_cast<float*>((at + 63) & ~std::uintptr_t{63});
    }
    ~WorkBuffer() { ippsFree(own_); }
    WorkBuffer(const WorkBuffer&) = delete;
    WorkBuffer& operator=(const WorkBuffer&) = delete;
    float* data() const { return data_; }

private:
    Ipp8u* own_ = nullptr;
    float* data_ = nullptr;
};

// Orders 0 and 1 directly: X[0] = x[0] (+ x[1]), X[1] = x[0] - x[1].
template <bool Pack, bool Inverse>
void smallTransform(const Ipp32f* __restrict src, Ipp32f* __restrict dst, int order, float scale)
{
    if (Inverse) {
        const float x0 = src[0];
        const float x1 = order == 1 ? src[Pack ? 1 : 2] : 0.0f;
        dst[0] = (x0 + x1) * scale;
        if (order == 1) dst[1] = (x0 - x1) * scale;
        return;
    }
    const float x0 = src[0];
    const float x1 = order == 1 ? src[1] : 0.0f;
    dst[0] = (x0 + x1) * scale;
    if (order == 1) dst[Pack ? 1 : 2] = (x0 - x1) * scale;
    if (!Pack) {
        dst[1] = 0.0f;
        if (order == 1) dst[3] = 0.0f;
    }
}

// Forward, order >= 2: the complex transform of the samples read as pairs
// (ending in b), then the post-pass into dst.
template <bool Pack>
void forwardReal(const Ipp32f* __restrict src, Ipp32f* __restrict dst,
                 const IppsFFTSpec_R_32f* spec, Split a, Split b, float scale)
{
    const Index halfLength = spec->complexLength;
    const Index n = 2 * halfLength;
    // For an odd number of stages the last (radix 2) is folded into the
    // post-pass: Z[q] = Y[q] + Y[q + M/2], Z[q + M/2] = Y[q] - Y[q + M/2].
    const bool fused = spec->radix2Stage == 1 && spec->radix4Stages >= 1;
    complexTransform<false, 2, 1>(spec, spec->radix4Stages + (fused ? 0 : spec->radix2Stage), src,
                                  src + 1, b.re, b.im, a, b);

    const float* wr = table(spec, spec->realTwiddles);
    const float* wi = wr + spec->realTwiddleStride;
    const Index h = halfLength / 2;
    const float* yr = b.re;
    const float* yi = b.im;
    const float z0r = fused ? yr[0] + yr[h] : yr[0], z0i = fused ? yi[0] + yi[h] : yi[0];
    const float zhr = fused ? yr[0] - yr[h] : yr[h], zhi = fused ? yi[0] - yi[h] : yi[h];
    // X[k] for 0 < k < M/2, then X[M-k] in ascending order of M - k.
    if (fused) {
        separate<1, -1, 1, false, true>(yr + 1, yi + 1, yr + h - 1, yi + h - 1, wr + 1, wi + 1,
                                        dst + reAt<Pack>(1), h - 1, scale, yr + h + 1, yi + h + 1,
                                        yr + halfLength - 1, yi + halfLength - 1);
        separate<-1, 1, -1, true, true>(yr + h - 1, yi + h - 1, yr + 1, yi + 1, wr + h - 1,
                                        wi + h - 1, dst + reAt<Pack>(h + 1), h - 1, scale,
                                        yr + halfLength - 1, yi + halfLength - 1, yr + h + 1,
                                        yi + h + 1);
    } else {
        separate<1, -1, 1, false>(yr + 1, yi + 1, yr + halfLength - 1, yi + halfLength - 1, wr + 1,
                                  wi + 1, dst + reAt<Pack>(1), h - 1, scale);
        separate<-1, 1, -1, true>(yr + h - 1, yi + h - 1, yr + h + 1, yi + h + 1, wr + h - 1,
                                  wi + h - 1, dst + reAt<Pack>(h + 1), h - 1, scale);
    }
    dst[0] = (z0r + z0i) * scale;
    dst[reAt<Pack>(h)] = zhr * scale;
    dst[reAt<Pack>(h) + 1] = -zhi * scale;
    if (Pack) {
        dst[n - 1] = (z0r - z0i) * scale;
    } else {
        dst[1] = 0.0f;
        dst[n] = (z0r - z0i) * scale;
        dst[n + 1] = 0.0f;
    }
}

// Inverse, order >= 2: the pre-pass, then the complex transform, whose last
// stage writes the samples as pairs into dst.
template <bool Pack>
void inverseReal(const Ipp32f* __restrict src, Ipp32f* __restrict dst,
                 const IppsFFTSpec_R_32f* spec, Split a, Split b, float scale)
{
    const Index halfLength = spec->complexLength;
    const Index n = 2 * halfLength;
    // The stages alternate between b and a and end in dst; the pre-pass
    // writes where the first stage reads.
    const int stages = spec->radix4Stages + spec->radix2Stage;
    const Split z = (stages - 1) % 2 == 0 ? b : a;

    const float* wr = table(spec, spec->realTwiddles);
    const float* wi = wr + spec->realTwiddleStride;
    const Index h = halfLength / 2;
    const float x0 = src[0];
    const float xm = src[Pack ? n - 1 : n];
    const float xhr = src[reAt<Pack>(h)], xhi = src[reAt<Pack>(h) + 1];
    // X[1..M-1] into split arrays (in the buffer the first stage writes),
    // then 2 Z[k] for 0 < k < M/2 and 2 Z[M-k] in ascending order of M - k.
    const Split x = z.re == a.re ? b : a;
    deinterleave(src + reAt<Pack>(1), x.re + 1, x.im + 1, halfLength - 1);
    combine<1, -1, 1, false>(x.re + 1, x.im + 1, x.re + halfLength - 1, x.im + halfLength - 1,
                             wr + 1, wi + 1, z.re + 1, z.im + 1, h - 1, scale);
    combine<-1, 1, -1, true>(x.re + h - 1, x.im + h - 1, x.re + h + 1, x.im + h + 1, wr + h - 1,
                             wi + h - 1, z.re + h + 1, z.im + h + 1, h - 1, scale);
    z.re[0] = (x0 + xm) * scale;
    z.im[0] = (x0 - xm) * scale;
    z.re[h] = (2.0f * xhr) * scale;
    z.im[h] = (-2.0f * xhi) * scale;
    complexTransform<true, 1, 2>(spec, stages, z.re, z.im, dst, dst + 1, b, a);
}

// The four transforms. The destination (N floats at least) and the work
// buffer hold the two split arrays of M complex values the stages alternate
// between.
template <bool Pack, bool Inverse>
IppStatus realTransform(const Ipp32f* __restrict src, Ipp32f* __restrict dst,
                        const IppsFFTSpec_R_32f* spec, Ipp8u* buffer)
{
    if (src == nullptr || dst == nullptr || spec == nullptr) return ippStsNullPtrErr;
    if (spec->magic != kFftSpecMagic) return ippStsContextMatchErr;
    const float scale = Inverse ? spec->inverseScale : spec->forwardScale;
    if (spec->order <= 1) {
        smallTransform<Pack, Inverse>(src, dst, spec->order, scale);
        return ippStsNoErr;
    }
    WorkBuffer work(buffer, spec->workBytes);
    if (work.data() == nullptr) return ippStsMemAllocErr;
    const Index halfLength = spec->complexLength;
    const Split a{dst, dst + halfLength};
    const Split b{work.data(), work.data() + halfLength};
    if (Inverse)
        inverseReal<Pack>(src, dst, spec, a, b, scale);
    else
        forwardReal<Pack>(src, dst, spec, a, b, scale);
    return ippStsNoErr;
}

}  // namespace

#define PICTOREL_DEFINE_REAL_FFT(name, pack, inverse)                                           \
    IppStatus name(const Ipp32f* pSrc, Ipp32f* pDst, const IppsFFTSpec_R_32f* pFFTSpec,          \
                   Ipp8u* pBuffer)                                                               \
    {                                                                                            \
        return realTransform<pack, inverse>(pSrc, pDst, pFFTSpec, pBuffer);                      \
    }

PICTOREL_DEFINE_REAL_FFT(ippsFFTFwd_RToCCS_32f, false, false)
PICTOREL_DEFINE_REAL_FFT(ippsFFTFwd_RToPack_32f, true, false)
PICTOREL_DEFINE_REAL_FFT(ippsFFTInv_CCSToR_32f, false, true)
PICTOREL_DEFINE_REAL_FFT(ippsFFTInv_PackToR_32f, true, true)

#undef PICTOREL_DEFINE_REAL_FFT

namespace {

// The complex transform on split arrays: the stages alternate between the
// work buffer and the destination, ending in the destination.
template <bool Inverse>
IppStatus complexFft(const Ipp32f* __restrict srcRe, const Ipp32f* __restrict srcIm,
                     Ipp32f* __restrict dstRe, Ipp32f* __restrict dstIm,
                     const IppsFFTSpec_C_32f* pSpec, Ipp8u* buffer)
{
    if (srcRe == nullptr || srcIm == nullptr || dstRe == nullptr || dstIm == nullptr ||
        pSpec == nullptr)
        return ippStsNullPtrErr;
    const IppsFFTSpec_R_32f* spec = &pSpec->core;
    if (spec->magic != kFftComplexSpecMagic) return ippStsContextMatchErr;
    const float scale = Inverse ? spec->inverseScale : spec->forwardScale;
    const Index length = spec->complexLength;
    if (length == 1) {
        dstRe[0] = srcRe[0] * scale;
        dstIm[0] = srcIm[0] * scale;
        return ippStsNoErr;
    }
    WorkBuffer work(buffer, spec->workBytes);
    if (work.data() == nullptr) return ippStsMemAllocErr;
    complexTransform<Inverse, 1, 1>(spec, spec->radix4Stages + spec->radix2Stage, srcRe, srcIm,
                                    dstRe, dstIm,
                                    Split{work.data(), work.data() + length}, Split{dstRe, dstIm});
    if (scale != 1.0f) {
        for (Index k = 0; k < length; ++k) dstRe[k] *= scale;
        for (Index k = 0; k < length; ++k) dstIm[k] *= scale;
    }
    return ippStsNoErr;
}

}  // namespace

IppStatus ippsFFTFwd_CToC_32f(const Ipp32f* pSrcRe, const Ipp32f* pSrcIm, Ipp32f* pDstRe,
                              Ipp32f* pDstIm, const IppsFFTSpec_C_32f* pFFTSpec, Ipp8u* pBuffer)
{
    return complexFft<false>(pSrcRe, pSrcIm, pDstRe, pDstIm, pFFTSpec, pBuffer);
}

IppStatus ippsFFTInv_CToC_32f(const Ipp32f* pSrcRe, const Ipp32f* pSrcIm, Ipp32f* pDstRe,
                              Ipp32f* pDstIm, const IppsFFTSpec_C_32f* pFFTSpec, Ipp8u* pBuffer)
{
    return complexFft<true>(pSrcRe, pSrcIm, pDstRe, pDstIm, pFFTSpec, pBuffer);
}

}  // namespace PICTOREL_ISA_NAMESPACE
