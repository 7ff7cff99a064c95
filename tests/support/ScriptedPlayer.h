#pragma once
// A player for tests and benchmarks. It looks at the live screens only to find objects (by name, or the
// bag's board and tray by their components) and acts only as a finger would: pointer presses, moves and
// releases queued into the engine's event system, on the engine's manual clock at a fixed step. It never
// calls a screen's handler or changes game state itself, so what it reaches is what a player reaches.
//
// The policy plays a night the simple way: merge twins first, then place the largest tray piece that fits
// on free tiles, sell what still does not fit, skip the night; at a card pick, take the first card. Each
// step answers whether it acted, so a caller can loop until nothing is left to do.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace Quorvane {

class MergeTileComponent;
class MergeTileGroup;
class MergeWeaponComponent;
class MergeWeaponGroup;

namespace test {

// The names of the objects the policy presses. The screens that own them give their objects these names;
// a name with slashes is a path below a shown screen (see Find).
struct ScreenNames {
  std::string sellTarget = "SellBtn";                                    // where a dragged piece is dropped to sell it
  std::string nightSkip = "NightSkipBtn";                                // ends the night
  std::string firstCard = "PopupSuppliesSelected/Panel/Card0/ClickBtn";  // the supply pick's first card
  std::string tutorialClose = "PopupTutorialInGameMerge/Panel/CloseBtn";
  std::string startBuffCard = "PopupStartBuff/Panel/Card0/ClickBtn";
  std::string shopCard = "PopupWaveShop/WaveShopPanel/Panel/Card1/BuyBtn";  // the wave shop's first offer
  std::string shopLeave = "PopupWaveShop/WaveShopPanel/Panel/StartBtn";
  std::string revivalFree = "PopupRevival/Panel/FreeBtn";
  std::string revivalDecline = "PopupRevival/Panel/CloseBtn";
  std::string resultTake = "PopupStageResult/Panel/RewardBtn";  // back to the lobby
  std::string giveupContinue = "PopupStageGiveup/Panel/ContinueBtn";
  std::string lobbyStart = "PageLobbyBattle/StartBtn";
  std::string welcomeBackContinue = "PopupWelcomeBack/Panel/RestartBtn";  // continue the saved run
  std::string welcomeBackDiscard = "PopupWelcomeBack/Panel/DiscardBtn";
};

// What the run-level policy sees on screen, the topmost first: a popup over the bag answers before the
// night under it.
enum class RunScreen {
  None,
  Tutorial,
  WelcomeBack,
  StartBuff,
  Supplies,
  WaveShop,
  Revival,
  Result,
  Giveup,
  OtherPopup,  // any other popup with a close button shown (the after-run offers, the review)
  Night,
  Day,
  Lobby,
};
inline constexpr size_t kRunScreenCount = 13;
std::string_view ToString(RunScreen screen);

// How the run-level policy plays where a player has a choice.
struct RunPolicy {
  bool placePieces = true;       // false: a run lost on purpose, every tray piece is sold and none placed
  bool acceptRevival = true;     // take the free revival; false declines it
  bool buyFood = true;           // in the wave shop, buy the first offer when the money covers it
  bool startFromLobby = true;    // in the lobby, press the stage start
  bool continueSavedRun = true;  // at the start, continue a saved run instead of discarding it
};

class ScriptedPlayer final {
 public:
  static constexpr double kStep = 1.0 / 60.0;
  static constexpr int kPointer = 0;

  explicit ScriptedPlayer(engine::Engine& engine, double step = kStep);

  // ---- time ----
  void Frames(int n);
  void Seconds(double seconds);
  // Steps until done() holds, testing it before every frame; false when maxFrames frames passed first.
  bool RunUntil(const std::function<bool()>& done, int maxFrames);
  int64_t framesPlayed() const { return frames_; }
  double step() const { return step_; }
  // Called after every frame with what it cost in wall-clock seconds (for benchmarks; the game never
  // sees it).
  std::function<void(double seconds)> onFrame;

