/*
 * Listens to the animator on its own game object and switches selectedLook on entering "Selected"
 * or "Normal"; other states leave the mark as it was.
 */
#include "lobby/TabSelectLook.h"

#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "engine/objects/Fields.h"
#include "engine/objects/GameObject.h"
#include "lobby/LobbyAccess.h"

namespace Quorvane {

void TabSelectLook::Bind(engine::Fields& f) { f("selectedLook", selectedLook); }

void TabSelectLook::Awake() {
  engine::Animator* animator = gameObject()->GetComponent<engine::Animator>();
  if (animator == nullptr) {
    engine::Log::Warning("TabSelectLook: '{}' has no animator to follow", gameObject()->Path());
    return;
  }
  engine::Ref<TabSelectLook> self = this;
  // The subscription is kept in listening_, which OnDestroy disposes.
  listening_ = animator->AddStateListener([self](const engine::AnimatorStateChange& change) {
    TabSelectLook* me = self.Get();
    // Reports of a state being left are ignored, so only entries move the mark.
    if (me == nullptr || !change.entered) return;
    if (change.state == "Selected") lobby::SetShown(me->selectedLook.Get(), true);
    if (change.state == "Normal") lobby::SetShown(me->selectedLook.Get(), false);
  });
}

}  // namespace Quorvane
