// The DLL's own static LAPACK, reached through the import library: it
// computes, and an illegal argument reaches the DLL's error handler, which
// returns (the reference one would end the process mid-test).
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <pictorel/pictorel.h>

namespace {

TEST(DllImport, LapackInsideTheDll)
{
    char job = 'N';
    int m = 2, n = 2, lda = 2, ldu = 1, ldvt = 1, lwork = 64, info = -777;
    std::vector<float> a{3, 0, 0, 4}, s(2), u(1), vt(1), work(64);
    MKLWrapper::Sgesvd(&job, &job, &m, &n, a.data(), &lda, s.data(), u.data(), &ldu, vt.data(),
                       &ldvt, work.data(), &lwork, &info);
    EXPECT_EQ(info, 0);
    EXPECT_EQ(s, (std::vector<float>{4, 3}));

    m = -1;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    MKLWrapper::Sgesvd(&job, &job, &m, &n, a.data(), &lda, s.data(), u.data(), &ldu, vt.data(),
                       &ldvt, work.data(), &lwork, &info);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(info, -3);
}

}  // namespace
