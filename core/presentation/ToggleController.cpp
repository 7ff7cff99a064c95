/*
 * Runs a two-state switch whose track colour, icons and knob blend over several frames. Awake
 * works out the two knob positions and hooks up the button, Start draws the current state, and
 * Switching sets a flag that Update acts on. isOn keeps the old state until the blend ends, then
 * flips just before the listener is called.
 */
#include "core/presentation/ToggleController.h"

#include <algorithm>

#include "core/QvUtility.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Quorvane {

void ToggleController::Bind(engine::Fields& f) {
  f("isOn", isOn)("onColorBg", onColorBg)("offColorBg", offColorBg)("toggleBgImage", toggleBgImage)("toggle", toggle)(
      "toggleBtn", toggleBtn)("handle", handle)("handleTransform", handleTransform)("handleOffset", handleOffset)(
      "onIcon", onIcon)("offIcon", offIcon)("speed", speed)("direction", direction);
}

void ToggleController::Awake() {
  const float knob = handleTransform ? handleTransform->size().x : 0.0f;
  const float track = toggle ? toggle->size().x : 0.0f;
  handleSize = knob;
  // The knob's distance from the track's middle: a track of 120, a knob of 40 and an offset of 4
  // give 60 - 20 - 4 = 36, so rightOn puts on at 36 and off at -36.
  const float d = track / 2 - knob / 2 - handleOffset;
  onPosX = direction == dir::rightOn ? d : -d;
  offPosX = -onPosX;
  if (engine::Button* button = toggleBtn.Get()) {
    // The listener holds a Ref rather than a bare this, so a click after the component is gone
    // finds null and does nothing.
    button->onClick.AddListener([self = engine::Ref<ToggleController>(this)] {
      if (ToggleController* me = self.Get()) me->Switching();
    });
  }
}

// Drawing waits for Start, so a state set through Init before then is shown. A later Init changes
// the flag without redrawing.
void ToggleController::Start() { ShowState(); }

void ToggleController::ShowState() {
  if (engine::Image* bg = toggleBgImage.Get()) bg->color = isOn ? onColorBg : offColorBg;
  SetKnobX(isOn ? onPosX : offPosX);
  for (const auto& icon : onIcon) QvUtility::SetActiveCheck(icon, isOn);
  for (const auto& icon : offIcon) QvUtility::SetActiveCheck(icon, !isOn);
}

void ToggleController::SetKnobX(float x) {
  if (engine::RectTransform* knob = handleTransform.Get()) knob->SetLocalPosition({x, 0, 0});
}

void ToggleController::Interactable(bool value) {
  if (engine::Button* button = toggleBtn.Get()) button->interactable = value;
}

void ToggleController::Switching() { switching = true; }

void ToggleController::DoYourStaff() {
  if (clickAction) clickAction(isOn);
}

void ToggleController::Update() {
  if (!switching) return;
  const float step = speed * engine::Time::deltaTime();
  // Returns the progress limited to 0..1 but leaves t itself unlimited, which the test for the end
  // relies on. With speed 4, a 0.02 s frame and one fading icon per state, the track reads 0.08,
  // the icons 0.16 and 0.24 and the knob 0.32.
  auto advance = [step] {
    t += step;
    return std::clamp(t, 0.0f, 1.0f);
  };
  // Both sets must be active to cross-fade. Icons without a canvas group are put right in the
  // loops below.
  for (const auto& icon : onIcon) QvUtility::SetActiveCheck(icon, true);
  for (const auto& icon : offIcon) QvUtility::SetActiveCheck(icon, true);

  float u = advance();
  if (engine::Image* bg = toggleBgImage.Get()) {
    bg->color = engine::Color::Lerp(isOn ? onColorBg : offColorBg, isOn ? offColorBg : onColorBg, u);
  }
  const auto& leaving = isOn ? onIcon : offIcon;
  const auto& entering = isOn ? offIcon : onIcon;
  for (const auto& icon : leaving) {
    engine::GameObject* o = icon.Get();
    if (o == nullptr) continue;
    if (auto* group = o->GetComponent<engine::CanvasGroup>()) {
      group->alpha = 1 - advance();
    } else {
      o->SetActive(false);
    }
  }
  for (const auto& icon : entering) {
    engine::GameObject* o = icon.Get();
    if (o == nullptr) continue;
    if (auto* group = o->GetComponent<engine::CanvasGroup>()) {
      group->alpha = advance();
    } else {
      o->SetActive(true);
    }
  }
  u = advance();
  SetKnobX(isOn ? onPosX + (offPosX - onPosX) * u : offPosX + (onPosX - offPosX) * u);
  // The knob's reading is the last one, so whenever this holds the knob is already at its end
  // position. The flags change before the call, so the listener sees the new isOn and may start
  // another switch.
  if (t > 1) {
    switching = false;
    t = 0;
    isOn = !isOn;
    if (clickAction) clickAction(isOn);
  }
}

}  // namespace Quorvane
