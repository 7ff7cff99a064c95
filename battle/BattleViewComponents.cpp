/*
 * Ties each component class of the battle view to the string it is registered under. The compiler
 * does not check the strings against the classes, so a renamed class keeps its old string until
 * that is edited too. Register is a template over the class, which is why the component headers
 * are included here.
 */
#include "battle/BattleViewComponents.h"

#include "battle/BendingManager.h"
#include "battle/BossHpProgress.h"
#include "battle/InGameEnemyHpProgress.h"
#include "battle/InGameHpProgress.h"
#include "battle/InGameHpProgressMiddle.h"
#include "battle/InGamePlayerBuffValue.h"
#include "battle/PanAndZoom.h"
#include "battle/PlayerTextEffectComponent.h"
#include "battle/TileComponent.h"
#include "engine/objects/ComponentRegistry.h"

namespace Quorvane {

void RegisterBattleViewComponents(engine::ComponentRegistry& registry) {
  registry.Register<InGameEnemyHpProgress>("InGameEnemyHpProgress");
  registry.Register<InGameHpProgressMiddle>("InGameHpProgressMiddle");
  registry.Register<InGameHpProgress>("InGameHpProgress");
  registry.Register<InGamePlayerBuffValue>("InGamePlayerBuffValue");
  registry.Register<PlayerTextEffectComponent>("PlayerTextEffectComponent");
  registry.Register<BossHpProgress>("BossHpProgress");
  registry.Register<TileComponent>("TileComponent");
  registry.Register<PanAndZoom>("PanAndZoom");
  registry.Register<BendingManager>("BendingManager");
}

}  // namespace Quorvane
