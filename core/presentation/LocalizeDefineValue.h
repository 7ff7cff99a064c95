#pragma once
// Shows a Localize format filled with a Define tuning value: the text of stringKey with the value of
// defineKey divided by percent (150 with percent 100 shows 1.5) in place of its placeholder. Like
// LocalizeString it joins a list that the language change walks, when its object first becomes active; it
// leaves the list when destroyed.
//
// A missing Define row or a percent of 0 is reported and shows the format with the whole value, or leaves
// the label as authored when there is no row.

#include <string>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/Fields.h"
#include "engine/objects/Ref.h"

namespace Quorvane {

class LocalizeDefineValue final : public engine::Component {
 public:
  std::string stringKey;
  std::string defineKey;
  float percent = 1;

  static inline std::vector<engine::Ref<LocalizeDefineValue>> Localizelist;

  void Bind(engine::Fields& f) override { f("stringKey", stringKey)("defineKey", defineKey)("percent", percent); }
  void Start() override;
  void OnDestroy() override;

  void RefreshText();

  static void RefreshAll();
};

}  // namespace Quorvane
