/*
 * Fills the component registry with one entry per class, pairing the C++ type with the text name
 * that templates use for it. Each name here equals its class name, and each class is registered
 * once. The function keeps no state of its own; what it adds lives in the registry passed in.
 */
#include "core/presentation/PresentationComponents.h"

#include "core/presentation/BlockImageChange.h"
#include "core/presentation/BoxCollider2DGizmos.h"
#include "core/presentation/ButtonScale.h"
#include "core/presentation/ClickCallback.h"
#include "core/presentation/CollisionEventCheck.h"
#include "core/presentation/CommonProgress.h"
#include "core/presentation/Disable2DRaycast.h"
#include "core/presentation/DynamicBindSprite.h"
#include "core/presentation/FloatingUIStateMachine.h"
#include "core/presentation/ImageColorSetting.h"
#include "core/presentation/LocalizeDefineValue.h"
#include "core/presentation/LocalizeString.h"
#include "core/presentation/ObjectActiveFollowComponent.h"
#include "core/presentation/OutlineObject.h"
#include "core/presentation/ParticleNoneTimeScaleComponent.h"
#include "core/presentation/PlayAnimationOnEnable.h"
#include "core/presentation/PlayParticles.h"
#include "core/presentation/PlaySound.h"
#include "core/presentation/PlaySoundAnimationKey.h"
#include "core/presentation/PlaySoundButtonClick.h"
#include "core/presentation/PlaySoundDelay.h"
#include "core/presentation/PlaySoundEnable.h"
#include "core/presentation/PlaySoundTmpToggleClick.h"
#include "core/presentation/ProgressText.h"
#include "core/presentation/ReceiveAniEvent_Facility.h"
#include "core/presentation/SpaceAudioListner.h"
#include "core/presentation/SpriteAnimation.h"
#include "core/presentation/TextColorSetting.h"
#include "core/presentation/ToggleController.h"
#include "core/presentation/TweenScriptComponent.h"
#include "core/presentation/UIRePositionX.h"
#include "core/presentation/UIRePositionY.h"
#include "engine/objects/ComponentRegistry.h"

namespace Quorvane {

// The strings are a contract with authored data: changing one still compiles, but templates that
// carry the old name no longer match it. A new component needs its header included above and a
// line here.
void RegisterPresentationComponents(engine::ComponentRegistry& registry) {
  registry.Register<BlockImageChange>("BlockImageChange");
  registry.Register<BoxCollider2DGizmos>("BoxCollider2DGizmos");
  registry.Register<ButtonScale>("ButtonScale");
  registry.Register<ClickCallback>("ClickCallback");
  registry.Register<CollisionEventCheck>("CollisionEventCheck");
  registry.Register<CommonProgress>("CommonProgress");
  // Templates still name this component, so it is registered even though it destroys itself in
  // Awake.
  registry.Register<Disable2DRaycast>("Disable2DRaycast");
  registry.Register<DynamicBindSprite>("DynamicBindSprite");
  registry.Register<FloatingUIStateMachine>("FloatingUIStateMachine");
  registry.Register<ImageColorSetting>("ImageColorSetting");
  // This class and LocalizeString keep separate static lists, so a language change has to call
  // RefreshAll on both to redraw every label.
  registry.Register<LocalizeDefineValue>("LocalizeDefineValue");
  registry.Register<LocalizeString>("LocalizeString");
  registry.Register<ObjectActiveFollowComponent>("ObjectActiveFollowComponent");
  // Its message handlers are added in the constructor, so Enable and SwitchOn can be received
  // before Start has taken the snapshot.
  registry.Register<OutlineObject>("OutlineObject");
  registry.Register<ParticleNoneTimeScaleComponent>("ParticleNoneTimeScaleComponent");
  registry.Register<PlayParticles>("PlayParticles");
  // The sound triggers have a header each but share one implementation file, SoundTriggers.cpp.
  registry.Register<PlaySound>("PlaySound");
  registry.Register<PlaySoundAnimationKey>("PlaySoundAnimationKey");
  registry.Register<PlaySoundButtonClick>("PlaySoundButtonClick");
  registry.Register<PlaySoundDelay>("PlaySoundDelay");
  registry.Register<PlaySoundEnable>("PlaySoundEnable");
  registry.Register<PlayAnimationOnEnable>("PlayAnimationOnEnable");
  registry.Register<PlaySoundTmpToggleClick>("PlaySoundTmpToggleClick");
  registry.Register<ProgressText>("ProgressText");
  // Has no fields to bind: OnEvent is a callback that code has to set on the created component,
  // and until then OnChange does nothing.
  registry.Register<ReceiveAniEvent_Facility>("ReceiveAniEvent_Facility");
  // The spelling of the string is part of the name and has to match the templates exactly.
  registry.Register<SpaceAudioListner>("SpaceAudioListner");
  registry.Register<SpriteAnimation>("SpriteAnimation");
  registry.Register<TextColorSetting>("TextColorSetting");
  registry.Register<ToggleController>("ToggleController");
  registry.Register<TweenScriptComponent>("TweenScriptComponent");
  registry.Register<UIRePositionX>("UIRePositionX");
  registry.Register<UIRePositionY>("UIRePositionY");
}

}  // namespace Quorvane
