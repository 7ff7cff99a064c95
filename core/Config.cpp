/*
 * Turns the bound asset data into lookups: Bind names the fields, Load builds the colour maps from
 * the define lists and hands the main font's fallbacks to the text renderer, and the colour
 * getters answer from those maps. Load has to follow the binding, because it copies out of the
 * bound lists. ReLoad passes the bound atlas names to the atlas cache. The codecs at the end read
 * the nested records, all but the language one through ReadBoundRecord.
 */
#include "core/Config.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

#include "core/BoundRecord.h"
#include "core/Materials.h"
#include "core/RootServices.h"
#include "engine/log/Log.h"
#include "engine/objects/Engine.h"
#include "engine/render/Fonts.h"

namespace Quorvane {

namespace {
// The text renderer draws with the main font's fallbacks in the order Config gives them.
void ApplyFallbackOrder(const std::vector<std::string>& fallbacks) {
  // With no current engine there is no font service to tell, and the call does nothing.
  if (engine::Engine* engine = engine::Engine::CurrentOrNull()) {
    engine->Service<engine::Fonts>().SetFallbackOrder(fallbacks);
  }
}
}  // namespace

void Config::Bind(engine::Fields& f) {
  f("EquipSuccessColor", EquipSuccessColor)("EquipFailedColor", EquipFailedColor)("mainfont", mainfont)(
      "_fontDefines", _fontDefines)("_textColorDefines", _textColorDefines)(
      "_eventTextColorDefines", _eventTextColorDefines)("_imageColorDefines", _imageColorDefines)(
      "loadAtlasStr", loadAtlasStr)("preloadTemplates", preloadTemplates)("look", look);
  f("SlowColdMat", SlowColdMat)("PoisonMat", PoisonMat)("DefaultMat", DefaultMat);
}

void Config::Load() {
  // emplace leaves an existing key alone, so a repeat is logged and its colour dropped while the
  // filling goes on.
  auto fill = [](ColorMap& map, const std::vector<ColorDefine>& defines, std::string_view list) {
    for (const ColorDefine& d : defines) {
      if (!map.emplace(d.key_string, d.color).second) {
        engine::Log::Error("Config: colour key '{}' of {} is defined twice; the first is kept", d.key_string, list);
      }
    }
  };
  // Emptied first, or a second Load would find the keys of the first and report each of them as a
  // duplicate.
  _textColorDefinesDic.clear();
  fill(_textColorDefinesDic, _textColorDefines, "_textColorDefines");
  // Event colours share the map with the text colours and come second: a key in both lists keeps
  // its colour from _textColorDefines, and the error names _eventTextColorDefines.
  fill(_textColorDefinesDic, _eventTextColorDefines, "_eventTextColorDefines");
  _imageColorDefinesDic.clear();
  fill(_imageColorDefinesDic, _imageColorDefines, "_imageColorDefines");

  const std::pair<const char*, int> sizes[] = {{"titleTextSize", look.titleTextSize},
                                               {"bodyTextSize", look.bodyTextSize},
                                               {"smallTextSize", look.smallTextSize},
                                               {"margin", look.margin},
                                               {"buttonMinHeight", look.buttonMinHeight}};
  for (const auto& [name, value] : sizes) {
    // A bad size is only reported: the value stays as bound and the loop goes on to the next one.
    if (value <= 0) engine::Log::Error("Config: look.{} is {}; it must be a positive size in pixels", name, value);
  }
  ApplyFallbackOrder(mainfont.fallbacks);
}

// An unknown key gives white and no log entry, so a misspelt key shows only as a missing tint.
engine::Color Config::Lookup(const ColorMap& map, std::string_view key) {
  auto it = map.find(key);
  return it == map.end() ? engine::Color::White() : it->second;
}

engine::Color Config::GetTextColor(std::string_view key) const { return Lookup(_textColorDefinesDic, key); }
engine::Color Config::GetImageColor(std::string_view key) const { return Lookup(_imageColorDefinesDic, key); }

// Grades 1 to 3 have a colour; any other, such as 0 or 4, is white without a lookup. The colours
// come from the image map, so these three are white as well until Load has filled it.
engine::Color Config::WeaponGradeColor(int grade) const {
  switch (grade) {
    case 1:
      return GetImageColor("BgColor_Grade_Rare");
    case 2:
      return GetImageColor("BgColor_Grade_Epic");
    case 3:
      return GetImageColor("BgColor_Grade_Legendary");
    default:
      return engine::Color::White();
  }
}

engine::Color Config::GetCardGradeImg(int grade) const { return WeaponGradeColor(grade); }

// The meaning of index depends on type: a key for the weapon image table, a ContentsIdx or a
// CurrencyID. A pair with no picture gives null, so callers must allow for it.
const engine::Sprite* Config::GetMileStoneImg(int type, int index) {
  switch (static_cast<RewardType>(type)) {
    case RewardType::Weapon: {
      const std::optional<std::string> image = RootServices::Get().Service<IWeaponImageTable>().WeaponImage(index, 1);
      return image ? GetWeaponImg(*image) : nullptr;
    }
    case RewardType::Contents:
      switch (static_cast<ContentsIdx>(index)) {
        case ContentsIdx::Training:
          return GetCommonImg("Common_Icon_MileStone_Workshop");
        case ContentsIdx::SkillCard:
          return GetCommonImg("Common_Icon_MileStone_Card");
        case ContentsIdx::HardMode:
          return GetCommonImg("Common_Icon_MileStone_Tier02");
        case ContentsIdx::StartWeapon:
          return GetCommonImg("Common_Icon_MileStone_Weaponshop");
      }
      // Reached when index matches none of the four cases, as the inner switch has no default.
      return nullptr;
    case RewardType::Currency:
      if (index == static_cast<int>(CurrencyID::Material)) return GetCommonImg("Common_Icon_MileStone_Mineral");
      if (index == static_cast<int>(CurrencyID::Cash)) return GetCommonImg("Common_Icon_MileStone_Gem");
      return nullptr;
    default:
      return nullptr;
  }
}

// Moves the language's own font to second place: with fallbacks {A, B, C} and C defined for ja,
// the list becomes {A, C, B}. The change is made in mainfont itself, so a later call for another
// language starts from the moved order and does not restore the old one.
void Config::UpdateFallbackOrder(Language language) {
  if (language != Language::ja && language != Language::tw) return;
  auto define = std::find_if(_fontDefines.begin(), _fontDefines.end(),
                             [language](const FontDefine& d) { return d.country == language; });
  if (define == _fontDefines.end()) return;
  std::vector<std::string>& list = mainfont.fallbacks;
  // Taken out before the insert so that the font is not listed twice. The insert position is
  // worked out from the shortened list: if the font was the only entry, the size is now 0 and it
  // goes in at the front.
  if (auto it = std::find(list.begin(), list.end(), define->font); it != list.end()) list.erase(it);
  // Behind the first name; an empty list simply gets the font.
  list.insert(list.begin() + std::min<size_t>(1, list.size()), define->font);
  ApplyFallbackOrder(list);
}

// Needs loadAtlasStr to be bound already. With an empty list onComplete runs before this returns.
void Config::ReLoad(bool slow, std::function<void()> onComplete) {
  slowGraphic_ = slow;
  atlases_.ReLoad(loadAtlasStr, std::move(onComplete));
}

// Only currencies have a picture here, for index 1 to 4; other types and numbers give null.
const engine::Sprite* Config::GetRewardImg(int type, int index) {
  if (type != static_cast<int>(RewardType::Currency)) return nullptr;
  switch (index) {
    case 1:
      return GetCommonImg("Common_Icon_Goods_GameMoney");
    case 2:
      return GetCommonImg("Common_Icon_Goods_Gem");
    case 3:
      return GetCommonImg("Common_Icon_Goods_Mineral");
    case 4:
      return GetCommonImg("Common_Icon_Goods_Candy");
    default:
      return nullptr;
  }
}

}  // namespace Quorvane

