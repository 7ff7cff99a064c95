/*
 * Works on the active player's data, fetched through player_ at each call, so nothing about the
 * player is cached here. Create reads the two tuning values and then repairs the owned list.
 * AddAdWeapon draws from that list in two stages, first a grade and then a weapon of that grade,
 * and Update walks the placed weapons to re-arm them. Without player data the repair and the tick
 * do nothing and no ad piece is offered.
 */
#include "bag/WeaponSystem.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "bag/MergeWeaponGroup.h"
#include "core/Config.h"
#include "data/IUserDataMode.h"
#include "data/ProjectUtility.h"
#include "data/Rows.h"
#include "data/TutorialKey.h"
#include "data/UserDataSystem.h"
#include "data/tables/JourneyInfoData.h"
#include "data/tables/WeaponGradeInfoData.h"
#include "data/tables/WeaponInfoData.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "progression/DefineReader.h"

namespace Quorvane {

namespace {

// Journey rows are compared as plain integers, so the enum values are converted once here.
constexpr int32_t kContentReward = static_cast<int32_t>(Config::RewardType::Contents);
constexpr int32_t kWeaponReward = static_cast<int32_t>(Config::RewardType::Weapon);
constexpr int32_t kStartWeaponContent = static_cast<int32_t>(Config::ContentsIdx::StartWeapon);

// Keeps the list free of duplicates and in its order, which is what lets the repair run repeatedly
// without changing a complete list.
void AddOnce(std::vector<int32_t>& list, int32_t value) {
  if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

// Records a tutorial as done without playing it: a tutorial counts as done once its key is listed.
void TutoClear(UserDataSystem& store, const std::string& key) {
  // A key already listed returns early, so the store is saved only when something was added.
  if (std::find(store.Tutorial.begin(), store.Tutorial.end(), key) != store.Tutorial.end()) return;
  store.Tutorial.push_back(key);
  store.Save(false);
}

}  // namespace

void WeaponSystem::Create() {
  const DefineReader define;
  weapon_appear_count_ = define.Int("weapon_appear_count");
  additional_item_value_ = define.Int("additional_item_value");
  RepairOwnedWeapons();
}

void WeaponSystem::RepairOwnedWeapons() {
  UserDataSystem* store = player_.Store();
  if (store == nullptr) return;
  IUserDataMode& mode = store->ActiveMode();
  std::vector<int32_t>& owned = mode.WeaponDatas();
  // This step must come before the claimed rewards: once one of those is in the list it is no
  // longer empty, and the starting weapons would be left out.
  if (owned.empty()) {
    for (const WeaponInfoData& row : Rows::Weapons()) {
      // Rows are keyed by weapon and level, so one weapon_idx can come up several times.
      if (row.normal_type == 1) AddOnce(owned, row.weapon_idx);
    }
  }
  for (int32_t claimed : mode.JourneyData().NormalGetJourneyList) {
    const JourneyInfoData* row = Rows::Journey(claimed);
    if (row == nullptr) continue;
    // Both tutorials are recorded together, and only while StartWeapon is still open; a cleared
    // StartWeapon leaves TrainingFollowUp untouched.
    if (row->reward_type_1 == kContentReward && row->reward_idx_1 == kStartWeaponContent &&
        !store->IsClearTuto(TutorialKey::StartWeapon)) {
      TutoClear(*store, TutorialKey::TrainingFollowUp);
      TutoClear(*store, TutorialKey::StartWeapon);
    }
    if (row->reward_type_1 == kWeaponReward) AddOnce(owned, row->reward_idx_1);
  }
  for (int32_t claimed : mode.JourneyData().PremiumGetJourneyList) {
    // Premium claims read the second reward pair of the row, normal claims the first.
    const JourneyInfoData* row = Rows::Journey(claimed);
    if (row != nullptr && row->reward_type_2 == kWeaponReward) AddOnce(owned, row->reward_idx_2);
  }
}

std::optional<AdSupplieWeaponData> WeaponSystem::AddAdWeapon(const MergeWeaponGroup* tray) const {
  if (tray == nullptr) return std::nullopt;
  const IUserDataMode* mode = player_.Mode();
  const std::span<const WeaponInfoData> weapons = Rows::Weapons();
  if (mode == nullptr || weapons.empty()) return std::nullopt;

  const std::vector<int32_t>& owned = mode->WeaponDatas();
  const int32_t startWeapon = mode->PlayerStartWeaponData().EquipWeaponIdx;
  std::vector<AdSupplieWeaponData> offers;
  for (const WeaponInfoData& row : weapons) {
    // The equipped start weapon counts as a candidate even when the owned list lacks it.
    const bool candidate =
        row.weapon_idx == startWeapon || std::find(owned.begin(), owned.end(), row.weapon_idx) != owned.end();
    if (!candidate || row.level >= 3) continue;
    // A grade-1 weapon is offered only as the twin of a piece already on the board.
    if (row.grade == 2 || row.grade == 3 || tray->HasPlacedPiece(row.weapon_idx, row.level)) {
      offers.emplace_back(row.level, row.weapon_idx, row.grade);
    }
  }

  std::vector<int32_t> weights;
  const int64_t wave = mode->StageData().WaveIdxProperty.Value();
  const int64_t luck = ProjectUtility::LuckTerm(mode->InGamePlayerData().LuckValue);
  for (const WeaponGradeInfoData& row : Rows::WeaponGrades()) {
    // With base 10, wave_value 2, luck_value 3, wave 4 and a luck term of 5 the weight is 10 + 3 *
    // 2 + 5 * 3 = 31; wave 1 adds nothing. The clamp turns a negative sum into 0 and keeps a large
    // one within int32_t.
    const int64_t w = row.base_value + (wave - 1) * row.wave_value + luck * row.luck_value;
    weights.push_back(static_cast<int32_t>(std::clamp<int64_t>(w, 0, std::numeric_limits<int32_t>::max())));
  }
  // The drawn position is taken as the grade, whatever order the grade rows are in.
  const int32_t grade = ProjectUtility::WeightedRandom(weights);
  std::vector<AdSupplieWeaponData> drawn;
  std::copy_if(offers.begin(), offers.end(), std::back_inserter(drawn),
               [grade](const AdSupplieWeaponData& o) { return o.Grade == grade; });
  // No other grade is tried in its place, so a grade without offers uses up its share of the
  // draws.
  if (drawn.empty()) return std::nullopt;
  return drawn[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(drawn.size())))];
}

void WeaponSystem::Update() {
  IUserDataMode* mode = player_.Mode();
  if (mode == nullptr) return;
  const auto& list = mode->BagData().EquipWeaponList;
  if (list.Count() == 0) return;
  // Read once, so all pieces of a frame are measured against the same moment.
  const float now = static_cast<float>(engine::Time::time());
  // A copy: a piece told its cooldown may change the board.
  const std::vector<std::shared_ptr<EquipWeaponData>> placed(list.begin(), list.end());
  // The copied shared_ptr keeps each piece alive until the loop ends, even if an earlier Rearm
  // took it off the board.
  for (const auto& entry : placed) {
    // A weapon without its row never re-arms; a ready one keeps its last published share.
    if (entry == nullptr || entry->IsReadyShoot || Rows::Weapon(entry->WeaponIdx, entry->Level()) == nullptr) {
      continue;
    }
    entry->Rearm(now);
  }
}

}  // namespace Quorvane
