#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimatorStateBehaviour.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/log/Log.h"
#include "engine/objects/Fields.h"
#include "engine/objects/GameObject.h"

namespace engine {

using Controller = AnimatorController;

namespace {
// A safety bound for a tiny looping clip under a huge step: events beyond it are not worth a stall.
constexpr int64_t kMaxLoopsPerStep = 10000;

// Clip times are compared in whole microseconds, so frame times that sum to a hair under an event's time
// (ten 0.1 s frames make 0.99999...) still reach it, and each step's range meets the next exactly.
// Rounds half away from zero, as std::llround does, without its library call (a crowd's animators make
// thousands a frame): the whole part and the fraction are exact below 2^53 microseconds.
int64_t Micros(double seconds) {
  const double v = seconds * 1e6;
  const auto whole = static_cast<int64_t>(v);
  const double fraction = v - static_cast<double>(whole);
  return whole + (fraction >= 0.5 ? 1 : 0) - (fraction <= -0.5 ? 1 : 0);
}
}  // namespace

void Animator::Bind(Fields& f) { f("controller", controller)("speed", speed)("updateMode", updateMode); }

void Animator::Awake() {
  if (!controller.empty()) SetController(controller);
}

Animator::~Animator() {
  // The system keeps a plain pointer; an animator goes through OnDisable on every ordinary destroy, and
  // this covers the rest. The engine destroys its objects before its services.
  if (registered_) system_->Unregister(this);
}

void Animator::OnEnable() {
  if (!registered_) {
    system_ = &AnimatorSystem::Instance();
    system_->Register(this);
    registered_ = true;
  }
  pending_.clear();
  ResetParameters();
  ResetLayers(false);
}

void Animator::OnDisable() {
  if (registered_) {
    system_->Unregister(this);
    registered_ = false;
  }
}

bool Animator::SetController(const std::string& address) {
  controller = address;
  const Controller* data = AnimatorSystem::Instance().Controller(address);
  if (data == nullptr) {
    Log::Error("Animator on '{}': no controller; it will play nothing", gameObject() ? gameObject()->Path() : "?");
  }
  data_ = data;
  ++controllerEpoch_;
  pending_.clear();
  layers_.assign(data_ ? data_->layers().size() : 0, LayerRun{});
  ResetParameters();
  if (isActiveAndEnabled()) ResetLayers(false);
  return data_ != nullptr;
}

void Animator::ResetParameters() {
  params_.clear();
  if (data_ == nullptr) return;
  for (const auto& p : data_->parameters()) params_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
}

void Animator::ResetLayers(bool reportExit) {
  if (data_ == nullptr) return;
  for (size_t l = 0; l < layers_.size(); ++l) {
    if (!reportExit) layers_[l].state = -1;
    SwitchState(static_cast<int>(l), data_->layers()[l].defaultState, 0);
  }
}

void Animator::SwitchState(int layer, int state, float normalizedTime) {
  LayerRun& run = layers_[static_cast<size_t>(layer)];
  const auto& states = data_->layers()[static_cast<size_t>(layer)].states;
  if (run.state >= 0) pending_.push_back({this, layer, states[static_cast<size_t>(run.state)].name, false});
  run.state = state;
  run.time = static_cast<double>(std::max(normalizedTime, 0.0f)) * states[static_cast<size_t>(state)].length;
  run.fresh = true;
  ++run.epoch;
  pending_.push_back({this, layer, states[static_cast<size_t>(state)].name, true});
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
  if (data_ == nullptr) {
    Log::Warning("Animator on '{}': Play(\"{}\") with no controller", Where(), state);
    return;
  }
  if (layer < -1 || layer >= layerCount()) {
    Log::Warning("Animator on '{}': Play(\"{}\"): no layer {}", Where(), state, layer);
    return;
  }
  int found = -1;
  for (int l = layer < 0 ? 0 : layer; l < (layer < 0 ? layerCount() : layer + 1) && found < 0; ++l) {
    const int s = data_->layers()[static_cast<size_t>(l)].FindState(state);
    if (s >= 0) {
      SwitchState(l, s, normalizedTime);
      found = s;
    }
  }
  if (found < 0) Log::Warning("Animator on '{}': Play: no state '{}' in controller '{}'", Where(), state, controller);
}

bool Animator::HasState(std::string_view state, int layer) const {
  if (data_ == nullptr || layer < 0 || layer >= layerCount()) return false;
  return data_->layers()[static_cast<size_t>(layer)].FindState(state) >= 0;
}

std::string Animator::Where() const { return gameObject() ? gameObject()->Path() : "?"; }

int Animator::ParamIndex(std::string_view name, Controller::ParameterType type, const char* call) const {
  const int i = data_ ? data_->FindParameter(name) : -1;
  if (i < 0) {
    Log::Warning("Animator on '{}': {}: no parameter '{}'", Where(), call, name);
    return -1;
  }
  if (data_->parameters()[static_cast<size_t>(i)].type != type) {
    Log::Warning("Animator on '{}': {}: parameter '{}' is of another type", Where(), call, name);
    return -1;
  }
  return i;
}

void Animator::SetFloat(std::string_view name, float value) {
  if (int i = ParamIndex(name, Controller::ParameterType::Float, "SetFloat"); i >= 0)
    params_[static_cast<size_t>(i)].f = value;
}
void Animator::SetInteger(std::string_view name, int value) {
  if (int i = ParamIndex(name, Controller::ParameterType::Int, "SetInteger"); i >= 0)
    params_[static_cast<size_t>(i)].i = value;
}
void Animator::SetBool(std::string_view name, bool value) {
  if (int i = ParamIndex(name, Controller::ParameterType::Bool, "SetBool"); i >= 0)
    params_[static_cast<size_t>(i)].b = value;
}
void Animator::SetTrigger(std::string_view name) {
  if (int i = ParamIndex(name, Controller::ParameterType::Trigger, "SetTrigger"); i >= 0)
    params_[static_cast<size_t>(i)].b = true;
}
void Animator::ResetTrigger(std::string_view name) {
  if (int i = ParamIndex(name, Controller::ParameterType::Trigger, "ResetTrigger"); i >= 0)
    params_[static_cast<size_t>(i)].b = false;
}
float Animator::GetFloat(std::string_view name) const {
  const int i = ParamIndex(name, Controller::ParameterType::Float, "GetFloat");
  return i >= 0 ? params_[static_cast<size_t>(i)].f : 0.0f;
}
int Animator::GetInteger(std::string_view name) const {
  const int i = ParamIndex(name, Controller::ParameterType::Int, "GetInteger");
  return i >= 0 ? params_[static_cast<size_t>(i)].i : 0;
}
bool Animator::GetBool(std::string_view name) const {
  const int i = ParamIndex(name, Controller::ParameterType::Bool, "GetBool");
  return i >= 0 && params_[static_cast<size_t>(i)].b;
}

void Animator::Rebind() {
  ResetParameters();
  ResetLayers(true);
}

const Controller::State* Animator::StateOf(int layer) const {
  if (data_ == nullptr || layer < 0 || layer >= layerCount()) return nullptr;
  const LayerRun& run = layers_[static_cast<size_t>(layer)];
  if (run.state < 0) return nullptr;
  return &data_->layers()[static_cast<size_t>(layer)].states[static_cast<size_t>(run.state)];
}

std::string Animator::CurrentStateName(int layer) const {
  const Controller::State* s = StateOf(layer);
  return s ? s->name : std::string();
}

bool Animator::IsInState(std::string_view state, int layer) const {
  const Controller::State* s = StateOf(layer);
  return s != nullptr && s->name == state;
}

float Animator::NormalizedTime(int layer) const {
  const Controller::State* s = StateOf(layer);
  return s ? static_cast<float>(layers_[static_cast<size_t>(layer)].time / s->length) : 0.0f;
}

Subscription Animator::AddStateListener(StateListener listener) {
  const uint64_t id = nextListener_++;
  listeners_->emplace_back(id, std::move(listener));
  return Subscription([weak = std::weak_ptr<ListenerList>(listeners_), id] {
    if (auto list = weak.lock()) {
      std::erase_if(*list, [id](const auto& entry) { return entry.first == id; });
    }
  });
}

void Animator::Flush() {
  if (flushing_) return;  // a listener's Play() appends, and the loop below delivers it too
  flushing_ = true;
  for (size_t i = 0; i < pending_.size(); ++i) {
    const AnimatorStateChange change = pending_[i];
    const ListenerList listeners = *listeners_;  // a listener may subscribe or unsubscribe
    for (const auto& [id, listener] : listeners) {
      if (listener) listener(change);
    }
    // Most animated objects have no state behaviour: a flag spares them a cast of every component.
    const GameObject* owner = gameObject();
    if (owner != nullptr && std::any_of(owner->components().begin(), owner->components().end(),
                                        [](const auto& c) { return c->isStateBehaviour(); })) {
      for (AnimatorStateBehaviour* b : owner->GetComponents<AnimatorStateBehaviour>()) {
        if (!b->isActiveAndEnabled()) continue;
        if (change.entered)
          b->OnStateEnter(*this, change);
        else
          b->OnStateExit(*this, change);
      }
    }
  }
  pending_.clear();
  flushing_ = false;
}

uint64_t Animator::PlayClip(const Controller::State& clip) {
  clip_ = &clip;
  clipRun_.time = 0;
  clipRun_.fresh = true;
  ++clipRun_.epoch;
  clipPlay_ = nextClipPlay_++;
  return clipPlay_;
}

void Animator::StopClip(uint64_t play) {
  if (play == 0 || play != clipPlay_) return;
  clip_ = nullptr;
  clipPlay_ = 0;
  ++clipRun_.epoch;
}

float Animator::ClipNormalizedTime() const { return clip_ ? static_cast<float>(clipRun_.time / clip_->length) : 0.0f; }

void Animator::AdvanceClip(float delta) {
  const Controller::State& clip = *clip_;
  const double from = clipRun_.time;
  double to = from + static_cast<double>(delta) * std::max(static_cast<double>(speed) * clip.speed, 0.0);
  if (!clip.loop && Micros(to) >= Micros(clip.length)) to = clip.length;
  clipRun_.time = to;
  const bool fresh = clipRun_.fresh;
  clipRun_.fresh = false;
  if (to > from || fresh) FireEvents(clipRun_, clip, from, to, fresh, clipRun_.epoch);
}

void Animator::Advance(float delta) {
  if (!pending_.empty()) Flush();
  if (clip_ != nullptr) {
    AdvanceClip(delta);
    return;
  }
  const uint32_t controllerEpoch = controllerEpoch_;
  for (int l = 0; l < layerCount(); ++l) {
    if (!isActiveAndEnabled() || controllerEpoch != controllerEpoch_) return;
    AdvanceLayer(l, delta);
  }
}

void Animator::AdvanceLayer(int layer, float delta) {
  const Controller::State* state = StateOf(layer);
  if (state == nullptr) return;
  LayerRun& run = layers_[static_cast<size_t>(layer)];
  const uint32_t epoch = run.epoch;
  const uint32_t controllerEpoch = controllerEpoch_;
  double rate = static_cast<double>(speed) * state->speed;
  if (state->speedParameter >= 0) rate *= params_[static_cast<size_t>(state->speedParameter)].f;
  const double from = run.time;
  double to = from + static_cast<double>(delta) * std::max(rate, 0.0);  // clips do not play backwards
  if (!state->loop && Micros(to) >= Micros(state->length)) to = state->length;
  run.time = to;
  const bool fresh = run.fresh;
  run.fresh = false;
  if ((to > from || fresh) && !FireEvents(run, *state, from, to, fresh, epoch)) return;
  if (controllerEpoch != controllerEpoch_) return;

  // Events may have changed parameters; the state is still the same one.
  const auto& layerData = data_->layers()[static_cast<size_t>(layer)];
  const Controller::Transition* taken = nullptr;
  for (const auto& t : layerData.anyState) {
    if (t.to == run.state && !t.toSelf) continue;
    if (Passes(t, *state, from, to)) {
      taken = &t;
      break;
    }
  }
  if (taken == nullptr) {
    for (const auto& t : state->transitions) {
      if (Passes(t, *state, from, to)) {
        taken = &t;
        break;
      }
    }
  }
  if (taken == nullptr) return;
  for (const auto& c : taken->conditions) {
    if (data_->parameters()[static_cast<size_t>(c.parameter)].type == Controller::ParameterType::Trigger)
      params_[static_cast<size_t>(c.parameter)].b = false;
  }
  SwitchState(layer, taken->to, 0);
  Flush();
}

bool Animator::Passes(const Controller::Transition& t, const Controller::State& state, double from, double to) const {
  if (t.exitTime) {
    const int64_t length = Micros(state.length);
    const int64_t exit = Micros(*t.exitTime * state.length);
    const int64_t a = Micros(from), b = Micros(to);
    if (state.loop) {
      // The first exit + k * length past where the step began must lie within the step.
      const int64_t k = a < exit ? 0 : (a - exit) / length + 1;
      if (!(b > a) || exit + k * length > b) return false;
    } else if (b < std::min(exit, length)) {
      return false;
    }
  }
  for (const auto& c : t.conditions) {
    const Param& p = params_[static_cast<size_t>(c.parameter)];
    const bool isInt = data_->parameters()[static_cast<size_t>(c.parameter)].type == Controller::ParameterType::Int;
    const double v = isInt ? p.i : p.f;
    bool holds = false;
    switch (c.mode) {
      case Controller::ConditionMode::Greater:
        holds = v > c.value;
        break;
      case Controller::ConditionMode::Less:
        holds = v < c.value;
        break;
      case Controller::ConditionMode::Equals:
        holds = v == static_cast<double>(c.value);
        break;
      case Controller::ConditionMode::True:
      case Controller::ConditionMode::Trigger:
        holds = p.b;
        break;
      case Controller::ConditionMode::False:
        holds = !p.b;
        break;
    }
    if (!holds) return false;
  }
  return true;
}

bool Animator::FireEvents(const LayerRun& run, const Controller::State& state, double from, double to, bool fresh,
                          uint32_t epoch) {
  if (state.events.empty()) return true;
  const uint32_t controllerEpoch = controllerEpoch_;
  // The controller's epoch is tested first: a new controller may have replaced the layer run is part of.
  auto interrupted = [&] { return !isActiveAndEnabled() || controllerEpoch != controllerEpoch_ || run.epoch != epoch; };
  // An event fires in the step (from, to] that reaches its time; the first step of a state also takes
  // the time it was entered at, so an event at 0 fires as the state starts.
  const int64_t a = Micros(from), b = Micros(to);
  auto inStep = [&](int64_t t) { return (t > a || (fresh && t == a)) && t <= b; };
  const int64_t length = Micros(state.length);
  if (!state.loop) {
    for (const auto& e : state.events) {
      if (inStep(Micros(e.time))) {
        Fire(e);
        if (interrupted()) return false;
      }
    }
    return true;
  }
  // Looping: an event at time t fires at t + k * length for every loop k the step passes through.
  const int64_t first = std::max<int64_t>(a / length - 1, 0);
  const int64_t last = std::min(b / length, first + kMaxLoopsPerStep);
  for (int64_t k = first; k <= last; ++k) {
    for (const auto& e : state.events) {
      if (inStep(Micros(e.time) + k * length)) {
        Fire(e);
        if (interrupted()) return false;
      }
    }
  }
  return true;
}

void Animator::Fire(const Controller::Event& event) {
  GameObject* object = gameObject();
  if (object == nullptr) return;
  if (object->SendMessage(event.function, event.arg)) return;
  if (std::find(warnedFunctions_.begin(), warnedFunctions_.end(), event.function) != warnedFunctions_.end()) return;
  warnedFunctions_.push_back(event.function);
  Log::Warning("Animator on '{}': animation event '{}' has no receiver", object->Path(), event.function);
}

}  // namespace engine
