#include "core/EffectSystem.h"

#include <string>

#include "engine/assets/Assets.h"
#include "engine/log/Log.h"
#include "engine/objects/Engine.h"
#include "engine/ui/Canvas.h"

namespace Quorvane {

EffectSystem::EffectSystem() : RootSystem(kName), self_(std::make_shared<EffectSystem*>(this)) {}

EffectSystem::~EffectSystem() = default;

void EffectSystem::SetLayers(engine::GameObject* root, engine::Transform* uiRoot, engine::Canvas* worldCanvas) {
  rootObject_ = root;
  uiRoot_ = uiRoot;
  worldCanvas_ = worldCanvas;
}

Effect* EffectSystem::TakeIdle(std::type_index type) {
  auto it = MultiEffectDic.find(type);
  if (it == MultiEffectDic.end()) return nullptr;
  std::deque<engine::Ref<Effect>>& pool = it->second;
  while (!pool.empty()) {
    engine::Ref<Effect> first = pool.front();
    pool.pop_front();
    Effect* effect = first.Get();
    if (effect == nullptr) continue;
    effect->pooled_ = false;
    if (!effect->IsDestroyRequested()) return effect;
  }
  return nullptr;
}

void EffectSystem::Load(std::type_index type, const EffectPathAttribute& path, engine::Vec3 position,
                        Effect* (*find)(engine::GameObject*), OnLoad onLoad, engine::Ref<engine::Transform> follow) {
  MultiEffectDic[type];  // the pool exists from the first request on
  const std::string address(path.Path());
  std::weak_ptr<EffectSystem*> life = self_;
  engine::Engine::Current().assets().InstantiateAsync(
      address, ParentFor(path), position,
      [life, address, position, find, onLoad = std::move(onLoad), follow](engine::GameObject* object) {
        if (object == nullptr) return;  // the asset system has said why
        auto system = life.lock();
        if (!system) {
          engine::Object::Destroy(object);
          return;
        }
        Effect* effect = find(object);
        if (effect == nullptr) {
          engine::Log::Error("EffectSystem: the template \"{}\" has no component of the effect type it is named for",
                             address);
          engine::Object::Destroy(object);
          return;
        }
        (*system)->HandOut(*effect, position, follow.Get(), onLoad);
      });
}

void EffectSystem::HandOut(Effect& effect, engine::Vec3 position, engine::Transform* follow, const OnLoad& onLoad) {
  engine::Ref<Effect> ref(&effect);
  // Played while still hidden, so its particles and follow target are set before it first draws.
  effect.Play(position, follow);
  if (!ref) return;
  effect.gameObject()->SetActive(true);
  if (!ref) return;
  effect.system_ = self_;
  if (effect.handedOutAt_ == Effect::kNotHandedOut) {
    effect.handedOutAt_ = ForceCollect.size();
    ForceCollect.push_back(ref);
  }
  if (onLoad) onLoad(&effect);
}

void EffectSystem::ReturnMultiEffect(Effect* effect) {
  if (effect == nullptr) return;
  // Returned twice (auto-removal and its owner, say): it is in the pool already and must not be handed out
  // to two requesters at once.
  if (effect->pooled_) return;
  if (const size_t at = effect->handedOutAt_; at < ForceCollect.size() && ForceCollect[at].Get() == effect) {
    // The last entry fills the gap; a dead one (destroyed while out) has no place to update.
    ForceCollect[at] = ForceCollect.back();
    if (Effect* moved = ForceCollect[at].Get()) moved->handedOutAt_ = at;
    ForceCollect.pop_back();
  }
  effect->handedOutAt_ = Effect::kNotHandedOut;
  // Marked first: a return from its own disable callbacks finds it idle already.
  effect->pooled_ = true;
  if (effect->gameObject()->activeSelf()) effect->gameObject()->SetActive(false);
  MultiEffectDic[std::type_index(typeid(*effect))].push_back(effect);
}

void EffectSystem::Clear() {
  const std::vector<engine::Ref<Effect>> handedOut = std::move(ForceCollect);
  ForceCollect.clear();
  for (const auto& ref : handedOut) {
    if (Effect* effect = ref.Get()) {
      effect->handedOutAt_ = Effect::kNotHandedOut;
      effect->OnForceCollect();
    }
  }
  ForceCollect.clear();
  engine::Assets& assets = engine::Engine::Current().assets();
  for (auto& [type, pool] : MultiEffectDic) {
    for (const auto& ref : pool) {
      if (Effect* effect = ref.Get()) assets.ReleaseInstance(effect->gameObject());
    }
    pool.clear();
  }
  MultiEffectDic.clear();
}

engine::GameObject* EffectSystem::ParentFor(const EffectPathAttribute& path) const {
  if (path.InUI()) return uiRoot_ ? uiRoot_->gameObject() : nullptr;
  if (path.InWorldUI()) return worldCanvas_ ? worldCanvas_->gameObject() : nullptr;
  return rootObject_.Get();
}

}  // namespace Quorvane
