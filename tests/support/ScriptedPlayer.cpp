/*
 * Turns object names and piece rules into pointer events and steps the engine between them so that
 * the game can react. Engine steps go through Frames, which keeps frames_ and onFrame in line with
 * the time that has passed. Clicks and drags work out their screen points before the pointer goes
 * down and leave a reason in lastError_ when they cannot. The policy steps look up the board and
 * tray afresh on each call and make at most one drag, which PlayNight repeats. A true answer from
 * them means the drag was carried out, not that the game accepted the drop.
 */
#include "tests/support/ScriptedPlayer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>
#include <vector>

#include "bag/MergePieceShapes.h"
#include "bag/MergeTileComponent.h"
#include "bag/MergeTileGroup.h"
#include "bag/MergeWeaponComponent.h"
#include "bag/MergeWeaponGroup.h"
#include "data/Rows.h"
#include "data/tables/WeaponInfoData.h"
#include "engine/assets/SceneManager.h"
#include "engine/input/EventSystem.h"
#include "engine/log/Log.h"
#include "engine/objects/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Quorvane::test {

namespace {

constexpr int kRestFrames = 3;  // a hand rests on the spot before it lifts

engine::EventSystem& Events() { return engine::EventSystem::Instance(); }

// Null when the tables have no row for this weapon and level, or no shape for its type. CellCount
// then answers 0 and FreeSpotFor finds no spot.
const MergePieceShape* ShapeOf(const MergeWeaponComponent& piece) {
  const WeaponInfoData* row = Rows::Weapon(piece.WeaponIdx, piece.WeaponLevel);
  return row != nullptr ? MergePieceShapes::Find(row->weapon_type) : nullptr;
}

// Aims at the tile's image when it has one and at the tile's own object otherwise. Empty when
// ScreenPoint is, so callers must test it before they drag.
std::optional<engine::Vec2> TileSpot(const MergeTileComponent& tile) {
  const engine::Image* image = tile.GetTileImg();
  return ScriptedPlayer::ScreenPoint(image != nullptr ? *image->gameObject() : *tile.gameObject());
}

}  // namespace

ScriptedPlayer::ScriptedPlayer(engine::Engine& engine, double step) : engine_(engine), step_(step) {}

// ---- time ----

void ScriptedPlayer::Frames(int n) {
  for (int i = 0; i < n; ++i) {
    const auto start = std::chrono::steady_clock::now();
    engine_.StepFrame(step_);
    ++frames_;
    // The cost is measured before the callback runs, so the callback's own work is not part of it.
    // The frame is already counted in frames_ by then.
    if (onFrame) onFrame(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
}

// Rounds up to whole frames. The 1e-9 absorbs floating-point noise: 0.15 s at 1/60 is 9 frames,
// and a quotient a hair above 9 must not become 10.
void ScriptedPlayer::Seconds(double seconds) { Frames(static_cast<int>(std::ceil(seconds / step_ - 1e-9))); }

bool ScriptedPlayer::RunUntil(const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    Frames(1);
  }
  // One more test after the last frame, so a condition that this frame fulfils still counts. With
  // maxFrames 0 this is the only test and no frame is stepped.
  return done();
}

// ---- finding ----

engine::GameObject* ScriptedPlayer::Find(std::string_view name) {
  const size_t slash = name.find('/');
  if (slash == std::string_view::npos) return engine::GameObject::FindByName(name);
  // "Screen/Panel/Button": the shown screen by its name, then the path below it. Many screens have a
  // "CloseBtn" or a "ClickBtn"; the screen's name tells them apart.
  engine::GameObject* root = engine::GameObject::FindByName(name.substr(0, slash));
  // Only the first object found under the root name is searched. If the path is missing below it,
  // the answer is null, even if another object shares that name.
  engine::GameObject* found = root != nullptr ? root->Find(name.substr(slash + 1)) : nullptr;
  return found != nullptr && found->activeInHierarchy() ? found : nullptr;
}

std::optional<engine::Vec2> ScriptedPlayer::ScreenPoint(const engine::GameObject& object) {
  if (const auto* rt = dynamic_cast<const engine::RectTransform*>(object.transform())) {
    const engine::Rect local = rt->rect();
    // The centre of the rectangle, not the transform's position: for a 100 wide rectangle with its
    // pivot on the left edge, the centre lies 50 to the right of the pivot.
    const engine::Vec3 centre = rt->TransformPoint(engine::Vec3{local.center().x, local.center().y, 0});
    engine::Canvas* canvas = object.GetComponentInParent<engine::Canvas>();
    // A nested canvas is judged by its root's render mode. Without any canvas, the transformed
    // point is taken as a screen point as it is.
    if (canvas != nullptr && canvas->rootCanvas() != nullptr) canvas = canvas->rootCanvas();
    if (canvas == nullptr || canvas->renderMode() != engine::RenderMode::WorldSpace) return centre.xy();
    // A world canvas is laid out in world units and seen through the camera.
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) return std::nullopt;
    return camera->WorldToScreenPoint(centre).xy();
  }
  if (const engine::Camera* camera = engine::Camera::main()) {
    return camera->WorldToScreenPoint(object.transform()->position()).xy();
  }
  return std::nullopt;
}

