#pragma once
// A message with one confirm button and an optional reward card. The confirm button runs OnYes and, with
// ClickHide, closes the popup; without it the popup stays open until its caller hides it. The texts come
// in localised; the button's label comes as a Localize key.

#include <functional>
#include <string>

#include "core/UIAttributes.h"
#include "core/UIBase.h"
#include "engine/bigint/BigInteger.h"
#include "engine/objects/Fields.h"
#include "engine/objects/Ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
struct Sprite;
}  // namespace engine

namespace Quorvane {

class PopupMessage final : public UIBase {
 public:
  static constexpr UIPathAttribute kUIPath{"UI/Popup/PopupMessage"};

  // Authored.
  engine::Ref<engine::Text> textTitle;
  engine::Ref<engine::Text> textMessage;
  engine::Ref<engine::Text> textYesBtn;
  engine::Ref<engine::Button> YesBtn;
  engine::Ref<engine::GameObject> itemCard;
  engine::Ref<engine::Image> itemImage;
  engine::Ref<engine::Text> itemCount;

  std::function<void()> OnYes;
  bool ClickHide = true;

  void Bind(engine::Fields& f) override;
  void OnCreated() override;

  void Show(const std::string& title, const std::string& message, std::function<void()> onYes,
            const std::string& yes_str_key, bool clickHide);
  // With the reward card: the reward's icon (as the reward vocabulary gives it) and its amount.
  void Show(const std::string& title, const std::string& message, int rewardType, int rewardIdx,
            const engine::BigInteger& rewardValue, std::function<void()> onYes, const std::string& yes_str_key,
            bool clickHide, const engine::Sprite* rewardIcon);
  void OnClickYes();

 private:
  using UIBase::Show;
};

}  // namespace Quorvane