  // ---- finding ----
  // The first shown object with that name, in any scene or screen; null when none is shown. A name with
  // slashes ("PopupRevival/Panel/FreeBtn") is the first shown object of its first part, then the path
  // below it, which must be shown too.
  static engine::GameObject* Find(std::string_view name);
  // Where a finger touches the object: the centre of its rectangle for UI (seen through the main camera
  // on a world canvas), its position seen through the main camera otherwise; nothing without a camera
  // where one is needed.
  static std::optional<engine::Vec2> ScreenPoint(const engine::GameObject& object);

  // Whether a finger on the object's point would reach it: the topmost UI element there is the object or
  // lies inside it. Otherwise `coveredBy` names what is on top (nothing for an empty spot).
  static bool Reachable(const engine::GameObject& object, std::string* coveredBy = nullptr);

  // ---- acting: pointer events only ----
  // A press and release on the object (two frames). False, with the reason in lastError, when the object
  // is missing, hidden or cannot be pointed at.
  bool Click(std::string_view name);
  bool Click(const engine::GameObject* object);
  // Press on `from`, hold holdSeconds (the bag starts a drag after a short hold), move in `moves` steps
  // one a frame, rest a few frames, release at the target.
  bool Drag(const engine::GameObject* from, const engine::GameObject* to);
  bool Drag(const engine::GameObject* from, engine::Vec2 to);
  bool Drag(std::string_view from, std::string_view to);
  bool DragPoints(engine::Vec2 from, engine::Vec2 to);
  double holdSeconds = 0.15;
  int moves = 6;
  const std::string& lastError() const { return lastError_; }

  // ---- the policy ----
  ScreenNames names;
  // The shown board and tray of the bag; null while the bag is not on screen.
  static MergeTileGroup* Board();
  static MergeWeaponGroup* Tray();
  // Drags a tray piece onto a twin that it merges with (in the tray, or placed on the board).
  bool MergeFirst();
  // Drags the tray piece with the most cells that fits on free open tiles onto the first such spot.
  bool PlaceLargest();
  // Drags a tray piece that fits nowhere onto the sell target.
  bool SellLeftover();
  bool SkipNight();
  bool PickFirstCard();
  // The night's steps in the policy's order until none acts (at most maxActions), then the skip.
  // Answers how many pieces were moved; the skip's press is not counted.
  int PlayNight(int maxActions = 40);
  // Time after a drop for the tray's tweens and the board's delayed second drop check.
  double settleSeconds = 0.6;

  // ---- whole runs ----
  RunPolicy policy;
  RunScreen Screen() const;
  // One policy step for what is on screen (presses, drags, or a frame when there is nothing to answer).
  // Answers whether it pressed anything.
  bool Act();
  // Acts until done() holds, testing it before every step; false when maxFrames frames passed first, with
  // the reason in lastError and the step log saying where it stood.
  bool PlayUntil(const std::function<bool()>& done, int maxFrames);
  bool PlayUntil(RunScreen screen, int maxFrames);
  // Plays to the stage result and stops with it on screen.
  bool PlayUntilResult(int maxFrames);
  // Plays to the result, takes it and plays until the lobby is back.
  bool PlayRun(int maxFrames);
  // What the policy did, one line a step ("f1234 w2 night: moved 3, skip"); the last kStepLogLines lines.
  static constexpr size_t kStepLogLines = 60;
  const std::vector<std::string>& stepLog() const { return stepLog_; }
  std::string StepLogText() const;
  // How often each screen was answered in this player's life.
  int Answered(RunScreen screen) const;

  // The anchor tile where the piece fits on free tiles, or null (the board's own cell rule).
  static MergeTileComponent* FreeSpotFor(const MergeTileGroup& board, const MergeWeaponComponent& piece);
  static int CellCount(const MergeWeaponComponent& piece);

 private:
  bool Fail(std::string why);
  bool DragPiece(const MergeWeaponComponent& piece, engine::Vec2 to);
  bool PressAndSettle(const std::string& name);
  bool PressAndSettle(const engine::GameObject* object);
  bool SellEverything();
  bool ShopStep();
  void Note(RunScreen screen, const std::string& what);

  engine::Engine& engine_;
  double step_;
  int64_t frames_ = 0;
  std::string lastError_;
  std::vector<std::string> stepLog_;
  int64_t actFrame_ = 0;  // where the step being logged began
  std::string actWhere_;
  std::array<int, kRunScreenCount> answered_{};
};

}  // namespace test
}  // namespace Quorvane
