#pragma once
// The forced-update popup: asks the player to update, offers the store page, and lets the boot go on when
// it is closed (the update is urged, not enforced). The screen manager's show and hide sequence takes it
// over when screens get their common base.

#include <functional>

#include "engine/objects/Component.h"
#include "engine/objects/Fields.h"
#include "engine/objects/Ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Quorvane {

class PopupUpdate final : public engine::Component {
 public:
  static constexpr const char* kAddress = "UI/Popup/PopupUpdate";

  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::Button> hideBtn;
  engine::Ref<engine::Button> updateBtn;
  engine::Ref<engine::Text> gemText;  // part of the template; not used
  std::function<void(bool)> action;

  void Bind(engine::Fields& f) override;
  void Awake() override;

  void Init(std::function<void(bool)> onClose) { action = std::move(onClose); }
  // Opens the store page; the popup stays open.
  void GoUpdate();
  void OnClickHide();
};

}  // namespace Quorvane
