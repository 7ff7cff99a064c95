/*
 * Switches the HUD's screen action and top layer when a screen appears and, with popups open, puts
 * back on hide what Show had recorded.
 */
#include "lobby/HUDAniBase.h"

#include "core/ITutorial.h"
#include "core/RootServices.h"
#include "core/UISystem.h"
#include "data/TutorialKey.h"
#include "engine/objects/Fields.h"
#include "engine/objects/GameObject.h"
#include "lobby/LobbyAccess.h"

namespace Quorvane {

void HUDAniBase::Bind(engine::Fields& f) {
  UIBase::Bind(f);
  f("anitype", anitype)("toptype", toptype)("showUIAni", showUIAni);
}

void HUDAniBase::Show() {
  // Read before the base show runs, so a repeated show can be told from a first one and does not
  // overwrite the remembered state.
  const bool wasShown = gameObject()->activeSelf();
  UIBase::Show();
  UISystem* ui = ScreenManager();
  if (wasShown || ui == nullptr || TutorialOneRuns()) return;
  const auto aniType = static_cast<HUDType>(anitype);
  const auto topType = static_cast<HUDType>(toptype);
  // Taken before ScreenAction runs, so it reflects the top layer as this screen found it.
  const bool topWasOn = ui->IsScreenTopOn(topType);
  if (ui->GetOpenPopupCount() > 0) {
    originAniEnalbe = ui->IsScreenAction(aniType);
    originTopEnalbe = topWasOn;
    if (originAniEnalbe != showUIAni) ui->ScreenAction(showUIAni, aniType);
  } else {
    ui->ScreenAction(showUIAni, aniType);
  }
  if (!topWasOn) ui->ScreenTopOn(true, topType);
}

void HUDAniBase::Hide() {
  UISystem* ui = ScreenManager();
  if (ui != nullptr && ui->GetOpenPopupCount() > 0 && !TutorialOneRuns()) {
    ui->ScreenAction(originAniEnalbe, static_cast<HUDType>(anitype));
    // The top layer is turned off only if it was off when recorded; otherwise it stays on.
    if (!originTopEnalbe) ui->ScreenTopOn(false, static_cast<HUDType>(toptype));
  }
  UIBase::Hide();
}

UISystem* HUDAniBase::ScreenManager() const { return lobby::Screens(); }

bool HUDAniBase::TutorialOneRuns() { return RootServices::Get().Service<ITutorial>().IsActive(TutorialKey::Journey); }

}  // namespace Quorvane
