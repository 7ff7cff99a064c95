#pragma once
// The run's director: it sequences a run from its opening to its result. Each run is one routine, started on the wave
// director's component when the run starts or continues and stopped when it ends (or when a new run
// starts), so no step of an earlier run, and no step of a stage that is gone, can touch a later one.
//
// A new run first plays its opening: the first battle ever waits 1 s, shows the merge tutorial and on its
// close puts three starter pieces in the tray and raises the bag; another run, with the start-ad gate open,
// offers the start buff first; then the crate drops, its supplies pick opens 4 s later and its close raises
// the bag. A continued run starts on its wave by day. Then, wave after wave: the battle's watch reports
// the field empty; the wave's clear is recorded; before the last wave the drops fly to the player, night
// falls, 1 s later the night's visitor comes (the crate and its pick, or 0.5 s later the carriage and its
// shop) and the bag rises; after the last wave the stage is won, saved, and the result opens (2 s later on
// a boss stage). The night-skip in the bag starts the next wave (InGameBattle::NextStartWave).
//
// The battle's mechanics it awaits (a popup's close, the drops' flight, the crate) take plain callbacks; the
// routine waits for them through signals, resumed inside the callback itself, so each step runs in the
// same frame and order as before it had a director.

#include <cstdint>

#include "engine/routines/Routine.h"
#include "engine/routines/RoutineSignal.h"

namespace engine {
class Transform;
}

namespace Quorvane {

class InGameBattle;

class RunDirector final {
 public:
  // What a wave's clear leads to.
  enum class WaveEnd { None, Night, StageWon };

  static constexpr float kDayNightActionDelay = 1.0f;
  static constexpr float kSuppliesPickDelay = 4.0f;
  static constexpr float kCarriageDelay = 0.5f;
  static constexpr float kBossResultDelay = 2.0f;
  static constexpr float kTutorialDelay = 1.0f;

  explicit RunDirector(InGameBattle& battle) : battle_(battle) {}
  RunDirector(const RunDirector&) = delete;
  RunDirector& operator=(const RunDirector&) = delete;

  // A new run: its opening runs at once up to its first wait. The first battle ever is counted here.
  void BeginNewRun();
  // A continued run: its routine waits for the wave's end.
  void BeginContinuedRun();
  // The run's end: its routine stops where it is.
  void EndRun();
  bool IsRunning() const { return run_.IsRunning(); }

  // The battle's watch found the current wave's field empty.
  void OnFieldEmpty() { fieldEmpty_.Fire(); }

  // Records a wave's clear: the kill count made whole, the analytics event of the first stages, and after
  // the last wave the next stage unlocked and the store saved. None without a player-data store.
  WaveEnd RecordWaveClear();

 private:
  void Begin(bool opening);
  engine::Routine Run(bool opening);
  engine::Routine Opening();
  engine::Routine Night();
  engine::Routine StageWon();
  // The crate at tr, its pick 4 s later while the run is on, and the bag raised when the pick closes.
  engine::Routine SuppliesVisit(engine::Transform* tr, bool isfirst);

  InGameBattle& battle_;
  engine::RoutineHandle run_;
  engine::RoutineSignal fieldEmpty_;
};

}  // namespace Quorvane
