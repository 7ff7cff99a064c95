#pragma once
// The supplies pick of the run's supply crate: three weapon cards, two free level-1 pieces and a stronger
// level-2 third one taken after a rewarded ad. The first card offers a weapon earned on the milestone
// journey when one is waiting (it is handed out by being offered). The taken piece goes to the bag's tray
// and the crate is hidden. A paid reroll exists for a control the template may carry.
//
// The three cards of one Init differ as long as the draws can find three weapons: each card draws again
// while its weapon is already offered, for at most kMaxDraws draws, and then takes a repeat rather than
// draw for ever. A card whose draws find no weapon at all is not offered. A reroll that finds no weapon
// for a card leaves that card as it was. One card is taken per Init.

#include <cstdint>
#include <set>
#include <vector>

#include "core/UIAttributes.h"
#include "core/UIBase.h"
#include "engine/objects/Ref.h"

namespace Quorvane {

class SuppliescComponent;

class PopupSuppliesSelected final : public UIBase {
 public:
  static constexpr UIPathAttribute kUIPath{"UI/Popup/PopupSuppliesSelected"};
  static constexpr int kMaxDraws = 30;

  // ---- authored ----
  std::vector<engine::Ref<SuppliescComponent>> SuppliesComponentList;

  // ---- state ----
  std::set<int32_t> SelectedWeaponIndices;
  int32_t RerollCost = 0;
  int32_t RerollCount = 0;
  int32_t reroll_value = 0;
  int32_t reroll_value_increase = 0;

  void Bind(engine::Fields& f) override;
  void OnCreated() override;

  void Init();
  void OnClickWeaponSelect(int32_t weaponidx, int32_t level);
  void OnClickReroll();

 private:
  void SetCard(SuppliescComponent& card, int32_t weaponidx, int32_t level, int32_t order);
  bool taken_ = false;
};

}  // namespace Quorvane
