#pragma once
// An event whose listeners are partly written in a template: each authored call names a target object of
// the same template, optionally one component type on it, a message and optionally a fixed argument.
// Invoking sends every authored call as a message to the target's components (Component::OnMessage),
// then calls the listeners added in code. A call without its own argument passes the invoker's argument
// on, so an event that carries a value (a tap position) hands it to the bound handler.
//
// In a template: [{"target": "#Panel/Icon", "component": "PlaySound", "message": "PlaySoundDirect"},
//                 {"target": "#", "message": "Play", "string": "Idle_1"}].
// A call whose target has gone, or that no component receives, is logged as a warning and skipped.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/Fields.h"
#include "engine/objects/Ref.h"

namespace engine {

class AuthoredEvent final {
 public:
  struct Call {
    Ref<GameObject> target;
    std::string component;  // a registered type name; empty: every component of the target
    std::string message;
    std::optional<MessageArg> argument;  // empty: the invoker's argument
  };
  using Listener = std::function<void(const MessageArg&)>;

  std::vector<Call> calls;

  void AddListener(Listener listener) {
    if (listener) listeners_.push_back(std::move(listener));
  }
  void RemoveAllListeners() { listeners_.clear(); }
  // Authored calls or code listeners.
  bool empty() const { return calls.empty() && listeners_.empty(); }

  // Runs on copies of both lists, so a call may add listeners or destroy its target.
  void Invoke(const MessageArg& argument = {}) const;

 private:
  std::vector<Listener> listeners_;
};

template <>
struct FieldCodec<AuthoredEvent::Call> {
  static bool Read(const nlohmann::json& j, AuthoredEvent::Call& v, LoadContext& c, std::string& e);
};
template <>
struct FieldCodec<AuthoredEvent> {
  static bool Read(const nlohmann::json& j, AuthoredEvent& v, LoadContext& c, std::string& e);
};

}  // namespace engine
