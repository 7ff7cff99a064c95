/*
 * Checks how toggles report changes, alone and inside a group. The fixture builds a canvas that
 * also carries the group, and AddToggle gives each toggle a listener that appends to one shared
 * events list, so a test compares both what fired and in which order. StepFrame is needed before
 * the group's first choice or a simulated click can be checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/EventSystem.h"
#include "engine/objects/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/UiTestKit.h"

namespace engine {
namespace {

class ToggleTest : public ::testing::Test {
 protected:
  // Toggles side by side, 100 px wide, each logging "<name>:on" / "<name>:off".
  Toggle* AddToggle(const std::string& name, ToggleGroup* toggleGroup, bool on = false) {
    // The count of earlier toggles sets the position: the third toggle, C, starts at x = 200 and
    // ends at 300, so a click at (250, 50) lands on it.
    float x = 100.0f * static_cast<float>(toggles.size());
    auto* t = test::MakeImage(canvas, name, {x, 0, 100, 100})->gameObject()->AddComponent<Toggle>();
    // The starting value is set before the group and the listener are attached, so a toggle
    // authored on leaves no line in events.
    t->SetIsOn(on);
    t->SetGroup(toggleGroup);
    t->onValueChanged.AddListener([this, name](bool v) { events.push_back(name + (v ? ":on" : ":off")); });
    toggles.push_back(t);
    return t;
  }
  Engine engine;
  GameObject* canvas = test::MakeCanvas("Canvas");
  ToggleGroup* group = canvas->AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  std::vector<std::string> events;
};

TEST_F(ToggleTest, InAGroupTheOldToggleTurnsOffBeforeTheNewOneTurnsOn) {
  Toggle* a = AddToggle("A", group);
  Toggle* b = AddToggle("B", group);
  Toggle* c = AddToggle("C", group);
  engine.StepFrame(0.016);
  EXPECT_TRUE(a->isOn()) << "the group turns its first toggle on when none is";
  EXPECT_EQ(events, (std::vector<std::string>{"A:on"}));

  events.clear();
  b->SetIsOn(true);
  EXPECT_EQ(events, (std::vector<std::string>{"A:off", "B:on"}));

  events.clear();
  b->SetIsOn(true);
  EXPECT_TRUE(events.empty()) << "setting the same value fires nothing";

  b->SetIsOn(false);
  EXPECT_TRUE(b->isOn()) << "the last toggle on stays on without allowSwitchOff";
  EXPECT_TRUE(events.empty());

  EventSystem::Instance().ClickAt({250, 50});  // on C
  engine.StepFrame(0.016);
  engine.StepFrame(0.016);
  EXPECT_EQ(events, (std::vector<std::string>{"B:off", "C:on"}));
  EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{c}));
}

TEST_F(ToggleTest, AllowSwitchOffLetsTheGroupBeEmpty) {
  // Set before the first frame, because by the end of that frame a group without it has turned its
  // first toggle on.
  group->allowSwitchOff = true;
  Toggle* a = AddToggle("A", group);
  AddToggle("B", group);
  engine.StepFrame(0.016);
  EXPECT_FALSE(group->AnyTogglesOn()) << "no toggle is forced on";
  a->SetIsOn(true);
  a->SetIsOn(false);
  EXPECT_EQ(events, (std::vector<std::string>{"A:on", "A:off"}));
}

TEST_F(ToggleTest, AnAuthoredOnToggleKeepsTheGroupsChoice) {
  AddToggle("A", group);
  Toggle* b = AddToggle("B", group, true);
  engine.StepFrame(0.016);
  EXPECT_TRUE(b->isOn());
  EXPECT_FALSE(toggles[0]->isOn());
  EXPECT_TRUE(events.empty()) << "nothing changed, so nothing is announced";
}

TEST_F(ToggleTest, AToggleOnItsOwnNotifiesOnlyOnChangeAndIgnoresClicksWhenNotInteractable) {
  Toggle* solo = AddToggle("Solo", nullptr);
  solo->SetIsOn(false);
  solo->SetIsOn(true);
  solo->SetIsOn(true);
  EXPECT_EQ(events, (std::vector<std::string>{"Solo:on"}));

  events.clear();
  // Solo is on at this point, so a click that got through would turn it off and log "Solo:off".
  canvas->AddComponent<CanvasGroup>()->interactable = false;
  EventSystem::Instance().ClickAt({50, 50});
  engine.StepFrame(0.016);
  engine.StepFrame(0.016);
  EXPECT_TRUE(solo->isOn());
  EXPECT_TRUE(events.empty()) << "a canvas group that is not interactable gates the click";
}

}  // namespace
}  // namespace engine
