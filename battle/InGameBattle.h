#pragma once
// The wave director of a run, a component of the stage template. It starts a run at night on wave 0,
// continues a saved run by day and clears the battlefield at a run's end. Its parts do one job each: the
// spawner (EnemySpawner) builds and places the wave's enemies and keeps the enemy pool, the look
// (BattlefieldLook) paints day and night and holds the weather, and the battlefield's two projectile pools
// (ProjectilePool), one per side, keep their free objects reparked at (20000, 20000, 0) under the director.
// The director keeps each part's named members as aliases or delegates.
//
// A wave: NextStartWave (the bag's night-skip) spawns the first enemy at once and the rest one by one on
// the spawn timer (scaled time), each drawn by the wave's weights over the stage's enemy list; the boss and
// the middle boss come right after the last regular enemy. The last spawn starts the wave-end watch: once
// no enemy of the wave is alive or still being built, it tells the run's director (RunDirector), which
// sequences what follows: the drops' flight, the night and its visitor, the bag, or after the last wave the
// result. The director's routine and the watch run on this component and stop with the run or with it.
//
// An enemy template still being built when its wave (or the run) ends arrives retired.
//
// A wave that makes no progress for WaveProgressWatch::kNoProgressSeconds of game time (its enemies cannot
// reach the player's unit or be reached: a bug or bad data) is reported and ended: its spawns stop, the
// enemies alive are retired (a dying one still dies, and its drop still flies) and the wave ends as if
// cleared.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "battle/BattlefieldLook.h"
#include "battle/EnemySpawner.h"
#include "battle/InGameBullet.h"
#include "battle/InGameSupplies.h"
#include "battle/ProjectilePool.h"
#include "battle/RunDirector.h"
#include "battle/WaveProgressWatch.h"
#include "engine/math/Vector.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"

