#pragma once
// Every pooled effect type of the game with its template address and layer: the one list the templates
// under assets/templates/Effect are checked against.
//
// A type with no behaviour beyond the base is served by PlainEffect<index>, registered under the type's
// name so its template loads and binds; `plain` is false for the types whose class core builds itself and
// for the lightning skill, whose class the battle library registers (a name holds one class). Code that requests a
// plain type names it through its alias in core/effects/PlainEffectTypes.h.

#include <array>
#include <cstddef>
#include <string_view>

#include "core/EffectPathAttribute.h"

namespace engine {
class ComponentRegistry;
}

namespace Quorvane {

struct CatalogEffect {
  std::string_view name;
  EffectPathAttribute path;
  bool plain = true;
};

class EffectCatalog final {
 public:
  static constexpr std::array<CatalogEffect, 40> Effects = {{
      {"DamageTextEffect", {"Effect/DamageTextEffect", false, true}, false},
      {"MissTextEffect", {"Effect/MissTextEffect"}, false},
      {"LifeStealEffect", {"Effect/LifeStealEffect"}, false},
      {"LifeStealTextEffect", {"Effect/LifeStealTextEffect", false, true}, false},
      {"LuckTextEffect", {"Effect/LuckTextEffect", true}, false},
      {"ProtectEffect", {"Effect/ProtectEffect"}, false},
      {"HealEffect", {"Effect/HealEffect"}},
      {"RevivalEffect", {"Effect/RevivalEffect"}},
      {"EnemyHitEffect", {"Effect/EnemyHitEffect"}},
      {"EnemyExplosionRareHitEffect", {"Effect/EnemyExplosionRareHitEffect"}},
      {"EnemyExplosionEpicHitEffect", {"Effect/EnemyExplosionEpicHitEffect"}},
      {"EnemyExplosionLegendHitEffect", {"Effect/EnemyExplosionLegendHitEffect"}},
      {"EnemyExplosionPoisionHitEffect", {"Effect/EnemyExplosionPoisionHitEffect"}},
      {"InGameSkillLightning", {"Effect/InGameSkillLightning"}, false},
      {"ClickEffect", {"Effect/Click", true}},
      {"ClickEffect02", {"Effect/Click02", true}},
      {"ClickFacilityEffect", {"Effect/ClickFacility", false, true}},
      {"DiceEffect", {"Effect/Skill/Dice"}},
      {"DirectMakeEffect", {"Effect/MenuComplete"}},
      {"DustEffect", {"Effect/Dust", true}},
      {"FacilityEarnGoldEffect", {"Effect/FacilityEarnGold"}},
      {"FacilityEndChangeClawSecond", {"Effect/FacilityEndChangeClawSecond"}},
      {"FacilityEndChangeClawThird", {"Effect/FacilityEndChangeClawThird"}},
      {"FacilityInfluencerEffect", {"Effect/FacilityInfluencerEffect"}},
      {"FacilityLvUpEffect", {"Effect/FacilityLvUp", false, true}},
      {"FacilityOpenEffect", {"Effect/FacilityOpen"}},
      {"FacilitySlotEffect", {"Effect/SlotCitizen"}},
      {"FacilityUpgradeEffect", {"Effect/FacilityUpgrade"}},
      {"GetGoldEffect", {"Effect/GetGold", true}},
      {"IconTextEffect", {"Effect/IconText", false, true}},
      {"ItemUpgradeEffect", {"Effect/ItemUpgrade", true}},
      {"JunkHitEffect", {"Effect/JunkHitEffect", false, true}},
      {"SkillHealEffect", {"Effect/SkillHealEffect"}},
      {"SlotClearEffect", {"Effect/SlotClear"}},
      {"StageClearEffect", {"Effect/StageClear", true}},
      {"StageOpenEffect", {"Effect/StageOpen", true}},
      {"StarTrailEffect", {"Effect/StarTrail"}},
      {"UnitUpgradeEffect", {"Effect/UnitUpgradeEffect"}},
      {"UpgradeEffect", {"Effect/SlotUpgrade", true}},
      {"WorldStageopenEffect", {"Effect/WorldStageOpen", false, true}},
  }};

  // The entry's index, or Effects.size() for a name not listed.
  static constexpr std::size_t IndexOf(std::string_view name) {
    for (std::size_t i = 0; i < Effects.size(); ++i) {
      if (Effects[i].name == name) return i;
    }
    return Effects.size();
  }

  // Registers the stand-in class of every entry still marked plain.
  static void RegisterPlainClasses(engine::ComponentRegistry& registry);
};

}  // namespace Quorvane
