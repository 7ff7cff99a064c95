#include "core/CoreComponents.h"

#include "core/GameRoot.h"
#include "core/GameStart.h"
#include "core/PopupUpdate.h"
#include "core/ScreenCatalog.h"
#include "core/UIBaseStateMachine.h"
#include "engine/objects/ComponentRegistry.h"

namespace Quorvane {

void RegisterCoreComponents(engine::ComponentRegistry& registry) {
  registry.Register<GameRoot>("GameRoot");
  registry.Register<GameStart>("GameStart");
  registry.Register<PopupUpdate>("PopupUpdate");
  registry.Register<UIBaseStateMachine>("UIBaseStateMachine");
  ScreenCatalog::RegisterPlainClasses(registry);
}

}  // namespace Quorvane
