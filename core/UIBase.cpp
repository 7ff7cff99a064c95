/*
 * Drives a screen from activation to the end of its hide, with or without an animator. OnActivated
 * either plays the show state and leaves the rest to the animator's state callbacks, or calls
 * ShowAtOnce, which takes the same OnShowBefore and OnShowAfter steps; Hide splits the same way,
 * and both ways end in OnHideAfter. Show has to run before the object is activated, because it
 * hides the children that OnShowBefore brings back. The sorting methods work on the canvas of the
 * screen's own object.
 */
#include "core/UIBase.h"

#include <nlohmann/json.hpp>

#include "core/QvUtility.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace Quorvane {

void UIBase::Bind(engine::Fields& f) {
  f("uiType", uiType)("uiShowStateName", uiShowStateName)("activeAnimator", activeAnimator)("closeBtn", closeBtn);
  f("sortingObjects", sortingObjects)("batchParticleOrder", batchParticleOrder)("touchLockTime", touchLockTime);
  f("manualAnimator", manualAnimator);
}

void UIBase::Awake() {
  // The give-up popup stops the game clock while it is open; its hide must still play, so screens never
  // animate on scaled time.
  if (engine::Animator* animator = activeAnimator.Get())
    animator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
  OnCreated();
}

void UIBase::OnEnable() { OnActivated(); }

void UIBase::OnCreated() {
  if (engine::Button* button = closeBtn.Get()) button->onClick.AddListener([this] { Hide(); });
}

void UIBase::OnActivated() {
  engine::Animator* animator = activeAnimator.Get();
  if (animator == nullptr) {
    ShowAtOnce();
    return;
  }
  // The screen's own code has to drive the rest: no state is played here and the timer that
  // unlocks the close button is not started.
  if (manualAnimator) return;
  // AnimatorCanPlay refuses a disabled animator, so this has to come before the check.
  if (!animator->enabled()) animator->SetEnabled(true);
  if (!AnimatorCanPlay(uiShowStateName, 0)) {
    // A show that cannot start would leave the lock screen up and the game untouchable.
    engine::Log::Warning(
        "UIBase: screen '{}' cannot play its show state '{}' (the animator must be active, come before the "
        "screen component and have that state on layer 0); the screen is shown at once",
        gameObject()->Path(), uiShowStateName);
    ShowAtOnce();
    return;
  }
  animator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
  animator->Play(uiShowStateName, 0, 0);
  if (closeBtn) StartRoutine(UnlockCloseAfter(touchLockTime));
}

void UIBase::SaveOringSortingData() {
  if (const engine::Canvas* own = canvas()) originSortingData = {own->sortingLayerName, own->sortingOrder};
}

// Call SaveOringSortingData first: until then the saved values are an empty layer name and order
// 0, and those would be written to the canvas.
void UIBase::RecoverySortingData() {
  if (engine::Canvas* own = canvas()) {
    own->sortingLayerName = originSortingData.sortingLayerName;
    own->sortingOrder = originSortingData.sortingOrder;
  }
}

void UIBase::ShowAtOnce() {
  OnShowBefore();
  OnShowAfter();
  SetCloseInteractable(true);
}

void UIBase::Show() {
  // An active screen gets no new activation, so children hidden here would have nothing to bring
  // them back.
  if (gameObject()->activeSelf()) return;
  SetCloseInteractable(false);
  for (engine::GameObject* child : gameObject()->children()) QvUtility::SetActiveCheck(child, false);
}

void UIBase::OnShowBefore() {
  for (engine::GameObject* child : gameObject()->children()) QvUtility::SetActiveCheck(child, true);
  RunOnce(OnUIShowBefore);
}

void UIBase::OnShowAfter() { RunOnce(OnUIShowAfter); }

void UIBase::OnHideAfter() {
  // Deactivated first because the callback may release the object, as the screen manager's does
  // for a popup opened without caching.
  gameObject()->SetActive(false);
  RunOnce(OnUIHideAfter);
}

