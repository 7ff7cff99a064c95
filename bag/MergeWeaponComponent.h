#pragma once
// One weapon piece of the bag: a weapon at a level, in the tray while unplaced, on the board once placed.
// It shows the weapon's pictures and grade glow, the cooldown of its placed weapon, bounces, shakes while
// a drop would push it out, and carries the lucky label. It is also the start of the whole drag gesture:
// a press at night (in the bag screen's night-skip state, outside its sale) claims the gesture and, after
// touchTimeThreshold seconds of real time, starts the drag; the piece then floats above the finger until
// the board's release sequence resolves it. A quick tap opens the weapon's information popup, or, for an
// ad piece, the popup that unlocks it.
//
// Invariants: a placed piece has IsSetEquip, covers at least one tile, EquipTileOrder is its anchor and
// BagData holds one entry with that order; a tray piece has no tile and, once laid out, EquipTileOrder -1.
// A placed piece remembers the wave buffs its placement added and takes exactly those off when it leaves
// the board, whatever level it has reached since. Ad pieces never drag, merge or get placed.

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/input/PointerHandlers.h"
#include "engine/math/Vector.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/reactive/Subscription.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Tween.h"

namespace engine {
class BoxCollider2D;
class Image;
class RectTransform;
}  // namespace engine

namespace Quorvane {

class IMergeInventory;
class MergeTileComponent;
class MergeWeaponGroup;

class MergeWeaponComponent final : public engine::Component,
                                   public engine::IPointerDownHandler,
                                   public engine::IPointerUpHandler,
                                   public engine::IBeginDragHandler,
                                   public engine::IDragHandler,
                                   public engine::IEndDragHandler {
 public:
  static constexpr int32_t kMaxLevel = 3;
  static constexpr float kRestingScale = 1.4f;

  // ---- authored ----
  engine::Ref<engine::Image> DragImage;
  engine::Ref<engine::Image> WeaponImg;
  engine::Ref<engine::Image> WeaponCoolTimeImg;  // radial fill
  engine::Ref<engine::Image> EpicEffectImg;
  engine::Ref<engine::Image> EpicEffectImgInner;
  engine::Ref<engine::Image> LegendEffectImg;
  engine::Ref<engine::Image> LegendEffectImgInner;
  engine::Ref<engine::BoxCollider2D> boxcollider;
  engine::Ref<engine::RectTransform> RecT;
  engine::Ref<engine::GameObject> AdObj;
  engine::Ref<engine::GameObject> AdIconObj;
  float duration = 0.5f;  // shake
  engine::Vec3 strength{10, 10, 0};
  int vibrato = 10;
  float randomness = 90;
  float touchTimeThreshold = 0.1f;  // real seconds of hold before a drag starts

  // ---- state ----
  engine::Vec3 Initanchoredposition;  // the piece's slot in the tray
  engine::Vec2 Offset;                // how far above the finger the dragged piece floats
  engine::Vec2 WeaponOffset;          // the weapon's own drag offset
  engine::Ref<engine::Transform> ItemRoot;
  int32_t WeaponIdx = 0;
  int32_t WeaponLevel = 0;
  bool IsDraggingStart = false;
  bool IsSetEquip = false;
  int32_t EquipTileOrder = -1;
  float timeTouchStarted = 0;
  std::vector<engine::Ref<MergeTileComponent>> EquipTileComponentList;
  engine::Vec2 OriginalEquipPos;
  bool NoneEquipWeaponMergeCheck = false;
  engine::Ref<MergeWeaponGroup> WeaponGroup;
  engine::Ref<engine::GameObject> LuckyEffect;

  void Bind(engine::Fields& f) override;
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

  // (Re)initialises the piece as weaponidx at level in the tray of weapongroup.
  void Set(int32_t weaponidx, int32_t level, engine::Transform* itemroot, MergeWeaponGroup* weapongroup,
           bool isadweapon);
  // Shows weaponidx at level: pictures, grade glow, drag offset; enters the pair in the weapon book.
  void InfoSet(int32_t weaponidx, int32_t level);
  // The placed weapon's remaining cooldown share; a piece that is due bounces.
  void AttackCoolTime(float cooltime);
  void ScaleBounce();
  void StartShaking();
  void StopShaking(bool isanchorinit);
  // Restarts the effect of every covered tile.
  void MergeEffect();
  // The merge-candidate tint (only ever turned off).
  void SetImageColor(bool ismerge);
  // Home to the tray slot Initanchoredposition, off every tile.
  void SelectDone();
  void SetDoneanchoredPosition(float x, float y) { Initanchoredposition = engine::Vec3{x, y, 0}; }
  // The scale the tray shows the piece at (at most kRestingScale; smaller for a piece the tray cannot
  // hold at full size), taken on by SelectDone. On the board and under the finger a piece is full size.
  void SetTrayScale(float scale) { trayScale_ = scale; }
  float RestingScale() const;
  // The lucky label for a grade-3 piece, or a grade-2 twin of a placed piece.
  void LuckyWeaponCheck();
  // An ad piece whose ad was watched becomes a normal piece.
  void AdRewardAction();
  bool IsGetAdWeapon() const { return IsAdWeapon; }

  // Records the placed piece in BagData at its anchor and adds its row's wave buffs, remembering them.
  void EnterBoard(int32_t anchorOrder);
  // The placed piece leaves the board: off its tiles, out of BagData, its wave buffs taken off. Nothing
  // for a piece that is not placed.
  void LeaveBoard();
  // The buffs this piece's placement added, as (type, value).
  const std::vector<std::pair<int32_t, int32_t>>& PlacedBuffs() const { return placedBuffs_; }

  engine::RectTransform* Rect() const;
  IMergeInventory* Inventory() const;
  bool IsShaking() const;

  // ---- the gesture ----
  void OnPointerDown(const engine::PointerEventData& e) override;
  void OnPointerUp(const engine::PointerEventData& e) override;
  void OnBeginDrag(const engine::PointerEventData&) override {}
  void OnDrag(const engine::PointerEventData& e) override;
  void OnEndDrag(const engine::PointerEventData& e) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;
  // Lifts the piece into the drag (after the hold).
  void StartDrag();

  // A drop under the finger: anchored position for a screen point, floating above it.
  engine::Vec2 DragPosition(engine::Vec2 screenPoint) const;

 private:
  engine::Routine DragStartRoutine();
  void CancelDragStart();
  void OpenTapPopup();
  // Whether the bag lets a drag begin now: night, night-skip state, no sale running.
  bool CanDrag() const;
  void FollowCooldowns();
  void HideLuckyEffect();

  bool IsAdWeapon = false;
  float trayScale_ = kRestingScale;
  std::vector<std::pair<int32_t, int32_t>> placedBuffs_;
  int pressPointer_ = -1;  // the pointer of the press this piece is handling, -1 when none
  bool dragStarted_ = false;
  engine::RoutineHandle dragStart_;
  engine::RoutineHandle luckyTimer_;
  engine::Tween homeTween_;
  engine::Tween shakeTween_;
  engine::Tween bounceTween_;
  engine::SubscriptionBag bagListSubscriptions_;
  engine::Subscription cooldown_;
  int32_t cooldownOrder_ = -1;  // the BagData entry whose cooldown the piece follows
};

}  // namespace Quorvane