bool ScriptedPlayer::Reachable(const engine::GameObject& object, std::string* coveredBy) {
  const std::optional<engine::Vec2> at = ScreenPoint(object);
  if (!at) return false;
  const std::vector<engine::RaycastResult> hits = Events().RaycastAll(*at);
  const engine::GameObject* top = hits.empty() ? nullptr : hits.front().gameObject.Get();
  // Climbs from the topmost hit through its parents, so a label or icon inside a button counts as
  // the button itself.
  for (const engine::GameObject* o = top; o != nullptr; o = o->parent()) {
    if (o == &object) return true;
  }
  if (coveredBy != nullptr) *coveredBy = top != nullptr ? top->Path() : std::string("nothing");
  return false;
}

// ---- acting ----

bool ScriptedPlayer::Fail(std::string why) {
  lastError_ = std::move(why);
  engine::Log::Warning("ScriptedPlayer: {}", lastError_);
  return false;
}

bool ScriptedPlayer::Click(std::string_view name) {
  engine::GameObject* object = Find(name);
  if (object == nullptr) return Fail("no shown object named '" + std::string(name) + "' to click");
  return Click(object);
}

bool ScriptedPlayer::Click(const engine::GameObject* object) {
  if (object == nullptr || !object->activeInHierarchy()) {
    return Fail("'" + (object != nullptr ? object->Path() : std::string("null")) + "' is hidden; no click");
  }
  const std::optional<engine::Vec2> at = ScreenPoint(*object);
  if (!at) return Fail("'" + object->Path() + "' cannot be pointed at; no click");
  // Cleared only once the click is certain to be made, so after a true answer lastError_ is empty.
  // The press and the release each get a frame of their own, at a point taken beforehand, and the
  // object is not touched again after the press.
  lastError_.clear();
  Events().PointerDown(kPointer, *at);
  Frames(1);
  Events().PointerUp(kPointer, *at);
  Frames(1);
  return true;
}

bool ScriptedPlayer::Drag(std::string_view from, std::string_view to) {
  engine::GameObject* source = Find(from);
  if (source == nullptr) return Fail("no shown object named '" + std::string(from) + "' to drag");
  engine::GameObject* target = Find(to);
  if (target == nullptr) return Fail("no shown object named '" + std::string(to) + "' to drag onto");
  return Drag(source, target);
}

bool ScriptedPlayer::Drag(const engine::GameObject* from, const engine::GameObject* to) {
  if (to == nullptr || !to->activeInHierarchy()) return Fail("the drag's target is missing or hidden");
  const std::optional<engine::Vec2> at = ScreenPoint(*to);
  if (!at) return Fail("'" + to->Path() + "' cannot be pointed at; no drag");
  return Drag(from, *at);
}

