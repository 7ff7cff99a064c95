#pragma once
// How a local stand-in delivers its reports: through the engine's MainThreadQueue, so they arrive in the
// next frame on the main thread, the way the real services' callbacks are handed over. A report whose
// stand-in has been destroyed before the frame drains it is dropped, so no callback runs on a dead service.

#include <functional>
#include <memory>
#include <utility>

#include "engine/objects/Engine.h"

namespace platform {

class MainThreadReporter final {
 public:
  MainThreadReporter() = default;
  MainThreadReporter(const MainThreadReporter&) = delete;
  MainThreadReporter& operator=(const MainThreadReporter&) = delete;

  void Post(std::function<void()> report) {
    std::weak_ptr<bool> alive = alive_;
    engine::Engine::Current().mainThread().Post([alive, report = std::move(report)] {
      if (alive.lock() && report) report();
    });
  }

 private:
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace platform
