#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <nlohmann/json.hpp>

namespace engine {

namespace {

using json = nlohmann::json;

// Reads one controller file, collecting every problem rather than stopping at the first.
class Reader {
 public:
  Reader(const std::string& file, std::vector<std::string>& errors) : file_(file), errors_(errors) {}

  void Error(const std::string& where, const std::string& message) {
    errors_.push_back(file_ + ": " + where + ": " + message);
  }
  bool failed() const { return errors_.size() > start_; }

  bool Object(const json& j, const std::string& where, std::initializer_list<std::string_view> keys) {
    if (!j.is_object()) {
      Error(where, "expected an object");
      return false;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
      if (std::find(keys.begin(), keys.end(), it.key()) == keys.end()) Error(where, "unknown key '" + it.key() + "'");
    }
    return true;
  }

  const json* List(const json& j, std::string_view key, const std::string& where) {
    auto it = j.find(key);
    if (it == j.end()) return nullptr;
    if (!it->is_array()) {
      Error(where, "'" + std::string(key) + "' must be a list");
      return nullptr;
    }
    return &*it;
  }

  bool Text(const json& j, std::string_view key, const std::string& where, std::string& out, bool required) {
    auto it = j.find(key);
    if (it == j.end()) {
      if (required) Error(where, "'" + std::string(key) + "' is missing");
      return !required;
    }
    if (!it->is_string() || it->get<std::string>().empty()) {
      Error(where, "'" + std::string(key) + "' must be a non-empty text");
      return false;
    }
    out = it->get<std::string>();
    return true;
  }

  bool Number(const json& j, std::string_view key, const std::string& where, float& out) {
    auto it = j.find(key);
    if (it == j.end()) return true;
    if (!it->is_number() || !std::isfinite(it->get<double>())) {
      Error(where, "'" + std::string(key) + "' must be a number");
      return false;
    }
    out = it->get<float>();
    return true;
  }

  bool Integer(const json& j, std::string_view key, const std::string& where, int& out) {
    auto it = j.find(key);
    if (it == j.end()) return true;
    if (!it->is_number_integer() || it->get<int64_t>() < INT32_MIN || it->get<int64_t>() > INT32_MAX) {
      Error(where, "'" + std::string(key) + "' must be a whole number");
      return false;
    }
    out = static_cast<int>(it->get<int64_t>());
    return true;
  }

  bool Bool(const json& j, std::string_view key, const std::string& where, bool& out) {
    auto it = j.find(key);
    if (it == j.end()) return true;
    if (!it->is_boolean()) {
      Error(where, "'" + std::string(key) + "' must be true or false");
      return false;
    }
    out = it->get<bool>();
    return true;
  }

