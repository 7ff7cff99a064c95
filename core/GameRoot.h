#pragma once
// The one persistent root object of the game and the owner of its service objects. Its template "GameRoot"
// carries the UI roots; constructing it creates the service objects of the root-system table RootServices
// holds, in the table's order, each from its registered factory. Its start routine boots the game: outside services,
// network time, the data assets, remote configuration, the save, the atlases, the loading overlay, sign-in and the
// forced-update check, service initialisation, music and "launch"; two frame ends later the boot is complete and the
// game switches to play mode Main.
//
// From then on it drives the frame: each frame the systems its table marks as updating every frame advance
// (the player data and the weapons); once per second of scaled time (at most one tick a frame) the
// one-second services run; the game speed and the play time of the current mode advance. It reacts to the
// app's pause (save, heart-beat) and resume, and offers the waits that the rest of the game schedules work
// with; they run on the root, which outlives every scene load.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/GameType.h"
#include "core/RootSystem.h"
#include "core/RootSystemTable.h"
#include "core/Singleton.h"
#include "engine/objects/Fields.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"

namespace engine {
class Canvas;
class RectTransform;
class SnapshotCamera;
}  // namespace engine

namespace Quorvane {

class LoadingBasic;

class GameRoot final : public Singleton<GameRoot> {
 public:
  GameRoot();
  ~GameRoot() override;

  // Starts the one instantiation of the root template per process.
  static void Load();
  // Whether a root instance exists; boots through Load when none does and Load was never tried.
  static bool IsInit();
  static bool LoadComplete() { return s_LoadComplete; }
  // Forgets the per-process state (InitTry, LoadComplete): for a new engine in tests.
  static void ResetProcessState();
  // How long the boot waits for the network time; the clock's own wait for an answer ends within it.
  static constexpr double kNetworkTimeLimit = 8.0;

  // A service object by its name in the creation order; null when the table has none of that name.
  RootSystem* System(const std::string& name) const;
  // The service object of class T, or nullptr when none of that class was created (its library did not
  // register it, or a test put another class under its name).
  // The answer is kept per class for the root that gave it (the systems never change while a root lives),
  // as enemies, bullets and effects ask for their services every frame; a new root asks its own table.
  template <class T>
  T* Get() const {
    static_assert(std::is_final_v<T>, "a service object is found by its exact class");
    static uint64_t cachedRoot = 0;  // main thread only, like the root
    static T* cached = nullptr;
    if (cachedRoot != rootId_) {
      auto it = byType_.find(std::type_index(typeid(T)));
      cached = it != byType_.end() ? static_cast<T*>(it->second) : nullptr;
      cachedRoot = rootId_;
    }
    return cached;
  }
  const std::vector<std::string>& createdSystems() const { return created_; }
  // The table this root was made from, and its entries that had no factory (the boot stops on them).
  const RootSystemTable& systemTable() const { return table_; }
  const std::vector<std::string>& missingFactories() const { return missing_; }

  GameType CurGameType = GameType::None;
  int OriginScreenWidth = 0;
  int OriginScreenHeight = 0;

  engine::Ref<engine::Transform> MainUITrans;
  engine::Ref<engine::Transform> HUDUITrans;
  engine::Ref<engine::Canvas> MainCanvas;
  engine::Ref<engine::Canvas> WorldCanvas;
  engine::Ref<engine::GameObject> CheatWindow;
  engine::Ref<engine::GameObject> DebugObj;
  engine::Ref<engine::GameObject> UILock;
  engine::Ref<LoadingBasic> Loading;                // the boot loading overlay, once its template is up
  engine::Ref<engine::SnapshotCamera> SnapshotCam;  // authored, or made on the root's object when first asked

  // The camera that renders objects into snapshot textures; never null while the root lives.
  engine::SnapshotCamera* GetSnapshotCam();

  engine::Canvas* GetMainCanvas() const;
  // The main canvas's rectangle (the banner ad sits against it); null without a main canvas.
  engine::RectTransform* GetMainCanvasTR() const;

  void Bind(engine::Fields& f) override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

