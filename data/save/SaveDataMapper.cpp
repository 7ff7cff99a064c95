#include "data/save/SaveDataMapper.h"

#include <flatbuffers/flatbuffers.h>

#include "data/UserDataSystem.h"
#include "data/save/SaveFields.h"
#include "data/schema/UserData_generated.h"
#include "engine/bigint/BigInteger.h"

namespace Quorvane {

namespace {

// Copies everything a read may set: the saved fields, the HUD mirrors and the container choice. Records
// held in lists are shared, not cloned: a read only ever replaces them.
void CopySavedState(const UserDataSystem& from, UserDataSystem& to) {
  save::CopyTable<Data::UserData>(from, to);
  // A read sets the newest stage of the active container, which is the event one under LastMode Event.
  to.eventData.StageData().StageIdx = from.eventData.StageData().StageIdx;

  to.HUDMoney.SetValue(from.HUDMoney.Value());
  to.HUDMineral.SetValue(from.HUDMineral.Value());
  to.HUDCash.SetValue(from.HUDCash.Value());
  to.HUDPiggyBankCash.SetValue(from.HUDPiggyBankCash.Value());
  to.HUDCandy.SetValue(from.HUDCandy.Value());

  to.LastMode = from.LastMode;
  if (from.DataState == Quorvane::DataState::Main || from.DataState == Quorvane::DataState::Event) {
    to.ChangeDataMode(from.DataState);
  }
}

bool ReadInto(UserDataSystem& store, const Data::UserData& root) {
  // The stage a read sets is the active container's (StageData::SetStageIdx).
  store.ChangeDataMode(store.LastMode == GameType::Event ? Quorvane::DataState::Event : Quorvane::DataState::Main);
  if (!save::ReadTable(root, store)) return false;

  const UserDataMain& main = store.mainData;
  store.HUDMoney.SetValue(main.Money().Value());
  store.HUDMineral.SetValue(main.Material().Value());
  store.HUDCandy.SetValue(engine::BigInteger(main.Candy().Value()));
  store.HUDCash.SetValue(store.Cash.Value());
  if (root.piggiybankadreward() != nullptr) store.HUDPiggyBankCash.SetValue(main.PiggyBankAdReward().RewardValue());
  return true;
}

}  // namespace

std::vector<uint8_t> SaveDataMapper::Build(const UserDataSystem& store) {
  flatbuffers::FlatBufferBuilder fbb(1);
  Data::FinishUserDataBuffer(fbb, save::BuildTable<Data::UserData>(fbb, store));
  return {fbb.GetBufferPointer(), fbb.GetBufferPointer() + fbb.GetSize()};
}

bool SaveDataMapper::Fill(UserDataSystem& store, const Data::UserData& root) {
  // Read into a scratch store that starts as a copy of this one, so a save refused part-way changes
  // nothing here, and the store's own records and cells take the values only after a whole read.
  UserDataSystem scratch;
  CopySavedState(store, scratch);
  if (!ReadInto(scratch, root)) return false;
  CopySavedState(scratch, store);
  return true;
}

}  // namespace Quorvane
