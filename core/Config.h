#pragma once
// The presentation data asset (assets/data/Config.json): named text and image colours, the per-language
// fonts and the main font's fallback list, the five sprite atlases loaded at start (and any other atlas
// on request, through the engine's late-binding hook), the tint materials of slowed and poisoned enemies,
// and the look's sizes. The atlases themselves are kept by its AtlasCache; Config answers for them. It is
// also the scope through which every subsystem names the shared enumerations (ConfigEnums).
// A colour key without an entry gives white, so a missing key shows up on screen but never fails.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/AtlasCache.h"
#include "core/ConfigEnums.h"
#include "core/SingletonDataAsset.h"
#include "engine/math/Vector.h"
#include "engine/objects/Fields.h"
#include "engine/render/Material.h"

namespace Quorvane {

class Config final : public SingletonDataAsset<Config>, public ConfigEnums {
 public:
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
  // Templates read while the boot's loading overlay is up, so the first build of the large screens a run
  // opens (the bag screen above all) costs no file read and parse in the battle.
  std::vector<std::string> preloadTemplates;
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
  using AtlasCallback = AtlasCache::AtlasCallback;

  // Becomes the handler of the engine's late-binding atlas requests.
  void Init() { atlases_.HandleEngineRequests(); }
  // Forgets every atlas known so far and loads the start-up atlases (loadAtlasStr); onComplete runs once
  // when the last of them has arrived. An atlas that cannot be loaded is reported and counts as arrived,
  // so the boot goes on with its sprites missing rather than waiting forever.
  void ReLoad(bool slow, std::function<void()> onComplete);
  // True once every start-up atlas of ReLoad has arrived; false before ReLoad.
  bool IsLoadComplete() const { return atlases_.IsLoadComplete(); }
  // Hands over the named atlas: at once when loaded, after its load otherwise (one load per atlas,
  // however many requests wait for it).
  void OnAtlasRequest(const std::string& name, AtlasCallback callback) {
    atlases_.OnAtlasRequest(name, std::move(callback));
  }

  // A sprite of one of the start-up atlases, cached by name (a missing name is remembered as null).
  // Only valid once IsLoadComplete.
  const engine::Sprite* GetCommonImg(const std::string& name) { return atlases_.Get(AtlasCache::Slot::Common, name); }
  const engine::Sprite* GetInGameImg(const std::string& name) { return atlases_.Get(AtlasCache::Slot::InGame, name); }
  const engine::Sprite* GetFlagImg(const std::string& name) { return atlases_.Get(AtlasCache::Slot::Flag, name); }
  const engine::Sprite* GetWeaponImg(const std::string& name) { return atlases_.Get(AtlasCache::Slot::Weapon, name); }
  const engine::Sprite* GetBgImg(const std::string& name) { return atlases_.Get(AtlasCache::Slot::Bg, name); }
  // The currency icon of a currency reward (type 1, index 1 to 4); null for anything else.
  const engine::Sprite* GetRewardImg(int type, int index);
  // The icon of a journey or weapon-pass reward: a weapon (type 3) by its level-1 picture, a content
  // (type 2, index 1 to 4), gems (type 1, index 2) or material (type 1, index 3); null for anything else.
  const engine::Sprite* GetMileStoneImg(int type, int index);

  bool slowGraphic() const { return slowGraphic_; }

 private:
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  using ColorMap = std::unordered_map<std::string, engine::Color, KeyHash, std::equal_to<>>;
  static engine::Color Lookup(const ColorMap& map, std::string_view key);

  ColorMap _textColorDefinesDic;
  ColorMap _imageColorDefinesDic;
  AtlasCache atlases_;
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