 private:
  const std::string& file_;
  std::vector<std::string>& errors_;
  size_t start_ = errors_.size();
};

std::string Where(std::string_view prefix, size_t index, const std::string& name) {
  std::string w = std::string(prefix) + "[" + std::to_string(index) + "]";
  if (!name.empty()) w += " (" + name + ")";
  return w;
}

bool ParseType(std::string_view text, AnimatorController::ParameterType& out) {
  using T = AnimatorController::ParameterType;
  if (text == "float")
    out = T::Float;
  else if (text == "int")
    out = T::Int;
  else if (text == "bool")
    out = T::Bool;
  else if (text == "trigger")
    out = T::Trigger;
  else
    return false;
  return true;
}

bool ParseMode(std::string_view text, AnimatorController::ConditionMode& out) {
  using M = AnimatorController::ConditionMode;
  if (text == "greater")
    out = M::Greater;
  else if (text == "less")
    out = M::Less;
  else if (text == "equals")
    out = M::Equals;
  else if (text == "true")
    out = M::True;
  else if (text == "false")
    out = M::False;
  else if (text == "trigger")
    out = M::Trigger;
  else
    return false;
  return true;
}

bool ModeFits(AnimatorController::ConditionMode mode, AnimatorController::ParameterType type) {
  using M = AnimatorController::ConditionMode;
  using T = AnimatorController::ParameterType;
  switch (mode) {
    case M::Greater:
    case M::Less:
    case M::Equals:
      return type == T::Float || type == T::Int;
    case M::True:
      return type == T::Bool || type == T::Trigger;
    case M::False:
      return type == T::Bool;
    case M::Trigger:
      return type == T::Trigger;
  }
  return false;
}

}  // namespace

int AnimatorController::Layer::FindState(std::string_view state) const {
  for (size_t i = 0; i < states.size(); ++i) {
    if (states[i].name == state) return static_cast<int>(i);
  }
  return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
  for (size_t i = 0; i < parameters_.size(); ++i) {
    if (parameters_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

std::unique_ptr<AnimatorController> AnimatorController::Parse(const nlohmann::json& root, const std::string& file,
                                                              std::vector<std::string>& errors) {
  Reader r(file, errors);
  if (!r.Object(root, "controller", {"parameters", "layers"})) return nullptr;
  auto controller = std::make_unique<AnimatorController>();

  if (const json* params = r.List(root, "parameters", "controller")) {
    for (size_t i = 0; i < params->size(); ++i) {
      const json& pj = (*params)[i];
      std::string where = Where("parameters", i, "");
      if (!r.Object(pj, where, {"name", "type", "default"})) continue;
      Parameter p;
      std::string type;
      if (!r.Text(pj, "name", where, p.name, true)) continue;
      where = Where("parameters", i, p.name);
      if (controller->FindParameter(p.name) >= 0) r.Error(where, "the name is used twice");
      if (!r.Text(pj, "type", where, type, true)) continue;
      if (!ParseType(type, p.type)) {
        r.Error(where, "type '" + type + "' is not float, int, bool or trigger");
        continue;
      }
      switch (p.type) {
        case ParameterType::Float:
          r.Number(pj, "default", where, p.defaultFloat);
          break;
        case ParameterType::Int:
          r.Integer(pj, "default", where, p.defaultInt);
          break;
        case ParameterType::Bool:
          r.Bool(pj, "default", where, p.defaultBool);
          break;
        case ParameterType::Trigger:
          if (pj.contains("default")) r.Error(where, "a trigger has no default");
          break;
      }
      controller->parameters_.push_back(std::move(p));
    }
  }

  const json* layers = r.List(root, "layers", "controller");
  if (layers == nullptr || layers->empty()) {
    r.Error("controller", "'layers' must list at least one layer");
    return nullptr;
  }

  // Transitions name states, so they are read once every state of the layer is known.
  auto readTransition = [&](const json& tj, const std::string& where, const Layer& layer, bool anyState,
                            Transition& t) -> bool {
    if (anyState) {
      if (!r.Object(tj, where, {"to", "conditions", "exitTime", "toSelf"})) return false;
    } else if (!r.Object(tj, where, {"to", "conditions", "exitTime"})) {
      return false;
    }
    std::string to;
    if (!r.Text(tj, "to", where, to, true)) return false;
    t.to = layer.FindState(to);
    if (t.to < 0) r.Error(where, "no state '" + to + "' in the layer");
    if (tj.contains("exitTime")) {
      float exit = 0;
      if (r.Number(tj, "exitTime", where, exit)) {
        if (exit < 0) r.Error(where, "'exitTime' must not be negative");
        t.exitTime = exit;
      }
    }
    if (anyState) r.Bool(tj, "toSelf", where, t.toSelf);
    if (const json* conditions = r.List(tj, "conditions", where)) {
      for (size_t c = 0; c < conditions->size(); ++c) {
        const json& cj = (*conditions)[c];
        const std::string cw = where + " " + Where("conditions", c, "");
        if (!r.Object(cj, cw, {"parameter", "mode", "value"})) continue;
        std::string param, mode;
        if (!r.Text(cj, "parameter", cw, param, true) || !r.Text(cj, "mode", cw, mode, true)) continue;
        Condition cond;
        cond.parameter = controller->FindParameter(param);
        if (cond.parameter < 0) {
          r.Error(cw, "no parameter '" + param + "'");
          continue;
        }
        if (!ParseMode(mode, cond.mode)) {
          r.Error(cw, "mode '" + mode + "' is not greater, less, equals, true, false or trigger");
          continue;
        }
        if (!ModeFits(cond.mode, controller->parameters_[static_cast<size_t>(cond.parameter)].type)) {
          r.Error(cw, "mode '" + mode + "' does not fit the type of parameter '" + param + "'");
          continue;
        }
        const bool numeric = cond.mode == ConditionMode::Greater || cond.mode == ConditionMode::Less ||
                             cond.mode == ConditionMode::Equals;
        if (numeric && !cj.contains("value")) r.Error(cw, "'value' is missing");
        if (!numeric && cj.contains("value")) r.Error(cw, "mode '" + mode + "' takes no 'value'");
        r.Number(cj, "value", cw, cond.value);
        t.conditions.push_back(cond);
      }
    }
    if (!t.exitTime && t.conditions.empty()) r.Error(where, "needs an 'exitTime' or at least one condition");
    return true;
  };

  for (size_t li = 0; li < layers->size(); ++li) {
    const json& lj = (*layers)[li];
    std::string lw = Where("layers", li, "");
    if (!r.Object(lj, lw, {"name", "defaultState", "states", "anyState"})) continue;
    Layer layer;
    r.Text(lj, "name", lw, layer.name, false);
    lw = Where("layers", li, layer.name);
    const json* states = r.List(lj, "states", lw);
    if (states == nullptr || states->empty()) {
      r.Error(lw, "'states' must list at least one state");
      continue;
    }
    for (size_t si = 0; si < states->size(); ++si) {
      const json& sj = (*states)[si];
      std::string sw = lw + " " + Where("states", si, "");
      State s;
      if (!r.Object(sj, sw, {"name", "length", "loop", "speed", "speedParameter", "events", "transitions"}) ||
          !r.Text(sj, "name", sw, s.name, true)) {
        layer.states.push_back(std::move(s));  // keeps indexes in step for the transitions pass
        continue;
      }
      sw = lw + " " + Where("states", si, s.name);
      if (layer.FindState(s.name) >= 0) r.Error(sw, "the name is used twice in the layer");
      if (!sj.contains("length")) r.Error(sw, "'length' is missing");
      if (r.Number(sj, "length", sw, s.length) && !(s.length >= 0.001f))
        r.Error(sw, "'length' must be at least 0.001 seconds");
      r.Bool(sj, "loop", sw, s.loop);
      r.Number(sj, "speed", sw, s.speed);
      std::string speedParam;
      if (r.Text(sj, "speedParameter", sw, speedParam, false) && !speedParam.empty()) {
        s.speedParameter = controller->FindParameter(speedParam);
        if (s.speedParameter < 0) {
          r.Error(sw, "no parameter '" + speedParam + "'");
        } else if (controller->parameters_[static_cast<size_t>(s.speedParameter)].type != ParameterType::Float) {
          r.Error(sw, "speed parameter '" + speedParam + "' must be a float");
        }
      }
      if (const json* events = r.List(sj, "events", sw)) {
        for (size_t ei = 0; ei < events->size(); ++ei) {
          const json& ej = (*events)[ei];
          const std::string ew = sw + " " + Where("events", ei, "");
          if (!r.Object(ej, ew, {"time", "function", "float", "int", "string"})) continue;
          Event e;
          if (!ej.contains("time")) r.Error(ew, "'time' is missing");
          r.Number(ej, "time", ew, e.time);
          if (e.time < 0 || e.time > s.length) {
            r.Error(ew, "'time' " + std::to_string(e.time) + " is outside the clip (0 to " + std::to_string(s.length) +
                            ")");
          }
          r.Text(ej, "function", ew, e.function, true);
          r.Number(ej, "float", ew, e.arg.floatValue);
          r.Integer(ej, "int", ew, e.arg.intValue);
          if (ej.contains("string")) {
            if (ej["string"].is_string())
              e.arg.stringValue = ej["string"].get<std::string>();
            else
              r.Error(ew, "'string' must be a text");
          }
          s.events.push_back(std::move(e));
        }
        std::stable_sort(s.events.begin(), s.events.end(),
                         [](const Event& a, const Event& b) { return a.time < b.time; });
      }
      layer.states.push_back(std::move(s));
    }

    for (size_t si = 0; si < states->size(); ++si) {
      const json& sj = (*states)[si];
      if (!sj.is_object()) continue;
      const std::string sw = lw + " " + Where("states", si, layer.states[si].name);
      const json* transitions = r.List(sj, "transitions", sw);
      if (transitions == nullptr) continue;
      for (size_t ti = 0; ti < transitions->size(); ++ti) {
        Transition t;
        if (readTransition((*transitions)[ti], sw + " " + Where("transitions", ti, ""), layer, false, t))
          layer.states[si].transitions.push_back(std::move(t));
      }
    }
    if (const json* any = r.List(lj, "anyState", lw)) {
      for (size_t ti = 0; ti < any->size(); ++ti) {
        Transition t;
        if (readTransition((*any)[ti], lw + " " + Where("anyState", ti, ""), layer, true, t))
          layer.anyState.push_back(std::move(t));
      }
    }

    std::string defaultState;
    if (r.Text(lj, "defaultState", lw, defaultState, false) && !defaultState.empty()) {
      layer.defaultState = layer.FindState(defaultState);
      if (layer.defaultState < 0) {
        r.Error(lw, "default state '" + defaultState + "' is not one of its states");
        layer.defaultState = 0;
      }
    }
    controller->layers_.push_back(std::move(layer));
  }

  if (r.failed()) return nullptr;
  return controller;
}

}  // namespace engine
