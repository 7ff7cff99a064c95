#pragma once
// The lobby's bottom tab bar: seven tabs, four of which open a lobby page (shop, skill cards, fight,
// training room) and three placeholders that only say "coming soon". A tab whose content gate is closed
// shows its lock mark and cannot be toggled; tapping the lock shows one toast naming the stage that opens
// the page. Pages are never hidden by a tab switch: the chosen page is raised to sorting order 101 and the
// others go back to 100. The bar sits at 9999, above every page, and lives cached for the process.
//
// Switching to the tab that is already current does nothing, so the first show (Fight, already current)
// opens no page: the start-up queue shows the stage browser itself.

#include <cstdint>
#include <vector>

#include "core/UIAttributes.h"
#include "core/UIBase.h"
#include "engine/objects/Ref.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Toggle;
}  // namespace engine

namespace Quorvane {

class HUDTotal final : public UIBase {
 public:
  static constexpr UIPathAttribute kUIPath{"UI/Page/HUDTotal", true};
  static constexpr int kSortingOrder = 9999;
  static constexpr int kRaisedPageOrder = 101;
  static constexpr int kPageOrder = 100;

  enum class LobbyTab : int32_t {
    Shop = 0,
    Card = 1,
    Fight = 2,
    TrainingRoom = 3,
    BossRoom = 4,
    Contens_1 = 5,
    COntents_2 = 6,
  };
  static constexpr int kTabCount = 7;

  // ---- authored ----
  std::vector<engine::Ref<engine::Toggle>> lobbyToggles;
  std::vector<engine::Ref<engine::Button>> LockBtns;
  std::vector<engine::Ref<engine::GameObject>> LockObjList;
  std::vector<engine::Ref<engine::Button>> lobbyBtns;  // part of the template; nothing uses them
  int defualtOption = static_cast<int>(LobbyTab::Fight);

  // ---- state ----
  int CurrentTab = static_cast<int>(LobbyTab::Fight);
  bool IsInit = false;

  void Bind(engine::Fields& f) override;
  void OnCreated() override;
  void OnShowBefore() override;
  void OnShowAfter() override;
  void CustomSortingOrder() override;

  void ChangeTab(int tab, bool on);
  void SelectTab(int tab);
  void TargetChangeTab(int tab);
  void TabOpenCheck(int tab);
  void OnClickLock(int tab);
  engine::GameObject* GetLabToggles() const;

 private:
  engine::Toggle* ToggleAt(int tab) const;
  engine::Animator* AnimatorAt(int tab) const;
  void SetLock(int tab, bool open);
  void ApplyGateLocks();
  void ShowLockedToast(int tab);
  void AllTabsNormal();
  void SelectedLook(int tab, bool playSound);
  static void FirstReviewPrompt();
};

}  // namespace Quorvane
