#include "app/GameApp.h"

#include <filesystem>

#include "engine/assets/SceneManager.h"
#include "engine/log/Log.h"
#include "engine/objects/Engine.h"
#include "engine/objects/RunLoop.h"
#include "engine/random/Random.h"

namespace Quorvane {

int GameApp::Run() {
  engine::LogLevel level = engine::LogLevel::Info;
  engine::Log::ParseLevel(options_.logLevel, level);
  engine::Log::SetLevel(level);

  std::error_code ec;
  std::filesystem::create_directories(options_.dataDir, ec);
  if (ec) {
    engine::Log::Error("dunecrawl: cannot create the data directory {}: {}", options_.dataDir, ec.message());
    return 1;
  }

  if (options_.seed) engine::Random::Seed(*options_.seed);
  engine::Engine engine(engine::EngineOptions{options_.assetsDir, 1});
  engine::Log::Info("dunecrawl start: {} mode, assets {}, data {}", options_.headless ? "headless" : "window",
                    options_.assetsDir, options_.dataDir);

  if (!options_.scene.empty()) {
    engine.scenes().LoadSceneAsync(options_.scene, engine::LoadSceneMode::Single, [this](engine::Scene* scene) {
      if (scene == nullptr) engine::Log::Error("dunecrawl: scene '{}' did not load", options_.scene);
    });
  }

  engine::RunOptions run;
  run.maxFrames = options_.frames;
  run.fixedDelta = options_.fixedDt;
  const int64_t frames = engine::RunLoop::Run(engine, run, nullptr);
  engine::Log::Info("dunecrawl stop after {} frames", frames);
  return 0;
}

}  // namespace Quorvane
