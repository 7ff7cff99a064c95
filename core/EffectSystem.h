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

#include <deque>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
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

  // Shows an effect of type T at the world position; onLoad receives the instance once it is playing.
  template <class T>
  void MultiPlay(engine::Vec3 position, std::function<void(T*)> onLoad, engine::Transform* follow = nullptr);

  // Puts a handed-out instance back into the pool of its class; null and idle instances are ignored.
  void ReturnMultiEffect(Effect* effect);
  // Returns every handed-out instance, then destroys every pooled one and forgets the pools.
  void Clear();

  // Idle instances of T's pool (alive or not); handed-out instances of every type.
  template <class T>
  size_t IdleCount() const {
    auto it = MultiEffectDic.find(std::type_index(typeid(T)));
    return it == MultiEffectDic.end() ? 0 : it->second.size();
  }
  size_t HandedOutCount() const { return ForceCollect.size(); }

 private:
  using OnLoad = std::function<void(Effect*)>;
  // An idle live instance of type, taken out of its pool, or null (dead ones are dropped on the way).
  Effect* TakeIdle(std::type_index type);
  void Load(std::type_index type, const EffectPathAttribute& path, engine::Vec3 position,
            Effect* (*find)(engine::GameObject*), OnLoad onLoad, engine::Ref<engine::Transform> follow);
  void HandOut(Effect& effect, engine::Vec3 position, engine::Transform* follow, const OnLoad& onLoad);
  engine::GameObject* ParentFor(const EffectPathAttribute& path) const;

  // Idle instances by type, the longest idle first. Each instance knows whether it is idle and where it is
  // in ForceCollect, so a return costs the same however many effects are out (a crowded battle hands out
  // hundreds a second).
  std::unordered_map<std::type_index, std::deque<engine::Ref<Effect>>> MultiEffectDic;
  // Every instance handed out, in no order; each returns itself on Clear.
  std::vector<engine::Ref<Effect>> ForceCollect;
  engine::Ref<engine::GameObject> rootObject_;
  engine::Ref<engine::Transform> uiRoot_;
  engine::Ref<engine::Canvas> worldCanvas_;
  // Instances hold it weakly, so one that outlives the system returns nowhere.
  std::shared_ptr<EffectSystem*> self_;
};

template <class T>
void EffectSystem::MultiPlay(engine::Vec3 position, std::function<void(T*)> onLoad, engine::Transform* follow) {
  static_assert(std::is_base_of_v<Effect, T>, "effects derive from Effect");
  static_assert(HasEffectPath<T>, "an effect class names its template in kEffectPath");
  OnLoad typed;
  if (onLoad) typed = [onLoad = std::move(onLoad)](Effect* e) { onLoad(static_cast<T*>(e)); };
  const std::type_index type(typeid(T));
  if (Effect* idle = TakeIdle(type)) {
    HandOut(*idle, position, follow, typed);
    return;
  }
  Load(
      type, EffectPathAttribute(T::kEffectPath), position,
      [](engine::GameObject* o) -> Effect* { return o->GetComponent<T>(); }, std::move(typed), follow);
}

}  // namespace Quorvane
