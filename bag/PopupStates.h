#pragma once
// The stat sheet: one row per player stat with its effective value, made of the equipped skill cards, the
// training-room upgrades, the run's foods and the character's base row, and the list of the run's foods
// (shown only while a battle runs; a placeholder when the run has none). The game is paused while the
// sheet is shown and goes back to the speed chosen on the bag screen when it hides. It is filled once per
// Init and does not follow later changes while open. Food rows are pooled: hidden at each Init, shown
// again as needed, never destroyed.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bag/FoodStateComponent.h"
#include "bag/StateComponent.h"
#include "bag/StateFoodComponent.h"
#include "core/UIAttributes.h"
#include "core/UIBase.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Quorvane {

struct PlayerCharInfoData;

class PopupStates final : public UIBase {
 public:
  static constexpr UIPathAttribute kUIPath{"UI/Page/PopupStates"};
  static constexpr const char* kFoodRowTemplate = "UI/Component/FoodStateRow";

  // What a stat's value is made of. card and training answer the buff id with the multiplier flag (1 for
  // a multiplier and 0 otherwise when the player has none); food the run's food value of a food id.
  struct Inputs {
    std::function<double(int32_t, bool)> card;
    std::function<double(int32_t, bool)> training;
    std::function<double(int32_t)> food;
    const PlayerCharInfoData* player = nullptr;
    float attackRadius = 0;  // InGameUnitSystem.player_attack_radious
    float arrangeBase = 0;   // UnitSystem.arrange_base
  };
  struct StatText {
    std::string value;    // the number as the row shows it
    std::string textKey;  // the localised format it fills
  };
  // The row of buff id k; nullopt for ids without a formula, and for rows that need the character's base
  // row when there is none.
  static std::optional<StatText> StatRow(int32_t k, const Inputs& in);
  // The game's own inputs.
  static Inputs GameInputs();

  // ---- authored ----
  std::vector<engine::Ref<StateComponent>> BuffValueList;
  engine::Ref<engine::GameObject> FoodRoot;
  engine::Ref<engine::GameObject> NoneFoodObj;
  engine::Ref<engine::Transform> CachedRoot;
  std::string FoodRowTemplate = kFoodRowTemplate;
  std::vector<engine::Ref<FoodStateComponent>> CachedComponents;

  void Bind(engine::Fields& f) override;
  void OnActivated() override;
  void OnHideAfter() override;

  void Init();

 private:
  FoodStateComponent* TakeFoodRow();
};

}  // namespace Quorvane
