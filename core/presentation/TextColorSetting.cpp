/*
 * Start looks the colour up and hands it to SetTextColor, which can also be called directly and
 * does nothing without a Text.
 */
#include "core/presentation/TextColorSetting.h"

#include "core/Config.h"
#include "engine/ui/Text.h"

namespace Quorvane {

void TextColorSetting::Start() {
  const Config* config = Config::Instance();
  if (keyColor.empty() || config == nullptr) return;
  SetTextColor(config->GetTextColor(keyColor));
}

void TextColorSetting::SetTextColor(engine::Color color) {
  if (auto* label = GetComponent<engine::Text>()) label->color = color;
}

}  // namespace Quorvane
