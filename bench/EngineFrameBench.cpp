// The engine's own cost of one frame, in a battle and on a busy screen, against the 16.7 ms budget.
//
// Battle: enemies spread along the lane walk down towards the player. Each has a sprite, a trigger
// collider on a hand-moved body and a health bar on the world-space canvas that follows it. The player
// aims at the nearest enemy in range and fires projectiles (swept bodies) from a pool a quarter the size of
// the enemies; a hit costs the enemy health and a dead enemy comes back at the top of the lane. A small
// HUD of screen UI with tweens is shown. Sizes 100, 200, 400 and 800 enemies.
//
// Screen: 2,000 UI elements (ten panels of rows of images and texts, one panel pulsing) with a pointer
// moving over them every frame, so each frame draws and raycasts the whole screen.
//
// Every case runs the same warm-up (the battle spreads out and the projectiles fill the lane), then is
// measured over the same number of frames. "per_enemy" and "per_element" are the frame's cost divided by
// the scene's size: flat figures across the sizes mean the frame grows linearly.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "engine/input/EventSystem.h"
#include "engine/objects/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Layers.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteAtlases.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kWarmUpFrames = 300;    // 5 s of game time: every enemy has moved, the shots fill the lane
constexpr int kMeasuredFrames = 600;  // 10 s of game time, the same for every size
constexpr float kLaneTop = 7.0f;
constexpr float kLaneBottom = -5.5f;
constexpr float kLaneHalfWidth = 3.2f;
constexpr float kShotSpeed = 12.0f;
constexpr int kEnemyHealth = 3;

std::mt19937& Rng() {
  static std::mt19937 rng(20240601);
  return rng;
}
float Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(Rng()); }

// Keeps a world-space widget over its anchor, as the battle's floating bars do.
class Follow final : public engine::Component {
 public:
  engine::Transform* anchor = nullptr;
  engine::Vec3 offset;
  void LateUpdate() override { transform()->SetPosition(anchor->position() + offset); }
};

class Walker final : public engine::Component {
 public:
  float speed = 1;
  int health = kEnemyHealth;
  engine::Image* healthFill = nullptr;

  void Update() override {
    engine::Vec3 p = transform()->localPosition();
    p.y -= speed * engine::Time::deltaTime();
    if (p.y < kLaneBottom) {
      Respawn();
      return;
    }
    transform()->SetLocalPosition(p);
  }
  void Hit() {
    if (--health <= 0) Respawn();
    healthFill->fillAmount = static_cast<float>(health) / kEnemyHealth;
  }

 private:
  void Respawn() {
    health = kEnemyHealth;
    transform()->SetLocalPosition({Uniform(-kLaneHalfWidth, kLaneHalfWidth), kLaneTop, 0});
  }
};

class Shot final : public engine::Component {
 public:
  void Update() override {
    const engine::Vec3 p = transform()->position();
    if (p.y > kLaneTop + 1 || std::fabs(p.x) > kLaneHalfWidth + 1) gameObject()->SetActive(false);
  }
  void OnTriggerEnter2D(engine::Collider2D* other) override {
    if (!gameObject()->activeSelf()) return;
    if (auto* enemy = other->GetComponent<Walker>()) {
      enemy->Hit();
      gameObject()->SetActive(false);  // back to the pool
    }
  }
};

// Fires from its pool at the nearest enemy in range, straight up when none is.
class Gun final : public engine::Component {
 public:
  std::vector<engine::GameObject*> pool;
  int shotsPerFrame = 1;
  float range = 6;

  void Update() override {
    const engine::Vec2 from = transform()->position().xy();
    engine::Vec2 aim{0, 1};
    float nearest = range * range;
    for (engine::Collider2D* c :
         engine::Physics2D::OverlapCircleAll(from, range, engine::Layers::MaskOf(engine::Layers::Enemy))) {
      const engine::Vec2 d = c->transform()->position().xy() - from;
      if (d.SqrLength() < nearest) {
        nearest = d.SqrLength();
        aim = d.Normalized();
      }
    }
    int fired = 0;
    for (engine::GameObject* shot : pool) {
      if (fired == shotsPerFrame) break;
      if (shot->activeSelf()) continue;
      shot->transform()->SetPosition({from.x + Uniform(-0.3f, 0.3f), from.y, 0});
      shot->GetComponent<engine::Rigidbody2D>()->SetVelocity(aim * kShotSpeed);
      shot->SetActive(true);
      ++fired;
    }
  }
};

