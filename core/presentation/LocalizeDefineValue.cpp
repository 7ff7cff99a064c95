/*
 * Start puts the component on the static list and draws its label, RefreshAll redraws the listed
 * labels, and OnDestroy takes the entry off again. The drawing itself happens in RefreshText,
 * which reads the Define row afresh at each call.
 */
#include "core/presentation/LocalizeDefineValue.h"

#include <algorithm>

#include "core/CoreRows.h"
#include "core/DefineData.h"
#include "core/Localize.h"
#include "core/LocalizeExtention.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Text.h"

namespace Quorvane {

void LocalizeDefineValue::Start() {
  // The search keeps the entry unique, so one RefreshAll draws the label once.
  if (std::find(Localizelist.begin(), Localizelist.end(), engine::Ref<LocalizeDefineValue>(this)) ==
      Localizelist.end()) {
    Localizelist.emplace_back(this);
  }
  RefreshText();
}

void LocalizeDefineValue::OnDestroy() {
  // Also sweeps out references to other components that no longer resolve.
  std::erase_if(Localizelist, [this](const engine::Ref<LocalizeDefineValue>& r) { return !r || r.Get() == this; });
}

void LocalizeDefineValue::RefreshText() {
  auto* label = GetComponent<engine::Text>();
  if (label == nullptr) return;
  const DefineData* row = CoreRows::Constant(defineKey);
  if (row == nullptr) {
    engine::Log::Error("LocalizeDefineValue on '{}': the Define table has no row '{}'; the label stays as authored",
                       gameObject()->Path(), defineKey);
    return;
  }
  float divisor = percent;
  if (divisor == 0) {
    engine::Log::Error("LocalizeDefineValue on '{}': percent is 0; the whole value of '{}' is shown",
                       gameObject()->Path(), defineKey);
    divisor = 1;
  }
  // The cast comes before the division so that the fraction survives: 150 with percent 100 gives
  // 1.5, not 1.
  const float value = static_cast<float>(row->value) / divisor;
  label->text = LocalizeExtention::GetFormat(CoreRows::Texts(), stringKey, value);
}

void LocalizeDefineValue::RefreshAll() {
  // Walks a copy, so an entry that joins or leaves the list during a redraw does not invalidate
  // the loop.
  const std::vector<engine::Ref<LocalizeDefineValue>> list = Localizelist;
  for (const auto& ref : list) {
    if (LocalizeDefineValue* entry = ref.Get()) entry->RefreshText();
  }
}

}  // namespace Quorvane
