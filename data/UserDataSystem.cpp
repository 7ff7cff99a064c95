/*
 * Keeps the player data in memory and moves it to and from disk through the injected reader and
 * writer. Load has the reader fill the store, then selects a container, then copies the balances
 * into the HUD mirrors; the order matters because the mirrors read the selected container.
 * Immediate and deferred saves meet in WriteFile, which checks the gate before the writer.
 * Counters and in-memory values sit in maps keyed by text made from an enum.
 */
#include "data/UserDataSystem.h"

#include <limits>

#include "core/Config.h"
#include "data/ISaveReader.h"
#include "data/ISaveWriter.h"
#include "data/ProjectUtility.h"
#include "data/save/SaveFileStorage.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace Quorvane {

namespace {
// The sum is taken in 64 bits, where two 32-bit values cannot overflow: 2147483647 + 1 becomes
// 2147483648 and is held at 2147483647.
int32_t SaturatingAdd(int32_t a, int32_t b) {
  const int64_t sum = static_cast<int64_t>(a) + b;
  if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(sum);
}
}  // namespace

UserDataSystem::UserDataSystem() : RootSystem(kName) {}

// Runs while the members still exist, and covers only writes already given to the writer, not a
// deferred save still counting.
UserDataSystem::~UserDataSystem() { WaitForSaves(); }

// ---- save ----

void UserDataSystem::Load() {
  ISaveReader::Result result = ISaveReader::Result::NoSave;
  if (reader_) {
    result = reader_->Read(*this);
  } else {
    engine::Log::Info("UserDataSystem: no save file reader yet; a new player's data is used");
  }
  if (result == ISaveReader::Result::Unreadable) {
    isSafeData = false;
    engine::Log::Error(
        "UserDataSystem: the save file could not be read; nothing will be written to it until the "
        "next start");
  }
  // DataState starts as None, so this normally selects a container. If the reader already set
  // DataState to the same state, the call returns early and curMode_ can still be null, which the
  // next check handles.
  ChangeDataMode(LastMode == GameType::Event ? Quorvane::DataState::Event : Quorvane::DataState::Main);
  if (curMode_ == nullptr) {
    // The reader left DataState naming a container that was never selected.
    engine::Log::Warning("UserDataSystem: the load selected no container (state {}); the main one is used",
                         static_cast<int>(DataState));
    curMode_ = LastMode == GameType::Event ? static_cast<IUserDataMode*>(&eventData) : &mainData;
    DataState = LastMode == GameType::Event ? Quorvane::DataState::Event : Quorvane::DataState::Main;
  }
  HUDMoney.SetValue(curMode_->Money().Value());
  HUDMineral.SetValue(curMode_->Material().Value());
  HUDCash.SetValue(Cash.Value());
  HUDCandy.SetValue(engine::BigInteger(curMode_->Candy().Value()));
  // Read from mainData in either mode, unlike money, material and candy above, which follow the
  // active container.
  HUDPiggyBankCash.SetValue(mainData.PiggyBankAdReward().RewardValue());
}

void UserDataSystem::Save(bool Immediately) {
  if (Immediately) {
    WriteFile();
  } else {
    RequestDeferredSave();
  }
}

void UserDataSystem::WaitForSaves() {
  if (writer_) writer_->WaitForWrites();
}

void UserDataSystem::Update() {
  if (!saving) return;
  // The test comes before the count: the write happens on the first frame after more than the wait had
  // already been counted.
  if (deltaTime > saveWaitStandardTime) {
    // Cleared before the write, so a request made during it stays pending.
    saving = false;
    WriteFile();
    deltaTime = 0;
  } else {
    deltaTime += engine::Time::deltaTime();
  }
}

std::filesystem::path UserDataSystem::GetSaveFilePath() const {
  if (saveDirectory_.empty()) return {};
  return saveDirectory_ / SaveFileStorage::kDataFileName;
}

void UserDataSystem::WriteFile() {
  if (!isSafeData) {
    engine::Log::Warning("UserDataSystem: the save gate is closed (the save file could not be read); not written");
    return;
  }
  if (!writer_) {
    engine::Log::Info("UserDataSystem: saving is not available yet; the player data stays in memory");
    return;
  }
  // True means the writer took the save, not that it is on disk: FileSaveWriter queues the bytes
  // and the storage logs later failures.
  if (!writer_->Write(*this)) engine::Log::Error("UserDataSystem: the save file was not written");
}

