/*
 * Connects the popup's buttons to the saved run. Store and battle are looked up at click time
 * rather than kept, so each handler copes with one that is absent, and both handlers end in Hide
 * whatever they found.
 */
#include "battle/PopupWelcomeBack.h"

#include "battle/InGameBase.h"
#include "battle/InGameBaseStage.h"
#include "battle/InGameSystem.h"
#include "core/CoreRows.h"
#include "core/Localize.h"
#include "core/LocalizeExtention.h"
#include "core/RootSystemOf.h"
#include "data/IUserDataMode.h"
#include "data/UserDataSystem.h"
#include "engine/log/Log.h"
#include "engine/objects/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Quorvane {

void PopupWelcomeBack::Bind(engine::Fields& f) {
  UIBase::Bind(f);
  f("RestartBtn", RestartBtn)("CloseBtn", CloseBtn)("WaveText", WaveText);
}

void PopupWelcomeBack::OnCreated() {
  if (engine::Button* button = RestartBtn.Get()) button->onClick.AddListener([this] { OnClickRestart(); });
  // closeBtn is the base's button and CloseBtn this class's own. They are separate fields whose
  // names differ only in case, and both discard the run.
  if (engine::Button* button = closeBtn.Get()) button->onClick.AddListener([this] { OnClickClose(); });
  if (engine::Button* button = CloseBtn.Get()) button->onClick.AddListener([this] { OnClickClose(); });
}

void PopupWelcomeBack::Set(int32_t waveidx) {
  engine::Text* text = WaveText.Get();
  if (text == nullptr) return;
  text->text = LocalizeExtention::GetFormat(CoreRows::Texts(), "str_ingame_wave_num", waveidx);
}

void PopupWelcomeBack::OnClickRestart() {
  UserDataSystem* store = RootSystemOf<UserDataSystem>();
  const InGameSystem* host = RootSystemOf<InGameSystem>();
  // Each lookup is guarded by the one before it, so a missing link anywhere leaves stage null and
  // leads to the single error branch below.
  InGameBase* mode = host != nullptr ? host->GetInGame<InGameBase>() : nullptr;
  InGameBaseStage* stage = mode != nullptr ? mode->stage.Get() : nullptr;
  if (store == nullptr || stage == nullptr) {
    engine::Log::Error("PopupWelcomeBack: there is no battle stage to continue the saved run on; it stays saved");
  } else {
    const InGameData& snapshot = store->ActiveMode().InGameData();
    stage->ReStartWave(snapshot.StartStageIdx, snapshot.StartWaveIdx);
  }
  Hide();
}

void PopupWelcomeBack::OnClickClose() {
  if (UserDataSystem* store = RootSystemOf<UserDataSystem>()) store->ActiveMode().StageData().InGameDataClear();
  Hide();
}

}  // namespace Quorvane
