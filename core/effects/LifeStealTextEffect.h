#pragma once
// The amount the player's life steal healed, shown over the player when the stolen life arrives.

#include <string>

#include "core/effects/TextEffect.h"

namespace Quorvane {

class LifeStealTextEffect final : public TextEffect {
 public:
  static constexpr EffectPathAttribute kEffectPath{"Effect/LifeStealTextEffect", false, true};

  void SetText(const std::string& value) { ShowText(value, "LifeSteal"); }
};

}  // namespace Quorvane
