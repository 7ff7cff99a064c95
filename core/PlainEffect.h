#pragma once
// The class of an effect type with no behaviour beyond the base: an Effect with the template address and
// layer of entry Index of the effect catalog, so the type pools and plays like any effect.

#include <cstddef>

#include "core/Effect.h"
#include "core/EffectCatalog.h"

namespace Quorvane {

template <std::size_t Index>
class PlainEffect final : public Effect {
 public:
  static_assert(Index < EffectCatalog::Effects.size(), "not an entry of the effect catalog");
  static constexpr EffectPathAttribute kEffectPath = EffectCatalog::Effects[Index].path;
};

}  // namespace Quorvane
