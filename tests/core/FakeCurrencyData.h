/*
 * Lets a test set amounts and buffs as plain fields, while the code under test reads them through
 * the IHudCurrencyData interface. SyncHUDCurrency is the one link from an amount to its HUD
 * property.
 */
#pragma once
// A stand-in for the player-data store's side of the currency bar: real amounts that a test grants
// directly, and HUD mirrors that follow them only when synchronised, as the store's do.

#include <map>

#include "core/IHudCurrencyData.h"

namespace Quorvane::test {

class FakeCurrencyData final : public IHudCurrencyData {
 public:
  int32_t cash = 0;
  engine::BigInteger money{0};
  engine::BigInteger material{0};
  int32_t candy = 0;
  std::map<int, double> cardBuffs;      // missing: 1
  std::map<int, double> trainingBuffs;  // missing: 1
  std::map<Config::PackageType, double> packages;
  // Goes up with each call, even for an id that has no mirror below.
  int syncs = 0;

  engine::ReactiveProperty<int32_t> hudCash{0};
  // No sync writes this one or runMaterial; a test sets them itself.
  engine::ReactiveProperty<int32_t> hudPiggy{0};
  engine::ReactiveProperty<engine::BigInteger> hudMoney{engine::BigInteger(0)};
  engine::ReactiveProperty<engine::BigInteger> hudMineral{engine::BigInteger(0)};
  engine::ReactiveProperty<engine::BigInteger> hudCandy{engine::BigInteger(0)};
  engine::ReactiveProperty<int32_t> runMaterial{0};

  // The accessors return pointers into this object, so it must outlive whatever reads or watches
  // the properties.
  engine::ReactiveProperty<int32_t>* HUDCash() override { return &hudCash; }
  engine::ReactiveProperty<int32_t>* HUDPiggyBankCash() override { return &hudPiggy; }
  engine::ReactiveProperty<engine::BigInteger>* HUDMoney() override { return &hudMoney; }
  engine::ReactiveProperty<engine::BigInteger>* HUDMineral() override { return &hudMineral; }
  engine::ReactiveProperty<engine::BigInteger>* HUDCandy() override { return &hudCandy; }
  void SyncHUDCurrency(int currencyID) override {
    ++syncs;
    // Only the mirror of the given id changes: after cash = 5, a call with 2 sets hudCash to 5 and
    // leaves the others as they were. Material goes to hudMineral, and candy is turned into a
    // BigInteger on the way.
    switch (currencyID) {
      case 1:
        hudMoney.SetValue(money);
        break;
      case 2:
        hudCash.SetValue(cash);
        break;
      case 3:
        hudMineral.SetValue(material);
        break;
      case 4:
        hudCandy.SetValue(engine::BigInteger(candy));
        break;
      default:
        break;
    }
  }
  engine::BigInteger Money() override { return money; }
  engine::BigInteger Material() override { return material; }
  int32_t Candy() override { return candy; }
  engine::ReactiveProperty<int32_t>* InGameBoneReward() override { return &runMaterial; }
  double CardBuff(int id) override { return Find(cardBuffs, id); }
  double TrainingValue(int id) override { return Find(trainingBuffs, id); }
  double PackageBuff(Config::PackageType p) override { return Find(packages, p); }

 private:
  template <class K>
  static double Find(const std::map<K, double>& m, K key) {
    // find leaves the map as it is; operator[] would insert a 0 and does not compile on a const
    // map.
    auto it = m.find(key);
    return it == m.end() ? 1.0 : it->second;
  }
};

}  // namespace Quorvane::test
