#pragma once
// Plays an authored state machine (AnimatorController) on its object: the current state of each layer,
// its clip time, the parameters, transitions on conditions and on clip end, and animation events, which
// call a method by name on the object (GameObject::SendMessage) exactly once each time the clip time
// reaches them, on every loop and however large the step (an event at 0 fires as its state starts).
// Updated in the animation phase on scaled or unscaled time. Enabling the object starts every layer
// over in its default state with default parameters, as a freshly shown object should.
//
// State enter and exit notifications go to AddStateListener callbacks and to AnimatorStateBehaviour
// components on the object. They are queued: a Play() is reported at the animator's next update, a
// transition as it happens, so listeners may call Play() or change parameters safely.
//
// A loose clip (PlayClip, usually through a PlayableGraph) plays in place of the controller: while it
// plays, its events fire as a state's do and the controller's layers hold where they are; a clip that does
// not loop holds at its end until it is stopped.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/objects/Component.h"
#include "engine/reactive/Subscription.h"

namespace engine {

class Animator;
class AnimatorSystem;

enum class AnimatorUpdateMode { Normal = 0, UnscaledTime = 1 };

struct AnimatorStateChange {
  Animator* animator = nullptr;
  int layer = 0;
  std::string state;
  bool entered = false;  // false: exited
};

class Animator final : public Component {
 public:
  // Authored.
  std::string controller;  // address under assets/anim
  float speed = 1;
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

  ~Animator() override;

  void Bind(Fields& f) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // Loads assets/anim/<address>.json; false (logged) leaves the animator without a controller.
  bool SetController(const std::string& address);
  const AnimatorController* controllerData() const { return data_; }

  // layer -1: the first layer that has the state. Restarts the state at normalizedTime even when it is
  // already playing. An unknown state logs a warning and changes nothing.
  void Play(std::string_view state, int layer = 0, float normalizedTime = 0);
  bool HasState(std::string_view state, int layer = 0) const;

  void SetFloat(std::string_view name, float value);
  void SetInteger(std::string_view name, int value);
  void SetBool(std::string_view name, bool value);
  // Stays set until a transition that tests it is taken, or ResetTrigger.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  float GetFloat(std::string_view name) const;
  int GetInteger(std::string_view name) const;
  bool GetBool(std::string_view name) const;

  // Every layer back to its default state at time 0, parameters to their defaults.
  void Rebind();

  int layerCount() const { return static_cast<int>(layers_.size()); }
  // "" when the layer has no state.
  std::string CurrentStateName(int layer = 0) const;
  bool IsInState(std::string_view state, int layer = 0) const;
  // Clip time over clip length; counts on past 1 in looping states (1.5: half-way through the 2nd loop).
  float NormalizedTime(int layer = 0) const;

  using StateListener = std::function<void(const AnimatorStateChange&)>;
  Subscription AddStateListener(StateListener listener);

  // Starts clip from its beginning in place of any loose clip playing; returns the play's id (never 0).
  uint64_t PlayClip(const AnimatorController::State& clip);
  // Ends that play; a later play, or none, is left alone.
  void StopClip(uint64_t play);
  // The loose clip playing, or null.
  const AnimatorController::State* playingClip() const { return clip_; }
  // Clip time over clip length, as NormalizedTime; 0 with no loose clip.
  float ClipNormalizedTime() const;

  // Advances by delta seconds of this animator's time (the animation phase calls it).
  void Advance(float delta);
  // Hints the memory an Advance reads, so a pass over a crowd of animators does not wait on each one in
  // turn: first the object itself, then (once it has arrived) its layers and parameters.
  void PrefetchObject() const {
    __builtin_prefetch(reinterpret_cast<const char*>(this) + 64);  // the component's flags
    __builtin_prefetch(&speed);
    __builtin_prefetch(&layers_);
    __builtin_prefetch(&flushing_);
  }
  void PrefetchState() const {
    __builtin_prefetch(layers_.data());
    __builtin_prefetch(params_.data());
  }

 private:
  struct Param {
    float f = 0;
    int i = 0;
    bool b = false;
  };
  struct LayerRun {
    int state = -1;
    double time = 0;     // seconds in the state; past the length in looping states
    uint32_t epoch = 0;  // bumped by every state change, so an event that changed the state ends the step
    bool fresh = false;  // no step taken since the state was entered
  };
  using ListenerList = std::vector<std::pair<uint64_t, StateListener>>;

  int ParamIndex(std::string_view name, AnimatorController::ParameterType type, const char* call) const;
  // The object's path for a warning; built only when one is written, as a hit plays a state on every number.
  std::string Where() const;
  void ResetParameters();
  void ResetLayers(bool reportExit);
  void SwitchState(int layer, int state, float normalizedTime);
  void Flush();
  void AdvanceLayer(int layer, float delta);
  void AdvanceClip(float delta);
  bool FireEvents(const LayerRun& run, const AnimatorController::State& state, double from, double to, bool fresh,
                  uint32_t epoch);
  // from, to: the step's clip times in seconds.
  bool Passes(const AnimatorController::Transition& t, const AnimatorController::State& state, double from,
              double to) const;
  void Fire(const AnimatorController::Event& event);
  const AnimatorController::State* StateOf(int layer) const;

  // What every Advance reads comes first, next to speed and updateMode (see PrefetchObject).
  const AnimatorController* data_ = nullptr;
  const AnimatorController::State* clip_ = nullptr;
  std::vector<Param> params_;
  std::vector<LayerRun> layers_;
  std::vector<AnimatorStateChange> pending_;
  uint32_t controllerEpoch_ = 0;
  bool flushing_ = false;
  // The rest.
  std::shared_ptr<ListenerList> listeners_ = std::make_shared<ListenerList>();
  uint64_t nextListener_ = 1;
  std::vector<std::string> warnedFunctions_;
  bool registered_ = false;
  AnimatorSystem* system_ = nullptr;  // the one it registered with
  size_t systemSlot_ = 0;             // its place in that system's list while registered
  friend class AnimatorSystem;
  LayerRun clipRun_;
  uint64_t clipPlay_ = 0;
  uint64_t nextClipPlay_ = 1;
};

}  // namespace engine
