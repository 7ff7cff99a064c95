/*
 * Turns a list of authored steps into one tween sequence and offers controls for it. Init walks
 * the list, gets each animation from StepTween and appends delay, tween and event in order, with
 * the end actions last. The control methods do nothing unless a live sequence exists, which
 * HasSequence checks. Edits to step values reach the animation when InitSequence builds it again.
 */
#include "core/presentation/TweenScriptComponent.h"

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/SpriteTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quorvane {

TweenScriptComponent::TweenScriptComponent() {
  OnMessage("Play", [this](const engine::MessageArg&) { Play(); });
  OnMessage("Pause", [this](const engine::MessageArg&) { Pause(); });
  OnMessage("Restart", [this](const engine::MessageArg&) { Restart(); });
  OnMessage("InitStart", [this](const engine::MessageArg&) { InitStart(); });
  OnMessage("InitPause", [this](const engine::MessageArg&) { InitPause(); });
  OnMessage("InitSequence", [this](const engine::MessageArg&) { InitSequence(); });
}

void TweenScriptComponent::Bind(engine::Fields& f) {
  f("Tweens", Tweens)("LoopType", LoopType)("AutoPlay", AutoPlay)("OnEnablePlay", OnEnablePlay)("IsOnDisableCheck",
                                                                                                IsOnDisableCheck);
}

void TweenScriptComponent::Awake() { Init(); }

void TweenScriptComponent::OnEnable() {
  // Acts whatever AutoPlay says, since that is read just when the sequence is built. After
  // OnDisable has killed the sequence there is nothing to restart.
  if (OnEnablePlay && HasSequence()) seq.Restart();
}

void TweenScriptComponent::OnDisable() {
  if (IsOnDisableCheck) seq.Kill();
}

void TweenScriptComponent::OnDestroy() { seq.Kill(); }

engine::Tween TweenScriptComponent::StepTween(const TweenInfo& info) const {
  engine::Transform* t = transform();
  const float d = info.Duration;
  switch (info.TweenType) {
    case Type::Position:
      return engine::MoveTo(t, info.To, d);
    case Type::LocalPosition:
      return engine::LocalMoveTo(t, info.To, d);
    case Type::Alpha:
      // The first component found takes the fade, in this order: an object with both an Image and
      // a CanvasGroup fades its Image and leaves the group alone.
      if (auto* image = GetComponent<engine::Image>()) return engine::FadeTo(image, info.Value, d);
      if (auto* sprite = GetComponent<engine::SpriteRenderer>()) return engine::FadeTo(sprite, info.Value, d);
      if (auto* text = GetComponent<engine::Text>()) return engine::FadeTo(text, info.Value, d);
      if (auto* group = GetComponent<engine::CanvasGroup>()) return engine::FadeTo(group, info.Value, d);
      return {};
    case Type::MoveY:
      return engine::MoveYTo(t, info.Value, d);
    case Type::MoveX:
      return engine::MoveXTo(t, info.Value, d);
    case Type::LocalMoveY:
      return engine::LocalMoveYTo(t, info.Value, d);
    case Type::LocalMoveX:
      return engine::LocalMoveXTo(t, info.Value, d);
    case Type::Scale:
      return engine::ScaleTo(t, info.To, d);
    case Type::ScaleY:
      return engine::ScaleYTo(t, info.Value, d);
    case Type::ScaleX:
      return engine::ScaleXTo(t, info.Value, d);
    case Type::Rotation:
      return engine::RotateTo(t, info.To, d);
    case Type::DelayCallback:
      break;
  }
  // A number outside the enum ends here too. The inactive handle tells Init to leave the step out.
  return {};
}

void TweenScriptComponent::Init() {
  seq = engine::Tweens::NewSequence();
  for (size_t i = 0; i < Tweens.size(); ++i) {
    const TweenInfo& info = Tweens[i];
    // The step's event is raised through the component, so a step list edited before InitSequence and a
    // listener added later both count.
    auto raise = [self = engine::Ref<TweenScriptComponent>(this), i] {
      // The step is looked up by index when the event fires, because a pointer to it could dangle
      // once Tweens is resized. The bound check covers a list that has become shorter since the
      // build.
      TweenScriptComponent* me = self.Get();
      if (me != nullptr && i < me->Tweens.size()) me->Tweens[i].Callback.Invoke();
    };
    // With Delay 0.5 and Duration 0.2 the event fires 0.5 s into the step and the next step begins
    // at 0.7.
    if (info.TweenType == Type::DelayCallback) {
      seq.AppendInterval(info.Delay).AppendCallback(raise).AppendInterval(info.Duration);
      continue;
    }
    engine::Tween tween = StepTween(info);
    if (!tween.IsActive()) {
      // An Alpha step without a target is an accepted case and stays silent; other inactive steps
      // are logged.
      if (info.TweenType != Type::Alpha) {
        engine::Log::Warning("TweenScriptComponent on '{}': step {} has the unknown type {}; it is left out",
                             gameObject()->Path(), i, static_cast<int>(info.TweenType));
      }
      continue;
    }
    if (info.customGraph)
      tween.SetEase(info.customCurve);
    else
      tween.SetEase(info.EaseType);
    // The delay is a gap inside the sequence, so times add up: steps of delay 0.1, duration 0.3
    // and delay 0.2, duration 0.5 move from 0.1 to 0.4 and from 0.6 to 1.1.
    seq.AppendInterval(info.Delay).Append(tween);
    if (!info.Callback.empty()) seq.AppendCallback(raise);
  }
  // Appended after the loop, so it follows the last step's event. It looks up endActions_ when it
  // runs, so actions added after the build are included.
  seq.AppendCallback([self = engine::Ref<TweenScriptComponent>(this)] {
    if (TweenScriptComponent* me = self.Get()) me->RunEndActions();
  });
  // An empty list gives a sequence with no steps to repeat, so neither looping nor AutoPlay is
  // applied to it.
  if (!Tweens.empty()) {
    if (LoopType == Loop::Restart) seq.SetLoops(-1, engine::LoopType::Restart);
    if (LoopType == Loop::Yoyo) seq.SetLoops(-1, engine::LoopType::Yoyo);
    if (AutoPlay)
      seq.Play();
    else
      seq.Pause();
  }
  // If completion killed the sequence, HasSequence would turn false and Play and Restart would do
  // nothing afterwards.
  seq.SetAutoKill(false);
}

void TweenScriptComponent::InitSequence() {
  // Init overwrites seq, so the old sequence has to be killed while the handle still refers to it;
  // otherwise it could go on moving the same object. The end actions are kept in the component and
  // carry over.
  seq.Kill();
  Init();
}

void TweenScriptComponent::Play() {
  if (HasSequence()) seq.Play();
}

void TweenScriptComponent::Pause() {
  if (HasSequence()) seq.Pause();
}

void TweenScriptComponent::Restart() {
  if (HasSequence()) seq.Restart();
}

void TweenScriptComponent::InitStart() {
  if (!HasSequence()) return;
  seq.Restart();
  seq.Play();
}

void TweenScriptComponent::InitPause() {
  if (!HasSequence()) return;
  // Rewinding comes first because Restart also sets the sequence playing; pausing afterwards holds
  // it at the start.
  seq.Restart();
  seq.Pause();
}

void TweenScriptComponent::AddCallback(std::function<void()> action) {
  // Calling an empty std::function throws, so one is never stored.
  if (!action) return;
  if (HasSequence() || Tweens.empty()) {
    endActions_.push_back(std::move(action));
    return;
  }
  // Before the build the action joins the last step's event, so Init finds that event non-empty
  // and appends its callback. It stays with the step through later rebuilds.
  Tweens.back().Callback.AddListener([action = std::move(action)](const engine::MessageArg&) { action(); });
}

// An action added during this loop first runs the next time the sequence ends.
void TweenScriptComponent::RunEndActions() const {
  const std::vector<std::function<void()>> actions = endActions_;  // an action may add another
  for (const auto& action : actions) action();
}

// The id goes to the present sequence and is not stored here, so it must be set again after
// InitSequence.
void TweenScriptComponent::SetId(const std::string& id) {
  if (HasSequence()) seq.SetId(id);
}

}  // namespace Quorvane

namespace engine {

bool FieldCodec<Quorvane::TweenScriptComponent::TweenInfo>::Read(const nlohmann::json& j,
                                                                 Quorvane::TweenScriptComponent::TweenInfo& v,
                                                                 LoadContext& c, std::string& e) {
  return ReadRecord(j, c, e, [&v](Fields& f) {
    f("TweenType", v.TweenType)("Value", v.Value)("To", v.To)("Duration", v.Duration)("Delay", v.Delay)(
        "EaseType", v.EaseType)("customGraph", v.customGraph)("customCurve", v.customCurve)("Callback", v.Callback);
  });
}

}  // namespace engine
