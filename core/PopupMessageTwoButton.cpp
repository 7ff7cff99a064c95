/*
 * Fills a yes/no popup and runs the stored action of the pressed button. Show stores both actions
 * and the close flag for the click handlers that OnCreated attaches; a text or button that is not
 * bound is skipped.
 */
#include "core/PopupMessageTwoButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Quorvane {

void PopupMessageTwoButton::Bind(engine::Fields& f) {
  UIBase::Bind(f);
  f("textTitle", textTitle)("textMessage", textMessage)("YesBtn", YesBtn)("NoBtn", NoBtn);
}

void PopupMessageTwoButton::OnCreated() {
  UIBase::OnCreated();
  if (engine::Button* yes = YesBtn.Get()) yes->onClick.AddListener([this] { OnClickYes(); });
  if (engine::Button* no = NoBtn.Get()) no->onClick.AddListener([this] { OnClickNo(); });
}

void PopupMessageTwoButton::Show(const std::string& title, const std::string& message, std::function<void()> onYes,
                                 std::function<void()> onNo, bool clickHide) {
  if (engine::Text* t = textTitle.Get()) t->text = title;
  if (engine::Text* t = textMessage.Get()) t->text = message;
  OnYes = std::move(onYes);
  OnNo = std::move(onNo);
  ClickHide = clickHide;
}

void PopupMessageTwoButton::OnClickYes() {
  if (OnYes) {
    // Runs a copy, since the action may call Show and replace OnYes while it is still running.
    auto run = OnYes;
    run();
  }
  if (ClickHide) Hide();
}

void PopupMessageTwoButton::OnClickNo() {
  if (OnNo) {
    auto run = OnNo;
    run();
  }
  Hide();
}

}  // namespace Quorvane
