#pragma once
// The enumerations every subsystem shares, named through Config (Config::Language, Config::RewardType ...):
// Config derives from this scope, so the names read the same wherever they are used. Member values are
// part of the saved and authored data and must not change. Language, RecordCountKeys and RecordKeys are
// stored by member name, so they come with name conversions.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Quorvane {

struct ConfigEnums {
  enum class Language : int32_t {
    en = 0,
    ko = 1,
    es = 2,
    ja = 3,
    ptbr = 4,
    th = 5,
    tw = 6,
    vi = 7,
    bg = 8,
    cn = 9,
    cs = 10,
    da = 11,
    nl = 12,
    et = 13,
    fi = 14,
    fr = 15,
    de = 16,
    el = 17,
    hu = 18,
    id = 19,
    it = 20,
    lv = 21,
    lt = 22,
    no = 23,
    pl = 24,
    pt = 25,
    ro = 26,
    ru = 27,
    sk = 28,
    sl = 29,
    sv = 30,
    tr = 31,
    ua = 32,
  };
  static constexpr int kLanguageCount = 33;

  enum class TileType : int32_t { None = 0, Junk = 3, Rail = 7, Ground = 9 };

  enum class WeaponStatusType : int32_t {
    Damage = 1,
    Heal = 2,
    Defense = 3,
    Bomb = 4,
    Slow = 5,
    Poison = 6,
    KnockBack = 7,
    PoisionExplosion = 8,
    GetMoney = 9,
    AttackBuff = 101,
    CriticalBuff = 102,
    WaveAttackBuff = 201,
    WaveCriticalBuff = 202,
    Stun = 203,
    RhinoSpawn = 301,
    Meteo = 302,
    Carerose = 303,
  };

  enum class WeaponItemType : int32_t {
    Slot_1 = 1,
    Slot_1_2 = 21,
    Slot_2_1 = 22,
    Slot_1_3 = 31,
    Slot_Right_Bottom = 33,
    Slot_Left_Bottom = 34,
    Slot_Right_Top = 35,
    Slot_L = 36,
    Slot_2_2 = 43,
    Slot_T = 44,
    Slot_R = 45,
  };

  enum class FloatingUIDepth : int32_t {
    DeskPlus = 1,
    CapacityFull = 2,
    HpProgress = 3,
    ShiledValue = 4,
    CriticalValue = 5,
    DamageValue = 6,
  };

  enum class RecordKeys : int32_t { StagePlayTime = 0, EventStagePlayTime = 1, Init = 2 };

  enum class RecordCountKeys : int32_t {
    Init = 0,
    BuyInAppCountTotal = 1,
    AdWatchCount = 2,
    TrainingOpen = 3,
    SkillCardOpen = 4,
    HardMode = 5,
    BagAddSlotCardCount = 6,
    FirstAddCard = 7,
    FirstClearBoss = 8,
    CardBuyCount = 9,
    FirstStartBattleCount = 10,
    FirstReviewPopup = 11,
    TryStageClear = 12,
    InGmaeAdsRewardCount = 13,
    StageClearAllTimeCount = 14,
    RevivalCount = 15,
    StartWeapon = 16,
    StageRerollCount = 17,
    StagePackageShow = 18,
    WaveFailedCount = 19,
    FirstMergeWeapon = 20,
  };

  enum class PackageType : int32_t {
    None = 0,
    StarterPackage = 1000,
    ProPackage = 1001,
    NoAdsRewardPackage = 100,
    NoAdsInterPackage = 101,
    NoAddsRewardSalePackage = 102,
    OneTimePackage = 105,
    GemPassPremium = 2001,
    LowCostWeaponPackage = 1002,
    HighCostWeaponPackage = 1004,
    HighCostWeaponSalePackage = 1005,
    NoAdsInterCurrencyPackage = 1003,
  };

  enum class AtlasType : int32_t { Common = 0 };

  enum class RewardType : int32_t { Currency = 1, Contents = 2, Weapon = 3, Food = 4 };

  enum class UnitType : int32_t { ShortDistance = 1, LongDistance = 2, Healer = 3 };

  enum class ContentsIdx : int32_t { Training = 1, SkillCard = 2, HardMode = 3, StartWeapon = 4 };

  // The buff ids of the training room and the skill cards, one numbering for both: card n carries buff n,
  // and upgrade n raises the same stat as card n, except for the two ids whose card names follow the list.
  enum class WorkShopIdx : int32_t {
    AttackPower = 1,
    AttackSpeed = 2,
    CriticalHitChance = 3,
    CriticalHitDamage = 4,
    AttackRange = 5,
    DistanceProportionalDamage = 6,
    ExplosionRadius = 7,
    KnockbackChance = 8,
    ChanceForAdditionalAttack = 9,
    NumberOfAdditionalAttacks = 10,
    HealthRegeneration = 11,
    MaximumHealth = 12,
    AbsoluteDefense = 13,
    ReflectDamage = 14,
    LifeSteal = 15,
    ShieldGain = 16,
    CoinGain = 17,
    CoinsGainedPerWave = 18,
    UpgradeMaterialChance = 19,
    CurrencyGainedPerWave = 20,
    AdditionalItemChance = 21,
    Luck = 22,
    InGameSpeedUp = 23,
    // The skill cards' buffs of ids 19 and 23: the card of 19 raises the same upgrade-material drop, the
    // card of 23 adds bag tiles where the upgrade of 23 speeds the game up.
    UpgradeMaterial = UpgradeMaterialChance,
    AddBagCount = InGameSpeedUp,
  };

  enum class UpgradeType : int32_t { TrainAdd = 1, TrainMerge = 2, TrainSpeed = 3, TrainCapacity = 4 };

  enum class CostumeParts : int32_t { Hair = 1, Body = 2, Hand = 3 };

  enum class CurrencyID : int32_t { Money = 1, Cash = 2, Material = 3, Candy = 4 };

  enum class PlayerUnitUpgradeType : int32_t { UnitAdd = 0, Power = 1, Health = 2, AttackSpeed = 3, MoveSpeed = 4 };

  enum class WeaponAbilityType : int32_t { Damage = 1, Hp = 2, Defense = 3, Bomb = 4, Slow = 5 };

  // ---- name conversions of the enumerations stored by name ----
  // The member's name; a value outside the enumeration gives its decimal number, as stored files expect.
  static std::string NameOf(Language value);
  static std::string NameOf(RecordCountKeys value);
  static std::string NameOf(RecordKeys value);
  // The member named text. Language names compare without regard to case ("KO" is ko); counter and
  // record names are keys of stored data and must match exactly.
  static std::optional<Language> ParseLanguage(std::string_view text);
  static std::optional<RecordCountKeys> ParseRecordCountKeys(std::string_view text);
  static std::optional<RecordKeys> ParseRecordKeys(std::string_view text);
};

}  // namespace Quorvane
