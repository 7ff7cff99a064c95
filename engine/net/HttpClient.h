#pragma once
// HTTP GET and JSON POST on libcurl, for the few outside endpoints the game talks to (network time,
// invites). The asynchronous calls run each request on a worker thread and hand the response to the main
// thread through the engine's MainThreadQueue, so a slow or dead server never holds up a frame; the
// callback runs in the frame that drains it. Only http and https URLs are accepted, redirects are not
// followed, and every request has a time-out.
//
// One client per engine (Engine::Current().Service<HttpClient>()). Destroying it cancels the requests in
// flight, waits for their workers and drops their callbacks, so it must not outlive the engine that was
// current when the requests were made; as an engine service it never does.

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/HttpResponse.h"
#include "engine/objects/Engine.h"

namespace engine {

class HttpClient final : public EngineService {
 public:
  using Callback = std::function<void(HttpResponse)>;

  HttpClient() = default;
  ~HttpClient() override;
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Blocking forms, for worker threads and tools; never call them from the frame.
  HttpResponse Get(const std::string& url, double timeoutSeconds);
  HttpResponse PostJson(const std::string& url, const std::string& json, double timeoutSeconds);

  // The callback runs on the main thread in a later frame, also when the URL is refused.
  void GetAsync(std::string url, double timeoutSeconds, Callback callback);
  void PostJsonAsync(std::string url, std::string json, double timeoutSeconds, Callback callback);

  // Requests started asynchronously whose result has not been handed to the main-thread queue yet.
  size_t InFlightCount() const;

 private:
  struct Request {
    bool post = false;
    std::string url;
    std::string body;
    double timeoutSeconds = 0;
  };
  struct Worker {
    std::thread thread;
    std::atomic<bool> done{false};
  };

  HttpResponse Perform(const Request& request);
  void StartWorker(Request request, Callback callback);
  void ReapFinished();

  std::atomic<bool> stopping_{false};
  mutable std::mutex mutex_;
  std::vector<std::unique_ptr<Worker>> workers_;
};

}  // namespace engine
