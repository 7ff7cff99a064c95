#pragma once
// An animation-event target (the event OnChange) that raises OnEvent when it is set.

#include <functional>

#include "engine/objects/Component.h"

namespace Quorvane {

class ReceiveAniEvent_Facility final : public engine::Component {
 public:
  std::function<void()> OnEvent;

  ReceiveAniEvent_Facility() {
    OnMessage("OnChange", [this](const engine::MessageArg&) { OnChange(); });
  }
  void OnChange() {
    if (OnEvent) OnEvent();
  }
};

}  // namespace Quorvane
