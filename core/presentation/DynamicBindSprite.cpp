/*
 * Awake passes each resolved renderer and image through one lambda that swaps its sprite pointer
 * in place, looking the new one up by name in the loaded Config. A common-atlas component that
 * wakes before the config has finished loading keeps its sprites and does not try again.
 */
#include "core/presentation/DynamicBindSprite.h"

#include <string>

#include "core/Config.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace Quorvane {

void DynamicBindSprite::Bind(engine::Fields& f) {
  f("targetSp", targetSp)("targetImg", targetImg)("atlasType", atlasType);
}

namespace {
// Searches again from the start after each erase, so repeated suffixes go too:
// "Coin(Clone)(Clone)" becomes "Coin".
std::string WithoutClone(std::string name) {
  static constexpr std::string_view kClone = "(Clone)";
  for (size_t at = name.find(kClone); at != std::string::npos; at = name.find(kClone)) name.erase(at, kClone.size());
  return name;
}
}  // namespace

void DynamicBindSprite::Awake() {
  Config* config = Config::Instance();
  const bool common = atlasType == ConfigEnums::AtlasType::Common;
  // Past this check a common atlas implies a non-null config, which the lambda relies on; other
  // types go on without one.
  if (common && (config == nullptr || !config->IsLoadComplete())) {
    engine::Log::Warning("DynamicBindSprite on '{}': the atlases are not loaded; the sprites stay as authored",
                         gameObject()->Path());
    return;
  }
  auto rebind = [&](const engine::Sprite*& sprite) {
    // A nameless sprite has no lookup key, so it stays, even for an atlas type that clears the
    // others.
    if (sprite == nullptr || sprite->name.empty()) return;
    sprite = common ? config->GetCommonImg(WithoutClone(sprite->name)) : nullptr;
  };
  for (const auto& ref : targetSp) {
    if (engine::SpriteRenderer* r = ref.Get()) rebind(r->sprite);
  }
  for (const auto& ref : targetImg) {
    if (engine::Image* image = ref.Get()) rebind(image->sprite);
  }
}

}  // namespace Quorvane
