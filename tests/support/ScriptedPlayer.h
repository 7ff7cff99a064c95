#pragma once
// A player for tests and benchmarks. It looks at the live screens only to find objects (by name, or the
// bag's board and tray by their components) and acts only as a finger would: pointer presses, moves and
// releases queued into the engine's event system, on the engine's manual clock at a fixed step. It never
// calls a screen's handler or changes game state itself, so what it reaches is what a player reaches.
//
// The policy plays a night the simple way: merge twins first, then place the largest tray piece that fits
// on free tiles, sell what still does not fit, skip the night; at a card pick, take the first card. Each
// step answers whether it acted, so a caller can loop until nothing is left to do.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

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

// The names of the objects the policy presses. The screens that own them give their objects these names.
struct ScreenNames {
  std::string sellTarget = "SellBtn";      // where a dragged piece is dropped to sell it
  std::string nightSkip = "NightSkipBtn";  // ends the night
  std::string firstCard = "CardSlot_0";    // the first card of a card pick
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
  // The first shown object with that name, in any scene or screen; null when none is shown.
  static engine::GameObject* Find(std::string_view name);
  // Where a finger touches the object: the centre of its rectangle for UI (seen through the main camera
  // on a world canvas), its position seen through the main camera otherwise; nothing without a camera
  // where one is needed.
  static std::optional<engine::Vec2> ScreenPoint(const engine::GameObject& object);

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

  // The anchor tile where the piece fits on free tiles, or null (the board's own cell rule).
  static MergeTileComponent* FreeSpotFor(const MergeTileGroup& board, const MergeWeaponComponent& piece);
  static int CellCount(const MergeWeaponComponent& piece);

 private:
  bool Fail(std::string why);
  bool DragPiece(const MergeWeaponComponent& piece, engine::Vec2 to);

  engine::Engine& engine_;
  double step_;
  int64_t frames_ = 0;
  std::string lastError_;
};

}  // namespace test
}  // namespace Quorvane
