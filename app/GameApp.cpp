#include "app/GameApp.h"

#include <filesystem>
#include <memory>

#include "bag/BagRegistration.h"
#include "battle/BattleRegistration.h"
#include "core/Config.h"
#include "core/CoreComponents.h"
#include "core/RootServices.h"
#include "data/DataRegistration.h"
#include "data/DataServices.h"
#include "engine/assets/SceneManager.h"
#include "engine/audio/Audio.h"
#include "engine/backend/Backend.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/backend/Screenshot.h"
#include "engine/backend/SdlBackend.h"
#include "engine/log/Log.h"
#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/Engine.h"
#include "engine/objects/RunLoop.h"
#include "engine/prefs/Preferences.h"
#include "engine/random/Random.h"
#include "lobby/LobbyRegistration.h"
#include "platform/NativeDevice.h"
#include "platform/PlatformServices.h"
#include "progression/ProgressionRegistration.h"
#include "services/ServicesRegistration.h"

namespace Quorvane {

namespace {

constexpr const char* kStartScene = "Start";
const engine::Color kBackground{0x1E / 255.0f, 0x1E / 255.0f, 0x3C / 255.0f, 1};

// The device's language, read from the platform.
class DeviceLocale final : public IDeviceLocale {
 public:
  std::string GetLocaleCode() override { return platform::NativeDevice::LocaleCode(); }
};

// Events before each frame, the picture after it.
class BackendHost final : public engine::FrameHost {
 public:
  explicit BackendHost(engine::Backend& backend) : backend_(backend) {}
  bool BeginFrame() override {
    backend_.PollEvents();
    return true;
  }
  void EndFrame() override { backend_.Present(); }

 private:
  engine::Backend& backend_;
};

}  // namespace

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

  // What the game root reaches of this build: outside services, preferences and the libraries above core.
  platform::PlatformServices platformServices(options_.dataDir);
  engine::Preferences preferences(std::filesystem::path(options_.dataDir) / "prefs.json");
  RootServices& services = RootServices::Get();
  services.platform = &platformServices;
  services.preferences = &preferences;
  services.dataDir = options_.dataDir;
  DeviceLocale locale;
  services.Register<IDeviceLocale>(&locale);
  RegisterCoreComponents(engine::ComponentRegistry::Instance());
  const BattleRegistration battle;
  const ProgressionRegistration progression;
  RegisterBag();
  const LobbyRegistration lobby;
  const ServicesRegistration serviceStart;
  const DataRegistration data;

  std::unique_ptr<engine::Backend> backend;
  if (!options_.headless) {
    backend = std::make_unique<engine::SdlBackend>();
    if (!backend->Init({"Dunecrawl", kBackground, 60})) {
      engine::Log::Warning("dunecrawl: no window could be opened; running headless");
      backend.reset();
    } else {
      engine::Audio::Instance().UseSdlMixer();
    }
  }
  if (!backend) {
    backend = std::make_unique<engine::HeadlessBackend>();
    backend->Init({"Dunecrawl", kBackground, 60});
  }
  // A fixed clock runs as fast as it can: scripts and tests should not wait for real time.
  if (options_.fixedDt > 0) backend->SetTargetFrameRate(0);

  const std::string firstScene = options_.scene.empty() ? kStartScene : options_.scene;
  engine.scenes().LoadSceneAsync(firstScene, engine::LoadSceneMode::Single, [firstScene](engine::Scene* scene) {
    if (scene == nullptr) engine::Log::Error("dunecrawl: the first scene '{}' did not load", firstScene);
  });

  engine::RunOptions run;
  run.maxFrames = options_.frames;
  run.fixedDelta = options_.fixedDt;
  run.targetFrameRate = 0;  // the backend keeps the frame rate
  BackendHost host(*backend);
  const int64_t frames = engine::RunLoop::Run(engine, run, &host);
  // A quit is the application going away: the game hears it as a pause, which saves the player data at
  // once. Otherwise a window closed soon after a run's result lost it with the deferred save.
  if (!engine.applicationPaused()) engine.SetApplicationPause(true);

  int status = 0;
  if (!options_.screenshot.empty()) {
    if (engine::Screenshot::Write(options_.screenshot, kBackground)) {
      engine::Log::Info("dunecrawl: screenshot written to {}", options_.screenshot);
    } else {
      status = 1;
    }
  }
  preferences.Save();
  backend->Shutdown();
  RootServices::Get().Reset();
  DataServices::Get().Reset();
  engine::Log::Info("dunecrawl stop after {} frames", frames);
  return status;
}

}  // namespace Quorvane
