#pragma once
// Every screen and floating widget of the game with its template address, HUD flag and the layer its
// template declares: the one list the templates under assets/templates/UI are checked against.
//
// A screen whose class is not written yet is served by PlainScreen<index> (and a widget by
// PlainFloatingWidget<index>), registered under the class's name so its template loads and binds. The
// library that brings the real class clears `plain` here and registers its class under the name: a name
// holds one class, so a stand-in of a real screen would refuse it.

#include <array>
#include <cstddef>
#include <string_view>

#include "core/UIAttributes.h"
#include "core/UIBase.h"

namespace engine {
class ComponentRegistry;
}

namespace Quorvane {

// One screen class: its name, template address and flags, and the layer its template declares.
struct CatalogScreen {
  std::string_view name;
  UIPathAttribute path;
  UIBaseType layer = UIBaseType::Page;
  bool plain = true;  // still the stand-in class
};

struct CatalogFloatingWidget {
  std::string_view name;
  FloatUIPathAttribute path;
  int depth = 0;
  bool plain = true;
};

class ScreenCatalog final {
 public:
  using Screen = CatalogScreen;
  using FloatingWidget = CatalogFloatingWidget;

  static constexpr UIBaseType kPage = UIBaseType::Page;
  static constexpr UIBaseType kPopup = UIBaseType::Popup;
  static constexpr UIBaseType kTop = UIBaseType::Top;

  static constexpr std::array<Screen, 52> Screens = {{
      {"HUDTotal", {"UI/Page/HUDTotal", true}, kPage, false},
      {"LoadingBasic", {"UI/Page/LoadingBasic"}, kTop, false},
      {"LoadingNextStage", {"UI/Page/LoadingNextStage"}, kTop, false},
      {"LoadingRenovate", {"UI/Page/LoadingRenovate"}, kTop, false},
      {"PageCardGacha", {"UI/Page/PageCardGacha"}, kPage},
      {"PageEventLoading", {"UI/Page/PageEventLoading"}, kTop},
      {"PageFade", {"UI/Page/PageFade"}, kTop, false},
      {"PageLobbyBattle", {"UI/Page/PageLobbyBattle"}, kPage, false},
      {"PageLobbyCards", {"UI/Page/PageLobbyCards", true}, kPage},
      {"PageLobbyShop", {"UI/Page/PageLobbyShop", true}, kPage},
      {"PageLobbyWorkShop", {"UI/Page/PageLobbyWorkShop", true}, kPage},
      {"PageMilestones", {"UI/Page/PageMilestones"}, kPage},
      {"PagePackageOnetimeOffer", {"UI/Page/PagePackageOnetimeOffer"}, kPage},
      {"PageRewardGetContent", {"UI/Page/PageRewardGetContent"}, kTop},
      {"PageRewardGetWeapon", {"UI/Page/PageRewardGetWeapon"}, kTop},
      {"PageUnitCardGacha", {"UI/Page/PageUnitCardGacha"}, kPage},
      {"PageWeaponBook", {"UI/Page/PageWeaponBook", true}, kPage},
      {"PageWeaponShop", {"UI/Page/PageWeaponShop", true}, kPage},
      {"PopupStates", {"UI/Page/PopupStates"}, kPopup, false},
      {"PopupTutorialContentOpen", {"UI/Page/PopupTutorialContentOpen"}, kPopup},
      {"PopupWelcomeBack", {"UI/Page/PopupWelcomeBack"}, kPopup, false},
      {"PopupAddItem", {"UI/Popup/PopupAddItem", true}, kPopup, false},
      {"PopupAdsPiggyBank", {"UI/Popup/PopupAdsPiggyBank"}, kPopup},
      {"PopupAdsPiggyBankRule", {"UI/Popup/PopupAdsPiggyBankRule"}, kPopup},
      {"PopupBagExpand", {"UI/Popup/PopupBagExpand"}, kPopup, false},
      {"PopupCardInfo", {"UI/Popup/PopupCardInfo", true}, kPopup},
      {"PopupInGameMergeInventory", {"UI/Popup/PopupInGameMergeInventory"}, kPopup, false},
      {"PopupMessage", {"UI/Popup/PopupMessage"}, kPopup, false},
      {"PopupMessageTwoButton", {"UI/Popup/PopupMessageTwoButton"}, kPopup, false},
      {"PopupMoneyNotEnough", {"UI/Popup/PopupMoneyNotEnough"}, kPopup, false},
      {"PopupOfflineReward", {"UI/Popup/PopupOfflineReward"}, kPopup},
      {"PopupOption", {"UI/Popup/PopupOption"}, kPopup, false},
      {"PopupPackageBottleCapX2", {"UI/Popup/PopupPackageBottleCapX2"}, kPopup},
      {"PopupPackageBottleCapX3", {"UI/Popup/PopupPackageBottleCapX3"}, kPopup},
      {"PopupPackageInterNoAds", {"UI/Popup/PopupPackageInterNoAds"}, kPopup},
      {"PopupPackageWeaponEpic", {"UI/Popup/PopupPackageWeaponEpic"}, kPopup},
      {"PopupPackageWeaponLegend", {"UI/Popup/PopupPackageWeaponLegend"}, kPopup},
      {"PopupPremiumNoAds", {"UI/Popup/PopupPremiumNoAds"}, kPopup},
      {"PopupPremiumPurchaseConfirm", {"UI/Popup/PopupPremiumPurchaseConfirm"}, kPopup},
      {"PopupReview", {"UI/Popup/Review"}, kPopup},
      {"PopupRevival", {"UI/Popup/PopupRevival"}, kPopup, false},
      {"PopupSmallToastMessage", {"UI/Popup/PopupSmallToastMessage"}, kPopup, false},
      {"PopupStageGiveup", {"UI/Popup/PopupStageGiveup"}, kPopup, false},
      {"PopupStageResult", {"UI/Popup/PopupStageResult"}, kPopup, false},
      {"PopupStartBuff", {"UI/Popup/PopupStartBuff"}, kPopup, false},
      {"PopupSuppliesSelected", {"UI/Popup/PopupSuppliesSelected"}, kPopup, false},
      {"PopupToastmessage", {"UI/Popup/PopupToastmessage"}, kPopup, false},
      {"PopupTutorialInGameMerge", {"UI/Popup/PopupTutorialInGameMerge"}, kPopup, false},
      {"PopupUnitSelected", {"UI/Popup/PopupUnitSelected"}, kPopup, false},
      {"PopupUpdate", {"UI/Popup/PopupUpdate"}, kPopup, false},
      {"PopupWaveShop", {"UI/Popup/PopupWaveShop"}, kPopup, false},
      {"PopupWeaponInfo", {"UI/Popup/PopupWeaponInfo"}, kPopup, false},
  }};

