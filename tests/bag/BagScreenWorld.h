#pragma once
// The bag world with the real bag screen: the shipped screen, panel, wave-shop and stat-sheet templates,
// a stage of 9 waves (stage 1) and one of 10 (stage 2), their waves, the content gates of the pause
// button and the night interstitial, the character's base row, and the night prices of the tests
// (rerolls at 100, then 150, 200 ...). Open() opens the screen for a new run, Continue() for a continued
// one; both let the screen's delayed set-up run.

#include <string>
#include <vector>

#include "bag/BagServices.h"
#include "bag/IInterstitialAds.h"
#include "bag/PopupInGameMergeInventory.h"
#include "battle/FoodSystem.h"
#include "battle/GameSpeedSystem.h"
#include "battle/InGameSystem.h"
#include "data/InGameData.h"
#include "data/StageData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "progression/ContentsOpenSystem.h"
#include "progression/WorkshopSystem.h"
#include "tests/bag/BagTestWorld.h"

namespace Quorvane::test {

class RecordingInterstitials final : public IInterstitialAds {
 public:
  void ShowInterstitialAD(AdInterType idx) override { asked.push_back(idx); }
  std::vector<AdInterType> asked;
};

inline const char* kScreenDefine =
    "reroll_value,100\nreroll_value_increase,50\nwave_remaintime,30\nforceads_short_first,3\n"
    "forceads_long_first,5\nforceads_long_second,10\ncamera_open_bag,-250\ncamera_open_bag_4,-350\n"
    "camera_close_bag,10\ncamera_close_bag_4,20\ncamera_open_night,-260\ncamera_open_night_4,-360\n"
    "food_price,30\nfood_reroll_value,5\nfood_reroll_increase,5\nfood_appear_carriage,5\nsupply_appear_wave,3\n"
    "ads_gamespeed_multiple,200\nads_gamespeed_time,600\nspeed_cost,10\nspeed_cost_increase,5\n";

// A Localize table whose every language column carries the given text.
inline std::string LocalizeCsv(std::vector<std::pair<std::string, std::string>> texts,
                               const std::vector<std::pair<std::string, std::string>>& more) {
  texts.insert(texts.end(), more.begin(), more.end());
  static const char* kLanguages[] = {"ko", "en", "ja", "es", "th", "ptbr", "tw", "vi", "bg", "cn", "cs",
                                     "da", "nl", "et", "fi", "fr", "de",   "el", "hu", "id", "it", "lv",
                                     "lt", "no", "pl", "pt", "ro", "ru",   "sk", "sl", "sv", "tr", "ua"};
  std::string csv = "idx";
  for (const char* language : kLanguages) csv += std::string(",") + language;
  csv += "\n";
  for (const auto& [key, text] : texts) {
    csv += key;
    for (size_t i = 0; i < std::size(kLanguages); ++i) csv += "," + text;
    csv += "\n";
  }
  return csv;
}

class BagScreenWorld : public BagWorld {
 protected:
  void BuildScreen(const std::string& moreDefine = "") {
    std::string waves = "wave,unit_appear,unit_count\n";
    for (int w = 1; w <= 12; ++w) waves += std::to_string(w) + ",10," + std::to_string(3 + w) + "\n";
    extraTables.insert(
        extraTables.end(),
        {
            {"StageInfo",
             "stage,unit_index,name,stage_weather,stage_deco,wave_count,boss_idx,boss_middle_idx,nation,background\n"
             "1,1,n,w,1,9,-1,0,Dunes,bg\n2,1,n,w,1,10,-1,0,Dunes,bg\n"},
            {"WaveInfo", waves},
            {"Localize", LocalizeCsv(extraTexts, {{"str_popup_return_wave", "Wave {0}/{1}"},
                                                  {"str_labs_upgrade_desc_1", "{0}"},
                                                  {"str_labs_upgrade_desc_2", "{0}%"},
                                                  {"str_labs_upgrade_desc_3", "+{0}"},
                                                  {"str_labs_upgrade_desc_4", "+{0}%"},
                                                  {"str_labs_upgrade_desc_5", "x{0}"}})},
            // Gate 11 (the pause button) opens on stage 1, gate 15 (the night interstitial) from its best wave 2.
            {"ContentsOpen", "idx,stage,wave,name,desc,reward_idx,reward_value\n11,1,1,n,d,2,0\n15,1,2,n,d,2,0\n"},
            {"PlayerCharInfo",
             "char_idx,hp,critical_percent,critical_dmg,luck,name,atk_range_factor,prefab,attack_cooltime_value,"
             "hp_heal_value,power_value\n1,100,5,150,0,n,100,p,100,100,100\n"},
        });
    extraShipped.insert(
        extraShipped.end(),
        {"templates/UI/Popup/PopupInGameMergeInventory.json", "templates/UI/Component/MergeInventoryPanel.json",
         "templates/UI/Component/HudCurrencyTop.json", "templates/UI/Component/BossHpProgress.json",
         "templates/UI/Popup/PopupWaveShop.json", "templates/UI/Component/WaveShopPanel.json",
         "templates/UI/Page/PopupStates.json", "templates/UI/Component/FoodStateRow.json",
         "templates/UI/Popup/PopupTutorialInGameMerge.json", "templates/UI/Popup/PopupBagExpand.json",
         "anim/UI/MaxLevel.json", "anim/UI/Shiny.json"});
    std::vector<WeaponLine> weapons = DefaultWeapons();
    weapons.insert(weapons.end(), extraWeapons.begin(), extraWeapons.end());
    Build(weapons, std::string(kScreenDefine) + moreDefine);
    for (const char* name : {"FoodSystem", "GameSpeedSystem", "WorkshopSystem"}) {
      if (RootSystem* system = root->System(name)) system->Initialize();
    }
    BagServices::Get().Register<IInterstitialAds>(&interstitials);
    mode().StageData().IsNightProperty.SetValue(false);
    mode().StageData().StartWaveStageIdx = 1;
    mode().StageData().WaveIdxProperty.SetValue(1);
  }

  PopupInGameMergeInventory* Open(bool continued = false) {
    PopupInGameMergeInventory* opened = nullptr;
    ui->OpenUI<PopupInGameMergeInventory>([&opened, continued](PopupInGameMergeInventory* s) {
      if (continued) {
        s->ReStart();
      } else {
        s->Init();
      }
      opened = s;
    });
    Seconds(0.3);
    screen = opened;
    // The tests' board and tray are the screen's own from here on.
    if (screen != nullptr) {
      board = screen->GetMergeTileGroup();
      tray = screen->GetMergeWeaponGroup();
    }
    return opened;
  }

  // The battle's night: the night flag, then the bag raised.
  void Night(bool isfirst) {
    mode().StageData().IsNightProperty.SetValue(true);
    screen->NightOpenBag(isfirst);
    Seconds(0.5);
  }
  void SetMoney(int64_t money) { mode().Money().SetValue(engine::BigInteger(money)); }
  bool RerollUsable() const { return screen->RerollBtn->interactable; }
  std::string RerollPrice() const { return screen->RerollCostText->text; }
  int32_t Wave() { return mode().StageData().WaveIdxProperty.Value(); }

  PopupInGameMergeInventory* screen = nullptr;
  RecordingInterstitials interstitials;
  std::vector<std::pair<std::string, std::string>> extraTexts;  // further Localize keys and their text
  std::vector<WeaponLine> extraWeapons;                         // further WeaponInfo rows
};

}  // namespace Quorvane::test
