// The progression library's registration and its services: the root builds every between-run holder from
// the registered factories, and a run end finds no offer while the shop's rules are not registered.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/RootServices.h"
#include "data/DataServices.h"
#include "data/IRunBuffs.h"
#include "progression/CardSystem.h"
#include "progression/ContentsOpenSystem.h"
#include "progression/IShopOffers.h"
#include "progression/ProgressionRegistration.h"
#include "progression/ProgressionServices.h"
#include "progression/StartBuffSystem.h"
#include "progression/StartWeaponSystem.h"
#include "progression/UnitCardSystem.h"
#include "progression/WeaponBookSystem.h"
#include "progression/WorkshopSystem.h"

namespace Quorvane {
namespace {

// The cast gives null for a null result as well as for an object of another type, so both read as
// false. The created object is only looked at here, not kept.
template <class T>
bool Builds(const std::string& name) {
  return dynamic_cast<T*>(RootServices::Get().Create(name).get()) != nullptr;
}

TEST(ProgressionRegistrationTest, TheRootBuildsEveryBetweenRunHolderAndTheEndWithdrawsTheRunBuffs) {
  RootServices::Get().Reset();
  DataServices::Get().Reset();
  {
    // The registration lives only inside these braces, and its destructor is what withdraws the
    // run buffs.
    const ProgressionRegistration progression;
    struct Case {
      const char* name;
      std::function<bool(const std::string&)> builds;
    };
    // Pairs a name with the concrete type its factory has to build, so two factories swapped by
    // mistake would fail.
    const Case cases[] = {
        {CardSystem::kName, Builds<CardSystem>},
        {WorkshopSystem::kName, Builds<WorkshopSystem>},
        {WeaponBookSystem::kName, Builds<WeaponBookSystem>},
        {"UnitCardSystem", Builds<UnitCardSystem>},
        {ContentsOpenSystem::kName, Builds<ContentsOpenSystem>},
        {StartWeaponSystem::kName, Builds<StartWeaponSystem>},
        {StartBuffSystem::kName, Builds<StartBuffSystem>},
    };
    for (const Case& c : cases) EXPECT_TRUE(c.builds(c.name)) << c.name << " should come from its factory";
    EXPECT_TRUE(DataServices::Get().IsRegistered<IRunBuffs>());
  }
  // Checked before the resets below, which would clear the service as well and hide a registration
  // that had left it behind.
  EXPECT_FALSE(DataServices::Get().IsRegistered<IRunBuffs>()) << "the registration's end withdraws the buffs";
  RootServices::Get().Reset();
  DataServices::Get().Reset();
}

// The shop's rules for a test: every product is due.
class EverythingDue final : public IShopOffers {
 public:
  // These answers differ from the neutral ones in all three methods, so rules still in place after
  // the reset would be noticed.
  std::string GetSalePackage(const std::string&) const override { return "sale"; }
  bool IsPackageMainShow(const std::string&) const override { return true; }
  std::string GetReturnMainScreenPackage() const override { return "fallback"; }
};

TEST(ProgressionServicesTest, WithoutTheShopsRulesNoSaleRunsAndNothingIsOfferedAndAResetWithdrawsThem) {
  ProgressionServices& services = ProgressionServices::Get();
  // The services are shared by the whole process, so the test clears them before it checks the
  // unregistered state.
  services.Reset();
  const auto expectNeutral = [&services](const char* when) {
    // The service is looked up on each call of the lambda, because a reference kept from before
    // would not follow a later registration or reset.
    const IShopOffers& offers = services.Service<IShopOffers>();
    // Getting the same id back means that no sale runs for the product.
    EXPECT_EQ(offers.GetSalePackage("dunecrawl_100_noads"), "dunecrawl_100_noads") << when;
    EXPECT_FALSE(offers.IsPackageMainShow("dunecrawl_100_noads")) << when;
    EXPECT_EQ(offers.GetReturnMainScreenPackage(), "") << when;
  };
  expectNeutral("before any registration");

  EverythingDue rules;
  services.Register<IShopOffers>(&rules);
  EXPECT_TRUE(services.Service<IShopOffers>().IsPackageMainShow("dunecrawl_100_noads"));
  // Besides being the step under test, this drops the pointer to the local rules before they go
  // out of scope.
  services.Reset();
  EXPECT_FALSE(services.IsRegistered<IShopOffers>());
  expectNeutral("after a reset");
}

}  // namespace
}  // namespace Quorvane
