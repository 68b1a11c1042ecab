// Callers built by other compilers for 32-bit Windows keep the stack aligned
// to 4 bytes only. Every dispatch path must run from such a caller: each
// function that needs a wider alignment realigns the stack itself.
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include <pictorel/FFTWrapper.h>
#include <pictorel/Pictorel.h>
#include <pictorel/SignalProcessingWrapper.h>

#include "platform/copy.h"
#include "support/guarded_image.h"
#include "support/isa.h"

static_assert(sizeof(void*) == 4, "the Windows build is 32-bit");

// callMisaligned(fn, arg, offset) calls fn(arg) with the stack pointer
// `offset` bytes below a 64-byte boundary before the argument is pushed, so
// that at fn's entry the stack is aligned to 4 bytes only (offset 12 gives
// the 16-byte alignment that GCC's own callers keep). It records the stack
// pointer just before the call in stackAtCall.
extern "C" void callMisaligned(void (*fn)(void*), void* arg, int offset);
extern "C" std::uintptr_t stackAtCall;
std::uintptr_t stackAtCall = 0;
asm(R"(
    .text
    .globl _callMisaligned
    .def _callMisaligned; .scl 2; .type 32; .endef
_callMisaligned:
    pushl %ebp
    movl %esp, %ebp
    movl 8(%ebp), %eax
    movl 12(%ebp), %ecx
    movl 16(%ebp), %edx
    andl $-64, %esp
    subl %edx, %esp
    pushl %ecx
    movl %esp, _stackAtCall
    call *%eax
    movl %ebp, %esp
    popl %ebp
    ret
)");

namespace {

using pictorel::platform::Isa;
using pictorel::test::GuardedImage;

struct CopyCall {
    const GuardedImage<Ipp32f>* src;
    GuardedImage<Ipp32f>* dst;
    IppStatus status;
};

void runCopy(void* p)
{
    auto* call = static_cast<CopyCall*>(p);
    call->status = ippiCopy_32f_C3R(call->src->data(), call->src->step(), call->dst->data(),
                                    call->dst->step(), {call->dst->width(), call->dst->height()});
}

struct MallocCall {
    bool ok;
};

void runMalloc(void* p)
{
    int step = 0;
    float* img = Pictorel::Malloc_32f_C4(333, 7, &step);
    static_cast<MallocCall*>(p)->ok = img != nullptr && step == 333 * 16 + 48 &&
                                      reinterpret_cast<std::uintptr_t>(img) % 64 == 0;
    Pictorel::Free(img);
}

// Members whose kernels are vectorised: a scaled float-to-8u conversion and
// the power spectrum of a 1024-point real FFT.
struct VectorCall {
    const std::vector<float>* signal;
    std::vector<unsigned char> converted;
    std::vector<float> spectrum;
    bool ok;
};

void runVectorMembers(void* p)
{
    auto* call = static_cast<VectorCall*>(p);
    const std::vector<float>& x = *call->signal;
    const int n = static_cast<int>(x.size());
    call->converted.assign(x.size(), 0);
    call->spectrum.assign(x.size(), 0.0f);
    std::vector<float> window(x.size(), 0.5f);
    FFTWrapper fft(n);
    call->ok = SignalProcessingWrapper::Convert_32f8u(x.data(), call->converted.data(), n, -4) &&
               fft.PsdFFT(x.data(), window.data(), call->spectrum.data(), n);
}

TEST(StackAlignment, KernelsRunFromCallersWithA4ByteStack)
{
    GuardedImage<Ipp32f> src(257, 5, 3);
    src.fillRandom(7, -1000.0, 1000.0);
    pictorel::test::forEachIsa([&](Isa) {
        for (int offset : {0, 4, 8, 12}) {
            SCOPED_TRACE(offset);
            GuardedImage<Ipp32f> dst(257, 5, 3);
            CopyCall call{&src, &dst, ippStsNullPtrErr};
            callMisaligned(&runCopy, &call, offset);
            EXPECT_EQ((stackAtCall + offset + 4) % 64, 0u);
            EXPECT_EQ(call.status, ippStsNoErr);
            EXPECT_EQ(dst.pixels(), src.pixels());
            EXPECT_TRUE(dst.guardsIntact());
        }
    });
}

TEST(StackAlignment, VectorisedMembersRunFromCallersWithA4ByteStack)
{
    std::vector<float> signal(1024);
    for (std::size_t i = 0; i < signal.size(); ++i)
        signal[i] = static_cast<float>((i * 37) % 101) * 0.125f - 3.0f;
    pictorel::test::forEachIsa([&](Isa) {
        VectorCall aligned{&signal, {}, {}, false};
        runVectorMembers(&aligned);
        ASSERT_TRUE(aligned.ok);
        for (int offset : {0, 4, 8}) {
            SCOPED_TRACE(offset);
            VectorCall call{&signal, {}, {}, false};
            callMisaligned(&runVectorMembers, &call, offset);
            EXPECT_EQ((stackAtCall + offset + 4) % 64, 0u);
            EXPECT_TRUE(call.ok);
            EXPECT_EQ(call.converted, aligned.converted);
            EXPECT_EQ(call.spectrum, aligned.spectrum);
        }
    });
}

TEST(StackAlignment, MembersRunFromCallersWithA4ByteStack)
{
    for (int offset : {0, 4, 8, 12}) {
        MallocCall call{false};
        callMisaligned(&runMalloc, &call, offset);
        EXPECT_EQ((stackAtCall + offset + 4) % 64, 0u);
        EXPECT_TRUE(call.ok) << offset;
    }
}

}  // namespace
