#pragma once
// The one store of everything the player owns and has done, a service object of the game root. It holds
// the global state (user id, gems, options, bought products, started tutorials, persisted counters,
// in-memory values, shop timers), the HUD mirror values the currency bar shows, and the two play-mode
// containers with CurMode, the active one; after Load, CurMode is never null.
//
// Writes never save by themselves: a caller asks for a deferred save (written once more than 30 s of
// scaled frame time have been counted, requests in between merged into one write) or an immediate one.
// The file itself is read and written by the injected ISaveReader and ISaveWriter; the writer does the
// disk work off the frame's thread, and the store's destruction waits for it. A save that exists but
// cannot be read closes the save gate so that nothing overwrites it during the session. The gate and the
// deferred save's timer are private: only Load closes the gate (it never opens again), and only Save,
// SetRecordValue and Update move the timer.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/ConfigEnums.h"
#include "core/GameType.h"
#include "core/RootSystem.h"
#include "data/DataState.h"
#include "data/ShopData.h"
#include "data/UserDataEvent.h"
#include "data/UserDataMain.h"
#include "engine/bigint/BigInteger.h"
#include "engine/reactive/ReactiveCollection.h"
#include "engine/reactive/ReactiveProperty.h"

namespace Quorvane {

class ISaveReader;
class ISaveWriter;

class UserDataSystem final : public RootSystem {
 public:
  static constexpr const char* kName = "UserDataSystem";

  UserDataSystem();
  // Waits for the last save to reach the disk.
  ~UserDataSystem() override;

  // ---- save ----
  // The save reader and writer; without them the store keeps a new player's defaults and writes nothing.
  void SetSaveReader(std::shared_ptr<ISaveReader> reader) { reader_ = std::move(reader); }
  void SetSaveWriter(std::shared_ptr<ISaveWriter> writer) { writer_ = std::move(writer); }
  // Reads the save (or keeps a new player's defaults), selects the container of LastMode and sets the
  // HUD mirrors to the loaded values. CurMode is set afterwards whatever the reader did.
  void Load();
  // Immediately: write now, leaving a pending deferred save pending. Otherwise: request a deferred save.
  // The writer may put the bytes on disk after the call returns, on a thread of its own.
  void Save(bool Immediately);
  // Blocks until every save written so far is on disk or has failed.
  void WaitForSaves();
  // The deferred save's per-frame step; the root calls it every frame once the boot is complete.
  void Update() override;
  // The folder the save file lies in (the data directory); set with the reader and writer.
  void SetSaveDirectory(std::filesystem::path directory) { saveDirectory_ = std::move(directory); }
  // The save directory, "/" and "Master.dat" (what a cloud upload sends); empty without a save directory.
  std::filesystem::path GetSaveFilePath() const;
  // The save gate: the file is written only while it is open.
  bool IsSaveGateOpen() const { return isSafeData; }
  // A deferred save is pending, and the scaled seconds counted toward it so far.
  bool IsSavePending() const { return saving; }
  float PendingSaveTime() const { return deltaTime; }

  // ---- containers and mirrors ----
  IUserDataMode* CurMode() const { return curMode_; }
  // CurMode, or the main container (with a warning) when something asks before the load.
  IUserDataMode& ActiveMode();
  // Same state: nothing. Event: the event container; Main: the main one; any other state keeps the
  // current container. DataState records the state in every case but the first.
  void ChangeDataMode(Quorvane::DataState state);
  // Copies real values into the HUD mirrors: a negative id money and gems, 1 money, 2 gems, 3 material,
  // 4 candy; other ids nothing.
  void SyncHUDCurrency(int32_t currencyID);

