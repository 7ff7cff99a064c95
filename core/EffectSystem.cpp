#include "core/EffectSystem.h"

#include <string>
#include <unordered_map>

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

size_t EffectSystem::SlotOf(std::type_index type) {
  static std::unordered_map<std::type_index, size_t> slots;
  return slots.try_emplace(type, slots.size()).first->second;
}

Effect* EffectSystem::TakeIdle(size_t slot) {
  if (slot >= MultiEffectDic.size()) return nullptr;
  std::deque<engine::Ref<Effect>>& pool = MultiEffectDic[slot];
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

void EffectSystem::Load(size_t slot, const EffectPathAttribute& path, engine::Vec3 position,
                        Effect* (*find)(engine::GameObject*), OnLoad onLoad, engine::Ref<engine::Transform> follow) {
  const std::string address(path.Path());
  std::weak_ptr<EffectSystem*> life = self_;
  engine::Engine::Current().assets().InstantiateAsync(
      address, ParentFor(path), position,
      [life, address, slot, position, find, onLoad = std::move(onLoad), follow](engine::GameObject* object) {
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
        if ((*system)->HandOut(*effect, slot, position, follow.Get()) && onLoad) onLoad(effect);
      });
}

bool EffectSystem::HandOut(Effect& effect, size_t slot, engine::Vec3 position, engine::Transform* follow) {
  engine::Ref<Effect> ref(&effect);
  // Played while still hidden, so its particles and follow target are set before it first draws.
  effect.Play(position, follow);
  if (!ref) return false;
  effect.gameObject()->SetActive(true);
  if (!ref) return false;
  effect.system_ = self_;
  effect.poolSlot_ = slot;
  if (effect.handedOutAt_ == Effect::kNotHandedOut) {
    effect.handedOutAt_ = ForceCollect.size();
    ForceCollect.push_back(ref);
  }
  return true;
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
  // An instance never handed out (placed by hand) finds its class's pool by its type.
  if (effect->poolSlot_ == kNoSlot) effect->poolSlot_ = SlotOf(std::type_index(typeid(*effect)));
  if (effect->poolSlot_ >= MultiEffectDic.size()) MultiEffectDic.resize(effect->poolSlot_ + 1);
  MultiEffectDic[effect->poolSlot_].push_back(effect);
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
  for (auto& pool : MultiEffectDic) {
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
