// The vector mean against a double-precision sum.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/vector_stats.h"
#include "support/isa.h"
#include "transforms/reference_dft.h"

namespace {

TEST(VectorMean, MatchesTheDoubleMeanOnEveryPath)
{
    for (const int len : {1, 2, 15, 16, 17, 33, 1000, 65537}) {
        SCOPED_TRACE("len " + std::to_string(len));
        // The length doubles as the seed, so each length gets its own repeatable signal.
        const auto x = pictorel::test::randomSignal(static_cast<std::size_t>(len), len, -100, 300);
        double sum = 0;
        for (float v : x) sum += v;
        const double want = sum / len;
        // Declared outside the lambda so that it gathers the results of both hints from every call
        // forEachIsa makes.
        std::vector<float> means;
        pictorel::test::forEachIsa([&](auto) {
            float mean = -1;
            for (const auto hint : {ippAlgHintFast, ippAlgHintAccurate}) {
                // A failed ASSERT here leaves only the lambda; the comparison after forEachIsa
                // still runs on what was gathered.
                ASSERT_EQ(ippsMean_32f(x.data(), len, &mean, hint), ippStsNoErr);
                // Rounding to the nearest float alone can cost about 6e-8 relative, so 1e-7 leaves
                // little room for accumulated error.
                EXPECT_NEAR(mean, want, std::abs(want) * 1e-7 + 1e-12);
                means.push_back(mean);
            }
        });
        // Bitwise, so even 0 and -0 would count as different.
        for (float m : means) EXPECT_EQ(std::memcmp(&m, &means[0], sizeof m), 0);
    }
}

TEST(VectorMean, ExactValuesAndStatuses)
{
    // The sum is 20 and 20 / 5 = 4 exactly, so no tolerance is needed.
    const float x[5] = {1, 2, 3, 4, 10};
    float mean = 0;
    ASSERT_EQ(ippsMean_32f(x, 5, &mean, ippAlgHintFast), ippStsNoErr);
    EXPECT_EQ(mean, 4.0f);
    std::vector<float> constant(1024, 3.5f);
    ASSERT_EQ(ippsMean_32f(constant.data(), 1024, &mean, ippAlgHintFast), ippStsNoErr);
    EXPECT_EQ(mean, 3.5f);

    // A marker unlike the earlier results: the refused calls below must leave it in place.
    mean = 7;
    EXPECT_EQ(ippsMean_32f(nullptr, 5, &mean, ippAlgHintFast), ippStsNullPtrErr);
    EXPECT_EQ(ippsMean_32f(x, 5, nullptr, ippAlgHintFast), ippStsNullPtrErr);
    EXPECT_EQ(ippsMean_32f(x, 0, &mean, ippAlgHintFast), ippStsSizeErr);
    EXPECT_EQ(ippsMean_32f(x, -3, &mean, ippAlgHintFast), ippStsSizeErr);
    EXPECT_EQ(mean, 7.0f);
}

}  // namespace
