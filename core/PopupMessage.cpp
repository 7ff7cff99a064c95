/*
 * Fills a one-button popup and runs its stored action on confirm. OnCreated attaches the click
 * handler; each Show replaces the texts, the action and the close flag, and OnClickYes reads what
 * the last Show left. The longer Show builds on the shorter one and adds the reward card.
 */
#include "core/PopupMessage.h"

#include "core/LocalizedText.h"
#include "core/QvUtility.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quorvane {

void PopupMessage::Bind(engine::Fields& f) {
  UIBase::Bind(f);
  f("textTitle", textTitle)("textMessage", textMessage)("textYesBtn", textYesBtn)("YesBtn", YesBtn);
  f("itemCard", itemCard)("itemImage", itemImage)("itemCount", itemCount);
}

void PopupMessage::OnCreated() {
  UIBase::OnCreated();
  if (engine::Button* yes = YesBtn.Get()) yes->onClick.AddListener([this] { OnClickYes(); });
}

void PopupMessage::Show(const std::string& title, const std::string& message, std::function<void()> onYes,
                        const std::string& yes_str_key, bool clickHide) {
  if (engine::Text* t = textTitle.Get()) t->text = title;
  if (engine::Text* t = textMessage.Get()) t->text = message;
  if (engine::Text* t = textYesBtn.Get()) t->text = LocalizedText(yes_str_key);
  OnYes = std::move(onYes);
  ClickHide = clickHide;
  // Switched off here so that the card of an earlier reward message does not stay on a plain one.
  QvUtility::SetActiveCheck(itemCard, false);
}

void PopupMessage::Show(const std::string& title, const std::string& message, int rewardType, int rewardIdx,
                        const engine::BigInteger& rewardValue, std::function<void()> onYes,
                        const std::string& yes_str_key, bool clickHide, const engine::Sprite* rewardIcon) {
  (void)rewardType;
  (void)rewardIdx;
  Show(title, message, std::move(onYes), yes_str_key, clickHide);
  // Must follow the shorter Show, which has just switched the card off.
  QvUtility::SetActiveCheck(itemCard, true);
  // A null rewardIcon is assigned too, so an earlier reward's icon does not remain.
  if (engine::Image* image = itemImage.Get()) image->sprite = rewardIcon;
  if (engine::Text* t = itemCount.Get()) t->text = QvUtility::CalculateMoneyToString(rewardValue);
}

void PopupMessage::OnClickYes() {
  // An empty action is allowed; the button then only closes the popup, if ClickHide is set.
  if (OnYes) {
    auto run = OnYes;  // the action may open this popup again and replace it
    run();
  }
  if (ClickHide) Hide();
}

}  // namespace Quorvane
