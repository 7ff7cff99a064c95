#pragma once
// A render material by name with named float, colour and texture-offset properties. The placeholder
// renderer draws flat shapes and reads none of them; game code sets and reads them (tints, effect amounts,
// scrolling offsets) and gets back what it stored.

#include <map>
#include <string>

#include "engine/math/Vector.h"

namespace engine {

class Material final {
 public:
  Material() = default;
  explicit Material(std::string materialName) : name(std::move(materialName)) {}

  std::string name;  // empty: the default sprite material

  void SetFloat(const std::string& property, float value) { floats_[property] = value; }
  // 0 when the property was never set.
  float GetFloat(const std::string& property) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? 0.0f : it->second;
  }
  bool HasFloat(const std::string& property) const { return floats_.count(property) > 0; }

  void SetColor(const std::string& property, Color value) { colors_[property] = value; }
  // White when the property was never set.
  Color GetColor(const std::string& property) const {
    auto it = colors_.find(property);
    return it == colors_.end() ? Color::White() : it->second;
  }
  bool HasColor(const std::string& property) const { return colors_.count(property) > 0; }

  // A texture's offset in UV units (scrolling pictures); (0, 0) when never set.
  void SetTextureOffset(const std::string& property, Vec2 value) { offsets_[property] = value; }
  Vec2 GetTextureOffset(const std::string& property) const {
    auto it = offsets_.find(property);
    return it == offsets_.end() ? Vec2{} : it->second;
  }

 private:
  std::map<std::string, float> floats_;
  std::map<std::string, Color> colors_;
  std::map<std::string, Vec2> offsets_;
};

}  // namespace engine
