#pragma once
// The return-to-run popup of the battle scene's start-up: when the save holds an unfinished run the
// player continues it from the last wave it started, by day with the saved pieces and foods, or discards
// it. Both buttons close the popup, which lets the start-up queue go on.

#include <cstdint>

#include "core/UIAttributes.h"
#include "core/UIBase.h"
#include "engine/objects/Ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Quorvane {

class PopupWelcomeBack final : public UIBase {
 public:
  static constexpr UIPathAttribute kUIPath{"UI/Page/PopupWelcomeBack"};

  engine::Ref<engine::Button> RestartBtn;  // continue
  engine::Ref<engine::Button> CloseBtn;    // discard, as the base's close button does
  engine::Ref<engine::Text> WaveText;

  void Bind(engine::Fields& f) override;
  void OnCreated() override;

  // Shows the saved wave ("str_ingame_wave_num").
  void Set(int32_t waveidx);
  void OnClickRestart();
  void OnClickClose();
};

}  // namespace Quorvane
