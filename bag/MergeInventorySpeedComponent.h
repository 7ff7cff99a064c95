#pragma once
// The game-speed selector of the bag screen: seven speed steps, of which the player may pick up to the
// level of the training-room upgrade InGameSpeedUp (level 1 or no upgrade: only the first). The chosen
// step is one value for every selector (a class-wide field), kept in the run snapshot's speed setting,
// which outlives runs. Init applies the stored step and shows it with one decimal ("x1.5"); the arrows
// show theirs with two ("x1.50"). Shown only from stage 3 on.

#include <array>
#include <cstdint>

#include "core/ConfigEnums.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Quorvane {

class MergeInventorySpeedComponent final : public engine::Component {
 public:
  static constexpr std::array<float, 7> TempIntList = {1.0f, 1.5f, 1.75f, 2.0f, 2.25f, 2.5f, 3.0f};
  // The training-room upgrade that opens the steps.
  static constexpr int32_t kInGameSpeedUp = static_cast<int32_t>(ConfigEnums::WorkShopIdx::InGameSpeedUp);
  static constexpr int32_t kFirstStage = 3;  // the selector shows from this stage on

  // The selected step, shared by every selector.
  static int32_t count;

  // ---- authored ----
  engine::Ref<engine::Button> LeftBtn;
  engine::Ref<engine::Button> RightBtn;
  engine::Ref<engine::Text> SpeedText;

  // The highest step the player may pick.
  int32_t levelcount = 0;

  void Bind(engine::Fields& f) override;
  void Awake() override;

  void Init();
  void OnClickLeft();
  void OnClickRight();

  // The step stored in the run data, within the list.
  static int32_t StoredStep();

 private:
  void Apply(int32_t step, bool twoDecimals);
  // An arrow that would change nothing cannot be pressed.
  void RefreshArrows();
};

}  // namespace Quorvane
