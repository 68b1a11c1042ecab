// FFT2Wrapper: the prepared two-dimensional real FFT.
#include <pictorel/FFT2Wrapper.h>

#include "platform/copy.h"
#include "platform/fft2.h"
#include "platform/memory.h"

struct FFT2WrapperData {
    Ipp8u* spec = nullptr;    // the plan (ippMalloc)
    int workBufferSize = 0;   // the last size query's work-buffer size
    Ipp8u* workBuffer = nullptr;

    void release() noexcept
    {
        if (workBuffer != nullptr) ippsFree(workBuffer);
        workBuffer = nullptr;
        if (spec != nullptr) ippFree(spec);
        spec = nullptr;
    }
};

namespace {

// floor(log2 n) for n >= 1; -1 (an order the platform refuses) below.
int orderOf(int n) noexcept { return n >= 1 ? 31 - __builtin_clz(static_cast<unsigned>(n)) : -1; }

}  // namespace

FFT2Wrapper::FFT2Wrapper(bool f) : flag(f), width(0), height(0), m_data(new FFT2WrapperData) {}

FFT2Wrapper::FFT2Wrapper(int w, int h, bool f) : flag(f), width(0), height(0), m_data(new FFT2WrapperData)
{
    Init(w, h, f);
}

FFT2Wrapper::FFT2Wrapper(const FFT2Wrapper& other)
    : flag(other.flag), width(0), height(0), m_data(new FFT2WrapperData)
{
}

FFT2Wrapper::~FFT2Wrapper()
{
    if (m_data != nullptr) {
        m_data->release();
        delete m_data;
        m_data = nullptr;
    }
}

FFT2Wrapper& FFT2Wrapper::operator=(const FFT2Wrapper&) { return *this; }

void FFT2Wrapper::Cleanup()
{
    if (m_data != nullptr) m_data->release();
}

bool FFT2Wrapper::Init(int w, int h, bool)
{
    const int orderX = orderOf(w);
    if (orderX == 0) return true;
    const int orderY = orderOf(h);
    if (orderY == 0) return true;
    width = w;
    height = h;
    FFT2WrapperData& d = *m_data;
    if (d.spec != nullptr || d.workBufferSize != 0) d.release();
    int specSize = 0, initSize = 0;
    ippiFFTGetSize_R_32f(orderX, orderY, IPP_FFT_DIV_INV_BY_N, ippAlgHintNone, &specSize, &initSize,
                         &d.workBufferSize);
    d.spec = static_cast<Ipp8u*>(ippMalloc(specSize));
    Ipp8u* initBuffer = initSize > 0 ? ippsMalloc_8u(initSize) : nullptr;
    if (d.workBufferSize > 0) d.workBuffer = ippsMalloc_8u(d.workBufferSize);
    const IppStatus built = ippiFFTInit_R_32f(orderX, orderY, IPP_FFT_DIV_INV_BY_N, ippAlgHintNone,
                                              reinterpret_cast<IppiFFTSpec_R_32f*>(d.spec), initBuffer);
    if (initBuffer != nullptr) ippsFree(initBuffer);
    // A plan that was not built, or one without its work buffer, would make
    // every later transform of this size refuse (the re-preparation test
    // sees a plan and does not prepare again): the object is left
    // unprepared instead, so the next transform prepares it anew.
    if (built != ippStsNoErr || (d.workBufferSize > 0 && d.workBuffer == nullptr)) d.release();
    return true;
}

namespace {

using Transform = IppStatus (*)(const Ipp32f*, int, Ipp32f*, int, const IppiFFTSpec_R_32f*, Ipp8u*);

// The transform from a temporary copy of the region into the caller's image.
void inPlace(Transform transform, float* pSrcDst, int srcDstStep, int w, int h, const FFT2WrapperData& d)
{
    int tmpStep = 0;
    Ipp32f* tmp = ippiMalloc_32f_C1(w, h, &tmpStep);
    if (tmp == nullptr) return;
    ippiCopy_32f_C1R(pSrcDst, srcDstStep, tmp, tmpStep, IppiSize{w, h});
    transform(tmp, tmpStep, pSrcDst, srcDstStep, reinterpret_cast<const IppiFFTSpec_R_32f*>(d.spec),
              d.workBuffer);
    ippiFree(tmp);
}

}  // namespace

// Each transform first prepares the object when it is not prepared for
// width x height, then runs only when it is prepared for exactly that
// region: after a width or height of 1, Init keeps the previous (larger)
// preparation, which must not run over the caller's smaller image.
#define PICTOREL_PREPARE_FOR(w, h)                                                     \
    if (m_data->spec == nullptr || (w) != width || (h) != height) Init(w, h, flag);    \
    if (m_data->spec == nullptr || (w) != width || (h) != height) return

void FFT2Wrapper::Forward(const float* PICTOREL_RESTRICT pSrc, int srcStep, float* PICTOREL_RESTRICT pDst,
                          int dstStep, int w, int h)
{
    PICTOREL_PREPARE_FOR(w, h);
    ippiFFTFwd_RToPack_32f_C1R(pSrc, srcStep, pDst, dstStep,
                               reinterpret_cast<const IppiFFTSpec_R_32f*>(m_data->spec), m_data->workBuffer);
}

void FFT2Wrapper::Forward(float* pSrcDst, int srcDstStep, int w, int h)
{
    PICTOREL_PREPARE_FOR(w, h);
    inPlace(ippiFFTFwd_RToPack_32f_C1R, pSrcDst, srcDstStep, w, h, *m_data);
}

void FFT2Wrapper::Inverse(const float* PICTOREL_RESTRICT pSrc, int srcStep, float* PICTOREL_RESTRICT pDst,
                          int dstStep, int w, int h)
{
    PICTOREL_PREPARE_FOR(w, h);
    ippiFFTInv_PackToR_32f_C1R(pSrc, srcStep, pDst, dstStep,
                               reinterpret_cast<const IppiFFTSpec_R_32f*>(m_data->spec), m_data->workBuffer);
}

void FFT2Wrapper::Inverse(float* pSrcDst, int srcDstStep, int w, int h)
{
    PICTOREL_PREPARE_FOR(w, h);
    inPlace(ippiFFTInv_PackToR_32f_C1R, pSrcDst, srcDstStep, w, h, *m_data);
}
