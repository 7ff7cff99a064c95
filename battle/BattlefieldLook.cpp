/*
 * Paints the scenery by looking up colour keys in Config and swaps the stage's weather object.
 * SetStageLook only stores the two day keys; nothing changes on screen until SetGroundColours or
 * DayAndNight reads them, so it has to run before either of them. Weather takes its own path: it
 * is built asynchronously and may arrive after the owner has gone.
 */
#include "battle/BattlefieldLook.h"

#include <optional>
#include <string>

#include "core/Config.h"
#include "core/QvUtility.h"
#include "data/Rows.h"
#include "data/tables/StageInfoData.h"
#include "engine/assets/Assets.h"
#include "engine/objects/Component.h"
#include "engine/objects/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/SpriteTweens.h"

namespace Quorvane {
namespace {

// Without a Config the colour is white.
engine::Color ImageColor(const std::string& key) {
  const Config* config = Config::Instance();
  return config != nullptr ? config->GetImageColor(key) : engine::Color::White();
}

}  // namespace

void BattlefieldLook::SetStageLook(int32_t stage) {
  const StageInfoData* row = Rows::Stage(stage);
  if (row == nullptr) return;
  // Decoration 3 gives the keys "BgColor_Deco_03" and "BgColor_Ground_03".
  DayDecoColor = "BgColor_Deco_0" + std::to_string(row->stage_deco);
  DayGroundColor = "BgColor_Ground_0" + std::to_string(row->stage_deco);
}

void BattlefieldLook::LoadWeather(int32_t stage) {
  // One weather at a time, also when a run starts without the last one's end.
  ClearWeather();
  const StageInfoData* row = Rows::Stage(stage);
  if (row == nullptr || row->stage_weather.empty()) return;
  // The look is part of its owner: the owner's handle tells whether it is still there.
  engine::Engine::Current().assets().InstantiateAsync(
      row->stage_weather, engine::Ref<engine::GameObject>(owner_.gameObject()), std::nullopt,
      [owner = engine::Ref<engine::Component>(&owner_), this](engine::GameObject* weather) {
        // The owner is checked before any member is touched: this object lives inside it, so the
        // captured this dangles once the owner is destroyed.
        if (owner.Get() == nullptr || weather == nullptr) return;
        weather->SetActive(true);
        WeatherObj = weather;
      });
}

void BattlefieldLook::ClearWeather() {
  if (engine::GameObject* weather = WeatherObj.Get()) engine::Object::Destroy(weather);
  // Dropping the handle makes a second call do nothing.
  WeatherObj = nullptr;
}

void BattlefieldLook::SetGroundColours(bool isday, float duration) {
  const engine::Color ground = ImageColor(isday ? DayGroundColor : "BgColor_Ground_Night");
  const engine::Color deco = ImageColor(isday ? DayDecoColor : "BgColor_Deco_Night");
  const engine::Color player = isday ? engine::Color::White() : ImageColor("BgColor_Deco_Night");
  auto paint = [duration](engine::SpriteRenderer* sprite, engine::Color colour) {
    if (sprite == nullptr) return;
    // A duration of zero or less sets the colour directly and starts no tween.
    if (duration <= 0)
      sprite->color = colour;
    else
      engine::ColorTo(sprite, colour, duration);
  };
  paint(GroundSprite.Get(), ground);
  for (const auto& ref : DecoList) paint(ref.Get(), deco);
  // Skipped only for an immediate change to night; a timed change in either direction paints these
  // images too.
  if (duration > 0 || isday)
    for (const auto& ref : PlayerImgList) paint(ref.Get(), player);
}

void BattlefieldLook::DayAndNight(bool isday) {
  SetCampFire(!isday);
  SetGroundColours(isday, backgroundtime);
}

void BattlefieldLook::SetCampFire(bool lit) { QvUtility::SetActiveCheck(CampFireObj, lit); }

}  // namespace Quorvane
