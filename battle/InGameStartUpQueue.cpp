// The battle scene's start-up queue: the lobby for a returning player or the first run of stage 1 for a
// new one, the loading overlay's exit, and the offer to return to an unfinished run. Each step runs the
// next when it signals (a screen has loaded, the overlay is hidden, the popup has closed).

#include <deque>
#include <memory>
#include <string>

#include "battle/BattleServices.h"
#include "battle/InGameBase.h"
#include "battle/InGameBaseStage.h"
#include "battle/InGameSystem.h"
#include "battle/PopupWelcomeBack.h"
#include "battle/UnitSystem.h"
#include "core/GameRoot.h"
#include "core/RootAnalytics.h"
#include "core/RootServices.h"
#include "core/RootSystemOf.h"
#include "core/UISystem.h"
#include "data/IUserDataMode.h"
#include "data/UserDataSystem.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/routines/Routine.h"
#include "engine/time/DateTime.h"

namespace Quorvane {

namespace {

// The first battle waits for the stage: once per frame, until it exists, its load has failed or the mode
// is gone.
engine::Routine WaitForStage(engine::Ref<InGameBase> mode, std::function<void(InGameBase&)> start) {
  engine::WaitUntil arrived([mode] {
    const InGameBase* m = mode.Get();
    return m == nullptr || m->stage || m->StageLoadFailed();
  });
  co_await arrived;
  InGameBase* m = mode.Get();
  if (m != nullptr && m->stage) start(*m);
}

}  // namespace

void InGameSystem::InitPopups() {
  disposables.Clear();
  // The host owns the queue; its steps hold it weakly, so a queue left waiting (a popup never closed)
  // goes with the next queue instead of keeping itself alive.
  popupQueue_ = std::make_shared<std::deque<std::function<void()>>>();
  const std::weak_ptr<std::deque<std::function<void()>>> weakQueue = popupQueue_;
  inInitPopups_ = true;
  NextActionClear = [this, weakQueue] {
    inInitPopups_ = false;
    if (auto queue = weakQueue.lock()) queue->clear();
  };
  auto Next = [this, weakQueue] {
    auto queue = weakQueue.lock();
    if (queue == nullptr) return;
    const GameRoot* root = GameRoot::GetInstance();
    if (root != nullptr && root->CurGameType == GameType::Travel) {
      if (NextActionClear) NextActionClear();
      return;
    }
    if (queue->empty()) {
      inInitPopups_ = false;
      return;
    }
    std::function<void()> step = std::move(queue->front());
    queue->pop_front();
    step();
  };
  auto& queue = *popupQueue_;

  GameRoot* root = GameRoot::GetInstance();
  UserDataSystem* store = RootSystemOf<UserDataSystem>();

  if (!firstInit) {
    const int32_t battles =
        store != nullptr ? store->GetRecordCount(Config::RecordCountKeys::FirstStartBattleCount) : 0;
    if (battles != 0) {
      queue.push_back([Next] {
        engine::Log::Info("InGameSystem: the start-up queue opens the stage browser");
        BattleServices::Get().Service<IBattleLobbyScreens>().OpenStageBrowser(Next);
      });
      queue.push_back([Next] { BattleServices::Get().Service<IBattleLobbyScreens>().OpenTabBar(Next); });
    } else if (InGameBase* mode = GetInGame<InGameBase>(); mode != nullptr && root != nullptr) {
      firstBattleWait_ = root->StartRoutine(WaitForStage(mode, [this](InGameBase& m) { StartFirstBattle(m); }));
    }
    queue.push_back([this, Next] { HideLoading(Next); });
  }

  if (store != nullptr && store->ActiveMode().InGameData().IsStart) {
    const int32_t wave = store->ActiveMode().InGameData().StartWaveIdx;
    queue.push_back([wave, Next] {
      UISystem* ui = RootSystemOf<UISystem>();
      if (ui == nullptr) {
        Next();
        return;
      }
      ui->OpenUI<PopupWelcomeBack>([wave](PopupWelcomeBack* popup) { popup->Set(wave); }, Next);
    });
  }

  Next();
  nextStage = false;
  firstInit = true;
}

void InGameSystem::StartFirstBattle(InGameBase& mode) {
  UserDataSystem* store = RootSystemOf<UserDataSystem>();
  if (store == nullptr || !mode.stage) return;
  StageData& stage = store->ActiveMode().StageData();
  if (stage.HighScoreWave == 0) stage.HighScoreWave = 1;
  mode.stage->FirstStartWave(1, nullptr);
  const engine::DateTime now = CurTime();
  if (engine::Preferences* prefs = RootServices::Get().preferences) {
    const std::string ticks = std::to_string(now.Ticks());
    prefs->SetString(UnitSystem::PlayerStartStageTimeKey, ticks);
    prefs->SetString(UnitSystem::PlayerFirstStartStageTimeKey, ticks);
  }
  SendRootEvent("m_stage_start", {QvParameter("stage", 1)});
}

}  // namespace Quorvane
