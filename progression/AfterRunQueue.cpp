/*
 * Tests the player's tutorials, gates and counters once at a run end, queues an action for each
 * step that applies and runs the first. After that the queue moves only when a Next callback runs,
 * from a tutorial's end or a popup's close. The player's store is looked up again inside the
 * actions, since they may run long after the queue was built.
 */
#include "progression/AfterRunQueue.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "core/Config.h"
#include "core/IShopService.h"
#include "core/ITutorial.h"
#include "core/RootServices.h"
#include "core/RootSystemOf.h"
#include "data/IUserDataMode.h"
#include "data/TutorialKey.h"
#include "data/UserDataSystem.h"
#include "engine/log/Log.h"
#include "progression/ActivePlayerData.h"
#include "progression/ContentsOpenSystem.h"
#include "progression/IAfterRunPopups.h"
#include "progression/PackageOfferChoice.h"
#include "progression/ProgressionServices.h"

namespace Quorvane {

namespace {

using Gate = ContentsOpenSystem::ContentsOpenType;

struct Queue {
  std::deque<std::function<void()>> actions;
};

// The action is moved out and popped before it runs, because it may lead back into RunNext on this
// same queue; popping afterwards would then remove the wrong entry. On an empty queue a late Next
// does nothing.
void RunNext(const std::shared_ptr<Queue>& queue) {
  if (queue->actions.empty()) return;
  std::function<void()> action = std::move(queue->actions.front());
  queue->actions.pop_front();
  action();
}

// Next holds the queue; the queued actions hold it weakly (they run while a Next holds it), so a queue
// whose last Next is gone goes with it.
std::function<void()> NextOf(const std::shared_ptr<Queue>& queue) {
  return [queue] { RunNext(queue); };
}

// The static owner is shared by all run ends, so a missing store is logged once, not at each of
// them.
UserDataSystem* Store() {
  static ActivePlayerData player("AfterRunQueue");
  return player.Store();
}

bool GateOpen(Gate gate) {
  const ContentsOpenSystem* gates = RootSystemOf<ContentsOpenSystem>();
  return gates != nullptr && gates->ContentsOpenCheck(gate);
}

void StartTutorialAction(const char* key) {
  if (UserDataSystem* store = Store()) store->StartTutorial(key);
}

void OpenContentAction(Config::ContentsIdx content) {
  // The same opening as the content's unlock: its counter, its tutorial when not started, its tab.
  if (UserDataSystem* store = Store())
    store->SetReward(Config::RewardType::Contents, static_cast<int32_t>(content), 1, false);
}

// Fails quietly when the queue is already gone. The popup is looked up before the counter is
// raised, so an offer without one is not counted; an empty shownCounter means there is nothing to
// count.
void OpenPackageAction(const std::weak_ptr<Queue>& weak, const PackageOffer& offer) {
  std::shared_ptr<Queue> queue = weak.lock();
  if (!queue) return;
  const std::optional<IAfterRunPopups::PackagePopup> popup = PackageOfferChoice::PopupFor(offer.productId);
  if (!popup) {
    engine::Log::Info("AfterRunQueue: offer '{}' has no popup; the queue ends", offer.productId);
    return;
  }
  UserDataSystem* store = Store();
  if (store != nullptr && !offer.shownCounter.empty()) {
    store->AddRecordCount(Config::RecordCountKeys::StagePackageShow, 1, offer.shownCounter);
  }
  ProgressionServices::Get().Service<IAfterRunPopups>().OpenPackage(*popup, NextOf(queue));
}

}  // namespace

void AfterRunQueue::Start() {
  UserDataSystem* store = Store();
  if (store == nullptr) return;
  auto queue = std::make_shared<Queue>();
  // A strong pointer captured by an action would make the queue own itself through its own actions
  // and never be freed while that action waited.
  const std::weak_ptr<Queue> weak = queue;
  ITutorial& tutorials = RootServices::Get().Service<ITutorial>();
  auto& actions = queue->actions;

  if (!store->IsClearTuto(TutorialKey::Journey) && GateOpen(Gate::milestone)) {
    actions.emplace_back([] { StartTutorialAction(TutorialKey::Journey); });
    tutorials.SetOnActiveTutoEnd(NextOf(queue));
  }
  if (!store->IsClearTuto(TutorialKey::TrainingRoom) && GateOpen(Gate::WorkShop)) {
    actions.emplace_back([] { OpenContentAction(Config::ContentsIdx::Training); });
  }
  if (!store->IsClearTuto(TutorialKey::SkillCard) && GateOpen(Gate::SkillCardOpen)) {
    actions.emplace_back([] { OpenContentAction(Config::ContentsIdx::SkillCard); });
  }
  // The counter is raised inside the action, not here: if the queue stops before the review's
  // turn, it stays 0 and a later run end can queue the request again.
  if (store->GetRecordCount(Config::RecordCountKeys::FirstReviewPopup) == 0 && GateOpen(Gate::ReviewPopup) &&
      store->IsClearTuto(TutorialKey::TrainingRoom)) {
    actions.emplace_back([weak] {
      std::shared_ptr<Queue> q = weak.lock();
      UserDataSystem* s = Store();
      if (!q || s == nullptr) return;
      s->AddRecordCount(Config::RecordCountKeys::FirstReviewPopup, 1);
      ProgressionServices::Get().Service<IAfterRunPopups>().OpenReview(NextOf(q));
    });
  }
  // Example: at stage 3 with only the training room's opening ahead of this action, the opening
  // runs first, its tutorial's end runs the Next set here, and that starts the follow-up.
  if (store->ActiveMode().StageData().StageIdx >= kFollowUpTutorialStage &&
      !store->IsClearTuto(TutorialKey::TrainingRoom)) {
    actions.emplace_back([] { StartTutorialAction(TutorialKey::TrainingFollowUp); });
    tutorials.SetOnActiveTutoEnd(NextOf(queue));
  }
  if (GateOpen(Gate::PackagePopup) && store->IsClearTuto(TutorialKey::StartWeapon)) {
    const bool ownsAdRemoval = RootServices::Get().Service<IShopService>().RewardNoAds();
    std::optional<PackageOffer> offer = PackageOfferChoice::Choose(
        PackageOfferChoice::TableRows(), *store, ownsAdRemoval, ProgressionServices::Get().Service<IShopOffers>());
    // The offer is copied into the action because the local optional is gone once Start returns.
    if (offer) actions.emplace_back([weak, offer = *offer] { OpenPackageAction(weak, offer); });
  }
  // The local pointer keeps the queue alive through the first action, so its weak lock succeeds.
  // Once Start returns, only copies of Next keep it; with none left, the remaining actions are
  // discarded.
  RunNext(queue);
}

}  // namespace Quorvane
