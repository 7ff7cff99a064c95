#pragma once
// The label of a hit on the player that did no damage: an evaded or a fully blocked hit.

#include <string>

#include "core/effects/TextEffect.h"

namespace Quorvane {

class MissTextEffect final : public TextEffect {
 public:
  static constexpr EffectPathAttribute kEffectPath{"Effect/MissTextEffect"};

  void SetText(const std::string& value) { ShowText(value, "Miss"); }
};

}  // namespace Quorvane
