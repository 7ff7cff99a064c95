#pragma once
// A yes/no question. Yes runs OnYes and, with ClickHide, closes the popup; no runs OnNo and always closes
// it. The actions stay until the next Show replaces them.

#include <functional>
#include <string>

#include "core/UIAttributes.h"
#include "core/UIBase.h"
#include "engine/objects/Fields.h"
#include "engine/objects/Ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Quorvane {

class PopupMessageTwoButton final : public UIBase {
 public:
  static constexpr UIPathAttribute kUIPath{"UI/Popup/PopupMessageTwoButton"};

  // Authored.
  engine::Ref<engine::Text> textTitle;
  engine::Ref<engine::Text> textMessage;
  engine::Ref<engine::Button> YesBtn;
  engine::Ref<engine::Button> NoBtn;

  std::function<void()> OnYes;
  std::function<void()> OnNo;
  bool ClickHide = true;

  void Bind(engine::Fields& f) override;
  void OnCreated() override;

  void Show(const std::string& title, const std::string& message, std::function<void()> onYes,
            std::function<void()> onNo, bool clickHide);
  void OnClickYes();
  void OnClickNo();

 private:
  using UIBase::Show;
};

}  // namespace Quorvane
