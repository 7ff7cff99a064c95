/*
 * Checks that a LogCapture receives messages of every level whatever the print threshold, and that
 * level names parse while unknown ones are refused.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"

namespace engine {

TEST(Log, CaptureSeesEveryLevelEvenBelowThePrintedOne) {
  LogCapture capture;
  // The level is shared by all tests in the process, so it is restored afterwards.
  LogLevel old = Log::Level();
  Log::SetLevel(LogLevel::Error);
  Log::Info("boot {}", 1);
  Log::Warning("table {} missing", "WeaponInfo");
  Log::Error("broken");
  Log::SetLevel(old);
  EXPECT_TRUE(capture.Contains(LogLevel::Info, "boot 1"));
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "table WeaponInfo missing"));
  EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
}

TEST(Log, ParsesTheCommandLineLevels) {
  LogLevel level{};
  EXPECT_TRUE(Log::ParseLevel("warning", level));
  EXPECT_EQ(level, LogLevel::Warning);
  EXPECT_FALSE(Log::ParseLevel("verbose", level));
}

}  // namespace engine
