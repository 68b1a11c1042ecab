// Gaussian values from an R250 stream by the Box-Muller method (see
// platform/rng.h). The words are drawn block by block; each block's values
// are computed in one vectorised loop with the library's own logarithm and
// cosine.
#include "platform/kernels/kernel.h"

#include "platform/math_functions.h"
#include "platform/rng.h"
#include "platform/rng_words.h"

namespace PICTOREL_ISA_NAMESPACE {
namespace {

using namespace pictorel::platform;

}  // namespace

int vdRngGaussian(int method, VSLStreamStatePtr stream, int n, double* r, double a, double sigma)
{
    if (stream == nullptr) return VSL_ERROR_NULL_PTR;
    R250State* s = static_cast<R250State*>(stream);
    if (s->tag != kR250Tag) return VSL_RNG_ERROR_BAD_STREAM;
    if (method != VSL_RNG_METHOD_GAUSSIAN_BOXMULLER || n < 0) return VSL_ERROR_BADARGS;
    if (n == 0) return VSL_STATUS_OK;
    if (r == nullptr || !(sigma > 0.0)) return VSL_ERROR_BADARGS;
    constexpr int kBlock = 256;
    constexpr double kTwoPi = 0x1.921fb54442d18p+2;
    std::uint32_t words[2 * kBlock];
    double* __restrict out = r;
    for (int o = 0; o < n; o += kBlock) {
        const int m = n - o < kBlock ? n - o : kBlock;
        r250Draw(*s, words, 2 * m);
        for (int i = 0; i < m; ++i) {
            const double u1 = r250Uniform(words[2 * i]);
            const double u2 = r250Uniform(words[2 * i + 1]);
            const double radius = __builtin_sqrt(-2.0 * math::log(u1));
            double sn, cs;
            math::sinCosMedium(kTwoPi * u2, sn, cs);
            out[o + i] = a + sigma * (radius * cs);
        }
    }
    return VSL_STATUS_OK;
}

}  // namespace PICTOREL_ISA_NAMESPACE
