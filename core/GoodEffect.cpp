/*
 * Shows one reward card, flies it by way of a middle point to its target and then releases its own
 * object. Set fills in the card and builds a single tween sequence that drives everything after
 * it. Land runs inside that sequence when the card arrives, and swaps the card's look for the hit
 * effect before it calls OnEnd. Optional parts are reached through handles that are tested before
 * use.
 */
#include "core/GoodEffect.h"

#include "core/Config.h"
#include "core/FlyTweens.h"
#include "core/IHudCurrencyData.h"
#include "core/QvUtility.h"
#include "core/RootServices.h"
#include "core/SoundPlayer.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/objects/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quorvane {

namespace {

constexpr int kCurrency = static_cast<int>(Config::RewardType::Currency);
constexpr int kMoney = static_cast<int>(Config::CurrencyID::Money);

void SetShown(const engine::Ref<engine::Image>& image, bool shown) {
  if (image) QvUtility::SetActiveCheck(image->gameObject(), shown);
}

void SetShown(const engine::Ref<engine::Text>& label, bool shown) {
  if (label) QvUtility::SetActiveCheck(label->gameObject(), shown);
}

}  // namespace

void GoodEffect::Bind(engine::Fields& f) {
  f("icon", icon)("Bg", Bg)("Frame", Frame)("animator", animator)("firstMoveTime", firstMoveTime);
  f("secondMoveTime", secondMoveTime)("firstEffectTime", firstEffectTime)("iconIdleScale", iconIdleScale);
  f("itemCnt", itemCnt)("hitEffect", hitEffect)("titleText", titleText);
}

void GoodEffect::Set(engine::Vec3 worldStartPos, engine::Vec3 worldMiddlePos, engine::Vec3 worldEndPos, int goodsType,
                     int goodsIdx, int goodsGrade, const engine::BigInteger& goodsCnt, std::function<void()> OnEnd,
                     float delay, const std::string& viewText, bool isreward, const std::string& aniName,
                     const engine::Sprite* iconSprite) {
  (void)goodsGrade;
  (void)isreward;
  // Shows the icon and the count again once the frame has ended, after the animation started below
  // has had its first chance to hide them.
  StartRoutine(ShowAtEndOfFrame());
  transform()->SetPosition(worldStartPos);
  if (engine::Image* image = icon.Get()) {
    // Assigned even when null, so a sprite left from before is cleared; only a currency card then
    // looks up its own icon.
    image->sprite = iconSprite;
    if (image->sprite == nullptr && goodsType == kCurrency) {
      if (Config* config = Config::Instance()) image->sprite = config->GetRewardImg(goodsType, goodsIdx);
    }
    SetShown(icon, true);
  }
  if (engine::Text* caption = titleText.Get()) {
    caption->text = viewText;
    SetShown(titleText, !viewText.empty());
  }
  if (engine::Text* amount = itemCnt.Get()) {
    if (goodsType == kCurrency && goodsIdx == kMoney) {
      amount->text = QvUtility::CalculateMoneyToString(goodsCnt);
    } else {
      // A zero count leaves the label empty, while money is always written in its shortened form.
      amount->text = goodsCnt.IsZero() ? std::string() : goodsCnt.ToString();
    }
  }
  if (engine::Animator* a = animator.Get()) a->Play(aniName, 0, 0);

  // The callback holds a handle, not a pointer, because the animator may be gone by the time it
  // runs.
  engine::Ref<engine::Animator> anim = animator;
  engine::Sequence flight = engine::Tweens::NewSequence();
  flight.SetTarget(gameObject());
  flight.AppendInterval(delay);
  // With a delay of 0.5 s, a caption and the default times, the card reaches the middle at 0.75 s,
  // leaves it at 3.25 s, lands at 4 s and is released at 5 s.
  flight.Append(FlatMoveTo(transform(), worldMiddlePos, firstMoveTime).SetEase(engine::Ease::InQuart));
  flight.AppendInterval(firstEffectTime);
  if (!viewText.empty()) flight.AppendInterval(kCaptionSeconds);
  flight.AppendCallback([anim] {
    if (engine::Animator* a = anim.Get()) a->Play("Hide", 0, 0);
  });
  flight.Append(FlatMoveTo(transform(), worldEndPos, secondMoveTime).SetEase(engine::Ease::InQuart));
  // Placed after the second move, so the counter and OnEnd change only once the card has arrived.
  flight.AppendCallback([this, goodsType, goodsIdx, OnEnd = std::move(OnEnd)] { Land(goodsType, goodsIdx, OnEnd); });
  flight.AppendInterval(kLingerAfterEnd);
  engine::Ref<engine::GameObject> self(gameObject());
  flight.AppendCallback([self] {
    if (engine::GameObject* o = self.Get()) engine::Engine::Current().assets().ReleaseInstance(o);
  });
}

engine::Routine GoodEffect::ShowAtEndOfFrame() {
  co_await engine::EndOfFrame();
  SetShown(icon, true);
  SetShown(itemCnt, true);
}

// The icon is rescaled and the count hidden only when there is a hit effect to show; the
// background and frame are hidden either way.
void GoodEffect::Land(int goodsType, int goodsIdx, const std::function<void()>& OnEnd) {
  if (engine::GameObject* flash = hitEffect.Get()) {
    QvUtility::SetActiveCheck(flash, true);
    if (icon) icon->transform()->SetLocalScale(iconIdleScale);
    SetShown(itemCnt, false);
  }
  SetShown(Bg, false);
  SetShown(Frame, false);
  if (SoundPlayer* sound = SoundPlayer::Instance()) sound->PlaySound("get");
  if (goodsType == kCurrency) {
    if (IHudCurrencyData* data = RootServices::Get().currencyData()) data->SyncHUDCurrency(goodsIdx);
  }
  // Called last, when the card's look, the sound and the currency mirror are already up to date.
  // An empty function is allowed.
  if (OnEnd) OnEnd();
}

}  // namespace Quorvane
