#include "core/Effect.h"

#include "core/EffectSystem.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/objects/Transform.h"
#include "engine/time/Time.h"

namespace Quorvane {

void Effect::Bind(engine::Fields& f) { f("particles", particles)("autoRemove", autoRemove)("targetTime", targetTime); }

void Effect::Update() {
  if (engine::Transform* follow = FollowTrans.Get()) transform()->SetPosition(follow->position());
  if (!autoRemove) return;
  // Tested before the frame's time is added, so the effect returns on the first frame that starts with the
  // delay reached.
  if (deltaTime >= targetTime) {
    OnForceCollect();
    deltaTime = 0;
  } else {
    deltaTime += engine::Time::deltaTime();
  }
}

void Effect::Play(engine::Vec3 position, engine::Transform* follow) {
  transform()->SetPosition(position);
  for (const auto& ref : particles) {
    if (engine::ParticleSystem* system = ref.Get()) {
      system->Clear();
      system->Play();
    }
  }
  FollowTrans = follow;
}

void Effect::Play() {
  for (const auto& ref : particles) {
    if (engine::ParticleSystem* system = ref.Get()) system->Play();
  }
}

void Effect::Stop() {
  for (const auto& ref : particles) {
    if (engine::ParticleSystem* system = ref.Get()) system->Stop();
  }
}

void Effect::SetAutoRemove(bool flag, float seconds) {
  autoRemove = flag;
  targetTime = seconds;
}

void Effect::OnForceCollect() {
  if (auto system = system_.lock()) (*system)->ReturnMultiEffect(this);
}

}  // namespace Quorvane
