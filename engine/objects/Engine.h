#pragma once
// The running engine: owns the time, the scenes, the assets, the routines and the per-frame services, and
// runs the frame in one fixed order (see RunFrameWith). One engine is current at a time; tests make their
// own and step it with the manual clock.

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/thread/MainThreadQueue.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"

namespace engine {

class Object;
class Component;
class GameObject;
class RoutineScheduler;
class SceneManager;
class Assets;
class HierarchyObserver;

// Steps of the frame where engine services plug in (input, physics, animators, tweens, render).
enum class FramePhase { Input, Physics, Animation, Tween, Render, EndOfFrame, kCount };

// A per-engine service (tween manager, physics world, event system, renderer...), created on first use.
class EngineService {
 public:
  virtual ~EngineService() = default;
  virtual void OnPhase(FramePhase phase) { (void)phase; }
};

struct EngineOptions {
  std::string assetsDir;          // empty: DUNECRAWL_ASSETS from the environment, else the source tree's
  int assetCompletionFrames = 1;  // frames until an asynchronous load completes (0: at once)
};

class Engine final {
 public:
  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static Engine* CurrentOrNull();

  // Advances the manual clock by dt seconds and runs one frame with that delta.
  void StepFrame(double dt);
  // Runs one frame with the time elapsed on the clock since the last frame.
  void RunFrame();
  void SetClock(std::unique_ptr<Clock> clock);
  const Clock& clock() const { return *clock_; }
  // The clock that bounds waits for what runs outside the frames (a network answer, a file on another
  // thread): the real steady clock, whatever clock drives the frames, so a fixed-step run still gives an
  // outside service its real seconds. Tests set a manual one and advance it themselves.
  void SetWallClock(std::unique_ptr<Clock> clock);
  const Clock& wallClock() const { return *wallClock_; }
  // Seconds on the wall clock since the engine started (or since the wall clock was set).
  double WallSeconds() const { return wallClock_->Now() - wallStart_; }

  TimeState& time() { return time_; }
  RoutineScheduler& routines() { return *routines_; }
  SceneManager& scenes() { return *scenes_; }
  Assets& assets() { return *assets_; }
  MainThreadQueue& mainThread() { return mainThread_; }
  const EngineOptions& options() const { return options_; }

  template <class T>
  T& Service();
  template <class T>
  T* FindService() const;
  // The service is called at phase every frame, in the order services subscribed.
  void SubscribePhase(FramePhase phase, EngineService* service);

  // Observers of moves in the scene tree (see HierarchyObserver); GameObject and SceneManager notify.
  void AddHierarchyObserver(HierarchyObserver* observer) { hierarchyObservers_.push_back(observer); }
  void RemoveHierarchyObserver(HierarchyObserver* observer);
  void NotifyHierarchyChanged(GameObject* object, GameObject* oldParent);

  // Runs once at the end of the current frame, after the end-of-frame routines.
  void AtEndOfFrame(std::function<void()> action) { endOfFrameActions_.push_back(std::move(action)); }

  // Tells every active component that the application was paused or resumed.
  void SetApplicationPause(bool paused);
  bool applicationPaused() const { return paused_; }

  void RequestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  // Object bookkeeping used by GameObject and Component.
  void QueueDestroy(Object* object);
  void DestroyImmediate(Object* object);
  void ComponentLiveChanged(Component* component, bool live);
  // Drops it from the Update and LateUpdate lists without callbacks, leaving holes that RunUpdates closes.
  void ForgetComponent(Component* component);

  // Open while the template loader builds a tree: objects created then are held back from every
  // callback until the loader wakes the finished tree. Scopes nest (a template inside a template) and
  // always close, whatever the build returns.
  class InstantiationScope final {
   public:
    explicit InstantiationScope(Engine& engine) : engine_(engine) { ++engine_.instantiating_; }
    ~InstantiationScope() { --engine_.instantiating_; }
    InstantiationScope(const InstantiationScope&) = delete;
    InstantiationScope& operator=(const InstantiationScope&) = delete;

   private:
    Engine& engine_;
  };
  bool instantiating() const { return instantiating_ > 0; }

 private:
  void RunFrameWith(double unscaledDelta);
  void RunPhase(FramePhase phase);
  void RunStarts();
  void RunUpdates(bool late);
  void ProcessDestroys();
  void DestroyGameObjectNow(GameObject* object);
  void DestroyComponentNow(Component* component);

  EngineOptions options_;
  std::unique_ptr<Clock> clock_;
  std::unique_ptr<Clock> wallClock_;
  double wallStart_ = 0;
  double startTime_ = 0;
  double lastNow_ = 0;
  TimeState time_;
  MainThreadQueue mainThread_;
  std::unique_ptr<RoutineScheduler> routines_;
  std::unique_ptr<SceneManager> scenes_;
  std::unique_ptr<Assets> assets_;
  std::vector<std::pair<std::type_index, std::unique_ptr<EngineService>>> services_;
  std::vector<EngineService*> phases_[static_cast<int>(FramePhase::kCount)];
  std::vector<Ref<Component>> pendingStart_;
  std::vector<Component*> updaters_;
  std::vector<Component*> lateUpdaters_;
  size_t updateHoles_ = 0;  // null slots in updaters_ and lateUpdaters_
  size_t lateUpdateHoles_ = 0;
  std::vector<Ref<Object>> destroyQueue_;
  std::vector<std::function<void()>> endOfFrameActions_;
  std::vector<HierarchyObserver*> hierarchyObservers_;
  Engine* previous_ = nullptr;
  bool paused_ = false;
  bool quitRequested_ = false;
  int instantiating_ = 0;  // open InstantiationScopes
};

template <class T>
T* Engine::FindService() const {
  // Systems ask for their service every call. Within one program a type has one type_info, whose name is
  // compared by address first; comparing type_index of two different types compares their names as text.
  const char* const name = typeid(T).name();
  for (const auto& [type, service] : services_) {
    if (type.name() == name) return static_cast<T*>(service.get());
  }
  for (const auto& [type, service] : services_) {
    if (type == std::type_index(typeid(T))) return static_cast<T*>(service.get());
  }
  return nullptr;
}

template <class T>
T& Engine::Service() {
  if (T* found = FindService<T>()) return *found;
  auto service = std::make_unique<T>();
  T* raw = service.get();
  services_.emplace_back(std::type_index(typeid(T)), std::move(service));
  return *raw;
}

}  // namespace engine
