/*
 * Converts layer names to numbers and back by position in one table.
 */
#include "engine/physics2d/Layers.h"

#include <array>

namespace engine {

namespace {
constexpr std::array<std::string_view, 32> kNames = {
    "Default", "TransparentFX", "Ignore Raycast", "",           "Water",          "UI", "",
    "",        "Player",        "Enemy",          "Projectile", "EnemyProjectile"};
}  // namespace

int Layers::NameToLayer(std::string_view name) {
  // Slots past the listed names are empty views, which an empty name would match.
  if (name.empty()) return -1;
  for (size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) return static_cast<int>(i);
  }
  return -1;
}

std::string Layers::LayerToName(int layer) {
  // Checked before the cast, which would make -1 a huge index.
  if (layer < 0 || layer >= static_cast<int>(kNames.size())) return {};
  return std::string(kNames[static_cast<size_t>(layer)]);
}

}  // namespace engine
