#pragma once
// What the game root reads and writes of the player data, answered by the real store: the UserDataSystem
// that the root created. Without a root (or a root without the store) every call is reported once and
// answers a new player's value, so a boot never reads freed memory.

#include <string>

#include "core/IRootPlayerData.h"

namespace Quorvane {

class UserDataSystem;

class RootPlayerData final : public IRootPlayerData {
 public:
  void Load() override;
  int GetRecordCount(const std::string& key) override;
  void AddRecordCount(const std::string& key, int amount) override;
  int StageIdx() override;
  void SetStageIdx(int stage) override;
  int64_t UUID() override;
  void SetUUID(int64_t id) override;
  int Language() override;
  void SetLanguage(int language) override;
  bool SlowGraphic() override;
  bool BgmOn() override;
  bool EffectOn() override;
  int LastMode() override;
  void Save(bool immediate) override;
  std::string NextHeartBeatCount() override;
  int CurrentWave() override;
  void ChangeDataMode(int dataState) override;

 private:
  // The root's store, or null (reported once).
  UserDataSystem* Store();
  bool reported_ = false;
};

}  // namespace Quorvane
