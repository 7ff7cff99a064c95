#pragma once
// The floating damage number of a hit: white for a hit on an enemy, red for damage to the player, yellow
// with the critical decorations for a critical hit, each with its own animation.

#include <string>
#include <vector>

#include "core/effects/TextEffect.h"

namespace engine {
class GameObject;
}

namespace Quorvane {

class DamageTextEffect final : public TextEffect {
 public:
  static constexpr EffectPathAttribute kEffectPath{"Effect/DamageTextEffect", false, true};

  enum class DamageState { Damage = 0, Critical = 1 };

  // Authored: shown only for a critical hit.
  std::vector<engine::Ref<engine::GameObject>> CriticalObjList;

  void Bind(engine::Fields& f) override;

  // isenemy: the damage was dealt to the player.
  void SetText(const std::string& value, DamageState state, bool isenemy);
};

}  // namespace Quorvane
