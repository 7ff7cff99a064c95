/*
 * Drives the player's unit in battle: sets it up for a run, keeps its widgets in step with the
 * player data and fires the equipped weapons. Init has to run before the unit can act, because it
 * fills Info, without which Update, targeting and the range circle do nothing, and subscribes the
 * display to health, shield and night. Each frame Update hands the ready weapons to Shoot, which
 * reads the weapon's table row and either launches projectiles or applies an effect directly.
 * CurAniName doubles as the death flag: while it is "Death" no weapon fires.
 */
#include "battle/InGamePlayer.h"

#include <cmath>

#include "battle/EnemyUnitBase.h"
#include "battle/InGameBase.h"
#include "battle/InGameBaseStage.h"
#include "battle/InGameBattle.h"
#include "battle/InGameBullet.h"
#include "battle/InGamePlayerMath.h"
#include "battle/InGameSystem.h"
#include "core/Config.h"
#include "core/CoreRows.h"
#include "core/Localize.h"
#include "core/LocalizeExtention.h"
#include "core/RootSystemOf.h"
#include "core/Tables.h"
#include "core/UISystem.h"
#include "core/presentation/TweenScriptComponent.h"
#include "data/DataServices.h"
#include "data/EquipWeaponData.h"
#include "data/IRunBuffs.h"
#include "data/IUserDataMode.h"
#include "data/InGamePlayerData.h"
#include "data/Rows.h"
#include "data/UserDataSystem.h"
#include "data/tables/StageInfoData.h"
#include "data/tables/WeaponInfoData.h"
#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "engine/objects/Fields.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/random/Random.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/time/Time.h"
#include "progression/StartBuffSystem.h"
#include "progression/StartWeaponSystem.h"

