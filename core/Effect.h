#pragma once
// The base of every pooled effect. An instance is either handed out by the effect system (shown) or idle
// in its type's pool (hidden). Play places it and restarts its particle systems and the tween chains of its
// shown objects, the last of which returns it to its pool when it ends; while shown it follows FollowTrans
// and, with autoRemove, goes back to its pool once targetTime seconds of scaled time have passed (so a
// paused game holds it). OnForceCollect returns it through the system that handed it out.

#include <memory>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/objects/Component.h"
#include "engine/objects/Fields.h"
#include "engine/objects/Ref.h"

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine

namespace Quorvane {

class EffectSystem;

class Effect : public engine::Component {
 public:
  // Authored.
  std::vector<engine::Ref<engine::ParticleSystem>> particles;

  engine::Ref<engine::Transform> FollowTrans;
  bool autoRemove = false;
  float deltaTime = 0;  // scaled seconds shown so far
  float targetTime = 1;

  void Bind(engine::Fields& f) override;
  void Update() override;

  // Places the effect at the world position and starts it; follow, when set, is copied every frame.
  virtual void Play(engine::Vec3 position, engine::Transform* follow);
  // Starts the particle systems again without clearing them.
  virtual void Play();
  virtual void Stop();

  void SetAutoRemove(bool flag, float seconds);
  // Back to the pool of the system that handed this instance out.
  void OnForceCollect();

 private:
  friend class EffectSystem;
  static constexpr size_t kNotHandedOut = static_cast<size_t>(-1);
  static constexpr size_t kNoPoolSlot = static_cast<size_t>(-1);
  std::weak_ptr<EffectSystem*> system_;
  size_t handedOutAt_ = kNotHandedOut;  // its place in the system's hand-out list
  size_t poolSlot_ = kNoPoolSlot;       // its class's pool, known from its first hand-out
  bool pooled_ = false;                 // idle in its type's pool
};

}  // namespace Quorvane
