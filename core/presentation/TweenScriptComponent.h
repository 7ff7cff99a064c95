#pragma once
// Plays an authored chain of simple animations on its own object: moves, scales, a rotation, a fade and
// pure waits, each with its delay, duration and ease and followed by its authored event. The chain is one
// tween sequence built when the component wakes; the template decides whether it plays at once, loops,
// replays each time the object is shown, and is killed when the object is hidden.
//
// Steps run strictly one after another: a step's delay starts once the previous step's event has been
// raised, so the chain lasts the sum of every delay and duration. An Alpha step on an object with nothing
// to fade is left out entirely (no delay, no event). The sequence runs on scaled time, so it stops while
// the game is paused, and it is kept when it completes so it can be restarted. A killed sequence (on
// disable with IsOnDisableCheck) is not rebuilt until InitSequence.
//
// Bindable by templates as messages: Play, Pause, Restart, InitStart, InitPause, InitSequence.

#include <functional>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/objects/AuthoredEvent.h"
#include "engine/objects/Component.h"
#include "engine/objects/Fields.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"

namespace Quorvane {

class TweenScriptComponent final : public engine::Component {
 public:
  enum class Type : int {
    Position = 0,
    LocalPosition = 1,
    Alpha = 2,
    MoveY = 3,
    MoveX = 4,
    DelayCallback = 5,
    LocalMoveY = 6,
    LocalMoveX = 7,
    Scale = 8,
    ScaleY = 9,
    ScaleX = 10,
    Rotation = 11,
  };
  enum class Loop : int { Once = 0, Restart = 1, Yoyo = 2 };

  // One authored step.
  struct TweenInfo {
    Type TweenType = Type::Position;
    float Value = 0;     // end value of the one-axis and fade steps
    engine::Vec3 To;     // end value of the position, scale and rotation steps
    float Duration = 0;  // DelayCallback: the wait after the event
    float Delay = 0;     // DelayCallback: the wait before the event
    engine::Ease EaseType = engine::Ease::OutQuad;
    bool customGraph = false;
    engine::AnimationCurve customCurve;
    engine::AuthoredEvent Callback;
  };

  std::vector<TweenInfo> Tweens;
  Loop LoopType = Loop::Once;
  bool AutoPlay = true;
  bool OnEnablePlay = false;
  engine::Sequence seq;
  bool IsOnDisableCheck = false;

  TweenScriptComponent();

  void Bind(engine::Fields& f) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void Init();
  // Kills the current sequence, if any, and builds a new one from the steps as they are now.
  void InitSequence();
  void Play();
  void Pause();
  // From the very start, delays included, then play.
  void Restart();
  void InitStart();
  void InitPause();
  // Runs action once the chain has ended, after the last step's event: each time the built sequence
  // reaches its end or, while no sequence exists, when the last step's event is raised. Each call adds one
  // more action, so an owner attaches its action once.
  void AddCallback(std::function<void()> action);
  engine::Sequence GetSequence() const { return seq; }
  void SetId(const std::string& id);

 private:
  bool HasSequence() const { return seq.IsActive(); }
  // The tween of one step on this object; an inactive handle when the step animates nothing.
  engine::Tween StepTween(const TweenInfo& info) const;
  void RunEndActions() const;

  std::vector<std::function<void()>> endActions_;
};

}  // namespace Quorvane

namespace engine {
// {"TweenType": 8, "To": [1.2, 1.2, 1], "Duration": 0.3, "Delay": 0, "EaseType": "OutBack",
//  "customGraph": false, "customCurve": [[0, 0], [1, 1]], "Callback": [calls]}
template <>
struct FieldCodec<Quorvane::TweenScriptComponent::TweenInfo> {
  static bool Read(const nlohmann::json& j, Quorvane::TweenScriptComponent::TweenInfo& v, LoadContext& c,
                   std::string& e);
};
}  // namespace engine
