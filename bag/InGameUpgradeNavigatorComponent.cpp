/*
 * Shows the active mode's current wave against the authored last wave. Init replaces the old
 * subscription with one on the wave value, whose callback updates slider and text together through
 * a weak handle. Without a user data store nothing is subscribed and the widgets keep their
 * content.
 */
#include "bag/InGameUpgradeNavigatorComponent.h"

#include <string>

#include "data/IUserDataMode.h"
#include "data/ProjectUtility.h"
#include "data/StageData.h"
#include "data/UserDataSystem.h"
#include "engine/objects/Fields.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Quorvane {

void InGameUpgradeNavigatorComponent::Bind(engine::Fields& f) {
  f("SliderValue", SliderValue)("WaveText", WaveText)("MiddleBossObj", MiddleBossObj)("LastWave", LastWave);
}

void InGameUpgradeNavigatorComponent::Init() {
  subscriptions_.Clear();
  UserDataSystem* store = ProjectUtility::Store();
  if (store == nullptr) return;
  engine::Ref<InGameUpgradeNavigatorComponent> self(this);
  subscriptions_.Add(store->ActiveMode().StageData().WaveIdxProperty.Subscribe([self](const int32_t& wave) {
    InGameUpgradeNavigatorComponent* me = self.Get();
    if (me == nullptr) return;
    // An authored last wave of 0 would divide by zero: the slider then stays empty.
    if (engine::Slider* s = me->SliderValue.Get()) {
      // The casts keep the fraction: wave 5 of 20 gives 0.25, where integer division would give 0.
      s->SetValue(me->LastWave != 0 ? static_cast<float>(wave) / static_cast<float>(me->LastWave) : 0.0f);
    }
    if (engine::Text* t = me->WaveText.Get()) t->text = std::to_string(wave) + "/" + std::to_string(me->LastWave);
  }));
}

}  // namespace Quorvane
