/*
 * Runs the local services together through the bundle the game receives, and checks the rules they
 * share. A result is delivered on the main thread when the engine steps a frame, and it is dropped
 * if its service has been destroyed by then. Credentials may reach their handlers but not the log.
 * Further tests take notifications through channel, permission and schedule, and check where
 * analytics are written.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "engine/log/Log.h"
#include "engine/objects/Engine.h"
#include "platform/LocalNotificationService.h"
#include "platform/LocalPlatformSignIn.h"
#include "platform/LocalPushMessaging.h"
#include "platform/LocalSocialNetwork.h"
#include "platform/PlatformServices.h"
#include "tests/support/TempAssets.h"

namespace platform {
namespace {

using engine::Engine;
using engine::LogCapture;

class LocalServicesTest : public ::testing::Test {
 protected:
  // The order of these members matters: the services take this folder's path in their initializer,
  // so the folder has to be built first. On the way out the services go before the engine and the
  // folder.
  engine::test::TempDir dataDir;
  Engine engine;
  PlatformServices services{dataDir.path()};
};

TEST_F(LocalServicesTest, EveryStandInReportsOnTheMainThreadOnlyAfterAFrameDrainsTheQueue) {
  using Done = std::function<void()>;
  struct Case {
    const char* name;
    std::function<void(PlatformServices&, Done)> start;
  };
  // Each entry starts one request and ties its callback to the same parameterless function,
  // ignoring the arguments, so one loop can count the reports of very different services. The
  // entries share one set of services and run in this order.
  const Case cases[] = {
      {"ad service ready", [](PlatformServices& s, Done d) { s.ads().Initialize("key", d); }},
      {"ad loaded",
       [](PlatformServices& s, Done d) {
         AdEvents events;
         events.loaded = d;
         s.ads().SetEvents(AdFormat::Rewarded, events);
         s.ads().Load(AdFormat::Rewarded, "unit");
       }},
      {"attribution start-up",
       [](PlatformServices& s, Done d) { s.attribution().Start("k", "app", [d](int) { d(); }); }},
      {"notification permission",
       [](PlatformServices& s, Done d) { s.notifications().RequestPermission([d](bool) { d(); }); }},
      {"social network initialised", [](PlatformServices& s, Done d) { s.social().Initialize(d, {}); }},
      {"store services",
       [](PlatformServices& s, Done d) { s.store().StartServices("production", [d](auto&) { d(); }); }},
      {"store initialised",
       [](PlatformServices& s, Done d) {
         StoreListener listener;
         listener.initialized = d;
         s.store().Initialize({{"dunecrawl_100_noads", ProductType::NonConsumable}}, listener);
       }},
      {"silent sign-in", [](PlatformServices& s, Done d) { s.signIn().SignInSilently([d](auto&) { d(); }); }},
      {"cloud sign-in",
       [](PlatformServices& s, Done d) { s.signIn().SignInToCloud(SignInProvider::Google, "t", [d](auto&) { d(); }); }},
  };
  const auto mainThread = std::this_thread::get_id();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int reports = 0;
    // Starts as the id of no thread, so the comparison below fails if the callback did not run.
    std::thread::id ranOn;
    c.start(services, [&] {
      ++reports;
      ranOn = std::this_thread::get_id();
    });
    EXPECT_EQ(reports, 0) << "a report must wait for the next frame";
    engine.StepFrame(0.016);
    // Exactly one: neither a lost report nor a doubled one passes.
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(ranOn, mainThread);
  }
}

TEST_F(LocalServicesTest, AReportOfAStandInDestroyedBeforeTheFrameIsDropped) {
  auto social = std::make_unique<LocalSocialNetwork>();
  bool reported = false;
  social->Initialize([&] { reported = true; }, {});
  // Destroyed between the request and the frame, while the report is still waiting. Running it
  // then could touch a service that no longer exists.
  social.reset();
  engine.StepFrame(0.016);
  EXPECT_FALSE(reported);
}

TEST_F(LocalServicesTest, CredentialsReachTheirHandlersButNeverTheLog) {
  const std::string secret = "s3cr3t-T0ken-value";
  struct Case {
    const char* name;
    std::function<void(PlatformServices&, const std::string&, std::string& got)> run;
    // Also sets what is expected at the end: the credential itself where it is handed back, and an
    // untouched result where it is not.
    bool handedBack;  // the service gives the credential to the game
  };
  const Case cases[] = {
      {"push token",
       [](PlatformServices& s, const std::string& t, std::string& got) {
         s.push().SetHandlers([&got](const std::string& token) { got = token; }, {});
         // Delivering a token is found only on the local class, hence the cast. Being a cast to a
         // reference, it throws if the bundle holds another implementation.
         dynamic_cast<LocalPushMessaging&>(s.push()).DeliverToken(t);
       },
       true},
      {"silent sign-in identity token",
       [](PlatformServices& s, const std::string& t, std::string& got) {
         dynamic_cast<LocalPlatformSignIn&>(s.signIn()).SetNextSilentSignIn(t);
         s.signIn().SignInSilently([&got](const SignInResult& r) { got = r.idToken; });
       },
       true},
      {"cloud sign-in token",
       [](PlatformServices& s, const std::string& t, std::string&) {
         s.signIn().SignInToCloud(SignInProvider::Facebook, t, {});
       },
       false},
      {"social access token",
       [](PlatformServices& s, const std::string& t, std::string& got) {
         auto& social = dynamic_cast<LocalSocialNetwork&>(s.social());
         // The token is scripted before the login asks for it, and it is read inside the login
         // callback, once the login has been answered.
         social.SetNextLogIn(t);
         social.Initialize({}, {});
         social.LogInWithReadPermissions({"public_profile", "email"},
                                         [&got, &social](bool) { got = social.AccessToken(); });
       },
       true},
      {"ad service key", [](PlatformServices& s, const std::string& t, std::string&) { s.ads().Initialize(t, {}); },
       false},
      {"attribution key and user id",
       [](PlatformServices& s, const std::string& t, std::string&) {
         s.attribution().Start(t, "app", {});
         s.attribution().SetCustomerUserId(t);
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::test::TempDir dir;
    // Fresh services for each case, so that no token, start-up or login from an earlier case plays
    // a part.
    PlatformServices fresh(dir.path());
    LogCapture log;
    std::string got;
    c.run(fresh, secret, got);
    // Still inside the capture, so what the callbacks log when they are delivered is searched for
    // the credential as well.
    engine.StepFrame(0.016);
    EXPECT_EQ(got, c.handedBack ? secret : "");
    // Without this, a service that logs nothing would pass the next check trivially.
    EXPECT_FALSE(log.Lines().empty()) << "the stand-in logs what it is asked";
    EXPECT_FALSE(log.Contains(secret)) << "a credential was written to the log";
  }
}

// Walks through the two conditions in the order in which the service tests them. At first neither
// holds and the warning names the channel; with the channel registered, the warning turns to the
// permission.
TEST_F(LocalServicesTest, NotificationsNeedARegisteredChannelAndThePermission) {
  auto& n = services.notifications();
  ScheduledNotification reminder{"Quorvane", "Come back", "Your gems are ready", "ic_launcher", "{}", 3600};
  LogCapture log;

  n.Schedule(reminder);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "channel 'Quorvane' is not registered"));
  n.RegisterChannel({"Quorvane", "Quorvane", "Quorvane"});
  n.Schedule(reminder);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no permission"));

  bool granted = false;
  n.RequestPermission([&](bool g) { granted = g; });
  engine.StepFrame(0.016);
  ASSERT_TRUE(granted);
  n.Schedule(reminder);
  n.Schedule(reminder);
  auto& local = dynamic_cast<LocalNotificationService&>(n);
  // Four calls to Schedule, two kept: the refused ones are not stored for later, and two equal
  // reminders are not merged into one.
  ASSERT_EQ(local.scheduled().size(), 2u);
  EXPECT_EQ(local.scheduled()[0].text, "Your gems are ready");
  EXPECT_EQ(local.scheduled()[0].fireAfterSeconds, 3600);
  n.CancelAll();
  EXPECT_TRUE(local.scheduled().empty());
}

TEST_F(LocalServicesTest, ARefusedNotificationPermissionIsReportedAndKept) {
  auto& local = dynamic_cast<LocalNotificationService&>(services.notifications());
  local.SetPermissionAnswer(false);
  // An optional tells a refusal from an answer that never came: an empty one does not compare
  // equal to false.
  std::optional<bool> answer;
  local.RequestPermission([&](bool g) { answer = g; });
  engine.StepFrame(0.016);
  EXPECT_EQ(answer, false);
  EXPECT_FALSE(local.HasPermission());
}

TEST_F(LocalServicesTest, TheAnalyticsSinkWritesIntoTheDataDirectory) {
  // The explicit 64-bit integer selects the integer kind of parameter, which is written under the
  // key "int".
  services.analytics().LogEvent("launch", std::vector<AnalyticsParam>{{"stage", int64_t{1}}});
  std::ifstream in(dataDir.path() / "analytics.jsonl");
  std::string line;
  ASSERT_TRUE(std::getline(in, line));
  EXPECT_EQ(line, R"({"event":"launch","params":[{"key":"stage","int":1}]})");
}

}  // namespace
}  // namespace platform
