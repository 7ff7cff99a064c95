#pragma once
// The player's switches answered by the real store: the UserDataSystem that the root created. Without a
// root (or a root without the store) the switches read on and writes are dropped, reported once.

#include "core/IPlayerOptions.h"

namespace Quorvane {

class UserDataSystem;

class PlayerOptionsData final : public IPlayerOptions {
 public:
  bool Vib() override;
  void SetVib(bool on) override;
  bool Effect() override;
  void SetEffect(bool on) override;
  bool Bgm() override;
  void SetBgm(bool on) override;
  void RequestSave() override;

 private:
  UserDataSystem* Store();
  bool reported_ = false;
};

}  // namespace Quorvane