bool ScriptedPlayer::Drag(const engine::GameObject* from, engine::Vec2 to) {
  if (from == nullptr || !from->activeInHierarchy()) return Fail("the dragged object is missing or hidden");
  const std::optional<engine::Vec2> at = ScreenPoint(*from);
  if (!at) return Fail("'" + from->Path() + "' cannot be pointed at; no drag");
  return DragPoints(*at, to);
}

// At the default settings and a 1/60 step this takes 19 frames: 9 for the hold, 6 for the moves, 3
// at rest and 1 after the release.
bool ScriptedPlayer::DragPoints(engine::Vec2 from, engine::Vec2 to) {
  lastError_.clear();
  Events().PointerDown(kPointer, from);
  Seconds(holdSeconds);
  // At least one move, which also keeps the division below from dividing by zero. With 6 steps
  // from x 0 to x 60 the pointer visits 10, 20 and so on up to 60, so the last move ends on the
  // target.
  const int steps = std::max(1, moves);
  for (int i = 1; i <= steps; ++i) {
    Events().PointerMove(kPointer, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    Frames(1);
  }
  Frames(kRestFrames);
  Events().PointerUp(kPointer, to);
  Frames(1);
  return true;
}

// ---- the policy ----

MergeTileGroup* ScriptedPlayer::Board() { return engine::FindObjectOfType<MergeTileGroup>(); }
MergeWeaponGroup* ScriptedPlayer::Tray() { return engine::FindObjectOfType<MergeWeaponGroup>(); }

int ScriptedPlayer::CellCount(const MergeWeaponComponent& piece) {
  const MergePieceShape* shape = ShapeOf(piece);
  return shape != nullptr ? static_cast<int>(shape->cells.size()) : 0;
}

// Tries the tiles in the board's list order and returns the first open, empty anchor that works.
// One occupied cell rules an anchor out however many others are free. Cells off the board merely
// do not count: if a shape has 4 cells and needs 3, an anchor with one cell over the edge and 3
// free tiles is accepted.
MergeTileComponent* ScriptedPlayer::FreeSpotFor(const MergeTileGroup& board, const MergeWeaponComponent& piece) {
  const MergePieceShape* shape = ShapeOf(piece);
  if (shape == nullptr) return nullptr;
  for (const auto& ref : board.GetTileComponnetList()) {
    MergeTileComponent* anchor = ref.Get();
    if (anchor == nullptr || !anchor->IsOpen || anchor->EquipItemComponent.Get() != nullptr) continue;
    const engine::Vec2 grid = anchor->GetTilePos();
    int free = 0;
    bool blocked = false;
    for (const MergeCell& cell : shape->cells) {
      const MergeTileComponent* tile =
          board.FindTile(grid.x + static_cast<float>(cell.dx), grid.y + static_cast<float>(cell.dy));
      if (tile == nullptr) continue;  // off the board: the board's rule counts only the cells it finds
      if (tile->EquipItemComponent.Get() != nullptr) {
        blocked = true;  // the drop would push a placed piece out
        break;
      }
      ++free;
    }
    if (!blocked && free >= shape->countNeeded) return anchor;
  }
  return nullptr;
}

bool ScriptedPlayer::DragPiece(const MergeWeaponComponent& piece, engine::Vec2 to) {
  if (!Drag(piece.gameObject(), to)) return false;
  // Lets the drop finish before the next policy step reads the tray and board: 0.6 s is 36 frames
  // at a 1/60 step.
  Seconds(settleSeconds);
  return true;
}

bool ScriptedPlayer::MergeFirst() {
  MergeWeaponGroup* tray = Tray();
  MergeTileGroup* board = Board();
  if (tray == nullptr) return false;
  // This list is read once and the method returns after one drag, so none of its pointers is used
  // after the frames of a drag have run.
  const std::vector<MergeWeaponComponent*> pieces = tray->TrayPieces();
  for (size_t i = 0; i < pieces.size(); ++i) {
    // Starting at i + 1 tests each pair once and never a piece against itself. The earlier piece
    // is dragged onto the later one.
    for (size_t j = i + 1; j < pieces.size(); ++j) {
      if (!MergeTileGroup::IsMergeWeaponCheck(pieces[i], pieces[j])) continue;
      const std::optional<engine::Vec2> twin = ScreenPoint(*pieces[j]->gameObject());
      if (twin) return DragPiece(*pieces[i], *twin);
    }
  }
  // A tray piece onto its placed twin: the drop lands on the twin's anchor tile.
  if (board == nullptr) return false;
  for (MergeWeaponComponent* piece : pieces) {
    if (piece->IsGetAdWeapon()) continue;
    for (const auto& ref : board->GetTileComponnetList()) {
      const MergeTileComponent* tile = ref.Get();
      const MergeWeaponComponent* placed = tile != nullptr ? tile->EquipItemComponent.Get() : nullptr;
      // A piece can be referenced by several tiles. Only the tile whose TileOrder matches the
      // piece's EquipTileOrder is its anchor, and the others are passed over.
      if (placed == nullptr || placed->EquipTileOrder != tile->TileOrder) continue;
      // Twins share both weapon and level, and from level 3 on there is no merge: level 2 onto
      // level 2 is dragged, level 3 onto level 3 is not.
      if (placed->WeaponIdx != piece->WeaponIdx || placed->WeaponLevel != piece->WeaponLevel ||
          piece->WeaponLevel >= 3) {
        continue;
      }
      if (const std::optional<engine::Vec2> spot = TileSpot(*tile)) return DragPiece(*piece, *spot);
    }
  }
  return false;
}

bool ScriptedPlayer::PlaceLargest() {
  MergeWeaponGroup* tray = Tray();
  MergeTileGroup* board = Board();
  if (tray == nullptr || board == nullptr) return false;
  std::vector<MergeWeaponComponent*> pieces = tray->TrayPieces();
  // The stable sort keeps the tray's order among pieces of equal size, so the choice is repeatable
  // from run to run. A piece without a shape has 0 cells and goes last.
  std::stable_sort(pieces.begin(), pieces.end(), [](const MergeWeaponComponent* a, const MergeWeaponComponent* b) {
    return CellCount(*a) > CellCount(*b);
  });
  for (MergeWeaponComponent* piece : pieces) {
    if (piece->IsGetAdWeapon()) continue;  // an ad piece is unlocked by an ad, never dragged
    if (MergeTileComponent* anchor = FreeSpotFor(*board, *piece)) {
      if (const std::optional<engine::Vec2> spot = TileSpot(*anchor)) return DragPiece(*piece, *spot);
    }
  }
  return false;
}

bool ScriptedPlayer::SellLeftover() {
  MergeWeaponGroup* tray = Tray();
  MergeTileGroup* board = Board();
  if (tray == nullptr || board == nullptr) return false;
  engine::GameObject* sell = Find(names.sellTarget);
  if (sell == nullptr) return false;
  const std::optional<engine::Vec2> spot = ScreenPoint(*sell);
  if (!spot) return false;
  for (MergeWeaponComponent* piece : tray->TrayPieces()) {
    // Whatever still has a spot is left for PlaceLargest, so a piece is sold only when no anchor
    // takes it.
    if (piece->IsGetAdWeapon() || FreeSpotFor(*board, *piece) != nullptr) continue;
    return DragPiece(*piece, *spot);
  }
  return false;
}

bool ScriptedPlayer::SkipNight() { return Click(names.nightSkip); }

// The card pick screen names its first card; until it is on screen there is nothing to pick.
bool ScriptedPlayer::PickFirstCard() { return Click(names.firstCard); }

int ScriptedPlayer::PlayNight(int maxActions) {
  // Each round starts again at MergeFirst, so a merge made possible by the last move goes before
  // any placing, and selling is tried only when neither acts.
  int moved = 0;
  while (moved < maxActions && (MergeFirst() || PlaceLargest() || SellLeftover())) ++moved;
  // Comes last so that lastError_ tells how the skip went, whatever the moves before it left
  // there.
  SkipNight();
  return moved;
}

}  // namespace Quorvane::test
