#include "engine/objects/Engine.h"

#include <algorithm>
#include <cstdlib>

#include "engine/assets/Assets.h"
#include "engine/assets/Scene.h"
#include "engine/assets/SceneManager.h"
#include "engine/log/Log.h"
#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/HierarchyObserver.h"
#include "engine/routines/RoutineScheduler.h"

namespace engine {

namespace {
Engine* g_current = nullptr;

std::filesystem::path AssetsRoot(const EngineOptions& options) {
  if (!options.assetsDir.empty()) return options.assetsDir;
  if (const char* env = std::getenv("DUNECRAWL_ASSETS"); env != nullptr && *env != '\0') return env;
  return DUNECRAWL_SOURCE_ASSETS;
}
}  // namespace

Engine::Engine(EngineOptions options) : options_(std::move(options)) {
  previous_ = g_current;
  g_current = this;
  clock_ = std::make_unique<ManualClock>();
  startTime_ = lastNow_ = clock_->Now();
  wallClock_ = std::make_unique<RealClock>();
  wallStart_ = wallClock_->Now();
  routines_ = std::make_unique<RoutineScheduler>();
  scenes_ = std::make_unique<SceneManager>();
  assets_ = std::make_unique<Assets>(AssetsRoot(options_), options_.assetCompletionFrames);
  RegisterEngineComponents();
}

Engine::~Engine() {
  // Objects go first (their OnDestroy may still talk to services), then the services, newest first.
  scenes_->DestroyAll();
  ProcessDestroys();
  routines_.reset();
  while (!services_.empty()) services_.pop_back();
  assets_.reset();
  scenes_.reset();
  g_current = previous_;
}

Engine& Engine::Current() {
  if (g_current == nullptr) {
    Log::Error("Engine::Current called with no engine running");
    std::abort();
  }
  return *g_current;
}

Engine* Engine::CurrentOrNull() { return g_current; }

void Engine::SetClock(std::unique_ptr<Clock> clock) {
  clock_ = std::move(clock);
  startTime_ = lastNow_ = clock_->Now() - time_.realtime;
}

void Engine::SetWallClock(std::unique_ptr<Clock> clock) {
  const double elapsed = WallSeconds();
  wallClock_ = std::move(clock);
  wallStart_ = wallClock_->Now() - elapsed;  // wall time goes on from where it was
}

void Engine::StepFrame(double dt) {
  if (auto* manual = dynamic_cast<ManualClock*>(clock_.get())) manual->Advance(dt);
  lastNow_ = clock_->Now();
  RunFrameWith(dt);
}

void Engine::RunFrame() {
  double now = clock_->Now();
  double dt = now - lastNow_;
  lastNow_ = now;
  RunFrameWith(dt);
}

void Engine::SubscribePhase(FramePhase phase, EngineService* service) {
  phases_[static_cast<int>(phase)].push_back(service);
}

void Engine::RemoveHierarchyObserver(HierarchyObserver* observer) { std::erase(hierarchyObservers_, observer); }

void Engine::NotifyHierarchyChanged(GameObject* object, GameObject* oldParent) {
  for (HierarchyObserver* observer : hierarchyObservers_) observer->OnHierarchyChanged(object, oldParent);
}

void Engine::RunPhase(FramePhase phase) {
  auto& list = phases_[static_cast<int>(phase)];
  for (size_t i = 0; i < list.size(); ++i) list[i]->OnPhase(phase);
}

// The frame, in its one fixed order.
void Engine::RunFrameWith(double unscaledDelta) {
  time_.BeginFrame(unscaledDelta, clock_->Now() - startTime_);
  RunPhase(FramePhase::Input);
  mainThread_.Drain();
  assets_->Pump();  // asset, template and scene completions
  RunPhase(FramePhase::Physics);
  RunStarts();
  RunUpdates(false);
  routines_->ResumeFrame();
  RunPhase(FramePhase::Animation);
  RunPhase(FramePhase::Tween);
  RunUpdates(true);
  RunPhase(FramePhase::Render);
  routines_->ResumeEndOfFrame();
  RunPhase(FramePhase::EndOfFrame);
  auto actions = std::move(endOfFrameActions_);
  endOfFrameActions_.clear();
  for (auto& a : actions) a();
  ProcessDestroys();
}

void Engine::RunStarts() {
  auto pending = std::move(pendingStart_);
  pendingStart_.clear();
  for (auto& ref : pending) {
    Component* c = ref.Get();
    if (c == nullptr || c->started_ || !c->liveEnabled_) continue;
    c->started_ = true;
    c->Start();
  }
}

void Engine::RunUpdates(bool late) {
  auto& list = late ? lateUpdaters_ : updaters_;
  const size_t n = list.size();
  constexpr size_t kAhead = 4;  // components live all over the heap: ask for the next ones' memory early
  for (size_t i = 0; i < n; ++i) {
    if (i + kAhead < n && list[i + kAhead] != nullptr) {
      const char* next = reinterpret_cast<const char*>(list[i + kAhead]);
      __builtin_prefetch(next);
      __builtin_prefetch(next + 64);
    }
    Component* c = list[i];
    if (c == nullptr || !c->started_ || !c->liveEnabled_) continue;
    if (late)
      c->LateUpdate();
    else
      c->Update();
  }
  // Close the holes left by components that stopped updating once they make up a good part of the list:
  // effects and enemies come and go by the hundred, and closing every frame's few holes would walk the
  // whole list (and write every component after the first hole) each frame. The order stays the same.
  size_t& holes = late ? lateUpdateHoles_ : updateHoles_;
  if (holes == 0 || holes * 8 < list.size()) return;
  size_t w = 0;
  for (size_t r = 0; r < list.size(); ++r) {
    Component* c = list[r];
    if (c == nullptr) continue;
    (late ? c->lateUpdateSlot_ : c->updateSlot_) = static_cast<int>(w);
    list[w++] = c;
  }
  list.resize(w);
  holes = 0;
}

void Engine::ForgetComponent(Component* c) {
  if (c->updateSlot_ >= 0 && static_cast<size_t>(c->updateSlot_) < updaters_.size()) {
    updaters_[static_cast<size_t>(c->updateSlot_)] = nullptr;
    ++updateHoles_;
  }
  if (c->lateUpdateSlot_ >= 0 && static_cast<size_t>(c->lateUpdateSlot_) < lateUpdaters_.size()) {
    lateUpdaters_[static_cast<size_t>(c->lateUpdateSlot_)] = nullptr;
    ++lateUpdateHoles_;
  }
  c->updateSlot_ = c->lateUpdateSlot_ = -1;
}

void Engine::ComponentLiveChanged(Component* c, bool live) {
  if (c->liveEnabled_ == live) return;
  c->liveEnabled_ = live;
  if (live) {
    if (c->wantsUpdate_ && c->updateSlot_ < 0) {
      c->updateSlot_ = static_cast<int>(updaters_.size());
      updaters_.push_back(c);
    }
    if (c->wantsLateUpdate_ && c->lateUpdateSlot_ < 0) {
      c->lateUpdateSlot_ = static_cast<int>(lateUpdaters_.size());
      lateUpdaters_.push_back(c);
    }
    if (!c->started_) pendingStart_.emplace_back(c);
    c->OnEnable();
  } else {
    ForgetComponent(c);
    c->OnDisable();
  }
}

void Engine::QueueDestroy(Object* object) {
  object->destroyRequested_ = true;
  destroyQueue_.emplace_back(object);
}

void Engine::ProcessDestroys() {
  while (!destroyQueue_.empty()) {
    auto batch = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& ref : batch) {
      if (Object* o = ref.Get()) DestroyImmediate(o);
    }
  }
}

