#pragma once
// The start-buff offer of a run: three buffs drawn from StartAdsInfo, each taken after a rewarded ad. The
// chosen buff becomes the run's start buff; the start-weapon level-up also raises the start weapon on the
// board one level, a second after the bag has opened. Closing the popup, with or without a buff, opens the
// bag screen for the run's first night, once.
//
// One buff per offer: after the first is taken, a later ad result takes nothing.

#include <cstdint>
#include <vector>

#include "core/UIAttributes.h"
#include "core/UIBase.h"
#include "engine/objects/Ref.h"
#include "progression/StartBuffSystem.h"

namespace Quorvane {

class StartBuffComponent;

class PopupStartBuff final : public UIBase {
 public:
  static constexpr UIPathAttribute kUIPath{"UI/Popup/PopupStartBuff"};
  static constexpr int32_t kStartWeaponLevelUp =
      static_cast<int32_t>(StartBuffSystem::StartBuffType::StartWeaponLevelUp);
  static constexpr float kLevelUpDelay = 1.0f;  // scaled seconds after the bag opened

  // ---- authored ----
  std::vector<engine::Ref<StartBuffComponent>> StartBuffComponentList;

  void Bind(engine::Fields& f) override;
  void OnActivated() override;
  void Hide() override;

  void Init();
  void BuffOnAction(int32_t buffidx);

 private:
  bool taken_ = false;
  bool closing_ = false;
};

}  // namespace Quorvane
