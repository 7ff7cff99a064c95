#pragma once
// The stage of the battle scene, the component of the template "BaseStage". It carries the wave director
// and the run's three entry and exit points, each behind the full-screen fade: a new run (from the stage
// browser or the first battle ever), the continue of an interrupted run from its resume snapshot, and the
// end of a run with the way back to the lobby. The run's state lives in the player-data store; the stage
// resets, restores and clears it, and dresses the scenery in the skin of the stage's nation.
//
// A stage without its StageInfo row cannot be dressed: a start or continue on it is refused with an error
// and changes nothing. So is a continue on a saved wave outside its stage's waves or without its WaveInfo
// row, which would bring a day without enemies and without end.

#include <cstdint>
#include <functional>

#include "battle/InGameBattle.h"
#include "engine/anim/SkeletonFigure.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/reactive/Subscription.h"

namespace Quorvane {

struct StageInfoData;

class InGameBaseStage final : public engine::Component {
 public:
  engine::Ref<InGameBattle> Battle;
  engine::Ref<engine::SkeletonFigure> skeletonGraphic;
  engine::SubscriptionBag wavedisposables;  // emptied at every run start, continue and end

  void Bind(engine::Fields& f) override;

  // A new run on the stage; fadeaction (may be empty) runs at full fade cover.
  void FirstStartWave(int32_t startstaegidx, std::function<void()> fadeaction);
  // Continues the saved run by day on the wave.
  void ReStartWave(int32_t startstageidx, int32_t waveidx);
  // Ends the run and returns to the lobby.
  void ReturnMainScreen();
  // Re-initialises the sound player (the mode is unloading).
  void UnLoad();
  void Init();
  InGameBattle* GetBattle() const { return Battle.Get(); }

 private:
  void SkinStage(const StageInfoData& row);
  void RunStartAtFullCover(const std::function<void()>& fadeaction);
  void ContinueAtFullCover(int32_t waveidx);
  // At full cover after a run: the lobby reopens and the run's screens close.
  void AfterRunAtFullCover();
};

}  // namespace Quorvane
