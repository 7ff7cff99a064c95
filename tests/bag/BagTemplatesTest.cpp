#include <gtest/gtest.h>

#include <string>

#include "bag/BagRegistration.h"
#include "bag/MergeTileComponent.h"
#include "bag/MergeTileGroup.h"
#include "bag/MergeWeaponComponent.h"
#include "bag/MergeWeaponGroup.h"
#include "bag/PopupMoneyNotEnough.h"
#include "core/CoreComponents.h"
#include "core/ScreenCatalog.h"
#include "engine/assets/Assets.h"
#include "engine/log/Log.h"
#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quorvane {
namespace {

// The bag's shipped templates load with every reference bound.
TEST(BagTemplates, TheBoardTrayPieceAndShortfallPopupTemplatesLoad) {
  engine::Engine engine;
  RegisterCoreComponents(engine::ComponentRegistry::Instance());
  RegisterBagComponents(engine::ComponentRegistry::Instance());
  struct Case {
    const char* address;
    bool (*bound)(engine::GameObject*);
  };
  const Case cases[] = {
      {"UI/Component/MergeTileBoard",
       [](engine::GameObject* o) {
         auto* board = o->GetComponent<MergeTileGroup>();
         return board != nullptr && board->TileComponentList.size() == 16 && board->WeaponRoot != nullptr;
       }},
      {"UI/Component/MergeWeaponTray",
       [](engine::GameObject* o) {
         auto* tray = o->GetComponent<MergeWeaponGroup>();
         return tray != nullptr && tray->FirstEquipWeapon != nullptr && tray->ItemRoot != nullptr;
       }},
      {"UI/Component/MergeWeaponPiece",
       [](engine::GameObject* o) {
         auto* piece = o->GetComponent<MergeWeaponComponent>();
         return piece != nullptr && piece->WeaponImg != nullptr && piece->boxcollider != nullptr &&
                o->CompareTag("DraggableImage");
       }},
      {"UI/Popup/PopupMoneyNotEnough",
       [](engine::GameObject* o) {
         auto* popup = o->GetComponent<PopupMoneyNotEnough>();
         return popup != nullptr && popup->RewardBtn != nullptr && popup->RewardText != nullptr &&
                popup->FoodRewardImg != nullptr && popup->WeaponObj != nullptr && popup->closeBtn != nullptr;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    engine::LogCapture log;
    engine::GameObject* object = engine.assets().Instantiate(c.address);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    EXPECT_TRUE(c.bound(object));
    engine::Object::Destroy(object);
  }
  EXPECT_EQ(std::string(PopupMoneyNotEnough::kUIPath.path),
            ScreenCatalog::FindScreen("PopupMoneyNotEnough")->path.path);
  EXPECT_FALSE(ScreenCatalog::FindScreen("PopupMoneyNotEnough")->plain);
}

}  // namespace
}  // namespace Quorvane
