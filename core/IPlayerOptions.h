#pragma once
// The player's switches in the player data (UserDataSystem's Vib, Effect and Bgm) and the deferred save
// that keeps them, for the settings popup.
//
// Neutral default: a new player's switches (all on), kept in memory and never saved.

namespace Quorvane {

class IPlayerOptions {
 public:
  virtual ~IPlayerOptions() = default;
  virtual bool Vib() = 0;
  virtual void SetVib(bool on) = 0;
  virtual bool Effect() = 0;
  virtual void SetEffect(bool on) = 0;
  virtual bool Bgm() = 0;
  virtual void SetBgm(bool on) = 0;
  // Asks for a deferred save (UserDataSystem::Save(false)).
  virtual void RequestSave() = 0;
};

}  // namespace Quorvane
