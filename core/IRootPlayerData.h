#pragma once
// What the game root reads and writes of the player data (UserDataSystem): the boot's reads and writes
// before the data library's own screens take over, the frame loop's heart-beat and the play-mode switch's
// container.
//
// Neutral default: UnsavedPlayerData, a new player's values kept in memory and never written.

#include <cstdint>
#include <string>

namespace Quorvane {

class IRootPlayerData {
 public:
  virtual ~IRootPlayerData() = default;
  virtual void Load() = 0;  // reads the save, or keeps a new player's defaults
  virtual int GetRecordCount(const std::string& key) = 0;
  virtual void AddRecordCount(const std::string& key, int amount) = 0;
  virtual int StageIdx() = 0;  // of the active container
  virtual void SetStageIdx(int stage) = 0;
  virtual int64_t UUID() = 0;
  virtual void SetUUID(int64_t id) = 0;
  virtual int Language() = 0;  // a Config::Language value
  virtual void SetLanguage(int language) = 0;
  virtual bool SlowGraphic() = 0;
  virtual bool BgmOn() = 0;
  virtual bool EffectOn() = 0;
  virtual int LastMode() = 0;  // a GameType value; not saved, so Main after every start
  virtual void Save(bool immediate) = 0;
  // The store's HeartBeatCount in decimal; the store then adds 1 to it.
  virtual std::string NextHeartBeatCount() = 0;
  // The active container's wave index.
  virtual int CurrentWave() = 0;
  // Switches the store's active container (a DataState value).
  virtual void ChangeDataMode(int dataState) = 0;
};

}  // namespace Quorvane
