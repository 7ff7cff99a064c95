#pragma once
// The mode of the battle scene "InGameTycoon": its load runs the start-up queue and then loads the stage
// template "BaseStage", whose stage component it keeps. A stage template without that component is an
// authored-data fault: it is logged and StageLoadFailed tells the waiting first battle to stop waiting.

#include "battle/InGameBaseStage.h"
#include "battle/InGameMode.h"
#include "engine/objects/Ref.h"

namespace Quorvane {

class InGameBase final : public InGameMode {
 public:
  static constexpr const char* kStageAddress = "BaseStage";

  engine::Ref<InGameBaseStage> stage;  // null until the stage template has arrived

  void Load() override;
  void UnLoad(bool nextStage) override;
  void LoadUI() override;
  void OnDestroy() override;

  bool StageLoadFailed() const { return stageLoadFailed_; }

 private:
  void ReleaseStage();

  bool stageLoadFailed_ = false;
};

}  // namespace Quorvane
