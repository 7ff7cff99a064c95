/*
 * Dresses a damage number for its hit: SetText switches the critical decorations, chooses the
 * animator state, has the base show the text, then colours the label.
 */
#include "core/effects/DamageTextEffect.h"

#include <string_view>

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
  // Set in both directions on each call, so an instance last used for a critical hit loses its
  // decorations.
  for (const auto& object : CriticalObjList) QvUtility::SetActiveCheck(object, critical);
  // Three ordinary animations, picked at random so a burst of hits does not move in step.
  static constexpr std::string_view kOrdinary[] = {"Damage_01", "Damage_02", "Damage_03"};
  // The draw must stay within 1 to 3: less 1, it indexes the three names.
  const std::string_view animation =
      critical ? std::string_view("Damage_Critical") : kOrdinary[engine::Random::Range(1, 4) - 1];
  ShowText(value, animation);
  // Critical is tested first, so a critical hit on the player is yellow, not red.
  const char* colorKey = critical ? "TextColor_Yellow" : isenemy ? "TextColor_Red" : "TextColor_White";
  if (engine::Text* label = text.Get()) {
    const Config* config = Config::Instance();
    label->color = config != nullptr ? config->GetTextColor(colorKey) : engine::Color::White();
  }
}

}  // namespace Quorvane
