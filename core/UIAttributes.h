#pragma once
// The template addresses a screen or floating-widget class carries as its own static traits, which the
// screen manager reads by type:
//
//   class PopupRevival final : public UIBase {
//    public:
//     static constexpr UIPathAttribute kUIPath{"UI/Popup/PopupRevival"};
//   };
//   class InGameHpProgress final : public engine::Component {
//    public:
//     static constexpr FloatUIPathAttribute kFloatUIPath{"UI/InGame/InGameHpProgress"};
//     static constexpr FloatingDepthAttribute kFloatingDepth{3};
//   };
//
// A class without kUIPath still compiles; opening it logs the error the game has always logged for a
// screen without its attribute. These are plain records, kept together because they only mean something
// as a set.

#include <concepts>
#include <string_view>

namespace Quorvane {

struct UIPathAttribute {
  std::string_view path;
  bool hud = false;    // under the HUD UI root
  bool world = false;  // under the world canvas
};

struct FloatUIPathAttribute {
  std::string_view path;
  bool world = true;  // its container under the world canvas (else the main UI root)
};

// Drawing depth of a floating widget's container: greater is drawn later. 0 (or none) keeps its place.
struct FloatingDepthAttribute {
  int depth = 0;
};

template <class T>
concept HasUIPath = requires {
  { T::kUIPath } -> std::convertible_to<UIPathAttribute>;
};

template <class T>
concept HasFloatUIPath = requires {
  { T::kFloatUIPath } -> std::convertible_to<FloatUIPathAttribute>;
};

template <class T>
constexpr int FloatingDepthOf() {
  if constexpr (requires {
                  { T::kFloatingDepth } -> std::convertible_to<FloatingDepthAttribute>;
                }) {
    return T::kFloatingDepth.depth;
  } else {
    return 0;
  }
}

}  // namespace Quorvane
