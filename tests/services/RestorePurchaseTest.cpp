// The settings popup's restore button in a booted game, through the real store adapter and the local store.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/GameRoot.h"
#include "core/LoadingPages.h"
#include "core/PopupOption.h"
#include "core/PopupToastmessage.h"
#include "core/RootServices.h"
#include "core/UIBase.h"
#include "core/UISystem.h"
#include "data/IUserDataMode.h"
#include "data/StageData.h"
#include "data/UserDataSystem.h"
#include "data/save/SaveFileStorage.h"
#include "data/schema/UserData_generated.h"
#include "engine/objects/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/LocalStorePurchasing.h"
#include "platform/PlatformServices.h"
#include "services/InAppPurchaseManager.h"
#include "services/ShopSystem.h"
#include "tests/support/GameSession.h"
#include "tests/support/ScriptedPlayer.h"
#include "tests/support/TempAssets.h"

namespace Quorvane {
namespace {

// SetUp only creates the session, so a test can set what the store owns before it calls Boot.
// PressRestore then goes through the real popup and button, and the tests check the toast it
// returns together with the user data and the shop.
class RestorePurchaseTest : public ::testing::Test {
 protected:
  void SetUp() override { session.emplace(test::GameSessionOptions{dir.path(), 3}); }
  void TearDown() override { session.reset(); }

  platform::LocalStorePurchasing& store() {
    return dynamic_cast<platform::LocalStorePurchasing&>(session->platform().store());
  }
  void Boot() {
    test::ScriptedPlayer player(session->engine(), 0.016);
    ASSERT_TRUE(player.RunUntil([] { return test::GameSession::booted(); }, 600)) << "the game should have booted";
    // A new player's first battle opens behind a fade that covers every screen until it has played.
    ASSERT_TRUE(player.RunUntil(
        [] {
          // The user data and its mode may not exist yet in early frames, so both are checked
          // before the battle flag is read. This local pointer hides the fixture's store() inside
          // the lambda.
          const UserDataSystem* store = test::GameSession::userData();
          return store != nullptr && store->CurMode() != nullptr &&
                 store->CurMode()->StageData().IsStartBattle.Value() &&
                 test::ScriptedPlayer::Find("PageFade") == nullptr;
        },
        600))
        << "the first battle should have begun";
    root = test::GameSession::root();
    // Hidden by hand so that the overlay cannot cover the button or be mistaken for the restore's
    // spinner, which PressRestore expects to be gone.
    root->Loading->Hide(true, nullptr);
    // The first battle shows the merge tutorial a second in; the player closes it before going to the
    // settings.
    const auto tutorial = [] {
      // An object that exists but is inactive counts as not shown, so the wait below ends only
      // when the popup is really open.
      engine::GameObject* shown = test::ScriptedPlayer::Find("PopupTutorialInGameMerge");
      return shown != nullptr && shown->activeInHierarchy() ? shown : nullptr;
    };
    // 200 frames of 0.016 s are 3.2 s of game time, enough for a popup that comes after about one
    // second.
    ASSERT_TRUE(player.RunUntil([&] { return tutorial() != nullptr; }, 200)) << "the merge tutorial should open";
    tutorial()->GetComponent<UIBase>()->Hide();
    Frames(5);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) session->engine().StepFrame(0.05);
  }
  // Opens the settings popup and presses its restore button; the toast that follows.
  PopupToastmessage* PressRestore() {
    UISystem* ui = root->Get<UISystem>();
    PopupOption* popup = nullptr;
    ui->OpenUI<PopupOption>([&popup](PopupOption* p) { popup = p; });
    Frames(10);
    // The popup arrives through the callback, within the 0.5 s stepped above. ASSERT macros need a
    // void function, so the failure is added by hand and null returned, which the callers check
    // for.
    if (popup == nullptr) {
      ADD_FAILURE() << "the settings popup should open";
      return nullptr;
    }
    test::ScriptedPlayer player(session->engine(), 0.05);
    EXPECT_TRUE(player.Click(popup->restoreBtn->gameObject())) << player.lastError();
    Frames(5);
    EXPECT_FALSE(root->Loading->IsShown()) << "the spinner is gone once the result is in";
    return ui->GetUI<PopupToastmessage>();
  }

