// A piece's part of the drag gesture: the press, the hold that starts the drag, following the finger,
// the release's tap, and leaving another piece's trigger.

#include "bag/IMergeInventory.h"
#include "bag/MergeDragState.h"
#include "bag/MergeWeaponComponent.h"
#include "bag/MergeWeaponGroup.h"
#include "bag/PiecePopups.h"
#include "core/GameRoot.h"
#include "core/UISystem.h"
#include "data/IUserDataMode.h"
#include "data/ProjectUtility.h"
#include "data/UserDataSystem.h"
#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Quorvane {

namespace {
constexpr double kTapSeconds = 0.3;  // unscaled
}  // namespace

bool MergeWeaponComponent::CanDrag() const {
  IMergeInventory* inventory = Inventory();
  UserDataSystem* store = ProjectUtility::Store();
  if (inventory == nullptr || store == nullptr) return false;
  return store->ActiveMode().StageData().IsNightProperty.Value() &&
         inventory->GetBtnState() == IMergeInventory::BtnState::NightSkip && !inventory->IsWeaponSellDelay();
}

void MergeWeaponComponent::CancelDragStart() { dragStart_.Stop(); }

void MergeWeaponComponent::OnPointerDown(const engine::PointerEventData& e) {
  IMergeInventory* inventory = Inventory();
  // While another piece or pointer holds the gesture, a press does nothing at all.
  if (inventory != nullptr && inventory->DragState().IsBusy()) return;
  CancelDragStart();
  pressPointer_ = e.pointerId;
  dragStarted_ = false;
  timeTouchStarted = static_cast<float>(engine::Time::unscaledTime());
  if (CanDrag() && inventory->DragState().Claim(this, e.pointerId)) dragStart_ = StartRoutine(DragStartRoutine());
}

engine::Routine MergeWeaponComponent::DragStartRoutine() {
  if (engine::Transform* root = ItemRoot.Get()) gameObject()->SetParent(root->gameObject(), true);
  co_await engine::WaitRealtime(touchTimeThreshold);
  StartDrag();
}

void MergeWeaponComponent::StartDrag() {
  IMergeInventory* inventory = Inventory();
  if (inventory == nullptr) return;
  MergeDragState& drag = inventory->DragState();
  // An ad piece never drags; nor does any piece once the night has ended during the hold.
  if (IsAdWeapon || !CanDrag() || pressPointer_ < 0) {
    drag.Release(this);
    return;
  }
  if (engine::Transform* root = ItemRoot.Get()) gameObject()->SetParent(root->gameObject(), true);
  homeTween_.Kill();
  StopShaking(false);
  // Full size under the finger, whatever the tray showed: the player sees the cells it will cover.
  bounceTween_.Kill();
  transform()->SetLocalScale({kRestingScale, kRestingScale, 1});
  if (engine::RectTransform* rect = Rect()) {
    const engine::Vec2 at = DragPosition(engine::Input::Position(pressPointer_));
    rect->SetLocalPosition(engine::Vec3{at.x, at.y, 0});
  }
  IsDraggingStart = true;
  dragStarted_ = true;
  drag.CurSelectMergeWeaponComponent = this;
  if (engine::Image* fill = WeaponCoolTimeImg.Get()) fill->fillAmount = 0;
  ProjectUtility::Vibrate();
  if (IsSetEquip) {
    LeaveBoard();
    if (MergeWeaponGroup* tray = WeaponGroup.Get()) tray->NoneEquipMegeWeaponPlace();
  }
  if (inventory->IsFirstStartFingerShown()) inventory->FingerOff();
}

engine::Vec2 MergeWeaponComponent::DragPosition(engine::Vec2 screenPoint) const {
  const engine::RectTransform* rect = Rect();
  const engine::RectTransform* parent = rect != nullptr ? rect->parentRect() : nullptr;
  engine::Vec2 local = screenPoint;
  if (parent != nullptr) {
    local = parent->ScreenPointToLocalPoint(screenPoint);
  } else if (const engine::Transform* up = transform()->parent()) {
    local = up->InverseTransformPoint(engine::Vec3{screenPoint.x, screenPoint.y, 0}).xy();
  }
  // Offset points up: the piece floats above the finger, so the finger never hides it.
  return local + Offset - WeaponOffset;
}

void MergeWeaponComponent::OnDrag(const engine::PointerEventData& e) {
  if (e.pointerId != pressPointer_ || !IsDraggingStart || IsSetEquip) return;
  if (engine::RectTransform* rect = Rect()) {
    const engine::Vec2 at = DragPosition(e.position);
    rect->SetLocalPosition(engine::Vec3{at.x, at.y, 0});
  }
}

void MergeWeaponComponent::OnEndDrag(const engine::PointerEventData& e) {
  if (e.pointerId == pressPointer_) IsDraggingStart = false;
}

void MergeWeaponComponent::OnPointerUp(const engine::PointerEventData& e) {
  if (e.pointerId != pressPointer_) return;
  pressPointer_ = -1;
  const bool tap = !dragStarted_ && engine::Time::unscaledTime() - timeTouchStarted <= kTapSeconds;
  if (!tap) IsDraggingStart = false;
  CancelDragStart();
  // A press that never became a drag lets the gesture go; a drag is let go by the board's release.
  if (!dragStarted_) {
    if (IMergeInventory* inventory = Inventory()) inventory->DragState().Release(this);
  }
  if (tap) OpenTapPopup();
}

void MergeWeaponComponent::OpenTapPopup() {
  GameRoot* root = GameRoot::GetInstance();
  UISystem* ui = root != nullptr ? root->Get<UISystem>() : nullptr;
  if (ui == nullptr) return;
  const int32_t weapon = WeaponIdx;
  const int32_t level = WeaponLevel;
  if (IsAdWeapon) {
    ui->OpenUI<PopupAddItem>([self = engine::Ref<MergeWeaponComponent>(this), weapon, level](PopupAddItem* popup) {
      popup->Set(weapon, level, [self] {
        if (MergeWeaponComponent* me = self.Get()) me->AdRewardAction();
      });
    });
  } else {
    ui->OpenUI<PopupWeaponInfo>([weapon, level](PopupWeaponInfo* popup) { popup->Set(weapon, level); });
  }
}

void MergeWeaponComponent::OnTriggerExit2D(engine::Collider2D*) {
  if (WeaponGroup == nullptr) return;
  SetImageColor(false);
  if (IMergeInventory* inventory = Inventory()) inventory->DragState().NoneEquipMergeWaitComponent.Reset();
}

}  // namespace Quorvane
