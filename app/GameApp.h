#pragma once
// One run of the game: sets up the engine from the command line, picks the window or headless backend,
// loads the first scene and runs the frame loop until the window closes or the frame budget ends.

#include "app/CommandLine.h"

namespace Quorvane {

class GameApp final {
 public:
  explicit GameApp(AppOptions options) : options_(std::move(options)) {}
  int Run();

 private:
  AppOptions options_;
};

}  // namespace Quorvane
