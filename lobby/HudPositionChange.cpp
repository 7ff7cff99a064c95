/*
 * Waits once after Start, then moves the object's RectTransform to one of two authored positions
 * chosen by the current game type.
 */
#include "lobby/HudPositionChange.h"

#include <functional>

#include "core/GameRoot.h"
#include "engine/log/Log.h"
#include "engine/objects/Fields.h"
#include "engine/objects/GameObject.h"
#include "engine/routines/Routine.h"
#include "engine/ui/RectTransform.h"

namespace Quorvane {

namespace {

engine::Routine After(float seconds, std::function<void()> then) {
  co_await engine::Wait(seconds);
  then();
}

}  // namespace

void HudPositionChange::Bind(engine::Fields& f) { f("MainVec", MainVec)("SeasonalVec", SeasonalVec); }

void HudPositionChange::Start() {
  engine::Ref<HudPositionChange> self = this;
  StartRoutine(After(kDelaySeconds, [self] {
    // The game type is read when the wait ends, not at Start, and only this once: a later change
    // of mode does not move the HUD.
    if (HudPositionChange* me = self.Get()) me->Place();
  }));
}

void HudPositionChange::Place() {
  auto* rect = dynamic_cast<engine::RectTransform*>(gameObject()->transform());
  if (rect == nullptr) {
    engine::Log::Warning("HudPositionChange: '{}' has no RectTransform to place", gameObject()->Path());
    return;
  }
  const GameRoot* root = GameRoot::GetInstance();
  // Without a GameRoot the object counts as being in the main mode and takes MainVec.
  const bool main = root == nullptr || root->CurGameType == GameType::Main;
  const engine::Vec3& v = main ? MainVec : SeasonalVec;
  rect->SetAnchoredPosition({v.x, v.y});
}

}  // namespace Quorvane
