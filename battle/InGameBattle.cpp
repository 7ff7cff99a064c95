#include "battle/InGameBattle.h"

#include <algorithm>

#include "battle/BattleServices.h"
#include "battle/ContentsOpenSystem.h"
#include "battle/RootSystemOf.h"
#include "core/Tables.h"
#include "data/IUserDataMode.h"
#include "data/UserDataSystem.h"
#include "data/tables/StageInfo.h"
#include "data/tables/WaveInfo.h"
#include "engine/assets/Assets.h"
#include "engine/log/Log.h"
#include "engine/objects/Engine.h"
#include "engine/objects/Fields.h"
#include "engine/objects/GameObject.h"

namespace Quorvane {

void InGameBattle::Bind(engine::Fields& f) { f("BulletObj", BulletObj)("EnemyBulletObj", EnemyBulletObj); }

void InGameBattle::Init() {
  if (UserDataSystem* store = RootSystemOf<UserDataSystem>())
    store->ActiveMode().StageData().IsStartBattle.SetValue(false);
}

void InGameBattle::ReadStageRows(int32_t stage, int32_t wave) {
  const Tables* tables = Tables::Instance();
  const StageInfo* stages = tables != nullptr ? tables->GetTable<StageInfo>() : nullptr;
  if (const StageInfoData* row = stages != nullptr ? stages->GetData(stage) : nullptr) {
    IsBossStage = row->boss_idx != -1;
    LastWaveIdx = row->wave_count;
  }
  const WaveInfo* waves = tables != nullptr ? tables->GetTable<WaveInfo>() : nullptr;
  const WaveInfoData* waveRow = waves != nullptr ? waves->GetData(wave) : nullptr;
  UserDataSystem* store = RootSystemOf<UserDataSystem>();
  if (waveRow != nullptr && store != nullptr) {
    store->ActiveMode().StageData().WaveStartUnitCount = waveRow->unit_count;
    UnitCount = waveRow->unit_count;
  }
}

void InGameBattle::StartBattle() {
  UserDataSystem* store = RootSystemOf<UserDataSystem>();
  if (store == nullptr) return;
  IUserDataMode& mode = store->ActiveMode();
  StageData& stage = mode.StageData();
  mode.Money().SetValue(engine::BigInteger(0));
  store->HUDMoney.SetValue(engine::BigInteger(0));
  stage.WaveIdxProperty.SetValue(0);
  stage.IsNightProperty.SetValue(true);
  if (store->GetRecordCount(Config::RecordCountKeys::FirstStartBattleCount) == 0) {
    IsFirstStartBattle = true;
    store->AddRecordCount(Config::RecordCountKeys::FirstStartBattleCount, 1);
  } else {
    const ContentsOpenSystem* gates = RootSystemOf<ContentsOpenSystem>();
    if (gates != nullptr && gates->ContentsOpenCheck(ContentsOpenSystem::ContentsOpenType::StartAd)) {
      BattleServices::Get().Service<IBagScreens>().OpenStartBuff(nullptr);
    }
  }
  stage.WaveIdxProperty.SetValue(0);
  stage.IsStartBattle.SetValue(true);
  ReadStageRows(stage.StartWaveStageIdx, 1);
}

void InGameBattle::ReStartBattle(int32_t waveidx) {
  UserDataSystem* store = RootSystemOf<UserDataSystem>();
  if (store == nullptr) return;
  IUserDataMode& mode = store->ActiveMode();
  StageData& stage = mode.StageData();
  stage.WaveIdxProperty.SetValue(waveidx);
  stage.IsNightProperty.SetValue(false);
  stage.IsStartBattle.SetValue(true);
  // The wave starts again as it began: its best-wave record, its size and an empty kill count, by day and
  // without a shield.
  stage.HighScoreWave = std::max(stage.HighScoreWave, waveidx);
  ReadStageRows(stage.StartWaveStageIdx, waveidx);
  stage.WaveDeathCountProerty.SetValue(0);
  mode.InGamePlayerData().CurShiledValueProperty.SetValue(0.0);
}

void InGameBattle::StageClear() {
  for (auto* pool : {&PlayerActiveBulletList, &EnemyActiveBulletList}) {
    for (const auto& bullet : *pool) {
      if (engine::GameObject* object = bullet.Get()) object->SetActive(false);
    }
  }
}

engine::GameObject* InGameBattle::TakeBullet(std::vector<engine::Ref<engine::GameObject>>& pool,
                                             const std::string& address, InGameBullet::WeaponMoveType type) {
  for (const auto& ref : pool) {
    engine::GameObject* object = ref.Get();
    if (object == nullptr || object->activeSelf()) continue;
    const auto* bullet = object->GetComponent<InGameBullet>();
    if (bullet == nullptr || bullet->CurWeaponMoveType != type) continue;
    object->transform()->SetLocalScale({1, 1, 1});
    object->SetParent(gameObject());
    object->transform()->SetPosition(kParkingPosition);
    return object;
  }
  engine::GameObject* created = engine::Engine::Current().assets().Instantiate(address, gameObject());
  if (created == nullptr) {
    engine::Log::Error("InGameBattle: the projectile template \"{}\" could not be built; nothing is fired", address);
    return nullptr;
  }
  if (created->GetComponent<InGameBullet>() == nullptr) {
    engine::Log::Error("InGameBattle: the projectile template \"{}\" has no projectile component; nothing is fired",
                       address);
    engine::Object::Destroy(created);
    return nullptr;
  }
  created->transform()->SetLocalScale({1, 1, 1});
  pool.emplace_back(created);
  return created;
}

engine::GameObject* InGameBattle::CreatePlayerBullet(InGameBullet::WeaponMoveType type) {
  return TakeBullet(PlayerActiveBulletList, BulletObj, type);
}

engine::GameObject* InGameBattle::CreateEnemyBullet(InGameBullet::WeaponMoveType type) {
  return TakeBullet(EnemyActiveBulletList, EnemyBulletObj, type);
}

}  // namespace Quorvane