void Engine::DestroyImmediate(Object* object) {
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    DestroyGameObjectNow(go);
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    DestroyComponentNow(c);
  } else {
    Log::Warning("Destroy: '{}' is not a scene object; ignored", object->name());
  }
}

namespace {
void MarkDestroying(GameObject* o, std::vector<GameObject*>& order) {
  order.push_back(o);
  for (GameObject* child : o->children()) MarkDestroying(child, order);
}
}  // namespace

void Engine::DestroyGameObjectNow(GameObject* go) {
  if (go->destroying_) return;
  std::vector<GameObject*> order;
  MarkDestroying(go, order);
  for (GameObject* o : order) {
    o->destroying_ = true;
    o->destroyRequested_ = true;
  }
  go->RefreshActive();  // OnDisable down the tree, routines stopped
  for (GameObject* o : order) {
    for (auto& c : o->components_) {
      c->destroyRequested_ = true;
      if (c->awoken_) {
        c->awoken_ = false;
        c->OnDestroy();
      }
    }
  }
  for (GameObject* o : order) {
    for (auto& c : o->components_) {
      // Only a component that started routines has any; each stop walks every routine.
      if (c->hasRoutines_) routines_->StopAllFor(c.get());
      c->subscriptions_.Clear();
      ForgetComponent(c.get());
    }
  }
  std::unique_ptr<GameObject> owned = go->DetachFromOwner();
  owned.reset();
}

void Engine::DestroyComponentNow(Component* c) {
  GameObject* go = c->gameObject_;
  if (go == nullptr) return;
  if (c == go->transform_) {
    Log::Error("Destroy: the Transform of '{}' cannot be destroyed; destroy the object instead", go->name());
    c->destroyRequested_ = false;
    return;
  }
  c->destroyRequested_ = true;
  if (c->liveEnabled_) ComponentLiveChanged(c, false);
  if (c->awoken_) {
    c->awoken_ = false;
    c->OnDestroy();
  }
  if (c->hasRoutines_) routines_->StopAllFor(c);
  c->subscriptions_.Clear();
  ForgetComponent(c);
  auto& list = go->components_;
  auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
  if (it != list.end()) list.erase(it);
}

void Engine::SetApplicationPause(bool paused) {
  paused_ = paused;
  std::vector<Ref<Component>> targets;
  scenes_->ForEachObject([&](GameObject* o) {
    if (!o->activeInHierarchy()) return;
    for (auto& c : o->components()) {
      if (c->isActiveAndEnabled()) targets.emplace_back(c.get());
    }
  });
  for (auto& ref : targets) {
    if (Component* c = ref.Get()) c->OnApplicationPause(paused);
  }
}

}  // namespace engine
