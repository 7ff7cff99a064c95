#pragma once
// Re-binds the sprites of listed renderers and images to the shared atlas once, at creation: each sprite
// is replaced by the one of the same name ("(Clone)" removed) from the common atlas, so objects authored
// with a copy of a sprite draw the atlas's own. For any other atlas type the sprite is cleared.

#include <vector>

#include "core/ConfigEnums.h"
#include "engine/objects/Component.h"
#include "engine/objects/Fields.h"
#include "engine/objects/Ref.h"

namespace engine {
class Image;
class SpriteRenderer;
}  // namespace engine

namespace Quorvane {

class DynamicBindSprite final : public engine::Component {
 public:
  std::vector<engine::Ref<engine::SpriteRenderer>> targetSp;
  std::vector<engine::Ref<engine::Image>> targetImg;
  ConfigEnums::AtlasType atlasType = ConfigEnums::AtlasType::Common;

  void Bind(engine::Fields& f) override;
  void Awake() override;
};

}  // namespace Quorvane
