#pragma once
// The weapon information popup: one weapon at one level with its previous and next level (a level the
// weapon book does not hold yet shows locked). Opened from the pieces and from lobby screens; a missing
// WeaponInfo row leaves the texts as they were.

#include <cstdint>

#include "core/UIAttributes.h"
#include "core/UIBase.h"
#include "engine/objects/Fields.h"
#include "engine/objects/Ref.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Quorvane {

struct WeaponInfoData;

class PopupWeaponInfo final : public UIBase {
 public:
  static constexpr UIPathAttribute kUIPath{"UI/Popup/PopupWeaponInfo"};

  // One weapon picture: the current, the previous or the next level.
  struct WeaponInfoImg {
    engine::Ref<engine::GameObject> ImageObj;
    engine::Ref<engine::Image> WeaponImg;
    engine::Ref<engine::Image> GradeImg;
    engine::Ref<engine::Text> LevelText;
    engine::Ref<engine::GameObject> LockObj;
  };

  // ---- authored ----
  WeaponInfoImg CurObj;
  WeaponInfoImg BeforeObj;
  WeaponInfoImg AfterObj;
  engine::Ref<engine::Text> WeaponNameText;
  engine::Ref<engine::Text> DamageText;
  engine::Ref<engine::Text> WeaponSpeedText;
  engine::Ref<engine::Text> WeaponTypeNameText;
  engine::Ref<engine::Text> DescText;
  engine::Ref<engine::Text> DescTypeText;

  void Bind(engine::Fields& f) override;
  void Set(int32_t weaponidx, int32_t level);

  // The text colour key of a weapon's effect type; empty where the texts keep their colour.
  static const char* TypeColorKey(int32_t type);

 private:
  static void ShowRow(const WeaponInfoImg& img, const WeaponInfoData& row);
};

}  // namespace Quorvane

namespace engine {
// {"ImageObj": "#Path", "WeaponImg": "#Path", "GradeImg": "#Path", "LevelText": "#Path", "LockObj": "#Path"}
template <>
struct FieldCodec<Quorvane::PopupWeaponInfo::WeaponInfoImg> {
  static bool Read(const nlohmann::json& j, Quorvane::PopupWeaponInfo::WeaponInfoImg& v, LoadContext& c,
                   std::string& e);
};
}  // namespace engine
