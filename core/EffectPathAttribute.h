#pragma once
// The template address and parent layer an effect class carries as its own static trait, which the effect
// system reads by type:
//
//   class DamageTextEffect final : public Effect {
//    public:
//     static constexpr EffectPathAttribute kEffectPath{"Effect/DamageTextEffect", false, true};
//   };
//
// The layer of a new instance: ui -> the main UI root; else worldUI -> the world-space canvas; else the
// game root's own object.

#include <concepts>
#include <string_view>

namespace Quorvane {

struct EffectPathAttribute {
  std::string_view path;
  bool ui = false;
  bool worldUI = false;

  constexpr std::string_view Path() const { return path; }
  constexpr bool InUI() const { return ui; }
  constexpr bool InWorldUI() const { return worldUI; }
};

template <class T>
concept HasEffectPath = requires {
  { T::kEffectPath } -> std::convertible_to<EffectPathAttribute>;
};

}  // namespace Quorvane