namespace engine {
class Animator;
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Quorvane {

class EnemyUnitBase;
class IBattlePlayer;
class InGameSkillMeteor;
class InGameSkillRhino;
class StageData;

class InGameBattle : public engine::Component {
 public:
  static constexpr engine::Vec3 kParkingPosition{20000, 20000, 0};

  // The night visitor after a cleared wave.
  enum class NightVisitor { None, Supplies, Carriage };

  // Authored: the projectile templates of each side.
  std::string BulletObj;
  std::string EnemyBulletObj;
  // The wave's enemies and the battlefield's look.
  EnemySpawner Spawner{*this};
  BattlefieldLook Look{*this};

  // Authored: the scenery the director uses.
  std::vector<engine::Ref<engine::Transform>> SpawnList;
  std::vector<engine::Ref<engine::Transform>> SupplyTrList;
  engine::Ref<engine::SpriteRenderer>& GroundSprite = Look.GroundSprite;
  engine::Ref<engine::GameObject>& CampFireObj = Look.CampFireObj;
  std::vector<engine::Ref<engine::SpriteRenderer>>& DecoList = Look.DecoList;
  std::vector<engine::Ref<engine::SpriteRenderer>>& PlayerImgList = Look.PlayerImgList;
  engine::Ref<engine::GameObject> EnemyRoot;
  engine::Ref<engine::Animator> CarriAnim;

  // The two sides' projectile pools; the lists are their objects.
  ProjectilePool PlayerBulletPool;
  ProjectilePool EnemyBulletPool;
  std::vector<engine::Ref<engine::GameObject>>& PlayerActiveBulletList = PlayerBulletPool.objects;
  std::vector<engine::Ref<engine::GameObject>>& EnemyActiveBulletList = EnemyBulletPool.objects;
  std::vector<engine::Ref<EnemyUnitBase>>& EnemyUnitList = Spawner.EnemyUnitList;
  std::vector<engine::Ref<EnemyUnitBase>>& ActiveEnemyUnitList = Spawner.ActiveEnemyUnitList;

  engine::Ref<InGameSupplies> Supplies;
  engine::Ref<engine::GameObject>& WeatherObj = Look.WeatherObj;
  float& EnemySpawndeltime = Spawner.EnemySpawndeltime;
  float& NextEnemySpawnCoolTime = Spawner.NextEnemySpawnCoolTime;
  int32_t WaveItemCount = 0;  // weapon drops still allowed in this wave
  float& backgroundtime = Look.backgroundtime;
  engine::Vec3 CarriageStartVec;
  std::string& DayDecoColor = Look.DayDecoColor;
  std::string& DayGroundColor = Look.DayGroundColor;
  int32_t& UnitCount = Spawner.UnitCount;      // regular enemies of the wave not yet spawned
  bool& IsWaitWave = Spawner.IsWaitWave;       // no timed spawn may happen
  int32_t& LastWaveIdx = Spawner.LastWaveIdx;  // the stage's wave_count
  bool IsBossStage = false;                    // the stage has a boss
  bool IsFirstStartBattle = false;

  // The enemy pool: every enemy this director ever built, in creation order, living or dead. The player's
  // target search walks it and filters by each enemy's state.
  const std::vector<engine::Ref<EnemyUnitBase>>& GetEnemyUnitList() const { return EnemyUnitList; }
  // The enemies of the current wave that are alive; an enemy leaves it when it dies.
  const std::vector<engine::Ref<EnemyUnitBase>>& GetActiveEnemyUnitList() const { return ActiveEnemyUnitList; }

  // The player's unit as the enemies see it, attached by the player's unit when it is set up. Enemies walk
  // at PlayerUnit's position and attack when they touch its transform; without it they stand still.
  engine::Ref<engine::GameObject> PlayerUnit;
  // The player's unit as the director reaches it, attached once by the unit; null: none.
  void AttachPlayer(IBattlePlayer* player) { player_ = player; }
  IBattlePlayer* Player() const { return player_; }
  // A melee enemy's swing lands on the player's unit: damage is already whole. Without a unit the swing
  // hurts nobody.
  void PlayerDamage(double damage, EnemyUnitBase& enemy);
  // A ranged enemy's throw at the player's unit. Without a unit nothing is thrown.
  void EnemyThrow(EnemyUnitBase& thrower);

  void Bind(engine::Fields& f) override;
  void Awake() override;
  void Update() override;

  // Once, when the stage exists: no run is on.
  virtual void Init();
  // A new run at night on wave 0, its opening sequenced by the director.
  void StartBattle();
  // A saved run continued by day on the wave.
  void ReStartBattle(int32_t waveidx);
  // The end of a run: the director's routine stopped, every enemy retired, every projectile of both pools
  // back to free, the weather gone.
  void StageClear();
  // The run's director; it lives as long as this component.
  RunDirector& Director() { return director_; }
  // The bag's night-skip: the next wave by day.
  void NextStartWave();
  // The wave with the current wave index, without raising it or changing the look (the continue).
  void StartWave(int32_t waveidx);
  // One regular enemy, and after the wave's last one its bosses.
  void SpawnWaveEnemy();
  // One enemy of the id with its spawn order: a dead pooled one of the id again, or a new one.
  void CreateEnemy(int32_t unitidx, int32_t unitcountorder);
  // A dying enemy leaves the wave's live list.
  void DissableEnemy(EnemyUnitBase* unit);
  // The day or night look over backgroundtime; clearaction (may be empty) 1 s later.
  void DayAndNight(bool isday, std::function<void()> clearaction);
  // Every waiting drop flies to the player; endaction runs once, when the first flight ends (at once when
  // no drop waits).
  void WaveClearWeaponGet(std::function<void()> endaction);
  // The revival: counted, the live enemies knocked back, then the player's unit revived.
  void PopupRevival();
  // Every live ordinary enemy loses percent of its full health.
  void RevivalDamage(int32_t percent);
  // The crate shown at tr (the origin when null); done runs once it stands there, or once its template
  // failed (Supplies then stays null).
  void PlaceSupplies(engine::Transform* tr, std::function<void()> done);
  void SupplieActive(bool active);
  // The carriage drives in, then the wave shop; its close hides the carriage and runs closeaction.
  void AddFoodCarriage(std::function<void()> closeaction);

  // Whether the wave-end watch of the wave is still waiting.
  bool IsWaveClearWatching() const { return watching_; }
  // Enemies of the current wave whose templates are still being built.
  int32_t PendingEnemyCount() const { return Spawner.PendingEnemyCount(); }
  // The progress of the current wave's day.
  const WaveProgressWatch& ProgressWatch() const { return progress_; }
  // Waves ended because they made no progress, in this director's life.
  int32_t StalledWaveCount() const { return stalledWaves_; }
  // Ends the current wave as the progress watch does: logged, spawns stopped, its enemies retired.
  void EndStalledWave();

  // The visitor of the night after wave w: period -1 makes every night qualify, 0 none; supplies win.
  static NightVisitor VisitorAfterWave(int32_t wave, int32_t supplyPeriod, int32_t carriagePeriod);
  // The revival blast on an enemy of full health starthp.
  static int32_t RevivalBlast(double starthp, int32_t percent);

  // A projectile object of the kind, ready for the caller to set up and show; null when the side's
  // template cannot be built.
  engine::GameObject* CreatePlayerBullet(InGameBullet::WeaponMoveType type);
  engine::GameObject* CreateEnemyBullet(InGameBullet::WeaponMoveType type);

  // ---- The player's side: targets, skills and the enemies' throws ----
  // Authored: the rhinos' spawn points (0 on the left, 1 on the right) and the skill templates. Rhinos and
  // meteors are pooled under EnemyRoot: a hidden one is free.
  std::vector<engine::Ref<engine::Transform>> RhinoSpawnTransList;
  std::string RhinoObj = "InGameRhino";
  std::string MeteorObj = "InGameMeteor";
  std::vector<engine::Ref<InGameSkillRhino>> RhinoList;
  std::vector<engine::Ref<InGameSkillMeteor>> MeteorList;

  // The enemy a player's weapon aims at from position within unitradious, by WeaponTargetType 1 to 5;
  // null for any other type and when no enemy qualifies.
  EnemyUnitBase* GetTarget(engine::Vec3 position, int32_t type, float unitradious) const;
  void StartLightning(double damage, float sturntime, float radius);
  void SpawnRhino(int32_t damage);
  void StartMeteor(EnemyUnitBase* enemy, double damage);
  // A ranged enemy's throw at the player's unit (PlayerUnit).
  void ThrowEnemyBullet(EnemyUnitBase& thrower);

 private:
  void BindPlayerSide(engine::Fields& f);
  template <class T>
  T* TakeSkill(std::vector<engine::Ref<T>>& pool, const std::string& address);
  // The stage row's wave count, boss and colours, and the first wave's size.
  void ReadStageRows(int32_t stage, int32_t wave);
  void SetStageLook(int32_t stage) { Look.SetStageLook(stage); }
  void LoadWeather(int32_t stage) { Look.LoadWeather(stage); }
  // The wave-end watch: once a frame until no enemy of the wave is alive or on its way.
  void StartWaveClearWatch();
  void EndWaveClearWatch();
  engine::Routine WaveClearCheck();
  void SetGroundColours(bool isday, float duration) { Look.SetGroundColours(isday, duration); }
  void WatchProgress(const StageData& stage);

  WaveProgressWatch progress_;
  int32_t stalledWaves_ = 0;
  bool watching_ = false;
  engine::RoutineHandle watch_;
  IBattlePlayer* player_ = nullptr;
  RunDirector director_{*this};
};

}  // namespace Quorvane
