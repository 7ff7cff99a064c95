#pragma once
// Owns one of each outside service the game starts, for the game root to reach them. Made from the data
// directory, it holds the local implementations of this build (the analytics sink writes analytics.jsonl
// there). Tests reach a stand-in's scripting by its local type (LocalAdMediation and the like).

#include <filesystem>
#include <memory>

#include "platform/AdMediation.h"
#include "platform/AnalyticsSink.h"
#include "platform/Attribution.h"
#include "platform/NotificationService.h"
#include "platform/PlatformSignIn.h"
#include "platform/PushMessaging.h"
#include "platform/SocialNetwork.h"
#include "platform/StorePurchasing.h"

namespace platform {

class PlatformServices final {
 public:
  explicit PlatformServices(const std::filesystem::path& dataDir);
  ~PlatformServices();
  PlatformServices(const PlatformServices&) = delete;
  PlatformServices& operator=(const PlatformServices&) = delete;

  AdMediation& ads() { return *ads_; }
  Attribution& attribution() { return *attribution_; }
  NotificationService& notifications() { return *notifications_; }
  SocialNetwork& social() { return *social_; }
  PushMessaging& push() { return *push_; }
  StorePurchasing& store() { return *store_; }
  PlatformSignIn& signIn() { return *signIn_; }
  AnalyticsSink& analytics() { return *analytics_; }

 private:
  std::unique_ptr<AdMediation> ads_;
  std::unique_ptr<Attribution> attribution_;
  std::unique_ptr<NotificationService> notifications_;
  std::unique_ptr<SocialNetwork> social_;
  std::unique_ptr<PushMessaging> push_;
  std::unique_ptr<StorePurchasing> store_;
  std::unique_ptr<PlatformSignIn> signIn_;
  std::unique_ptr<AnalyticsSink> analytics_;
};

}  // namespace platform
