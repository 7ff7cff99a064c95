#pragma once
// The fly effect of a non-currency reward (a food, say): one icon card that appears where the reward was
// earned, waits, and flies to its target. It lands, plays "get" and runs OnEnd at the landing; it changes no
// counter, except for a currency card (type 1), which synchronises that currency's mirror. One object per
// reward; it destroys itself one second after landing.
//
// Timeline with the default times, no delay and no caption: the card moves to the middle point in 0.25 s,
// waits 1 s, and flies to the target in 0.75 s, landing 2 s after Set; a caption adds 1.5 s of waiting.
// Everything runs on scaled time.

#include <functional>
#include <string>

#include "engine/bigint/BigInteger.h"
#include "engine/math/Vector.h"
#include "engine/objects/Component.h"
#include "engine/objects/Fields.h"
#include "engine/objects/Ref.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class Text;
struct Sprite;
}  // namespace engine

namespace Quorvane {

class GoodEffect final : public engine::Component {
 public:
  static constexpr float kCaptionSeconds = 1.5f;
  static constexpr float kLingerAfterEnd = 1.0f;

  // Authored.
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Image> Bg;     // optional
  engine::Ref<engine::Image> Frame;  // optional
  engine::Ref<engine::Animator> animator;
  float firstMoveTime = 0.25f;
  float secondMoveTime = 0.75f;
  float firstEffectTime = 1.0f;
  engine::Vec3 iconIdleScale{1, 1, 1};
  engine::Ref<engine::Text> itemCnt;          // optional
  engine::Ref<engine::GameObject> hitEffect;  // optional
  engine::Ref<engine::Text> titleText;        // optional

  void Bind(engine::Fields& f) override;

  // goodsType and goodsIdx: a Config::RewardType and its index; goodsGrade and isreward are not used.
  // iconSprite: the reward's icon, as the reward vocabulary gives it; without one a currency card takes
  // its currency icon.
  void Set(engine::Vec3 worldStartPos, engine::Vec3 worldMiddlePos, engine::Vec3 worldEndPos, int goodsType,
           int goodsIdx, int goodsGrade, const engine::BigInteger& goodsCnt, std::function<void()> OnEnd, float delay,
           const std::string& viewText, bool isreward, const std::string& aniName,
           const engine::Sprite* iconSprite = nullptr);

 private:
  engine::Routine ShowAtEndOfFrame();
  void Land(int goodsType, int goodsIdx, const std::function<void()>& OnEnd);
};

}  // namespace Quorvane
