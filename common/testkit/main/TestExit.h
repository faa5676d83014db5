#pragma once
// The exit status of a test program. A run in which a test was skipped and none failed
// ends with kSkippedExitCode, which CTest is told to show as a skip, so a part that did
// not run never passes for one that did.
#include <gtest/gtest.h>

namespace tz::testkit {

inline constexpr int kSkippedExitCode = 77;

inline int testExitCode(int runResult)
{
    if (runResult != 0) return runResult;
    return ::testing::UnitTest::GetInstance()->skipped_test_count() > 0 ? kSkippedExitCode : 0;
}

}   // namespace tz::testkit
