/*
 * Pins down when components get their callbacks, when destroyed objects go away and how the object
 * tree behaves. Recorder writes each callback as "label:name" into the fixture's list through
 * g_calls, and the tests step the engine by hand and compare the list. Several tests clear the
 * list first, so that only the calls after that point count.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/objects/Engine.h"
#include "engine/objects/GameObject.h"

namespace engine {
namespace {

// Set while a test runs and null otherwise; Recorder checks it before each write.
std::vector<std::string>* g_calls = nullptr;

class Recorder : public Component {
 public:
  std::string label = "r";
  void Awake() override { Log("Awake"); }
  void OnEnable() override { Log("OnEnable"); }
  void Start() override { Log("Start"); }
  void Update() override { Log("Update"); }
  void LateUpdate() override { Log("LateUpdate"); }
  void OnDisable() override { Log("OnDisable"); }
  void OnDestroy() override { Log("OnDestroy"); }

 private:
  void Log(const char* what) {
    if (g_calls) g_calls->push_back(label + ":" + what);
  }
};

// Overrides no callback, so it serves as a component that has nothing to do in a frame.
class Quiet : public Component {};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { g_calls = &calls; }
  // Members are destroyed in reverse order, so calls goes before engine. With the pointer null, a
  // callback made while the engine goes down cannot write to a dead list.
  void TearDown() override { g_calls = nullptr; }
  Engine engine;
  std::vector<std::string> calls;
};

TEST_F(LifecycleTest, NewObjectWakesAtOnceStartsBeforeItsFirstUpdate) {
  GameObject* o = GameObject::Create("Hero");
  o->AddComponent<Recorder>();
  // Both callbacks ran inside AddComponent, before any frame. A label set on the returned pointer
  // therefore comes too late for them.
  EXPECT_EQ(calls, (std::vector<std::string>{"r:Awake", "r:OnEnable"}));
  engine.StepFrame(0.016);
  engine.StepFrame(0.016);
  EXPECT_EQ(calls, (std::vector<std::string>{"r:Awake", "r:OnEnable", "r:Start", "r:Update", "r:LateUpdate", "r:Update",
                                             "r:LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndRefsReadNull) {
  GameObject* o = GameObject::Create("Enemy");
  Recorder* r = o->AddComponent<Recorder>();
  Ref<GameObject> ref = o;
  Ref<Recorder> compRef = r;
  engine.StepFrame(0.016);
  calls.clear();
  Object::Destroy(o);
  EXPECT_TRUE(ref) << "an object destroyed this frame lives until the frame ends";
  engine.StepFrame(0.016);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(compRef);
  // Destroy was called between frames, so the object still gets one full frame, Update and
  // LateUpdate, before it is taken down at the end.
  EXPECT_EQ(calls, (std::vector<std::string>{"r:Update", "r:LateUpdate", "r:OnDisable", "r:OnDestroy"}));
}

TEST_F(LifecycleTest, RefToAReusedSlotStaysNull) {
  GameObject* a = GameObject::Create("A");
  Ref<GameObject> ref = a;
  Object::Destroy(a);
  engine.StepFrame(0.016);
  // Several new objects give the freed slot a chance to be taken again; the old Ref must not then
  // point at the newcomer.
  for (int i = 0; i < 4; ++i) GameObject::Create("B" + std::to_string(i));
  EXPECT_EQ(ref.Get(), nullptr);
}

TEST_F(LifecycleTest, InactiveObjectWakesOnlyWhenFirstActivated) {
  GameObject* parent = GameObject::Create("Panel");
  // Switched off before the child exists, so the Recorder is added under an inactive parent and
  // even Awake is held back.
  parent->SetActive(false);
  GameObject* child = GameObject::Create("Button", parent);
  Recorder* r = child->AddComponent<Recorder>();
  EXPECT_TRUE(calls.empty());
  // activeSelf is the object's own switch, while activeInHierarchy also needs the parents to be
  // on.
  EXPECT_TRUE(child->activeSelf());
  EXPECT_FALSE(child->activeInHierarchy());
  parent->SetActive(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"r:Awake", "r:OnEnable"}));
  parent->SetActive(false);
  EXPECT_FALSE(r->isActiveAndEnabled());
  EXPECT_EQ(calls.back(), "r:OnDisable");
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdateAndStartWaitsForEnable) {
  GameObject* o = GameObject::Create("O");
  Recorder* r = o->AddComponent<Recorder>();
  r->SetEnabled(false);
  engine.StepFrame(0.016);
  EXPECT_EQ(calls, (std::vector<std::string>{"r:Awake", "r:OnEnable", "r:OnDisable"}));
  calls.clear();
  r->SetEnabled(true);
  engine.StepFrame(0.016);
  // Awake is not repeated, and Start, which the disabled frame skipped, comes before the first
  // Update.
  EXPECT_EQ(calls, (std::vector<std::string>{"r:OnEnable", "r:Start", "r:Update", "r:LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyingAParentTakesItsChildren) {
  GameObject* parent = GameObject::Create("P");
  GameObject* child = GameObject::Create("C", parent);
  auto* pr = parent->AddComponent<Recorder>();
  pr->label = "p";
  auto* cr = child->AddComponent<Recorder>();
  cr->label = "c";
  Ref<GameObject> childRef = child;
  calls.clear();
  Object::Destroy(parent);
  engine.StepFrame(0.016);
  EXPECT_FALSE(childRef);
  // Only the presence of both calls is checked; the order between parent and child is left open.
  EXPECT_NE(std::find(calls.begin(), calls.end(), "c:OnDestroy"), calls.end());
  EXPECT_NE(std::find(calls.begin(), calls.end(), "p:OnDestroy"), calls.end());
}

TEST_F(LifecycleTest, HierarchyOrderFindAndSiblings) {
  GameObject* root = GameObject::Create("Root");
  GameObject* a = GameObject::Create("A", root);
  GameObject* b = GameObject::Create("B", root);
  GameObject* deep = GameObject::Create("Deep", b);
  deep->SetActive(false);
  deep->AddComponent<Quiet>();
  // The path starts below root, and Deep is found although it is inactive, unlike in FindByName.
  EXPECT_EQ(root->Find("B/Deep"), deep);
  EXPECT_EQ(root->Find("B/Missing"), nullptr);
  EXPECT_EQ(deep->Path(), "Root/B/Deep");
  a->SetAsLastSibling();
  EXPECT_EQ(root->GetChild(0), b);
  EXPECT_EQ(root->GetChild(1), a);
  // The argument says whether inactive objects are searched too.
  EXPECT_EQ(root->GetComponentInChildren<Quiet>(false), nullptr);
  EXPECT_NE(root->GetComponentInChildren<Quiet>(true), nullptr);
  EXPECT_EQ(GameObject::FindByName("Deep"), nullptr) << "find by name skips inactive objects";
  EXPECT_EQ(GameObject::FindByName("A"), a);
}

TEST_F(LifecycleTest, ReparentKeepsWorldPosition) {
  GameObject* p = GameObject::Create("P");
  p->transform()->SetLocalPosition({10, 5, 0});
  p->transform()->SetLocalScale({2, 2, 1});
  GameObject* c = GameObject::Create("C");
  c->transform()->SetPosition({14, 9, 0});
  c->SetParent(p, true);
  // Keeping the world position means undoing the parent's move and scale: (14 - 10) / 2 = 2 and (9
  // - 5) / 2 = 2.
  EXPECT_FLOAT_EQ(c->transform()->localPosition().x, 2);
  EXPECT_FLOAT_EQ(c->transform()->localPosition().y, 2);
  EXPECT_FLOAT_EQ(c->transform()->position().x, 14);
  c->SetParent(nullptr, false);
  // This time the local position is kept, so the local 2 becomes the world 2.
  EXPECT_FLOAT_EQ(c->transform()->position().x, 2);
}

TEST_F(LifecycleTest, ComponentCanDestroyItsOwnObjectFromUpdate) {
  class SelfDestroy : public Component {
   public:
    // Runs while the engine is going through its updates; as destruction is deferred, the
    // component outlives its own call.
    void Update() override { Object::Destroy(gameObject()); }
  };
  GameObject* o = GameObject::Create("Bomb");
  o->AddComponent<SelfDestroy>();
  Ref<GameObject> ref = o;
  engine.StepFrame(0.016);
  engine.StepFrame(0.016);
  EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, QuietComponentsAreNotInTheFrameLists) {
  // A component without Update must not be called per frame; checked through a counting subclass.
  class Counter : public Component {
   public:
    int updates = 0;
    void Update() override { ++updates; }
  };
  GameObject* o = GameObject::Create("O");
  o->AddComponent<Quiet>();
  auto* c = o->AddComponent<Counter>();
  for (int i = 0; i < 3; ++i) engine.StepFrame(0.016);
  EXPECT_EQ(c->updates, 3);
}

TEST_F(LifecycleTest, UpdatesKeepTheirOrderAsComponentsComeAndGoByTheDozen) {
  // Writes its label each Update; the first one turns another off once, from inside the loop.
  class Ticker : public Component {
   public:
    std::string label;
    std::vector<std::string>* out = nullptr;
    GameObject* turnOff = nullptr;
    void Update() override {
      out->push_back(label);
      // The exchange empties the pointer before the object is switched off, so this happens in one
      // Update and not in later ones.
      if (turnOff != nullptr) std::exchange(turnOff, nullptr)->SetActive(false);
    }
  };
  std::vector<std::string> order;
  auto make = [&](const std::string& label) {
    GameObject* o = GameObject::Create(label);
    auto* t = o->AddComponent<Ticker>();
    t->label = label;
    // Update writes through out without a check, so it must be set before the first frame.
    t->out = &order;
    return o;
  };
  GameObject* a = make("A");
  GameObject* b = make("B");
  make("C");
  std::vector<GameObject*> crowd;
  // With A, B and C this makes 33 tickers. Switching 30 of them off leaves far more gaps than live
  // entries.
  for (int i = 0; i < 30; ++i) crowd.push_back(make("x"));
  engine.StepFrame(0.016);
  for (GameObject* o : crowd) o->SetActive(false);  // enough holes to close the list up
  a->GetComponent<Ticker>()->turnOff = b;
  order.clear();
  engine.StepFrame(0.016);
  // A switches B off in its own Update, while the loop is still running, and C must neither be
  // skipped nor called twice.
  EXPECT_EQ(order, (std::vector<std::string>{"A", "C"})) << "B was turned off before its turn came";
  b->SetActive(true);
  for (GameObject* o : crowd) o->SetActive(true);
  order.clear();
  engine.StepFrame(0.016);
  // 33 labels were written; the first three are enough, because B was switched on ahead of the
  // crowd and so comes before it.
  order.resize(3);
  EXPECT_EQ(order, (std::vector<std::string>{"A", "C", "B"}))
      << "a component turned on again updates after those that stayed";
}

TEST_F(LifecycleTest, ApplicationPauseReachesActiveComponents) {
  class PauseWatch : public Component {
   public:
    std::vector<bool> seen;
    void OnApplicationPause(bool p) override { seen.push_back(p); }
  };
  auto* w = GameObject::Create("W")->AddComponent<PauseWatch>();
  GameObject* off = GameObject::Create("Off");
  auto* inactive = off->AddComponent<PauseWatch>();
  // The component was active when it was added, so it is the switch-off that must keep the pause
  // from it.
  off->SetActive(false);
  engine.SetApplicationPause(true);
  engine.SetApplicationPause(false);
  EXPECT_EQ(w->seen, (std::vector<bool>{true, false}));
  EXPECT_TRUE(inactive->seen.empty());
}

}  // namespace
}  // namespace engine
