/*
 * Sends each opening through one template, which finds the UISystem and gives it a set-up callback
 * and an optional close callback. The popup type alone selects the screen, because the path is
 * read from the type; the wrappers differ only in that type and in the set-up call.
 */
#include "bag/RunPopups.h"

#include <utility>

#include "bag/PopupRevival.h"
#include "bag/PopupStageGiveup.h"
#include "bag/PopupStageResult.h"
#include "bag/PopupStartBuff.h"
#include "bag/PopupSuppliesSelected.h"
#include "bag/PopupUnitSelected.h"
#include "core/RootSystemOf.h"
#include "core/UISystem.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"

namespace Quorvane {

namespace {

// Opens T cached with its preparation in the load callback; without a screen manager nothing opens.
template <class T>
void Open(std::function<void(T*)> prepare, std::function<void()> onClose = {}) {
  UISystem* ui = RootSystemOf<UISystem>();
  if (ui == nullptr) {
    engine::Log::Warning("RunPopups: there is no screen manager; {} does not open", UISystem::GetUIPath<T>());
    // Both callbacks are dropped here, so onClose does not run for a popup that could not open.
    return;
  }
  ui->OpenUI<T>(std::move(prepare), std::move(onClose));
}

}  // namespace

void RunPopups::OpenStartBuff(std::function<void()> onClose) {
  Open<PopupStartBuff>([](PopupStartBuff* popup) { popup->Init(); }, std::move(onClose));
}

void RunPopups::OpenSuppliesSelected(std::function<void()> onClose) {
  Open<PopupSuppliesSelected>([](PopupSuppliesSelected* popup) { popup->Init(); }, std::move(onClose));
}

void RunPopups::OpenRevival() {
  Open<PopupRevival>([](PopupRevival* popup) { popup->Init(); });
}

void RunPopups::OpenStageResult(bool issuccess) {
  // The result is captured by value, so the callback does not depend on this call's parameter
  // still existing.
  Open<PopupStageResult>([issuccess](PopupStageResult* popup) { popup->Set(issuccess); });
}

void RunPopups::OpenStageGiveup() {
  Open<PopupStageGiveup>([](PopupStageGiveup* popup) { popup->Init(); });
}

void RunPopups::OpenUnitSelected() {
  Open<PopupUnitSelected>([](PopupUnitSelected* popup) { popup->Init(); });
}

void RunPopups::HideRunPopups() {
  UISystem* ui = RootSystemOf<UISystem>();
  PopupSuppliesSelected* supplies = ui != nullptr ? ui->GetUI<PopupSuppliesSelected>() : nullptr;
  // The popup may not exist, or may exist but be inactive already; Hide runs only on one that is
  // showing.
  if (supplies != nullptr && supplies->gameObject()->activeSelf()) supplies->Hide();
}

}  // namespace Quorvane
