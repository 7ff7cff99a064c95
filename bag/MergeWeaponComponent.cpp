/*
 * Runs one merge piece through tray, drag and board. Set readies the object for a weapon and
 * starts watching the run's bag list. EnterBoard writes the piece's record into that list, and the
 * add it causes ties the cooldown picture to the record; LeaveBoard takes back the record and the
 * wave buffs, and SelectDone flies the piece home. EquipTileOrder is the key shared by piece,
 * record and cooldown, so the order in which it is set and reset matters. InfoSet changes weapon
 * or level without moving the piece, which is what merges need.
 */
#include "bag/MergeWeaponComponent.h"

#include <algorithm>

#include "bag/IMergeInventory.h"
#include "bag/MergeDragState.h"
#include "bag/MergeTileComponent.h"
#include "bag/MergeWeaponGroup.h"
#include "core/Config.h"
#include "core/EffectSystem.h"
#include "core/GameRoot.h"
#include "core/RootSystemOf.h"
#include "core/effects/LuckTextEffect.h"
#include "data/IUserDataMode.h"
#include "data/ProjectUtility.h"
#include "data/Rows.h"
#include "data/UserDataSystem.h"
#include "data/tables/WeaponInfoData.h"
#include "engine/objects/Fields.h"
#include "engine/objects/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "progression/StartWeaponSystem.h"
#include "progression/WeaponBookSystem.h"

