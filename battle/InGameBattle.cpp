/*
 * Drives the waves of a run, leaving spawning to Spawner, the scenery to Look and the steps
 * between waves to director_. StartBattle or ReStartBattle opens the run; ReStartBattle and
 * NextStartWave lead to StartWave, which sets the wave's size and makes its first spawn. Update
 * times the further spawns until Spawner reports the last one, which starts WaveClearCheck; that
 * routine waits for an empty field and tells director_. A stalled wave is emptied by
 * EndStalledWave and ends along the same path. StageClear stops the watches and empties the field.
 */
#include "battle/InGameBattle.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "battle/BattleServices.h"
#include "battle/BossHpProgress.h"
#include "battle/EnemyUnitBase.h"
#include "battle/IBagScreens.h"
#include "battle/IBattlePlayer.h"
#include "battle/InGameSystem.h"
#include "battle/InGameUnitSystem.h"
#include "battle/UnitSystem.h"
#include "core/Config.h"
#include "core/GameRoot.h"
#include "core/QvUtility.h"
#include "core/RootAnalytics.h"
#include "core/RootSystemOf.h"
#include "core/SoundPlayer.h"
#include "data/IUserDataMode.h"
#include "data/ProjectUtility.h"
#include "data/Rows.h"
#include "data/UserDataSystem.h"
#include "data/tables/EnemyInfoData.h"
#include "data/tables/StageInfoData.h"
#include "data/tables/WaveInfoData.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/log/Log.h"
#include "engine/objects/Engine.h"
#include "engine/objects/Fields.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics2d/Layers.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/random/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routines/Routine.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/SpriteTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "progression/CardSystem.h"
#include "progression/ContentsOpenSystem.h"
#include "progression/WorkshopSystem.h"

