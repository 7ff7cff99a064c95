#pragma once
// Where the tray's pieces rest: the slot (x of the piece's centre from the tray's centre, y 0) and the
// scale of each piece, given the tray's size and each piece's unscaled size, in the tray's order.
//
// A piece is laid out by its full footprint, never by its centre alone: each rests at full size unless it
// is taller or wider than the tray allows, when it is shown smaller to fit (a three-tall piece in a tray
// shorter than it). The usual slots (one piece at 0, two at -150 and 150, three or more spread evenly
// over the tray's width less 150) are kept while every piece lies inside the tray and no neighbour covers
// more than half of another (many one-cell pieces overlap a little there); otherwise the pieces go side
// by side, centred, all shown smaller together (down to kMinShrink) when they are too wide for that, and
// only when even that is too wide do they overlap evenly, the outer ones touching the tray's inner edges.
// So no piece leaves the tray, and the buttons around it stay clear.

#include <vector>

#include "engine/math/Vector.h"

namespace Quorvane {

class MergeTrayLayout final {
 public:
  static constexpr float kMargin = 4;  // kept free inside the tray's edges
  static constexpr float kGap = 12;    // between pieces that lie side by side
  static constexpr float kMinShrink = 0.6f;

  struct Slot {
    float x = 0;
    float scale = 1;
  };

  // sizes: the pieces' unscaled rect sizes; fullScale: the scale a piece rests at on the board.
  static std::vector<Slot> Place(engine::Vec2 traySize, const std::vector<engine::Vec2>& sizes, float fullScale);
};

}  // namespace Quorvane
