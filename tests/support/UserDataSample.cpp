#include "tests/support/UserDataSample.h"

#include <flatbuffers/minireflect.h>

#include <algorithm>

#include "data/schema/UserData_generated.h"

namespace Quorvane {

namespace {

using flatbuffers::FlatBufferBuilder;
using flatbuffers::Offset;

// Distinct values, none of them a field's default, so a field read from the wrong slot shows.
class Values final {
 public:
  int32_t Next() { return next_++; }
  bool Flag() { return (next_++ % 2) == 0; }

 private:
  int32_t next_ = 11;
};

std::string Joined(const std::string& stem, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += (i > 0 ? ";" : "") + stem + std::to_string(i);
  return text;
}

template <class T>
std::vector<T> Many(int count, Values& v, T (*make)(Values&)) {
  std::vector<T> items;
  items.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) items.push_back(make(v));
  return items;
}

std::vector<int32_t> Ints(int count, Values& v) {
  return Many<int32_t>(count, v, [](Values& x) { return x.Next(); });
}

std::optional<std::string> Text(const flatbuffers::String* s) {
  if (s == nullptr) return std::nullopt;
  return s->str();
}

std::vector<int32_t> Ints(const flatbuffers::Vector<int32_t>* v) {
  if (v == nullptr) return {};
  return {v->begin(), v->end()};
}

template <class T, class Table, class F>
std::vector<T> Tables(const flatbuffers::Vector<Offset<Table>>* v, F read) {
  std::vector<T> items;
  if (v == nullptr) return items;
  items.reserve(v->size());
  for (const Table* t : *v) items.push_back(read(*t));
  return items;
}

// Lists of tables are left out when empty, as the game's writer does.
template <class Table, class Item, class F>
Offset<flatbuffers::Vector<Offset<Table>>> TableVector(FlatBufferBuilder& fbb, const std::vector<Item>& items, F make) {
  if (items.empty()) return 0;
  std::vector<Offset<Table>> offsets;
  offsets.reserve(items.size());
  for (const Item& item : items) offsets.push_back(make(item));
  return fbb.CreateVector(offsets);
}

Offset<flatbuffers::String> String(FlatBufferBuilder& fbb, const std::optional<std::string>& text) {
  return text ? fbb.CreateString(*text) : 0;
}

}  // namespace