namespace Quorvane {

namespace {

using Buff = ConfigEnums::WorkShopIdx;

// Status codes 1 and 4 to 8 go to ShootProjectiles; the others, 2 or 3 for example, are left to
// the switch in Shoot.
bool IsProjectileColumn(int32_t t) { return t == 1 || (t >= 4 && t <= 8); }

}  // namespace

void InGamePlayer::Bind(engine::Fields& f) {
  f("Anim", Anim)("Battle", Battle)("BodyTr", BodyTr)("HpRoot", HpRoot)("ShieldRoot", ShieldRoot);
  f("DamageRoot", DamageRoot)("AttackRangeRenderer", AttackRangeRenderer)("HitParticleObj", HitParticleObj);
  f("TweenComponentList", TweenComponentList)("HeadImg", HeadImg)("MsgObj", MsgObj)("DayText", DayText);
  f("segments", segments);
}

void InGamePlayer::Awake() { AttachToBattle(); }

// Runs from Awake with the authored battle and again from Init, which may have put another battle
// in Battle. Without a battle it does nothing, so Awake may come too early without harm.
void InGamePlayer::AttachToBattle() {
  InGameBattle* battle = Battle.Get();
  if (battle == nullptr) return;
  battle->PlayerUnit = gameObject();
  battle->AttachPlayer(this);
}

void InGamePlayer::EnemyThrow(EnemyUnitBase& thrower) {
  if (InGameBattle* battle = Battle.Get()) battle->ThrowEnemyBullet(thrower);
}

void InGamePlayer::PlayAnim(std::string_view animname) {
  // The name is recorded even without an animator, because Update and ShootProjectiles test it for
  // "Death".
  CurAniName = std::string(animname);
  if (engine::Animator* anim = Anim.Get()) anim->Play(animname, 0, 0);
}

void InGamePlayer::SetHead(const char* sprite) {
  engine::SpriteRenderer* head = HeadImg.Get();
  Config* config = Config::Instance();
  if (head != nullptr && config != nullptr) head->sprite = config->GetInGameImg(sprite);
}

bool InGamePlayer::IsNight() const {
  UserDataSystem* store = RootSystemOf<UserDataSystem>();
  // Without player data it counts as day.
  return store != nullptr && store->ActiveMode().StageData().IsNightProperty.Value();
}

// Sets the unit up for a run and may be called again for the next one. The order matters: SetInfo
// fills the player data before it is shown, Info is set before the circle and the widgets that
// read it, and the wave count is set before the night subscription whose text uses it.
void InGamePlayer::Init() {
  ++life_;
  UnitIdx = 1;
  UserDataSystem* store = RootSystemOf<UserDataSystem>();
  if (store == nullptr) {
    engine::Log::Error("InGamePlayer: no player data; the unit is not set up");
    return;
  }
  IUserDataMode& mode = store->ActiveMode();
  mode.InGamePlayerData().SetInfo(UnitIdx);
  // Also replaces a "Death" left in CurAniName by an earlier run, which would keep Update from
  // firing.
  PlayAnim("Idle");
  // Without a stage row LastWaveIdx and IsBossStage keep the values they had.
  if (const StageInfoData* row = Rows::Stage(mode.StageData().StartWaveStageIdx)) {
    LastWaveIdx = row->wave_count;
    IsBossStage = row->boss_idx > 0;
  }
  Info = &mode.InGamePlayerData();
  // The running stage's battle takes the place of the authored one; if any link of this chain is
  // missing, Battle stays as it was.
  if (const InGameSystem* host = RootSystemOf<InGameSystem>()) {
    if (const InGameBase* base = host->GetInGame<InGameBase>()) {
      if (const InGameBaseStage* stage = base->stage.Get(); stage != nullptr && stage->GetBattle() != nullptr) {
        Battle = stage->GetBattle();
      }
    }
  }
  AttachToBattle();
  CreateCircle();
  // Drops the subscriptions of an earlier set-up; otherwise each change would be handled once per
  // Init.
  disposables.Clear();
  LoadWidgets();
  // Current and starting health share one handler, as a change in either alters the bar's
  // fraction.
  disposables.Add(Info->CurHp.Subscribe([this](double) { ShowHp(); }));
  disposables.Add(Info->StartHp.Subscribe([this](double) { ShowHp(); }));
  StageData& stage = mode.StageData();
  disposables.Add(stage.IsNightProperty.Subscribe([this](bool isnight) { NightText(isnight); }));
  disposables.Add(Info->CurShiledValueProperty.Subscribe(
      [this](double shield) { ShowBuff(BuffLine::shiled, std::trunc(shield)); }));
  SetHead(kHead);
  disposables.Add(stage.IsNightProperty.Subscribe([this](bool isnight) {
    if (isnight) SetHead(kHead);
  }));
  // A run's end makes whatever this life scheduled stale.
  disposables.Add(stage.IsStartBattle.Subscribe([this](bool started) {
    if (!started) ++life_;
  }));
}

void InGamePlayer::LoadWidgets() {
  UISystem* screens = RootSystemOf<UISystem>();
  if (screens == nullptr) return;
  // The loads may finish after the unit is gone, so the callbacks hold a Ref and test it instead
  // of capturing this.
  engine::Ref<InGamePlayer> self(this);
  // Each widget is loaded once; a set-up while one is loading waits for that load instead of adding one.
  if (HpProgress.Get() == nullptr && !hpLoading_) {
    // Set before the request, so that a load finishing inside the call still leaves the flag
    // cleared.
    hpLoading_ = true;
    screens->LoadFloatingUI<InGameHpProgress>(
        [self](InGameHpProgress* bar) {
          InGamePlayer* player = self.Get();
          if (player == nullptr) return;
          player->hpLoading_ = false;
          player->HpProgress = bar;
          // A unit without an authored HpRoot carries the bar at its own position. Init fills the
          // bar, so ShowHp has to follow it to put the real health there.
          bar->Init(player->HpRoot.Get() != nullptr ? player->HpRoot.Get() : player->transform());
          player->ShowHp();
        },
        false, 1.0f);
  }
  if (InGamePlayerBuff.Get() == nullptr && !buffLoading_) {
    buffLoading_ = true;
    screens->LoadFloatingUI<InGamePlayerBuffValue>(
        [self](InGamePlayerBuffValue* widget) {
          InGamePlayer* player = self.Get();
          if (player == nullptr) return;
          player->buffLoading_ = false;
          player->InGamePlayerBuff = widget;
          widget->Init(player->ShieldRoot.Get() != nullptr ? player->ShieldRoot.Get() : player->transform());
          widget->StartInit();
          // ShowBuff drops values while there is no widget, so the record restarts from zero and
          // the shield, which may have changed during the load, is read again from the data.
          for (int32_t& line : player->shownBuff_) line = 0;
          if (player->Info != nullptr)
            player->ShowBuff(BuffLine::shiled, std::trunc(player->Info->CurShiledValueProperty.Value()));
        },
        false, 1.0f);
  }
}

void InGamePlayer::ShowHp() {
  // Nothing reaches the bar before it has loaded; its load shows the values of that moment.
  InGameHpProgress* bar = HpProgress.Get();
  if (bar == nullptr || Info == nullptr) return;
  shownHp_ = Info->CurHp.Value();
  shownMaxHp_ = Info->StartHp.Value();
  bar->SetHpText(shownHp_, shownMaxHp_);
}

// Writes one line of the buff widget as a whole number and records it in shownBuff_, which is
// indexed by the enum value, so a new BuffLine needs room in that array. For the shield
// shownShield_ also keeps the value as passed in.
void InGamePlayer::ShowBuff(BuffLine line, double value) {
  InGamePlayerBuffValue* widget = InGamePlayerBuff.Get();
  if (widget == nullptr) return;
  if (line == BuffLine::shiled) shownShield_ = value;
  shownBuff_[static_cast<size_t>(line)] = InGamePlayerMath::ToInt(value);
  widget->SetValueText(line, InGamePlayerMath::ToInt(value));
}

// Builds the attack range as a ring of segments + 1 points, starting straight above the unit and
// going clockwise because sine drives x and cosine y. With 4 segments the points lie at 0, 90,
// 180, 270 and 360 degrees, the last on top of the first.
void InGamePlayer::CreateCircle() {
  engine::LineRenderer* line = AttackRangeRenderer.Get();
  if (line == nullptr || Info == nullptr) return;
  const engine::Vec3 centre = transform()->position();
  const float radius = static_cast<float>(Info->Raidus);
  std::vector<engine::Vec3> points;
  // A negative segment count would turn into a huge size here, hence the max; the loop then adds
  // no points.
  points.reserve(static_cast<size_t>(std::max(segments, 0)) + 1);
  float angle = 0;
  for (int32_t k = 0; k <= segments; ++k) {
    const float a = angle * 3.14159265f / 180.0f;
    points.push_back({centre.x + std::sin(a) * radius, centre.y + std::cos(a) * radius, 0});
    angle += 360.0f / static_cast<float>(segments);
  }
  line->loop = true;
  // The points are world positions taken at this moment, so the ring does not follow a unit that
  // moves later.
  line->useWorldSpace = true;
  line->SetPositions(std::move(points));
}

void InGamePlayer::SetDayText(const std::string& daystr) {
  if (engine::WorldText* text = DayText.Get()) text->text = daystr;
}

void InGamePlayer::NightText(bool isnight) {
  engine::GameObject* balloon = MsgObj.Get();
  if (!isnight) {
    if (balloon != nullptr) balloon->SetActive(false);
    return;
  }
  UserDataSystem* store = RootSystemOf<UserDataSystem>();
  // The wave is read from the store at the moment of the change, and counts as 0 without player
  // data.
  const int32_t w = store != nullptr ? store->ActiveMode().StageData().WaveIdxProperty.Value() : 0;
  const Localize* texts = CoreRows::Texts();
  std::string text;
  // The last wave has the index LastWaveIdx - 1: with 10 waves that is w = 9. At w = 7 the number
  // put into the text is 10 - 7 = 3.
  if (LastWaveIdx == w + 1) {
    text = IsBossStage ? LocalizeExtention::GetFormat(texts, "str_desc_night_lastday", LastWaveIdx - w)
                       : LocalizeExtention::GetString(texts, "str_desc_boss_exist");
  } else {
    text = LocalizeExtention::GetFormat(texts, "str_desc_night_whatday", LastWaveIdx - w);
  }
  SetDayText(text);
  // Clears only the numbers on the widget; the wave buffs held by StartWeaponSystem are not
  // touched here, and the shield line stays.
  ShowBuff(BuffLine::critical, 0);
  ShowBuff(BuffLine::damage, 0);
  if (balloon != nullptr) balloon->SetActive(true);
}

// A target to the left gives an x scale of kScale, any other the mirrored -kScale; a target at the
// same x counts as being to the right.
void InGamePlayer::FlipBasedOnPlayerPosition(const engine::Transform* target) {
  if (target == nullptr) return;
  const bool left = target->position().x < transform()->position().x;
  transform()->SetLocalScale({left ? kScale : -kScale, kScale, 0});
}

void InGamePlayer::Update() {
  UserDataSystem* store = RootSystemOf<UserDataSystem>();
  // Info stays null until Init has found the player data, so a unit that was never set up does
  // nothing here.
  if (Battle.Get() == nullptr || store == nullptr || Info == nullptr) return;
  IUserDataMode& mode = store->ActiveMode();
  // Outside a battle and after death neither the weapons nor the regeneration run.
  if (!mode.StageData().IsStartBattle.Value() || CurAniName == "Death") return;
  // Copied: a shot may not change the board, but the list must not be walked while something does.
  const std::vector<std::shared_ptr<EquipWeaponData>> weapons(mode.BagData().EquipWeaponList.begin(),
                                                              mode.BagData().EquipWeaponList.end());
  for (const auto& weapon : weapons) {
    if (weapon == nullptr || !weapon->IsReadyShoot) continue;
    // The cooldown starts only after a shot that succeeded: at time 12 with a CoolTime of 1.5 the
    // next fire time is 13.5.
    if (Shoot(*weapon)) {
      weapon->IsReadyShoot = false;
      weapon->NextFireTime = static_cast<float>(engine::Time::time() + weapon->CoolTime);
    }
  }
  RegenTick(engine::Time::deltaTime());
}

// Searches from the unit's own position within Raidus, the same radius CreateCircle draws. Null
// means no target, no battle or no Info.
EnemyUnitBase* InGamePlayer::FindTarget(int32_t type) {
  InGameBattle* battle = Battle.Get();
  if (battle == nullptr || Info == nullptr) return nullptr;
  return battle->GetTarget(transform()->position(), type, static_cast<float>(Info->Raidus));
}

// Rows aimed at the player need no enemy; any other row needs one in range before its effect may
// apply.
bool InGamePlayer::TargetInRange(const WeaponInfoData& row) {
  return row.target == static_cast<int32_t>(WeaponTargetType::HealPlayer) || FindTarget(row.target) != nullptr;
}

// Shows an effect that hits nobody as a projectile over the player. The callers apply the effect
// first, so this only displays it: the projectile gets no target and no attack action. It returns
// false for rows not aimed at the player and when no projectile could be had.
bool InGamePlayer::LaunchMarker(const WeaponInfoData& row, EquipWeaponData& weapondata, double amount, StatusType t) {
  InGameBattle* battle = Battle.Get();
  if (row.target != static_cast<int32_t>(WeaponTargetType::HealPlayer) || battle == nullptr) return false;
  const auto type = static_cast<InGameBullet::WeaponMoveType>(row.atk_type);
  engine::GameObject* object = battle->CreatePlayerBullet(type);
  InGameBullet* bullet = object != nullptr ? object->GetComponent<InGameBullet>() : nullptr;
  if (bullet == nullptr) return false;
  engine::Transform* body = BodyTr.Get() != nullptr ? BodyTr.Get() : transform();
  object->transform()->SetPosition(body->position());
  bullet->Set(weapondata.WeaponIdx, weapondata.Level(), amount, t, nullptr, body, type, nullptr);
  // Activated last, so that its first Update already sees this launch's position and settings and
  // not those of an earlier flight.
  object->SetActive(true);
  return true;
}

// Fires one projectile, or several for weapon type 1 with extra shots, and returns whether the
// volley was completed. It uses Info and the battle unchecked, so it relies on the tests at the
// top of Shoot.
bool InGamePlayer::ShootProjectiles(EquipWeaponData& weapondata, const WeaponInfoData& row, StatusType t, int32_t v) {
  InGameBattle* battle = Battle.Get();
  // A SmallWeaponAttackCount of 2 gives 3 shots for weapon type 1; other weapon types fire one.
  const int32_t shots =
      Info->SmallWeaponAttackCount >= 1 && row.weapon_type == 1 ? Info->SmallWeaponAttackCount + 1 : 1;
  IRunBuffs& buffs = DataServices::Get().Service<IRunBuffs>();
  const StartWeaponSystem* runBuffs = RootSystemOf<StartWeaponSystem>();
  // The buffs are read once for the volley; between its shots only the distance changes the
  // damage.
  InGamePlayerMath::ShotInputs in;
  in.power = Info->PowerValue;
  in.cb1 = buffs.CardBuff(Buff::AttackPower, true);
  in.tr1 = buffs.TrainingValue(Buff::AttackPower, true);
  in.cb6 = buffs.CardBuff(Buff::DistanceProportionalDamage, true);
  in.tr6 = buffs.TrainingValue(Buff::DistanceProportionalDamage, true);
  in.waveAttackBuff = runBuffs != nullptr ? runBuffs->GetWaveBuff(static_cast<int32_t>(StatusType::WaveAttackBuff)) : 0;
  in.attackBuff = runBuffs != nullptr ? runBuffs->GetWaveBuff(static_cast<int32_t>(StatusType::AttackBuff)) : 0;
  const auto type = static_cast<InGameBullet::WeaponMoveType>(row.atk_type);
  engine::Transform* body = BodyTr.Get() != nullptr ? BodyTr.Get() : transform();
  for (int32_t shot = 0; shot < shots; ++shot) {
    // Searched again for every shot, so the shots of one volley need not share a target. If the
    // first search finds nobody, nothing is launched and the weapon stays ready.
    EnemyUnitBase* enemy = FindTarget(row.target);
    Target = enemy;
    if (enemy == nullptr) return false;
    const float distance = engine::Vec3::Distance(enemy->transform()->position(), transform()->position());
    // The damage is fixed at launch from the distance at that moment; the enemy's movement during
    // the flight does not change it.
    const double damage = InGamePlayerMath::ShotDamage(
        in, v, InGamePlayerMath::DistanceRatio(distance, static_cast<float>(Info->Raidus)));
    FlipBasedOnPlayerPosition(enemy->transform());
    weapondata.IsReadyShoot = false;
    engine::GameObject* object = battle->CreatePlayerBullet(type);
    InGameBullet* bullet = object != nullptr ? object->GetComponent<InGameBullet>() : nullptr;
    // Only this shot is lost; the rest of the volley goes on.
    if (bullet == nullptr) continue;
    object->transform()->SetPosition(body->position());
    // The attack action runs on contact, later than this call, so it holds the enemy and the
    // player as Refs. It also carries the launch damage, which LifeSteal is given.
    engine::Ref<engine::Transform> aim(enemy->transform());
    engine::Ref<InGamePlayer> self(this);
    bullet->Set(weapondata.WeaponIdx, weapondata.Level(), damage, t, enemy->transform(), body, type,
                [self, aim, damage] {
                  if (InGamePlayer* player = self.Get()) player->LifeSteal(aim.Get(), damage);
                });
    // Playing "Attack" over "Death" would clear the state Update relies on to stop a dead unit.
    if (CurAniName != "Death") PlayAnim("Attack");
    object->SetActive(true);
  }
  return true;
}

// Walks the row's type and value lists side by side. A projectile column ends the walk with the
// volley's result, so columns after it are not read; a launched marker ends it too. True tells
// Update to start the cooldown.
bool InGamePlayer::Shoot(EquipWeaponData& weapondata) {
  const WeaponInfoData* row = Rows::Weapon(weapondata.WeaponIdx, weapondata.Level());
  if (row == nullptr || Info == nullptr || Battle.Get() == nullptr) return false;
  InGameBattle* battle = Battle.Get();
  for (size_t i = 0; i < row->type.size(); ++i) {
    const int32_t t = row->type[i];
    // A row whose lists differ in length is a table fault the checker reports; its missing values read 0.
    const int32_t v = i < row->value.size() ? row->value[i] : 0;
    const auto status = static_cast<StatusType>(t);
    if (IsProjectileColumn(t)) return ShootProjectiles(weapondata, *row, status, v);
    switch (status) {
      case StatusType::Heal: {
        // Tested before anything changes, so a refused heal leaves the health alone and starts no
        // cooldown. The shield, money and wave buff cases test the same way.
        if (IsNight() || !TargetInRange(*row)) return false;
        const int32_t amount = InGamePlayerMath::HealAmount(Info->HealValue, v, Info->StartHp.Value());
        HpHeal(amount);
        if (LaunchMarker(*row, weapondata, amount, status)) return true;
        break;
      }
      case StatusType::Defense: {
        if (IsNight() || !TargetInRange(*row)) return false;
        const int32_t added = InGamePlayerMath::ShieldGain(Info->ShieldGainValue, v);
        const double after =
            InGamePlayerMath::ShieldAfterGain(Info->CurShiledValueProperty.Value(), added, MaxShiledValue);
        Info->CurShiledValueProperty.SetValue(after);
        // Only the whole part is shown: a shield of 12.7 reads 12, while the data keeps the
        // fraction.
        ShowBuff(BuffLine::shiled, std::trunc(after));
        if (LaunchMarker(*row, weapondata, added, status)) return true;
        break;
      }
      case StatusType::GetMoney: {
        if (IsNight() || !TargetInRange(*row)) return false;
        const StartBuffSystem* startBuffs = RootSystemOf<StartBuffSystem>();
        const int32_t buff =
            startBuffs != nullptr ? startBuffs->CurStartGetBuff(StartBuffSystem::StartBuffType::MoneyX2) : 0;
        if (UserDataSystem* store = RootSystemOf<UserDataSystem>()) {
          store->SetReward(Config::RewardType::Currency, static_cast<int32_t>(Config::CurrencyID::Money),
                           engine::BigInteger(InGamePlayerMath::MoneyAmount(v, buff)), true);
        }
        // The marker carries 0 here, not the money gained.
        if (LaunchMarker(*row, weapondata, 0, status)) return true;
        break;
      }
      case StatusType::WaveAttackBuff:
      case StatusType::WaveCriticalBuff: {
        if (IsNight() || !TargetInRange(*row)) return false;
        StartWeaponSystem* runBuffs = RootSystemOf<StartWeaponSystem>();
        if (runBuffs != nullptr) {
          // The status code is the key, so attack and critical buffs are kept apart. The widget
          // shows the value read back from the system, not just this row's v, and ShootProjectiles
          // reads the attack entry for later damage.
          runBuffs->AddWaveBuff(t, v);
          ShowBuff(status == StatusType::WaveAttackBuff ? BuffLine::damage : BuffLine::critical,
                   runBuffs->GetWaveBuff(t));
        }
        if (LaunchMarker(*row, weapondata, v, status)) return true;
        break;
      }
      case StatusType::Stun:
        // The enemy found only proves that someone is in range; the lightning gets the radius
        // instead. special_value is in hundredths, so 150 is passed as 1.5.
        if (FindTarget(row->target) == nullptr) return false;
        battle->StartLightning(v, static_cast<float>(row->special_value) / 100.0f, static_cast<float>(Info->Raidus));
        return true;
      case StatusType::RhinoSpawn:
        if (FindTarget(row->target) == nullptr) return false;
        if (row->special_value >= engine::Random::Range(0, 100)) battle->SpawnRhino(v);
        break;
      case StatusType::Meteo: {
        // Unlike the lightning, the meteor is given the enemy this search found.
        EnemyUnitBase* enemy = FindTarget(row->target);
        if (enemy == nullptr) return false;
        if (row->special_value >= engine::Random::Range(0, 100)) battle->StartMeteor(enemy, v);
        break;
      }
      default:
        break;
    }
  }
  // A row with an empty type list also ends here, so it does nothing and starts no cooldown.
  return false;
}

}  // namespace Quorvane