  // ---- rewards ----
  // Every grant and every payment: a currency amount (negative to spend), a content unlock or a weapon.
  // A spend larger than the balance leaves it at 0 with a warning (callers check first); gems and candy
  // are held in the 32-bit range. Weapons and currencies ask for a deferred save, content unlocks save at
  // once; hudRefresh copies the currency into its HUD mirror at once (otherwise a fly effect does when it
  // lands). Content unlocks refresh the lobby's screens (ILobbyScreens) and may raise the training room
  // (ITrainingRoom).
  void SetReward(ConfigEnums::RewardType rewardType, int32_t rewardIdx, const engine::BigInteger& rewardCnt,
                 bool hudRefresh);
  void SetReward(int32_t rewardType, int32_t rewardIdx, const engine::BigInteger& rewardCnt, bool hudRefresh) {
    SetReward(static_cast<ConfigEnums::RewardType>(rewardType), rewardIdx, rewardCnt, hudRefresh);
  }
  // Whether a tutorial key was started (it is in Tutorial), and starting one: the key is recorded, a
  // deferred save asked for and the tutorials (ITutorial) play it.
  bool IsClearTuto(const std::string& key) const;
  void StartTutorial(const std::string& key);

  // ---- persisted counters and in-memory values ----
  // The counter's key: the member name, and for StagePackageShow and FirstClearBoss "_" and arg.
  static std::string RecordCountKey(ConfigEnums::RecordCountKeys key, std::string_view arg = {});
  // 0 when the counter does not exist.
  int32_t GetRecordCount(ConfigEnums::RecordCountKeys key, std::string_view arg = {}) const;
  int32_t GetRecordCount(ConfigEnums::RecordCountKeys key, int32_t arg) const;
  int32_t GetRecordCount(std::string_view keyText) const;
  // Creates a missing counter with count; otherwise adds count, saturating at the 32-bit limits.
  void AddRecordCount(ConfigEnums::RecordCountKeys key, int32_t count, std::string_view arg = {});
  void AddRecordCount(ConfigEnums::RecordCountKeys key, int32_t count, int32_t arg);
  void AddRecordCount(std::string_view keyText, int32_t count);
  // An existing counter becomes 0; a missing one stays missing.
  void ResetRecordCount(ConfigEnums::RecordCountKeys key, std::string_view arg = {});
  // -1 when the value does not exist.
  int32_t GetRecordValue(ConfigEnums::RecordKeys key) const;
  // Stores the value and requests a deferred save (the value itself is not saved).
  void SetRecordValue(ConfigEnums::RecordKeys key, int32_t value);

  // ---- state; a new player keeps these values until a save is loaded ----
  bool Bgm = true;
  bool Effect = true;
  bool Vib = true;
  bool SlowGraphic = false;
  int64_t UUID = 0;
  ConfigEnums::Language Language = ConfigEnums::Language::ko;
  engine::ReactiveProperty<int32_t> Cash{0};  // gems, shared by both containers
  engine::ReactiveCollection<std::string> BuyInappIds;
  std::vector<std::string> Tutorial;  // keys of the tutorials started
  std::map<std::string, int32_t, std::less<>> RecordCount;
  std::map<std::string, int32_t, std::less<>> RecordValue;  // not saved
  Quorvane::ShopData ShopData;
  bool AutoFelling = false;    // kept in the save; no feature reads it
  bool SubscribeOrder = true;  // kept in the save; no feature reads it
  UserDataMain mainData{this};
  UserDataEvent eventData{this};  // never saved
  Quorvane::DataState DataState = Quorvane::DataState::None;
  engine::BigInteger HeartBeatCount{1};
  GameType LastMode = GameType::Main;  // not saved, so Main after every start
  engine::ReactiveProperty<engine::BigInteger> HUDMoney{engine::BigInteger(0)};
  engine::ReactiveProperty<engine::BigInteger> HUDMineral{engine::BigInteger(0)};
  engine::ReactiveProperty<int32_t> HUDCash{0};
  engine::ReactiveProperty<int32_t> HUDPiggyBankCash{0};
  engine::ReactiveProperty<engine::BigInteger> HUDCandy{engine::BigInteger(0)};

 private:
  void RequestDeferredSave() { saving = true; }
  void WriteFile();

  void GrantContents(int32_t contentsIdx);

  float saveWaitStandardTime = 30;  // delay of a deferred save, scaled seconds
  float deltaTime = 0;              // scaled time counted while a deferred save is pending
  bool saving = false;              // a deferred save is pending
  bool isSafeData = true;           // the save gate

  IUserDataMode* curMode_ = nullptr;
  std::shared_ptr<ISaveReader> reader_;
  std::shared_ptr<ISaveWriter> writer_;
  std::filesystem::path saveDirectory_;
};

}  // namespace Quorvane
