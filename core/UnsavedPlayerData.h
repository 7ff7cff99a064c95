#pragma once
// The player data the root works on while no save-backed store is registered: a new player's defaults,
// kept in memory and never written. The data library registers the real store.

#include <cstdint>
#include <string>
#include <unordered_map>

#include "core/IRootPlayerData.h"

namespace Quorvane {

class UnsavedPlayerData final : public IRootPlayerData {
 public:
  void Load() override {}
  int GetRecordCount(const std::string& key) override;
  void AddRecordCount(const std::string& key, int amount) override;
  int StageIdx() override { return stageIdx_; }
  void SetStageIdx(int stage) override { stageIdx_ = stage; }
  int64_t UUID() override { return uuid_; }
  void SetUUID(int64_t id) override { uuid_ = id; }
  int Language() override { return language_; }
  void SetLanguage(int language) override { language_ = language; }
  bool SlowGraphic() override { return false; }
  bool BgmOn() override { return true; }
  bool EffectOn() override { return true; }
  int LastMode() override { return 0; }
  void Save(bool) override {}
  // Counts from 1, as a new store's HeartBeatCount does.
  std::string NextHeartBeatCount() override { return std::to_string(heartBeatCount_++); }
  int CurrentWave() override { return 0; }
  void ChangeDataMode(int) override {}

 private:
  std::unordered_map<std::string, int> counts_;
  int stageIdx_ = 1;
  int64_t uuid_ = 0;
  int language_ = 0;
  uint64_t heartBeatCount_ = 1;
};

}  // namespace Quorvane
