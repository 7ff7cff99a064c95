#pragma once
// The shared presentation the bag uses around its pieces: the floating "lucky" label of a piece, and the
// money flying from a sold piece to the money counter.

#include <functional>

#include "engine/bigint/BigInteger.h"
#include "engine/math/Vector.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Quorvane {

class IBagPresentation {
 public:
  virtual ~IBagPresentation() = default;
  // A lucky label at the world position, under parent, drawn last; loaded receives its object (kept by
  // the piece and shown again later), or null when there is none.
  virtual void ShowLuckyText(engine::Vec3 worldPosition, engine::Transform* parent,
                             std::function<void(engine::GameObject*)> loaded) = 0;
  // Plays the label's animation again.
  virtual void ReplayLuckyText(engine::GameObject* label) = 0;
  // Money flying from the world position to the money counter. With grant the flight pays the money
  // first; the counter is synchronised when it lands, and onEnd runs once then.
  virtual void FlyMoney(engine::Vec3 worldStart, const engine::BigInteger& amount, bool grant,
                        std::function<void()> onEnd) = 0;
};

}  // namespace Quorvane
