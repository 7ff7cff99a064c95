#pragma once
// Answers whether a content gate is open. A gate opens once the player's progress reaches its
// ContentsOpen row: the row's stage below the newest unlocked stage, or equal to it with the best wave
// since that unlock at least the row's wave. Nothing is stored; every question is answered anew.

#include <cstdint>

#include "core/RootSystem.h"
#include "progression/ActivePlayerData.h"

namespace Quorvane {

class ContentsOpenSystem final : public RootSystem {
 public:
  static constexpr const char* kName = "ContentsOpenSystem";

  enum class ContentsOpenType : int32_t {
    WorkShop = 1,
    SkillCardOpen = 2,
    Shop = 3,
    StageClearCandy = 4,
    GameSpeedUp = 5,
    option = 6,
    milestone = 7,
    interadshow = 8,
    WeaponBook = 9,
    ReviewPopup = 10,
    ExitBtn = 11,
    ResultStageReward = 12,
    NoAds = 13,
    Revival = 14,
    InterisenseAd = 15,
    WeaponSell = 16,
    PackagePopup = 17,
    StartAd = 18,
    InterNoAdsShopOpen = 19,
  };

  ContentsOpenSystem() : RootSystem(kName) {}

  // Closed for a gate outside 1 to 19 (without asking the table), for a gate without a row, and without
  // player data.
  bool ContentsOpenCheck(int32_t opentype) const;
  bool ContentsOpenCheck(ContentsOpenType opentype) const { return ContentsOpenCheck(static_cast<int32_t>(opentype)); }

 private:
  ActivePlayerData player_{kName};
};

}  // namespace Quorvane
