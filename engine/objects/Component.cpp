#include "engine/objects/Component.h"

#include "engine/log/Log.h"
#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/routines/RoutineScheduler.h"

namespace engine {

Component::Component() = default;
Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (gameObject_ == nullptr || !gameObject_->activeInHierarchy() || IsDestroyRequested()) return;
  Engine::Current().ComponentLiveChanged(this, enabled);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (gameObject_ == nullptr || !gameObject_->activeInHierarchy()) {
    Log::Warning("StartRoutine: '{}' is inactive, so the routine of {} was not started",
                 gameObject_ ? gameObject_->Path() : std::string("?"), TypeName());
    return {};
  }
  hasRoutines_ = true;
  return Engine::Current().routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle& handle) { handle.Stop(); }

void Component::StopAllRoutines() {
  if (Engine* e = Engine::CurrentOrNull()) e->routines().StopAllFor(this);
}

void Component::OnMessage(std::string name, std::function<void(const MessageArg&)> handler) {
  messages_[std::move(name)] = std::move(handler);
}

bool Component::ReceiveMessage(std::string_view name, const MessageArg& arg) {
  auto it = messages_.find(std::string(name));
  if (it == messages_.end() || !it->second) return false;
  auto handler = it->second;  // the handler may replace itself
  handler(arg);
  return true;
}

std::string Component::TypeName() const { return ComponentRegistry::Instance().NameOf(typeid(*this)); }

}  // namespace engine
