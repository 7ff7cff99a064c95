// The player's firing on the booted game's stage, against the 16.7 ms frame: a board of chance pieces
// (the rhino and the meteor weapons) that roll on every frame while enemies stand in range, next to a
// plain projectile piece. The rhinos and meteors come from the wave director's pools, so the frame's cost
// and the number of skill objects stay flat however long the rolling goes on.
//
// Sizes: 1, 2 and 4 chance pieces over the same 10 enemies. Every case rolls for 12 s of game time to
// fill its pools, then is measured over 600 frames; "skills_warm" and "skills_end" are the rhino and
// meteor objects built by the end of the warm-up and of the measurement: equal figures mean the pools
// stopped growing.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <optional>

#include "battle/EnemyUnitBase.h"
#include "battle/InGameBattle.h"
#include "data/EquipWeaponData.h"
#include "engine/objects/Transform.h"
#include "engine/time/Time.h"
#include "tests/battle/BattleTestSupport.h"

namespace {

using namespace Quorvane;

constexpr double kFrame = 1.0 / 60.0;
constexpr int kWarmUpFrames = 720;  // past a rhino's 10 s: the pools reach their steady size
constexpr int kMeasuredFrames = 600;
constexpr int kEnemies = 10;

class BootedBattle {
 public:
  BootedBattle() {
    test::ResetProcess();
    registrations.emplace(analytics);
    RootServices::Get().dataDir = data.str();
    prefs.Open(data.path() / "prefs.json");
    RootServices::Get().preferences = &prefs;
    game = std::make_unique<engine::Engine>(engine::EngineOptions{{}, 1});
    game->scenes().LoadSceneAsync("Start", engine::LoadSceneMode::Single);
    for (int i = 0; i < 2000 && !Started(); ++i) game->StepFrame(kFrame);
  }
  ~BootedBattle() {
    if (UserDataSystem* store = RootSystemOf<UserDataSystem>()) store->WaitForSaves();
    game.reset();
    registrations.reset();
    test::ResetProcess();
  }
  BootedBattle(const BootedBattle&) = delete;
  BootedBattle& operator=(const BootedBattle&) = delete;

  bool Started() const {
    UserDataSystem* store = RootSystemOf<UserDataSystem>();
    return GameRoot::LoadComplete() && store != nullptr && Battle() != nullptr &&
           store->ActiveMode().StageData().IsStartBattle.Value();
  }
  static InGameBattle* Battle() {
    const InGameSystem* host = RootSystemOf<InGameSystem>();
    const InGameBase* mode = host != nullptr ? host->GetInGame<InGameBase>() : nullptr;
    return mode != nullptr && mode->stage.Get() != nullptr ? mode->stage.Get()->GetBattle() : nullptr;
  }

  engine::test::TempDir data;
  engine::Preferences prefs;
  test::RecordingAnalytics analytics;
  std::optional<test::UpToBattle> registrations;
  std::unique_ptr<engine::Engine> game;
};

void BM_PlayerChancePieces(benchmark::State& state) {
  BootedBattle world;
  InGameBattle* battle = BootedBattle::Battle();
  if (battle == nullptr || battle->PlayerUnit.Get() == nullptr) {
    state.SkipWithError("the stage did not start");
    return;
  }
  IUserDataMode& mode = RootSystemOf<UserDataSystem>()->ActiveMode();
  mode.StageData().IsNightProperty.SetValue(false);
  InGamePlayerData& stats = mode.InGamePlayerData();
  stats.IsInvincible = true;
  const engine::Vec3 at = battle->PlayerUnit.Get()->transform()->position();
  for (int i = 0; i < kEnemies; ++i) {
    engine::GameObject* object = engine::GameObject::Create("Enemy");
    object->SetParent(battle->gameObject());
    object->transform()->SetPosition(at + engine::Vec3{-2.0f + 0.4f * static_cast<float>(i), 3, 0});
    auto* enemy = object->AddComponent<EnemyUnitBase>();
    enemy->Info.Hp = enemy->Info.StartHp = 1e9;
    enemy->CurState = EnemyUnitBase::UnitState::Move;
    battle->EnemyUnitList.emplace_back(enemy);
  }
  auto& board = mode.BagData().EquipWeaponList;
  board.Clear();
  const int pieces = static_cast<int>(state.range(0));
  for (int i = 0; i < pieces; ++i) {
    board.Add(std::make_shared<EquipWeaponData>(i % 2 == 0 ? 14 : 15, 1, i, &stats));
  }
  board.Add(std::make_shared<EquipWeaponData>(1, 1, pieces, &stats));
  // The bag's weapon service is not in this world: every piece is made ready again each frame, which is
  // the worst case of a chance row that keeps rolling.
  auto frame = [&] {
    for (const auto& w : board) w->IsReadyShoot = true;
    world.game->StepFrame(kFrame);
  };
  for (int i = 0; i < kWarmUpFrames; ++i) frame();
  const double warm = static_cast<double>(battle->RhinoList.size() + battle->MeteorList.size());
  double measured = 0;
  for (auto _ : state) {
    const auto begin = std::chrono::steady_clock::now();
    for (int i = 0; i < kMeasuredFrames; ++i) frame();
    measured += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
  }
  state.counters["ms_per_frame"] = measured / (static_cast<double>(state.iterations()) * kMeasuredFrames);
  state.counters["skills_warm"] = warm;
  state.counters["skills_end"] = static_cast<double>(battle->RhinoList.size() + battle->MeteorList.size());
  state.counters["projectiles"] = static_cast<double>(battle->PlayerActiveBulletList.size());
}
BENCHMARK(BM_PlayerChancePieces)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
