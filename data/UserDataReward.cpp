/*
 * Applies rewards and payments to the active container and the shared gems, then asks for the save
 * and, on request, updates the HUD mirror. SetReward picks the target by reward type and hands
 * content unlocks to GrantContents, which counts the unlock and, for some contents, starts a
 * tutorial once and refreshes the lobby. Balances change before the save call, so an immediate
 * write already holds the new state.
 */
#include <algorithm>
#include <limits>

#include "core/RootServices.h"
#include "data/DataServices.h"
#include "data/TutorialKey.h"
#include "data/UserDataSystem.h"
#include "engine/log/Log.h"

namespace Quorvane {

namespace {

// Lobby tabs opened by content rewards (HUDTotal::LobbyTab).
constexpr int32_t kCardTab = 1;
constexpr int32_t kTrainingRoomTab = 3;

// value is the balance after the change; change is only for the log. A balance of 50 with a change
// of -80 arrives as -30 and comes back as 0.
engine::BigInteger NonNegative(engine::BigInteger value, const char* currency, const engine::BigInteger& change) {
  if (value < engine::BigInteger(0)) {
    engine::Log::Warning(
        "UserDataSystem::SetReward: a change of {} {} would leave the balance below 0; it is held at 0",
        change.ToString(), currency);
    return engine::BigInteger(0);
  }
  return value;
}

// The caller adds in BigInteger, so the sum itself cannot overflow: 2147483600 + 100 arrives as
// 2147483700 and is held at 2147483647.
int32_t ToInt32Balance(const engine::BigInteger& value, const char* currency, const engine::BigInteger& change) {
  const engine::BigInteger kept = NonNegative(value, currency, change);
  const engine::BigInteger top(std::numeric_limits<int32_t>::max());
  if (kept > top) {
    engine::Log::Warning("UserDataSystem::SetReward: {} after a change of {} passes the 32-bit limit; held there",
                         currency, change.ToString());
    return std::numeric_limits<int32_t>::max();
  }
  // kept lies between 0 and the 32-bit maximum here, so the narrowing loses nothing.
  return static_cast<int32_t>(kept.ToInt64());
}

}  // namespace

bool UserDataSystem::IsClearTuto(const std::string& key) const {
  return std::find(Tutorial.begin(), Tutorial.end(), key) != Tutorial.end();
}

// The key is recorded before the tutorial service is called, so IsClearTuto already answers true
// while the tutorial starts. A second call adds no duplicate key but calls the service again.
void UserDataSystem::StartTutorial(const std::string& key) {
  if (!IsClearTuto(key)) Tutorial.push_back(key);
  RequestDeferredSave();
  RootServices::Get().Service<ITutorial>().StartTutorial(key);
}

void UserDataSystem::SetReward(Config::RewardType rewardType, int32_t rewardIdx, const engine::BigInteger& rewardCnt,
                               bool hudRefresh) {
  IUserDataMode& mode = ActiveMode();
  bool known = true;
  switch (rewardType) {
    case Config::RewardType::Weapon: {
      std::vector<int32_t>& owned = mode.WeaponDatas();
      if (std::find(owned.begin(), owned.end(), rewardIdx) == owned.end()) owned.push_back(rewardIdx);
      break;
    }
    case Config::RewardType::Contents:
      GrantContents(rewardIdx);
      break;
    case Config::RewardType::Currency:
      switch (static_cast<Config::CurrencyID>(rewardIdx)) {
        case Config::CurrencyID::Money:
          mode.Money().SetValue(NonNegative(mode.Money().Value() + rewardCnt, "money", rewardCnt));
          break;
        case Config::CurrencyID::Cash:
          Cash.SetValue(ToInt32Balance(engine::BigInteger(Cash.Value()) + rewardCnt, "gems", rewardCnt));
          break;
        case Config::CurrencyID::Material:
          mode.Material().SetValue(NonNegative(mode.Material().Value() + rewardCnt, "material", rewardCnt));
          break;
        case Config::CurrencyID::Candy:
          mode.Candy().SetValue(
              ToInt32Balance(engine::BigInteger(mode.Candy().Value()) + rewardCnt, "candy", rewardCnt));
          break;
        default:
          break;  // an unknown currency still asks for the save, as every currency reward does
      }
      break;
    default:
      known = false;  // foods join the run through the food group; nothing is granted here
      break;
  }
  // An unlock is saved at once (the lobby opens a tab for it); the rest with the deferred save.
  if (known) Save(rewardType == Config::RewardType::Contents);
  if (hudRefresh) SyncHUDCurrency(rewardIdx);
}

// The counters go up on every grant, while the IsClearTuto checks let the tutorial steps run once.
// StartTutorial also requests a deferred save, which stays pending after SetReward's immediate
// write, so a first unlock is followed by a second write later.
void UserDataSystem::GrantContents(int32_t contentsIdx) {
  ILobbyScreens& lobby = DataServices::Get().Service<ILobbyScreens>();
  switch (static_cast<Config::ContentsIdx>(contentsIdx)) {
    case Config::ContentsIdx::Training:
      AddRecordCount(Config::RecordCountKeys::TrainingOpen, 1);
      if (!IsClearTuto(TutorialKey::TrainingRoom)) {
        // Belongs to the first unlock only; without the check a repeated grant would raise the
        // training room again and reset the speed setting to 1.
        DataServices::Get().Service<ITrainingRoom>().LevelUpValue(
            static_cast<int32_t>(Config::WorkShopIdx::InGameSpeedUp));
        ActiveMode().InGameData().CurInGameSpeedCount = 1;
        StartTutorial(TutorialKey::TrainingRoom);
      }
      // Outside the check, so a repeated grant still has the lobby test the tab.
      lobby.TabOpenCheck(kTrainingRoomTab);
      break;
    case Config::ContentsIdx::SkillCard:
      AddRecordCount(Config::RecordCountKeys::SkillCardOpen, 1);
      if (!IsClearTuto(TutorialKey::SkillCard)) StartTutorial(TutorialKey::SkillCard);
      lobby.TabOpenCheck(kCardTab);
      break;
    case Config::ContentsIdx::HardMode:
      AddRecordCount(Config::RecordCountKeys::HardMode, 1);
      break;
    case Config::ContentsIdx::StartWeapon:
      AddRecordCount(Config::RecordCountKeys::StartWeapon, 1);
      if (!IsClearTuto(TutorialKey::StartWeapon)) {
        StartTutorial(TutorialKey::StartWeapon);
        lobby.RefreshStageBrowser(ActiveMode().StageData().StageIdx);
      }
      break;
    // An unknown id changes nothing, but SetReward still writes the save.
    default:
      break;
  }
}

}  // namespace Quorvane
