// The LAPACK forwards: small factorisations and decompositions with known
// answers (within one unit in the last place), workspace queries, illegal
// arguments that come back in info with the process alive and nothing
// printed, and one decomposition of a random matrix checked by rebuilding it.
#include <gtest/gtest.h>

#include <pictorel/MKLWrapper.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// Distance in units in the last place between two finite values.
template <class T>
std::int64_t ulps(T a, T b) {
    using Bits = std::conditional_t<sizeof(T) == 4, std::int32_t, std::int64_t>;
    auto ordered = [](T v) {
        Bits bits;
        std::memcpy(&bits, &v, sizeof v);
        // Negative values count down from zero, so that the integers are in
        // the order of the values.
        return bits < 0 ? static_cast<std::int64_t>(std::numeric_limits<Bits>::min()) - bits
                        : static_cast<std::int64_t>(bits);
    };
    const std::int64_t d = ordered(a) - ordered(b);
    return d < 0 ? -d : d;
}

template <class T>
void expectWithinUlp(const std::vector<T>& got, const std::vector<T>& want, std::int64_t most = 1) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_LE(ulps(got[i], want[i]), most) << "element " << i << ": " << got[i] << " vs " << want[i];
    }
}

constexpr float kSentinelF = -777.0f;
constexpr double kSentinelD = -777.0;
constexpr int kSentinelI = -777;

TEST(LapackForwards, LuFactorsWithRowPivots) {
    int m = 2, n = 2, lda = 2, info = kSentinelI;
    // Column-major: rows (4, 3) and (6, 3).
    std::vector<float> a{4, 6, 3, 3};
    std::vector<int> ipiv{kSentinelI, kSentinelI};
    MKLWrapper::Sgetrf(&m, &n, a.data(), &lda, ipiv.data(), &info);
    EXPECT_EQ(info, 0);
    expectWithinUlp(a, {6.0f, 4.0f / 6.0f, 3.0f, 1.0f});
    EXPECT_EQ(ipiv, (std::vector<int>{2, 2}));

    // The solve with these factors: 4x + 3y = 10, 6x + 3y = 12.
    char trans = 'N';
    int nrhs = 1, ldb = 2;
    std::vector<float> b{10, 12};
    info = kSentinelI;
    MKLWrapper::Sgetrs(&trans, &n, &nrhs, a.data(), &lda, ipiv.data(), b.data(), &ldb, &info);
    EXPECT_EQ(info, 0);
    expectWithinUlp(b, {1.0f, 2.0f});

    // Transposed, with the letter in lower case: 4x + 6y = 10, 3x + 3y = 12
    // gives x = 7, y = -3 (within 4 units: the substitutions round twice).
    trans = 't';
    b = {10, 12};
    MKLWrapper::Sgetrs(&trans, &n, &nrhs, a.data(), &lda, ipiv.data(), b.data(), &ldb, &info);
    EXPECT_EQ(info, 0);
    expectWithinUlp(b, {7.0f, -3.0f}, 4);
}

TEST(LapackForwards, LuOfSingularAndEmptyMatrices) {
    int m = 2, n = 2, lda = 2, info = kSentinelI;
    // Rows (1, 2) and (2, 4): the second pivot is exactly zero.
    std::vector<float> a{1, 2, 2, 4};
    std::vector<int> ipiv(2, kSentinelI);
    MKLWrapper::Sgetrf(&m, &n, a.data(), &lda, ipiv.data(), &info);
    EXPECT_EQ(info, 2);
    EXPECT_EQ(a[3], 0.0f);

    // No rows: success, nothing written.
    m = 0;
    lda = 1;
    a.assign(4, kSentinelF);
    ipiv.assign(2, kSentinelI);
    info = kSentinelI;
    MKLWrapper::Sgetrf(&m, &n, a.data(), &lda, ipiv.data(), &info);
    EXPECT_EQ(info, 0);
    EXPECT_EQ(a, std::vector<float>(4, kSentinelF));
    EXPECT_EQ(ipiv, std::vector<int>(2, kSentinelI));
}

