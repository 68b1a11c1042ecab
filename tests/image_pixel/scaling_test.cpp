// The loop-invariant scalers of the arithmetic kernels give exactly the
// exact integer reference's result, for every exact value an operation can
// produce and every scale factor.
#include <climits>
#include <cstdint>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "platform/saturate.h"
#include "support/exact_reference.h"
#include "platform/types.h"

namespace {

using namespace pictorel::platform;

const std::vector<int>& scaleFactors()
{
    static const std::vector<int> f = [] {
        std::vector<int> v{INT_MIN, INT_MIN + 1, -1000, -65, -64, -63, -41, -40, -33, -32, -31, INT_MAX, 1000, 65};
        for (int sf = -20; sf <= 36; ++sf) v.push_back(sf);
        for (int sf : {40, 41, 62, 63, 64}) v.push_back(sf);
        return v;
    }();
    return f;
}

// Every v in [-2^Bits, 2^Bits] (or [0, 2^Bits] for unsigned W), or a dense
// sample of it where the range is too large to walk.
template <class T, class W, int Bits>
void checkScalers()
{
    const std::int64_t top = std::int64_t{1} << Bits;
    const std::int64_t bottom = std::is_signed_v<W> ? -top : 0;
    const std::int64_t stride = Bits > 14 ? (top >> 13) | 1 : 1;
    for (int sf : scaleFactors()) {
        withScaler<T, W, Bits>(sf, [&](auto scale) {
            const auto check = [&](std::int64_t v) {
                const T want = pictorel::test::exactScaled<T>(v, 1, sf);
                const T got = scale(static_cast<W>(v));
                if (got != want) {
                    ADD_FAILURE() << "v " << v << " sf " << sf << ": " << +got << " instead of " << +want;
                    return false;
                }
                return true;
            };
            for (std::int64_t v = bottom; v <= top; v += stride)
                if (!check(v)) return;
            // Around the rounding and saturation boundaries of every factor.
            for (int k = 0; k <= Bits; ++k)
                for (std::int64_t d = -2; d <= 2; ++d)
                    for (std::int64_t sign : {1, -1}) {
                        const std::int64_t v = sign * ((std::int64_t{1} << k) + d);
                        if (v >= bottom && v <= top && !check(v)) return;
                    }
            for (std::int64_t v : {top, bottom, top - 1, std::int64_t{65535} * 65535, std::int64_t{32768} * 32768})
                if (v >= bottom && v <= top && !check(v)) return;
        });
    }
}

TEST(Scalers, MatchTheExactReference)
{
    checkScalers<Ipp8u, std::int16_t, 9>();    // 8u sums and differences
    checkScalers<Ipp8u, std::int32_t, 9>();
    checkScalers<Ipp8u, std::int32_t, 16>();   // 8u products
    checkScalers<Ipp16u, std::int32_t, 17>();  // 16u sums and differences
    checkScalers<Ipp16u, Ipp64u, 32>();        // 16u products
    checkScalers<Ipp16s, std::int32_t, 16>();  // 16s sums and differences
    checkScalers<Ipp16s, std::int32_t, 30>();  // 16s products
}


template <class T>
void checkQuotients(std::int64_t lo, std::int64_t hi, std::int64_t stride, const std::vector<int>& factors)
{
    for (int sf : factors) {
        const ScaleQuotient<T> scale(sf);
        for (std::int64_t x = lo; x <= hi; x += stride)
            for (std::int64_t y = lo; y <= hi; y += stride) {
                const T got = scale(static_cast<double>(x) / static_cast<double>(y));
                const T want = pictorel::test::exactQuotient<T>(x, y, sf);
                if (got != want) {
                    ADD_FAILURE() << x << " / " << y << " sf " << sf << ": " << +got << " instead of " << +want;
                    return;
                }
            }
    }
}

TEST(Scalers, QuotientsRoundLikeTheExactQuotient)
{
    // Every pair of 8u values, with the factors where rounding matters.
    checkQuotients<Ipp8u>(0, 255, 1, {INT_MIN, -9, -8, -1, 0, 1, 2, 7, 8, 9, 17, INT_MAX});
    // 16-bit operands: a lattice through the whole range plus the small values.
    const std::vector<int> factors{INT_MIN, -40, -17, -16, -15, -3, -1, 0, 1, 2, 5, 15, 16, 17, 39, 40, INT_MAX};
    checkQuotients<Ipp16s>(-32768, 32767, 257, factors);
    checkQuotients<Ipp16s>(-40, 40, 1, factors);
    checkQuotients<Ipp16u>(0, 65535, 255, factors);
    checkQuotients<Ipp16u>(0, 60, 1, factors);
    checkQuotients<Ipp16u>(65400, 65535, 1, {0, 1, -1, 16});
}

}  // namespace
