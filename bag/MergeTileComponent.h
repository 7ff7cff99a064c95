#pragma once
// One tile of the merge board. Its picture is tinted to show whether a dragged piece fits; a closed ad
// tile hides its picture and, on the night it is offered, shows the button that opens it by a rewarded
// ad. It remembers the piece covering it. The tile's identity is its TileOrder (the key of BagSlotInfo,
// BagData and the run snapshot); its grid position and its place on the board are authored for each of
// the three board layouts (MergeBoardLayout).
//
// The tile's first child carries the picture and the tag "Tile", which the board's hover test looks for.

#include <cstdint>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace Quorvane {

class MergeTileGroup;
class MergeWeaponComponent;

class MergeTileComponent final : public engine::Component {
 public:
  // ---- authored ----
  engine::Ref<engine::Image> TileImg;
  std::vector<engine::Ref<engine::GameObject>> DecoObjList;
  engine::Vec2 ThreeTilePos;  // grid position on the 9-tile board
  engine::Vec2 FourTilePos;   // grid position on every other board
  // The tile's anchored position on the 9-tile board, the 10- and 11-tile boards, and larger boards.
  engine::Vec2 ThreeTileAnchor;
  engine::Vec2 FourTileAnchor;
  engine::Vec2 TallTileAnchor;
  engine::Ref<engine::Button> AdsBtn;
  engine::Ref<engine::GameObject> EffectObj;
  int32_t TileOrder = 0;

  // ---- run state ----
  bool IsOpen = false;  // part of the board in this run
  engine::Ref<MergeWeaponComponent> EquipItemComponent;
  engine::Ref<Quorvane::MergeTileGroup> MergeTileGroup;

  void Bind(engine::Fields& f) override;
  void Awake() override;

  // ThreeTilePos on the 9-tile board, FourTilePos otherwise.
  engine::Vec2 GetTilePos() const;
  engine::Image* GetTileImg() const;
  // Moves the tile to its place on a board of that size.
  void ApplyLayout(int slotCount);

  // Empty, remembering the board, tinted white, effect hidden.
  void Set(Quorvane::MergeTileGroup* tilegroup);
  // mergeitem covers the tile; a different piece covering it leaves the board for the tray.
  void SetEquipItem(MergeWeaponComponent* mergeitem);
  // The fit tint: EquipSuccessColor or EquipFailedColor.
  void SetImgColor(bool issuccescheck);
  void SetTint(engine::Color color);
  void ShowTile(bool isactive);
  // A closed ad tile by day: picture, ad button and decorations hidden.
  void SetAdTile();
  // A closed ad tile offered tonight: ad button and decorations shown, picture still hidden.
  void ShowAdTile();
  // Opens the tile for the rest of the run: picture, decorations shown, ad button hidden.
  void OpenTile();
  void EffectOn();
  void StartImageShake();
  void StopImageShake();
  // The ad button: a rewarded ad opens the tile.
  void OnClickAds();
};

}  // namespace Quorvane
