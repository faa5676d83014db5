// Entry point of logic tests: GoogleTest, with skips reported to CTest as skips.
#include <gtest/gtest.h>

#include "common/testkit/main/TestExit.h"

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    return tz::testkit::testExitCode(RUN_ALL_TESTS());
}
