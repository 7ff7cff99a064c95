#pragma once
// The forced-update popup: asks the player to update, offers the store page, and lets the boot go on when
// it is closed (the update is urged, not enforced). Its close and hide buttons both close it and report
// true to `action`; the store button leaves it open.

#include <functional>

#include "core/UIAttributes.h"
#include "core/UIBase.h"
#include "engine/objects/Fields.h"
#include "engine/objects/Ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Quorvane {

class PopupUpdate final : public UIBase {
 public:
  static constexpr UIPathAttribute kUIPath{"UI/Popup/PopupUpdate"};

  engine::Ref<engine::Button> hideBtn;
  engine::Ref<engine::Button> updateBtn;
  engine::Ref<engine::Text> gemText;  // part of the template; not used
  std::function<void(bool)> action;

  void Bind(engine::Fields& f) override;
  // Binds the buttons itself instead of the base's close-to-hide.
  void OnCreated() override;

  void Init(std::function<void(bool)> onClose) { action = std::move(onClose); }
  // Opens the store page; the popup stays open.
  void GoUpdate();
  void OnClickHide();
};

}  // namespace Quorvane
