/*
 * Drives two sliders, a number and a head picture from the boss's health. StartBossHp starts the
 * fill-up routine, which moves the main slider and the number frame by frame; SetHpText writes
 * both at once and sends the second slider after them in a routine of its own. Each routine has
 * its own handle, so restarting one never leaves two of the same kind writing to one slider.
 */
#include "battle/BossHpProgress.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/TrailingSlider.h"
#include "core/Config.h"
#include "engine/log/Log.h"
#include "engine/objects/Fields.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Quorvane {

namespace {

const char* BossHeadSprite(int32_t bossIdx) {
  switch (bossIdx) {
    case 4:
      return "Common_Enemy_Zombi_Boss_01";
    case 14:
      return "Common_Enemy_Zombi_Boss_02";
    case 24:
      return "Common_Enemy_Zombi_Boss_03";
    // Null tells StartBossHp to leave the picture alone, without a warning.
    default:
      return nullptr;
  }
}

float Fraction(int32_t value, int32_t maximum) {
  // A maximum of zero or less gives an empty bar instead of a division by zero.
  return maximum > 0 ? static_cast<float>(value) / static_cast<float>(maximum) : 0.0f;
}

}  // namespace

void BossHpProgress::Bind(engine::Fields& f) {
  f("HpProgress", HpProgress)("DelayHealthBar", DelayHealthBar)("HpText", HpText)("BossHeadImg", BossHeadImg);
  f("updatespeed", updatespeed);
}

void BossHpProgress::Start() {
  if (engine::Slider* s = HpProgress.Get()) s->SetValue(1);
  if (engine::Slider* s = DelayHealthBar.Get()) s->SetValue(1);
}

void BossHpProgress::StartBossHp(int32_t maximum, int32_t bossIdx) {
  Hp = maximum;
  MaxHp = maximum;
  // A fill-up still running for an earlier boss is stopped first, or both would write the bar each
  // frame.
  StopRoutine(fillUp_);
  fillUp_ = StartRoutine(FillUp());
  const char* head = BossHeadSprite(bossIdx);
  engine::Image* image = BossHeadImg.Get();
  if (head == nullptr || image == nullptr) return;
  Config* config = Config::Instance();
  const engine::Sprite* sprite = config != nullptr ? config->GetCommonImg(head) : nullptr;
  if (sprite == nullptr) {
    engine::Log::Warning("BossHpProgress: no common sprite '{}' for boss {}; the head keeps its picture", head,
                         bossIdx);
    return;
  }
  image->sprite = sprite;
}

engine::Routine BossHpProgress::FillUp() {
  const double start = engine::Time::time();
  for (;;) {
    const double elapsed = engine::Time::time() - start;
    if (elapsed >= kFillUpSeconds) break;
    const float t = std::clamp(static_cast<float>(elapsed / kFillUpSeconds), 0.0f, 1.0f);
    if (engine::Slider* s = HpProgress.Get()) s->SetValue(t);
    if (engine::Text* text = HpText.Get()) {
      // The nearest whole number is shown: with MaxHp 500, a quarter of a second in, t is 0.25 and
      // the text reads 125.
      text->text = std::to_string(static_cast<int64_t>(std::nearbyint(t * static_cast<float>(MaxHp))));
    }
    co_await engine::NextFrame();
  }
  // The loop leaves before it writes the last step, so the exact end is set here, with the number
  // taken from MaxHp and not from float arithmetic.
  if (engine::Slider* s = HpProgress.Get()) s->SetValue(1);
  if (engine::Text* text = HpText.Get()) text->text = std::to_string(MaxHp);
}

void BossHpProgress::SetHpText(int32_t current, int32_t maximum) {
  Hp = std::max(current, 0);
  // 30 of 120 sets the slider to 0.25 and the text to "30/120".
  if (engine::Slider* s = HpProgress.Get()) s->SetValue(Fraction(Hp, maximum));
  if (engine::Text* text = HpText.Get()) text->text = std::to_string(Hp) + "/" + std::to_string(maximum);
  // The number and main slider are already up to date; only the trailing routine is left out while
  // the bar is hidden.
  if (!gameObject()->activeInHierarchy()) return;
  StopRoutine(Col);
  Col = StartRoutine(TrailSlider(DelayHealthBar, Fraction(current, maximum), updatespeed));
}

}  // namespace Quorvane
