// The game root after its boot: the per-frame work with the one-second tick and the play-time count, and
// the app's pause and resume.

#include <cmath>
#include <memory>
#include <string>

#include "core/GameRoot.h"
#include "core/RootAnalytics.h"
#include "core/RootServices.h"
#include "core/SoundPlayer.h"
#include "engine/time/Time.h"
#include "platform/PlatformServices.h"

namespace Quorvane {

namespace {
constexpr float kOneSecond = 1.0f;
// Play time from which a pause reports a heart-beat.
constexpr float kHeartBeatSeconds = 10.0f;

IRootPlayerData& PlayerData() { return RootServices::Get().Service<IRootPlayerData>(); }
}  // namespace

void GameRoot::Update() {
  if (!s_LoadComplete || GetInstance() != this) return;
  for (RootSystem* system : frameSystems_) system->Update();
  // At most one tick a frame: after a long frame the rest carries over to the following frames.
  if (deltaTime >= kOneSecond) {
    for (RootSystem* system : oneSecondSystems_) system->UpdateOneSecond();
    deltaTime -= kOneSecond;
  }
  const float frame = engine::Time::deltaTime();
  deltaTime += frame;
  for (RootSystem* system : afterTickSystems_) system->Update();
  if (CurGameType == GameType::Main) {
    logStageTime += frame;
  } else if (CurGameType == GameType::Event) {
    logEventTime += frame;
  }
}

void GameRoot::OnApplicationPause(bool paused) {
  if (!s_LoadComplete || GetInstance() != this) return;
  RootServices::Get().Service<IPluginService>().OnApplicationPause(paused);
  if (paused) {
    if (logStageTime + logEventTime >= kHeartBeatSeconds) HeartBeat();
  } else {
    Resume();
  }
}

void GameRoot::HeartBeat() {
  RootServices& services = RootServices::Get();
  const std::string count = PlayerData().NextHeartBeatCount();
  services.Service<IInGameHost>().ClearBattleTouch();
  const bool noAds = services.Service<IShopService>().InterNoAds();
  SendRootEvent("heart_beat", {QvParameter("stage", PlayerData().StageIdx()), QvParameter("count", count),
                               QvParameter("time", static_cast<int64_t>(std::trunc(logStageTime))),
                               QvParameter("no_ads", noAds ? 1 : 0), QvParameter("wave", PlayerData().CurrentWave())});
}

void GameRoot::Resume() {
  RootServices& services = RootServices::Get();
  IInGameHost& inGame = services.Service<IInGameHost>();
  if (!inGame.HasCurInGame()) return;
  logStageTime = 0;
  logEventTime = 0;
  PauseActions.clear();
  if (SoundPlayer* sound = SoundPlayer::Instance()) sound->ReBgmSource();
  inGame.ClearBattleTouch();
  if (services.platform != nullptr) services.platform->notifications().CancelAll();
  if (services.Service<ITutorial>().IsActive()) return;
  services.Service<IPluginService>().ResumeRewardedAd();
}

}  // namespace Quorvane