TEST(LapackForwards, SingularValuesOnly) {
    char jobu = 'N', jobvt = 'N';
    int m = 2, n = 2, lda = 2, ldu = 1, ldvt = 1, lwork = 64, info = kSentinelI;
    std::vector<float> a{3, 0, 0, 4}, s(2, kSentinelF), u(1, kSentinelF), vt(1, kSentinelF),
        work(64);
    MKLWrapper::Sgesvd(&jobu, &jobvt, &m, &n, a.data(), &lda, s.data(), u.data(), &ldu, vt.data(),
                       &ldvt, work.data(), &lwork, &info);
    EXPECT_EQ(info, 0);
    expectWithinUlp(s, {4.0f, 3.0f});
    EXPECT_EQ(u[0], kSentinelF);
    EXPECT_EQ(vt[0], kSentinelF);
}

TEST(LapackForwards, WorkspaceQueryWritesOnlyItsLength) {
    char jobu = 'A', jobvt = 'A';
    int m = 5, n = 3, lda = 5, ldu = 5, ldvt = 3, lwork = -1, info = kSentinelI;
    std::vector<double> a(15, 1.5), s(3, kSentinelD), u(25, kSentinelD), vt(9, kSentinelD),
        work(8, kSentinelD);
    MKLWrapper::Dgesvd(&jobu, &jobvt, &m, &n, a.data(), &lda, s.data(), u.data(), &ldu, vt.data(),
                       &ldvt, work.data(), &lwork, &info);
    EXPECT_EQ(info, 0);
    // At least LAPACK's minimum, max(3 min(m, n) + max(m, n), 5 min(m, n)).
    EXPECT_GE(work[0], 15.0);
    EXPECT_EQ(work[0], std::floor(work[0]));
    EXPECT_EQ(std::vector<double>(work.begin() + 1, work.end()), std::vector<double>(7, kSentinelD));
    EXPECT_EQ(a, std::vector<double>(15, 1.5));
    EXPECT_EQ(s, std::vector<double>(3, kSentinelD));
    EXPECT_EQ(u, std::vector<double>(25, kSentinelD));
    EXPECT_EQ(vt, std::vector<double>(9, kSentinelD));
}

