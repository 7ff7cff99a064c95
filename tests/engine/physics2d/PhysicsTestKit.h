#pragma once
// Builders for physics tests: objects with a circle or box collider (trigger or not, with or without a
// rigidbody), and a component that writes every trigger callback it gets as "Self enter Other".

#include <algorithm>
#include <string>
#include <vector>

#include "engine/objects/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace engine::test {

class TriggerRecorder : public Component {
 public:
  std::vector<std::string>* lines = nullptr;
  void OnTriggerEnter2D(Collider2D* other) override { Write("enter", other); }
  void OnTriggerExit2D(Collider2D* other) override { Write("exit", other); }

 private:
  void Write(const char* what, Collider2D* other) {
    if (lines != nullptr) lines->push_back(gameObject()->name() + " " + what + " " + other->gameObject()->name());
  }
};

struct Body {
  bool trigger = true;
  bool rigidbody = false;
  bool bullet = false;
};

class PhysicsTest : public ::testing::Test {
 protected:
  GameObject* Circle(const std::string& name, Vec2 at, float radius, Body body = {}) {
    GameObject* o = Make(name, at, body);
    auto* c = o->AddComponent<CircleCollider2D>();
    c->SetRadius(radius);
    c->SetTrigger(body.trigger);
    return o;
  }
  GameObject* Box(const std::string& name, Vec2 at, Vec2 size, Body body = {}) {
    GameObject* o = Make(name, at, body);
    auto* c = o->AddComponent<BoxCollider2D>();
    c->SetSize(size);
    c->SetTrigger(body.trigger);
    return o;
  }
  void Frames(int n, double dt = 1.0 / 60) {
    for (int i = 0; i < n; ++i) engine.StepFrame(dt);
  }
  // The callbacks so far, sorted (the order of the two sides of one pair is not specified), then cleared.
  std::vector<std::string> Take() {
    std::vector<std::string> out = std::move(lines);
    lines.clear();
    std::sort(out.begin(), out.end());
    return out;
  }

  std::vector<std::string> lines;  // before the engine: objects torn down with it still report exits
  Engine engine{EngineOptions{"", 0}};

 private:
  GameObject* Make(const std::string& name, Vec2 at, Body body) {
    GameObject* o = GameObject::Create(name);
    o->transform()->SetPosition(at);
    o->AddComponent<TriggerRecorder>()->lines = &lines;
    if (body.rigidbody || body.bullet) o->AddComponent<Rigidbody2D>()->SetBullet(body.bullet);
    return o;
  }
};

}  // namespace engine::test
