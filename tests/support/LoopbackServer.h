#pragma once
// A real HTTP server on 127.0.0.1 for the tests of the HTTP paths. Routes are set up before it starts listening on a
// free port. A Gate holds a handler until the test opens it (a server that never answers, for time-outs); the server
// opens every gate before it stops, so no handler outlives it.

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine::test {

class LoopbackServer final {
 public:
  class Gate {
   public:
    // Returns false when the generous limit ran out first.
    bool Wait() {
      std::unique_lock lock(mutex_);
      return cv_.wait_for(lock, std::chrono::seconds(30), [this] { return open_; });
    }
    void Open() {
      {
        std::lock_guard lock(mutex_);
        open_ = true;
      }
      cv_.notify_all();
    }

   private:
    std::mutex mutex_;
    std::condition_variable cv_;
    bool open_ = false;
  };

  explicit LoopbackServer(const std::function<void(httplib::Server&, LoopbackServer&)>& routes) {
    routes(server_, *this);
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // Connections queue on the bound socket already; stop() only works once the accept loop runs.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!server_.is_running() && std::chrono::steady_clock::now() < limit) std::this_thread::yield();
  }
  ~LoopbackServer() {
    for (auto& g : gates_) g->Open();
    server_.stop();
    thread_.join();
  }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  std::shared_ptr<Gate> NewGate() { return gates_.emplace_back(std::make_shared<Gate>()); }
  int port() const { return port_; }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

 private:
  httplib::Server server_;
  std::vector<std::shared_ptr<Gate>> gates_;
  int port_ = -1;
  std::thread thread_;
};

}  // namespace engine::test
