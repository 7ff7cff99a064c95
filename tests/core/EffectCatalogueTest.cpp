/*
 * Instantiates effects from the shipped templates and checks what each class adds to the common
 * effect: colour, decoration and animation of damage numbers, labels with their own animation, a
 * flash that turns to its attacker, and a timed flight that ends in a heal. The fixture registers
 * the component types before any template is built and loads Config, from which the expected text
 * colours are read. Tests make an effect with Make, call its entry method and move time on by hand
 * with StepFrame.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/Config.h"
#include "core/CoreComponents.h"
#include "core/effects/DamageTextEffect.h"
#include "core/effects/LifeStealEffect.h"
#include "core/effects/LifeStealTextEffect.h"
#include "core/effects/LuckTextEffect.h"
#include "core/effects/MissTextEffect.h"
#include "core/effects/ProtectEffect.h"
#include "engine/anim/Animator.h"
#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/Engine.h"
#include "engine/random/Random.h"
#include "engine/ui/Text.h"
#include "tests/core/CoreTestSupport.h"

namespace Quorvane {
namespace {

// The effects with behaviour of their own, instantiated from the shipped templates.
class EffectCatalogueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterCoreComponents(engine::ComponentRegistry::Instance());
    test::RunCreate<Config>(engine);
    // The fixed seed makes the random animation picks the same on each run.
    engine::Random::Seed(7);
  }
  template <class T>
  T* Make() {
    // The path comes from the effect class itself. A template that does not load or lacks the
    // component gives null, so tests assert on the result before using it.
    engine::GameObject* object = engine.assets().Instantiate(std::string(T::kEffectPath.path));
    return object != nullptr ? object->GetComponent<T>() : nullptr;
  }
  static engine::Color TextColor(const char* key) { return Config::Instance()->GetTextColor(key); }

  engine::Engine engine{engine::EngineOptions{"", 0}};
};

TEST_F(EffectCatalogueTest, DamageNumbersTakeTheirColourDecorationsAndAnimationFromTheHit) {
  struct Case {
    const char* what;
    DamageTextEffect::DamageState state;
    // True when the player is the one hit, as the second case shows.
    bool isenemy;
    const char* colorKey;
    bool critical;
  };
  const Case cases[] = {
      {"an ordinary hit on an enemy", DamageTextEffect::DamageState::Damage, false, "TextColor_White", false},
      {"damage dealt to the player", DamageTextEffect::DamageState::Damage, true, "TextColor_Red", false},
      {"a critical hit", DamageTextEffect::DamageState::Critical, false, "TextColor_Yellow", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DamageTextEffect* effect = Make<DamageTextEffect>();
    ASSERT_NE(effect, nullptr);
    ASSERT_EQ(effect->CriticalObjList.size(), 1u);
    std::set<std::string> states;
    // With equal odds for three animations, thirty picks miss a given one with a chance of
    // (2/3)^30, about 5 in a million. For a critical hit the same loop shows that no other state
    // turns up.
    for (int i = 0; i < 30; ++i) {
      effect->SetText("125", c.state, c.isenemy);
      states.insert(effect->ani->CurrentStateName());
    }
    EXPECT_EQ(effect->text->text, "125");
    EXPECT_EQ(effect->text->color, TextColor(c.colorKey));
    EXPECT_EQ(effect->CriticalObjList[0]->activeSelf(), c.critical);
    const std::set<std::string> expected = c.critical ? std::set<std::string>{"Damage_Critical"}
                                                      : std::set<std::string>{"Damage_01", "Damage_02", "Damage_03"};
    EXPECT_EQ(states, expected) << "an ordinary hit picks one of three animations at random";
    engine.StepFrame(1.0 / 60.0);
  }
}

TEST_F(EffectCatalogueTest, LabelEffectsShowTheirTextWithTheirOwnAnimation) {
  MissTextEffect* miss = Make<MissTextEffect>();
  LifeStealTextEffect* steal = Make<LifeStealTextEffect>();
  LuckTextEffect* luck = Make<LuckTextEffect>();
  ASSERT_TRUE(miss && steal && luck);
  miss->SetText("Miss");
  steal->SetText("+12");
  luck->SetText("Lucky!");
  engine.StepFrame(1.0 / 60.0);
  EXPECT_EQ(miss->ani->CurrentStateName(), "Miss");
  EXPECT_EQ(steal->ani->CurrentStateName(), "LifeSteal");
  EXPECT_EQ(luck->ani->CurrentStateName(), "Lucky");
  EXPECT_EQ(steal->text->text, "+12");
  // Half a second moves the animation off its start, so the zero time read below shows that
  // PlayAnim restarted it.
  engine.StepFrame(0.5);
  luck->PlayAnim();
  EXPECT_EQ(luck->ani->CurrentStateName(), "Lucky");
  EXPECT_FLOAT_EQ(luck->ani->NormalizedTime(), 0) << "played again from its start";
}

TEST_F(EffectCatalogueTest, TheShieldFlashFacesItsAttacker) {
  struct Case {
    float attackerX;
    float scaleX;
  };
  const Case cases[] = {{5, -1}, {0, 1}, {-5, 1}};  // right of, level with, left of the effect
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attackerX);
    ProtectEffect* effect = Make<ProtectEffect>();
    ASSERT_NE(effect, nullptr);
    engine::GameObject* attacker = engine::GameObject::Create("Attacker");
    attacker->transform()->SetPosition({c.attackerX, 2, 0});
    effect->Init(attacker->transform());
    // The flash is mirrored by a negative x scale. An attacker at x = 0 counts as not being on the
    // right, so the scale stays 1.
    EXPECT_EQ(effect->transform()->localScale(), (engine::Vec3{c.scaleX, 1, 1}));
  }
}

TEST_F(EffectCatalogueTest, StolenLifeFliesToThePlayerInHalfASecondThenHeals) {
  LifeStealEffect* effect = Make<LifeStealEffect>();
  ASSERT_NE(effect, nullptr);
  engine::GameObject* player = engine::GameObject::Create("Player");
  player->transform()->SetPosition({4, 0, 0});
  int heals = 0;
  effect->Init(player->transform(), [&] { ++heals; });
  player->transform()->SetPosition({100, 0, 0});  // where the player was when the flight began counts
  // The flight covers x = 0 to 4 in 0.5 s, so this step ends at 2. An effect that chased the moved
  // player would be near 50 by now.
  engine.StepFrame(0.25);
  EXPECT_NEAR(effect->transform()->position().x, 2, 1e-4) << "linear: half-way after half the time";
  EXPECT_EQ(heals, 0);
  engine.StepFrame(0.25);
  EXPECT_NEAR(effect->transform()->position().x, 4, 1e-4);
  EXPECT_EQ(heals, 1);
  // One more step after the arrival shows that the callback does not run a second time.
  engine.StepFrame(0.25);
  EXPECT_EQ(heals, 1);
}

}  // namespace
}  // namespace Quorvane