engine::RectTransform* Rect(engine::GameObject* parent, const char* name, engine::Vec2 at, engine::Vec2 size) {
  engine::GameObject* o = engine::GameObject::Create(name, parent);
  auto* rt = o->AddComponent<engine::RectTransform>();
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(at);
  return rt;
}

engine::Image* AddImage(engine::GameObject* parent, const char* name, engine::Vec2 at, engine::Vec2 size) {
  return Rect(parent, name, at, size)->gameObject()->AddComponent<engine::Image>();
}

engine::Text* AddText(engine::GameObject* parent, const char* name, engine::Vec2 at, const char* text) {
  auto* label = Rect(parent, name, at, {160, 40})->gameObject()->AddComponent<engine::Text>();
  label->text = text;
  label->fontSize = 24;
  return label;
}

engine::GameObject* MakeCanvas(const char* name, engine::RenderMode mode) {
  engine::GameObject* canvas = engine::GameObject::Create(name);
  canvas->AddComponent<engine::RectTransform>();
  canvas->AddComponent<engine::Canvas>()->SetRenderMode(mode);
  return canvas;
}

// A health bar over an enemy: a frame and a fill gauge.
engine::Image* MakeHealthBar(engine::GameObject* worldCanvas, engine::Transform* anchor) {
  engine::Image* frame = AddImage(worldCanvas, "HealthBar", {}, {60, 10});
  frame->color = engine::Color{0.1f, 0.1f, 0.1f, 1};
  frame->SetRaycastTarget(false);
  auto* follow = frame->gameObject()->AddComponent<Follow>();
  follow->anchor = anchor;
  follow->offset = {0, 0.45f, 0};
  engine::Image* fill = AddImage(frame->gameObject(), "Fill", {}, {56, 6});
  fill->color = engine::Color{0.88f, 0.31f, 0.31f, 1};
  fill->fillMethod = engine::FillMethod::Horizontal;
  fill->SetRaycastTarget(false);
  return fill;
}

void BuildBattle(int enemies) {
  // As the game sets it: enemies and projectiles never meet their own kind.
  engine::Physics2D::IgnoreLayerCollision(engine::Layers::Enemy, engine::Layers::Enemy);
  engine::Physics2D::IgnoreLayerCollision(engine::Layers::Projectile, engine::Layers::Projectile);
  engine::GameObject* cam = engine::GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->AddComponent<engine::Camera>()->orthographicSize = 6.67f;
  engine::GameObject* worldCanvas = MakeCanvas("WorldCanvas", engine::RenderMode::WorldSpace);
  worldCanvas->transform()->SetLocalScale({0.01f, 0.01f, 0.01f});
  const engine::Sprite* sprite = engine::Engine::Current().Service<engine::SpriteAtlases>().GetSprite(
      "Atlas_UI_Common", "Common_Enemy_Zombi_Boss_01");

  for (int i = 0; i < enemies; ++i) {
    engine::GameObject* e = engine::GameObject::Create("Enemy");
    e->SetLayer(engine::Layers::Enemy);
    e->transform()->SetLocalPosition({Uniform(-kLaneHalfWidth, kLaneHalfWidth), Uniform(kLaneBottom, kLaneTop), 0});
    auto* walker = e->AddComponent<Walker>();
    walker->speed = Uniform(0.5f, 1.2f);
    e->AddComponent<engine::SpriteRenderer>()->sprite = sprite;
    e->AddComponent<engine::Rigidbody2D>();
    auto* collider = e->AddComponent<engine::CircleCollider2D>();
    collider->SetRadius(0.3f);
    collider->SetTrigger(true);
    walker->healthFill = MakeHealthBar(worldCanvas, e->transform());
  }

  engine::GameObject* player = engine::GameObject::Create("Player");
  player->SetLayer(engine::Layers::Player);
  player->transform()->SetLocalPosition({0, -6, 0});
  auto* gun = player->AddComponent<Gun>();
  const int poolSize = std::max(1, enemies / 4);
  gun->shotsPerFrame = std::max(1, poolSize / 30);
  for (int i = 0; i < poolSize; ++i) {
    engine::GameObject* shot = engine::GameObject::Create("Shot");
    shot->SetLayer(engine::Layers::Projectile);
    shot->AddComponent<Shot>();
    shot->AddComponent<engine::SpriteRenderer>()->sprite = sprite;
    shot->AddComponent<engine::Rigidbody2D>()->SetBullet(true);
    auto* collider = shot->AddComponent<engine::CircleCollider2D>();
    collider->SetRadius(0.15f);
    collider->SetTrigger(true);
    shot->SetActive(false);
    gun->pool.push_back(shot);
  }

  engine::GameObject* hud = MakeCanvas("Hud", engine::RenderMode::ScreenSpaceOverlay);
  for (int i = 0; i < 20; ++i) {
    engine::Image* counter = AddImage(hud, "Counter", {120, 1300 - static_cast<float>(i) * 60}, {200, 50});
    AddText(counter->gameObject(), "Value", {}, "12,345");
    AddImage(counter->gameObject(), "Icon", {-80, 0}, {40, 40});
    engine::ScaleTo(counter->transform(), engine::Vec3{1.1f, 1.1f, 1}, 1.0f).SetLoops(-1, engine::LoopType::Yoyo);
  }
}

