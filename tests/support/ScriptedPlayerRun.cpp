// The scripted player's whole-run policy: it tells what is on screen by the shown screens' names, answers
// it with the presses a player would make, and keeps a short log of what it did so that a test that gets
// stuck says where.

#include <fmt/format.h>

#include <algorithm>

#include "bag/MergeTileComponent.h"
#include "bag/MergeTileGroup.h"
#include "bag/MergeWeaponComponent.h"
#include "bag/MergeWeaponGroup.h"
#include "bag/WaveShopComponent.h"
#include "core/GameRoot.h"
#include "core/UIBase.h"
#include "core/UISystem.h"
#include "data/IUserDataMode.h"
#include "data/StageData.h"
#include "data/UserDataSystem.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "tests/support/ScriptedPlayer.h"

namespace Quorvane::test {

namespace {

// A press of a popup's button is given this long for the popup's hide and the next screen's load before
// the policy looks again.
constexpr double kAfterPress = 0.3;
// Longest wait for the night to end after the skip (the end-of-night sale takes a moment).
constexpr double kNightEndWait = 5.0;

// Null while the game root, its user data store or the store's current mode is missing. Callers
// take that as no run in progress.
const IUserDataMode* Mode() {
  const GameRoot* root = GameRoot::GetInstance();
  const UserDataSystem* store = root != nullptr ? root->Get<UserDataSystem>() : nullptr;
  return store != nullptr ? store->CurMode() : nullptr;
}

bool Shown(std::string_view name) { return ScriptedPlayer::Find(name) != nullptr; }

// A shown button a finger can use.
bool Usable(std::string_view name) {
  // Tests only that the button is shown and interactable. Whether something lies over it is left
  // to PressAndSettle, so a usable button can still refuse the press.
  const engine::GameObject* object = ScriptedPlayer::Find(name);
  const engine::Button* button = object != nullptr ? object->GetComponent<engine::Button>() : nullptr;
  return button != nullptr && button->interactable;
}

// The first shown screen of the screen manager's open popups that the policy does not know; its close
// button is what a player presses.
UIBase* StrayPopup() {
  // Nothing here leaves out the popups that have a screen of their own. Screen() asks for those
  // first, so this search has to stay behind them.
  const GameRoot* root = GameRoot::GetInstance();
  const UISystem* ui = root != nullptr ? root->Get<UISystem>() : nullptr;
  if (ui == nullptr) return nullptr;
  for (UIBase* popup : ui->OpenPopups()) {
    if (popup == nullptr || !popup->gameObject()->activeInHierarchy()) continue;
    const engine::Button* close = popup->closeBtn.Get();
    if (close != nullptr && close->gameObject()->activeInHierarchy()) return popup;
  }
  return nullptr;
}

// Describes the run for the step log and the failure text, for example "stage 3 wave 2 night"
// during a run or "no run, stage 3 open" outside one.
std::string Where(const IUserDataMode* mode) {
  if (mode == nullptr) return "no player data";
  const StageData& stage = mode->StageData();
  if (!stage.IsStartBattle.Value()) return fmt::format("no run, stage {} open", stage.StageIdx);
  return fmt::format("stage {} wave {} {}", stage.StartWaveStageIdx, stage.WaveIdxProperty.Value(),
                     stage.IsNightProperty.Value() ? "night" : "day");
}

}  // namespace

// The switch has no default, so a compiler that warns about unhandled enumerators can point at a
// newly added screen. The "?" is reached only by a value that matches none of the cases.
std::string_view ToString(RunScreen screen) {
  switch (screen) {
    case RunScreen::None:
      return "nothing to answer";
    case RunScreen::Tutorial:
      return "the merge tutorial";
    case RunScreen::WelcomeBack:
      return "the return-to-run offer";
    case RunScreen::StartBuff:
      return "the start buff";
    case RunScreen::Supplies:
      return "the supply pick";
    case RunScreen::WaveShop:
      return "the wave shop";
    case RunScreen::Revival:
      return "the revival offer";
    case RunScreen::Result:
      return "the stage result";
    case RunScreen::Giveup:
      return "the give-up popup";
    case RunScreen::OtherPopup:
      return "another popup";
    case RunScreen::Night:
      return "the night on the bag";
    case RunScreen::Day:
      return "the day's battle";
    case RunScreen::Lobby:
      return "the lobby";
  }
  return "?";
}

// The first match wins, so the order is the rule. The run's flag can still be set while a popup is
// open, which is why the popups are tested before it: a revival offer during a battle answers
// Revival, not Day.
RunScreen ScriptedPlayer::Screen() const {
  // Popups first, in the order they stack over each other.
  if (Shown(names.tutorialClose)) return RunScreen::Tutorial;
  if (Shown("PopupWelcomeBack")) return RunScreen::WelcomeBack;
  if (Shown("PopupStageResult")) return RunScreen::Result;
  if (Shown("PopupRevival")) return RunScreen::Revival;
  if (Shown("PopupSuppliesSelected")) return RunScreen::Supplies;
  if (Shown("PopupStartBuff")) return RunScreen::StartBuff;
  if (Shown("PopupWaveShop")) return RunScreen::WaveShop;
  if (Shown("PopupStageGiveup")) return RunScreen::Giveup;
  if (StrayPopup() != nullptr) return RunScreen::OtherPopup;
  const IUserDataMode* mode = Mode();
  const bool running = mode != nullptr && mode->StageData().IsStartBattle.Value();
  // Night needs the skip button and the board on screen as well as a run in progress. A run
  // without either of them counts as Day, where Act only lets time pass.
  if (running && Shown(names.nightSkip) && Board() != nullptr) return RunScreen::Night;
  if (running) return RunScreen::Day;
  if (Shown(names.lobbyStart)) return RunScreen::Lobby;
  return RunScreen::None;
}

// Writes the frame and place that Act stored before it pressed anything, since the press has
// already moved the game on. A line reads like "f120 stage 3 wave 2 day: the supply pick: took the
// first card".
void ScriptedPlayer::Note(RunScreen screen, const std::string& what) {
  // The enum value is the index, from None at 0 to Lobby at 12, so kRunScreenCount has to grow
  // with the enum.
  ++answered_[static_cast<size_t>(screen)];
  stepLog_.push_back(fmt::format("f{} {}: {}: {}", actFrame_, actWhere_, ToString(screen), what));
  // The 61st line pushes out the oldest. The counts in answered_ are not trimmed with it.
  if (stepLog_.size() > kStepLogLines) stepLog_.erase(stepLog_.begin());
}

int ScriptedPlayer::Answered(RunScreen screen) const { return answered_[static_cast<size_t>(screen)]; }

std::string ScriptedPlayer::StepLogText() const {
  std::string text;
  for (const std::string& line : stepLog_) text += line + "\n";
  return text;
}

// Presses a shown button that a finger reaches; a button under another screen (the loading overlay, a
// fade) waits for it to go.
bool ScriptedPlayer::PressAndSettle(const std::string& name) {
  const engine::GameObject* object = Find(name);
  if (object == nullptr) return Fail("no shown object named '" + name + "' to press");
  return PressAndSettle(object);
}

// The object must not be null, as it is dereferenced at once. True means that the click was made
// and the settling time has passed.
bool ScriptedPlayer::PressAndSettle(const engine::GameObject* object) {
  std::string coveredBy;
  if (!Reachable(*object, &coveredBy)) {
    // Set directly instead of through Fail, so no warning is logged. Act can come back here frame
    // after frame while a cover such as a fade stays up.
    lastError_ = "'" + object->Path() + "' is covered by '" + coveredBy + "'";
    return false;
  }
  if (!Click(object)) return false;
  Seconds(kAfterPress);
  return true;
}

// Every piece goes to the sell target, the tray's first, then those on the board.
bool ScriptedPlayer::SellEverything() {
  // Sells one piece a call and answers true; the night step in Act repeats it. Looking everything
  // up again each time means no piece pointer is kept across a drag.
  MergeWeaponGroup* tray = Tray();
  MergeTileGroup* board = Board();
  engine::GameObject* sell = Find(names.sellTarget);
  if (tray == nullptr || board == nullptr || sell == nullptr) return false;
  const std::optional<engine::Vec2> spot = ScreenPoint(*sell);
  if (!spot) return false;
  for (MergeWeaponComponent* piece : tray->TrayPieces()) {
    if (!piece->IsGetAdWeapon()) return DragPiece(*piece, *spot);
  }
  for (const auto& ref : board->GetTileComponnetList()) {
    const MergeTileComponent* tile = ref.Get();
    const MergeWeaponComponent* placed = tile != nullptr ? tile->EquipItemComponent.Get() : nullptr;
    // A piece that spans several tiles is taken by its anchor tile only, the one whose TileOrder
    // it carries.
    if (placed != nullptr && placed->EquipTileOrder == tile->TileOrder) return DragPiece(*placed, *spot);
  }
  return false;
}

// The first offer when the run's money covers it, then the way out; a player without the money leaves.
bool ScriptedPlayer::ShopStep() {
  // The offer is found by climbing from the buy button to the component that holds its food and
  // price. One call makes one successful press, so after a purchase the next Act looks at the
  // screen again and decides anew.
  const engine::GameObject* card = Find(names.shopCard);
  const WaveShopComponent* offer = card != nullptr ? card->GetComponentInParent<WaveShopComponent>() : nullptr;
  const IUserDataMode* mode = Mode();
  // A FoodIdx of -1 rules a purchase out. Money equal to the price is enough: 50 buys an offer at
  // 50, while 49 leads to the exit.
  if (policy.buyFood && offer != nullptr && offer->FoodIdx != -1 && mode != nullptr &&
      mode->Money().Value() >= engine::BigInteger(offer->FoodPrice) && Usable(names.shopCard)) {
    // Both values are copied before the press because the frames that follow it may change the
    // offer, and the log should name what was bought.
    const int32_t food = offer->FoodIdx;
    const int32_t price = offer->FoodPrice;
    if (PressAndSettle(names.shopCard)) {
      Note(RunScreen::WaveShop, fmt::format("bought food {} for {}", food, price));
      return true;
    }
  }
  // Also reached when the purchase press failed, so a covered card does not keep the player in the
  // shop if the exit can be pressed.
  if (!PressAndSettle(names.shopLeave)) return false;
  Note(RunScreen::WaveShop, "left");
  return true;
}

// Looks at the screen once, presses the answer for it and notes the step only after the press went
// through. A case that cannot act yet breaks out of the switch, which costs one frame, and the
// next call looks again.
bool ScriptedPlayer::Act() {
  const RunScreen screen = Screen();
  // Stored before any press, because Note runs after it and must report where the step began.
  actFrame_ = frames_;
  actWhere_ = Where(Mode());
  switch (screen) {
    case RunScreen::Tutorial:
      if (Usable(names.tutorialClose) && PressAndSettle(names.tutorialClose)) {
        Note(screen, "closed");
        return true;
      }
      break;
    case RunScreen::WelcomeBack: {
      const std::string& button = policy.continueSavedRun ? names.welcomeBackContinue : names.welcomeBackDiscard;
      if (PressAndSettle(button)) {
        Note(screen, policy.continueSavedRun ? "continued the saved run" : "discarded the saved run");
        return true;
      }
      break;
    }
    case RunScreen::StartBuff:
      if (PressAndSettle(names.startBuffCard)) {
        Note(screen, "took the first buff");
        return true;
      }
      break;
    case RunScreen::Supplies:
      if (Usable(names.firstCard) && PressAndSettle(names.firstCard)) {
        Note(screen, "took the first card");
        return true;
      }
      break;
    case RunScreen::WaveShop:
      if (ShopStep()) return true;
      break;
    case RunScreen::Revival: {
      // Declines when the policy says so, and also when the free button is not shown, so an offer
      // without a free revival does not stall the run.
      const std::string& button =
          policy.acceptRevival && Shown(names.revivalFree) ? names.revivalFree : names.revivalDecline;
      if (PressAndSettle(button)) {
        Note(screen, button == names.revivalFree ? "took the free revival" : "declined");
        return true;
      }
      break;
    }
    case RunScreen::Result:
      if (Usable(names.resultTake) && PressAndSettle(names.resultTake)) {
        Note(screen, "took the reward");
        return true;
      }
      break;
    case RunScreen::Giveup:
      if (PressAndSettle(names.giveupContinue)) {
        Note(screen, "went on");
        return true;
      }
      break;
    case RunScreen::Night: {
      if (!Usable(names.nightSkip)) break;  // the end-of-night sale is still running
      int moved = 0;
      if (policy.placePieces) {
        moved = PlayNight();
      } else {
        while (moved < 40 && SellEverything()) ++moved;
        SkipNight();
      }
      // The skip's click was the last to set lastError_ and empties it on success, so the line
      // reads "moved 3, skipped", or gives the reason in place of "skipped".
      Note(screen, fmt::format("moved {}, {}", moved, lastError_.empty() ? "skipped" : lastError_));
      // Waits for the skip to take effect so that the same night is not answered twice. It ends as
      // soon as the night is gone or the button is disabled, after about 300 frames at most with a
      // 1/60 step.
      RunUntil([this] { return Screen() != RunScreen::Night || !Usable(names.nightSkip); },
               static_cast<int>(kNightEndWait / step_));
      return true;
    }
    case RunScreen::Lobby:
      if (policy.startFromLobby && Usable(names.lobbyStart) && PressAndSettle(names.lobbyStart)) {
        Note(screen, "pressed the stage start");
        Seconds(1.0);  // the fade covers the lobby before the run starts
        return true;
      }
      break;
    case RunScreen::OtherPopup:
      if (const UIBase* popup = StrayPopup()) {
        // Copied before the press, since closing the popup may destroy it and the name is still
        // needed for the log.
        const std::string name = popup->gameObject()->name();
        if (PressAndSettle(popup->closeBtn.Get()->gameObject())) {
          Note(screen, "closed " + name);
          return true;
        }
      }
      break;
    case RunScreen::Day:
    case RunScreen::None:
      break;
  }
  // Time has to pass even when nothing was pressed; without this frame PlayUntil would loop
  // forever on a screen that is only waiting.
  Frames(1);
  return false;
}

bool ScriptedPlayer::PlayUntil(const std::function<bool()>& done, int maxFrames) {
  // The limit is checked between steps, not inside them. A night with many drags can run past it,
  // and the step is still played to its end.
  const int64_t end = frames_ + maxFrames;
  while (frames_ < end) {
    if (done()) return true;
    Act();
  }
  // The last step may have fulfilled the condition just as the frames ran out, and that counts as
  // success.
  if (done()) return true;
  return Fail(fmt::format("no end within {} frames; {} at {}", maxFrames, ToString(Screen()), Where(Mode())));
}

bool ScriptedPlayer::PlayUntil(RunScreen screen, int maxFrames) {
  // The screen is tested before Act, so the player stops with it unanswered: waiting for the lobby
  // does not press the stage start.
  return PlayUntil([this, screen] { return Screen() == screen; }, maxFrames);
}

bool ScriptedPlayer::PlayUntilResult(int maxFrames) { return PlayUntil(RunScreen::Result, maxFrames); }

bool ScriptedPlayer::PlayRun(int maxFrames) {
  const int64_t start = frames_;
  if (!PlayUntilResult(maxFrames)) return false;
  // The second half gets what the first left over: with 1000 frames and a result after 900, 100
  // remain. The first half can overrun its limit and still succeed, so the floor of 1 keeps the
  // rest positive.
  const int left = std::max<int>(1, maxFrames - static_cast<int>(frames_ - start));
  return PlayUntil(RunScreen::Lobby, left);
}

}  // namespace Quorvane::test
