#include "core/effects/DamageTextEffect.h"

#include <fmt/format.h>

#include "core/Config.h"
#include "core/QvUtility.h"
#include "engine/random/Random.h"
#include "engine/ui/Text.h"

namespace Quorvane {

void DamageTextEffect::Bind(engine::Fields& f) {
  TextEffect::Bind(f);
  f("CriticalObjList", CriticalObjList);
}

void DamageTextEffect::SetText(const std::string& value, DamageState state, bool isenemy) {
  const bool critical = state == DamageState::Critical;
  for (const auto& object : CriticalObjList) QvUtility::SetActiveCheck(object, critical);
  // Three ordinary animations, picked at random so a burst of hits does not move in step.
  const std::string animation = critical ? "Damage_Critical" : fmt::format("Damage_0{}", engine::Random::Range(1, 4));
  ShowText(value, animation);
  const char* colorKey = critical ? "TextColor_Yellow" : isenemy ? "TextColor_Red" : "TextColor_White";
  if (engine::Text* label = text.Get()) {
    const Config* config = Config::Instance();
    label->color = config != nullptr ? config->GetTextColor(colorKey) : engine::Color::White();
  }
}

}  // namespace Quorvane
