/*
 * Runs callers' actions behind a cover that fades in and out. Set queues an action in FadeActions
 * and starts or restarts the single sequence; its middle callback empties the queue at full cover,
 * and its completion hides the page.
 */
#include "lobby/PageFade.h"

#include <utility>

#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace Quorvane {

void PageFade::Bind(engine::Fields& f) {
  UIBase::Bind(f);
  f("FadeImg", FadeImg)("Time", Time);
}

void PageFade::CustomSortingOrder() {
  if (engine::Canvas* c = canvas()) c->sortingOrder = kSortingOrder;
}

void PageFade::OnDestroy() {
  if (!FadeActions.empty()) {
    engine::Log::Warning("PageFade: the fade went before full cover; {} waiting action(s) dropped", FadeActions.size());
  }
  FadeActions.clear();
  sequenceFadeInOut.Kill();
}

void PageFade::Set(std::function<void()> fadeon) {
  if (fadeon) FadeActions.push_back(std::move(fadeon));
  engine::CanvasGroup* group = FadeImg.Get();
  if (group == nullptr) {
    // Without its cover the page cannot fade; what waits for the cover runs at once.
    engine::Log::Error("PageFade: no FadeImg to fade; the waiting actions run at once");
    RunFadeActions();
    Hide();
    return;
  }
  group->alpha = 0;
  // Inactive means not built yet, as the sequence outlives its completion. With a second Set 0.6 s
  // into a fade, the cover starts again from clear and both actions run 1 s later, 1.6 s after the
  // first call.
  if (!sequenceFadeInOut.IsActive()) {
    BuildSequence();
  } else {
    sequenceFadeInOut.Restart();
  }
}

void PageFade::BuildSequence() {
  engine::Ref<PageFade> self = this;
  engine::CanvasGroup* group = FadeImg.Get();
  sequenceFadeInOut = engine::Tweens::NewSequence();
  sequenceFadeInOut.Append(engine::FadeTo(group, 1, kFadeSeconds));
  sequenceFadeInOut.AppendCallback([self] {
    if (PageFade* me = self.Get()) me->RunFadeActions();
  });
  sequenceFadeInOut.Append(engine::FadeTo(group, 0, kFadeSeconds));
  // SetAutoKill(false) keeps the finished sequence, so that the next Set can restart it instead of
  // building another.
  sequenceFadeInOut.SetUpdate(true).SetAutoKill(false).SetTarget(this).OnComplete([self] {
    PageFade* me = self.Get();
    if (me == nullptr) return;
    if (engine::CanvasGroup* g = me->FadeImg.Get()) g->alpha = 0;
    me->Hide();
  });
}

void PageFade::RunFadeActions() {
  // Taken first: an action may ask for the next fade, which then waits for its own full cover.
  std::vector<std::function<void()>> actions = std::exchange(FadeActions, {});
  for (auto& action : actions) action();
}

}  // namespace Quorvane