UserDataSample UserDataSample::Full(int count) {
  count = std::max(count, 1);
  Values v;
  UserDataSample s;
  s.money = "1234567890123456789012345678901234567890";
  s.cash = v.Next();
  s.stageidx = v.Next();
  s.chapteridx = v.Next();
  s.buyinappids = Joined("dunecrawl_product_", count);
  s.tutorial = Joined("", count);
  s.lastlogintime = 638'000'000'000'000'000 + v.Next();
  s.optiondata = Option{"en", true, true, true, false, true, true};
  for (int i = 0; i < count; ++i) s.recordcount.push_back({"FirstClearBoss_" + std::to_string(i), v.Next()});
  s.waveidx = v.Next();
  s.mineral = "-98765432109876543210";
  s.workshopupgradedatas = Many<WorkShopUpgrade>(count, v, [](Values& x) {
    return WorkShopUpgrade{x.Next(), x.Next()};
  });
  s.lastclearwaveidx = v.Next();
  InGame run;
  run.startwaveidx = v.Next();
  run.isstart = true;
  run.ingameweapondatas = Many<InGameWeapon>(count, v, [](Values& x) {
    return InGameWeapon{x.Next(), x.Next(), x.Next()};
  });
  run.ingamefooddatas = Many<InGameFood>(count, v, [](Values& x) { return InGameFood{x.Next(), x.Next()}; });
  run.isnightcheck = true;
  run.rerollcount = v.Next();
  run.ingameadbagorder = Ints(count, v);
  run.ingamespeedcount = v.Next();
  run.startstageidx = v.Next();
  run.revivalcount = v.Next();
  run.startadbuffidx = v.Next();
  s.ingamedata = std::move(run);
  CardInfo cards;
  cards.cardslotcount = v.Next();
  cards.equipcarddatas = Many<EquipCard>(count, v, [](Values& x) { return EquipCard{x.Next(), x.Next()}; });
  cards.playercarddatas = Many<Card>(count, v, [](Values& x) { return Card{x.Next(), x.Next(), x.Next()}; });
  s.cardinfo = std::move(cards);
  s.workshopunlockdatas = Many<WorkShopUnLock>(count, v, [](Values& x) { return WorkShopUnLock{x.Next(), x.Next()}; });
  s.uuid = 7'000'000'000'000'000'000 + v.Next();
  s.adshowcount = v.Next();
  s.upgradecount = v.Next();
  s.shopdata = Shop{638'100'000'000'000'000 + v.Next(), v.Next(), v.Next()};
  s.piggiybankadreward = PiggyBank{v.Next(), v.Next()};
  s.unitcardinfodatas = Many<Card>(count, v, [](Values& x) { return Card{x.Next(), x.Next(), x.Next()}; });
  s.journeydata = Journey{Ints(count, v), Ints(count, v)};
  s.weapondatas = Ints(count, v);
  s.weaponguiddatas = Many<WeaponGuid>(count, v, [](Values& x) { return WeaponGuid{x.Next(), x.Next(), true}; });
  s.milestonefirstselectweapon = Ints(count, v);
  s.bossgemreward = v.Next();
  s.ingamebonereward = v.Next();
  s.playerweapondata = StartWeapons{v.Next(), Ints(count, v)};
  s.candy = v.Next();
  s.workshopweaponrewardorder = v.Next();
  return s;
}

std::vector<uint8_t> UserDataSample::Build() const {
  namespace D = Data;
  FlatBufferBuilder fbb(1);

  auto moneyOffset = String(fbb, money);
  auto mineralOffset = String(fbb, mineral);
  auto buyOffset = String(fbb, buyinappids);
  auto tutorialOffset = String(fbb, tutorial);

  Offset<D::OptionData> optionOffset = 0;
  if (optiondata) {
    const Option& o = *optiondata;
    optionOffset = D::CreateOptionData(fbb, String(fbb, o.language), o.bgm, o.effect, o.slowgraphic, o.vibration,
                                       o.subscribeorder, o.autofelling);
  }
  auto recordOffset = TableVector<D::RecordCount>(
      fbb, recordcount, [&](const RecordCount& r) { return D::CreateRecordCount(fbb, String(fbb, r.idx), r.count); });
  auto upgradeOffset = TableVector<D::WorkShopUpgradeData>(fbb, workshopupgradedatas, [&](const WorkShopUpgrade& u) {
    return D::CreateWorkShopUpgradeData(fbb, u.upgradeidx, u.level);
  });

  Offset<D::JourneyData> journeyOffset = 0;
  if (journeydata) {
    auto normal = fbb.CreateVector(journeydata->normalrewarddatas);
    auto special = fbb.CreateVector(journeydata->specialrewarddatas);
    journeyOffset = D::CreateJourneyData(fbb, normal, special);
  }

  Offset<D::PlayerStartWeaponData> startWeaponOffset = 0;
  if (playerweapondata) {
    auto owned = TableVector<D::StartWeapon>(fbb, playerweapondata->startweapondatas,
                                             [&](int32_t idx) { return D::CreateStartWeapon(fbb, idx); });
    startWeaponOffset = D::CreatePlayerStartWeaponData(fbb, playerweapondata->equipweaponidx, owned);
  }

  Offset<D::CardInfo> cardOffset = 0;
  if (cardinfo) {
    auto owned = TableVector<D::UpgradeCardData>(fbb, cardinfo->playercarddatas, [&](const Card& c) {
      return D::CreateUpgradeCardData(fbb, c.cardidx, c.cardlevel, c.cardcount);
    });
    auto equipped = TableVector<D::EquipCardData>(fbb, cardinfo->equipcarddatas, [&](const EquipCard& c) {
      return D::CreateEquipCardData(fbb, c.cardidx, c.order);
    });
    cardOffset = D::CreateCardInfo(fbb, cardinfo->cardslotcount, equipped, owned);
  }

  auto unlockOffset = TableVector<D::WorkShopUnLockData>(fbb, workshopunlockdatas, [&](const WorkShopUnLock& u) {
    return D::CreateWorkShopUnLockData(fbb, u.upgradetype, u.unlockorder);
  });
  auto unitOffset = TableVector<D::UnitCardInfo>(fbb, unitcardinfodatas, [&](const Card& c) {
    return D::CreateUnitCardInfo(fbb, c.cardidx, c.cardlevel, c.cardcount);
  });

  Offset<D::ShopData> shopOffset = 0;
  if (shopdata)
    shopOffset = D::CreateShopData(fbb, shopdata->freegemopentime, shopdata->freegemopencnt, shopdata->adgemcnt);
  Offset<D::PiggyBankAdRewardData> piggyOffset = 0;
  if (piggiybankadreward) {
    piggyOffset = D::CreatePiggyBankAdRewardData(fbb, piggiybankadreward->level, piggiybankadreward->rewardvalue);
  }

  auto weaponsOffset = fbb.CreateVector(weapondatas);
  auto milestoneOffset = fbb.CreateVector(milestonefirstselectweapon);

  Offset<D::InGameData> runOffset = 0;
  if (ingamedata) {
    const InGame& r = *ingamedata;
    auto weapons = TableVector<D::InGameWeaponData>(fbb, r.ingameweapondatas, [&](const InGameWeapon& w) {
      return D::CreateInGameWeaponData(fbb, w.weaponidx, w.equiporder, w.weaponlevel);
    });
    auto foods = TableVector<D::InGameFoodData>(fbb, r.ingamefooddatas, [&](const InGameFood& f) {
      return D::CreateInGameFoodData(fbb, f.foodidx, f.foodlevel);
    });
    auto adBag = fbb.CreateVector(r.ingameadbagorder);
    runOffset = D::CreateInGameData(fbb, r.startwaveidx, r.isstart, weapons, foods, r.isnightcheck, r.rerollcount,
                                    adBag, r.ingamespeedcount, r.startstageidx, r.revivalcount, r.startadbuffidx);
  }

  auto bookOffset = TableVector<D::WeaponGuidData>(fbb, weaponguiddatas, [&](const WeaponGuid& w) {
    return D::CreateWeaponGuidData(fbb, w.weaponidx, w.weaponlevel, w.isgetreward);
  });

  D::UserDataBuilder root(fbb);
  root.add_money(moneyOffset);
  root.add_cash(cash);
  root.add_stageidx(stageidx);
  root.add_chapteridx(chapteridx);
  root.add_buyinappids(buyOffset);
  root.add_tutorial(tutorialOffset);
  root.add_lastlogintime(lastlogintime);
  root.add_optiondata(optionOffset);
  root.add_recordcount(recordOffset);
  root.add_waveidx(waveidx);
  root.add_mineral(mineralOffset);
  root.add_workshopupgradedatas(upgradeOffset);
  root.add_lastclearwaveidx(lastclearwaveidx);
  root.add_ingamedata(runOffset);
  root.add_cardinfo(cardOffset);
  root.add_workshopunlockdatas(unlockOffset);
  root.add_uuid(uuid);
  root.add_adshowcount(adshowcount);
  root.add_upgradecount(upgradecount);
  root.add_shopdata(shopOffset);
  root.add_piggiybankadreward(piggyOffset);
  root.add_unitcardinfodatas(unitOffset);
  root.add_journeydata(journeyOffset);
  root.add_weapondatas(weaponsOffset);
  root.add_weaponguiddatas(bookOffset);
  root.add_milestonefirstselectweapon(milestoneOffset);
  root.add_bossgemreward(bossgemreward);
  root.add_ingamebonereward(ingamebonereward);
  root.add_playerweapondata(startWeaponOffset);
  root.add_candy(candy);
  root.add_workshopweaponrewardorder(workshopweaponrewardorder);
  D::FinishUserDataBuffer(fbb, root.Finish());
  return {fbb.GetBufferPointer(), fbb.GetBufferPointer() + fbb.GetSize()};
}

UserDataSample UserDataSample::Read(const Data::UserData& root) {
  namespace D = Data;
  UserDataSample s;
  s.money = Text(root.money());
  s.cash = root.cash();
  s.stageidx = root.stageidx();
  s.chapteridx = root.chapteridx();
  s.buyinappids = Text(root.buyinappids());
  s.tutorial = Text(root.tutorial());
  s.lastlogintime = root.lastlogintime();
  if (const D::OptionData* o = root.optiondata()) {
    s.optiondata = Option{Text(o->language()), o->bgm(),        o->effect(), o->slowgraphic(), o->vibration(),
                          o->subscribeorder(), o->autofelling()};
  }
  s.recordcount = Tables<RecordCount>(root.recordcount(), [](const D::RecordCount& r) {
    return RecordCount{Text(r.idx()), r.count()};
  });
  s.waveidx = root.waveidx();
  s.mineral = Text(root.mineral());
  s.workshopupgradedatas = Tables<WorkShopUpgrade>(root.workshopupgradedatas(), [](const D::WorkShopUpgradeData& u) {
    return WorkShopUpgrade{u.upgradeidx(), u.level()};
  });
  s.lastclearwaveidx = root.lastclearwaveidx();
  if (const D::InGameData* r = root.ingamedata()) {
    InGame run;
    run.startwaveidx = r->startwaveidx();
    run.isstart = r->isstart();
    run.ingameweapondatas = Tables<InGameWeapon>(r->ingameweapondatas(), [](const D::InGameWeaponData& w) {
      return InGameWeapon{w.weaponidx(), w.equiporder(), w.weaponlevel()};
    });
    run.ingamefooddatas = Tables<InGameFood>(r->ingamefooddatas(), [](const D::InGameFoodData& f) {
      return InGameFood{f.foodidx(), f.foodlevel()};
    });
    run.isnightcheck = r->isnightcheck();
    run.rerollcount = r->rerollcount();
    run.ingameadbagorder = Ints(r->ingameadbagorder());
    run.ingamespeedcount = r->ingamespeedcount();
    run.startstageidx = r->startstageidx();
    run.revivalcount = r->revivalcount();
    run.startadbuffidx = r->startadbuffidx();
    s.ingamedata = std::move(run);
  }
  if (const D::CardInfo* c = root.cardinfo()) {
    CardInfo cards;
    cards.cardslotcount = c->cardslotcount();
    cards.equipcarddatas = Tables<EquipCard>(c->equipcarddatas(), [](const D::EquipCardData& e) {
      return EquipCard{e.cardidx(), e.order()};
    });
    cards.playercarddatas = Tables<Card>(c->playercarddatas(), [](const D::UpgradeCardData& u) {
      return Card{u.cardidx(), u.cardlevel(), u.cardcount()};
    });
    s.cardinfo = std::move(cards);
  }
  s.workshopunlockdatas = Tables<WorkShopUnLock>(root.workshopunlockdatas(), [](const D::WorkShopUnLockData& u) {
    return WorkShopUnLock{u.upgradetype(), u.unlockorder()};
  });
  s.uuid = root.uuid();
  s.adshowcount = root.adshowcount();
  s.upgradecount = root.upgradecount();
  if (const D::ShopData* shop = root.shopdata()) {
    s.shopdata = Shop{shop->freegemopentime(), shop->freegemopencnt(), shop->adgemcnt()};
  }
  if (const D::PiggyBankAdRewardData* piggy = root.piggiybankadreward()) {
    s.piggiybankadreward = PiggyBank{piggy->level(), piggy->rewardvalue()};
  }
  s.unitcardinfodatas = Tables<Card>(root.unitcardinfodatas(), [](const D::UnitCardInfo& u) {
    return Card{u.cardidx(), u.cardlevel(), u.cardcount()};
  });
  if (const D::JourneyData* j = root.journeydata()) {
    s.journeydata = Journey{Ints(j->normalrewarddatas()), Ints(j->specialrewarddatas())};
  }
  s.weapondatas = Ints(root.weapondatas());
  s.weaponguiddatas = Tables<WeaponGuid>(root.weaponguiddatas(), [](const D::WeaponGuidData& w) {
    return WeaponGuid{w.weaponidx(), w.weaponlevel(), w.isgetreward()};
  });
  s.milestonefirstselectweapon = Ints(root.milestonefirstselectweapon());
  s.bossgemreward = root.bossgemreward();
  s.ingamebonereward = root.ingamebonereward();
  if (const D::PlayerStartWeaponData* p = root.playerweapondata()) {
    s.playerweapondata =
        StartWeapons{p->equipweaponidx(),
                     Tables<int32_t>(p->startweapondatas(), [](const D::StartWeapon& w) { return w.weaponidx(); })};
  }
  s.candy = root.candy();
  s.workshopweaponrewardorder = root.workshopweaponrewardorder();
  return s;
}

void PrintTo(const UserDataSample& sample, std::ostream* out) {
  const std::vector<uint8_t> buffer = sample.Build();
  *out << flatbuffers::FlatBufferToString(buffer.data(), Data::UserDataTypeTable());
}

}  // namespace Quorvane
