#pragma once
// The loading overlay: a full-screen cover while the game switches to the battle scene, or a spinner over
// the game while a rewarded ad, a purchase or a restore is pending. It is shown and hidden by activating
// its object directly, not through the screen manager, so it draws where its template puts it.
//
// A slow hide keeps full opacity for hideHoldTime, then fades (from 1 - hideHoldTime / hideTime) to nothing
// at hideTime, when the overlay is hidden and the hide's callback runs; the fade counts scaled time, so it
// stops while the game is paused. A Show during a fade brings full opacity back but does not stop the fade.
// A later Hide replaces the callback of an earlier one, which then never runs.

#include <functional>
#include <vector>

#include "core/ILocalizeRefresh.h"
#include "core/UIBase.h"
#include "engine/objects/Fields.h"
#include "engine/objects/Ref.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Text;
}  // namespace engine

namespace Quorvane {

class LocalizeString;

class Loading : public UIBase, public ILocalizeRefresh {
 public:
  // Authored.
  engine::Ref<engine::CanvasGroup> group;
  engine::Ref<engine::GameObject> FullScreen;
  engine::Ref<engine::GameObject> Spinner;
  float hideTime = 3;
  float hideHoldTime = 1;
  engine::Ref<engine::Text> TipText;                           // optional
  std::vector<engine::Ref<LocalizeString>> refreshStringList;  // the overlay's own localised labels

  float deletaTime = 0;  // scaled seconds since the slow hide began
  bool hideAni = false;
  std::function<void()> HideCallback;

  void Bind(engine::Fields& f) override;
  void OnCreated() override;
  void OnDestroy() override;
  void Update() override;

  // The full-screen cover when worldTranslate is true, the spinner otherwise, at full opacity.
  void Show(bool worldTranslate);
  // At once, or slowly (hold, then fade); then callback.
  void Hide(bool Immediately, std::function<void()> callback);
  void RefreshText() override;
  // Shows the tip line with the text of key.
  void ShowTip(const std::string& key);
  // An invisible touch blocker: the cover at opacity 0.001, no spinner.
  void LockScreen();
  void SetStageImage() {}
  void SetRegionImage() {}

  bool IsShown() const;

 private:
  using UIBase::Hide;
  using UIBase::Show;
  void SetAlpha(float alpha);
  void RunHideCallback();
};

}  // namespace Quorvane
