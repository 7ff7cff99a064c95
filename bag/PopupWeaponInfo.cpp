/*
 * Fills the info popup for one weapon at one level and shows the levels just below and above it
 * for comparison. Set looks up the three rows, writes the texts and colours of the current one,
 * and sends it and its neighbours through the same ShowRow. Missing rows, widgets and config are
 * skipped one by one, so the rest is still filled in.
 */
#include "bag/PopupWeaponInfo.h"

#include <string>

#include "core/Config.h"
#include "core/CoreRows.h"
#include "core/Localize.h"
#include "core/LocalizeExtention.h"
#include "core/NumberText.h"
#include "core/RootSystemOf.h"
#include "data/Rows.h"
#include "data/tables/WeaponInfoData.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/WeaponBookSystem.h"

namespace Quorvane {

void PopupWeaponInfo::Bind(engine::Fields& f) {
  UIBase::Bind(f);
  f("CurObj", CurObj)("BeforeObj", BeforeObj)("AfterObj", AfterObj)("WeaponNameText", WeaponNameText);
  f("DamageText", DamageText)("WeaponSpeedText", WeaponSpeedText)("WeaponTypeNameText", WeaponTypeNameText);
  f("DescText", DescText)("DescTypeText", DescTypeText);
}

// Never returns null, which Set relies on when it reads the first character. An empty key means no
// colour change.
const char* PopupWeaponInfo::TypeColorKey(int32_t type) {
  switch (type) {
    case 2:
      return "TextColor_Heal";
    case 3:
      return "TextColor_Shield";
    case 9:
      return "TextColor_Money";
    case 1:
    case 4:
    case 5:
    case 6:
    case 8:
      return "TextColor_ATK";
    default:
      return "";  // knock-back and unknown effects keep the text's colour
  }
}

// Set calls this from a lambda that does not capture this, so it has to stay static. Without a
// Config the level text is still written, while picture and grade colour are left alone.
void PopupWeaponInfo::ShowRow(const WeaponInfoImg& img, const WeaponInfoData& row) {
  Config* config = Config::Instance();
  if (engine::Image* weapon = img.WeaponImg.Get(); weapon != nullptr && config != nullptr) {
    weapon->sprite = config->GetWeaponImg(row.image);
  }
  if (engine::Image* grade = img.GradeImg.Get(); grade != nullptr && config != nullptr) {
    grade->color = config->WeaponGradeColor(row.grade);
  }
  if (engine::Text* level = img.LevelText.Get()) {
    level->text = LocalizeExtention::GetFormat(CoreRows::Texts(), "str_level_item", row.level);
  }
}

void PopupWeaponInfo::Set(int32_t weaponidx, int32_t level) {
  const WeaponInfoData* row = Rows::Weapon(weaponidx, level);
  // No row is found past either end of the weapon's levels, and the null then hides that
  // neighbour.
  const WeaponInfoData* next = Rows::Weapon(weaponidx, level + 1);
  const WeaponInfoData* previous = Rows::Weapon(weaponidx, level - 1);
  const Localize* texts = CoreRows::Texts();
  if (row != nullptr) {
    if (engine::Text* t = WeaponNameText.Get()) t->text = LocalizeExtention::GetString(texts, row->name);
    if (engine::Text* t = DamageText.Get()) {
      // The second value is shown where there is one, otherwise the first: values 3, 40 show 40, a
      // single 25 shows 25, and an empty list shows 0.
      const size_t at = row->value.size() > 1 ? 1 : 0;
      t->text = row->value.empty() ? std::string("0") : std::to_string(row->value[at]);
    }
    if (engine::Text* t = WeaponSpeedText.Get()) {
      // The table keeps the cooldown in hundredths of a second, so 150 becomes 1.5.
      t->text = NumberText::Float(static_cast<float>(row->cooltime) / 100.0f) + "s";
    }
    if (engine::Text* t = DescText.Get()) t->text = LocalizeExtention::GetString(texts, row->desc);
    if (engine::Text* t = DescTypeText.Get()) {
      // Category 1 texts are used as they are; the others are formats filled with the first value.
      // With values 3, 40 this text gets the 3 while the damage text shows 40.
      const int32_t first = row->value.empty() ? 0 : row->value[0];
      t->text = row->category == 1 ? LocalizeExtention::GetString(texts, row->type_desc)
                                   : LocalizeExtention::GetFormat(texts, row->type_desc, first);
    }
    ShowRow(CurObj, *row);
    if (engine::Text* t = WeaponTypeNameText.Get()) t->text = LocalizeExtention::GetString(texts, row->type_desc_2);
    // The last type in the list decides the colour: types 1, 3 give the shield colour, not the
    // attack one.
    const char* colorKey = row->type.empty() ? "" : TypeColorKey(row->type.back());
    Config* config = Config::Instance();
    if (*colorKey != '\0' && config != nullptr) {
      const engine::Color color = config->GetTextColor(colorKey);
      if (engine::Text* t = DamageText.Get()) t->color = color;
      if (engine::Text* t = WeaponTypeNameText.Get()) t->color = color;
    }
  }
  const WeaponBookSystem* book = RootSystemOf<WeaponBookSystem>();
  const auto showNeighbour = [book, weaponidx](const WeaponInfoImg& img, const WeaponInfoData* neighbour) {
    // Runs before the null test, so a neighbour left from an earlier Set disappears when this
    // weapon has none.
    if (engine::GameObject* object = img.ImageObj.Get()) object->SetActive(neighbour != nullptr);
    if (neighbour == nullptr) return;
    ShowRow(img, *neighbour);
    if (engine::GameObject* lock = img.LockObj.Get()) {
      // The lock is hidden only if the book has an entry for the weapon at the neighbour's level;
      // without a book it is shown.
      lock->SetActive(book == nullptr || book->FindWeaponData(weaponidx, neighbour->level) == nullptr);
    }
  };
  showNeighbour(AfterObj, next);
  showNeighbour(BeforeObj, previous);
}

}  // namespace Quorvane

namespace engine {

// Lets Bind load each WeaponInfoImg as one nested record. The quoted names are the keys looked up
// in the JSON, so renaming one here means renaming it in the authored data.
bool FieldCodec<Quorvane::PopupWeaponInfo::WeaponInfoImg>::Read(const nlohmann::json& j,
                                                                Quorvane::PopupWeaponInfo::WeaponInfoImg& v,
                                                                LoadContext& c, std::string& e) {
  return ReadRecord(j, c, e, [&v](Fields& f) {
    f("ImageObj", v.ImageObj)("WeaponImg", v.WeaponImg)("GradeImg", v.GradeImg)("LevelText", v.LevelText);
    f("LockObj", v.LockObj);
  });
}

}  // namespace engine
