#include "engine/anim/AnimatorSystem.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace engine {

AnimatorSystem::AnimatorSystem() { Engine::Current().SubscribePhase(FramePhase::Animation, this); }

const AnimatorController* AnimatorSystem::Controller(const std::string& address) {
  if (auto it = controllers_.find(address); it != controllers_.end()) return it->second.get();
  Assets& assets = Engine::Current().assets();
  const auto file = assets.PathOf("anim", address, ".json");
  const Assets::Json json = assets.ReadJson(file);
  if (json == nullptr) {
    Log::Error("Animator: controller '{}' could not be loaded", address);
    return nullptr;
  }
  std::vector<std::string> errors;
  auto controller = AnimatorController::Parse(*json, file.string(), errors);
  if (controller == nullptr) {
    for (const auto& e : errors) Log::Error("Animator: {}", e);
    Log::Error("Animator: controller '{}' was refused", address);
    return nullptr;
  }
  return (controllers_[address] = std::move(controller)).get();
}

const AnimatorController::State* AnimatorSystem::Clip(const std::string& address) {
  if (auto it = clips_.find(address); it != clips_.end()) return &it->second->layers()[0].states[0];
  Assets& assets = Engine::Current().assets();
  const auto file = assets.PathOf("anim", address, ".json");
  const Assets::Json json = assets.ReadJson(file);
  if (json == nullptr) {
    Log::Error("Animator: clip '{}' could not be loaded", address);
    return nullptr;
  }
  std::vector<std::string> errors;
  if (!json->is_object()) {
    errors.push_back(file.string() + ": a clip must be an object");
  } else {
    for (const auto& [key, value] : json->items()) {
      if (key != "length" && key != "loop" && key != "speed" && key != "events")
        errors.push_back(file.string() + ": unknown key '" + key + "' in a clip");
    }
  }
  std::unique_ptr<AnimatorController> clip;
  if (errors.empty()) {
    // A clip reads as the single state of a one-layer controller, so it is checked by the same rules.
    nlohmann::json state = *json;
    state["name"] = address;
    clip = AnimatorController::Parse({{"layers", {{{"name", "Clip"}, {"states", {state}}}}}}, file.string(), errors);
  }
  if (clip == nullptr) {
    for (const auto& e : errors) Log::Error("Animator: {}", e);
    Log::Error("Animator: clip '{}' was refused", address);
    return nullptr;
  }
  return &(clips_[address] = std::move(clip))->layers()[0].states[0];
}

void AnimatorSystem::Register(Animator* animator) {
  animator->systemSlot_ = animators_.size();
  animators_.emplace_back(animator);
}

void AnimatorSystem::Unregister(Animator* animator) {
  // Its own slot: effects and enemies are shown and hidden by the hundred, and a search of the whole list
  // for each would grow with the square of their number. The hole closes at the end of the next pass.
  const size_t slot = animator->systemSlot_;
  if (slot < animators_.size() && animators_[slot] == animator) {
    animators_[slot] = nullptr;
    ++holes_;
  }
}

void AnimatorSystem::OnPhase(FramePhase phase) {
  if (phase != FramePhase::Animation) return;
  const float scaled = Time::deltaTime();
  const float unscaled = Time::unscaledDeltaTime();
  // Animators live all over the heap, and a crowd's pass would otherwise wait on memory for every one:
  // the pass asks for each animator's memory a few animators ahead of the one it advances.
  constexpr size_t kObjectAhead = 8, kStateAhead = 4;
  const size_t n = animators_.size();
  for (size_t i = 0; i < n; ++i) {
    // An entry ahead may be unregistered before the pass reaches it: only read, never advanced then.
    if (i + kObjectAhead < n && animators_[i + kObjectAhead] != nullptr) animators_[i + kObjectAhead]->PrefetchObject();
    if (i + kStateAhead < n && animators_[i + kStateAhead] != nullptr) animators_[i + kStateAhead]->PrefetchState();
    Animator* a = animators_[i];
    if (a == nullptr || !a->isActiveAndEnabled()) continue;
    a->Advance(a->updateMode == AnimatorUpdateMode::UnscaledTime ? unscaled : scaled);
  }
  // The holes close once they make up a good part of the list, not every frame: closing them walks every
  // animator after the first hole. The order stays the same.
  if (holes_ == 0 || holes_ * 8 < animators_.size()) return;
  size_t w = 0;
  for (size_t r = 0; r < animators_.size(); ++r) {
    Animator* a = animators_[r];
    if (a == nullptr) continue;
    a->systemSlot_ = w;
    animators_[w++] = a;
  }
  animators_.resize(w);
  holes_ = 0;
}

}  // namespace engine