// An illegal argument comes back in info: the process goes on, nothing is
// printed and nothing is computed.
TEST(LapackForwards, IllegalArgumentsReturnTheirPosition) {
    struct Case {
        const char* what;
        char jobu, jobvt;
        int m, n, lda, ldu, ldvt;
        int info;
    };
    const Case cases[] = {
        {"m below 0", 'N', 'N', -1, 2, 2, 1, 1, -3},
        {"both O", 'O', 'O', 2, 2, 2, 1, 1, -2},
        {"jobu unknown", 'X', 'N', 2, 2, 2, 1, 1, -1},
        {"n below 0", 'N', 'N', 2, -1, 2, 1, 1, -4},
        {"lda below m", 'N', 'N', 3, 2, 2, 1, 1, -6},
        {"ldu 0", 'N', 'N', 2, 2, 2, 0, 1, -9},
        {"ldu below m for A", 'A', 'N', 3, 2, 3, 2, 1, -9},
        {"ldvt below n for A", 'N', 'A', 2, 3, 2, 1, 2, -11},
        {"ldvt below min(m, n) for S", 'N', 's', 3, 3, 3, 1, 2, -11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        char jobu = c.jobu, jobvt = c.jobvt;
        int m = c.m, n = c.n, lda = c.lda, ldu = c.ldu, ldvt = c.ldvt, lwork = 256;
        int info = kSentinelI;
        std::vector<float> a(16, 1.0f), s(4, kSentinelF), u(16, kSentinelF), vt(16, kSentinelF),
            work(256, kSentinelF);
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        MKLWrapper::Sgesvd(&jobu, &jobvt, &m, &n, a.data(), &lda, s.data(), u.data(), &ldu,
                           vt.data(), &ldvt, work.data(), &lwork, &info);
        const std::string out = testing::internal::GetCapturedStdout();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(info, c.info);
        EXPECT_EQ(out, "");
        EXPECT_EQ(err, "");
        EXPECT_EQ(a, std::vector<float>(16, 1.0f));
        EXPECT_EQ(s, std::vector<float>(4, kSentinelF));
        EXPECT_EQ(u, std::vector<float>(16, kSentinelF));
    }
}

// Option letters in either case give the same bits.
TEST(LapackForwards, LowerCaseOptionsAreAccepted) {
    const std::vector<float> source{2, -1, 0.5f, 3, 1, -2, 4, 0.25f, 1};
    std::vector<float> results[2];
    const char letters[2] = {'A', 'a'};
    for (int k = 0; k < 2; ++k) {
        char jobu = letters[k], jobvt = letters[k];
        int m = 3, n = 3, lda = 3, ldu = 3, ldvt = 3, lwork = 64, info = kSentinelI;
        std::vector<float> a = source, s(3), u(9), vt(9), work(64);
        MKLWrapper::Sgesvd(&jobu, &jobvt, &m, &n, a.data(), &lda, s.data(), u.data(), &ldu,
                           vt.data(), &ldvt, work.data(), &lwork, &info);
        ASSERT_EQ(info, 0);
        results[k] = s;
        results[k].insert(results[k].end(), u.begin(), u.end());
        results[k].insert(results[k].end(), vt.begin(), vt.end());
    }
    EXPECT_EQ(results[0], results[1]);
}

// A = U S V' for a random 7 x 5 matrix, all of U and V' asked for, with the
// workspace the query gives: the product rebuilt in double is within
// 8 (m + n) eps of the largest singular value, the values descend, and U and
// V' are orthogonal within the same bound.
template <class T, class Svd>
void checkRebuild(Svd svd, double eps) {
    const int rows = 7, cols = 5;
    std::mt19937 gen(1234);
    std::uniform_real_distribution<double> dist(-1.0, 1.0);
    std::vector<T> source(rows * cols);
    for (T& v : source) v = static_cast<T>(dist(gen));

    char jobu = 'A', jobvt = 'A';
    int m = rows, n = cols, lda = rows, ldu = rows, ldvt = cols, lwork = -1, info = kSentinelI;
    std::vector<T> a = source, s(cols), u(rows * rows), vt(cols * cols), work(1);
    svd(&jobu, &jobvt, &m, &n, a.data(), &lda, s.data(), u.data(), &ldu, vt.data(), &ldvt,
        work.data(), &lwork, &info);
    ASSERT_EQ(info, 0);
    lwork = static_cast<int>(work[0]);
    work.assign(static_cast<std::size_t>(lwork), T(0));
    svd(&jobu, &jobvt, &m, &n, a.data(), &lda, s.data(), u.data(), &ldu, vt.data(), &ldvt,
        work.data(), &lwork, &info);
    ASSERT_EQ(info, 0);

    for (int k = 1; k < cols; ++k) EXPECT_GE(s[k - 1], s[k]);
    EXPECT_GE(s[cols - 1], T(0));
    const double bound = 8.0 * (rows + cols) * eps * static_cast<double>(s[0]);
    double worst = 0.0;
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < cols; ++j) {
            double sum = 0.0;
            for (int k = 0; k < cols; ++k) {
                sum += static_cast<double>(u[i + k * rows]) * static_cast<double>(s[k]) *
                       static_cast<double>(vt[k + j * cols]);
            }
            worst = std::fmax(worst, std::fabs(sum - static_cast<double>(source[i + j * rows])));
        }
    }
    EXPECT_LE(worst, bound);
    // U' U = I and V' V = I.
    auto orthogonality = [](const std::vector<T>& q, int order) {
        double w = 0.0;
        for (int i = 0; i < order; ++i) {
            for (int j = 0; j < order; ++j) {
                double sum = 0.0;
                for (int k = 0; k < order; ++k) {
                    sum += static_cast<double>(q[k + i * order]) * static_cast<double>(q[k + j * order]);
                }
                w = std::fmax(w, std::fabs(sum - (i == j ? 1.0 : 0.0)));
            }
        }
        return w;
    };
    EXPECT_LE(orthogonality(u, rows), 8.0 * (rows + cols) * eps);
    EXPECT_LE(orthogonality(vt, cols), 8.0 * (rows + cols) * eps);
}

TEST(LapackForwards, RandomMatrixRebuiltFromItsDecomposition) {
    {
        SCOPED_TRACE("single precision");
        checkRebuild<float>(&MKLWrapper::Sgesvd, 0x1p-23);
    }
    {
        SCOPED_TRACE("double precision");
        checkRebuild<double>(&MKLWrapper::Dgesvd, 0x1p-52);
    }
}

}  // namespace
