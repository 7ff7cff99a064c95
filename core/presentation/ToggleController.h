#pragma once
// The animated on/off switch of the settings popup: a track whose colour and a knob whose position blend
// from one state to the other, with icons per state (faded through their canvas groups, or simply shown
// and hidden). A tap on toggleBtn starts a switch; when it has run, isOn flips and the listener is told
// the new state.
//
// The animation progress t is one value shared by every switch of the game: each frame of a switch adds
// speed x frame time to it once for the track, once for each icon with a canvas group and once for the
// knob, so a switch lasts about 1 / (speed x (2 + those icons)) seconds of scaled time and stands still
// while the game is paused. Two switches animating together both add to it and so finish sooner; the
// first to carry it past 1 resets it to 0 and the other continues from there.

#include <functional>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/objects/Component.h"
#include "engine/objects/Fields.h"
#include "engine/objects/Ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

namespace Quorvane {

class ToggleController final : public engine::Component {
 public:
  enum class dir : int { leftOn = 0, rightOn = 1 };

  // Authored.
  bool isOn = false;
  engine::Color onColorBg = engine::Color::White();
  engine::Color offColorBg = engine::Color::White();
  engine::Ref<engine::Image> toggleBgImage;
  engine::Ref<engine::RectTransform> toggle;  // the track
  engine::Ref<engine::Button> toggleBtn;
  engine::Ref<engine::GameObject> handle;
  engine::Ref<engine::RectTransform> handleTransform;
  float handleOffset = 0;
  std::vector<engine::Ref<engine::GameObject>> onIcon;
  std::vector<engine::Ref<engine::GameObject>> offIcon;
  float speed = 4;
  dir direction = dir::rightOn;

  float handleSize = 0;
  float onPosX = 0;
  float offPosX = 0;
  bool switching = false;
  std::function<void(bool)> clickAction;

  static inline float t = 0;

  void Bind(engine::Fields& f) override;
  void Awake() override;
  void Start() override;
  void Update() override;

  void setToggleListener(std::function<void(bool)> action) { clickAction = std::move(action); }
  void Init(bool status) { isOn = status; }
  void Interactable(bool value);
  // Starts a switch to the other state (the tap); nothing while one runs.
  void Switching();
  // Tells the listener the current state.
  void DoYourStaff();

 private:
  void ShowState();
  void SetKnobX(float x);
};

}  // namespace Quorvane
