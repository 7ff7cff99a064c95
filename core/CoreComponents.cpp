/*
 * Binds component type names to their classes in the engine's registry, so that templates can
 * refer to them by string. The single function registers the root, popup, loading, HUD and effect
 * classes itself and passes the same registry to the screen catalogue, the effect catalogue and
 * the presentation components for theirs.
 */
#include "core/CoreComponents.h"

#include "core/CurrencyEffect.h"
#include "core/EffectCatalog.h"
#include "core/GameRoot.h"
#include "core/GameStart.h"
#include "core/GoodEffect.h"
#include "core/HudCurrencyTop.h"
#include "core/LoadingPages.h"
#include "core/PopupMessage.h"
#include "core/PopupMessageTwoButton.h"
#include "core/PopupOption.h"
#include "core/PopupSmallToastMessage.h"
#include "core/PopupToastmessage.h"
#include "core/PopupUpdate.h"
#include "core/ScreenCatalog.h"
#include "core/UIBaseStateMachine.h"
#include "core/effects/DamageTextEffect.h"
#include "core/effects/LifeStealEffect.h"
#include "core/effects/LifeStealTextEffect.h"
#include "core/effects/LuckTextEffect.h"
#include "core/effects/MissTextEffect.h"
#include "core/effects/ProtectEffect.h"
#include "core/presentation/PresentationComponents.h"
#include "engine/objects/ComponentRegistry.h"

namespace Quorvane {

void RegisterCoreComponents(engine::ComponentRegistry& registry) {
  // The string is what a template writes, and it is independent of the C++ name. When a class is
  // renamed, its string has to stay unless the templates change with it.
  registry.Register<GameRoot>("GameRoot");
  registry.Register<GameStart>("GameStart");
  registry.Register<PopupUpdate>("PopupUpdate");
  registry.Register<UIBaseStateMachine>("UIBaseStateMachine");
  // The catalogue registers classes of its own, so a screen that is not listed here may be
  // registered there.
  ScreenCatalog::RegisterPlainClasses(registry);
  registry.Register<LoadingBasic>("LoadingBasic");
  registry.Register<LoadingNextStage>("LoadingNextStage");
  registry.Register<LoadingRenovate>("LoadingRenovate");
  registry.Register<PopupMessage>("PopupMessage");
  registry.Register<PopupMessageTwoButton>("PopupMessageTwoButton");
  registry.Register<PopupToastmessage>("PopupToastmessage");
  registry.Register<PopupOption>("PopupOption");
  registry.Register<PopupSmallToastMessage>("PopupSmallToastMessage");
  registry.Register<HudCurrencyTop>("HudCurrencyTop");
  registry.Register<CurrencyEffect>("CurrencyEffect");
  registry.Register<GoodEffect>("GoodEffect");
  EffectCatalog::RegisterPlainClasses(registry);
  registry.Register<DamageTextEffect>("DamageTextEffect");
  registry.Register<MissTextEffect>("MissTextEffect");
  registry.Register<LifeStealEffect>("LifeStealEffect");
  registry.Register<LifeStealTextEffect>("LifeStealTextEffect");
  registry.Register<LuckTextEffect>("LuckTextEffect");
  registry.Register<ProtectEffect>("ProtectEffect");
  // Presentation components have their own registration function; calling it here means a caller
  // needs only this one entry point.
  RegisterPresentationComponents(registry);
}

}  // namespace Quorvane
