#pragma once
// A test world on the game's composition of one preset: the registrations with the analytics recorded and
// an English device, and a game root of the preset's systems on the shipped tables with the player data
// loaded. Each world starts and ends with every registration of the process back to nothing.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "app/GameComposition.h"
#include "core/GameRoot.h"
#include "core/RootServices.h"
#include "core/Tables.h"
#include "data/IUserDataMode.h"
#include "data/StageData.h"
#include "data/UserDataSystem.h"
#include "engine/objects/Engine.h"
#include "engine/objects/GameObject.h"
#include "tests/core/CoreTestSupport.h"
#include "tests/core/RootServiceFakes.h"
#include "tests/support/ResetGameProcess.h"

namespace Quorvane::test {

// The composition of the preset, with the analytics recorded and an English device; its end withdraws what
// it registered.
template <GamePreset Preset>
class PresetRegistrations final {
 public:
  explicit PresetRegistrations(RecordingAnalytics& analytics) : analytics_(analytics) {
    locale_.code = "en";
    RootServices::Get().Register<IAnalytics>(&analytics_);
    RootServices::Get().Register<IDeviceLocale>(&locale_);
  }
  ~PresetRegistrations() {
    RootServices::Get().Withdraw<IDeviceLocale>(&locale_);
    RootServices::Get().Withdraw<IAnalytics>(&analytics_);
  }
  PresetRegistrations(const PresetRegistrations&) = delete;
  PresetRegistrations& operator=(const PresetRegistrations&) = delete;

 private:
  GameComposition game_{Preset};
  RecordingAnalytics& analytics_;
  FixedLocale locale_;
};

template <GamePreset Preset>
class PresetSystemsWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGameProcess();
    registrations.emplace(analytics);
    RunCreate<Tables>(engine);
    ASSERT_NE(Tables::Instance(), nullptr);
    root = engine::GameObject::Create("GameRoot")->AddComponent<GameRoot>();
    GameRoot::SetInstance(root);
    store = root->Get<UserDataSystem>();
    ASSERT_NE(store, nullptr);
    store->Load();
  }
  void TearDown() override {
    registrations.reset();
    ResetGameProcess();
  }

  template <class T>
  T* System() const {
    return root->Get<T>();
  }
  IUserDataMode& mode() { return store->ActiveMode(); }
  StageData& stage() { return mode().StageData(); }

  RecordingAnalytics analytics;
  std::vector<RecordedEvent>& events = analytics.events;
  std::optional<PresetRegistrations<Preset>> registrations;
  engine::Engine engine;
  GameRoot* root = nullptr;
  UserDataSystem* store = nullptr;
};

}  // namespace Quorvane::test
