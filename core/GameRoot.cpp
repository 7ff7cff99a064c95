/*
 * Builds the game's service objects from the root-system table and provides the root's start-up,
 * waits and play-mode switch. The constructor creates the systems, indexes them by exact class and
 * sorts them into phase lists, so class lookups answer only once it has got that far. Load
 * instantiates the root template asynchronously and publishes its GameRoot as the instance, which
 * IsInit reports. Start then launches the boot routine. The waits run as separate routines and
 * return to their caller at once.
 */
#include "core/GameRoot.h"

#include <algorithm>
#include <utility>

#include "core/EffectSystem.h"
#include "core/RootServices.h"
#include "core/SceneSystem.h"
#include "core/UISystem.h"
#include "engine/assets/Assets.h"
#include "engine/log/Log.h"
#include "engine/objects/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/render/SnapshotCamera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Quorvane {

namespace {
constexpr int kDataStateEvent = 2;  // DataState::Event of the player-data store
}  // namespace

namespace {

// The created systems of the entries taking part in a phase, ordered by their place in it (table order
// among equal places).
template <class Place>
std::vector<RootSystem*> InPhase(const RootSystemTable& table, const std::vector<RootSystem*>& made, Place place) {
  // With places 2, kNone, 1, 2 the result is the third, first and fourth systems: kNone stays out,
  // and the stable sort keeps the two 2s in table order.
  std::vector<std::pair<int, RootSystem*>> taking;
  for (size_t i = 0; i < table.size(); ++i) {
    const int p = place(table[i]);
    if (p != RootSystemEntry::kNone && made[i] != nullptr) taking.emplace_back(p, made[i]);
  }
  std::stable_sort(taking.begin(), taking.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<RootSystem*> out;
  for (const auto& [p, system] : taking) out.push_back(system);
  return out;
}

}  // namespace

GameRoot::GameRoot() : table_(RootServices::Get().RootSystems()) {
  // Every service object is built here, in order, with nothing but its own members: none reads data yet.
  RootServices& services = RootServices::Get();
  // Runs parallel to table_, null where a factory is missing, because InPhase pairs made[i] with
  // table[i]. systems_ has no such gaps and cannot be indexed that way.
  std::vector<RootSystem*> made;
  for (const RootSystemEntry& entry : table_) {
    std::unique_ptr<RootSystem> system = services.Create(entry.name);
    made.push_back(system.get());
    if (system == nullptr) {
      missing_.push_back(entry.name);
      continue;
    }
    systems_.push_back(std::move(system));
    created_.push_back(entry.name);
  }
  // typeid of the dereferenced pointer gives the concrete class, the key Get<T> looks up. If two
  // systems share a class, emplace keeps the first.
  for (const auto& system : systems_) byType_.emplace(std::type_index(typeid(*system)), system.get());
  // The first root gets 1, which differs from the 0 in Get's empty cache, so the first lookup
  // really searches byType_.
  rootId_ = ++s_lastRootId;
  AdsContentsList.clear();
  CurGameType = GameType::None;
  PauseActions.clear();
  initSystems_ = InPhase(table_, made, [](const RootSystemEntry& e) { return e.initialize; });
  oneSecondSystems_ = InPhase(table_, made, [](const RootSystemEntry& e) { return e.oneSecond; });
  // A yes/no flag has no place of its own; giving all takers 0 leaves them in table order.
  frameSystems_ =
      InPhase(table_, made, [](const RootSystemEntry& e) { return e.everyFrame ? 0 : RootSystemEntry::kNone; });
  afterTickSystems_ =
      InPhase(table_, made, [](const RootSystemEntry& e) { return e.afterTheTick ? 0 : RootSystemEntry::kNone; });
}

// std::vector promises no order for destroying its elements, hence the explicit loop.
GameRoot::~GameRoot() {
  // Newest first, the reverse of creation.
  while (!systems_.empty()) systems_.pop_back();
}

void GameRoot::Bind(engine::Fields& f) {
  f("MainUITrans", MainUITrans)("HUDUITrans", HUDUITrans)("MainCanvas", MainCanvas)("WorldCanvas", WorldCanvas);
  f("CheatWindow", CheatWindow)("DebugObj", DebugObj)("UILock", UILock)("SnapshotCam", SnapshotCam);
}

engine::SnapshotCamera* GameRoot::GetSnapshotCam() {
  // The Ref also reads null after the camera is destroyed, so the next request makes a new one.
  if (SnapshotCam == nullptr) SnapshotCam = gameObject()->AddComponent<engine::SnapshotCamera>();
  return SnapshotCam.Get();
}

RootSystem* GameRoot::System(const std::string& name) const {
  for (const auto& s : systems_) {
    if (s->Name() == name) return s.get();
  }
  return nullptr;
}

void GameRoot::Load() {
  // Set before the asynchronous load, so calls made while it is pending do not start a second
  // root. A failed load leaves it set, and only ResetProcessState allows another try.
  if (s_InitTry) return;
  s_InitTry = true;
  engine::Engine::Current().assets().InstantiateAsync("GameRoot", [](engine::GameObject* object) {
    if (object == nullptr) {
      engine::Log::Error("GameRoot: the root template \"GameRoot\" could not be instantiated; the game cannot start");
      return;
    }
    auto* root = object->GetComponent<GameRoot>();
    if (root == nullptr) {
      engine::Log::Error("GameRoot: the root template has no GameRoot component; the game cannot start");
      return;
    }
    SetInstance(root);
    object->SetName("GameRoot");
  });
}

// May return false on the call that starts the load; callers ask again until the instance is
// published.
bool GameRoot::IsInit() {
  if (GetInstance() == nullptr && !s_InitTry) Load();
  return GetInstance() != nullptr;
}

// s_lastRootId is left counting, so a later root never matches an id that Get has cached.
void GameRoot::ResetProcessState() {
  s_InitTry = false;
  s_LoadComplete = false;
  SetInstance(nullptr);
}

void GameRoot::Start() { StartRoutine(BootRoutine()); }

void GameRoot::Step(std::string name) {
  engine::Log::Info("GameRoot: {}", name);
  bootSteps_.push_back(std::move(name));
}

// Only records and logs the failure; leaving the boot routine is up to the caller.
void GameRoot::FailBoot(const std::string& message) {
  bootFailed_ = true;
  engine::Log::Error("GameRoot: the boot stopped: {}", message);
}

// Runs the routine beside this one, so that this one can watch the clock and give up. Started at 3
// s with a limit of 8 s, it waits until 11 s at the latest. The flag is shared because the two
// coroutines can end in either order.
engine::Routine GameRoot::RunWithTimeout(engine::Routine routine, double timeoutSeconds, std::string what) {
  auto done = std::make_shared<bool>(false);
  struct Runner final {
    static engine::Routine Run(engine::Routine r, std::shared_ptr<bool> flag) {
      co_await std::move(r);
      *flag = true;
    }
  };
  engine::RoutineHandle handle = engine::Component::StartRoutine(Runner::Run(std::move(routine), done));
  // The routine waits for an outside service, which answers in wall time whatever clock drives the frames.
  const double deadline = engine::Time::wallTimeSinceStartup() + timeoutSeconds;
  engine::WaitUntil finished([&] { return *done || engine::Time::wallTimeSinceStartup() >= deadline; });
  co_await finished;
  // Tests the flag, not the clock, so a routine that finishes just as the deadline passes still
  // counts as done.
  if (!*done) {
    handle.Stop();
    engine::Log::Warning("GameRoot: {} did not finish within {} s; the boot goes on without it", what, timeoutSeconds);
  }
}

engine::Routine GameRoot::WaitTimeAndCallbackRoutine(float seconds, std::function<void()> callback) {
  co_await engine::Wait(seconds);
  if (callback) callback();
}

engine::Routine GameRoot::WaitRealTimeAndCallbackRoutine(float seconds, std::function<void()> callback) {
  co_await engine::WaitRealtime(seconds);
  if (callback) callback();
}

engine::RoutineHandle GameRoot::WaitTimeAndCallback(float seconds, std::function<void()> callback) {
  return engine::Component::StartRoutine(WaitTimeAndCallbackRoutine(seconds, std::move(callback)));
}

engine::RoutineHandle GameRoot::WaitRealTimeAndCallback(float seconds, std::function<void()> callback) {
  return engine::Component::StartRoutine(WaitRealTimeAndCallbackRoutine(seconds, std::move(callback)));
}

void GameRoot::WaitEndFrameCallback(std::function<void()> callback) {
  // A static function taking the callback as a parameter keeps it in the coroutine frame; a
  // lambda's captures would die with the lambda object.
  struct W final {
    static engine::Routine Run(std::function<void()> cb) {
      co_await engine::EndOfFrame();
      if (cb) cb();
    }
  };
  engine::Component::StartRoutine(W::Run(std::move(callback)));
}

void GameRoot::WaitNoPopupCallback(std::function<void()> callback) {
  struct W final {
    static engine::Routine Run(GameRoot* root, std::function<void()> cb) {
      co_await engine::NextFrame();
      // The system is looked up at each check, and a root without a UISystem counts as having no
      // popup open.
      engine::WaitUntil noPopup([root] {
        auto* ui = root->Get<UISystem>();
        return ui == nullptr || ui->GetOpenPopupCount() <= 0;
      });
      co_await noPopup;
      if (cb) cb();
    }
  };
  engine::Component::StartRoutine(W::Run(this, std::move(callback)));
}

engine::Canvas* GameRoot::GetMainCanvas() const { return MainCanvas.Get(); }

engine::RectTransform* GameRoot::GetMainCanvasTR() const {
  engine::Canvas* canvas = MainCanvas.Get();
  // Null too when the canvas's transform is not a RectTransform.
  return canvas != nullptr ? dynamic_cast<engine::RectTransform*>(canvas->transform()) : nullptr;
}

void GameRoot::HandUIRootsToUISystem() {
  auto* ui = Get<UISystem>();
  if (ui == nullptr) return;
  ui->SetMainUI(MainUITrans.Get());
  ui->SetHudUI(HUDUITrans.Get());
  ui->SetWorldCanvas(WorldCanvas.Get());
  ui->LockScreen = UILock;
  if (auto* effects = Get<EffectSystem>()) {
    effects->SetLayers(gameObject(), MainUITrans.Get(), WorldCanvas.Get());
  }
}

// Without isForce, asking for the current mode does nothing, and callBackAction is dropped without
// running.
void GameRoot::ChangeGameType(GameType type, bool changeData, std::function<void()> callBackAction, bool isForce) {
  if (!isForce && type == CurGameType) return;
  RootServices& services = RootServices::Get();
  services.Service<ITutorial>().ClearRegisiter();
  // Stored before ChangeMode, so code that runs during the switch already reads the new mode.
  CurGameType = type;
  const int t = static_cast<int>(type);
  if (t < 0 || t > 2) return;
  services.Service<IInGameHost>().ChangeMode(type, std::move(callBackAction));
  // At this scale 100 canvas units span one unit of the parent's space.
  if (engine::Canvas* world = WorldCanvas.Get()) world->transform()->SetLocalScale({0.01f, 0.01f, 0.01f});
  if (changeData && type == GameType::Event) services.Service<IRootPlayerData>().ChangeDataMode(kDataStateEvent);
}

}  // namespace Quorvane
