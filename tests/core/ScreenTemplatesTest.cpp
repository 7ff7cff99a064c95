#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <utility>

#include "core/CoreComponents.h"
#include "core/PlainScreen.h"
#include "core/PopupUpdate.h"
#include "core/ScreenCatalog.h"
#include "core/UISystem.h"
#include "engine/assets/Assets.h"
#include "engine/log/Log.h"
#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "tests/core/ScreenTestSupport.h"

namespace Quorvane {
namespace {

// Every screen and floating-widget template the game names, loaded from the shipped assets.
class ScreenTemplatesTest : public ::testing::Test {
 protected:
  void SetUp() override { RegisterCoreComponents(engine::ComponentRegistry::Instance()); }

  std::string RegisteredName(const engine::Component& c) const {
    return engine::ComponentRegistry::Instance().NameOf(typeid(c));
  }

  engine::Engine engine;
};

TEST_F(ScreenTemplatesTest, TheScreenAndWidgetTemplatesAreExactlyTheCatalog) {
  std::set<std::string> catalog;
  for (const auto& s : ScreenCatalog::Screens) catalog.emplace(s.path.path);
  for (const auto& w : ScreenCatalog::FloatingWidgets) catalog.emplace(w.path.path);
  EXPECT_EQ(catalog.size(), ScreenCatalog::Screens.size() + ScreenCatalog::FloatingWidgets.size())
      << "no two classes share an address";

  // Screens live under UI/Page and UI/Popup, floating widgets under UI/InGame (UI/Component holds parts).
  const std::filesystem::path templates = engine.assets().root() / "templates";
  std::set<std::string> files;
  for (const char* folder : {"UI/Page", "UI/Popup", "UI/InGame"}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(templates / folder)) {
      if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
      files.insert(std::filesystem::relative(entry.path(), templates).replace_extension().generic_string());
    }
  }
  EXPECT_EQ(files, catalog);
}

TEST_F(ScreenTemplatesTest, EveryScreenTemplateLoadsAndBindsItsScreenClass) {
  for (const auto& entry : ScreenCatalog::Screens) {
    const std::string address(entry.path.path);
    SCOPED_TRACE(address);
    engine::LogCapture log;
    engine::GameObject* object = engine.assets().Instantiate(address);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    auto* screen = object->GetComponent<UIBase>();
    ASSERT_NE(screen, nullptr) << "the template's root carries the screen";
    EXPECT_EQ(RegisteredName(*screen), entry.name);
    EXPECT_EQ(screen->uiType, entry.layer);
    EXPECT_NE(screen->canvas(), nullptr);

    // Every reference the template gives the screen is bound.
    const engine::Assets::Json json = engine.assets().ReadJson(engine.assets().PathOf("templates", address, ".json"));
    ASSERT_NE(json, nullptr);
    for (const auto& component : (*json)["components"]) {
      if (component.value("type", "") != entry.name) continue;
      if (component.contains("closeBtn")) {
        ASSERT_TRUE(screen->closeBtn) << "closeBtn";
        EXPECT_EQ(screen->closeBtn->gameObject()->Path(),
                  object->name() + "/" + component["closeBtn"].get<std::string>().substr(1));
      }
    }
    engine::Object::Destroy(object);
  }
  EXPECT_EQ(std::string(PopupUpdate::kUIPath.path), ScreenCatalog::FindScreen("PopupUpdate")->path.path);
}

TEST_F(ScreenTemplatesTest, EveryFloatingWidgetTemplateLoadsItsClass) {
  for (const auto& entry : ScreenCatalog::FloatingWidgets) {
    const std::string address(entry.path.path);
    SCOPED_TRACE(address);
    engine::GameObject* object = engine.assets().Instantiate(address);
    ASSERT_NE(object, nullptr);
    bool found = false;
    for (const auto& c : object->components()) found = found || RegisteredName(*c) == entry.name;
    EXPECT_TRUE(found) << entry.name;
    engine::Object::Destroy(object);
  }
}

// Opens every stand-in screen by its class; opened counts the load callbacks.
template <std::size_t... I>
void OpenEveryPlainScreen(UISystem& ui, int& opened, std::index_sequence<I...>) {
  auto open = [&]<std::size_t Index>() {
    if constexpr (ScreenCatalog::Screens[Index].plain) {
      ui.OpenUI<PlainScreen<Index>>([&](PlainScreen<Index>* s) {
        const auto& entry = ScreenCatalog::Screens[Index];
        const char* layer = entry.layer == UIBaseType::Page    ? "Page"
                            : entry.layer == UIBaseType::Popup ? "Popup"
                                                               : "Top";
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
  roots.HandTo(ui);
  engine::LogCapture log;
  int opened = 0;
  OpenEveryPlainScreen(ui, opened, std::make_index_sequence<ScreenCatalog::Screens.size()>());
  bool updateOpened = false;
  ui.OpenUI<PopupUpdate>([&](PopupUpdate*) { updateOpened = true; });
  for (int i = 0; i < 3; ++i) engine.StepFrame(1.0 / 60.0);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
  int plain = 0;
  for (const auto& s : ScreenCatalog::Screens) plain += s.plain ? 1 : 0;
  EXPECT_EQ(opened, plain) << "every stand-in screen opens by its class";
  EXPECT_TRUE(updateOpened);
  EXPECT_FALSE(roots.lock->activeSelf()) << "no screen is left waiting for its show";
}

}  // namespace
}  // namespace Quorvane
