/*
 * Applies the chosen speed to the engine's clock through a subscription and runs the boost
 * countdown frame by frame, publishing seconds left and a running flag.
 */
#include "battle/GameSpeedSystem.h"

#include "battle/BattleServices.h"
#include "engine/objects/Engine.h"
#include "engine/time/Time.h"
#include "progression/DefineReader.h"

namespace Quorvane {

void GameSpeedSystem::Create() {
  disposables.Clear();
  const DefineReader define;
  ads_gamespeed_multiple = define.Fraction("ads_gamespeed_multiple", 100.0f);
  ads_gamespeed_time = define.Int("ads_gamespeed_time");
  disposables.Add(CurGameSpeedValue.Subscribe([](const float& speed) {
    if (engine::Engine::CurrentOrNull() != nullptr) engine::Time::SetTimeScale(speed);
  }));
}

void GameSpeedSystem::AddEndTime() {
  activeEndTime = static_cast<float>(ads_gamespeed_time);
  RemainGameSpeedTime.SetValue(ads_gamespeed_time);
  IsGameSpeed.SetValue(true);
}

void GameSpeedSystem::UpdateOneSeconds() {
  if (BattleServices::Get().Service<IShopEntitlements>().SpeedUpPackage()) return;
  if (engine::Engine::CurrentOrNull() == nullptr || engine::Time::timeScale() <= 0) return;
  if (!IsGameSpeed.Value()) return;
  unscaledeltime += engine::Time::unscaledDeltaTime();
  // The cast drops the fraction: 0.4 left shows 0 while the flag is still true, and -0.02 also
  // shows 0, never -1, before the countdown ends below.
  const float left = activeEndTime - unscaledeltime;
  // left lies between -frame and the countdown's length, well inside the integer range.
  RemainGameSpeedTime.SetValue(static_cast<int32_t>(left));
  if (left < 0) {
    // Cleared so that the next AddEndTime gets its full length.
    unscaledeltime = 0;
    IsGameSpeed.SetValue(false);
  }
}

}  // namespace Quorvane
