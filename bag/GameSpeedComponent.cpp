/*
 * Joins a button and its marks to the battle's GameSpeedSystem. Awake wires the tap once, while
 * Init subscribes to the boost's state and remaining seconds, so Init can run again for a reused
 * object. A tap passes through OnClickGameSpeed to AddEndTime, and the on and off marks follow the
 * system's values, not the tap itself.
 */
#include "bag/GameSpeedComponent.h"

#include "battle/BattleServices.h"
#include "battle/GameSpeedSystem.h"
#include "core/CoreRows.h"
#include "core/Localize.h"
#include "core/LocalizeExtention.h"
#include "core/RootSystemOf.h"
#include "data/ProjectUtility.h"
#include "engine/objects/Fields.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Quorvane {

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

bool SpeedUpPackage() { return BattleServices::Get().Service<IShopEntitlements>().SpeedUpPackage(); }

}  // namespace

void GameSpeedComponent::Bind(engine::Fields& f) {
  f("GameSpeedBtn", GameSpeedBtn)("AdObj", AdObj)("FreeObj", FreeObj)("ActiveOnGameSpeedObj", ActiveOnGameSpeedObj);
  f("ActiveOffGameSpeedObj", ActiveOffGameSpeedObj)("RemainTimeRoot", RemainTimeRoot)("TimeText", TimeText);
  f("RewardTimeText", RewardTimeText);
}

void GameSpeedComponent::Awake() {
  if (engine::Button* button = GameSpeedBtn.Get()) {
    // The listener holds a weak handle, so a click after the component has gone does nothing.
    button->onClick.AddListener([self = engine::Ref<GameSpeedComponent>(this)] {
      if (GameSpeedComponent* me = self.Get()) me->OnClickGameSpeed();
    });
  }
}

void GameSpeedComponent::Init() {
  // Dropping the old subscriptions first keeps a second Init from updating the texts twice.
  subscriptions_.Clear();
  const Localize* texts = CoreRows::Texts();
  if (engine::Text* t = RewardTimeText.Get()) t->text = "10" + LocalizeExtention::GetString(texts, "str_time_minute");
  GameSpeedSystem* speed = RootSystemOf<GameSpeedSystem>();
  if (speed == nullptr) return;
  engine::Ref<GameSpeedComponent> self(this);
  subscriptions_.Add(speed->IsGameSpeed.Subscribe([self](const bool& on) {
    GameSpeedComponent* me = self.Get();
    if (me == nullptr) return;
    // The package counts as on by itself, so the mark stays on when the boost ends.
    const bool active = on || SpeedUpPackage();
    Show(me->ActiveOnGameSpeedObj, active);
    Show(me->ActiveOffGameSpeedObj, !active);
  }));
  subscriptions_.Add(speed->RemainGameSpeedTime.Subscribe([self](const int32_t& seconds) {
    GameSpeedComponent* me = self.Get();
    if (me == nullptr) return;
    if (engine::Text* t = me->TimeText.Get()) t->text = ProjectUtility::GetTimeStringFormattingShort(seconds);
  }));
  Show(RemainTimeRoot, !SpeedUpPackage());
}

void GameSpeedComponent::OnClickGameSpeed() {
  const engine::GameObject* ad = AdObj.Get();
  // The ad mark doubles as the record of the first tap: once it is active, further taps add no
  // time.
  if (ad != nullptr && ad->activeSelf()) return;
  if (GameSpeedSystem* speed = RootSystemOf<GameSpeedSystem>()) speed->AddEndTime();
  Show(FreeObj, false);
  Show(AdObj, true);
}

}  // namespace Quorvane