namespace engine {

using Quorvane::Config;

// Takes a name or a number. An unknown name fails before v is written, so the field keeps its
// former value.
bool FieldCodec<Config::Language>::Read(const nlohmann::json& j, Config::Language& v, LoadContext& c, std::string& e) {
  if (j.is_string()) {
    auto parsed = Config::ParseLanguage(j.get<std::string>());
    if (!parsed) return e = "unknown language '" + j.get<std::string>() + "'", false;
    v = *parsed;
    return true;
  }
  int32_t raw = 0;
  // The integer codec's own message is replaced, since a name would have been accepted here too.
  if (!FieldCodec<int32_t>::Read(j, raw, c, e)) return e = "expected a language name or value", false;
  v = static_cast<Config::Language>(raw);
  return true;
}

// True means only that the JSON was an object: mistakes in its fields go to the load context, not
// into e.
bool FieldCodec<Config::ColorDefine>::Read(const nlohmann::json& j, Config::ColorDefine& v, LoadContext& c,
                                           std::string& e) {
  return Quorvane::ReadBoundRecord(j, c, e, [&v](Fields& f) { f("key_string", v.key_string)("color", v.color); });
}

// country goes through the language codec above, so it may be a name or a number.
bool FieldCodec<Config::FontDefine>::Read(const nlohmann::json& j, Config::FontDefine& v, LoadContext& c,
                                          std::string& e) {
  return Quorvane::ReadBoundRecord(j, c, e, [&v](Fields& f) { f("country", v.country)("font", v.font); });
}

bool FieldCodec<Config::MainFont>::Read(const nlohmann::json& j, Config::MainFont& v, LoadContext& c, std::string& e) {
  return Quorvane::ReadBoundRecord(j, c, e, [&v](Fields& f) { f("name", v.name)("fallbacks", v.fallbacks); });
}

// The sizes are not range-checked while being read; Load reports those that are zero or negative.
bool FieldCodec<Config::LookSizes>::Read(const nlohmann::json& j, Config::LookSizes& v, LoadContext& c,
                                         std::string& e) {
  return Quorvane::ReadBoundRecord(j, c, e, [&v](Fields& f) {
    f("titleTextSize", v.titleTextSize)("bodyTextSize", v.bodyTextSize)("smallTextSize", v.smallTextSize)(
        "margin", v.margin)("buttonMinHeight", v.buttonMinHeight);
  });
}

}  // namespace engine
