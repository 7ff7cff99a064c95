#pragma once
// A choice of one of two random player units after a short shuffle. Nothing in the game opens it yet and
// the choice is applied nowhere; it is kept so a later feature can open it (RunPopups::OpenUnitSelected).
// While it is shown the battle is paused (InGameSystem.IsIngamaPause), and its hide ends that pause.

#include <cstdint>
#include <vector>

#include "core/UIAttributes.h"
#include "core/UIBase.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"

namespace Quorvane {

class UnitSelectCompoent;

class PopupUnitSelected final : public UIBase {
 public:
  static constexpr UIPathAttribute kUIPath{"UI/Popup/PopupUnitSelected"};
  static constexpr float kShuffleStep = 0.1f;  // scaled seconds between two shuffled pictures

  // ---- authored ----
  engine::Ref<UnitSelectCompoent> Select1, Select2;
  float stoptime = 2;

  // ---- state ----
  float time = 0;
  bool IsStartShake = false;
  std::vector<int32_t> RandSelectPlayerUnitList;  // the units already in the run, then the two offered

  void Bind(engine::Fields& f) override;
  void OnCreated() override;
  void OnActivated() override;
  void Hide() override;
  void Update() override;

  void Init();
  // A unit not yet listed, drawn uniformly and listed; 0 when every unit is listed.
  int32_t SelectUnit();
  void OnClickSelect1();
  void OnClickSelect2();

 private:
  engine::Routine Shuffle();
  void Choose(UnitSelectCompoent* chosen);
  engine::RoutineHandle shuffle_;
};

}  // namespace Quorvane
