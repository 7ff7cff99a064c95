/*
 * Checks the analytics sink by writing events to a file in a temporary folder and reading that
 * file back line by line. One event has to become exactly one JSON line, with its parameters in
 * the order given. The remaining tests cover the file itself: later sinks append to it, and a path
 * that cannot be written leads to one logged error and not to a failure of the caller.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "platform/LocalAnalyticsSink.h"
#include "tests/support/TempAssets.h"

namespace platform {
namespace {

// A file that cannot be opened gives an empty list, so a sink that wrote nothing fails the
// comparison and does not crash the test. The newline at the end of the last line adds no extra
// entry.
std::vector<std::string> LinesOf(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

using Params = std::vector<AnalyticsParam>;

TEST(LocalAnalyticsSink, EachEventIsOneJsonLineWithTypedParametersInOrder) {
  struct Case {
    const char* name;
    std::string event;
    std::optional<Params> params;
    std::string line;
  };
  // No parameter list and an empty one differ: the first leaves the "params" key out, the second
  // writes []. A repeated key stays twice, because parameters form an array and not an object. The
  // byte 0xFF, which is not valid UTF-8, becomes U+FFFD, the three bytes EF BF BD.
  const Case cases[] = {
      {"no parameters", "install", std::nullopt, R"({"event":"install"})"},
      {"empty list", "m_combine", Params{}, R"({"event":"m_combine","params":[]})"},
      {"typed", "ad_impression",
       Params{{"ad_platform", std::string("Local")}, {"value", 0.0123}, {"stage", int64_t{3}}},
       R"({"event":"ad_impression","params":[{"key":"ad_platform","text":"Local"},{"key":"value","float":0.0123},)"
       R"({"key":"stage","int":3}]})"},
      {"repeated key", "m_stage_weapon", Params{{"syn_4", int64_t{2}}, {"syn_4", int64_t{1}}},
       R"({"event":"m_stage_weapon","params":[{"key":"syn_4","int":2},{"key":"syn_4","int":1}]})"},
      {"text that is not UTF-8", "m_shop_enter",
       Params{{"place", std::string("sh\xff"
                                    "op")}},
       R"({"event":"m_shop_enter","params":[{"key":"place","text":"sh)"
       "\xEF\xBF\xBD"
       R"(op"}]})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new folder for each case, since the sink appends and earlier lines would otherwise be read
    // again.
    engine::test::TempDir dir;
    LocalAnalyticsSink sink(dir.path() / "analytics.jsonl");
    sink.LogEvent(c.event, c.params);
    // Reads the file while the sink is still alive, so the line must have reached the file by the
    // time LogEvent returns.
    EXPECT_EQ(LinesOf(sink.file()), std::vector<std::string>{c.line});
  }
}

TEST(LocalAnalyticsSink, ALaterRunAppendsToTheSameFile) {
  engine::test::TempDir dir;
  const auto file = dir.path() / "nested" / "analytics.jsonl";
  // Each sink is a temporary that ends with its statement, so the second one opens the file anew,
  // as a new run would. The "nested" folder does not exist beforehand and has to be created by the
  // sink.
  LocalAnalyticsSink(file).LogEvent("launch", Params{});
  LocalAnalyticsSink(file).LogEvent("heart_beat", Params{});
  auto lines = LinesOf(file);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("launch"), std::string::npos);
  EXPECT_NE(lines[1].find("heart_beat"), std::string::npos);
}

TEST(LocalAnalyticsSink, AFileThatCannotBeWrittenIsReportedOnceAndTheGameGoesOn) {
  engine::test::TempDir dir;
  dir.Write("taken", "a file where the folder should be");
  // Capturing starts before the sink is built, so the error is counted whether it is logged on
  // construction or on the first write.
  engine::LogCapture log;
  LocalAnalyticsSink sink(dir.path() / "taken" / "analytics.jsonl");
  sink.LogEvent("launch", Params{});
  sink.LogEvent("heart_beat", Params{});
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "analytics: cannot write"));
}

}  // namespace
}  // namespace platform
