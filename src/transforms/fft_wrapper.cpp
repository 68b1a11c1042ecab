// FFTWrapper: a prepared real forward FFT and the power spectral density.
#include <pictorel/FFTWrapper.h>

#include "frame/shared_block.h"
#include "platform/fft.h"
#include "platform/memory.h"
#include "platform/vector_arith.h"
#include "platform/vector_fill.h"
#include "platform/vector_stats.h"

// The private block, shared by the objects copied from one another. Its
// last owner releases it, and with it the transform and the vectors.
struct FFTWrapperData : pictorel::frame::SharedBlock {
    Ipp8u* spec = nullptr;          // the transform's plan (ippMalloc)
    Ipp32fc* spectrum = nullptr;    // length values: the full spectrum of the last PsdFFT
    Ipp8u* workBuffer = nullptr;    // the transform's work buffer
    Ipp32f* windowed = nullptr;     // length values: window x (signal - mean)
    int length = 0;                 // the n of the last Init

    FFTWrapperData() = default;
    FFTWrapperData(const FFTWrapperData&) = delete;
    FFTWrapperData& operator=(const FFTWrapperData&) = delete;
    ~FFTWrapperData() { release(); }

    // Releases the vectors, the work buffer and the plan, in this
    // order; `length` is kept.
    void release() noexcept
    {
        if (windowed != nullptr) ippsFree(windowed);
        windowed = nullptr;
        if (spectrum != nullptr) ippsFree(spectrum);
        spectrum = nullptr;
        if (workBuffer != nullptr) ippsFree(workBuffer);
        workBuffer = nullptr;
        if (spec != nullptr) ippFree(spec);
        spec = nullptr;
    }
};

namespace {

// floor(log2 n) for n >= 1.
int floorLog2(int n) noexcept { return 31 - __builtin_clz(static_cast<unsigned>(n)); }

}  // namespace

FFTWrapper::FFTWrapper() : m_data(new FFTWrapperData) {}

FFTWrapper::FFTWrapper(int n) : m_data(new FFTWrapperData) { Init(n); }

FFTWrapper::FFTWrapper(const FFTWrapper& other) : m_data(pictorel::frame::shareBlock(other.m_data)) {}

FFTWrapper::~FFTWrapper() { pictorel::frame::releaseBlock(m_data); }

FFTWrapper& FFTWrapper::operator=(const FFTWrapper& other)
{
    pictorel::frame::assignBlock(m_data, other.m_data);
    return *this;
}

void FFTWrapper::Cleanup() { m_data->release(); }

bool FFTWrapper::Init(int n)
{
    FFTWrapperData& d = *m_data;
    Cleanup();
    if (n < 1) {  // no transform has fewer than one sample
        d.length = n;
        return true;
    }
    const int order = floorLog2(n);
    int specSize = 0, initSize = 0, workSize = 0;
    ippsFFTGetSize_R_32f(order, IPP_FFT_DIV_INV_BY_N, ippAlgHintFast, &specSize, &initSize,
                         &workSize);
    d.spec = static_cast<Ipp8u*>(ippMalloc(specSize));
    Ipp8u* initBuffer = initSize > 0 ? ippsMalloc_8u(initSize) : nullptr;
    d.workBuffer = workSize > 0 ? ippsMalloc_8u(workSize) : nullptr;
    // Vectors whose byte count exceeds the allocator's range come back null,
    // never shorter than n.
    d.spectrum = ippsMalloc_32fc(n);
    d.windowed = ippsMalloc_32f(n);
    // The plan's address is the start of its 64-byte aligned memory.
    IppsFFTSpec_R_32f* built = reinterpret_cast<IppsFFTSpec_R_32f*>(d.spec);
    const bool obtained = d.spec != nullptr && (initSize == 0 || initBuffer != nullptr) &&
                          (workSize == 0 || d.workBuffer != nullptr) && d.spectrum != nullptr &&
                          d.windowed != nullptr;
    if (!obtained ||
        ippsFFTInit_R_32f(&built, order, IPP_FFT_DIV_INV_BY_N, ippAlgHintFast, d.spec, initBuffer) != ippStsNoErr) {
        // Not every block could be had: nothing half-built stays behind.
        if (initBuffer != nullptr) ippsFree(initBuffer);
        d.release();
        d.length = n;
        return true;
    }
    d.spec = reinterpret_cast<Ipp8u*>(built);
    ippsZero_32fc(d.spectrum, n);
    ippsZero_32f(d.windowed, n);
    d.length = n;
    if (initBuffer != nullptr) ippsFree(initBuffer);
    return true;
}

bool FFTWrapper::PsdFFT(const float* PICTOREL_RESTRICT pSrc, const float* PICTOREL_RESTRICT pWindow,
                        float* PICTOREL_RESTRICT pDst, int len)
{
    FFTWrapperData& d = *m_data;
    // Unprepared, or an operand missing: every step would be refused or
    // would leave the output to earlier calls; nothing is written.
    if (d.spec == nullptr || d.spectrum == nullptr || d.windowed == nullptr || pSrc == nullptr ||
        pWindow == nullptr || pDst == nullptr || d.length < 1)
        return true;
    // The transform's N / 2 + 1 values must fit the len complex values of
    // the scratch vector, and len the object's vectors of length values.
    const int n = 1 << floorLog2(d.length);
    if (len < n / 2 + 1 || len > d.length) return true;

    float mean = 0;
    ippsMean_32f(pSrc, len, &mean, ippAlgHintFast);
    Ipp32f* centred = ippsMalloc_32f(len);
    if (centred == nullptr) return true;  // memory exhausted: nothing written
    ippsSubC_32f(pSrc, mean, centred, len);
    ippsMul_32f(pWindow, centred, d.windowed, len);
    // The transform reads n samples: those beyond len are zero, not left
    // from an earlier call.
    if (len < n) ippsZero_32f(d.windowed + len, n - len);
    Ipp32fc* transformed = ippsMalloc_32fc(len);
    if (transformed == nullptr) {
        ippsFree(centred);
        return true;
    }
    if (ippsFFTFwd_RToCCS_32f(d.windowed, reinterpret_cast<Ipp32f*>(transformed),
                              reinterpret_cast<const IppsFFTSpec_R_32f*>(d.spec), d.workBuffer) != ippStsNoErr) {
        // The transform refused (its own work buffer not obtained): the
        // scratch holds nothing, so nothing is written.
        ippsFree(transformed);
        ippsFree(centred);
        return true;
    }
    // The first m / 2 + 1 values, m = 2^floor(log2 len), expanded into the
    // full spectrum of m values; from m to len - 1 the spectrum is zero.
    const int m = 1 << floorLog2(len);
    ippsConjCcs_32fc(transformed, d.spectrum, m);
    if (m < len) ippsZero_32fc(d.spectrum + m, len - m);
    ippsFree(transformed);
    ippsPowerSpectr_32fc(d.spectrum, pDst, len);
    ippsFree(centred);
    return true;
}
