#pragma once
// The full-screen fade: covers the screen over one second, runs what waits for full cover, clears over one
// second and hides. The fade counts real time, so a game paused at speed 0 still fades through.
//
// Every action asked for before the cover is full runs at full cover, in the order asked: a second Set
// during a fade restarts the fade but never drops the first caller's action (a run start relies on its
// action to give the start button back). The sequence is built once and kept for the page's life; when
// the page goes before its actions ran, they are dropped with a warning.

#include <functional>
#include <vector>

#include "core/UIAttributes.h"
#include "core/UIBase.h"
#include "engine/objects/Ref.h"
#include "engine/tween/Sequence.h"

namespace engine {
class CanvasGroup;
}

namespace Quorvane {

class PageFade final : public UIBase {
 public:
  static constexpr UIPathAttribute kUIPath{"UI/Page/PageFade"};
  static constexpr int kSortingOrder = 32767;
  static constexpr float kFadeSeconds = 1.0f;

  // ---- authored ----
  engine::Ref<engine::CanvasGroup> FadeImg;
  int Time = 1;  // authored; the fade's length is kFadeSeconds

  void Bind(engine::Fields& f) override;
  void CustomSortingOrder() override;
  void OnDestroy() override;

  // Fades in, runs fadeon (may be empty) at full cover, fades out and hides.
  void Set(std::function<void()> fadeon);

  // Actions still waiting for full cover.
  size_t PendingActions() const { return FadeActions.size(); }

 private:
  void BuildSequence();
  void RunFadeActions();

  std::vector<std::function<void()>> FadeActions;
  engine::Sequence sequenceFadeInOut;
};

}  // namespace Quorvane
