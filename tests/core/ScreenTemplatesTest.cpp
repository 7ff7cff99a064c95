/*
 * Holds the catalogs of screens, floating widgets and effects against the template files in the
 * assets folder. Directory walks compare file addresses with catalog addresses as sets, then
 * templates are instantiated to check their class, layer and bound references. The link throughout
 * is the component's registered name, which must equal both the catalog entry's name and the
 * "type" in the JSON. The fixture therefore registers the core components before a test body loads
 * anything. Further tests open screens through UISystem, look up the text keys that templates
 * name, and check the parts of the reward and currency templates.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <utility>

#include "core/CoreComponents.h"
#include "core/CurrencyEffect.h"
#include "core/Effect.h"
#include "core/EffectCatalog.h"
#include "core/GoodEffect.h"
#include "core/HudCurrencyTop.h"
#include "core/LoadingPages.h"
#include "core/Localize.h"
#include "core/PlainEffect.h"
#include "core/PlainScreen.h"
#include "core/PopupMessage.h"
#include "core/PopupMessageTwoButton.h"
#include "core/PopupOption.h"
#include "core/PopupSmallToastMessage.h"
#include "core/PopupToastmessage.h"
#include "core/PopupUpdate.h"
#include "core/ScreenCatalog.h"
#include "core/Tables.h"
#include "core/UISystem.h"
#include "core/effects/DamageTextEffect.h"
#include "core/effects/LifeStealEffect.h"
#include "core/effects/LifeStealTextEffect.h"
#include "core/effects/LuckTextEffect.h"
#include "core/effects/MissTextEffect.h"
#include "core/effects/PlainEffectTypes.h"
#include "core/effects/ProtectEffect.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/assets/Assets.h"
#include "engine/log/Log.h"
#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/core/CoreTestSupport.h"
#include "tests/core/ScreenTestSupport.h"

namespace Quorvane {
namespace {

// Every screen and floating-widget template the game names, loaded from the shipped assets.
class ScreenTemplatesTest : public ::testing::Test {
 protected:
  // The registry is a singleton while this runs before each test, so the same classes are
  // registered again and again under the same names. The engine member already exists by then, but
  // no template has been loaded yet.
  void SetUp() override {
    RegisterCoreComponents(engine::ComponentRegistry::Instance());
    // The lightning skill's class is the battle library's; without it, its template loads a stand-in.
    engine::ComponentRegistry::Instance().Register<PlainEffect<EffectCatalog::IndexOf("InGameSkillLightning")>>(
        "InGameSkillLightning");
  }

  // typeid on a reference gives the object's real class, so a component found through UIBase or
  // Effect still yields the name of its concrete class.
  std::string RegisteredName(const engine::Component& c) const {
    return engine::ComponentRegistry::Instance().NameOf(typeid(c));
  }

  engine::Engine engine;
};

TEST_F(ScreenTemplatesTest, TheScreenAndWidgetTemplatesAreExactlyTheCatalog) {
  std::set<std::string> catalog;
  for (const auto& s : ScreenCatalog::Screens) catalog.emplace(s.path.path);
  for (const auto& w : ScreenCatalog::FloatingWidgets) catalog.emplace(w.path.path);
  // A set drops repeated addresses, so its size falls below the sum as soon as two entries share
  // one. The comparison with the files could not show that.
  EXPECT_EQ(catalog.size(), ScreenCatalog::Screens.size() + ScreenCatalog::FloatingWidgets.size())
      << "no two classes share an address";

  // Screens live under UI/Page and UI/Popup, floating widgets under UI/InGame (UI/Component holds parts).
  const std::filesystem::path templates = engine.assets().root() / "templates";
  std::set<std::string> files;
  for (const char* folder : {"UI/Page", "UI/Popup", "UI/InGame"}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(templates / folder)) {
      if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
      // Turns a file into the form the catalog uses: UI/Popup/Sample.json below the templates
      // folder becomes "UI/Popup/Sample". generic_string writes forward slashes on every platform,
      // so the comparison does not depend on the system's separator.
      files.insert(std::filesystem::relative(entry.path(), templates).replace_extension().generic_string());
    }
  }
  // Equality works both ways: a template without a catalog entry fails, and so does an entry
  // without a template.
  EXPECT_EQ(files, catalog);
}

TEST_F(ScreenTemplatesTest, EveryScreenTemplateLoadsAndBindsItsScreenClass) {
  for (const auto& entry : ScreenCatalog::Screens) {
    // The screen classes of higher libraries are registered, and their templates loaded, by their own tests.
    if (!engine::ComponentRegistry::Instance().Has(entry.name)) continue;
    const std::string address(entry.path.path);
    SCOPED_TRACE(address);
    // A screen whose own class a higher library brings is loaded by that library's tests.
    if (!entry.plain && !engine::ComponentRegistry::Instance().Has(entry.name)) continue;
    // A new capture for each entry, so an error is counted against the address in the trace and
    // not against a later screen.
    engine::LogCapture log;
    engine::GameObject* object = engine.assets().Instantiate(address);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    // Found through the base class, so any screen would do here; the registered name below then
    // demands the exact one.
    auto* screen = object->GetComponent<UIBase>();
    ASSERT_NE(screen, nullptr) << "the template's root carries the screen";
    EXPECT_EQ(RegisteredName(*screen), entry.name);
    EXPECT_EQ(screen->uiType, entry.layer);
    EXPECT_NE(screen->canvas(), nullptr);

    // Every reference the template gives the screen is bound.
    const engine::Assets::Json json = engine.assets().ReadJson(engine.assets().PathOf("templates", address, ".json"));
    ASSERT_NE(json, nullptr);
    // The raw JSON is read again to learn what the template asks for. A screen whose template
    // gives no closeBtn is not required to have one.
    for (const auto& component : (*json)["components"]) {
      if (component.value("type", "") != entry.name) continue;
      if (component.contains("closeBtn")) {
        ASSERT_TRUE(screen->closeBtn) << "closeBtn";
        // The reference is a path below the template's root with one leading character. For an
        // object named Sample, "#Panel/CloseBtn" loses its "#" and becomes
        // "Sample/Panel/CloseBtn", the full path the bound button must report.
        EXPECT_EQ(screen->closeBtn->gameObject()->Path(),
                  object->name() + "/" + component["closeBtn"].get<std::string>().substr(1));
      }
    }
    engine::Object::Destroy(object);
  }
  // The class carries its address in kUIPath as well as in the catalog; this keeps the two from
  // drifting apart.
  EXPECT_EQ(std::string(PopupUpdate::kUIPath.path), ScreenCatalog::FindScreen("PopupUpdate")->path.path);
}

TEST_F(ScreenTemplatesTest, EveryFloatingWidgetTemplateLoadsItsClass) {
  for (const auto& entry : ScreenCatalog::FloatingWidgets) {
    if (!entry.plain) continue;  // a higher library's widget: its own tests load it
    const std::string address(entry.path.path);
    SCOPED_TRACE(address);
    engine::GameObject* object = engine.assets().Instantiate(address);
    ASSERT_NE(object, nullptr);
    bool found = false;
    // The widget's class may sit at any position among the components, so they are compared by
    // registered name. Once one matches, the short circuit keeps found true.
    for (const auto& c : object->components()) found = found || RegisteredName(*c) == entry.name;
    EXPECT_TRUE(found) << entry.name;
    engine::Object::Destroy(object);
  }
}

// Opens every stand-in screen by its class; opened counts the load callbacks.
template <std::size_t... I>
void OpenEveryPlainScreen(UISystem& ui, int& opened, std::index_sequence<I...>) {
  // PlainScreen takes the catalog index as a template argument, so the index must be known when
  // compiling. A runtime loop could not name these classes; the fold below calls this lambda once
  // for each index.
  auto open = [&]<std::size_t Index>() {
    // The branch is discarded at compile time for other entries, so PlainScreen is not opened for
    // a screen that has its own class.
    if constexpr (ScreenCatalog::Screens[Index].plain) {
      // The callback need not have run when this function returns. It counts through opened, which
      // refers to the caller's variable, and that variable outlives the frames stepped there.
      ui.OpenUI<PlainScreen<Index>>([&](PlainScreen<Index>* s) {
        const auto& entry = ScreenCatalog::Screens[Index];
        const char* layer = entry.layer == UIBaseType::Page    ? "Page"
                            : entry.layer == UIBaseType::Popup ? "Popup"
                                                               : "Top";
        // Checked inside the callback, so the manager must have set the layer and activated the
        // screen before it reports the load.
        EXPECT_EQ(s->canvas()->sortingLayerName, layer) << entry.name;
        EXPECT_TRUE(s->gameObject()->activeSelf()) << entry.name;
        ++opened;
      });
    }
  };
  (open.template operator()<I>(), ...);
}

TEST_F(ScreenTemplatesTest, EveryScreenOpensThroughTheScreenManager) {
  test::UiRoots roots;
  UISystem ui;
  // The manager gets its roots before the first OpenUI call, so that screens have somewhere to go.
  roots.HandTo(ui);
  engine::LogCapture log;
  int opened = 0;
  OpenEveryPlainScreen(ui, opened, std::make_index_sequence<ScreenCatalog::Screens.size()>());
  int built = 0;
  // Checks that the class and the catalog agree on the address before opening it. FindScreen is
  // asked by the class's simple name, so renaming a class without its catalog entry breaks this
  // lookup.
  auto open = [&]<class T>() {
    EXPECT_EQ(std::string(T::kUIPath.path), ScreenCatalog::FindScreen(engine::SimpleTypeName<T>())->path.path);
    ui.OpenUI<T>([&](T*) { ++built; });
  };
  open.template operator()<PopupUpdate>();
  open.template operator()<LoadingBasic>();
  open.template operator()<LoadingNextStage>();
  open.template operator()<LoadingRenovate>();
  open.template operator()<PopupMessage>();
  open.template operator()<PopupMessageTwoButton>();
  open.template operator()<PopupToastmessage>();
  open.template operator()<PopupSmallToastMessage>();
  open.template operator()<PopupOption>();
  // Gives loads started above a few frames to finish; both counters are read only after this.
  for (int i = 0; i < 3; ++i) engine.StepFrame(1.0 / 60.0);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
  int plain = 0;
  int higher = 0;  // screens whose own class a higher library brings
  for (const auto& s : ScreenCatalog::Screens) {
    plain += s.plain ? 1 : 0;
    higher += !s.plain && !engine::ComponentRegistry::Instance().Has(s.name) ? 1 : 0;
  }
  EXPECT_EQ(opened, plain) << "every stand-in screen opens by its class";
  // Sorts the catalog into three groups that must add up to its size: opened here by class, plain,
  // and unregistered. A new core screen that is registered but missing from the list of open calls
  // above leaves the sum one short.
  EXPECT_EQ(built + plain + higher, static_cast<int>(ScreenCatalog::Screens.size()))
      << "and every screen class of the core";
  EXPECT_FALSE(roots.lock->activeSelf()) << "no screen is left waiting for its show";
}

// Collects, depth first, the Localize keys the template's localised-text components name.
void CollectLocalizeKeys(const nlohmann::json& node, std::set<std::string>& keys) {
  // The node is const, and reading a missing key of a const JSON object with [] is undefined, so
  // presence is tested first. A leaf without children ends the recursion.
  if (node.contains("components")) {
    for (const auto& c : node["components"]) {
      const std::string type = c.value("type", "");
      // A component that leaves out keyLocalize counts as naming "str_error", so that key must be
      // in the table too.
      if (type == "LocalizeString") keys.insert(c.value("keyLocalize", "str_error"));
      if (type == "LocalizeDefineValue") keys.insert(c.value("stringKey", ""));
    }
  }
  if (node.contains("children")) {
    for (const auto& child : node["children"]) CollectLocalizeKeys(child, keys);
  }
}

TEST_F(ScreenTemplatesTest, EveryLocalisedLabelOfEveryTemplateNamesAKeyOfTheTextTable) {
  test::RunCreate<Tables>(engine);
  // A missing Tables instance and a missing Localize table both end as null, so the one assertion
  // below covers both.
  const Localize* texts = Tables::Instance() != nullptr ? Tables::Instance()->GetTable<Localize>() : nullptr;
  ASSERT_NE(texts, nullptr);
  const std::filesystem::path templates = engine.assets().root() / "templates";
  size_t labelled = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(templates)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    const engine::Assets::Json json = engine.assets().ReadJson(entry.path());
    ASSERT_NE(json, nullptr) << entry.path();
    // Keys are gathered per file, so a failure can name the template; a key repeated within a
    // template is reported once.
    std::set<std::string> keys;
    CollectLocalizeKeys(*json, keys);
    labelled += keys.empty() ? 0 : 1;
    for (const std::string& key : keys) {
      EXPECT_NE(texts->GetData(key), nullptr) << entry.path().filename() << " names the missing text key " << key;
    }
  }
  // Counts templates with at least one key, not labels. Without it the test would pass on finding
  // no keys at all, for instance after a rename of the component types.
  EXPECT_GT(labelled, 0u) << "the screens localise their labels";
}

// An effect class of the core names the address and layer its catalog entry gives.
template <class T>
constexpr bool MatchesCatalog(std::string_view name) {
  const auto& entry = EffectCatalog::Effects[EffectCatalog::IndexOf(name)];
  return T::kEffectPath.path == entry.path.path && T::kEffectPath.ui == entry.path.ui &&
         T::kEffectPath.worldUI == entry.path.worldUI;
}
// These are settled at compile time: changing an address or a layer flag on one side only stops
// the build instead of failing a test.
static_assert(MatchesCatalog<DamageTextEffect>("DamageTextEffect"));
static_assert(MatchesCatalog<MissTextEffect>("MissTextEffect"));
static_assert(MatchesCatalog<LifeStealEffect>("LifeStealEffect"));
static_assert(MatchesCatalog<LifeStealTextEffect>("LifeStealTextEffect"));
static_assert(MatchesCatalog<LuckTextEffect>("LuckTextEffect"));
static_assert(MatchesCatalog<ProtectEffect>("ProtectEffect"));
static_assert(MatchesCatalog<HealEffect>("HealEffect"));

TEST_F(ScreenTemplatesTest, TheEffectTemplatesAreExactlyTheCatalogAndEachLoadsItsEffect) {
  std::set<std::string> catalog;
  for (const auto& e : EffectCatalog::Effects) catalog.emplace(e.path.path);
  EXPECT_EQ(catalog.size(), EffectCatalog::Effects.size()) << "no two types share an address";
  const std::filesystem::path templates = engine.assets().root() / "templates";
  std::set<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(templates / "Effect")) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    // Taken relative to the templates folder rather than to the folder being walked, so the
    // address keeps its leading "Effect/".
    files.insert(std::filesystem::relative(entry.path(), templates).replace_extension().generic_string());
  }
  EXPECT_EQ(files, catalog);

  // Unlike the screen loop, this one skips no entry, so each effect class must be registered by
  // now. That is why the fixture adds InGameSkillLightning itself.
  for (const auto& entry : EffectCatalog::Effects) {
    const std::string address(entry.path.path);
    SCOPED_TRACE(address);
    engine::LogCapture log;
    engine::GameObject* object = engine.assets().Instantiate(address);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << "its animator controller and sprites load too";
    auto* effect = object->GetComponent<Effect>();
    ASSERT_NE(effect, nullptr) << "the template's root carries the effect";
    EXPECT_EQ(RegisteredName(*effect), entry.name);
    // An effect with an empty particle list passes; what fails is a listed reference that was left
    // unbound.
    for (const auto& particles : effect->particles) EXPECT_TRUE(particles) << "every particle system is bound";
    engine::Object::Destroy(object);
  }
}

TEST_F(ScreenTemplatesTest, TheRewardFlyAndCurrencyBarTemplatesLoadWithEveryPartBound) {
  // One capture spans all three templates, and its count is checked once at the end.
  engine::LogCapture log;
  engine::GameObject* currency = engine.assets().Instantiate("UI/Component/CurrencyEffect");
  ASSERT_NE(currency, nullptr);
  auto* coins = currency->GetComponent<CurrencyEffect>();
  ASSERT_NE(coins, nullptr);
  for (int id = 1; id <= 4; ++id) {
    engine::GameObject* group = coins->GroupOf(id);
    ASSERT_NE(group, nullptr) << "currency " << id;
    // Two is the smallest number that leaves a coin icon: the last child is not a coin, so a group
    // with a single child would have none to fly.
    EXPECT_GE(group->childCount(), 2u) << "coin icons and the last, non-coin child";
    EXPECT_NE(group->GetComponent<engine::ParticleSystem>(), nullptr) << "each group has its emitter";
  }
  EXPECT_TRUE(coins->PiggyItem && coins->RewardCount);

  engine::GameObject* goods = engine.assets().Instantiate("UI/Component/GoodsEffect");
  ASSERT_NE(goods, nullptr);
  auto* card = goods->GetComponent<GoodEffect>();
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(card->icon && card->animator && card->itemCnt && card->hitEffect && card->titleText);
  EXPECT_TRUE(card->animator->HasState("Show") && card->animator->HasState("Hide"));

  engine::GameObject* barObject = engine.assets().Instantiate("UI/Component/HudCurrencyTop");
  ASSERT_NE(barObject, nullptr);
  auto* bar = barObject->GetComponent<HudCurrencyTop>();
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->CashIconTr && bar->MoneyIconTr && bar->MineralIconTr && bar->CandyIconTr);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace Quorvane