  // Seconds of play counted in play modes Main and Event since the last resume with a battle open.
  float logStageTime = 0;
  float logEventTime = 0;

  // Play-mode switch: loads the mode's scene and runs callBackAction when it has loaded.
  void ChangeGameType(GameType type, bool changeData, std::function<void()> callBackAction, bool isForce);

  // Scaled seconds, then the callback; the handle stops it before it runs.
  engine::RoutineHandle WaitTimeAndCallback(float seconds, std::function<void()> callback);
  engine::RoutineHandle WaitRealTimeAndCallback(float seconds, std::function<void()> callback);
  // The same as WaitTimeAndCallback.
  engine::RoutineHandle WaitStageAndCallback(float seconds, std::function<void()> callback) {
    return WaitTimeAndCallback(seconds, std::move(callback));
  }
  void WaitEndFrameCallback(std::function<void()> callback);
  // The ad service calls it after a rewarded ad; the root keeps no delayed ad-time contents to remove.
  void RemoveDelayAdTimeContents() {}

  // Where a reward fly effect lands: by reward type and index (Config::RewardType, Config::CurrencyID),
  // the icon of the screen showing that currency, else the origin. ispopup is not used.
  engine::Vec3 GetRewardEndPos(int rewardType, int rewardIdx, bool ispopup) const;
  // The currency icon of the current lobby tab's page, else the origin.
  engine::Vec3 GetInGameHud(int currencyid) const;
  // One frame, then until no popup is open, then the callback.
  void WaitNoPopupCallback(std::function<void()> callback);
  // The routines behind the waits, for owners that start them themselves.
  static engine::Routine WaitTimeAndCallbackRoutine(float seconds, std::function<void()> callback);
  static engine::Routine WaitRealTimeAndCallbackRoutine(float seconds, std::function<void()> callback);

  // The boot's steps, in the order they ran; tests and the log read them.
  const std::vector<std::string>& bootSteps() const { return bootSteps_; }
  bool bootFailed() const { return bootFailed_; }
  bool isLastVersionCheck = false;

  // The forced-update check of the boot.
  void InitLastVersionCheck();
  bool ForceUpdateByAppVersion();

 private:
  engine::Routine BootRoutine();
  engine::Routine LoadGameData();
  // Runs routine to its end, or gives up after timeoutSeconds of real time with a warning.
  engine::Routine RunWithTimeout(engine::Routine routine, double timeoutSeconds, std::string what);
  void InitSystem();
  void SetNativeLanguage();
  void InitUILoading();
  void PreloadTemplates();
  void Step(std::string name);
  // Hands the UI roots and the lock screen to the screen manager, and the effect layers to the effects.
  void HandUIRootsToUISystem();
  void HeartBeat();
  void Resume();
  void FailBoot(const std::string& message);

  RootSystemTable table_;
  std::vector<std::unique_ptr<RootSystem>> systems_;
  std::vector<std::string> created_;
  std::vector<std::string> missing_;
  std::unordered_map<std::type_index, RootSystem*> byType_;  // filled once, in the constructor
  // Set once byType_ is filled; never reused within the process, so Get's kept answers are this root's.
  // 0 before, when the table is empty and a lookup answers null.
  uint64_t rootId_ = 0;
  std::vector<std::function<void()>> AdsContentsList;
  std::deque<std::function<void()>> PauseActions;
  std::vector<std::string> bootSteps_;
  // The table's phases, looked up once: the boot's Initialize calls and the frame loop's services.
  std::vector<RootSystem*> initSystems_;
  std::vector<RootSystem*> frameSystems_;
  std::vector<RootSystem*> oneSecondSystems_;
  std::vector<RootSystem*> afterTickSystems_;
  float deltaTime = 0;  // scaled seconds towards the next one-second tick
  bool requestAtlas = false;
  int loadingCnt = 0;
  bool loadingFailed_ = false;  // the overlay's instantiation gave nothing: its wait is over
  bool bootFailed_ = false;

  static inline uint64_t s_lastRootId = 0;
  static inline bool s_InitTry = false;
  static inline bool s_LoadComplete = false;
};

}  // namespace Quorvane
