/*
 * Shows, updates and hides the number badges of one floating widget: a value above 0 turns its
 * badge on with that number, and any other value turns it off.
 */
#include "battle/InGamePlayerBuffValue.h"

#include <cstddef>

#include "battle/PlayerTextEffectComponent.h"
#include "engine/log/Log.h"
#include "engine/objects/Fields.h"
#include "engine/objects/GameObject.h"

namespace Quorvane {

void InGamePlayerBuffValue::Bind(engine::Fields& f) {
  InGameFloatingUI::Bind(f);
  f("TextEffectComponentList", TextEffectComponentList);
}

void InGamePlayerBuffValue::StartInit() {
  for (const auto& badge : TextEffectComponentList) {
    if (PlayerTextEffectComponent* b = badge.Get()) b->gameObject()->SetActive(false);
  }
}

void InGamePlayerBuffValue::SetValueText(Type type, int32_t value) {
  const auto index = static_cast<std::size_t>(type);
  // The list is authored data and may be shorter than the enum or hold an empty entry, so both
  // cases become null here and end in the warning. A negative type wraps to a huge index and fails
  // the same size test.
  PlayerTextEffectComponent* badge =
      index < TextEffectComponentList.size() ? TextEffectComponentList[index].Get() : nullptr;
  if (badge == nullptr) {
    engine::Log::Warning("InGamePlayerBuffValue '{}': no badge for type {}; value {} not shown", gameObject()->name(),
                         static_cast<int32_t>(type), value);
    return;
  }
  if (value <= 0) {
    badge->gameObject()->SetActive(false);
    return;
  }
  badge->gameObject()->SetActive(true);
  badge->SetText(value);
}

}  // namespace Quorvane
