#pragma once
// A world for the run's popups: the bag's small world (tables from text, a new player's store, the root's
// systems, the screen manager and a host standing in for the bag screen) plus the stages, content gates,
// packages, texts and units the popups read, the shipped popup templates, an inactive battle stage to end
// runs on, rewarded ads played through the platform's local ad service, and a battle that records what
// the popups ask of it. The player plays stage 1, the newest unlocked one, on wave 3.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bag/BagServices.h"
#include "bag/IRunBagScreen.h"
#include "bag/IRunBattle.h"
#include "battle/BattleServices.h"
#include "battle/GameSpeedSystem.h"
#include "battle/InGameBase.h"
#include "battle/InGameSystem.h"
#include "battle/LobbyScreensStandIn.h"
#include "core/Config.h"
#include "data/IUserDataMode.h"
#include "data/UserDataSystem.h"
#include "tests/bag/BagTestWorld.h"
#include "tests/bag/LocalRewardedAds.h"

namespace Quorvane::test {

// The battle as the popups reach it; a revival counts as the battle counts it, in the run's revivals.
class RecordingRunBattle final : public IRunBattle {
 public:
  void PopupRevival() override {
    calls.push_back("revive");
    if (UserDataSystem* store = ProjectUtility::Store()) store->ActiveMode().InGameData().RevivalCount += 1;
  }
  void RevivalDamage(int32_t percent) override { calls.push_back("damage " + std::to_string(percent)); }
  void SupplieActive(bool active) override { calls.push_back(active ? "crate shown" : "crate hidden"); }
  void SelectCamShake(float duration, float strength, int32_t vibrato, float randomness) override {
    calls.push_back("shake " + std::to_string(duration) + " " + std::to_string(strength) + " " +
                    std::to_string(vibrato) + " " + std::to_string(randomness));
  }
  std::vector<std::string> calls;
};

// The host of the bag's small world as the loaded bag screen, with fixed status totals.
class HostBagScreen final : public IRunBagScreen {
 public:
  IMergeInventory* LoadedBagScreen() override { return loaded ? host : nullptr; }
  StatusTotals Totals() override { return totals; }
  IMergeInventory* host = nullptr;
  bool loaded = true;
  StatusTotals totals{120, 35, 8};
};

class RunPopupsWorld : public BagWorld {
 protected:
  void SetUp() override {
    BagWorld::SetUp();
    extraTables = {
        {"StageInfo",
         "stage,unit_index,name,stage_weather,stage_deco,wave_count,boss_idx,boss_middle_idx,nation,background\n"
         "1,1,n,Weather_Clear,1,10,-1,0,Dunes,Bg\n2,1,n,Weather_Clear,1,5,-1,0,Oasis,Bg\n"
         "3,1,n,Weather_Clear,1,8,101,0,Canyon,Bg\n"},
        // Candy and revival open from the start; the result's ad offer once stage 2's wave 3 was reached.
        {"ContentsOpen",
         "idx,stage,wave,name,desc,reward_idx,reward_value\n4,1,0,a,b,0,0\n12,2,3,a,b,0,0\n"
         "14,1,0,a,b,0,0\n"},
        {"ShopProduct",
         "idx,order,name,desc,product_id,package_buff,buff_value,reward_type,reward_idx,reward_value,sale,double_sale\n"
         "1000,1,n,d,dunecrawl_starter,0,1,1,2,1,0,0\n1001,2,n,d,dunecrawl_pro,0,2,1,2,1,0,0\n"},
        {"Localize", LocalizeCsv({{"str_popup_return_highestwave", "Best wave {0}"},
                                  {"str_ingame_wave_num", "Wave {0}"},
                                  {"str_desc_timelimite", "{0}s left"},
                                  {"str_level_item", "Lv.{0}"},
                                  {"str_unit_name_1", "Scout"},
                                  {"str_unit_name_2", "Spearman"},
                                  {"str_unit_name_3", "Archer"}})},
        {"SupplyAdsRatio", "idx,grade,ratio\n1,1,0\n2,2,100\n"},
        {"PlayerUnitInfo", UnitCsv()},
        {"UnitPromotion",
         "unit_idx,level,skill_idx,power_grade_value,hp_grade_value,enforce_idx,enforce_value,promotiongrade,prefab,"
         "image,skill_image,desc\n1,1,0,0,0,1,300,0,,Unit_01,,\n2,1,0,0,0,1,300,0,,Unit_02,,\n"
         "3,1,0,0,0,1,300,0,,Unit_03,,\n"},
    };
  }

