#pragma once
// The bag screen's panel and the scene references it gives the screen. The screen's own template is a
// shell (its canvas and the screen component), which the core and the battle can open as a plain screen
// while the bag library is not in the process; the screen builds the panel from its component template
// when it is created and takes the panel's references as its own.

#include "bag/MergeInventorySpeedComponent.h"
#include "bag/MergeStatusGroup.h"
#include "bag/MergeTileComponent.h"
#include "bag/MergeTileGroup.h"
#include "bag/MergeWeaponComponent.h"
#include "bag/MergeWeaponGroup.h"
#include "core/HudCurrencyTop.h"
#include "engine/anim/Animator.h"
#include "engine/objects/Component.h"
#include "engine/objects/Fields.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Quorvane {

struct MergeInventoryRefs {
  engine::Ref<engine::Button> OpenBagBtn;
  engine::Ref<engine::Button> CloseBagBtn;
  engine::Ref<engine::Button> NightSkipBtn;
  engine::Ref<engine::Button> RerollBtn;
  engine::Ref<engine::Button> StateBtn;
  engine::Ref<engine::Button> PauseBtn;
  engine::Ref<engine::RectTransform> PopupTr;  // the sliding panel
  engine::Ref<engine::Text> RerollCostText;
  engine::Ref<engine::Text> WaveCountText;
  engine::Ref<engine::Text> UnitCountText;
  engine::Ref<engine::Slider> UnitCountSlider;
  engine::Ref<engine::Image> NextWaveRewardImg;
  engine::Ref<engine::Text> SellRewardText;
  engine::Ref<engine::GameObject> Reddot;
  engine::Ref<engine::GameObject> EffectFxObj;
  engine::Ref<engine::GameObject> ShinyEffectObj;
  engine::Ref<engine::GameObject> WaveObj;
  engine::Ref<engine::GameObject> FirstStartFingerObj;
  engine::Ref<engine::GameObject> GuidObj;
  engine::Ref<engine::Animator> MaxTextAnim;
  engine::Ref<MergeTileGroup> MergeTileGroupRef;
  engine::Ref<MergeWeaponGroup> MergeWeaponGroupRef;
  engine::Ref<MergeStatusGroup> MergeStatusGroupRef;
  engine::Ref<MergeInventorySpeedComponent> InventorySpeed;
  engine::Ref<HudCurrencyTop> CurrencyTop;
  // The battle's boss bar (its template nested in the panel).
  engine::Ref<engine::GameObject> BossHpProgress;

  void BindRefs(engine::Fields& f);
};

class MergeInventoryPanel final : public engine::Component, public MergeInventoryRefs {
 public:
  static constexpr const char* kTemplate = "UI/Component/MergeInventoryPanel";
  void Bind(engine::Fields& f) override { BindRefs(f); }
};

}  // namespace Quorvane
