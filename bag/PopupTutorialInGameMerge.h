#pragma once
// The merge tutorial popup of the very first run: hiding it (its close button) reports the start of
// play ("m_start"); the battle's close action then fills the tray and opens the first night.

#include "core/UIAttributes.h"
#include "core/UIBase.h"

namespace Quorvane {

class PopupTutorialInGameMerge final : public UIBase {
 public:
  static constexpr UIPathAttribute kUIPath{"UI/Popup/PopupTutorialInGameMerge"};
  void Hide() override;
};

}  // namespace Quorvane