  static constexpr std::array<FloatingWidget, 7> FloatingWidgets = {{
      {"InGameCapacityFullUI", {"UI/InGame/OpenSlot"}, 0},
      {"InGameEnemyHpProgress", {"UI/InGame/InGameEnemyHpProgress"}, 3, false},
      {"InGameHpProgress", {"UI/InGame/InGameHpProgress"}, 3, false},
      {"InGameHpProgressMiddle", {"UI/InGame/InGameHpProgressMiddle"}, 3, false},
      {"InGamePlayerBuffValue", {"UI/InGame/InGamePlayerBuffValue"}, 4, false},
      {"InGameWeaponCriticalValue", {"UI/InGame/InGameWeaponCriticalValue"}, 5},
      {"InGameWeaponDamageValue", {"UI/InGame/InGameWeaponDamageValue"}, 6},
  }};

  static constexpr const Screen* FindScreen(std::string_view name) {
    for (const Screen& s : Screens) {
      if (s.name == name) return &s;
    }
    return nullptr;
  }

  // The entry's index (for PlainScreen<Index>); the size of the list when there is none, which no
  // PlainScreen accepts, so a misspelt name fails to compile.
  static constexpr std::size_t IndexOf(std::string_view name) {
    for (std::size_t i = 0; i < Screens.size(); ++i) {
      if (Screens[i].name == name) return i;
    }
    return Screens.size();
  }

  // Registers the stand-in class of every entry still marked plain.
  static void RegisterPlainClasses(engine::ComponentRegistry& registry);
};

}  // namespace Quorvane