  engine::test::TempDir dir;
  std::optional<test::GameSession> session;
  GameRoot* root = nullptr;
};

TEST_F(RestorePurchaseTest, AnAdRemovalOwnedInTheStoreIsRestoredEntitledAndToldToThePlayer) {
  // The store knows of the purchase from the start, but the game must not grant it before the
  // button is pressed, as the check after boot confirms.
  store().SetOwned(InAppPurchaseManager::Reward_NoAds_Sale_productID);
  Boot();
  ShopSystem* shop = root->Get<ShopSystem>();
  UserDataSystem* userData = root->Get<UserDataSystem>();
  ASSERT_NE(shop, nullptr) << "the root makes the shop's service object";
  ASSERT_NE(userData, nullptr);
  EXPECT_FALSE(RootServices::Get().Service<IShopService>().RewardNoAds()) << "nothing is owned before the restore";

  PopupToastmessage* toast = PressRestore();
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(toast->title->text, "Restore purchases");
  EXPECT_EQ(toast->desc->text, "Your purchases have been restored.");
  // Exactly one entry is expected, so a restore that listed the same product twice would fail
  // here.
  EXPECT_EQ(std::count(userData->BuyInappIds.begin(), userData->BuyInappIds.end(),
                       std::string(InAppPurchaseManager::Reward_NoAds_Sale_productID)),
            1);
  EXPECT_TRUE(shop->RewardNoAds.Value());
  EXPECT_TRUE(RootServices::Get().Service<IShopService>().RewardNoAds()) << "rewarded ads now pay at once";
  // Owning the rewarded-ad removal switches off interstitials too, although only that one product
  // was restored.
  EXPECT_TRUE(RootServices::Get().Service<IShopService>().InterNoAds());

  // Init is called directly in place of a stage change. An entitlement that was merely set during
  // the restore, and not found again on a rebuild, would be lost here.
  shop->Init();
  EXPECT_TRUE(shop->RewardNoAds.Value()) << "the next rebuild (a stage change) keeps the entitlement";
}

// The restored purchase is on disk once the toast shows, not 30 s later with the deferred save.
TEST_F(RestorePurchaseTest, ARestoredPurchaseIsSavedAtOnce) {
  store().SetOwned(InAppPurchaseManager::Inter_NoAds_productID);
  Boot();
  UserDataSystem* userData = root->Get<UserDataSystem>();
  ASSERT_NE(userData, nullptr);
  ASSERT_NE(PressRestore(), nullptr);
  // This waits for writes already under way without stepping frames. Only 0.25 s of game time has
  // passed since the press, so the 30 s deferred save cannot be what wrote the file.
  userData->WaitForSaves();
  std::ifstream in(dir.path() / "Master.dat", std::ios::binary);
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // The bytes are verified before GetUserData, because FlatBuffers accessors follow the offsets in
  // the buffer without checking them.
  ASSERT_TRUE(SaveFileStorage::Verify(bytes));
  const flatbuffers::String* owned = Data::GetUserData(bytes.data())->buyinappids();
  ASSERT_NE(owned, nullptr);
  // The ids are saved as one string, so the product is searched for inside it and not compared
  // with the whole.
  EXPECT_NE(owned->str().find(InAppPurchaseManager::Inter_NoAds_productID), std::string::npos) << owned->str();
}

TEST_F(RestorePurchaseTest, WithNothingOwnedTheToastSaysTheRestoreFailed) {
  Boot();
  PopupToastmessage* toast = PressRestore();
  ASSERT_NE(toast, nullptr);
  // A restore that finds no purchases is told to the player in the same words as a failure, and
  // the list of bought ids stays empty.
  EXPECT_EQ(toast->desc->text, "Your purchases could not be restored. Please try again later.");
  EXPECT_EQ(root->Get<UserDataSystem>()->BuyInappIds.Count(), 0u);
}

}  // namespace
}  // namespace Quorvane
