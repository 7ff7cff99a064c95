/*
 * Checks that canvases which keep their graphics in lists still draw and raycast correctly once
 * the scene under them has changed. The fixture builds two root canvases holding overlapping
 * labels. The parameterised test uses both lists once, applies one change, then compares the draws
 * and the hits with a single expected order, read backwards for the hits. A separate test covers
 * raycast flags and canvas groups, where what is hit can differ from what is drawn.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/EventSystem.h"
#include "engine/objects/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestKit.h"

namespace engine {
namespace {

using Names = std::vector<std::string>;

// The canvases keep their graphics in lists between frames. Every change to what is shown, made after the
// lists were first used, must show in the next draw and the next raycast exactly as a fresh walk of the
// scene would give it.
class CanvasRegistryTest : public ::testing::Test {
 public:
  void SetUp() override {
    // Despite its name, this canvas is drawn first: the expected order puts "x" before the labels
    // of back, so "Page" sorts beneath "Popup".
    front = test::MakeCanvas("Front", "Page", 0);
    back = test::MakeCanvas("Back", "Popup", 0);
    x = Label(front, "x");
    a = Label(back, "a");
    b = Label(back, "b");
    c = Label(back, "c");
  }
  GameObject* Label(GameObject* parent, const std::string& name) {
    // The labels share one rectangle, so the point (50, 50) lies inside them all and the raycast
    // result depends on order, not on geometry. The text equals the object's name, which makes
    // Drawn() and Hit() comparable.
    GameObject* o = test::MakeRect(parent, name, {0, 0, 100, 100})->gameObject();
    o->AddComponent<Text>()->text = name;
    return o;
  }
  static Names Drawn() {
    Names out;
    for (const DrawCommand& d : test::CollectDraws()) out.push_back(d.text);
    return out;
  }
  static Names Hit() {
    Names out;
    for (const RaycastResult& r : EventSystem::Instance().RaycastAll({50, 50})) out.push_back(r.gameObject->name());
    return out;
  }

  Engine engine;
  GameObject* front = nullptr;
  GameObject* back = nullptr;
  GameObject *x = nullptr, *a = nullptr, *b = nullptr, *c = nullptr;
};

struct ChangeCase {
  const char* name;
  std::function<void(CanvasRegistryTest&)> change;
  Names drawn;  // draw order; the raycast gives the same names, topmost first
  // GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
  // raw bytes of the struct.
  friend void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }
};

class CanvasChangeTest : public CanvasRegistryTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(CanvasChangeTest, DrawsAndHitsWhatTheTreeNowHolds) {
  // These two checks also fill the lists. Without them the change would come before the first use,
  // and an outdated list could not be noticed.
  ASSERT_EQ(Drawn(), (Names{"x", "a", "b", "c"}));
  ASSERT_EQ(Hit(), (Names{"c", "b", "a", "x"}));
  GetParam().change(*this);
  EXPECT_EQ(Drawn(), GetParam().drawn);
  Names topFirst(GetParam().drawn.rbegin(), GetParam().drawn.rend());
  EXPECT_EQ(Hit(), topFirst);
}

// The generator at the end names each test after its case, so case names must be unique and fit
// for a test name: no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Changes, CanvasChangeTest,
    ::testing::Values(
        ChangeCase{
            "SiblingMovedFirst", [](CanvasRegistryTest& fx) { fx.c->SetAsFirstSibling(); }, {"x", "c", "a", "b"}},
        ChangeCase{
            "MovedToAnotherCanvas", [](CanvasRegistryTest& fx) { fx.c->SetParent(fx.front); }, {"x", "c", "a", "b"}},
        ChangeCase{"MovedOutOfEveryCanvas", [](CanvasRegistryTest& fx) { fx.b->SetParent(nullptr); }, {"x", "a", "c"}},
        ChangeCase{"ObjectHidden", [](CanvasRegistryTest& fx) { fx.b->SetActive(false); }, {"x", "a", "c"}},
        ChangeCase{"HiddenAndShownAgain",
                   [](CanvasRegistryTest& fx) {
                     fx.b->SetActive(false);
                     // This draw uses the lists while b is hidden. Without it, hiding and showing
                     // would cancel out before anything looked at them.
                     CanvasRegistryTest::Drawn();
                     fx.b->SetActive(true);
                   },
                   {"x", "a", "b", "c"}},
        ChangeCase{"GraphicDisabled",
                   [](CanvasRegistryTest& fx) { fx.a->GetComponent<Text>()->SetEnabled(false); },
                   {"x", "b", "c"}},
        ChangeCase{"GraphicAdded", [](CanvasRegistryTest& fx) { fx.Label(fx.back, "d"); }, {"x", "a", "b", "c", "d"}},
        ChangeCase{"GraphicDestroyed",
                   [](CanvasRegistryTest& fx) {
                     Object::Destroy(fx.b->GetComponent<Text>());
                     // A whole frame passes before the check, so the case does not depend on
                     // whether Destroy takes effect at once.
                     fx.engine.StepFrame(0.016);
                   },
                   {"x", "a", "c"}},
        ChangeCase{"ObjectDestroyed",
                   [](CanvasRegistryTest& fx) {
                     Object::Destroy(fx.a);
                     fx.engine.StepFrame(0.016);
                   },
                   {"x", "b", "c"}},
        ChangeCase{"CanvasDisabled",
                   [](CanvasRegistryTest& fx) { fx.front->GetComponent<Canvas>()->SetEnabled(false); },
                   {"a", "b", "c"}},
        ChangeCase{"RootCanvasNestedUnderAnother",
                   [](CanvasRegistryTest& fx) { fx.front->SetParent(fx.back); },
                   {"a", "b", "c", "x"}},
        ChangeCase{"NestedCanvasAddedWithItsOwnSorting",
                   [](CanvasRegistryTest& fx) {
                     auto* canvas = fx.b->AddComponent<Canvas>();
                     // With its own sorting, b leaves its place between a and c. Order -1 on
                     // "Page" comes before front's order 0 on the same layer, so b is drawn even
                     // before x.
                     canvas->overrideSorting = true;
                     canvas->sortingLayerName = "Page";
                     canvas->sortingOrder = -1;
                   },
                   {"b", "x", "a", "c"}},
        ChangeCase{"CanvasSortingChanged",
                   [](CanvasRegistryTest& fx) { fx.front->GetComponent<Canvas>()->sortingLayerName = "Top"; },
                   {"a", "b", "c", "x"}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(CanvasRegistryTest, RaycastTargetsAndGroupsDecideWhatIsHitAfterTheListsWereBuilt) {
  ASSERT_EQ(Hit(), (Names{"c", "b", "a", "x"}));
  c->GetComponent<Text>()->SetRaycastTarget(false);
  EXPECT_EQ(Hit(), (Names{"b", "a", "x"}));
  auto* group = a->AddComponent<CanvasGroup>();
  // A group with its default flags changes nothing; c is still missing only because its raycast
  // target is off.
  EXPECT_EQ(Hit(), (Names{"b", "a", "x"}));
  group->blocksRaycasts = false;
  EXPECT_EQ(Hit(), (Names{"b", "x"})) << "a group's flags are read as they are now";
  group->blocksRaycasts = true;
  group->alpha = 0.25f;
  c->GetComponent<Text>()->SetRaycastTarget(true);
  // An alpha of 0.25 does not keep "a" from being hit; only blocksRaycasts did that.
  EXPECT_EQ(Hit(), (Names{"c", "b", "a", "x"}));
  // Index 1 is "a", the second label in the draw order x, a, b, c.
  EXPECT_FLOAT_EQ(test::CollectDraws()[1].color.a, 0.25f) << "and so is its alpha";
}

}  // namespace
}  // namespace engine
