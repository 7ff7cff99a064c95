#pragma once
// Owns the engine's time scale: CurGameSpeedValue is applied as the time scale from the first
// initialisation on, at once and at every change. InitGameSpeedValue is the speed the player chose, which
// the screens that stop the game (speed 0) restore when they close.
//
// It also runs the speed-up countdown that the bag's boost button starts: on real time, so a speed of 2
// does not shorten it, stopped while the game is paused (time scale 0), and not counting down at all
// while the speed-up package is owned. The countdown only shows the time left and its running flag;
// nothing turns it into a change of speed.

#include <cstdint>

#include "core/RootSystem.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subscription.h"

namespace Quorvane {

class GameSpeedSystem final : public RootSystem {
 public:
  static constexpr const char* kName = "GameSpeedSystem";

  GameSpeedSystem() : RootSystem(kName) {}

  void Initialize() override { Create(); }
  // The root's per-frame call.
  void Update() override { UpdateOneSeconds(); }

  // Drops earlier subscriptions, reads the boost's constants and ties the time scale to CurGameSpeedValue.
  void Create();
  // Starts (or restarts) the countdown at ads_gamespeed_time seconds; the real time already counted stays.
  void AddEndTime();
  // The countdown's step, every frame.
  void UpdateOneSeconds();

  float ads_gamespeed_multiple = 0;  // held; no operation uses it
  int32_t ads_gamespeed_time = 0;    // countdown length, seconds
  engine::ReactiveProperty<int32_t> RemainGameSpeedTime{0};
  engine::ReactiveProperty<bool> IsGameSpeed{false};
  engine::ReactiveProperty<float> CurGameSpeedValue{1.0f};
  engine::ReactiveProperty<float> InitGameSpeedValue{1.0f};
  float activeEndTime = 0;   // countdown length when it was started
  float unscaledeltime = 0;  // real seconds counted since it started

 private:
  engine::SubscriptionBag disposables;
};

}  // namespace Quorvane
