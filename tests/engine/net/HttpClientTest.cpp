/*
 * Exercises the HTTP client against a real server on the loopback interface, so no outside network
 * is involved. Each test registers its handlers while constructing the server, sends a request and
 * inspects the HttpResponse. Blocking calls return it directly; the async ones run on a worker and
 * hand the result to the main thread's queue, which StepFrame drains. The last test destroys a
 * client while a request is still open.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <future>
#include <nlohmann/json.hpp>
#include <optional>
#include <thread>

#include "engine/net/HttpClient.h"
#include "engine/objects/Engine.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/RefusingPort.h"
#include "tests/support/WaitForPost.h"

namespace engine {
namespace {

using test::LoopbackServer;

class HttpClientTest : public ::testing::Test {
 protected:
  Engine engine;
  // A reference to the engine's own service, so engine has to be declared first and outlive it.
  HttpClient& client = engine.Service<HttpClient>();
};

TEST_F(HttpClientTest, GetGivesStatusBodyAndHeadersLookedUpWithoutCase) {
  LoopbackServer server([](httplib::Server& s, LoopbackServer&) {
    s.Get("/dunes", [](const httplib::Request&, httplib::Response& res) {
      res.set_header("X-Sand-Colour", "ochre");
      res.set_content("camel", "text/plain");
    });
  });
  HttpResponse r = client.Get(server.Url("/dunes"), 10);
  ASSERT_TRUE(r.completed()) << r.error;
  EXPECT_TRUE(r.succeeded());
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.body, "camel");
  EXPECT_EQ(r.headers.Get("x-sand-colour"), "ochre");
  EXPECT_EQ(r.headers.Get("X-SAND-COLOUR"), "ochre");
  EXPECT_EQ(r.headers.Get("Content-Type"), "text/plain");
  // A missing header gives nullopt, which a caller can tell apart from a header with an empty
  // value.
  EXPECT_EQ(r.headers.Get("X-Missing"), std::nullopt);
}

TEST_F(HttpClientTest, AnErrorStatusIsACompletedExchangeThatDidNotSucceed) {
  LoopbackServer server([](httplib::Server& s, LoopbackServer&) {
    s.Get("/gone", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("no oasis here", "text/plain");
    });
  });
  HttpResponse r = client.Get(server.Url("/gone"), 10);
  // completed() means that a response arrived at all, succeeded() that its status was a good one
  // too. Callers that need the body of an error reply should check the first.
  EXPECT_TRUE(r.completed()) << r.error;
  EXPECT_FALSE(r.succeeded());
  EXPECT_EQ(r.status, 404);
  EXPECT_EQ(r.body, "no oasis here");
}

TEST_F(HttpClientTest, PostJsonSendsTheBodyAsJson) {
  // Filled by the handler while it serves the request and read only after PostJson has returned.
  // They are declared before the server so that they outlive it.
  std::string seenBody, seenType;
  LoopbackServer server([&](httplib::Server& s, LoopbackServer&) {
    s.Post("/invite", [&](const httplib::Request& req, httplib::Response& res) {
      seenBody = req.body;
      seenType = req.get_header_value("Content-Type");
      res.status = 201;
      res.set_content(R"({"ok":true})", "application/json");
    });
  });
  const std::string json = R"({"user_id":"a1","friend_user_id":"b2"})";
  HttpResponse r = client.PostJson(server.Url("/invite"), json, 10);
  ASSERT_TRUE(r.completed()) << r.error;
  EXPECT_EQ(r.status, 201);
  EXPECT_EQ(r.body, R"({"ok":true})");
  EXPECT_EQ(seenBody, json);
  EXPECT_EQ(seenType, "application/json");
}

TEST_F(HttpClientTest, AServerThatNeverAnswersTimesOutWithTheTransportText) {
  LoopbackServer server([](httplib::Server& s, LoopbackServer& self) {
    auto gate = self.NewGate();
    s.Get("/stall", [gate](const httplib::Request&, httplib::Response& res) {
      // Holds the reply back, so the 0.2 second time-out below is what ends the request. No status
      // ever arrives, which leaves it at 0.
      gate->Wait();
      res.set_content("too late", "text/plain");
    });
  });
  HttpResponse r = client.Get(server.Url("/stall"), 0.2);
  EXPECT_FALSE(r.completed());
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.error.find("Timeout"), std::string::npos) << r.error;
}

TEST_F(HttpClientTest, ARefusedConnectionCarriesTheTransportText) {
  test::RefusingPort port;
  HttpResponse r = client.Get(port.Url("/"), 10);
  EXPECT_FALSE(r.completed());
  EXPECT_NE(r.error.find("Couldn't connect"), std::string::npos) << r.error;
}

TEST_F(HttpClientTest, OnlyHttpAndHttpsUrlsWithAPositiveTimeOutAreSent) {
  // Atomic because the server's handler increments it while the test thread reads it.
  std::atomic<int> hits{0};
  LoopbackServer server([&](httplib::Server& s, LoopbackServer&) {
    s.Get("/", [&](const httplib::Request&, httplib::Response& res) {
      ++hits;
      res.set_content("hi", "text/plain");
    });
  });
  const std::string hostPort = "127.0.0.1:" + std::to_string(server.port());
  struct Case {
    std::string url;
    double timeout;
    const char* refusal;  // null: sent
  };
  // Near misses matter here: "httpx" starts with "http" but is another scheme, while "HTTP" is
  // accepted because schemes ignore case. NaN needs its own row because a plain timeout <= 0 test
  // is false for it.
  const Case cases[] = {
      {"ftp://" + hostPort + "/", 5, "only http and https"},
      {"file:///etc/hostname", 5, "only http and https"},
      {hostPort + "/", 5, "only http and https"},
      {"", 5, "only http and https"},
      {"httpx://" + hostPort + "/", 5, "only http and https"},
      {"http://" + hostPort + "/", 0, "time-out"},
      {"http://" + hostPort + "/", -1, "time-out"},
      {"http://" + hostPort + "/", std::nan(""), "time-out"},
      {"HTTP://" + hostPort + "/", 5, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url + " with time-out " + std::to_string(c.timeout));
    // The counter runs on across the cases, so each one compares with the value from just before
    // its own request.
    const int before = hits;
    HttpResponse r = client.Get(c.url, c.timeout);
    if (c.refusal == nullptr) {
      EXPECT_TRUE(r.completed()) << r.error;
      EXPECT_EQ(hits, before + 1);
    } else {
      EXPECT_NE(r.error.find(c.refusal), std::string::npos) << r.error;
      EXPECT_EQ(hits, before) << "a refused request must not reach the server";
    }
  }
}

TEST_F(HttpClientTest, AsyncResultsArriveOnTheMainThreadOnlyWhenAFrameDrainsTheQueue) {
  LoopbackServer server([](httplib::Server& s, LoopbackServer&) {
    s.Get("/ping", [](const httplib::Request&, httplib::Response& res) { res.set_content("pong", "text/plain"); });
    s.Post("/ping",
           [](const httplib::Request& req, httplib::Response& res) { res.set_content(req.body, "text/plain"); });
  });
  struct Case {
    const char* name;
    // Starts one kind of request with the given callback, so that all the cases share the checks
    // below.
    std::function<void(HttpClient::Callback)> start;
    int status;
    const char* body;
    bool refused;
  };
  const Case cases[] = {
      {"get", [&](auto cb) { client.GetAsync(server.Url("/ping"), 10, std::move(cb)); }, 200, "pong", false},
      {"post", [&](auto cb) { client.PostJsonAsync(server.Url("/ping"), "[1]", 10, std::move(cb)); }, 200, "[1]",
       false},
      {"refused url", [&](auto cb) { client.GetAsync("ftp://127.0.0.1/", 10, std::move(cb)); }, 0, "", true},
  };
  const auto mainThread = std::this_thread::get_id();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int calls = 0;
    std::optional<HttpResponse> got;
    std::thread::id ranOn;
    c.start([&](HttpResponse r) {
      ++calls;
      ranOn = std::this_thread::get_id();
      got = std::move(r);
    });
    // Waits until the worker has posted its result but runs no frame, so calls must still be 0 on
    // the next line.
    ASSERT_TRUE(test::WaitForPost(engine.mainThread())) << "the worker never handed its result over";
    EXPECT_EQ(calls, 0) << "the result must wait for the frame";
    engine.StepFrame(0.016);
    // An ASSERT, because got is dereferenced below and would be empty if the callback had not run.
    ASSERT_EQ(calls, 1);
    EXPECT_EQ(ranOn, mainThread);
    EXPECT_EQ(got->status, c.status);
    EXPECT_EQ(got->body, c.body);
    EXPECT_EQ(got->completed(), !c.refused) << got->error;
  }
  EXPECT_EQ(client.InFlightCount(), 0u);
}

// Makes its own client instead of using the engine's service, so that it can be destroyed in the
// middle of a request.
TEST(HttpClientShutdown, DestroyingTheClientCancelsARequestInFlightAndDropsItsCallback) {
  Engine engine;
  std::promise<void> entered;
  LoopbackServer server([&](httplib::Server& s, LoopbackServer& self) {
    auto gate = self.NewGate();
    s.Get("/stall", [gate, &entered](const httplib::Request&, httplib::Response& res) {
      entered.set_value();
      gate->Wait();
      res.set_content("late", "text/plain");
    });
  });
  auto client = std::make_unique<HttpClient>();
  bool called = false;
  client->GetAsync(server.Url("/stall"), 600, [&](HttpResponse) { called = true; });
  // Waits until the handler has been entered. Without this the client might be destroyed before
  // the request reached the server, and the test would not cover a request in flight.
  ASSERT_EQ(entered.get_future().wait_for(std::chrono::seconds(30)), std::future_status::ready);
  EXPECT_EQ(client->InFlightCount(), 1u);
  client.reset();  // returns without waiting for the ten-minute time-out
  // Gives a wrongly posted callback the chance to run, so that called staying false means it was
  // dropped and not merely late.
  engine.StepFrame(0.016);
  EXPECT_FALSE(called);
  EXPECT_EQ(engine.mainThread().PendingCount(), 0u);
}

}  // namespace
}  // namespace engine
