#pragma once
// The player's switches while no save-backed store is registered: a new player's (all on), kept in memory
// and never saved.

#include "core/IPlayerOptions.h"

namespace Quorvane {

class UnsavedPlayerOptions final : public IPlayerOptions {
 public:
  bool Vib() override { return vib_; }
  void SetVib(bool on) override { vib_ = on; }
  bool Effect() override { return effect_; }
  void SetEffect(bool on) override { effect_ = on; }
  bool Bgm() override { return bgm_; }
  void SetBgm(bool on) override { bgm_ = on; }
  void RequestSave() override {}

 private:
  bool vib_ = true;
  bool effect_ = true;
  bool bgm_ = true;
};

}  // namespace Quorvane