  // Builds the world with the weapons; the start buffs are those of the bag's world (1 and 3) unless set.
  void BuildRun(const std::vector<WeaponLine>& weapons = DefaultWeapons()) {
    Build(weapons,
          "revival_close_time,5\nrevive_damage,50\nbonus_caps,2\nstage_clear_candy,1\nboss_gem,30\nreroll_value,100\n"
          "reroll_value_increase,50\nads_gamespeed_multiple,2\nads_gamespeed_time,600\ningame_unit_count_max,30\n"
          "drill_bounce_max,3\narrange_base,100\nunit_speed_min,10\nbagexpand_force_percent_increase,5\n"
          "bagexpand_force_percent_value,10\ndifficult_shortwave,5\nboss_appear_wave,5\n");
    for (const char* popup : {"PopupStartBuff", "PopupSuppliesSelected", "PopupRevival", "PopupStageResult",
                              "PopupStageGiveup", "PopupUnitSelected"}) {
      CopyShipped(std::string("templates/UI/Popup/") + popup + ".json");
    }
    store->Language = Config::Language::en;
    for (const char* name : {"GameSpeedSystem", "UnitSystem"}) root->System(name)->Initialize();
    speed = root->Get<GameSpeedSystem>();
    // Over the bag world's ads and the bag's own screens.
    BagServices::Get().Replace<IRewardedAds>(&rewardedAds);
    BagServices::Get().Register<IRunBattle>(&battle);
    bagScreen.host = host;
    BagServices::Get().Replace<IRunBagScreen>(&bagScreen);
    RunBattle(false);
    StageData& stage = mode().StageData();
    stage.StageIdx = 1;
    stage.StartWaveStageIdx = 1;
    stage.WaveIdxProperty.SetValue(3);
    stage.HighScoreWave = 3;
    stage.IsStartBattle.SetValue(true);
  }

  template <class T>
  T* Shown() const {
    T* screen = ui->GetUI<T>();
    return screen != nullptr && screen->gameObject()->activeInHierarchy() ? screen : nullptr;
  }
  // The parameters of the last event of that name as (key, value) pairs in their order.
  std::vector<std::pair<std::string, int64_t>> Params(const std::string& name) const {
    std::vector<std::pair<std::string, int64_t>> out;
    const auto named = analytics.Named(name);
    if (named.empty()) return out;
    for (const QvParameter& p : named.back()->params) out.emplace_back(p.key, p.value);
    return out;
  }
  // The stage browser is back (the battle's stand-in of the lobby keeps whether it would be shown).
  static bool LobbyShown() {
    const auto* lobby = dynamic_cast<const LobbyScreensStandIn*>(&BattleServices::Get().Service<IBattleLobbyScreens>());
    return lobby != nullptr && lobby->StageBrowserShown();
  }
  int Count(const std::string& name) const { return static_cast<int>(analytics.Named(name).size()); }
  int64_t Material() { return static_cast<int64_t>(mode().Material().Value().ToInt64()); }
  int64_t Candy() { return mode().Candy().Value(); }
  int32_t Counter(Config::RecordCountKeys key) { return store->GetRecordCount(key); }
  // The stage is the run's: newest (or a replay of an earlier one) with material collected and boss gems saved.
  void SetRun(int32_t newest, int32_t runStage, int32_t wave, int32_t material, int32_t bossGems = 0) {
    StageData& stage = mode().StageData();
    stage.StageIdx = newest;
    stage.StartWaveStageIdx = runStage;
    stage.WaveIdxProperty.SetValue(wave);
    stage.InGameBoneRewardProperty.SetValue(material);
    stage.BossClearRewardGem = bossGems;
  }

  LocalRewardedAds rewardedAds;
  RecordingRunBattle battle;
  HostBagScreen bagScreen;
  GameSpeedSystem* speed = nullptr;

 private:
  // Texts with every language column, each carrying the English text.
  static std::string LocalizeCsv(const std::vector<std::pair<std::string, std::string>>& texts) {
    std::string csv = "idx";
    for (int i = 0; i < Config::kLanguageCount; ++i) csv += "," + Config::NameOf(static_cast<Config::Language>(i));
    csv += "\n";
    for (const auto& [key, text] : texts) {
      csv += key;
      for (int i = 0; i < Config::kLanguageCount; ++i) csv += "," + text;
      csv += "\n";
    }
    return csv;
  }
  static std::string UnitCsv() {
    std::string csv =
        "unit_idx,army_name,army_desc,unit_type,add_base_value,add_value_increase,add_base_cost,add_cost_increase,"
        "power_base_value,power_value_increase,power_base_cost,power_cost_increase,health_base_value,"
        "health_value_increase,health_base_cost,health_cost_increase,atkspd_base_value,atkspd_value_increase,"
        "atkspdbase_cost,atkspd_cost_increase,attack_type,prefab,atk_range_factor,move_speed,image\n";
    for (int unit = 1; unit <= 3; ++unit) {
      csv += std::to_string(unit) + ",str_unit_name_" + std::to_string(unit) +
             ",,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,Unit/Unit,100,150,Unit_0" + std::to_string(unit) + "\n";
    }
    return csv;
  }
};

}  // namespace Quorvane::test
