#include "engine/objects/AuthoredEvent.h"

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"

namespace engine {

void AuthoredEvent::Invoke(const MessageArg& argument) const {
  const std::vector<Call> callsNow = calls;
  for (const Call& call : callsNow) {
    GameObject* target = call.target.Get();
    if (target == nullptr) {
      Log::Warning("AuthoredEvent: the target of '{}' is gone; the call is skipped", call.message);
      continue;
    }
    const MessageArg& arg = call.argument ? *call.argument : argument;
    bool received = false;
    std::vector<Ref<Component>> components;
    for (const auto& c : target->components()) components.emplace_back(c.get());
    for (const Ref<Component>& ref : components) {
      Component* c = ref.Get();
      if (c == nullptr || c->IsDestroyRequested()) continue;
      if (!call.component.empty() && c->TypeName() != call.component) continue;
      received = c->ReceiveMessage(call.message, arg) || received;
    }
    if (!received) {
      Log::Warning("AuthoredEvent: no component{} of '{}' takes the message '{}'",
                   call.component.empty() ? std::string() : " " + call.component, target->Path(), call.message);
    }
  }
  const std::vector<Listener> listenersNow = listeners_;
  for (const Listener& l : listenersNow) l(argument);
}

bool FieldCodec<AuthoredEvent::Call>::Read(const nlohmann::json& j, AuthoredEvent::Call& v, LoadContext& c,
                                           std::string& e) {
  if (!j.is_object()) return e = "expected {\"target\": \"#Path\", \"message\": \"Name\"}", false;
  const auto message = j.find("message");
  if (message == j.end() || !message->is_string() || message->get<std::string>().empty())
    return e = "a call needs a \"message\" text", false;
  v.message = message->get<std::string>();
  for (const auto& [key, value] : j.items()) {
    if (key == "message") continue;
    if (key == "target") {
      if (!FieldCodec<Ref<GameObject>>::Read(value, v.target, c, e)) return false;
    } else if (key == "component") {
      if (!value.is_string()) return e = "\"component\" must be a type name", false;
      v.component = value.get<std::string>();
    } else if (key == "float") {
      if (!value.is_number()) return e = "\"float\" must be a number", false;
      v.argument = v.argument.value_or(MessageArg{});
      v.argument->floatValue = value.get<float>();
    } else if (key == "int") {
      if (!value.is_number_integer()) return e = "\"int\" must be an integer", false;
      v.argument = v.argument.value_or(MessageArg{});
      v.argument->intValue = value.get<int>();
    } else if (key == "string") {
      if (!value.is_string()) return e = "\"string\" must be a text", false;
      v.argument = v.argument.value_or(MessageArg{});
      v.argument->stringValue = value.get<std::string>();
    } else if (key == "bool") {
      if (!value.is_boolean()) return e = "\"bool\" must be true or false", false;
      v.argument = v.argument.value_or(MessageArg{});
      v.argument->intValue = value.get<bool>() ? 1 : 0;
    } else {
      return e = "unknown key \"" + key + "\" in a call", false;
    }
  }
  if (j.find("target") == j.end()) return e = "a call needs a \"target\" (\"#\" for the template's root)", false;
  return true;
}

bool FieldCodec<AuthoredEvent>::Read(const nlohmann::json& j, AuthoredEvent& v, LoadContext& c, std::string& e) {
  return FieldCodec<std::vector<AuthoredEvent::Call>>::Read(j, v.calls, c, e);
}

}  // namespace engine
