#pragma once
// The pools of short visual effects, a service object of the game root. An effect is requested by its
// class (MultiPlay<T>): an idle instance of T is taken from T's pool, or, when there is none, T's template
// (its kEffectPath) is instantiated under the layer the attribute names; either way the instance is
// played, shown and handed to the caller. It comes back by auto-removal, by the caller, or by Clear. So
// the hundreds of hits of a wave reuse a handful of instances; a burst on an empty pool creates as many as
// it needs, and they all stay until the next Clear (0.5 s after each scene load) destroys them.
//
// Invariants: an instance is in at most one place, handed out or idle in its pool once; a second return of
// the same instance does nothing. A pooled instance whose object was destroyed meanwhile (with the parent it
// was moved under) is dropped, and the request takes the next idle one or loads a new one instead.
//
// A crowded battle hands out hundreds of effects a frame, so a request from an idle pool allocates nothing:
// each effect class has a fixed pool slot (no lookup by type name), and the caller's onLoad is called in
// place; it is stored only while a new instance loads.

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "core/Effect.h"
#include "core/EffectPathAttribute.h"
#include "core/RootSystem.h"
#include "engine/math/Vector.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"

namespace engine {
class Canvas;
}  // namespace engine

namespace Quorvane {

class EffectSystem final : public RootSystem {
 public:
  static constexpr const char* kName = "EffectSystem";

  EffectSystem();
  ~EffectSystem() override;

  // The parents of new instances: the root object, the main UI root and the world-space canvas.
  void SetLayers(engine::GameObject* root, engine::Transform* uiRoot, engine::Canvas* worldCanvas);

  // Shows an effect of type T at the world position; onLoad (a callable taking T*, or null) receives the
  // instance once it is playing.
  template <class T, class OnLoadT>
  void MultiPlay(engine::Vec3 position, OnLoadT&& onLoad, engine::Transform* follow = nullptr);

  // Puts a handed-out instance back into the pool of its class; null and idle instances are ignored.
  void ReturnMultiEffect(Effect* effect);
  // Returns every handed-out instance, then destroys every pooled one and forgets the pools.
  void Clear();

  // Idle instances of T's pool (alive or not); handed-out instances of every type.
  template <class T>
  size_t IdleCount() const {
    const size_t slot = PoolSlot<T>();
    return slot < MultiEffectDic.size() ? MultiEffectDic[slot].size() : 0;
  }
  size_t HandedOutCount() const { return ForceCollect.size(); }

 private:
  using OnLoad = std::function<void(Effect*)>;
  static constexpr size_t kNoSlot = Effect::kNoPoolSlot;

  // The pool slot of an effect class, the same in every system; the first use of a class gives it the next.
  static size_t SlotOf(std::type_index type);
  template <class T>
  static size_t PoolSlot() {
    static const size_t slot = SlotOf(std::type_index(typeid(T)));
    return slot;
  }
  template <class F>
  static bool IsSet(const F& f) {
    if constexpr (std::is_constructible_v<bool, const F&>) return static_cast<bool>(f);
    return true;
  }

  // An idle live instance of the slot's class, taken out of its pool, or null (dead ones are dropped on the
  // way).
  Effect* TakeIdle(size_t slot);
  void Load(size_t slot, const EffectPathAttribute& path, engine::Vec3 position, Effect* (*find)(engine::GameObject*),
            OnLoad onLoad, engine::Ref<engine::Transform> follow);
  // Plays and shows the instance and lists it as handed out; false when it went away on the way.
  bool HandOut(Effect& effect, size_t slot, engine::Vec3 position, engine::Transform* follow);
  engine::GameObject* ParentFor(const EffectPathAttribute& path) const;

  // Idle instances by pool slot, the longest idle first. Each instance knows whether it is idle, its slot
  // and where it is in ForceCollect, so a return costs the same however many effects are out.
  std::vector<std::deque<engine::Ref<Effect>>> MultiEffectDic;
  // Every instance handed out, in no order; each returns itself on Clear.
  std::vector<engine::Ref<Effect>> ForceCollect;
  engine::Ref<engine::GameObject> rootObject_;
  engine::Ref<engine::Transform> uiRoot_;
  engine::Ref<engine::Canvas> worldCanvas_;
  // Instances hold it weakly, so one that outlives the system returns nowhere.
  std::shared_ptr<EffectSystem*> self_;
};

template <class T, class OnLoadT>
void EffectSystem::MultiPlay(engine::Vec3 position, OnLoadT&& onLoad, engine::Transform* follow) {
  static_assert(std::is_base_of_v<Effect, T>, "effects derive from Effect");
  static_assert(HasEffectPath<T>, "an effect class names its template in kEffectPath");
  constexpr bool kHasCall = !std::is_same_v<std::decay_t<OnLoadT>, std::nullptr_t>;
  const size_t slot = PoolSlot<T>();
  if (Effect* idle = TakeIdle(slot)) {
    if (HandOut(*idle, slot, position, follow)) {
      if constexpr (kHasCall) {
        if (IsSet(onLoad)) onLoad(static_cast<T*>(idle));
      }
    }
    return;
  }
  OnLoad typed;
  if constexpr (kHasCall) {
    if (IsSet(onLoad)) {
      typed = [call = std::decay_t<OnLoadT>(std::forward<OnLoadT>(onLoad))](Effect* e) mutable {
        call(static_cast<T*>(e));
      };
    }
  }
  Load(
      slot, EffectPathAttribute(T::kEffectPath), position,
      [](engine::GameObject* o) -> Effect* { return o->GetComponent<T>(); }, std::move(typed), follow);
}

}  // namespace Quorvane
