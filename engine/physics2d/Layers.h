#pragma once
// The names of the 32 object layers. The first ones are the engine's standard layers; the game's own sit
// from 8 up. Queries take a mask of layers: bit n set means layer n is searched.

#include <string>
#include <string_view>

namespace engine {

class Layers final {
 public:
  static constexpr int Default = 0;
  static constexpr int TransparentFX = 1;
  static constexpr int IgnoreRaycast = 2;
  static constexpr int Water = 4;
  static constexpr int UI = 5;
  static constexpr int Player = 8;
  static constexpr int Enemy = 9;
  static constexpr int Projectile = 10;
  static constexpr int EnemyProjectile = 11;

  // The layer with this name, or -1 when no layer has it.
  static int NameToLayer(std::string_view name);
  // The name of the layer, or "" for an unnamed or invalid layer.
  static std::string LayerToName(int layer);
  // The mask bit of one layer; 0 for an invalid layer.
  static constexpr int MaskOf(int layer) { return layer >= 0 && layer < 32 ? static_cast<int>(1u << layer) : 0; }
};

}  // namespace engine
