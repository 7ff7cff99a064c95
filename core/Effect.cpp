#include "core/Effect.h"

#include "core/EffectSystem.h"
#include "core/presentation/TweenScriptComponent.h"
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
  // Only shown objects are searched: a reused instance is played while still hidden and finds none; its
  // chains replay as it is shown (OnEnablePlay) and still end with the return attached at its first play.
  const std::vector<TweenScriptComponent*> chains = gameObject()->GetComponentsInChildren<TweenScriptComponent>();
  for (TweenScriptComponent* chain : chains) chain->Restart();
  if (!chains.empty()) {
    chains.back()->AddCallback([self = engine::Ref<Effect>(this)] {
      if (Effect* me = self.Get()) {
        me->OnForceCollect();
        me->deltaTime = 0;
      }
    });
  }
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
