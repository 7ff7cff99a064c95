#include "data/save/SaveDataMapper.h"

#include <flatbuffers/flatbuffers.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>

#include "core/Config.h"
#include "core/QvUtility.h"
#include "core/Tables.h"
#include "data/UserDataSystem.h"
#include "data/schema/UserData_generated.h"
#include "data/tables/StageInfo.h"
#include "engine/log/Log.h"

namespace Quorvane {

namespace {

using flatbuffers::FlatBufferBuilder;
using flatbuffers::Offset;

template <typename Range>
std::string Joined(const Range& items) {
  std::string text;
  bool first = true;
  for (const std::string& item : items) {
    if (!first) text += ';';
    text += item;
    first = false;
  }
  return text;
}

// Empty items between two separators are kept, so a key list reads back as it was written.
std::vector<std::string> Split(std::string_view text) {
  std::vector<std::string> items;
  size_t start = 0;
  while (true) {
    const size_t end = text.find(';', start);
    items.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return items;
}

// A vector of tables exists only for a list that has entries; the field is absent otherwise.
template <typename T>
Offset<flatbuffers::Vector<Offset<T>>> TablesOrAbsent(FlatBufferBuilder& fbb, const std::vector<Offset<T>>& items) {
  return items.empty() ? Offset<flatbuffers::Vector<Offset<T>>>() : fbb.CreateVector(items);
}

// Keeps the first of repeated ids, in the saved order; a set makes it linear in long weapon lists.
void AppendUnique(std::vector<int32_t>& list, const flatbuffers::Vector<int32_t>* ids) {
  list.clear();
  if (ids == nullptr) return;
  std::unordered_set<int32_t> seen;
  seen.reserve(ids->size());
  for (int32_t id : *ids) {
    if (seen.insert(id).second) list.push_back(id);
  }
}

// No path of the game makes money or gems below 0, so a saved balance below 0 is a damaged value: it is
// read as 0.
engine::BigInteger NonNegativeBalance(const engine::BigInteger& saved, const char* name) {
  if (!(saved < engine::BigInteger(0))) return saved;
  engine::Log::Warning("SaveDataMapper: the saved {} {} is below 0; read as 0", name, saved.ToString());
  return engine::BigInteger(0);
}
int32_t NonNegativeBalance(int32_t saved, const char* name) {
  if (saved >= 0) return saved;
  engine::Log::Warning("SaveDataMapper: the saved {} {} is below 0; read as 0", name, saved);
  return 0;
}

// The stage a saved stage number stands for: itself when the table has it, otherwise the nearest stage the
// table has (the lower one of two as near), so a save from a longer stage list keeps the player's progress.
int32_t NearestStage(int32_t saved) {
  const Tables* tables = Tables::Instance();
  const StageInfo* stages = tables != nullptr ? tables->GetTable<StageInfo>() : nullptr;
  if (stages == nullptr || stages->DataList().empty()) return saved;  // SetStageIdx says why it keeps its stage
  if (saved >= 1 && stages->GetData(saved) != nullptr) return saved;
  int32_t nearest = 0;
  int64_t distance = 0;
  for (const StageInfoData& row : stages->DataList()) {
    if (row.stage < 1) continue;
    const int64_t d = std::abs(static_cast<int64_t>(row.stage) - saved);
    if (nearest == 0 || d < distance || (d == distance && row.stage < nearest)) {
      nearest = row.stage;
      distance = d;
    }
  }
  if (nearest == 0) return saved;
  engine::Log::Warning("SaveDataMapper: the saved stage {} is not in the stage table; stage {} is taken", saved,
                       nearest);
  return nearest;
}

bool Fail(std::string_view why) {
  engine::Log::Error("SaveDataMapper: the save cannot be taken: {}", why);
  return false;
}

// Refills to with the items of from; a list that already holds the same items is left alone, so its
// watchers hear nothing.
template <typename T>
void Refill(engine::ReactiveCollection<T>& to, const engine::ReactiveCollection<T>& from) {
  if (std::equal(to.begin(), to.end(), from.begin(), from.end())) return;
  to.Clear();
  for (const T& item : from) to.Add(item);
}

void CopyContainer(const UserDataMain& from, UserDataMain& to) {
  to.Money().SetValue(from.Money().Value());
  to.Material().SetValue(from.Material().Value());
  to.Candy().SetValue(from.Candy().Value());
  to.SetLastLoginTime(from.LastLoginTime());
  to.SetWorkShopWeaponRewardOrder(from.WorkShopWeaponRewardOrder());
  to.JourneyData().NormalGetJourneyList = from.JourneyData().NormalGetJourneyList;
  to.JourneyData().PremiumGetJourneyList = from.JourneyData().PremiumGetJourneyList;
  to.PiggyBankAdReward().RewardValueProperty.SetValue(from.PiggyBankAdReward().RewardValueProperty.Value());
  to.PiggyBankAdReward().LevelProperty.SetValue(from.PiggyBankAdReward().LevelProperty.Value());

  Quorvane::UpgradeCardInfo& cards = to.UpgradeCardInfo();
  cards.EquipCardCount = from.UpgradeCardInfo().EquipCardCount;
  Refill(cards.EquipCards, from.UpgradeCardInfo().EquipCards);
  Refill(cards.CardList, from.UpgradeCardInfo().CardList);
  Refill(to.WeaponBookDatas(), from.WeaponBookDatas());
  Refill(to.UnitCardDatas(), from.UnitCardDatas());
  Refill(to.PlayerStartWeaponData().StartWeaponDatas, from.PlayerStartWeaponData().StartWeaponDatas);
  to.PlayerStartWeaponData().EquipWeaponIdx = from.PlayerStartWeaponData().EquipWeaponIdx;

  to.WorkShopBuffList() = from.WorkShopBuffList();
  to.WorkShopUnlockData() = from.WorkShopUnlockData();
  to.WeaponDatas() = from.WeaponDatas();
  to.MileStoneGetWeaponDatas() = from.MileStoneGetWeaponDatas();

  // Field by field: the snapshot's owner stays the container's own store.
  const Quorvane::InGameData& runFrom = from.InGameData();
  Quorvane::InGameData& run = to.InGameData();
  run.StartStageIdx = runFrom.StartStageIdx;
  run.StartWaveIdx = runFrom.StartWaveIdx;
  run.IsStart = runFrom.IsStart;
  run.InGameWeaponList = runFrom.InGameWeaponList;
  run.InGameFoodList = runFrom.InGameFoodList;
  run.IsNightCheck = runFrom.IsNightCheck;
  run.ReRollCount = runFrom.ReRollCount;
  run.CurInGameSpeedCount = runFrom.CurInGameSpeedCount;
  run.RevivalCount = runFrom.RevivalCount;
  run.InGameAdBagCountList = runFrom.InGameAdBagCountList;
  run.StartBuffIdx = runFrom.StartBuffIdx;

  const StageData& stageFrom = from.StageData();
  StageData& stage = to.StageData();
  stage.StageIdx = stageFrom.StageIdx;
  stage.AdsShowCount = stageFrom.AdsShowCount;
  stage.HighScoreWave = stageFrom.HighScoreWave;
  stage.BossClearRewardGem = stageFrom.BossClearRewardGem;
  stage.InGameBoneRewardProperty.SetValue(stageFrom.InGameBoneRewardProperty.Value());
}

// Copies everything a read may set: the main container, the global state, the HUD mirrors and the
// container choice. Records held in lists are shared, not cloned: a read only ever replaces them.
void CopySavedState(const UserDataSystem& from, UserDataSystem& to) {
  CopyContainer(from.mainData, to.mainData);
  // A read sets the newest stage of the active container, which is the event one under LastMode Event.
  to.eventData.StageData().StageIdx = from.eventData.StageData().StageIdx;

  to.RecordCount = from.RecordCount;
  Refill(to.BuyInappIds, from.BuyInappIds);
  to.Tutorial = from.Tutorial;
  to.UUID = from.UUID;
  to.ShopData.AdGemCount.SetValue(from.ShopData.AdGemCount.Value());
  to.ShopData.FreeGemResetTime = from.ShopData.FreeGemResetTime;
  to.ShopData.FreeGemCnt = from.ShopData.FreeGemCnt;
  to.Cash.SetValue(from.Cash.Value());
  to.Language = from.Language;
  to.Bgm = from.Bgm;
  to.Effect = from.Effect;
  to.SlowGraphic = from.SlowGraphic;
  to.Vib = from.Vib;
  to.AutoFelling = from.AutoFelling;
  to.SubscribeOrder = from.SubscribeOrder;

  to.HUDMoney.SetValue(from.HUDMoney.Value());
  to.HUDMineral.SetValue(from.HUDMineral.Value());
  to.HUDCash.SetValue(from.HUDCash.Value());
  to.HUDPiggyBankCash.SetValue(from.HUDPiggyBankCash.Value());
  to.HUDCandy.SetValue(from.HUDCandy.Value());

  to.LastMode = from.LastMode;
  if (from.DataState == Quorvane::DataState::Main || from.DataState == Quorvane::DataState::Event) {
    to.ChangeDataMode(from.DataState);
  }
}

bool ReadInto(UserDataSystem& store, const Data::UserData& root);

}  // namespace

std::vector<uint8_t> SaveDataMapper::Build(const UserDataSystem& store) {
  const UserDataMain& main = store.mainData;
  const StageData& stage = main.StageData();
  FlatBufferBuilder fbb(1);

  auto money = fbb.CreateString(main.Money().Value().ToString());
  auto mineral = fbb.CreateString(main.Material().Value().ToString());
  auto buyInappIds = fbb.CreateString(Joined(store.BuyInappIds));
  auto tutorial = fbb.CreateString(Joined(store.Tutorial));

  auto language = fbb.CreateString(Config::NameOf(store.Language));
  auto options = Data::CreateOptionData(fbb, language, store.Bgm, store.Effect, store.SlowGraphic, store.Vib,
                                        store.SubscribeOrder, store.AutoFelling);

  std::vector<Offset<Data::RecordCount>> counters;
  for (const auto& [key, count] : store.RecordCount) {
    auto idx = fbb.CreateString(key);
    counters.push_back(Data::CreateRecordCount(fbb, idx, count));
  }
  auto recordCount = TablesOrAbsent(fbb, counters);

  std::vector<Offset<Data::WorkShopUpgradeData>> upgrades;
  for (const WorkShopData& buff : main.WorkShopBuffList()) {
    upgrades.push_back(Data::CreateWorkShopUpgradeData(fbb, buff.UpgradeIdx, buff.Level));
  }
  auto workShopUpgrades = TablesOrAbsent(fbb, upgrades);

  auto normalJourney = fbb.CreateVector(main.JourneyData().NormalGetJourneyList);
  auto premiumJourney = fbb.CreateVector(main.JourneyData().PremiumGetJourneyList);
  auto journey = Data::CreateJourneyData(fbb, normalJourney, premiumJourney);

  std::vector<Offset<Data::StartWeapon>> startWeapons;
  for (const auto& weapon : main.PlayerStartWeaponData().StartWeaponDatas) {
    startWeapons.push_back(Data::CreateStartWeapon(fbb, weapon->StartWeaponIdx));
  }
  auto startWeaponList = TablesOrAbsent(fbb, startWeapons);
  auto playerWeapons =
      Data::CreatePlayerStartWeaponData(fbb, main.PlayerStartWeaponData().EquipWeaponIdx, startWeaponList);

  const Quorvane::UpgradeCardInfo& cardInfo = main.UpgradeCardInfo();
  std::vector<Offset<Data::UpgradeCardData>> ownedCards;
  for (const auto& card : cardInfo.CardList) {
    ownedCards.push_back(Data::CreateUpgradeCardData(fbb, card->CardIdx, card->CardLevel(), card->CardCount()));
  }
  auto ownedCardList = TablesOrAbsent(fbb, ownedCards);
  std::vector<Offset<Data::EquipCardData>> equipped;
  for (const auto& slot : cardInfo.EquipCards) {
    equipped.push_back(Data::CreateEquipCardData(fbb, slot->CardIdx(), slot->Order));
  }
  auto equippedList = TablesOrAbsent(fbb, equipped);
  auto cards = Data::CreateCardInfo(fbb, cardInfo.EquipCardCount, equippedList, ownedCardList);

  std::vector<Offset<Data::WorkShopUnLockData>> unlocks;
  for (const Quorvane::WorkShopUnlockData& unlock : main.WorkShopUnlockData()) {
    unlocks.push_back(Data::CreateWorkShopUnLockData(fbb, unlock.UpgradeType, unlock.UnLockOrder));
  }
  auto unlockList = TablesOrAbsent(fbb, unlocks);

  std::vector<Offset<Data::UnitCardInfo>> unitCards;
  for (const auto& unit : main.UnitCardDatas()) {
    unitCards.push_back(Data::CreateUnitCardInfo(fbb, unit->UnitCardIdx, unit->Level(), unit->CardCount()));
  }
  auto unitCardList = TablesOrAbsent(fbb, unitCards);

  auto shop = Data::CreateShopData(fbb, store.ShopData.FreeGemResetTime.Ticks(), store.ShopData.FreeGemCnt,
                                   store.ShopData.AdGemCount.Value());
  auto piggyBank =
      Data::CreatePiggyBankAdRewardData(fbb, main.PiggyBankAdReward().Level(), main.PiggyBankAdReward().RewardValue());

  auto weapons = fbb.CreateVector(main.WeaponDatas());
  auto mileStoneWeapons = fbb.CreateVector(main.MileStoneGetWeaponDatas());

  const Quorvane::InGameData& run = main.InGameData();
  std::vector<Offset<Data::InGameWeaponData>> runWeapons;
  for (const InGameWeaponData& weapon : run.InGameWeaponList) {
    runWeapons.push_back(Data::CreateInGameWeaponData(fbb, weapon.WeaponIdx, weapon.EquipOrder, weapon.WeaponLevel));
  }
  auto runWeaponList = TablesOrAbsent(fbb, runWeapons);
  std::vector<Offset<Data::InGameFoodData>> runFoods;
  for (const InGameFoodData& food : run.InGameFoodList) {
    runFoods.push_back(Data::CreateInGameFoodData(fbb, food.FoodIdx, food.FoodLevel));
  }
  auto runFoodList = TablesOrAbsent(fbb, runFoods);
  auto adBagOrder = fbb.CreateVector(run.InGameAdBagCountList);
  auto inGame = Data::CreateInGameData(fbb, run.StartWaveIdx, run.IsStart, runWeaponList, runFoodList, run.IsNightCheck,
                                       run.ReRollCount, adBagOrder, run.CurInGameSpeedCount, run.StartStageIdx,
                                       run.RevivalCount, run.StartBuffIdx);

  std::vector<Offset<Data::WeaponGuidData>> book;
  for (const auto& entry : main.WeaponBookDatas()) {
    book.push_back(Data::CreateWeaponGuidData(fbb, entry->WeaponIdx, entry->WeaponLevel, entry->IsGetReward));
  }
  auto bookList = TablesOrAbsent(fbb, book);

  Data::UserDataBuilder root(fbb);
  root.add_money(money);
  root.add_mineral(mineral);
  root.add_cash(store.Cash.Value());
  root.add_stageidx(stage.StageIdx);
  root.add_adshowcount(stage.AdsShowCount);
  root.add_lastclearwaveidx(stage.HighScoreWave);
  root.add_waveidx(stage.WaveIdxProperty.Value());
  root.add_buyinappids(buyInappIds);
  root.add_tutorial(tutorial);
  root.add_lastlogintime(main.LastLoginTime().Ticks());
  root.add_optiondata(options);
  root.add_recordcount(recordCount);
  root.add_workshopupgradedatas(workShopUpgrades);
  root.add_cardinfo(cards);
  root.add_uuid(store.UUID);
  root.add_workshopunlockdatas(unlockList);
  root.add_shopdata(shop);
  root.add_piggiybankadreward(piggyBank);
  root.add_unitcardinfodatas(unitCardList);
  root.add_journeydata(journey);
  root.add_weapondatas(weapons);
  root.add_ingamedata(inGame);
  root.add_milestonefirstselectweapon(mileStoneWeapons);
  root.add_bossgemreward(stage.BossClearRewardGem);
  root.add_ingamebonereward(stage.InGameBoneRewardProperty.Value());
  root.add_weaponguiddatas(bookList);
  root.add_playerweapondata(playerWeapons);
  root.add_candy(main.Candy().Value());
  root.add_workshopweaponrewardorder(main.WorkShopWeaponRewardOrder());
  Data::FinishUserDataBuffer(fbb, root.Finish());
  return {fbb.GetBufferPointer(), fbb.GetBufferPointer() + fbb.GetSize()};
}

bool SaveDataMapper::Fill(UserDataSystem& store, const Data::UserData& root) {
  // Read into a scratch store that starts as a copy of this one, so a save refused part-way changes
  // nothing here, and the store's own records and cells take the values only after a whole read.
  UserDataSystem scratch;
  CopySavedState(store, scratch);
  if (!ReadInto(scratch, root)) return false;
  CopySavedState(scratch, store);
  return true;
}

namespace {

bool ReadInto(UserDataSystem& store, const Data::UserData& root) {
  UserDataMain& main = store.mainData;

  store.RecordCount.clear();
  store.BuyInappIds.Clear();
  store.Tutorial.clear();
  if (root.tutorial() != nullptr && root.tutorial()->size() > 0) {
    for (std::string& key : Split(root.tutorial()->string_view())) store.Tutorial.push_back(std::move(key));
  }
  if (root.buyinappids() != nullptr && root.buyinappids()->size() > 0) {
    for (std::string& id : Split(root.buyinappids()->string_view())) store.BuyInappIds.Add(std::move(id));
  }
  // A save without an id gets a new one, which reaches the file with the next save.
  store.UUID = root.uuid() != 0 ? root.uuid() : QvUtility::GetUUID();

  if (const Data::JourneyData* journey = root.journeydata()) {
    Quorvane::JourneyData& lists = main.JourneyData();
    lists.NormalGetJourneyList.clear();
    lists.PremiumGetJourneyList.clear();
    if (journey->normalrewarddatas() != nullptr) {
      lists.NormalGetJourneyList.assign(journey->normalrewarddatas()->begin(), journey->normalrewarddatas()->end());
    }
    if (journey->specialrewarddatas() != nullptr) {
      lists.PremiumGetJourneyList.assign(journey->specialrewarddatas()->begin(), journey->specialrewarddatas()->end());
    }
  }

  if (const Data::PiggyBankAdRewardData* piggy = root.piggiybankadreward()) {
    main.PiggyBankAdReward().RewardValueProperty.SetValue(piggy->rewardvalue());
    main.PiggyBankAdReward().LevelProperty.SetValue(piggy->level());
    store.HUDPiggyBankCash.SetValue(main.PiggyBankAdReward().RewardValue());
  }

  if (const Data::CardInfo* cardInfo = root.cardinfo()) {
    Quorvane::UpgradeCardInfo& cards = main.UpgradeCardInfo();
    cards.CardList.Clear();
    cards.EquipCards.Clear();
    cards.EquipCardCount = cardInfo->cardslotcount();
    if (cardInfo->equipcarddatas() != nullptr) {
      for (const Data::EquipCardData* slot : *cardInfo->equipcarddatas()) {
        cards.EquipCards.Add(std::make_shared<EquipCardData>(slot->order(), slot->cardidx()));
      }
    }
    if (cardInfo->playercarddatas() != nullptr) {
      for (const Data::UpgradeCardData* card : *cardInfo->playercarddatas()) {
        cards.CardList.Add(std::make_shared<CardData>(card->cardlevel(), card->cardidx(), card->cardcount()));
      }
    }
  }

  main.WeaponBookDatas().Clear();
  if (root.weaponguiddatas() != nullptr) {
    for (const Data::WeaponGuidData* entry : *root.weaponguiddatas()) {
      main.WeaponBookDatas().Add(
          std::make_shared<WeaponBookData>(entry->weaponidx(), entry->weaponlevel(), entry->isgetreward()));
    }
  }

  if (const Data::ShopData* shop = root.shopdata()) {
    store.ShopData.AdGemCount.SetValue(shop->adgemcnt());
    store.ShopData.FreeGemResetTime = engine::DateTime(shop->freegemopentime());
    store.ShopData.FreeGemCnt = shop->freegemopencnt();
  }

  main.WorkShopBuffList().clear();
  if (root.workshopupgradedatas() != nullptr) {
    for (const Data::WorkShopUpgradeData* buff : *root.workshopupgradedatas()) {
      main.WorkShopBuffList().emplace_back(buff->upgradeidx(), buff->level());
    }
  }

  AppendUnique(main.WeaponDatas(), root.weapondatas());

  if (const Data::PlayerStartWeaponData* start = root.playerweapondata()) {
    Quorvane::PlayerStartWeaponData& weapons = main.PlayerStartWeaponData();
    weapons.StartWeaponDatas.Clear();
    if (start->startweapondatas() != nullptr) {
      for (const Data::StartWeapon* weapon : *start->startweapondatas()) {
        weapons.StartWeaponDatas.Add(std::make_shared<StartWeaponData>(weapon->weaponidx()));
      }
    }
    weapons.EquipWeaponIdx = start->equipweaponidx();
  }

  AppendUnique(main.MileStoneGetWeaponDatas(), root.milestonefirstselectweapon());

  const Data::InGameData* saved = root.ingamedata();
  if (saved == nullptr) return Fail("it has no ingamedata");
  Quorvane::InGameData& run = main.InGameData();
  run.InGameFoodList.clear();
  run.InGameWeaponList.clear();
  if (saved->ingameweapondatas() != nullptr) {
    for (const Data::InGameWeaponData* weapon : *saved->ingameweapondatas()) {
      run.InGameWeaponList.push_back({weapon->weaponidx(), weapon->equiporder(), weapon->weaponlevel()});
    }
  }
  if (saved->ingamefooddatas() != nullptr) {
    for (const Data::InGameFoodData* food : *saved->ingamefooddatas()) {
      run.InGameFoodList.push_back({food->foodidx(), food->foodlevel()});
    }
  }
  run.IsNightCheck = saved->isnightcheck();
  run.IsStart = saved->isstart();
  run.StartWaveIdx = saved->startwaveidx();
  run.ReRollCount = saved->rerollcount();
  run.CurInGameSpeedCount = saved->ingamespeedcount();
  run.StartStageIdx = saved->startstageidx();
  run.RevivalCount = saved->revivalcount();
  run.StartBuffIdx = saved->startadbuffidx();

  main.SetWorkShopWeaponRewardOrder(root.workshopweaponrewardorder());

  // Tiles opened by ads keep their repeats: each entry is one opening.
  run.InGameAdBagCountList.clear();
  if (saved->ingameadbagorder() != nullptr) {
    run.InGameAdBagCountList.assign(saved->ingameadbagorder()->begin(), saved->ingameadbagorder()->end());
  }

  main.WorkShopUnlockData().clear();
  if (root.workshopunlockdatas() != nullptr) {
    for (const Data::WorkShopUnLockData* unlock : *root.workshopunlockdatas()) {
      main.WorkShopUnlockData().emplace_back(unlock->upgradetype(), unlock->unlockorder());
    }
  }

  main.UnitCardDatas().Clear();
  if (root.unitcardinfodatas() != nullptr) {
    for (const Data::UnitCardInfo* unit : *root.unitcardinfodatas()) {
      main.UnitCardDatas().Add(std::make_shared<UnitCardData>(unit->cardidx(), unit->cardlevel(), unit->cardcount()));
    }
  }

  if (root.recordcount() != nullptr) {
    for (const Data::RecordCount* counter : *root.recordcount()) {
      if (counter->idx() == nullptr) return Fail("a counter has no key");
      if (!store.RecordCount.emplace(counter->idx()->str(), counter->count()).second) {
        return Fail("the counter " + counter->idx()->str() + " occurs twice");
      }
    }
  }

  const std::optional<engine::BigInteger> money =
      root.money() != nullptr ? engine::BigInteger::Parse(root.money()->string_view()) : std::nullopt;
  if (!money) return Fail("its money is missing or not a whole number");
  main.Money().SetValue(NonNegativeBalance(*money, "money"));
  store.HUDMoney.SetValue(main.Money().Value());
  const std::optional<engine::BigInteger> mineral =
      root.mineral() != nullptr ? engine::BigInteger::Parse(root.mineral()->string_view()) : std::nullopt;
  if (!mineral) return Fail("its mineral is missing or not a whole number");
  main.Material().SetValue(*mineral);
  store.HUDMineral.SetValue(*mineral);
  main.Candy().SetValue(root.candy());
  store.HUDCandy.SetValue(engine::BigInteger(root.candy()));
  main.SetLastLoginTime(engine::DateTime(root.lastlogintime()));
  store.Cash.SetValue(NonNegativeBalance(root.cash(), "gems"));
  store.HUDCash.SetValue(store.Cash.Value());

  store.ChangeDataMode(store.LastMode == GameType::Event ? Quorvane::DataState::Event : Quorvane::DataState::Main);

  const Data::OptionData* options = root.optiondata();
  if (options == nullptr) return Fail("it has no optiondata");
  const std::optional<Config::Language> language =
      options->language() != nullptr ? Config::ParseLanguage(options->language()->string_view()) : std::nullopt;
  if (!language) {
    return Fail("its language " + (options->language() != nullptr ? options->language()->str() : "(none)") +
                " is not one the game knows");
  }
  store.Language = *language;
  store.Bgm = options->bgm();
  store.Effect = options->effect();
  store.SlowGraphic = options->slowgraphic();
  store.Vib = options->vibration();
  store.AutoFelling = options->autofelling();
  store.SubscribeOrder = options->subscribeorder();

  StageData& stage = main.StageData();
  stage.SetStageIdx(NearestStage(root.stageidx()));
  stage.AdsShowCount = root.adshowcount();
  stage.HighScoreWave = root.lastclearwaveidx();
  stage.BossClearRewardGem = root.bossgemreward();
  stage.InGameBoneRewardProperty.SetValue(root.ingamebonereward());
  return true;
}

}  // namespace

}  // namespace Quorvane