// Ten panels of twenty rows, ten elements a row: 2,000 graphics.
constexpr int kScreenElements = 2000;
void BuildScreen() {
  engine::GameObject* canvas = MakeCanvas("Screen", engine::RenderMode::ScreenSpaceOverlay);
  for (int p = 0; p < 10; ++p) {
    engine::RectTransform* panel = Rect(
        canvas, "Panel", {-300 + static_cast<float>(p % 5) * 150, 300 - static_cast<float>(p / 5) * 600}, {140, 580});
    panel->gameObject()->AddComponent<engine::CanvasGroup>();
    if (p == 0) engine::PunchScale(panel, engine::Vec3{0.1f, 0.1f, 0}, 1.0f).SetLoops(-1);
    for (int r = 0; r < 20; ++r) {
      engine::Image* row = AddImage(panel->gameObject(), "Row", {0, 270 - static_cast<float>(r) * 28}, {140, 26});
      engine::GameObject* o = row->gameObject();
      AddImage(o, "Icon", {-55, 0}, {24, 24});
      AddImage(o, "IconFrame", {-55, 0}, {26, 26})->SetRaycastTarget(false);
      AddText(o, "Name", {-10, 0}, "Item")->SetRaycastTarget(false);
      AddText(o, "Count", {30, 0}, "x12")->SetRaycastTarget(false);
      AddImage(o, "Button", {55, 0}, {28, 22});
      AddText(o, "ButtonLabel", {55, 0}, "Go")->SetRaycastTarget(false);
      AddImage(o, "Badge", {65, 8}, {10, 10});
      AddText(o, "BadgeCount", {65, 8}, "3")->SetRaycastTarget(false);
      engine::Image* gauge = AddImage(o, "Gauge", {0, -11}, {120, 4});
      gauge->fillMethod = engine::FillMethod::Horizontal;
      gauge->fillAmount = static_cast<float>(r) / 20;
    }
  }
}

void RunFrames(benchmark::State& state, engine::Engine& engine, const std::function<void(int)>& beforeFrame) {
  engine::DrawList list;
  int frame = 0;
  for (; frame < kWarmUpFrames; ++frame) {
    beforeFrame(frame);
    engine.StepFrame(kFrame);
    engine.Service<engine::DrawSources>().Collect(list);
  }
  for (auto _ : state) {
    beforeFrame(frame++);
    engine.StepFrame(kFrame);
    engine.Service<engine::DrawSources>().Collect(list);
    benchmark::DoNotOptimize(list.commands().size());
  }
  state.SetLabel("budget 16.7 ms a frame");
}

// Seconds of frame time per unit of size (one enemy, one UI element).
benchmark::Counter PerUnit(double units) {
  return benchmark::Counter(units, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_BattleFrame(benchmark::State& state) {
  Rng().seed(20240601);
  engine::Engine engine;
  engine.Service<engine::SpriteAtlases>().Load("Atlas_UI_Common");
  const int enemies = static_cast<int>(state.range(0));
  BuildBattle(enemies);
  RunFrames(state, engine, [](int) {});
  state.counters["per_enemy"] = PerUnit(enemies);
}
BENCHMARK(BM_BattleFrame)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->Arg(800)
    ->Iterations(kMeasuredFrames)
    ->Unit(benchmark::kMillisecond);

void BM_UiScreenFrame(benchmark::State& state) {
  Rng().seed(20240601);
  engine::Engine engine;
  BuildScreen();
  engine::EventSystem& events = engine::EventSystem::Instance();
  // A finger wandering over the screen: every frame hovers (raycasts) somewhere else.
  RunFrames(state, engine, [&events](int frame) {
    const float t = static_cast<float>(frame) * 0.05f;
    events.PointerMove(0, {375 + 300 * std::sin(t), 667 + 600 * std::cos(t * 0.7f)});
  });
  state.counters["per_element"] = PerUnit(kScreenElements);
}
BENCHMARK(BM_UiScreenFrame)->Iterations(kMeasuredFrames)->Unit(benchmark::kMillisecond);

}  // namespace
