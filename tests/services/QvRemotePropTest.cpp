/*
 * Runs the remote configuration fetch as a routine in a small engine world, with the settings and
 * the source read from a temporary folder. Most tests write both files, run the routine to its
 * end, and compare the target's rows and the captured log with what the case expects. A named pipe
 * takes the place of the source file where a read has to hang, which lets the time-out be tested
 * on frame time and on wall time. The last test replaces the plain map with the real Define table
 * and its range and order rules.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/Define.h"
#include "engine/log/Log.h"
#include "services/DefineRemoteTarget.h"
#include "services/QvRemoteProp.h"
#include "tests/core/CoreTestSupport.h"
#include "tests/services/RoutineRunner.h"
#include "tests/support/WaitForPost.h"

namespace Quorvane {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using test::RoutineWorld;

// Define rows as a plain map, the way the table hands them to the fetch.
class DefineRows final : public RemoteConfigTarget {
 public:
  // The key is looked up with find, because operator[] would add a missing row. An unknown key
  // returns false and changes nothing.
  bool Overwrite(const std::string& key, int32_t value) override {
    auto it = rows.find(key);
    if (it == rows.end()) return false;
    it->second = value;
    return true;
  }
  // The cases vary coin, gem shows that a neighbouring key still applies, and hp is never fetched.
  std::map<std::string, int32_t> rows = {{"coin", 10}, {"gem", 5}, {"hp", 100}};
};

// Copied from a fresh DefineRows, so it follows the defaults above if they are changed.
const std::map<std::string, int32_t> kAuthored = DefineRows().rows;

constexpr const char* kSettings = R"({"source": "remote/values.json", "timeoutSeconds": 2})";

TEST(QvRemoteProp, EachFetchedValueIsCheckedOnItsOwnAndTheRestStillApply) {
  struct Case {
    const char* name;
    std::string entry;            // one more key of the fetched object, next to "gem": 7
    std::optional<int32_t> coin;  // nothing: kept at its authored 10
    const char* warning;          // null: none
  };
  // The cases sit on both sides of each limit. 4294967297 is 2^32 + 1, which would turn into a
  // plausible 1 if it were cut to 32 bits without a check. The smallest value is written as
  // -2147483647 - 1 because 2147483648 is too large for an int literal.
  const Case cases[] = {
      {"an integer overwrites its row", R"("coin": 25)", 25, nullptr},
      {"integer text", R"("coin": "-40")", -40, nullptr},
      {"largest 32-bit value", R"("coin": 2147483647)", 2147483647, nullptr},
      {"smallest 32-bit value", R"("coin": -2147483648)", -2147483647 - 1, nullptr},
      {"text that is no number", R"("coin": "abc")", std::nullopt, R"("coin" = "abc" is not an integer)"},
      {"fraction", R"("coin": 1.5)", std::nullopt, R"("coin" = 1.5 is not an integer)"},
      {"boolean", R"("coin": true)", std::nullopt, R"("coin" = true is not an integer)"},
      {"2^31", R"("coin": 2147483648)", std::nullopt, R"("coin" = 2147483648 does not fit in 32 bits)"},
      {"below the smallest", R"("coin": -2147483649)", std::nullopt, R"("coin" = -2147483649 does not fit)"},
      {"2^32 + 1", R"("coin": 4294967297)", std::nullopt, R"("coin" = 4294967297 does not fit)"},
      {"text beyond 64 bits", R"("coin": "99999999999999999999")", std::nullopt, "does not fit in 32 bits"},
      {"key without a Define row", R"("speed": 3)", std::nullopt, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RoutineWorld world;
    world.dir.Write("settings/remote_config.json", kSettings);
    // For the first case this gives {"coin": 25, "gem": 7}. The entry under test comes before gem,
    // so a fetch that gave up at a bad value would leave gem at 5.
    world.dir.Write("remote/values.json", "{" + c.entry + R"(, "gem": 7})");
    DefineRows define;
    LogCapture log;
    ASSERT_TRUE(world.RunToEnd(world.Start(QvRemoteProp::FetchRemote(define))));
    // A case without an expected coin falls back to the authored 10, so a refused value must leave
    // the row as it was, not at zero.
    EXPECT_EQ(define.rows["coin"], c.coin.value_or(10));
    EXPECT_EQ(define.rows["gem"], 7) << "the other fetched keys should still apply";
    EXPECT_EQ(define.rows["hp"], 100) << "a row without a remote value keeps its authored value";
    // The key "speed" would make this 4 if the fetch inserted it. The lookups above name existing
    // rows and so do not add any themselves.
    EXPECT_EQ(define.rows.size(), 3u) << "a remote key must not add a row";
    if (c.warning)
      EXPECT_TRUE(log.Contains(LogLevel::Warning, c.warning));
    else
      EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
  }
}

TEST(QvRemoteProp, WithoutAUsableSourceDefineKeepsItsAuthoredValues) {
  struct Case {
    const char* name;
    std::optional<std::string> settings;  // nothing: no settings file
    std::optional<std::string> source;    // nothing: no source file
    LogLevel level;
    const char* message;
  };
  // The levels differ on purpose: no source set is a normal state and only Info, an unreadable
  // source is a Warning, and broken content or a missing settings file is an Error. 1e999 is valid
  // JSON syntax but lies beyond the largest double, about 1.8e308. The 100000 brackets must be
  // refused by a depth limit before they exhaust the stack.
  const Case cases[] = {
      {"no source set", R"({"source": ""})", std::nullopt, LogLevel::Info, "no remote configuration source"},
      {"no settings file", std::nullopt, R"({"coin": 1})", LogLevel::Error, "no file"},
      {"source that is not a text", R"({"source": 3})", R"({"coin": 1})", LogLevel::Warning,
       "\"source\" is not a text"},
      {"missing source file", kSettings, std::nullopt, LogLevel::Warning, "cannot read"},
      {"malformed source", kSettings, R"({"coin": )", LogLevel::Error, "malformed JSON"},
      {"number too large for a double", kSettings, R"({"coin": 1e999})", LogLevel::Error, "number overflow"},
      {"nesting too deep", kSettings, R"({"coin": )" + std::string(100000, '[') + std::string(100000, ']') + "}",
       LogLevel::Error, "nest deeper than"},
      {"source that is not an object", kSettings, "[1, 2]", LogLevel::Error, "expected an object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RoutineWorld world;
    if (c.settings) world.dir.Write("settings/remote_config.json", *c.settings);
    if (c.source) world.dir.Write("remote/values.json", *c.source);
    DefineRows define;
    LogCapture log;
    ASSERT_TRUE(world.RunToEnd(world.Start(QvRemoteProp::FetchRemote(define))));
    // Comparing the whole map catches a changed value as well as an added or lost row.
    EXPECT_EQ(define.rows, kAuthored);
    EXPECT_TRUE(log.Contains(c.level, c.message));
  }
}

// Opens the pipe for writing, which blocks until the stuck reader has opened it; should it never, opening
// the other end ourselves lets the open return, and the test fails instead of hanging.
void OpenForTheStuckReader(const std::filesystem::path& fifo, int& fd) {
  // The open runs on its own thread because opening a pipe for writing blocks until a reader has
  // it open. The future from std::async also waits for that thread when destroyed, so returning
  // while the open is blocked would hang the test.
  std::future<int> writer = std::async(std::launch::async, [&fifo] { return ::open(fifo.c_str(), O_WRONLY); });
  if (writer.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
    // O_NONBLOCK lets this read end open at once, with or without a writer, and its presence lets
    // the blocked open above return.
    const int unblock = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ::close(writer.get());
    ::close(unblock);
    // FAIL returns from the function, which is why the descriptor is handed back through fd and
    // the return type is void. On this path fd keeps the caller's -1.
    FAIL() << "the reader never opened the source";
  }
  fd = writer.get();
}

// Lets a reader stuck on the pipe finish: closing the other end gives it an end of file.
void ReleaseStuckReader(const std::filesystem::path& fifo) {
  int fd = -1;
  OpenForTheStuckReader(fifo, fd);
  if (fd >= 0) ::close(fd);
}

TEST(QvRemoteProp, ASourceThatNeverAnswersTimesOutWithoutHoldingUpFrames) {
  RoutineWorld world;
  world.dir.Write("settings/remote_config.json", kSettings);
  std::filesystem::create_directories(world.dir.path() / "remote");
  const auto fifo = world.dir.path() / "remote" / "values.json";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);  // reading blocks until someone writes
  DefineRows define;
  LogCapture log;
  auto routine = world.Start(QvRemoteProp::FetchRemote(define));
  // The steps are game time, so no real waiting is needed: after the first the routine has used 1
  // s of its 2 s, and after the second the limit is reached.
  world.engine.StepFrame(1.0);
  EXPECT_TRUE(routine.IsRunning()) << "one second is within the two-second time-out";
  world.engine.StepFrame(1.0);
  EXPECT_FALSE(routine.IsRunning());
  EXPECT_EQ(define.rows, kAuthored);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "was not read within 2 s"));

  // Let the stuck reader finish; what it reads now comes too late to apply.
  int fd = -1;
  // A fatal failure in a helper ends only the helper, so this wrapper is needed to stop the test
  // as well.
  ASSERT_NO_FATAL_FAILURE(OpenForTheStuckReader(fifo, fd));
  ASSERT_GE(fd, 0) << "cannot open the source for writing";
  // The 11 bytes are a complete, valid object that would set coin to 1, so only the time-out can
  // be the reason why it is not applied.
  ASSERT_EQ(::write(fd, "{\"coin\": 1}", 11), 11);
  ::close(fd);
  // The late result reaches the main thread as a post. The test waits for it and then steps a
  // frame to run it, since checking earlier would pass without the late value ever having had its
  // chance.
  ASSERT_TRUE(engine::test::WaitForPost(world.engine.mainThread())) << "the late read was never handed over";
  world.engine.StepFrame(0.016);
  EXPECT_EQ(define.rows, kAuthored) << "a value read after the time-out is not applied";
}

TEST(QvRemoteProp, AFixedStepRunStillWaitsForTheSourceUntilItsWallTimeLimit) {
  RoutineWorld world;
  auto wall = std::make_unique<engine::ManualClock>();
  // The reference is taken before the pointer is moved into the engine, so the test can still
  // advance the clock that the engine now owns.
  engine::ManualClock& wallClock = *wall;
  world.engine.SetWallClock(std::move(wall));
  world.dir.Write("settings/remote_config.json", kSettings);
  std::filesystem::create_directories(world.dir.path() / "remote");
  const auto fifo = world.dir.path() / "remote" / "values.json";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  DefineRows define;
  LogCapture log;
  auto routine = world.Start(QvRemoteProp::FetchRemote(define));
  for (int i = 0; i < 10; ++i) world.engine.StepFrame(1.0);
  EXPECT_TRUE(routine.IsRunning()) << "ten seconds of frames but no wall time: the source still has its 2 s";
  // The wall clock stands at 1.9 s here and at 2.1 s after the next advance, either side of the 2
  // s limit. The short frames between only give the routine a chance to look at the clock.
  wallClock.Advance(1.9);
  world.engine.StepFrame(0.016);
  EXPECT_TRUE(routine.IsRunning());
  wallClock.Advance(0.2);
  world.engine.StepFrame(0.016);
  EXPECT_FALSE(routine.IsRunning());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "was not read within 2 s"));
  // The reader is still blocked on the pipe, as nothing else opens it for writing, and would stay
  // so without this.
  ReleaseStuckReader(fifo);
}

// The fetch into the real Define table: each value is held to its key's declared range and to the order
// of its pair, given the other fetched values; a refused value keeps the authored one.
TEST(QvRemoteProp, AValueOutsideItsKeysRangeOrOrderIsRefusedAndTheAuthoredValueKept) {
  struct Case {
    const char* name;
    std::string source;
    int32_t min, max, radius;  // enemy_appear_min_time, enemy_appear_max_time, player_attack_radious after
    const char* warning;       // null: none
  };
  // The authored values are 6, 15 and 450. A minimum of 20 alone is refused because it exceeds 15,
  // yet passes together with a maximum of 30, so the pair is judged by the values it would end up
  // with. In the last case 99 is outside 0 to 50, the maximum stays 15, and the 20 is then refused
  // as well.
  const Case cases[] = {
      {"values in range", R"({"enemy_appear_min_time": 4, "enemy_appear_max_time": 20})", 4, 20, 450, nullptr},
      {"a longest gap past its range", R"({"enemy_appear_max_time": 2147483647})", 6, 15, 450,
       R"("enemy_appear_max_time" = 2147483647 is outside enemy_appear_max_time's range 0 to 50)"},
      {"a shortest gap past its range", R"({"enemy_appear_min_time": 2147483647})", 6, 15, 450,
       R"("enemy_appear_min_time" = 2147483647 is outside)"},
      {"no attack radius", R"({"player_attack_radious": 0})", 6, 15, 450,
       R"("player_attack_radious" = 0 is outside player_attack_radious's range 50 to 2000)"},
      {"a shortest gap above the authored longest", R"({"enemy_appear_min_time": 20})", 6, 15, 450,
       R"("enemy_appear_min_time" = 20 would leave enemy_appear_min_time (20) above enemy_appear_max_time (15))"},
      {"both moved up together", R"({"enemy_appear_min_time": 20, "enemy_appear_max_time": 30})", 20, 30, 450, nullptr},
      {"a pair whose upper value is refused keeps its order with the authored one",
       R"({"enemy_appear_min_time": 20, "enemy_appear_max_time": 99})", 6, 15, 450,
       R"("enemy_appear_min_time" = 20 would leave)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RoutineWorld world;
    world.dir.Write("settings/remote_config.json", kSettings);
    world.dir.Write("remote/values.json", c.source);
    Define define;
    test::ReadTable(define,
                    "index,value\nenemy_appear_min_time,6\nenemy_appear_max_time,15\nplayer_attack_radious,450\n",
                    "Define");
    DefineRemoteTarget target(define);
    LogCapture log;
    ASSERT_TRUE(world.RunToEnd(world.Start(QvRemoteProp::FetchRemote(target))));
    // The values are read back from the table itself, so this also proves that the target wrote
    // through to it.
    EXPECT_EQ(define.GetValue("enemy_appear_min_time"), c.min);
    EXPECT_EQ(define.GetValue("enemy_appear_max_time"), c.max);
    EXPECT_EQ(define.GetValue("player_attack_radious"), c.radius);
    if (c.warning)
      EXPECT_TRUE(log.Contains(LogLevel::Warning, c.warning));
    else
      EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
  }
}

}  // namespace
}  // namespace Quorvane