// ---- containers and mirrors ----

IUserDataMode& UserDataSystem::ActiveMode() {
  // The fallback below serves one call and selects nothing, so Load still chooses the container.
  if (curMode_ != nullptr) return *curMode_;
  engine::Log::Warning("UserDataSystem: the player data is used before it was loaded; the main container answers");
  return mainData;
}

// Moves only the pointer and the state: no progress is copied between containers, and the HUD
// mirrors keep the old balances until SyncHUDCurrency or Load sets them.
void UserDataSystem::ChangeDataMode(Quorvane::DataState state) {
  if (state == DataState) return;
  if (state == Quorvane::DataState::Event) {
    curMode_ = &eventData;
  } else if (state == Quorvane::DataState::Main) {
    curMode_ = &mainData;
  }
  DataState = state;
}

void UserDataSystem::SyncHUDCurrency(int32_t currencyID) {
  IUserDataMode& mode = ActiveMode();
  if (currencyID < 0) {
    HUDMoney.SetValue(mode.Money().Value());
    HUDCash.SetValue(Cash.Value());
    return;
  }
  switch (static_cast<Config::CurrencyID>(currencyID)) {
    case Config::CurrencyID::Money:
      HUDMoney.SetValue(mode.Money().Value());
      break;
    case Config::CurrencyID::Cash:
      HUDCash.SetValue(Cash.Value());
      break;
    case Config::CurrencyID::Material:
      HUDMineral.SetValue(mode.Material().Value());
      break;
    case Config::CurrencyID::Candy:
      HUDCandy.SetValue(engine::BigInteger(mode.Candy().Value()));
      break;
    default:
      break;
  }
}

// ---- persisted counters and in-memory values ----

std::string UserDataSystem::RecordCountKey(Config::RecordCountKeys key, std::string_view arg) {
  return ProjectUtility::GetRecordCountText(key, arg);
}

int32_t UserDataSystem::GetRecordCount(Config::RecordCountKeys key, std::string_view arg) const {
  return GetRecordCount(RecordCountKey(key, arg));
}

int32_t UserDataSystem::GetRecordCount(Config::RecordCountKeys key, int32_t arg) const {
  return GetRecordCount(key, std::to_string(arg));
}

int32_t UserDataSystem::GetRecordCount(std::string_view keyText) const {
  // The map's std::less<> lets it be searched by string_view without building a string.
  auto it = RecordCount.find(keyText);
  return it == RecordCount.end() ? 0 : it->second;
}

void UserDataSystem::AddRecordCount(Config::RecordCountKeys key, int32_t count, std::string_view arg) {
  AddRecordCount(RecordCountKey(key, arg), count);
}

void UserDataSystem::AddRecordCount(Config::RecordCountKeys key, int32_t count, int32_t arg) {
  AddRecordCount(key, count, std::to_string(arg));
}

// Asks for no save, unlike SetRecordValue; the caller does that, as SetReward does after
// GrantContents.
void UserDataSystem::AddRecordCount(std::string_view keyText, int32_t count) {
  auto it = RecordCount.find(keyText);
  if (it == RecordCount.end()) {
    RecordCount.emplace(std::string(keyText), count);
    return;
  }
  it->second = SaturatingAdd(it->second, count);
}

void UserDataSystem::ResetRecordCount(Config::RecordCountKeys key, std::string_view arg) {
  auto it = RecordCount.find(RecordCountKey(key, arg));
  if (it != RecordCount.end()) it->second = 0;
}

// With -1 for a missing value, a stored 0 can be told from none at all, which a counter's 0 cannot
// show.
int32_t UserDataSystem::GetRecordValue(Config::RecordKeys key) const {
  auto it = RecordValue.find(ProjectUtility::GetRecordValueText(key));
  return it == RecordValue.end() ? -1 : it->second;
}

void UserDataSystem::SetRecordValue(Config::RecordKeys key, int32_t value) {
  RecordValue[ProjectUtility::GetRecordValueText(key)] = value;
  RequestDeferredSave();
}

}  // namespace Quorvane
