// Ends the program with status 0 in the middle of a test, as a stray exit()
// in the code under test would. The suite's pass expression must report it
// as a failure (the test is registered as expected to fail).
#include <cstdlib>

#include <gtest/gtest.h>

TEST(Canary, EndsTheProgramMidTest)
{
    std::exit(0);
}
