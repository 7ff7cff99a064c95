/*
 * Carries the battle side from one scene or stage to the next. ChangeMode and NextGameStage both
 * load through StartGame, which raises the overlay before it asks SceneSystem for the scene. A
 * stage change has two halves: the stage is raised, saved and the old mode unloaded at once, then
 * the run data and services are set up at the end of the frame. Root, store, scene loader and
 * overlay are looked up at each use, and each may be null.
 */
#include "battle/InGameSystem.h"

#include <string>
#include <utility>

#include "battle/InGameBase.h"
#include "core/GameRoot.h"
#include "core/LoadingPages.h"
#include "core/RootServices.h"
#include "core/RootSystemOf.h"
#include "core/SceneSystem.h"
#include "core/SoundPlayer.h"
#include "data/IUserDataMode.h"
#include "data/ProjectUtility.h"
#include "data/UserDataSystem.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/prefs/Preferences.h"
#include "engine/time/DateTime.h"
#include "progression/DefineReader.h"

namespace Quorvane {

namespace {

UserDataSystem* Store() { return RootSystemOf<UserDataSystem>(); }

// The services a stage change sets up again, in this order.
constexpr const char* kStageChangeInitOrder[] = {"AdsAbilitySystem", "ShopSystem",       "GameNotificationSystem",
                                                 "CardSystem",       "UnitSystem",       "WorkshopSystem",
                                                 "GameSpeedSystem",  "InGameUnitSystem", "UnitCardSystem",
                                                 "WeaponSystem",     "FoodSystem",       "StartWeaponSystem"};

}  // namespace

engine::DateTime InGameSystem::CurTime() { return RootServices::Get().Service<INetworkTime>().GetCurTime(); }

void InGameSystem::ShowLoading() {
  const GameRoot* root = GameRoot::GetInstance();
  if (LoadingBasic* overlay = root != nullptr ? root->Loading.Get() : nullptr) overlay->Show(true);
}

void InGameSystem::HideLoading(std::function<void()> onHidden) {
  const GameRoot* root = GameRoot::GetInstance();
  LoadingBasic* overlay = root != nullptr ? root->Loading.Get() : nullptr;
  if (overlay == nullptr) {
    // The boot went on without its overlay: nothing covers the scene, the queue goes on at once.
    if (onHidden) onHidden();
    return;
  }
  overlay->Hide(false, std::move(onHidden));
}

void InGameSystem::StartGame(GameType type, std::function<void()> loadCallback) {
  ShowLoading();
  auto* scenes = RootSystemOf<SceneSystem>();
  if (scenes == nullptr) {
    engine::Log::Error("InGameSystem: there is no scene loader; play mode {} cannot start", static_cast<int>(type));
    return;
  }
  scenes->ChangeScene(type, std::move(loadCallback));
}

// firstInit is cleared before the load begins, so InitPopups finds it false in the new scene and
// queues the lobby and overlay steps again.
void InGameSystem::ChangeMode(GameType type, std::function<void()> action) {
  NextActionClear = nullptr;
  firstInit = false;
  StartGame(type, [action = std::move(action)] {
    if (action) action();
  });
}

void InGameSystem::InitStageData(int32_t stage) {
  UserDataSystem* store = Store();
  if (store == nullptr) return;
  IUserDataMode& mode = store->ActiveMode();
  mode.StageData().SetStageIdx(stage);
  mode.Money().SetValue(engine::BigInteger(0));
  // Comes after the money is zeroed, so the HUD takes over the new amount and not the old run's.
  store->SyncHUDCurrency(-1);
}

// With StageIdx at 4, SetStageIdx(5) is called and saved now; the end-of-frame half reads StageIdx
// back instead of capturing 5, so it works with whatever value the setter kept.
void InGameSystem::NextGameStage(bool Init, bool next) {
  UserDataSystem* store = Store();
  if (store != nullptr) {
    StageData& stage = store->ActiveMode().StageData();
    stage.SetStageIdx(stage.StageIdx + 1);
    store->Save(true);
  }
  if (InGameMode* mode = CurInGame.Get()) {
    // The mode is unloaded while still registered. Once the handle is cleared, GetInGame answers
    // null until another mode registers.
    mode->UnLoad(next);
    CurInGame = nullptr;
  }
  GameRoot* root = GameRoot::GetInstance();
  if (root == nullptr) return;
  root->WaitEndFrameCallback([this, Init, next] {
    // Root and store are fetched again because either may have gone between the call and the end
    // of the frame.
    GameRoot* r = GameRoot::GetInstance();
    UserDataSystem* s = Store();
    if (r == nullptr || s == nullptr) return;
    InitStageData(s->ActiveMode().StageData().StageIdx);
    if (engine::Preferences* prefs = RootServices::Get().preferences) {
      prefs->SetString(ProjectUtility::SAVE_STAGE_CLEAR_TIME_KEY, std::to_string(CurTime().Ticks()));
    }
    s->Save(false);
    if (SoundPlayer* sound = SoundPlayer::Instance()) sound->Init();
    for (const char* name : kStageChangeInitOrder) {
      // A service the root does not know by that name is skipped; the others still initialise in
      // list order.
      if (RootSystem* system = r->System(name)) system->Initialize();
    }
    if (!Init) {
      // Set before the load so that the new scene can read it; InitPopups puts it back to false
      // once it has started its queue.
      nextStage = next;
      StartGame(r->CurGameType, nullptr);
    }
  });
}

// A board of 11 tiles reads "camera_open_bag", one of 12 reads "camera_open_bag_4". A table value
// of 850 becomes a height of 8.5.
void InGameSystem::SetCameraHeights(int32_t bagSlotCount) {
  const DefineReader define;
  const std::string suffix = bagSlotCount >= 12 ? "_4" : "";
  camera_open_bag = define.Fraction("camera_open_bag" + suffix, 100.0f);
  camera_close_bag = define.Fraction("camera_close_bag" + suffix, 100.0f);
  camera_open_night = define.Fraction("camera_open_night" + suffix, 100.0f);
}

}  // namespace Quorvane
