/*
 * Runs TimeSystem::GetGoogleTime as a routine against a loopback HTTP server and checks whether
 * the clock starts from the server's Date header or from the device clock. A test writes
 * settings/network_time.json into its world's folder, starts the routine, and then either uses
 * RunToEnd, where no time passes, or steps frames of a chosen length to reach a time-out.
 * TimeSystem is used through static calls and keeps its clock from one test to the next, so
 * several tests move deviceUtc first to make a left-over value fail the comparison.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <functional>
#include <optional>
#include <string>

#include "engine/log/Log.h"
#include "services/TimeSystem.h"
#include "tests/services/RoutineRunner.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/RefusingPort.h"
#include "tests/support/WaitForPost.h"

namespace Quorvane {
namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::LogCapture;
using engine::LogLevel;
using engine::test::LoopbackServer;
using test::RoutineWorld;

constexpr const char* kServerDate = "Sun, 06 Nov 1994 08:49:37 GMT";

// A device clock the test can move, in a time zone nine hours ahead of UTC so local time shows.
class TimeSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The value is copied because setenv may invalidate the pointer getenv returned. In a POSIX
    // zone text the number is what is added to local time to get UTC, so "KST-9" lies nine hours
    // east.
    if (const char* tz = std::getenv("TZ")) savedZone = tz;
    ::setenv("TZ", "KST-9", 1);
    ::tzset();
    // The lambda reads deviceUtc at each call, so a test moves the device clock by assigning that
    // member.
    TimeSystem::SetDeviceClock([this] { return deviceUtc; });
  }
  void TearDown() override {
    // The installed lambda points at this fixture, so it has to be replaced before the fixture is
    // destroyed.
    TimeSystem::SetDeviceClock({});
    // An unset optional means TZ did not exist before the test, which is different from an empty
    // TZ and is restored by removing the variable.
    if (savedZone)
      ::setenv("TZ", savedZone->c_str(), 1);
    else
      ::unsetenv("TZ");
    ::tzset();
  }

  // The URL goes into the JSON text unescaped, so it must hold no quotes or backslashes.
  static std::string Endpoint(const std::string& url) {
    return R"({"endpoint": ")" + url + R"(", "timeoutSeconds": 2})";
  }

  std::optional<std::string> savedZone;
  DateTime deviceUtc = *DateTime::FromYMDHMS(2031, 3, 14, 9, 26, 53, DateTimeKind::Utc);
  // Must stay declared before server: the server's constructor runs the routes lambda, which
  // assigns this member, and a later declaration would initialise it to null afterwards.
  std::shared_ptr<LoopbackServer::Gate> stallGate;
  LoopbackServer server{[this](httplib::Server& s, LoopbackServer& self) {
    s.Get("/", [](const httplib::Request&, httplib::Response& res) {
      res.set_header("Date", kServerDate);
      res.set_content("<html></html>", "text/html");
    });
    s.Get("/nodate", [](const httplib::Request&, httplib::Response& res) { res.set_content("hi", "text/plain"); });
    s.Get("/baddate", [](const httplib::Request&, httplib::Response& res) {
      res.set_header("Date", "yesterday at noon");
      res.set_content("hi", "text/plain");
    });
    // Sends a date that would parse along with the 500, so the case shows that the status alone
    // rules the answer out.
    s.Get("/broken", [](const httplib::Request&, httplib::Response& res) {
      res.status = 500;
      res.set_header("Date", kServerDate);
    });
    stallGate = self.NewGate();
    // The handler runs on a server thread and holds its own share of the gate, so it does not read
    // the fixture's member.
    s.Get("/stall", [gate = stallGate](const httplib::Request&, httplib::Response& res) {
      gate->Wait();
      res.set_header("Date", kServerDate);
    });
  }};
};

TEST_F(TimeSystemTest, TheClockStartsFromTheServersDateHeaderInLocalTime) {
  RoutineWorld world;
  world.dir.Write("settings/network_time.json", Endpoint(server.Url("/")));
  int loaded = 0;
  ASSERT_TRUE(world.RunToEnd(world.Start(TimeSystem::GetGoogleTime([&] { ++loaded; }))));

  const DateTime expected = DateTime::ParseHttpDate(kServerDate)->ToLocal();
  EXPECT_EQ(TimeSystem::standardTime(), expected) << "the clock should start at the server's time";
  EXPECT_EQ(TimeSystem::standardTime().Kind(), DateTimeKind::Local);
  EXPECT_EQ(TimeSystem::standardTime().Hour(), 17) << "08:49:37 GMT is 17:49:37 nine hours east";
  EXPECT_EQ(loaded, 1);
  // RunToEnd stepped only zero-length frames, so the clock still stands exactly at the start; two
  // frames of 0.25 s then move GetCurTime by 0.5 s.
  world.engine.StepFrame(0.25);
  world.engine.StepFrame(0.25);
  EXPECT_EQ(TimeSystem::GetCurTime(), expected.AddSeconds(0.5));
}

TEST_F(TimeSystemTest, WithoutAUsableNetworkTimeTheDeviceClockIsTaken) {
  engine::test::RefusingPort refusing;
  struct Case {
    const char* name;
    std::optional<std::string> settings;  // nothing: no settings file
    LogLevel level;
    const char* message;
  };
  const Case cases[] = {
      {"no endpoint", R"({"endpoint": ""})", LogLevel::Info, "no network-time endpoint"},
      {"refused connection", Endpoint(refusing.Url("/")), LogLevel::Warning, "failed: Couldn't connect"},
      {"no date header", Endpoint(server.Url("/nodate")), LogLevel::Warning, "has no date header"},
      {"date header that does not parse", Endpoint(server.Url("/baddate")), LogLevel::Warning,
       "\"yesterday at noon\" of"},
      {"server error", Endpoint(server.Url("/broken")), LogLevel::Warning, "answered status 500"},
      {"not an http endpoint", Endpoint("ftp://127.0.0.1/"), LogLevel::Warning, "only http and https"},
      {"endpoint that is not a text", R"({"endpoint": 7})", LogLevel::Warning, "\"endpoint\" is not a text"},
      {"broken settings file", "{\"endpoint\": ", LogLevel::Error, "malformed JSON"},
      {"no settings file", std::nullopt, LogLevel::Error, "no file"},
  };
  int day = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The shifts add up: the first three cases run 1, 3 and 6 days after the initial date. A clock
    // left by the case before therefore never equals the one expected.
    deviceUtc = deviceUtc.AddSeconds(86400.0 * ++day);  // each case its own device time
    RoutineWorld world;
    if (c.settings) world.dir.Write("settings/network_time.json", *c.settings);
    // Made before the routine starts, and anew for each case, so the message looked for belongs to
    // this case.
    LogCapture log;
    int loaded = 0;
    ASSERT_TRUE(world.RunToEnd(world.Start(TimeSystem::GetGoogleTime([&] { ++loaded; }))));
    EXPECT_EQ(TimeSystem::standardTime(), deviceUtc.ToLocal()) << "the clock should start at the device time";
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(log.Contains(c.level, c.message));
  }
}

TEST_F(TimeSystemTest, AServerThatDoesNotAnswerInTimeGivesTheDeviceClockAndItsLateAnswerIsIgnored) {
  RoutineWorld world;
  world.dir.Write("settings/network_time.json", Endpoint(server.Url("/stall")));
  LogCapture log;
  auto routine = world.Start(TimeSystem::GetGoogleTime());
  world.engine.StepFrame(1.0);
  EXPECT_TRUE(routine.IsRunning()) << "one second is within the two-second time-out";
  // The world's wall clock follows its frames, so this brings the wait to exactly 2 s, and
  // reaching the limit is enough to end it.
  world.engine.StepFrame(1.0);
  EXPECT_FALSE(routine.IsRunning());
  EXPECT_EQ(TimeSystem::standardTime(), deviceUtc.ToLocal());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "within 2 s"));

  stallGate->Open();
  // Waits until the answer is queued for the main thread before the next frame is stepped. Without
  // this the last check could pass merely because the answer had not arrived yet.
  ASSERT_TRUE(engine::test::WaitForPost(world.engine.mainThread())) << "the late answer never came";
  world.engine.StepFrame(0.016);
  EXPECT_EQ(TimeSystem::standardTime(), deviceUtc.ToLocal()) << "an answer after the time-out must change nothing";
}

TEST_F(TimeSystemTest, ASettingLongerThanTheBootsWaitIsCutToItAndStillGivesTheDeviceClock) {
  deviceUtc = deviceUtc.AddSeconds(7200);  // unlike any clock an earlier test left
  RoutineWorld world;
  world.dir.Write("settings/network_time.json",
                  R"({"endpoint": ")" + server.Url("/stall") + R"(", "timeoutSeconds": 30})");
  LogCapture log;
  auto routine = world.Start(TimeSystem::GetGoogleTime());
  // Seven frames of 1 s leave the wait one short of its limit of 8 s; the next frame reaches it,
  // long before the 30 s in the settings.
  for (int i = 0; i < 7; ++i) world.engine.StepFrame(1.0);
  EXPECT_TRUE(routine.IsRunning()) << "seven seconds are within the boot's eight";
  world.engine.StepFrame(1.0);
  EXPECT_FALSE(routine.IsRunning()) << "the wait ends with the boot's, whatever the setting says";
  EXPECT_EQ(TimeSystem::standardTime(), deviceUtc.ToLocal());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"timeoutSeconds\" 30 is longer than the boot waits; 8 s is used"));
  stallGate->Open();
}

TEST_F(TimeSystemTest, AWaitStoppedFromOutsideLeavesTheDeviceClock) {
  deviceUtc = deviceUtc.AddSeconds(3600);  // unlike any clock an earlier test left
  RoutineWorld world;
  world.dir.Write("settings/network_time.json", Endpoint(server.Url("/stall")));
  auto routine = world.Start(TimeSystem::GetGoogleTime());
  // Half a second is well inside the two-second time-out, so it is Stop that ends the wait.
  world.engine.StepFrame(0.5);
  ASSERT_TRUE(routine.IsRunning());
  routine.Stop();  // as the boot does when its own wait runs out
  // No frame is stepped after Stop, so the device time must already be in place when Stop returns.
  EXPECT_EQ(TimeSystem::standardTime(), deviceUtc.ToLocal()) << "the clock must never be left at year 1";
  stallGate->Open();
}

TEST_F(TimeSystemTest, MovingTheDeviceClockLaterChangesNothing) {
  RoutineWorld world;
  // An empty endpoint takes the device clock without any request, so the server plays no part in
  // this test.
  world.dir.Write("settings/network_time.json", R"({"endpoint": ""})");
  const DateTime start = deviceUtc.ToLocal();
  ASSERT_TRUE(world.RunToEnd(world.Start(TimeSystem::GetGoogleTime())));
  for (int i = 0; i < 10; ++i) world.engine.StepFrame(1.0);
  deviceUtc = deviceUtc.AddSeconds(3 * 86400.0);  // the player moves the clock three days ahead
  for (int i = 0; i < 5; ++i) world.engine.StepFrame(1.0);
  // Ten frames before the jump and five after it make 15 s; the three days added in between must
  // not show.
  EXPECT_EQ(TimeSystem::GetCurTime(), start.AddSeconds(15)) << "the app clock should count only real seconds";
  EXPECT_EQ(TimeSystem::standardTime(), start);
}

}  // namespace
}  // namespace Quorvane