namespace Quorvane {

namespace {

constexpr float kHomeSeconds = 0.5f;
constexpr float kLuckySeconds = 1.0f;
// The two row types that EnterBoard turns into wave buffs; it passes over the others.
constexpr int32_t kAttackBuff = static_cast<int32_t>(Config::WeaponStatusType::AttackBuff);
constexpr int32_t kCriticalBuff = static_cast<int32_t>(Config::WeaponStatusType::CriticalBuff);

// Looked up anew on each use, so callers get the mode that is active now; null while there is no
// store.
IUserDataMode* ActiveMode() {
  UserDataSystem* store = ProjectUtility::Store();
  return store != nullptr ? &store->ActiveMode() : nullptr;
}

// A weapon and level already in the book is not added again. Callers rely on that: Set on an
// ordinary piece comes here twice, once through InfoSet.
void AddToWeaponBook(int32_t weaponidx, int32_t level) {
  const GameRoot* root = GameRoot::GetInstance();
  WeaponBookSystem* book = root != nullptr ? root->Get<WeaponBookSystem>() : nullptr;
  if (book != nullptr && book->FindWeaponData(weaponidx, level) == nullptr) book->AddWeaponBookData(weaponidx, level);
}

void ShowObject(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

void ShowImage(const engine::Ref<engine::Image>& image, bool shown) {
  if (engine::Image* i = image.Get()) i->gameObject()->SetActive(shown);
}

}  // namespace

void MergeWeaponComponent::Bind(engine::Fields& f) {
  f("DragImage", DragImage)("WeaponImg", WeaponImg)("WeaponCoolTimeImg", WeaponCoolTimeImg);
  f("EpicEffectImg", EpicEffectImg)("EpicEffectImgInner", EpicEffectImgInner);
  f("LegendEffectImg", LegendEffectImg)("LegendEffectImgInner", LegendEffectImgInner);
  f("boxcollider", boxcollider)("RecT", RecT)("AdObj", AdObj)("AdIconObj", AdIconObj);
  f("duration", duration)("strength", strength)("vibrato", vibrato)("randomness", randomness);
  f("touchTimeThreshold", touchTimeThreshold);
}

// The authored position becomes the home that Set puts the piece at and SelectDone flies it back
// to.
void MergeWeaponComponent::Awake() {
  if (engine::RectTransform* rect = Rect()) {
    const engine::Vec2 at = rect->anchoredPosition();
    Initanchoredposition = engine::Vec3{at.x, at.y, 0};
  }
}

// Falls back to the object's own transform when RecT is not assigned; null if that is not a
// RectTransform either.
engine::RectTransform* MergeWeaponComponent::Rect() const {
  if (engine::RectTransform* rect = RecT.Get()) return rect;
  return dynamic_cast<engine::RectTransform*>(transform());
}

// Reached through the tray, so a piece without one has no inventory.
IMergeInventory* MergeWeaponComponent::Inventory() const {
  const MergeWeaponGroup* tray = WeaponGroup.Get();
  return tray != nullptr ? tray->GetMergeInventory() : nullptr;
}

// Makes the object ready for another weapon: what its last use left running is stopped before the
// new values are written.
void MergeWeaponComponent::Set(int32_t weaponidx, int32_t level, engine::Transform* itemroot,
                               MergeWeaponGroup* weapongroup, bool isadweapon) {
  HideLuckyEffect();
  luckyTimer_.Stop();
  homeTween_.Kill();
  // No need to restore the place the shake began at, as the position is written below.
  StopShaking(false);
  WeaponGroup = weapongroup;
  // Must be set before InfoSet, which enters the weapon in the book unless this is an ad piece.
  IsAdWeapon = isadweapon;
  WeaponIdx = weaponidx;
  WeaponLevel = level;
  ItemRoot = itemroot;
  if (engine::Image* fill = WeaponCoolTimeImg.Get()) fill->fillAmount = 0;
  IsDraggingStart = false;
  // A placed piece has to go through LeaveBoard first. From here on its place and its buffs are
  // forgotten, while the record and the buffs themselves are not taken back.
  IsSetEquip = false;
  placedBuffs_.clear();
  if (engine::RectTransform* rect = Rect()) rect->SetAnchoredPosition({Initanchoredposition.x, Initanchoredposition.y});
  EquipTileComponentList.clear();
  InfoSet(weaponidx, level);
  // The old observers go before FollowCooldowns adds new ones; otherwise a reused piece would
  // answer each change of the list twice.
  bagListSubscriptions_.Clear();
  cooldown_.Dispose();
  cooldownOrder_ = -1;
  ShowObject(AdObj, isadweapon);
  ShowObject(AdIconObj, isadweapon);
  Offset = engine::Vec2{0, 100};
  FollowCooldowns();
  if (!isadweapon) AddToWeaponBook(weaponidx, level);
}

// Finds the piece's record by tile order as it enters the list: a piece at order 7 follows the
// entry added for 7 and ignores one added for 3.
void MergeWeaponComponent::FollowCooldowns() {
  IUserDataMode* mode = ActiveMode();
  if (mode == nullptr) return;
  auto& list = mode->BagData().EquipWeaponList;
  bagListSubscriptions_.Add(list.ObserveAdd([this](size_t, const std::shared_ptr<EquipWeaponData>& entry) {
    if (entry == nullptr || entry->EquipTileOrder != EquipTileOrder) return;
    cooldownOrder_ = entry->EquipTileOrder;
    cooldown_ = entry->AttackCoolTimeProperty.Subscribe([this](const float& value) { AttackCoolTime(value); });
  }));
  // Compares with the order being followed, not with EquipTileOrder, which SelectDone may already
  // have set to -1.
  bagListSubscriptions_.Add(list.ObserveRemove([this](size_t, const std::shared_ptr<EquipWeaponData>& entry) {
    if (entry == nullptr || entry->EquipTileOrder != cooldownOrder_) return;
    cooldown_.Dispose();
    cooldownOrder_ = -1;
  }));
  // A reset names no entry, so the link is dropped whatever the order was.
  bagListSubscriptions_.Add(list.ObserveReset([this] {
    cooldown_.Dispose();
    cooldownOrder_ = -1;
  }));
}

// Leaves position, drag and subscriptions alone, so it can be used on a piece in the tray or on
// the board. When the weapon has no row, the images keep their last sprite and WeaponOffset its
// last value.
void MergeWeaponComponent::InfoSet(int32_t weaponidx, int32_t level) {
  WeaponIdx = weaponidx;
  WeaponLevel = level;
  const engine::Ref<engine::Image> images[] = {DragImage,          WeaponImg,       WeaponCoolTimeImg,   EpicEffectImg,
                                               EpicEffectImgInner, LegendEffectImg, LegendEffectImgInner};
  if (const WeaponInfoData* row = Rows::Weapon(weaponidx, level)) {
    // The offset needs two numbers: {30, -10} gives (30, -10), while a shorter list gives zero.
    WeaponOffset = row->offset.size() >= 2
                       ? engine::Vec2{static_cast<float>(row->offset[0]), static_cast<float>(row->offset[1])}
                       : engine::Vec2{};
    Config* config = Config::Instance();
    const engine::Sprite* sprite = config != nullptr ? config->GetWeaponImg(row->image) : nullptr;
    for (const auto& image : images) {
      if (engine::Image* i = image.Get()) i->sprite = sprite;
    }
    // Grade 3 shows the legend pair, grade 2 the epic pair, any other grade neither.
    ShowImage(LegendEffectImg, row->grade == 3);
    ShowImage(LegendEffectImgInner, row->grade == 3);
    ShowImage(EpicEffectImg, row->grade == 2);
    ShowImage(EpicEffectImgInner, row->grade == 2);
  }
  // The native size comes from the sprite, so this follows the assignment above; the collider
  // copies the rect's size only after that.
  for (const auto& image : images) {
    if (engine::Image* i = image.Get()) i->SetNativeSize();
  }
  if (engine::BoxCollider2D* collider = boxcollider.Get()) {
    if (const engine::RectTransform* rect = Rect()) collider->SetSize(rect->size());
    collider->SetOffset({0, 0});
  }
  if (!IsAdWeapon) AddToWeaponBook(weaponidx, level);
}

// The value goes straight to the fill, so 0.25 shows a quarter. At zero the piece bounces to mark
// the end of the cooldown. A negative order means the piece is not on the board.
void MergeWeaponComponent::AttackCoolTime(float cooltime) {
  if (EquipTileOrder < 0) return;
  if (engine::Image* fill = WeaponCoolTimeImg.Get()) fill->fillAmount = cooltime;
  if (cooltime <= 0) ScaleBounce();
}

// Swells to 1.65, then settles at the resting scale. That scale is read when the sequence is
// built, so a piece placed or picked up during the bounce still lands on the earlier value.
void MergeWeaponComponent::ScaleBounce() {
  bounceTween_.Kill();
  engine::Sequence bounce = engine::Tweens::NewSequence();
  bounce.Append(engine::ScaleTo(transform(), 1.65f, 0.25f).SetEase(engine::Ease::OutExpo));
  bounce.Append(engine::ScaleTo(transform(), RestingScale(), 0.4f).SetEase(engine::Ease::OutBounce));
  bounceTween_ = bounce;
}

bool MergeWeaponComponent::IsShaking() const { return shakeTween_.IsActive(); }

void MergeWeaponComponent::StartShaking() {
  engine::RectTransform* rect = Rect();
  if (rect == nullptr) return;
  // A shake already running is undone first, so the remembered place is never a shaken one.
  StopShaking(true);
  OriginalEquipPos = rect->anchoredPosition();
  // Loops without end; StopShaking is what ends it.
  shakeTween_ =
      engine::ShakePosition(transform(), duration, strength, vibrato, randomness, true).SetLoops(-1).SetUpdate(true);
}

// With false the piece stays where the shake left it, for callers that move it themselves. With no
// shake running nothing happens, so an outdated OriginalEquipPos is not applied.
void MergeWeaponComponent::StopShaking(bool isanchorinit) {
  if (!shakeTween_.IsActive()) return;
  shakeTween_.Kill();
  if (engine::RectTransform* rect = Rect(); rect != nullptr && isanchorinit)
    rect->SetAnchoredPosition(OriginalEquipPos);
}

void MergeWeaponComponent::MergeEffect() {
  for (const auto& ref : EquipTileComponentList) {
    if (MergeTileComponent* tile = ref.Get()) tile->EffectOn();
  }
}

// The flag is recorded even when there is no image to tint. Without a config the tint is plain
// white.
void MergeWeaponComponent::SetImageColor(bool ismerge) {
  NoneEquipWeaponMergeCheck = ismerge;
  engine::Image* image = WeaponImg.Get();
  const Config* config = Config::Instance();
  if (image == nullptr) return;
  image->color =
      config != nullptr ? config->GetImageColor(ismerge ? "DecoTopColor_13" : "BgColor_White") : engine::Color::White();
}

// A placed or dragged piece rests at kRestingScale, one in the tray at the scale kept for it: with
// trayScale_ at 0.6 it goes back to 0.6 after a bounce.
float MergeWeaponComponent::RestingScale() const { return IsSetEquip || IsDraggingStart ? kRestingScale : trayScale_; }

// Sends the piece home but leaves its record and buffs alone. A placed piece must go through
// LeaveBoard before this, since the reset of IsSetEquip here would make LeaveBoard return at once.
void MergeWeaponComponent::SelectDone() {
  EquipTileOrder = -1;
  IsSetEquip = false;
  // The parent changes before the flight starts, because the anchored target is measured from the
  // parent.
  if (engine::Transform* root = ItemRoot.Get()) gameObject()->SetParent(root->gameObject(), true);
  IsDraggingStart = false;
  // A running bounce (a tray merge) lands on the tray scale by itself.
  if (!bounceTween_.IsActive()) transform()->SetLocalScale({trayScale_, trayScale_, 1});
  homeTween_.Kill();
  homeTween_ = engine::AnchoredMoveTo(Rect(), {Initanchoredposition.x, Initanchoredposition.y}, kHomeSeconds)
                   .SetEase(engine::Ease::OutCubic)
                   .SetUpdate(true);
  StopShaking(false);
  for (const auto& ref : EquipTileComponentList) {
    if (MergeTileComponent* tile = ref.Get()) {
      tile->SetTint(engine::Color::White());
      // Another piece may have taken the tile by now, so it is freed only while it still names
      // this one.
      if (tile->EquipItemComponent == this) tile->EquipItemComponent.Reset();
    }
  }
  EquipTileComponentList.clear();
}

void MergeWeaponComponent::EnterBoard(int32_t anchorOrder) {
  // Set before the record is added: the add observer compares the new entry with this order and
  // would miss it otherwise.
  EquipTileOrder = anchorOrder;
  IUserDataMode* mode = ActiveMode();
  if (mode != nullptr) mode->BagData().AddWeaponData(WeaponIdx, WeaponLevel, anchorOrder);
  placedBuffs_.clear();
  const WeaponInfoData* row = Rows::Weapon(WeaponIdx, WeaponLevel);
  if (row == nullptr) return;
  // Types and values are paired by index up to the shorter list: three types with two values give
  // two pairs.
  for (size_t i = 0; i < row->type.size() && i < row->value.size(); ++i) {
    if (row->type[i] != kAttackBuff && row->type[i] != kCriticalBuff) continue;
    if (StartWeaponSystem* buffs = RootSystemOf<StartWeaponSystem>()) buffs->AddWaveBuff(row->type[i], row->value[i]);
    placedBuffs_.emplace_back(row->type[i], row->value[i]);
  }
}

void MergeWeaponComponent::LeaveBoard() {
  // Makes a second call harmless: record and buffs are taken back once per placement.
  if (!IsSetEquip) return;
  IsSetEquip = false;
  for (const auto& ref : EquipTileComponentList) {
    if (MergeTileComponent* tile = ref.Get()) {
      if (tile->EquipItemComponent == this) tile->EquipItemComponent.Reset();
      tile->SetTint(engine::Color::White());
    }
  }
  EquipTileComponentList.clear();
  // The order is still the record's key here. The removal also reaches the observer from
  // FollowCooldowns, which lets go of the cooldown.
  if (IUserDataMode* mode = ActiveMode()) mode->BagData().RemoveWeaponData(EquipTileOrder);
  // Exactly what the placement added: a merge since then changed the level, not the buffs.
  if (StartWeaponSystem* buffs = RootSystemOf<StartWeaponSystem>()) {
    for (const auto& [type, value] : placedBuffs_) buffs->RemoveBuff(type, value);
  }
  placedBuffs_.clear();
}

// Grade 3 is lucky by itself. Grade 2 is lucky only when the tray group reports a placed piece of
// the same weapon and level, one it could merge with below the top level. Other grades show
// nothing.
void MergeWeaponComponent::LuckyWeaponCheck() {
  const WeaponInfoData* row = Rows::Weapon(WeaponIdx, WeaponLevel);
  if (row == nullptr) return;
  const MergeWeaponGroup* tray = WeaponGroup.Get();
  const bool lucky =
      row->grade == 3 || (row->grade == 2 && tray != nullptr && tray->HasPlacedPiece(WeaponIdx, WeaponLevel));
  if (!lucky) return;
  if (engine::GameObject* label = LuckyEffect.Get()) {
    // Switched off and on again so that a label still showing starts over.
    label->SetActive(false);
    label->SetActive(true);
    if (auto* effect = label->GetComponent<LuckTextEffect>()) effect->PlayAnim();
    label->transform()->SetPosition(transform()->position());
    label->SetAsLastSibling();
  } else {
    const GameRoot* root = GameRoot::GetInstance();
    EffectSystem* effects = root != nullptr ? root->Get<EffectSystem>() : nullptr;
    if (effects != nullptr) {
      engine::Ref<MergeWeaponComponent> self(this);
      engine::Ref<MergeWeaponGroup> trayRef(WeaponGroup);
      // The label may arrive after the piece or the tray is gone, so both are looked up again.
      // Once stored in LuckyEffect, it is reused by later calls.
      effects->MultiPlay<LuckTextEffect>(transform()->position(), [self, trayRef](LuckTextEffect* effect) {
        MergeWeaponComponent* piece = self.Get();
        if (piece == nullptr || effect == nullptr) return;
        engine::GameObject* shown = effect->gameObject();
        piece->LuckyEffect = shown;
        shown->SetActive(true);
        if (MergeWeaponGroup* group = trayRef.Get()) shown->SetParent(group->gameObject(), true);
        shown->SetAsLastSibling();
        effect->PlayAnim();
      });
    }
  }
  // The earlier timer must not hide the new showing: a second call 0.6 seconds after the first
  // keeps the label until 1.6, not 1.0.
  luckyTimer_.Stop();
  engine::Ref<MergeWeaponComponent> self(this);
  auto hide = [self] {
    if (MergeWeaponComponent* piece = self.Get()) piece->HideLuckyEffect();
  };
  if (GameRoot* root = GameRoot::GetInstance()) luckyTimer_ = root->WaitTimeAndCallback(kLuckySeconds, hide);
}

void MergeWeaponComponent::HideLuckyEffect() {
  if (engine::GameObject* label = LuckyEffect.Get()) label->SetActive(false);
}

// Runs the whole of Set again with the same weapon and level, now as an ordinary piece, which
// hides the ad objects and enters the weapon in the book.
void MergeWeaponComponent::AdRewardAction() {
  IsAdWeapon = false;
  Set(WeaponIdx, WeaponLevel, ItemRoot.Get(), WeaponGroup.Get(), false);
  AddToWeaponBook(WeaponIdx, WeaponLevel);
}

void MergeWeaponComponent::OnDisable() {
  bagListSubscriptions_.Clear();
  cooldown_.Dispose();
  cooldownOrder_ = -1;
  CancelDragStart();
  pressPointer_ = -1;
  // A piece that goes away ends whatever gesture it held: nothing is left dragged that cannot drop.
  if (IMergeInventory* inventory = Inventory()) {
    MergeDragState& drag = inventory->DragState();
    if (drag.CurSelectMergeWeaponComponent == this) {
      drag.EndDrag();
    } else {
      drag.Release(this);
    }
  }
  // Outside a battle the label has nothing to come back for.
  const IUserDataMode* mode = ActiveMode();
  if (engine::GameObject* label = LuckyEffect.Get()) {
    // Destroyed only when a mode exists and its battle has not started; during a battle, or with
    // no mode, the label is just hidden and can be shown again.
    if (mode != nullptr && !mode->StageData().IsStartBattle.Value()) {
      engine::Object::Destroy(label);
      LuckyEffect.Reset();
    } else {
      label->SetActive(false);
    }
  }
}

// The list's callbacks hold a bare pointer to this piece, so they have to be gone before it is.
// Repeating what OnDisable did is harmless.
void MergeWeaponComponent::OnDestroy() {
  bagListSubscriptions_.Clear();
  cooldown_.Dispose();
}

}  // namespace Quorvane
