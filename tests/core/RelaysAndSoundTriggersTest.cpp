/*
 * Checks small components that pass on clicks, contacts and sound requests. The first two tests
 * attach a handler to a relay and compare what it received. The sound tests share a fixture: each
 * sets up a component on an inactive object, activates it, triggers it or steps frames, and then
 * compares the clips that the Null audio backend recorded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/SoundPlayer.h"
#include "core/presentation/ClickCallback.h"
#include "core/presentation/CollisionEventCheck.h"
#include "core/presentation/PlaySound.h"
#include "core/presentation/PlaySoundAnimationKey.h"
#include "core/presentation/PlaySoundButtonClick.h"
#include "core/presentation/PlaySoundDelay.h"
#include "core/presentation/PlaySoundEnable.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/objects/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/ui/Button.h"
#include "tests/core/CoreTestSupport.h"

namespace Quorvane {
namespace {

TEST(ClickCallbackTest, OnlyTheAwaitedTagRaisesTheEventWithTheTapPositionAndTheTutorialAlwaysDoes) {
  engine::Engine engine;
  auto* relay = engine::GameObject::Create("Chest")->AddComponent<ClickCallback>();
  relay->targetTagName = "Chest";
  std::vector<engine::Vec2> raised;
  relay->OnCallback.AddListener([&raised](const engine::MessageArg& a) { raised.push_back(a.vectorValue); });

  relay->Click("Enemy", {10, 20});
  relay->Click("", {10, 20});
  EXPECT_TRUE(raised.empty()) << "a tap on another tag raises nothing";
  relay->Click("Chest", {10, 20});
  ASSERT_EQ(raised.size(), 1u);
  EXPECT_EQ(raised[0], (engine::Vec2{10, 20}));
  relay->targetTagName = "Gift";
  relay->TutorialClick();
  EXPECT_EQ(raised.size(), 2u) << "the tutorial's click ignores the tag";
}

TEST(CollisionEventCheckTest, AProjectileFiredAgainReportsItsContactsToItsNewestHandlerOnly) {
  engine::Engine engine{engine::EngineOptions{"", 0}};
  engine::GameObject* target = engine::GameObject::Create("Enemy");
  target->AddComponent<engine::CircleCollider2D>()->SetRadius(0.5f);
  engine::GameObject* shot = engine::GameObject::Create("Bullet");
  // Radii 0.5 and 0.2 touch below a distance of 0.7, so the shot is clear of the enemy at x = 5
  // and overlaps it at the origin.
  shot->transform()->SetPosition({5, 0, 0});
  shot->AddComponent<engine::Rigidbody2D>();
  auto* circle = shot->AddComponent<engine::CircleCollider2D>();
  circle->SetRadius(0.2f);
  circle->SetTrigger(true);
  auto* relay = shot->AddComponent<CollisionEventCheck>();

  std::vector<std::string> hits;
  auto fire = [&](const std::string& owner) {
    // The shot is switched off, moved away and given its new handler before it is switched on
    // again, so it is not active while the handlers change. The frames at x = 5 keep the two
    // overlaps apart, which makes the second one a new contact.
    shot->SetActive(false);
    shot->transform()->SetPosition({5, 0, 0});
    relay->CollisionAction = nullptr;
    // owner is copied because the handler stays on the relay after fire returns, when the
    // referenced string may be gone; hits belongs to the test and can be captured by reference.
    relay->CollisionAction = [&hits, owner](engine::Collider2D* other) {
      hits.push_back(owner + " hit " + other->gameObject()->name());
    };
    shot->SetActive(true);
    for (int i = 0; i < 3; ++i) engine.StepFrame(1.0 / 60);
    shot->transform()->SetPosition({0, 0, 0});
    for (int i = 0; i < 3; ++i) engine.StepFrame(1.0 / 60);
  };
  fire("first");
  fire("second");
  // The exact comparison also fails on a repeated contact or on a second shot that still reaches
  // the first handler.
  EXPECT_EQ(hits, (std::vector<std::string>{"first hit Enemy", "second hit Enemy"}));
}

// The shipped sounds, played through the recording backend.
class SoundTriggersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::RunCreate<SoundPlayer>(engine);
    SoundPlayer::Instance()->Root = engine::GameObject::Create("GameRoot")->transform();
    // Drops whatever the setup itself played, so a test counts from zero.
    backend().Clear();
  }
  static engine::NullAudioBackend& backend() {
    // The cast is not checked at run time: it holds only while the engine runs on the Null
    // backend.
    return static_cast<engine::NullAudioBackend&>(engine::Audio::Instance().backend());
  }
  std::vector<std::string> Played() const {
    std::vector<std::string> clips;
    for (const auto& e : backend().Plays()) clips.push_back(e.clip + (e.loop ? " (loop)" : ""));
    return clips;
  }
  // The object is inactive when the component is added, so a test can fill in the fields before
  // SetActive(true) enables it. Activating it is left to the caller.
  template <class T>
  T* Add(const std::string& name) {
    engine::GameObject* o = engine::GameObject::Create(name);
    o->SetActive(false);
    T* c = o->AddComponent<T>();
    return c;
  }
  void Frames(int n, double dt = 0.1) {
    for (int i = 0; i < n; ++i) engine.StepFrame(dt);
  }
  engine::Engine engine;
};

TEST_F(SoundTriggersTest, BoundCallsClicksAndAnimationEventsPlayTheirKeys) {
  auto* direct = Add<PlaySound>("Direct");
  direct->soundKey = "btn";
  direct->gameObject()->SetActive(true);
  direct->gameObject()->SendMessage("PlaySoundDirect");

  auto* click = Add<PlaySoundButtonClick>("Button");
  click->gameObject()->AddComponent<engine::Button>();
  click->keySound = "get";
  click->gameObject()->SetActive(true);
  click->gameObject()->GetComponent<engine::Button>()->Invoke();

  auto* animated = Add<PlaySoundAnimationKey>("Animated");
  animated->gameObject()->SetActive(true);
  engine::MessageArg key;
  key.stringValue = "btn";
  animated->gameObject()->SendMessage("PlaySound", key);
  animated->mute = true;
  animated->gameObject()->SendMessage("PlaySound", key);
  // The three plays are the direct message, the button and the animation key sent before mute was
  // set.
  EXPECT_EQ(Played().size(), 3u) << "a muted animation key plays nothing";

  SoundPlayer::Instance()->soundon = false;
  direct->PlaySoundDirect();
  EXPECT_EQ(Played().size(), 3u) << "nothing plays with the sound option off";
}

TEST_F(SoundTriggersTest, DelayedSoundsWaitScaledTimeAndTheEnableSoundCanBeTheMusic) {
  auto* delayed = Add<PlaySoundDelay>("Delayed");
  delayed->soundKey = "btn";
  delayed->delay = 0.5f;
  delayed->gameObject()->SetActive(true);
  delayed->PlaySound();
  // Four frames of 0.1 s reach 0.4 s, short of the 0.5 s delay; two more reach 0.6 s.
  Frames(4);
  EXPECT_TRUE(Played().empty());
  Frames(2);
  EXPECT_EQ(Played().size(), 1u);

  auto* music = Add<PlaySoundEnable>("Music");
  music->keySound = "bgm_lobby";
  music->BGM = true;
  music->gameObject()->SetActive(true);
  ASSERT_EQ(Played().size(), 2u) << "no delay: it plays as the object is enabled";
  EXPECT_EQ(Played().back(), "bgm_lobby (loop)");
  EXPECT_EQ(SoundPlayer::Instance()->CurBgmStrKey(), "bgm_lobby");
}

TEST_F(SoundTriggersTest, TheEnableSoundLiftsTheListenersPauseAtOnceAndItsSoundIsHeard) {
  auto* enable = Add<PlaySoundEnable>("Fanfare");
  enable->keySound = "btn";
  enable->delay = 0.3f;
  // Set while the object is still inactive, so the pause is in force when the component is
  // enabled.
  engine::AudioListener::SetPause(true);
  enable->gameObject()->SetActive(true);
  EXPECT_FALSE(engine::AudioListener::pause()) << "lifted as the object is enabled, before the delay";
  Frames(2);
  EXPECT_TRUE(Played().empty());
  Frames(2);
  ASSERT_EQ(Played(), (std::vector<std::string>{"btn"}));
  // A recorded play alone does not show that the clip was left running, so the event log is
  // searched for a pause too.
  for (const auto& e : backend().events()) {
    EXPECT_NE(e.kind, engine::NullAudioBackend::Kind::Pause) << "the sound is not held";
  }
}

}  // namespace
}  // namespace Quorvane
