#pragma once
// The root's host of the battle side. It loads the scene of a play mode behind the loading overlay, keeps
// the mode object the loaded scene registers, through which screens and battle objects reach the stage
// and its wave director, runs the battle scene's start-up queue, prepares a stage change, and holds a
// few battle-wide values (the enemies' pause flag and time scale, the bag's camera heights).
//
// The mode object is held weakly: once its scene is gone GetInGame answers null, never a dangling mode.
// The start-up queue runs each time a mode object loads; its lobby, first-battle and overlay steps only
// on the first queue after a mode change (firstInit), which every scene load through ChangeMode is.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>

#include "battle/InGameMode.h"
#include "core/GameType.h"
#include "core/RootSystem.h"
#include "engine/objects/Ref.h"
#include "engine/reactive/Subscription.h"
#include "engine/routines/Routine.h"
#include "engine/time/DateTime.h"

namespace Quorvane {

class InGameBase;

class InGameSystem final : public RootSystem {
 public:
  static constexpr const char* kName = "InGameSystem";

  InGameSystem() : RootSystem(kName) {}

  engine::Ref<InGameMode> CurInGame;
  bool nextStage = false;
  bool firstInit = false;
  std::function<void()> NextActionClear;  // the running start-up queue's abort
  engine::SubscriptionBag disposables;
  bool IsIngamaPause = false;  // while true enemies neither move nor attack
  float InGameTimeScale = 1;   // multiplier of enemy movement
  float camera_open_bag = 0;
  float camera_close_bag = 0;
  float camera_open_night = 0;

  void RegisteInGame(InGameMode* mode) { CurInGame = mode; }
  // The registered mode as T; null when none is registered or it is another mode.
  template <class T>
  T* GetInGame() const {
    return dynamic_cast<T*>(CurInGame.Get());
  }

  // Shows the loading overlay and loads the play mode's scene; loadCallback runs when it has loaded.
  void StartGame(GameType type, std::function<void()> loadCallback);
  // The play-mode switch of the root (game types 0 to 2): the next scene runs the full start-up queue.
  void ChangeMode(GameType type, std::function<void()> action);
  // Raises the newest stage by one and saves at once; unloads a registered mode; at the end of the frame
  // sets up the stage data of the newest stage and initialises the services again, and unless Init also
  // loads the current play mode's scene again.
  void NextGameStage(bool Init, bool nextStage);
  // The newest stage (when it exists), the run's money 0 and every HUD mirror synchronised.
  void InitStageData(int32_t stage);
  // The battle scene's start-up queue (run by the battle mode's load).
  void InitPopups();
  bool ReadyInGame() const { return firstInit; }
  bool inInitPopups() const { return inInitPopups_; }
  // The first battle ever is waiting for the battle mode's stage.
  bool WaitsForFirstBattle() const { return firstBattleWait_.IsRunning(); }

  // The bag's camera heights: the Define values camera_open_bag, camera_close_bag and camera_open_night
  // (with "_4" for boards of 12 tiles or more) in hundredths. The bag screen sets them when it prepares a run.
  void SetCameraHeights(int32_t bagSlotCount);

 private:
  // The first battle ever, once the battle mode's stage exists: stage 1's first run, its start times and
  // "m_stage_start".
  void StartFirstBattle(InGameBase& mode);
  // The app clock (TimeSystem), the device clock while none is registered.
  static engine::DateTime CurTime();
  // The boot's loading overlay in its full-screen form, and its slow hide (onHidden runs once it is
  // hidden, at once when the boot has no overlay).
  void ShowLoading();
  void HideLoading(std::function<void()> onHidden);

  bool inInitPopups_ = false;
  std::shared_ptr<std::deque<std::function<void()>>> popupQueue_;
  engine::RoutineHandle firstBattleWait_;
};

}  // namespace Quorvane
