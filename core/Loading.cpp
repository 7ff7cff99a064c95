/*
 * Switches the overlay's object on and off and drives its opacity through one canvas group. A slow
 * Hide only arms hideAni and restarts deletaTime; Update then does the fading, switches the object
 * off and runs the stored callback. OnCreated and OnDestroy pair the registration for language
 * changes, which RefreshText passes on to the listed labels.
 */
#include "core/Loading.h"

#include "core/GameRoot.h"
#include "core/LocalizedText.h"
#include "core/QvUtility.h"
#include "core/RootSystemOf.h"
#include "core/UISystem.h"
#include "core/presentation/LocalizeString.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace Quorvane {

namespace {
constexpr float kLockAlpha = 0.001f;

}  // namespace

void Loading::Bind(engine::Fields& f) {
  UIBase::Bind(f);
  f("group", group)("FullScreen", FullScreen)("Spinner", Spinner)("hideTime", hideTime);
  f("hideHoldTime", hideHoldTime)("TipText", TipText)("refreshStringList", refreshStringList);
}

void Loading::OnCreated() {
  UIBase::OnCreated();
  engine::Log::Info("Awake");
  if (UISystem* ui = RootSystemOf<UISystem>()) ui->AddLocalizeRefresh(this);
}

void Loading::OnDestroy() {
  if (UISystem* ui = RootSystemOf<UISystem>()) ui->RemoveLocalizeRefresh(this);
}

bool Loading::IsShown() const { return gameObject()->activeSelf(); }

void Loading::Show(bool worldTranslate) {
  QvUtility::SetActiveCheck(gameObject(), true);
  QvUtility::SetActiveCheck(FullScreen, worldTranslate);
  QvUtility::SetActiveCheck(Spinner, !worldTranslate);
  SetAlpha(1);
  // Each Show drops the tip line, so ShowTip has to be called after it.
  if (TipText) QvUtility::SetActiveCheck(TipText->gameObject(), false);
}

void Loading::Hide(bool Immediately, std::function<void()> callback) {
  HideCallback = std::move(callback);
  if (Immediately) {
    gameObject()->SetActive(false);
    RunHideCallback();
  } else {
    hideAni = true;
  }
  // Also entered after an immediate hide, since the object is inactive by then; RunHideCallback
  // has already emptied the slot, so the callback does not run twice.
  if (!gameObject()->activeSelf()) {
    // Hidden already: nothing to fade, and the caller goes on at once.
    RunHideCallback();
    hideAni = false;
  }
  deletaTime = 0;
}

void Loading::Update() {
  if (!hideAni) return;
  // With the default times of 1 and 3 seconds, opacity is untouched up to 1 second, is 0.5 at 1.5
  // seconds and ends at 0 or just below; the next Show sets it back to 1.
  if (deletaTime > hideHoldTime) {
    if (deletaTime >= hideTime) {
      gameObject()->SetActive(false);
      hideAni = false;
      RunHideCallback();
    }
    SetAlpha(1 - deletaTime / hideTime);
  }
  deletaTime += engine::Time::deltaTime();
}

void Loading::RefreshText() {
  for (const auto& ref : refreshStringList) {
    if (LocalizeString* label = ref.Get()) label->RefreshText();
  }
}

void Loading::ShowTip(const std::string& key) {
  engine::Text* tip = TipText.Get();
  if (tip == nullptr) return;
  tip->text = LocalizedText(key);
  QvUtility::SetActiveCheck(tip->gameObject(), true);
}

void Loading::LockScreen() {
  QvUtility::SetActiveCheck(gameObject(), true);
  QvUtility::SetActiveCheck(FullScreen, true);
  QvUtility::SetActiveCheck(Spinner, false);
  SetAlpha(kLockAlpha);
}

void Loading::SetAlpha(float alpha) {
  if (engine::CanvasGroup* g = group.Get()) g->alpha = alpha;
}

void Loading::RunHideCallback() {
  // The slot is emptied before the call, so a callback that itself calls Hide can store a new
  // callback without it being wiped afterwards.
  std::function<void()> callback = std::move(HideCallback);
  HideCallback = nullptr;
  if (callback) callback();
}

}  // namespace Quorvane
