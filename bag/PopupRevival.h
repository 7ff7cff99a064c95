#pragma once
// The revival offer at the player's death: once per run, free for the player's very first revival ever,
// otherwise after a rewarded ad. A countdown on unscaled time closes the offer by itself; declining or
// letting it run out opens the failure result.
//
// The offer ends once: the first of a revival, a decline or the countdown's end settles it, and whatever
// comes after (a second tap, an ad result that arrives after the time ran out) changes nothing. A failed
// ad leaves the offer open and the countdown running.

#include <cstdint>

#include "core/UIAttributes.h"
#include "core/UIBase.h"
#include "engine/objects/Ref.h"

namespace engine {
class Button;
class Slider;
class Text;
}  // namespace engine

namespace Quorvane {

class PopupRevival final : public UIBase {
 public:
  static constexpr UIPathAttribute kUIPath{"UI/Popup/PopupRevival"};

  // ---- authored ----
  engine::Ref<engine::Button> ResurrectionBtn;  // revive after an ad
  engine::Ref<engine::Button> FreeBtn;
  engine::Ref<engine::Button> CloseBtn;  // decline
  engine::Ref<engine::Text> TimeText;
  engine::Ref<engine::Slider> slider;
  float shakeDuration = 0.5f;
  float shakeStrength = 0.5f;
  int32_t vibrato = 10;
  float randomness = 90;

  // ---- state ----
  bool IsFree = false;
  float Revivaldeltime = 0;  // unscaled seconds since the last whole second was counted
  float RevivalTime = 0;     // whole seconds counted
  int32_t revival_close_time = 0;
  int32_t revive_damage = 0;
  bool closerevival = false;  // the offer is settled

  void Bind(engine::Fields& f) override;
  void OnCreated() override;
  void Update() override;

  void Init();
  void OnclickFree();
  void OnClickResurrection();
  void OnClickClose();

 private:
  // Ends the offer and opens the failure result.
  void CloseToResult();
  void ShakeAndVibrate();
};

}  // namespace Quorvane
