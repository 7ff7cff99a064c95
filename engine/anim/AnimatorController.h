#pragma once
// An authored state machine for Animator, read from assets/anim/<address>.json:
//
//   { "parameters": [ { "name": "Hit", "type": "trigger" },
//                     { "name": "AttackSpeed", "type": "float", "default": 1 } ],   // float|int|bool|trigger
//     "layers": [ {
//       "name": "Base", "defaultState": "Idle",                 // default: the first state
//       "states": [
//         { "name": "Idle", "length": 1.0, "loop": true },
//         { "name": "Attack", "length": 0.6, "loop": false, "speed": 1, "speedParameter": "AttackSpeed",
//           "events": [ { "time": 0.3, "function": "Attack", "float": 0, "int": 0, "string": "" } ],
//           "transitions": [ { "to": "Idle", "exitTime": 1.0 } ] } ],
//       "anyState": [ { "to": "Attack", "toSelf": false,
//                       "conditions": [ { "parameter": "Hit", "mode": "trigger" } ] } ] } ] }
//
// length is the clip's length in seconds (at least 0.001); event times are seconds into the clip; exitTime is a
// normalized time (1 = the clip's end) reached by the state; condition modes are greater, less, equals
// (float, int, with "value"), true, false (bool, trigger) and trigger. A transition needs an exit time or
// at least one condition. An any-state transition skips its own target state unless toSelf is set.
// Unknown keys, wrong types and names that are not defined are errors, and any error fails the file.

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/Component.h"

namespace engine {

class AnimatorController final {
 public:
  enum class ParameterType { Float, Int, Bool, Trigger };
  enum class ConditionMode { Greater, Less, Equals, True, False, Trigger };

  struct Parameter {
    std::string name;
    ParameterType type = ParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
  };
  struct Condition {
    int parameter = 0;
    ConditionMode mode = ConditionMode::True;
    float value = 0;
  };
  struct Transition {
    int to = 0;
    std::optional<float> exitTime;
    std::vector<Condition> conditions;
    bool toSelf = false;
  };
  struct Event {
    float time = 0;
    std::string function;
    MessageArg arg;
  };
  struct State {
    std::string name;
    float length = 1;
    bool loop = false;
    float speed = 1;
    int speedParameter = -1;    // a float parameter multiplying the speed, or -1
    std::vector<Event> events;  // in time order
    std::vector<Transition> transitions;
  };
  struct Layer {
    std::string name;
    int defaultState = 0;
    std::vector<State> states;
    std::vector<Transition> anyState;
    int FindState(std::string_view state) const;
  };

  // Null when the JSON has any error; each error, naming the file and the place, is added to errors.
  static std::unique_ptr<AnimatorController> Parse(const nlohmann::json& json, const std::string& file,
                                                   std::vector<std::string>& errors);

  const std::vector<Parameter>& parameters() const { return parameters_; }
  const std::vector<Layer>& layers() const { return layers_; }
  int FindParameter(std::string_view name) const;

 private:
  std::vector<Parameter> parameters_;
  std::vector<Layer> layers_;
};

}  // namespace engine