namespace Quorvane {
namespace {

constexpr float kDayNightActionDelay = RunDirector::kDayNightActionDelay;
constexpr float kCarriageDriveTime = 2.0f;
constexpr float kCarriageStopX = 3.0f;
constexpr float kWaveShopDelay = 0.5f;
constexpr float kDropFlightTime = 1.0f;

// Null while there is no player data, so each caller has to check the result before reading the
// run's state.
StageData* RunStage() {
  UserDataSystem* store = RootSystemOf<UserDataSystem>();
  return store != nullptr ? &store->ActiveMode().StageData() : nullptr;
}

IBagScreens& Bag() { return BattleServices::Get().Service<IBagScreens>(); }

// Names the states for the log line of a stalled wave. The switch has no default branch, so a
// state added to the enum reads as "?" there until it gets its own case.
const char* StateName(EnemyUnitBase::UnitState state) {
  using State = EnemyUnitBase::UnitState;
  switch (state) {
    case State::Idle:
      return "Idle";
    case State::Attack:
      return "Attack";
    case State::Move:
      return "Move";
    case State::Death:
      return "Death";
    case State::KnockBack:
      return "KnockBack";
    case State::DeathWeaponWait:
      return "DeathWeaponWait";
    case State::ResurrectionKnockBack:
      return "ResurrectionKnockBack";
    case State::DustDown:
      return "DustDown";
    case State::DustShow:
      return "DustShow";
    case State::Sturn:
      return "Sturn";
  }
  return "?";
}

// Depends on the game root for its timer: without a root the step is dropped, not run at once.
void After(float seconds, std::function<void()> step) {
  if (GameRoot* root = GameRoot::GetInstance()) root->WaitTimeAndCallback(seconds, std::move(step));
}

}  // namespace

void InGameBattle::Bind(engine::Fields& f) {
  f("BulletObj", BulletObj)("EnemyBulletObj", EnemyBulletObj)("SpawnList", SpawnList)("SupplyTrList", SupplyTrList);
  f("GroundSprite", GroundSprite)("CampFireObj", CampFireObj)("DecoList", DecoList)("PlayerImgList", PlayerImgList);
  f("EnemyRoot", EnemyRoot)("CarriAnim", CarriAnim);
  BindPlayerSide(f);
}

void InGameBattle::Awake() {
  // Enemies walk through each other and projectiles through projectiles; only the pairs that matter meet.
  // The enemies' throws meet only the player's unit: they cross the crowd around it, and would otherwise
  // touch every enemy on the way, at a cost that grows with the square of the crowd.
  engine::Physics2D::IgnoreLayerCollision(engine::Layers::Enemy, engine::Layers::Enemy);
  engine::Physics2D::IgnoreLayerCollision(engine::Layers::Projectile, engine::Layers::Projectile);
  engine::Physics2D::SetLayerCollisionMask(engine::Layers::EnemyProjectile,
                                           engine::Layers::MaskOf(engine::Layers::Player));
  // Taken before the carriage first drives. AddFoodCarriage moves it away from here and puts it
  // back on this spot for each later visit.
  if (CarriAnim.Get() != nullptr) CarriageStartVec = CarriAnim->transform()->position();
}

// Leaves the battle idle after loading: with IsStartBattle false, Update returns at once until
// StartBattle or ReStartBattle sets it.
void InGameBattle::Init() {
  if (CarriAnim.Get() != nullptr) QvUtility::SetActiveCheck(CarriAnim->gameObject(), false);
  if (UserDataSystem* store = RootSystemOf<UserDataSystem>())
    store->ActiveMode().StageData().IsStartBattle.SetValue(false);
}

// Copies what the run needs from the stage and wave rows. A missing stage row leaves IsBossStage
// and LastWaveIdx as they were, and a missing wave row leaves the unit counts alone.
void InGameBattle::ReadStageRows(int32_t stage, int32_t wave) {
  if (const StageInfoData* row = Rows::Stage(stage)) {
    IsBossStage = row->boss_idx != -1;
    LastWaveIdx = row->wave_count;
  }
  SetStageLook(stage);
  const WaveInfoData* waveRow = Rows::Wave(wave);
  UserDataSystem* store = RootSystemOf<UserDataSystem>();
  if (waveRow != nullptr && store != nullptr) {
    store->ActiveMode().StageData().WaveStartUnitCount = waveRow->unit_count;
    UnitCount = waveRow->unit_count;
  }
}

void InGameBattle::PlayerDamage(double damage, EnemyUnitBase& enemy) {
  if (player_ != nullptr) player_->PlayerDamage(damage, enemy);
}

void InGameBattle::EnemyThrow(EnemyUnitBase& thrower) {
  if (player_ != nullptr) player_->EnemyThrow(thrower);
}

// Opens a new run at night, before its first wave. No enemy is spawned here; that waits for
// NextStartWave. Builds and the clear watch left from an earlier run are stopped first, so they
// cannot reach into this one.
void InGameBattle::StartBattle() {
  UserDataSystem* store = RootSystemOf<UserDataSystem>();
  if (store == nullptr) return;
  Spawner.RetireBuilds();
  EndWaveClearWatch();
  IUserDataMode& mode = store->ActiveMode();
  StageData& stage = mode.StageData();
  mode.Money().SetValue(engine::BigInteger(0));
  store->HUDMoney.SetValue(engine::BigInteger(0));
  SupplieActive(false);
  stage.WaveIdxProperty.SetValue(0);
  stage.IsNightProperty.SetValue(true);
  // The opening (the tutorial, or the start buff and the crate) up to its first wait.
  director_.BeginNewRun();
  if (player_ != nullptr) player_->PlayerInit();
  // The index stays at 0 through the opening because NextStartWave adds one before it starts a
  // wave: 0 becomes 1, the first day.
  stage.WaveIdxProperty.SetValue(0);
  // Set only after the player's unit is ready, since this flag lets Update run.
  stage.IsStartBattle.SetValue(true);
  Look.SetCampFire(true);
  // Wave 1 is named outright because the index still says 0, which is not a wave.
  ReadStageRows(stage.StartWaveStageIdx, 1);
  SetGroundColours(true, 0);
  LoadWeather(stage.StartWaveStageIdx);
  DayAndNight(false, nullptr);
}

// Continues a run by day and goes straight into its wave. The saved number is used as it is,
// without the step up that NextStartWave makes: a run saved in wave 7 starts wave 7 again. Money
// is not set to zero here, unlike in a new run.
void InGameBattle::ReStartBattle(int32_t waveidx) {
  UserDataSystem* store = RootSystemOf<UserDataSystem>();
  if (store == nullptr) return;
  Spawner.RetireBuilds();
  EndWaveClearWatch();
  director_.BeginContinuedRun();
  IUserDataMode& mode = store->ActiveMode();
  StageData& stage = mode.StageData();
  SupplieActive(false);
  stage.WaveIdxProperty.SetValue(waveidx);
  stage.IsNightProperty.SetValue(false);
  if (player_ != nullptr) player_->PlayerInit();
  stage.IsStartBattle.SetValue(true);
  ReadStageRows(stage.StartWaveStageIdx, waveidx);
  // The wave starts again as it began: its best-wave record, its size and an empty kill count, by day and
  // without a shield.
  StartWave(waveidx);
  SetGroundColours(true, 0);
  LoadWeather(stage.StartWaveStageIdx);
  DayAndNight(true, nullptr);
}

// Moves the run on by one wave. The index is raised first, so the row checks, the change to day
// and StartWave all refer to the new wave.
void InGameBattle::NextStartWave() {
  StageData* stage = RunStage();
  if (stage != nullptr) stage->WaveIdxProperty.SetValue(stage->WaveIdxProperty.Value() + 1);
  // A wave without its rows starts nothing (StartWave says so): the field stays at night, camp fire lit.
  const bool starts = stage == nullptr || (Rows::Wave(stage->WaveIdxProperty.Value()) != nullptr &&
                                           Rows::Stage(stage->StartWaveStageIdx) != nullptr);
  if (starts) DayAndNight(true, nullptr);
  if (stage != nullptr) StartWave(stage->WaveIdxProperty.Value());
}

void InGameBattle::StartWave(int32_t waveidx) {
  UserDataSystem* store = RootSystemOf<UserDataSystem>();
  if (store == nullptr) return;
  IUserDataMode& mode = store->ActiveMode();
  StageData& stage = mode.StageData();
  const StageInfoData* stageRow = Rows::Stage(stage.StartWaveStageIdx);
  // The record only rises: starting wave 7 again with a record of 12 leaves it at 12.
  stage.HighScoreWave = std::max(stage.HighScoreWave, waveidx);
  // A new wave: builds still on their way belong to an earlier one, and the day is watched from here, also
  // when the wave's rows are missing and nothing would ever end it.
  Spawner.RetireBuilds();
  progress_.Start();
  const WaveInfoData* row = Rows::Wave(waveidx);
  if (row == nullptr || stageRow == nullptr) {
    engine::Log::Warning("InGameBattle: wave {} has no WaveInfo row; it brings no enemy", waveidx);
    UnitCount = 0;  // what the stage's start read for its first wave is not this wave's
    return;
  }
  // The wave's income: material first, then money, each whole.
  const CardSystem* cards = RootSystemOf<CardSystem>();
  const WorkshopSystem* workshop = RootSystemOf<WorkshopSystem>();
  auto income = [&](int32_t n) {
    const double value = (workshop != nullptr ? workshop->GetBuffValue(n, false) : 0) +
                         (cards != nullptr ? cards->GetCardbuff(n, false, true) : 0);
    // The cast drops the fraction, so a sum of 0.9 becomes 0 and pays nothing below. The clamp
    // comes first because casting a double outside the int32 range is undefined.
    return static_cast<int32_t>(std::clamp(value, -2147483648.0, 2147483647.0));
  };
  if (const int32_t material = income(20); material > 0)
    store->SetReward(Config::RewardType::Currency, static_cast<int32_t>(Config::CurrencyID::Material),
                     engine::BigInteger(material), true);
  if (const int32_t money = income(18); money > 0)
    store->SetReward(Config::RewardType::Currency, static_cast<int32_t>(Config::CurrencyID::Money),
                     engine::BigInteger(money), true);
  // WaveStartUnitCount keeps the wave's full size, while UnitCount is the number still to spawn.
  stage.WaveStartUnitCount = row->unit_count;
  UnitCount = row->unit_count;
  stage.WaveDeathCountProerty.SetValue(0);
  const InGameUnitSystem* units = RootSystemOf<InGameUnitSystem>();
  // Refilled only before the last wave: on a stage of 10 waves, waves 1 to 9 set it and wave 10
  // leaves it untouched.
  if (waveidx < stageRow->wave_count) WaveItemCount = units != nullptr ? units->wave_item_count() : 0;
  // The wait ends before the first spawn: a wave of one enemy ends its spawns with that spawn and must not
  // have the timer spawn on past it.
  IsWaitWave = false;
  // The first enemy comes at once, and the timer in Update brings the others. With a unit_count of
  // 1 this call already starts the clear watch.
  SpawnWaveEnemy();
  stage.IsNightProperty.SetValue(false);
  mode.InGamePlayerData().CurShiledValueProperty.SetValue(0.0);
}

void InGameBattle::Update() {
  const StageData* stage = RunStage();
  if (stage == nullptr || !stage->IsStartBattle.Value()) return;
  // Checked before the spawn timer, so a wave that has just been ended as stalled has IsWaitWave
  // set before Tick runs in the same frame.
  WatchProgress(*stage);
  if (Spawner.Tick(engine::Time::deltaTime())) SpawnWaveEnemy();
}

void InGameBattle::SpawnWaveEnemy() {
  // True means the wave has no further spawn. Only then may an empty field count as a cleared
  // wave; earlier it could just be a gap between two spawns.
  if (Spawner.SpawnWaveEnemy()) StartWaveClearWatch();
}

// The flag is dropped together with the routine because EndStalledWave relies on it to tell
// whether a watch is still running.
void InGameBattle::EndWaveClearWatch() {
  watch_.Stop();
  watching_ = false;
}

void InGameBattle::StartWaveClearWatch() {
  watching_ = true;
  // At most one watch may run: two would each find the field empty and report the same wave to
  // director_ twice.
  watch_.Stop();
  watch_ = StartRoutine(WaveClearCheck());
}

// Looks at the field once a frame until it is empty, then hands over to director_. It ends without
// a report if the player data goes away.
engine::Routine InGameBattle::WaveClearCheck() {
  for (;;) {
    const StageData* stage = RunStage();
    if (stage == nullptr) co_return;
    // Enemies still being built count as alive. They are not on the active list yet, so without
    // them the wave could end just before its last enemy appears.
    const bool alive = Spawner.PendingEnemyCount() > 0 ||
                       std::any_of(ActiveEnemyUnitList.begin(), ActiveEnemyUnitList.end(), [](const auto& ref) {
                         const EnemyUnitBase* unit = ref.Get();
                         return unit != nullptr && unit->gameObject()->activeSelf();
                       });
    if (stage->IsStartBattle.Value() && !alive) break;
    co_await engine::NextFrame();
  }
  // Flag and progress watch are cleared before director_ is told, so whatever it starts in
  // response finds no trace of the finished wave.
  watching_ = false;
  progress_.Stop();
  director_.OnFieldEmpty();
}

void InGameBattle::CreateEnemy(int32_t unitidx, int32_t unitcountorder) {
  Spawner.CreateEnemy(unitidx, unitcountorder);
}

void InGameBattle::DissableEnemy(EnemyUnitBase* unit) { Spawner.DissableEnemy(unit); }

// The look changes at once; only clearaction waits for the delay, and without one no timer is set.
void InGameBattle::DayAndNight(bool isday, std::function<void()> clearaction) {
  Look.DayAndNight(isday);
  if (clearaction) After(kDayNightActionDelay, std::move(clearaction));
}

// ---- the wave's end ----

InGameBattle::NightVisitor InGameBattle::VisitorAfterWave(int32_t wave, int32_t supplyPeriod, int32_t carriagePeriod) {
  // -1 divides every wave; 0 divides none (the wave itself is left, never 0 after a wave).
  auto falls = [wave](int32_t period) { return period == -1 || (period != 0 && wave % period == 0); };
  // Supplies are asked first and win a tie. With a supply period of 5 and a carriage period of 3,
  // wave 15 brings supplies, wave 3 the carriage and wave 4 nobody.
  if (falls(supplyPeriod)) return NightVisitor::Supplies;
  if (falls(carriagePeriod)) return NightVisitor::Carriage;
  return NightVisitor::None;
}

int32_t InGameBattle::RevivalBlast(double starthp, int32_t percent) {
  const float amount = ProjectUtility::PercentCalc(static_cast<float>(starthp), static_cast<float>(percent));
  // The upper bound is the largest float below 2^31. 2147483647 has no exact float and would round
  // up to 2^31, which no longer fits an int32.
  return static_cast<int32_t>(std::clamp(amount, -2147483648.0f, 2147483520.0f));
}

// Sends each waiting drop flying to the player's unit and runs endaction once, when the first
// flight lands or at once if there is none.
void InGameBattle::WaveClearWeaponGet(std::function<void()> endaction) {
  // Shared by the flights' callbacks, so that the first to land can empty it for all the others.
  auto end = std::make_shared<std::function<void()>>(std::move(endaction));
  const engine::GameObject* player = PlayerUnit.Get();
  // Read once for all flights: the drops head for where the player's unit stands now and do not
  // follow it. Without a unit they fly to the battle's own position.
  const engine::Vec3 to = player != nullptr ? player->transform()->position() : transform()->position();
  bool any = false;
  for (const auto& ref : EnemyUnitList) {
    EnemyUnitBase* unit = ref.Get();
    if (unit == nullptr || unit->CurState != EnemyUnitBase::UnitState::DeathWeaponWait) continue;
    any = true;
    engine::MoveTo(unit->transform(), to, kDropFlightTime).SetEase(engine::Ease::InExpo).OnComplete([ref, end] {
      // The enemy can be gone by the end of its flight. Its own step is then skipped, but
      // endaction still runs.
      if (EnemyUnitBase* u = ref.Get()) u->WaveClearAction();
      if (*end) {
        // Moved out and emptied before the call, so a flight that lands later, or during the
        // action, finds nothing left to run.
        auto action = std::move(*end);
        *end = nullptr;
        action();
      }
    });
  }
  if (any) {
    if (SoundPlayer* sound = SoundPlayer::Instance()) sound->PlaySound("effect_item_gain");
    return;
  }
  // No drop waits: the night must still come.
  if (*end) (*end)();
}

// ---- the revival ----

void InGameBattle::PopupRevival() {
  if (UserDataSystem* store = RootSystemOf<UserDataSystem>()) ++store->ActiveMode().InGameData().RevivalCount;
  for (const auto& ref : ActiveEnemyUnitList) {
    EnemyUnitBase* unit = ref.Get();
    // A dead or dying enemy stays where it fell.
    if (unit == nullptr || unit->IsDeath() || unit->IsDeathWaitCheck) continue;
    // This loop walks the live list itself, so ChangeState must not add or remove enemies there;
    // RevivalDamage, whose hits can kill, works on a copy.
    unit->ChangeState(EnemyUnitBase::UnitState::ResurrectionKnockBack);
  }
  if (player_ != nullptr) player_->PlayerRevival();
}

void InGameBattle::RevivalDamage(int32_t percent) {
  // A copy: a killing blast takes the enemy off the live list.
  const std::vector<engine::Ref<EnemyUnitBase>> live = ActiveEnemyUnitList;
  for (const auto& ref : live) {
    EnemyUnitBase* unit = ref.Get();
    if (unit == nullptr || unit->IsDeath() || unit->IsDeathWaitCheck) continue;
    const EnemyInfoData* row = Rows::Enemy(unit->GetEnemyIdx());
    // Bosses, middle bosses and the spared type take no blast, nor does an enemy without its row,
    // whose type cannot be told.
    if (row == nullptr || row->type == EnemyUnitBase::kTypeBoss || row->type == EnemyUnitBase::kTypeMiddleBoss ||
        row->type == EnemyUnitBase::kTypeRevivalSpared)
      continue;
    // Measured on full health, not on what is left, so a wounded enemy takes the same blast as a
    // fresh one of its kind.
    unit->Damage(RevivalBlast(unit->MaxHp(), percent), Config::WeaponStatusType::Damage, 0, false, 0);
  }
}

// ---- the night visitors ----

void InGameBattle::PlaceSupplies(engine::Transform* tr, std::function<void()> done) {
  // Read now, because the template may arrive later, when tr need no longer exist. Without a
  // transform the crate goes to the local origin.
  const engine::Vec3 at = tr != nullptr ? tr->localPosition() : engine::Vec3{};
  // The crate is loaded once and kept. Later visits reuse it, and done then runs before this call
  // returns.
  if (InGameSupplies* crate = Supplies.Get()) {
    crate->Init();
    crate->transform()->SetLocalPosition(at);
    if (done) done();
    return;
  }
  engine::Engine::Current().assets().InstantiateAsync(
      "Supplies", [self = engine::Ref<InGameBattle>(this), at, done = std::move(done)](engine::GameObject* object) {
        InGameBattle* me = self.Get();
        if (me == nullptr) return;
        if (InGameSupplies* crate = object != nullptr ? object->GetComponent<InGameSupplies>() : nullptr) {
          me->Supplies = crate;
          crate->transform()->SetLocalPosition(at);
          crate->Init();
        } else {
          engine::Log::Error("InGameBattle: the supply crate template \"Supplies\" could not be used");
        }
        // Also runs when the template could not be used, so that a missing crate does not hold up
        // the night.
        if (done) done();
      });
}

void InGameBattle::SupplieActive(bool active) {
  if (InGameSupplies* crate = Supplies.Get()) crate->gameObject()->SetActive(active);
}

void InGameBattle::AddFoodCarriage(std::function<void()> closeaction) {
  engine::Animator* carriage = CarriAnim.Get();
  // Keeps only a Ref to the battle, because the shop can close after it is gone; closeaction runs
  // in either case.
  auto openShop = [closeaction, self = engine::Ref<InGameBattle>(this)] {
    Bag().OpenWaveShop([closeaction, self] {
      InGameBattle* me = self.Get();
      if (me != nullptr && me->CarriAnim.Get() != nullptr)
        QvUtility::SetActiveCheck(me->CarriAnim->gameObject(), false);
      if (closeaction) closeaction();
    });
  };
  if (carriage == nullptr) {
    // No carriage on this stage: the shop still opens.
    After(kWaveShopDelay, openShop);
    return;
  }
  // The last visit left the carriage at its stop, so it has to go back before it can drive in
  // again.
  carriage->transform()->SetPosition(CarriageStartVec);
  carriage->gameObject()->SetActive(true);
  carriage->Play("Move");
  engine::MoveXTo(carriage->transform(), kCarriageStopX, kCarriageDriveTime)
      .OnComplete([anim = engine::Ref<engine::Animator>(carriage), openShop] {
        if (engine::Animator* a = anim.Get()) a->Play("Idle");
        After(kWaveShopDelay, openShop);
      });
}

// Ends the run on the field. The clear watch is stopped before ClearAll, since during a battle it
// would take the emptied field for a cleared wave and report it to director_.
void InGameBattle::StageClear() {
  director_.EndRun();
  Spawner.RetireBuilds();
  EndWaveClearWatch();
  progress_.Stop();
  Look.ClearWeather();
  Spawner.ClearAll();
  PlayerBulletPool.FreeAll();
  EnemyBulletPool.FreeAll();
}

// ---- the wave that makes no progress ----

void InGameBattle::WatchProgress(const StageData& stage) {
  if (!progress_.running()) return;
  const InGameSystem* host = RootSystemOf<InGameSystem>();
  // Paused time is not passed on to the progress watch, so a long pause cannot end a wave.
  if (host != nullptr && host->IsIngamaPause) return;
  WaveProgressWatch::Sample now;
  now.toSpawn = UnitCount;
  now.building = Spawner.PendingEnemyCount();
  now.kills = stage.WaveDeathCountProerty.Value();
  for (const auto& ref : ActiveEnemyUnitList) {
    const EnemyUnitBase* unit = ref.Get();
    if (unit == nullptr || !unit->gameObject()->activeSelf()) continue;
    ++now.alive;
    // Shield counts as health, so hits that wear down only a shield change the sum too. Health
    // below zero counts as 0: enemies at 30 with a shield of 10 and at -5 give 40, not 35.
    now.health += std::max(unit->Hp(), 0.0) + unit->CurProtectedShiled;
  }
  if (progress_.Step(engine::Time::deltaTime(), now)) EndStalledWave();
}

// Ends a wave that no longer moves: it logs the enemies still standing, stops further spawns,
// takes the field apart and lets the clear watch finish the wave.
void InGameBattle::EndStalledWave() {
  ++stalledWaves_;
  const float idle = progress_.SecondsWithoutProgress();
  progress_.Stop();
  const StageData* stage = RunStage();
  std::string enemies;
  for (const auto& ref : ActiveEnemyUnitList) {
    const EnemyUnitBase* unit = ref.Get();
    if (unit == nullptr || !unit->gameObject()->activeSelf()) continue;
    enemies +=
        fmt::format("; enemy {} in {} at {:.1f} from the player's unit, health {:.0f} of {:.0f}", unit->GetEnemyIdx(),
                    StateName(unit->CurState), unit->DistanceToTarget(), unit->Hp(), unit->MaxHp());
  }
  engine::Log::Error(
      "InGameBattle: stage {} wave {} made no progress for {:.0f} s ({} enemies still to spawn, {} being built{}); "
      "the wave ends",
      stage != nullptr ? stage->StartWaveStageIdx : 0, stage != nullptr ? stage->WaveIdxProperty.Value() : 0, idle,
      UnitCount, Spawner.PendingEnemyCount(), enemies);
  // Nothing more comes: no timed spawn, and a build still on its way arrives retired.
  UnitCount = 0;
  IsWaitWave = true;
  Spawner.RetireBuilds();
  // A copy, because enemies can leave the live list while they are being removed.
  const std::vector<engine::Ref<EnemyUnitBase>> live = ActiveEnemyUnitList;
  for (const auto& ref : live) {
    EnemyUnitBase* unit = ref.Get();
    if (unit == nullptr) continue;
    if (unit->IsDeathWaitCheck) {
      unit->Dead();  // killed already: it leaves as the dead do, its drop waiting for the flight
      continue;
    }
    if (unit->IsBoss()) {
      // The bar is hidden here because this boss is cleared away without going through Dead.
      if (BossHpProgress* bar = Bag().BossHpProgress()) bar->gameObject()->SetActive(false);
    }
    unit->ClearUnit();
  }
  // Leaves the clear watch nothing to find, whatever the removals above did to the list. A watch
  // already running ends the wave by itself; one is started below only if the stall came before
  // the last spawn.
  ActiveEnemyUnitList.clear();
  // The wave ends through the watch, as a cleared one does (the last wave's included).
  if (!watching_) StartWaveClearWatch();
}

// Each side has its own pool and its own template, and StageClear frees both pools at the end of a
// run.
engine::GameObject* InGameBattle::CreatePlayerBullet(InGameBullet::WeaponMoveType type) {
  return PlayerBulletPool.Take(*gameObject(), BulletObj, type, kParkingPosition);
}

engine::GameObject* InGameBattle::CreateEnemyBullet(InGameBullet::WeaponMoveType type) {
  return EnemyBulletPool.Take(*gameObject(), EnemyBulletObj, type, kParkingPosition);
}

}  // namespace Quorvane
