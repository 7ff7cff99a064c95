#pragma once
// Test doubles of the services the game root calls (RootServices): each records what the game asked and
// answers what the test set. A test registers the ones it needs and resets RootServices when it ends.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/RootServices.h"

namespace Quorvane::test {

// A player in memory, with the immediate saves, the heart-beats and the container switches counted.
class FakePlayerData final : public IRootPlayerData {
 public:
  void Load() override {}
  int GetRecordCount(const std::string& key) override {
    auto it = counts.find(key);
    return it == counts.end() ? 0 : it->second;
  }
  void AddRecordCount(const std::string& key, int amount) override { counts[key] += amount; }
  int StageIdx() override { return stageIdx; }
  void SetStageIdx(int stage) override { stageIdx = stage; }
  int64_t UUID() override { return uuid; }
  void SetUUID(int64_t id) override { uuid = id; }
  int Language() override { return language; }
  void SetLanguage(int value) override { language = value; }
  bool SlowGraphic() override { return false; }
  bool BgmOn() override { return true; }
  bool EffectOn() override { return true; }
  int LastMode() override { return 0; }
  void Save(bool immediate) override { immediateSaves += immediate ? 1 : 0; }
  std::string NextHeartBeatCount() override { return std::to_string(heartBeatCount++); }
  int CurrentWave() override { return wave; }
  void ChangeDataMode(int dataState) override { dataModes.push_back(dataState); }

  std::unordered_map<std::string, int> counts;
  int stageIdx = 1;
  int64_t uuid = 0;
  int language = 0;
  int wave = 0;
  int immediateSaves = 0;
  uint64_t heartBeatCount = 1;
  std::vector<int> dataModes;
};

struct RecordedEvent {
  std::string name;
  QvParameters params;
};

inline int CountEvents(const std::vector<RecordedEvent>& events, const std::string& name) {
  int n = 0;
  for (const auto& e : events) n += e.name == name ? 1 : 0;
  return n;
}

class RecordingAnalytics final : public IAnalytics {
 public:
  void AllEvent(const std::string& name, const QvParameters& params) override { events.push_back({name, params}); }
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (const auto& e : events) out.push_back(e.name);
    return out;
  }
  std::vector<const RecordedEvent*> Named(const std::string& name) const {
    std::vector<const RecordedEvent*> out;
    for (const auto& e : events) {
      if (e.name == name) out.push_back(&e);
    }
    return out;
  }
  std::vector<RecordedEvent> events;
};

// The service hub's calls in order; InitMax runs its action at once, as a hub with ready ads does.
class RecordingPlugin final : public IPluginService {
 public:
  void Init() override { calls.push_back("Init"); }
  void InitMax(std::function<void()> onReady) override {
    calls.push_back(onReady ? "InitMax(install)" : "InitMax");
    if (onReady) onReady();
  }
  void ShowAppOpenAdIfAvailable() override { calls.push_back("ShowAppOpenAdIfAvailable"); }
  void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
  void ResumeRewardedAd() override { ++rewardedAdRequests; }

  std::vector<std::string> calls;
  std::vector<bool> pauses;
  int rewardedAdRequests = 0;
};

class FixedLocale final : public IDeviceLocale {
 public:
  std::string GetLocaleCode() override { return code; }
  std::string code = "ko";
};

// A clock that stands still, and a network-time request that never answers when hang is set.
class FakeNetworkTime final : public INetworkTime {
 public:
  engine::Routine GetGoogleTime() override { return hang ? Never() : engine::Routine{}; }
  engine::DateTime GetCurTime() override { return now; }
  bool hang = false;
  engine::DateTime now;

 private:
  static engine::Routine Never() {
    engine::WaitUntil never([] { return false; });
    co_await never;
  }
};

// A battle with a mode object registered, counting the camera clears; it prepares no stage and loads no
// scene.
class FakeInGameHost final : public IInGameHost {
 public:
  void NextGameStage(bool, bool) override {}
  void ChangeMode(GameType type, std::function<void()>) override { modes.push_back(type); }
  bool HasCurInGame() override { return true; }
  void ClearBattleTouch() override { ++touchClears; }

  std::vector<GameType> modes;
  int touchClears = 0;
};

class FakeTutorial final : public ITutorial {
 public:
  void ClearRegisiter() override { ++clears; }
  bool IsActive() override { return active; }
  bool IsActive(const std::string& compareKey) override {
    return active && (compareKey.empty() || compareKey == activeKey);
  }
  void StartTutorial(const std::string& key) override { started.push_back(key); }
  void SetOnActiveTutoEnd(std::function<void()> action) override { onEnd = std::move(action); }
  // The active tutorial ends: the held end action runs once.
  void EndActive() {
    std::function<void()> ended = std::exchange(onEnd, nullptr);
    if (ended) ended();
  }
  bool active = false;
  std::string activeKey;  // the running tutorial's key, while active
  std::function<void()> onEnd;
  int clears = 0;
  std::vector<std::string> started;
};

// The icons of the screens a test says are shown, and the lobby tab it says is current.
class FakeRewardTargets final : public IRewardTargets {
 public:
  std::optional<engine::Vec3> LandingPoint(const std::string& icon) override {
    auto it = shown.find(icon);
    if (it == shown.end()) return std::nullopt;
    return it->second;
  }
  int CurrentLobbyTab() override { return tab; }
  std::map<std::string, engine::Vec3> shown;
  int tab = -1;
};

// The player's switches in memory, with the deferred saves asked for counted.
class FakePlayerOptions final : public IPlayerOptions {
 public:
  bool Vib() override { return vib; }
  void SetVib(bool on) override { vib = on; }
  bool Effect() override { return effect; }
  void SetEffect(bool on) override { effect = on; }
  bool Bgm() override { return bgm; }
  void SetBgm(bool on) override { bgm = on; }
  void RequestSave() override { ++deferredSaves; }

  bool vib = true;
  bool effect = true;
  bool bgm = true;
  int deferredSaves = 0;
};

// A purchase manager whose restore waits until the test finishes it.
class PendingPurchaseManager final : public IPurchaseManager {
 public:
  void Init(engine::GameObject*) override {}
  void RestorePurchase(std::function<void(Result)> onDone) override {
    ++restores;
    pending = std::move(onDone);
  }
  void Finish(Result result) {
    auto done = std::move(pending);
    pending = nullptr;
    if (done) done(result);
  }

  int restores = 0;
  std::function<void(Result)> pending;
};

}  // namespace Quorvane::test
