#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/Define.h"
#include "core/Tables.h"
#include "data/TableChecker.h"
#include "data/UserDataSystem.h"
#include "data/tables/EnemyInfo.h"
#include "data/tables/PlayerCharInfo.h"
#include "data/tables/StageInfo.h"
#include "data/tables/WaveInfo.h"
#include "data/tables/WeaponInfo.h"
#include "engine/objects/Engine.h"
#include "engine/render/SpriteAtlases.h"
#include "tests/data/DataTestSupport.h"

namespace Quorvane {
namespace {

// The shipped battle tables judged by the battle's own formulas: a new player can clear stage 1 with the
// start weapon, and every stage asks more of the player than the one before.
class ShippedBalance : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterDataTables(TableTypes::Instance());
    test::RunCreate<Tables>(engine);
    ASSERT_NE(Tables::Instance(), nullptr);
    stages = Tables::Instance()->GetTable<StageInfo>();
    waves = Tables::Instance()->GetTable<WaveInfo>();
    enemies = Tables::Instance()->GetTable<EnemyInfo>();
    define = Tables::Instance()->GetTable<Define>();
    ASSERT_TRUE(stages && waves && enemies && define);
  }

  // An enemy's health on wave w when the newest stage is s, on a stage row of waveCount waves.
  double EnemyHp(int32_t id, int32_t s, int32_t w, int32_t waveCount) const {
    const EnemyInfoData* e = enemies->GetData(id);
    if (e == nullptr) return 0;
    double hp = static_cast<double>((e->hp_value_stage * s + 100) * TableChecker::WaveFactor(w) * e->hp_value) / 10000;
    if (waveCount <= 10) hp *= define->GetValue("difficult_shortwave") / 100;
    return hp;
  }

  engine::Engine engine{engine::EngineOptions{"", 0}};
  const StageInfo* stages = nullptr;
  const WaveInfo* waves = nullptr;
  const EnemyInfo* enemies = nullptr;
  const Define* define = nullptr;
};

TEST_F(ShippedBalance, EveryEnemyOfStage1FallsToTheStartWeaponBeforeItReachesThePlayer) {
  const PlayerCharInfoData* hero = Tables::Instance()->GetTable<PlayerCharInfo>()->GetData(1);
  ASSERT_NE(hero, nullptr);
  const int32_t startWeapon = UserDataSystem().mainData.PlayerStartWeaponData().EquipWeaponIdx;
  const WeaponInfoData* weapon = Tables::Instance()->GetTable<WeaponInfo>()->GetData({startWeapon, 1});
  ASSERT_NE(weapon, nullptr);
  ASSERT_FALSE(weapon->value.empty());
  const double power = hero->power_value != 0 ? hero->power_value : 100;
  const double cooldownDivisor = hero->attack_cooltime_value != 0 ? hero->attack_cooltime_value : 100;
  const double shot = power * weapon->value[0] / 100;
  const double interval = weapon->cooltime * 100.0 / cooldownDivisor / 100;
  const double radius = define->GetValue("player_attack_radious") / 100.0 *
                        (hero->atk_range_factor != 0 ? hero->atk_range_factor / 100.0 : 1.0);

  const StageInfoData* stage1 = stages->GetData(1);
  ASSERT_NE(stage1, nullptr);
  EXPECT_EQ(stage1->boss_idx, -1) << "the first stage has no boss";
  for (int32_t w = 1; w <= stage1->wave_count; ++w) {
    const WaveInfoData* wave = waves->GetData(w);
    ASSERT_NE(wave, nullptr);
    for (size_t k = 0; k < wave->unit_appear.size() && k < stage1->unit_index.size(); ++k) {
      if (wave->unit_appear[k] <= 0) continue;
      const int32_t id = stage1->unit_index[k];
      const EnemyInfoData* e = enemies->GetData(id);
      ASSERT_NE(e, nullptr);
      const double hp = EnemyHp(id, 1, w, stage1->wave_count);
      const double killTime = (std::ceil(hp / shot) - 1) * interval;
      const double walkTime = radius / (e->move_speed / 100.0);
      EXPECT_LT(killTime, walkTime) << "enemy " << id << " of stage 1 wave " << w << " (" << hp
                                    << " health) outlasts the start weapon's fire on its walk in";
    }
  }
}

TEST_F(ShippedBalance, EachStageBringsMoreEnemyHealthThanTheOneBefore) {
  const int32_t middleWave = define->GetValue("boss_appear_wave");
  double previous = 0;
  for (const StageInfoData& s : stages->DataList()) {
    double total = 0;
    for (int32_t w = 1; w <= s.wave_count; ++w) {
      const WaveInfoData* wave = waves->GetData(w);
      ASSERT_NE(wave, nullptr);
      double weights = 0, weighted = 0;
      for (size_t k = 0; k < wave->unit_appear.size() && k < s.unit_index.size(); ++k) {
        weights += wave->unit_appear[k];
        weighted += wave->unit_appear[k] * EnemyHp(s.unit_index[k], s.stage, w, s.wave_count);
      }
      total +=
          wave->unit_count * (weights > 0 ? weighted / weights : EnemyHp(s.unit_index[0], s.stage, w, s.wave_count));
    }
    if (s.boss_idx > 0) total += EnemyHp(s.boss_idx, s.stage, s.wave_count, s.wave_count);
    if (s.boss_middle_idx > 0 && middleWave <= s.wave_count) {
      total += EnemyHp(s.boss_middle_idx, s.stage, middleWave, s.wave_count);
    }
    EXPECT_GT(total, previous) << "stage " << s.stage << " is no harder than the stage before it";
    previous = total;
  }
}

// A merge must show: each level of a weapon has its own picture in the weapon atlas, of the same size (the
// piece's shape does not change with its level).
TEST_F(ShippedBalance, EachLevelOfAWeaponHasItsOwnPictureOfTheSameShape) {
  const WeaponInfo* weapons = Tables::Instance()->GetTable<WeaponInfo>();
  ASSERT_NE(weapons, nullptr);
  const engine::SpriteAtlas* atlas = engine.Service<engine::SpriteAtlases>().Load("Atlas_UI_Weapon");
  ASSERT_NE(atlas, nullptr);
  std::map<int32_t, std::map<int32_t, std::string>> pictures;  // weapon -> level -> sprite
  for (const WeaponInfoData& row : weapons->DataList()) {
    EXPECT_NE(atlas->GetSprite(row.image), nullptr)
        << "weapon " << row.weapon_idx << " level " << row.level << ": no sprite " << row.image;
    pictures[row.weapon_idx][row.level] = row.image;
  }
  ASSERT_FALSE(pictures.empty());
  for (const auto& [weapon, levels] : pictures) {
    const std::set<std::string> distinct = [&] {
      std::set<std::string> names;
      for (const auto& [level, image] : levels) names.insert(image);
      return names;
    }();
    EXPECT_EQ(distinct.size(), levels.size()) << "weapon " << weapon << ": two levels share a picture";
    const engine::Sprite* first = atlas->GetSprite(levels.begin()->second);
    for (auto it = std::next(levels.begin()); it != levels.end(); ++it) {
      const engine::Sprite* sprite = atlas->GetSprite(it->second);
      if (first == nullptr || sprite == nullptr) continue;
      EXPECT_EQ(sprite->size, first->size) << "weapon " << weapon << " level " << it->first;
      EXPECT_NE(sprite->color, first->color) << "weapon " << weapon << " level " << it->first << " looks like level 1";
      EXPECT_NE(sprite->label, first->label) << "weapon " << weapon << " level " << it->first;
    }
  }
}

}  // namespace
}  // namespace Quorvane
