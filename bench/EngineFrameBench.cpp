// The engine's own cost of one frame with a battle-sized scene: moving objects with sprites and trigger
// colliders, a screen of UI, routines and tweens, and the draw list a window would present. The report
// gives the time per frame; the budget is 16.7 ms.

#include <benchmark/benchmark.h>

#include "engine/objects/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteAtlases.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

class Walker final : public engine::Component {
 public:
  float speed = 1;
  void Update() override {
    engine::Vec3 p = transform()->localPosition();
    p.y -= speed * engine::Time::deltaTime();
    if (p.y < -6) p.y = 6;
    transform()->SetLocalPosition(p);
  }
};

void BuildScene(int enemies) {
  engine::GameObject* cam = engine::GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->AddComponent<engine::Camera>()->orthographicSize = 6.67f;
  const engine::Sprite* sprite = engine::Engine::Current().Service<engine::SpriteAtlases>().GetSprite(
      "Atlas_UI_Common", "Common_Enemy_Zombi_Boss_01");
  for (int i = 0; i < enemies; ++i) {
    engine::GameObject* e = engine::GameObject::Create("Enemy");
    e->transform()->SetLocalPosition({static_cast<float>(i % 20) * 0.3f - 3, static_cast<float>(i / 20) * 0.2f, 0});
    e->AddComponent<Walker>()->speed = 0.5f + static_cast<float>(i % 7) * 0.1f;
    e->AddComponent<engine::SpriteRenderer>()->sprite = sprite;
    e->AddComponent<engine::Rigidbody2D>();
    e->AddComponent<engine::CircleCollider2D>()->SetTrigger(true);
  }
  engine::GameObject* canvas = engine::GameObject::Create("Canvas");
  canvas->AddComponent<engine::RectTransform>();
  canvas->AddComponent<engine::Canvas>();
  for (int i = 0; i < 60; ++i) {
    engine::GameObject* row = engine::GameObject::Create("Row", canvas);
    auto* rt = row->AddComponent<engine::RectTransform>();
    rt->SetSizeDelta({300, 60});
    rt->SetAnchoredPosition({0, static_cast<float>(i) * 20 - 600});
    row->AddComponent<engine::Image>();
    engine::GameObject* label = engine::GameObject::Create("Label", row);
    label->AddComponent<engine::RectTransform>();
    label->AddComponent<engine::Text>()->text = "Row";
    engine::ScaleTo(row->transform(), engine::Vec3{1.1f, 1.1f, 1}, 1.0f).SetLoops(-1, engine::LoopType::Yoyo);
  }
}

void BM_EngineFrame(benchmark::State& state) {
  engine::Engine engine;
  engine.Service<engine::SpriteAtlases>().Load("Atlas_UI_Common");
  BuildScene(static_cast<int>(state.range(0)));
  engine::DrawList list;
  for (int i = 0; i < 10; ++i) engine.StepFrame(1.0 / 60.0);
  for (auto _ : state) {
    engine.StepFrame(1.0 / 60.0);
    engine.Service<engine::DrawSources>().Collect(list);
    benchmark::DoNotOptimize(list.commands().size());
  }
  state.SetLabel("budget 16.7 ms a frame");
}
BENCHMARK(BM_EngineFrame)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);

}  // namespace
