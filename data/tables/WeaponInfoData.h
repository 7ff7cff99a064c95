#pragma once
// One weapon at one level. type and value are parallel lists: the effects, in the order they are tried.

#include <cstdint>
#include <string>
#include <vector>

#include "core/TableColumns.h"

namespace Quorvane {

struct WeaponInfoData {
  int32_t weapon_idx = 0;       // the weapon id
  int32_t level = 0;            // 1 to 3
  int32_t normal_type = 0;      // 1: a basic weapon, owned from the start
  int32_t category = 0;         // 1: type_desc shown as it is; otherwise formatted with value[0]
  int32_t grade = 0;            // 1 rare, 2 epic, 3 legendary
  int32_t target = 0;           // whom it aims at: 1 closest .. 5 random, 11 the player itself
  int32_t projectiel_spd = 0;   // projectile speed, hundredths of a world unit per second
  int32_t weapon_type = 0;      // the piece's shape (Config::WeaponItemType)
  std::string ingame_img;       // sprite of the dropped piece in the battle
  std::string bullet_img;       // sprite of the projectile
  std::string image;            // sprite of the piece on the board
  std::vector<int32_t> type;    // effects (Config::WeaponStatusType)
  std::vector<int32_t> value;   // one value per effect
  int32_t cooltime = 0;         // firing interval, hundredths of a second
  int32_t price = 0;            // money paid when the piece is sold
  std::vector<int32_t> offset;  // picture offset on the board (x;y)
  int32_t atk_type = 0;         // projectile move type: 1 straight, 2 arc, 3 marker hop, 4 arrow
  std::string name;             // text key of the weapon name
  int32_t equip_order = 0;      // -1: drawn beneath the other pieces
  std::string desc;             // text key of the description
  int32_t special_value = 0;    // chance or duration of the special effect, hundredths
  int32_t special_value_2 = 0;  // second effect parameter, hundredths
  std::string sfx;              // sound key played when it fires
  std::string type_desc;        // text key of the type text
  std::string type_desc_2;      // text key of the second type text

  void Bind(TableColumns& c) {
    c("weapon_idx", weapon_idx, AtLeast(1))("level", level, Range(1, 3))("normal_type", normal_type, Range(0, 1));
    c("category", category, Range(1, 2))("grade", grade, Range(1, 3))("target", target, Range(1, 11));
    c("projectiel_spd", projectiel_spd, Range(0, 10000))("weapon_type", weapon_type, Range(1, 45));
    c("ingame_img", ingame_img, Sprite("Atlas_InGame"))("bullet_img", bullet_img, Sprite("Atlas_InGame"));
    c("image", image, Sprite("Atlas_UI_Weapon"))("type", type, Range(1, 303))("value", value, Range(1, 10000));
    c("cooltime", cooltime, Range(10, 10000))("price", price, Range(0, 100000))("offset", offset, Range(-500, 500));
    c("atk_type", atk_type, Range(1, 4))("name", name)("equip_order", equip_order, Range(-1, 100))("desc", desc);
    c("special_value", special_value, Range(0, 10000))("special_value_2", special_value_2, Range(0, 10000));
    c("sfx", sfx)("type_desc", type_desc)("type_desc_2", type_desc_2);
  }
};

}  // namespace Quorvane
