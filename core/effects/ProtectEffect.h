#pragma once
// The shield flash of a reflected hit, turned towards the attacker.

#include "core/Effect.h"
#include "core/EffectPathAttribute.h"

namespace engine {
class Transform;
}

namespace Quorvane {

class ProtectEffect final : public Effect {
 public:
  static constexpr EffectPathAttribute kEffectPath{"Effect/ProtectEffect"};

  // Mirrored (scale -1, 1, 1) when the target is to the right of the effect; otherwise unmirrored.
  void Init(engine::Transform* target);
};

}  // namespace Quorvane
