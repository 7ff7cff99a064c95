/*
 * Runs one board tile: its look, the piece that covers it and its opening by an ad. The board
 * first empties the tile and gives it its place, then opens it or puts it into the closed ad look.
 * Covering an occupied tile with another piece first sends the old one back to the tray. The ad
 * path crosses an asynchronous callback, so it looks up the tile and board again and compares the
 * run before it changes anything.
 */
#include "bag/MergeTileComponent.h"

#include <algorithm>

#include "bag/BagServices.h"
#include "bag/BagSound.h"
#include "bag/IMergeInventory.h"
#include "bag/MergeBoardLayout.h"
#include "bag/MergeDragState.h"
#include "bag/MergeTileGroup.h"
#include "bag/MergeWeaponComponent.h"
#include "bag/MergeWeaponGroup.h"
#include "core/Config.h"
#include "core/RootAnalytics.h"
#include "core/RootServices.h"
#include "data/IUserDataMode.h"
#include "data/ProjectUtility.h"
#include "data/UserDataSystem.h"
#include "engine/objects/Fields.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Quorvane {

namespace {
void ShowObject(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}
}  // namespace

void MergeTileComponent::Bind(engine::Fields& f) {
  f("TileImg", TileImg)("DecoObjList", DecoObjList)("ThreeTilePos", ThreeTilePos)("FourTilePos", FourTilePos);
  f("ThreeTileAnchor", ThreeTileAnchor)("FourTileAnchor", FourTileAnchor)("TallTileAnchor", TallTileAnchor);
  f("AdsBtn", AdsBtn)("EffectObj", EffectObj)("TileOrder", TileOrder);
}

void MergeTileComponent::Awake() {
  if (engine::Button* button = AdsBtn.Get()) {
    // The listener holds a Ref and resolves it on each click, so a click after the tile is gone
    // does nothing.
    engine::Ref<MergeTileComponent> self(this);
    button->onClick.AddListener([self] {
      if (MergeTileComponent* tile = self.Get()) tile->OnClickAds();
    });
  }
}

engine::Vec2 MergeTileComponent::GetTilePos() const {
  const UserDataSystem* store = ProjectUtility::Store();
  // Without a store or a current mode the board counts as the 9-tile one, the same fallback the
  // board uses for its slot count.
  const int slots = store != nullptr && store->CurMode() != nullptr ? store->CurMode()->StageData().BagSlotCount : 9;
  return slots == 9 ? ThreeTilePos : FourTilePos;
}

engine::Image* MergeTileComponent::GetTileImg() const { return TileImg.Get(); }

void MergeTileComponent::ApplyLayout(int slotCount) {
  auto* rect = dynamic_cast<engine::RectTransform*>(transform());
  if (rect == nullptr) return;
  switch (MergeBoardLayout::KindOf(slotCount)) {
    case MergeBoardLayout::Kind::ThreeColumns:
      rect->SetAnchoredPosition(ThreeTileAnchor);
      break;
    case MergeBoardLayout::Kind::FourColumns:
      rect->SetAnchoredPosition(FourTileAnchor);
      break;
    case MergeBoardLayout::Kind::FourColumnsTall:
      rect->SetAnchoredPosition(TallTileAnchor);
      break;
  }
}

// Leaves IsOpen and the position alone; the board sets those itself when it starts a run.
void MergeTileComponent::Set(Quorvane::MergeTileGroup* tilegroup) {
  EquipItemComponent.Reset();
  MergeTileGroup = tilegroup;
  SetTint(engine::Color::White());
  ShowObject(EffectObj, false);
}

void MergeTileComponent::SetEquipItem(MergeWeaponComponent* mergeitem) {
  MergeWeaponComponent* held = EquipItemComponent.Get();
  // An empty tile, or one already held by this same piece, only plays the effect. Only a different
  // piece has to be moved out.
  if (held != nullptr && held != mergeitem) {
    // The piece that was here goes back to the tray, leaving every tile it covered, inside the new
    // piece or not, and taking off the buffs its placement added.
    held->LeaveBoard();
    if (MergeWeaponGroup* tray = held->WeaponGroup.Get()) tray->NoneEquipMegeWeaponPlace();
  } else {
    EffectOn();
  }
  BagSound::Play("btn");
  // Stored last, after the old piece has left its tiles, so that its leaving cannot clear the new
  // entry.
  EquipItemComponent = mergeitem;
}

