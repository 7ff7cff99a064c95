/*
 * Fills a food row from its table row and the running battle. Set looks up the FoodInfo row by
 * index, then writes the name, the picture and the value, passing over each widget that is not
 * bound. The value is the buff that FoodSystem reports for this food, put into the row's own
 * format.
 */
#include "bag/FoodStateComponent.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "battle/FoodSystem.h"
#include "core/Config.h"
#include "core/CoreRows.h"
#include "core/Localize.h"
#include "core/LocalizeExtention.h"
#include "core/RootSystemOf.h"
#include "data/Rows.h"
#include "data/tables/FoodInfoData.h"
#include "engine/objects/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quorvane {

void FoodStateComponent::Bind(engine::Fields& f) {
  f("FoodIdx", FoodIdx)("FoodNameText", FoodNameText)("FoodImg", FoodImg)("FoodValueText", FoodValueText);
}

void FoodStateComponent::Set(int32_t foodidx) {
  FoodIdx = foodidx;
  const FoodInfoData* row = Rows::Food(foodidx);
  if (row == nullptr) return;
  const Localize* texts = CoreRows::Texts();
  if (engine::Text* name = FoodNameText.Get()) name->text = LocalizeExtention::GetString(texts, row->desc_state);
  if (engine::Image* image = FoodImg.Get()) {
    if (Config* config = Config::Instance()) image->sprite = config->GetCommonImg(row->image);
  }
  if (engine::Text* value = FoodValueText.Get()) {
    // Without a running FoodSystem the value falls back to 1.0, so the row can still be filled.
    const FoodSystem* system = RootSystemOf<FoodSystem>();
    const double buff = system != nullptr ? system->FindBuffValue(foodidx, true) : 1.0;
    // The food table writes most value formats as they stand ("+{0}", "{0}%"); one that is a text key is
    // looked up first.
    const bool isKey = CoreRows::Text(row->format) != nullptr;
    // With a buff of 1.5, the plain format "+{0}" gives "+1.5".
    value->text = isKey ? LocalizeExtention::GetFormat(texts, row->format, buff)
                        : LocalizeExtention::Format(row->format, std::vector<std::string>{fmt::format("{}", buff)});
  }
}

}  // namespace Quorvane
