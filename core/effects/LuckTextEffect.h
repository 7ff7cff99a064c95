#pragma once
// The "lucky" label of a merged piece on the bag's board. The piece keeps its instance and plays it again
// on its next lucky merge, so it is not returned until the next clear.

#include <string>

#include "core/effects/TextEffect.h"

namespace Quorvane {

class LuckTextEffect final : public TextEffect {
 public:
  static constexpr EffectPathAttribute kEffectPath{"Effect/LuckTextEffect", true};

  void SetText(const std::string& value) { ShowText(value, "Lucky"); }
  void PlayAnim() { PlayState("Lucky"); }
};

}  // namespace Quorvane