void MergeTileComponent::SetImgColor(bool issuccescheck) {
  const Config* config = Config::Instance();
  if (config == nullptr) {
    SetTint(engine::Color::White());
    return;
  }
  SetTint(config->GetImageColor(issuccescheck ? config->EquipSuccessColor : config->EquipFailedColor));
}

void MergeTileComponent::SetTint(engine::Color color) {
  if (engine::Image* image = TileImg.Get()) image->color = color;
}

void MergeTileComponent::ShowTile(bool isactive) {
  if (engine::Image* image = TileImg.Get()) image->gameObject()->SetActive(isactive);
  for (const auto& deco : DecoObjList) ShowObject(deco, isactive);
}

void MergeTileComponent::SetAdTile() {
  // Hides the decorations too; ShowAdTile brings back those and the button but not the picture.
  ShowTile(false);
  if (engine::Button* button = AdsBtn.Get()) button->gameObject()->SetActive(false);
}

void MergeTileComponent::ShowAdTile() {
  if (engine::Button* button = AdsBtn.Get()) button->gameObject()->SetActive(true);
  for (const auto& deco : DecoObjList) ShowObject(deco, true);
}

void MergeTileComponent::OpenTile() {
  ShowTile(true);
  if (engine::Button* button = AdsBtn.Get()) button->gameObject()->SetActive(false);
  // From here on the board's grid lookup finds the tile, so pieces can cover it.
  IsOpen = true;
}

void MergeTileComponent::EffectOn() {
  if (engine::GameObject* effect = EffectObj.Get()) {
    // Switching off first restarts the effect when it is still active from an earlier placement.
    effect->SetActive(false);
    effect->SetActive(true);
  }
}

// Shakes the covering piece only while some piece is being dragged; without a board, an inventory
// or a dragged piece nothing moves.
void MergeTileComponent::StartImageShake() {
  MergeWeaponComponent* held = EquipItemComponent.Get();
  Quorvane::MergeTileGroup* board = MergeTileGroup.Get();
  IMergeInventory* inventory = board != nullptr ? board->GetMergeInventory() : nullptr;
  if (held == nullptr || inventory == nullptr || inventory->DragState().CurSelectMergeWeaponComponent == nullptr)
    return;
  held->StartShaking();
}

void MergeTileComponent::StopImageShake() {
  if (MergeWeaponComponent* held = EquipItemComponent.Get()) held->StopShaking(true);
}

void MergeTileComponent::OnClickAds() {
  Quorvane::MergeTileGroup* board = MergeTileGroup.Get();
  if (board == nullptr) return;
  engine::Ref<MergeTileComponent> self(this);
  engine::Ref<Quorvane::MergeTileGroup> boardRef(board);
  // The run number is copied when the ad is requested. If the board is set up again before the ad
  // reports, say from run 3 to run 4, the numbers differ and the reward is dropped.
  const uint64_t run = board->RunGeneration();
  BagServices::Get().Service<IRewardedAds>().ShowRewardAD(
      ProjectUtility::AdRewardType::AdBag, [self, boardRef, run](bool ok) {
        MergeTileComponent* tile = self.Get();
        Quorvane::MergeTileGroup* group = boardRef.Get();
        // An ad that reports after the tile went, or after a new run rebuilt the board, opens nothing.
        if (!ok || tile == nullptr || group == nullptr || group->RunGeneration() != run) return;
        auto& closed = group->AdTileComponentList;
        const auto it = std::find(closed.begin(), closed.end(), tile);
        // A tile no longer in the closed list is already open, so a repeated report neither opens
        // nor records it twice.
        if (it == closed.end()) return;
        closed.erase(it);
        tile->OpenTile();
        UserDataSystem* store = ProjectUtility::Store();
        if (store == nullptr) return;
        IUserDataMode& mode = store->ActiveMode();
        // The saved order lets the board reopen this tile when the run is continued; it is then
        // not offered again.
        mode.InGameData().InGameAdBagCountList.push_back(tile->TileOrder);
        ProjectUtility::ConsumeAdlog(ProjectUtility::AdRewardType::AdBag, ProjectUtility::AdSkipType::Ads);
        // The ad event is sent only for players without the no-ads reward, while the consumption
        // log is written for both.
        if (!RootServices::Get().Service<IShopService>().RewardNoAds()) {
          SendRootEvent("m_ads_bag", {{"stage", mode.StageData().StageIdx}});
        }
      });
}

}  // namespace Quorvane
