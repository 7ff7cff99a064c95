#pragma once
// The presentation data asset (assets/data/Config.json): named text and image colours, the per-language
// fonts and the main font's fallback list, the five sprite atlases loaded at start (and any other atlas
// on request, through the engine's late-binding hook), the tint materials of slowed and poisoned enemies,
// and the look's sizes. It is also the scope of the enumerations every subsystem shares
// (Config::Language, Config::RewardType ...), whose member values are part of the saved and authored data
// and must not change. Language, RecordCountKeys
// and RecordKeys are stored by member name, so they come with name conversions.
// A colour key without an entry gives white, so a missing key shows up on screen but never fails.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/SingletonDataAsset.h"
#include "engine/math/Vector.h"
#include "engine/objects/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteAtlas.h"

namespace Quorvane {

class Config final : public SingletonDataAsset<Config> {
 public:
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

  // ---- authored data ----
  struct ColorDefine {
    std::string key_string;
    engine::Color color;
  };
  struct FontDefine {
    Language country = Language::en;
    std::string font;  // font name
  };
  struct MainFont {
    std::string name;
    std::vector<std::string> fallbacks;  // tried in order for characters the font lacks
  };
  // Sizes of the look in reference-resolution pixels.
  struct LookSizes {
    int titleTextSize = 0;
    int bodyTextSize = 0;
    int smallTextSize = 0;
    int margin = 0;
    int buttonMinHeight = 0;
  };

  std::string EquipSuccessColor = "weapon_equip_success";
  std::string EquipFailedColor = "weapon_equip_failed";
  MainFont mainfont;
  std::vector<FontDefine> _fontDefines;
  std::vector<ColorDefine> _textColorDefines;
  std::vector<ColorDefine> _eventTextColorDefines;
  std::vector<ColorDefine> _imageColorDefines;
  std::vector<std::string> loadAtlasStr;  // atlases loaded at start, in order
  LookSizes look;
  // Materials of an enemy's renderer while it is slowed, poisoned, and back to normal.
  engine::Material SlowColdMat;
  engine::Material PoisonMat;
  engine::Material DefaultMat;

  void Bind(engine::Fields& f) override;
  // Builds the colour maps.
  void Load() override;

  engine::Color GetTextColor(std::string_view key) const;
  engine::Color GetImageColor(std::string_view key) const;
  // Background colour of a weapon or card grade: 1 rare, 2 epic, 3 legendary, anything else white.
  engine::Color WeaponGradeColor(int grade) const;
  engine::Color GetCardGradeImg(int grade) const;

  // For ja and tw, moves that language's font to second place in the main font's fallback list, right
  // behind the first name; any other language leaves the list as it is.
  void UpdateFallbackOrder(Language language);

  // ---- atlases ----
  using AtlasCallback = std::function<void(const engine::SpriteAtlas*)>;

  // Becomes the handler of the engine's late-binding atlas requests.
  void Init();
  // Forgets every atlas known so far and loads the start-up atlases (loadAtlasStr); onComplete runs once
  // when the last of them has arrived. An atlas that cannot be loaded is reported and counts as arrived,
  // so the boot goes on with its sprites missing rather than waiting forever.
  void ReLoad(bool slow, std::function<void()> onComplete);
  // True once every start-up atlas of ReLoad has arrived; false before ReLoad.
  bool IsLoadComplete() const { return loadcount == 0; }
  // Hands over the named atlas: at once when loaded, after its load otherwise (one load per atlas,
  // however many requests wait for it).
  void OnAtlasRequest(const std::string& name, AtlasCallback callback);

  // A sprite of one of the start-up atlases, cached by name (a missing name is remembered as null).
  // Only valid once IsLoadComplete.
  const engine::Sprite* GetCommonImg(const std::string& name);
  const engine::Sprite* GetInGameImg(const std::string& name);
  const engine::Sprite* GetFlagImg(const std::string& name);
  const engine::Sprite* GetWeaponImg(const std::string& name);
  const engine::Sprite* GetBgImg(const std::string& name);
  // The currency icon of a currency reward (type 1, index 1 to 4); null for anything else.
  const engine::Sprite* GetRewardImg(int type, int index);
  // The icon of a journey or weapon-pass reward: a weapon (type 3) by its level-1 picture, a content
  // (type 2, index 1 to 4), gems (type 1, index 2) or material (type 1, index 3); null for anything else.
  const engine::Sprite* GetMileStoneImg(int type, int index);

  bool slowGraphic() const { return slowGraphic_; }

 private:
  struct AtlasSlot {
    const engine::SpriteAtlas* atlas = nullptr;
    std::unordered_map<std::string, const engine::Sprite*> cache;
  };
  struct LoadAtlasInfo {
    std::vector<AtlasCallback> callbacks;
    const engine::SpriteAtlas* atlas = nullptr;
    bool arrived = false;  // the load has finished (atlas may still be null when it failed)
  };
  AtlasSlot* SlotOf(const std::string& atlasName);
  const engine::Sprite* SpriteOf(AtlasSlot& slot, const std::string& name);
  void StartAtlasLoad(const std::string& name, bool startUp);
  void AtlasArrived(const std::string& name, const engine::SpriteAtlas* atlas, bool startUp);

  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  using ColorMap = std::unordered_map<std::string, engine::Color, KeyHash, std::equal_to<>>;
  static engine::Color Lookup(const ColorMap& map, std::string_view key);

  ColorMap _textColorDefinesDic;
  ColorMap _imageColorDefinesDic;

  AtlasSlot CommonAtlas, InGameAtlas, StageAtlas, FlagAtlas, WeaponAtlas, BgAtlas;
  std::vector<const engine::SpriteAtlas*> loadedAtlas;
  std::unordered_map<std::string, LoadAtlasInfo> requestLoadAtlas;
  int32_t loadcount = 999;         // start-up atlases still outstanding; 999 until ReLoad
  uint64_t reloadGeneration_ = 0;  // loads started before the latest ReLoad no longer count
  std::function<void()> onLoadComplete_;
  bool slowGraphic_ = false;
};

}  // namespace Quorvane

// Authored forms of Config's records in Config.json. A language is written by its name ("ja") or value.
namespace engine {
template <>
struct FieldCodec<Quorvane::Config::Language> {
  static bool Read(const nlohmann::json& j, Quorvane::Config::Language& v, LoadContext& c, std::string& e);
};
template <>
struct FieldCodec<Quorvane::Config::ColorDefine> {
  static bool Read(const nlohmann::json& j, Quorvane::Config::ColorDefine& v, LoadContext& c, std::string& e);
};
template <>
struct FieldCodec<Quorvane::Config::FontDefine> {
  static bool Read(const nlohmann::json& j, Quorvane::Config::FontDefine& v, LoadContext& c, std::string& e);
};
template <>
struct FieldCodec<Quorvane::Config::MainFont> {
  static bool Read(const nlohmann::json& j, Quorvane::Config::MainFont& v, LoadContext& c, std::string& e);
};
template <>
struct FieldCodec<Quorvane::Config::LookSizes> {
  static bool Read(const nlohmann::json& j, Quorvane::Config::LookSizes& v, LoadContext& c, std::string& e);
};
}  // namespace engine
