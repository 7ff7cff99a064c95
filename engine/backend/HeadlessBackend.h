#pragma once
// The backend for runs without a window or device (tests, servers, --headless): frames run as fast as the
// loop calls them, there are no input events, and nothing is drawn unless a screenshot is asked for.

#include "engine/backend/Backend.h"

namespace engine {

class HeadlessBackend final : public Backend {
 public:
  bool Init(const BackendOptions& options) override;
  void PollEvents() override {}
  void Present() override;
  void Shutdown() override {}
};

}  // namespace engine
