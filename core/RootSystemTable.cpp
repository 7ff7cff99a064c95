/*
 * Builds the core's table once, on first use; its entries keep the default places, so none joins
 * the boot's Initialize calls or ticks.
 */
#include "core/RootSystemTable.h"

#include "core/EffectSystem.h"
#include "core/SceneSystem.h"
#include "core/UISystem.h"

namespace Quorvane {

const RootSystemTable& CoreRootSystems() {
  static const RootSystemTable table = {
      RootSystemEntry::Of<UISystem>("UISystem"),
      RootSystemEntry::Of<EffectSystem>(EffectSystem::kName),
      RootSystemEntry::Of<SceneSystem>("SceneSystem"),
  };
  return table;
}

}  // namespace Quorvane
