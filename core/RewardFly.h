#pragma once
// The one way to show a reward flying to its counter: creates one fly effect object (a CurrencyEffect for a
// currency, a GoodEffect for anything else) under the main UI root and starts it. The reward itself is
// granted by the caller before the flight; the flight only synchronises the counter when it lands.
//
// OnEnd runs exactly once whatever happens, so a caller that waits for it never waits forever: at the end of
// the flight, or at once when there is nothing to fly in (no battle-side mode object, a template that does
// not load, an object without its effect component).

#include <functional>
#include <string>

#include "engine/bigint/BigInteger.h"
#include "engine/math/Vector.h"

namespace engine {
struct Sprite;
}

namespace Quorvane {

struct RewardFlyRequest {
  engine::Vec3 worldStartPos;
  engine::Vec3 worldMiddlePos;
  engine::Vec3 worldEndPos;
  int goodsType = 0;  // a Config::RewardType
  int goodsIdx = 0;   // its index: the Config::CurrencyID of a currency
  int goodsGrade = 0;
  engine::BigInteger goodsCnt;
  std::function<void()> OnEnd;
  float delay = 0;
  std::string viewText;  // a caption on the goods card; empty: none
  bool isreward = true;
  bool underOrder = false;  // lift the effect's canvas to kUnderOrder (above the pages, below every popup)
  std::string ani = "Show";
  bool iscurrencytext = true;            // a currency flight shows its amount
  const engine::Sprite* icon = nullptr;  // the goods card's icon
};

class RewardFly final {
 public:
  static constexpr const char* kCurrencyTemplate = "UI/Component/CurrencyEffect";
  static constexpr const char* kGoodsTemplate = "UI/Component/GoodsEffect";
  static constexpr int kUnderOrder = 9999;

  static void Fly(RewardFlyRequest request);
};

}  // namespace Quorvane