// With an animator this returns while the hide is still playing, and OnHideAfter follows when the
// state is left. A second call in between restarts the state but finds OnUIHide empty, unless it
// was set again.
void UIBase::Hide() {
  RunOnce(OnUIHide);
  engine::Animator* animator = activeAnimator.Get();
  if (AnimatorCanPlay("Hide", -1)) {
    animator->Play("Hide", -1, 0);
  } else {
    if (animator != nullptr && animator->isActiveAndEnabled()) {
      engine::Log::Warning("UIBase: screen '{}' has an animator without a \"Hide\" state; it is hidden at once",
                           gameObject()->Path());
    }
    OnHideAfter();
  }
  SetCloseInteractable(false);
}

engine::Canvas* UIBase::canvas() const { return gameObject()->GetComponent<engine::Canvas>(); }

// With the canvas at 200, an entry of order 5 ends at 205 and a batched particle system at 288.
// The batch pass runs last, so it overrides the entry of a particle system that lies inside the
// screen.
void UIBase::ReOderParticleInUIBase() {
  engine::Canvas* own = canvas();
  if (own == nullptr) return;
  const int base = own->sortingOrder;
  for (const SortingOrder& entry : sortingObjects) {
    engine::GameObject* target = entry.target.Get();
    if (target == nullptr) continue;
    if (auto* sub = target->GetComponent<engine::Canvas>()) {
      sub->sortingOrder = base + entry.order;
    } else if (auto* particles = target->GetComponent<engine::ParticleSystem>()) {
      particles->sortingOrder = base + entry.order;
    }
  }
  if (batchParticleOrder) {
    for (auto* particles : gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true)) {
      particles->sortingOrder = base + kBatchParticleOffset;
    }
  }
}

engine::Routine UIBase::UnlockCloseAfter(float seconds) {
  co_await engine::WaitRealtime(seconds);
  SetCloseInteractable(true);
}

engine::Routine UIBase::WaitCallback(float time, std::function<void()> callback) {
  co_await engine::Wait(time);
  if (callback) callback();
}

void UIBase::RunOnce(std::function<void()>& action) {
  if (!action) return;
  // A moved-from std::function may still hold something, so the slot is emptied explicitly. The
  // callable runs from the local, so whatever it stores in the slot meanwhile is kept for the next
  // run.
  std::function<void()> run = std::move(action);
  action = nullptr;
  run();
}

void UIBase::SetCloseInteractable(bool value) {
  if (engine::Button* button = closeBtn.Get()) button->interactable = value;
}

// Layer -1 accepts the state on any layer; 0 or more checks that layer alone.
bool UIBase::AnimatorCanPlay(std::string_view state, int layer) const {
  const engine::Animator* animator = activeAnimator.Get();
  if (animator == nullptr || !animator->isActiveAndEnabled()) return false;
  if (layer >= 0) return animator->HasState(state, layer);
  for (int l = 0; l < animator->layerCount(); ++l) {
    if (animator->HasState(state, l)) return true;
  }
  return false;
}

}  // namespace Quorvane

namespace engine {

bool FieldCodec<Quorvane::UIBase::SortingOrder>::Read(const nlohmann::json& j, Quorvane::UIBase::SortingOrder& v,
                                                      LoadContext& c, std::string& e) {
  // Keys left out keep the value v already had, so {} is accepted and leaves a fresh entry without
  // a target, which ReOderParticleInUIBase skips. A misspelled key fails the read instead of being
  // ignored.
  if (!j.is_object()) return e = "expected {\"target\": \"#Path\", \"order\": n}", false;
  for (const auto& item : j.items()) {
    if (item.key() != "target" && item.key() != "order") return e = "unknown key '" + item.key() + "'", false;
  }
  if (auto it = j.find("target"); it != j.end() && !FieldCodec<Ref<GameObject>>::Read(*it, v.target, c, e))
    return false;
  if (auto it = j.find("order"); it != j.end() && !FieldCodec<int>::Read(*it, v.order, c, e)) return false;
  return true;
}

}  // namespace engine
