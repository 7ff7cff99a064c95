/*
 * Carries a request to its fly effect in two stages: the template is chosen and its load requested
 * first, then the effect is started in the load's callback, which may come after Fly has returned.
 * Each way out either runs OnEnd itself or hands it to the effect's Set, never both.
 */
#include "core/RewardFly.h"

#include <memory>

#include "core/Config.h"
#include "core/CurrencyEffect.h"
#include "core/GameRoot.h"
#include "core/GoodEffect.h"
#include "core/RootServices.h"
#include "engine/assets/Assets.h"
#include "engine/log/Log.h"
#include "engine/objects/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Canvas.h"

namespace Quorvane {

namespace {

bool HasModeObject() { return RootServices::Get().Service<IInGameHost>().HasCurInGame(); }

void Start(engine::GameObject& object, RewardFlyRequest& r) {
  if (r.goodsType == static_cast<int>(Config::RewardType::Currency)) {
    if (auto* effect = object.GetComponent<CurrencyEffect>()) {
      effect->Set(r.goodsIdx, r.goodsCnt, r.worldStartPos, r.worldEndPos, std::move(r.OnEnd), r.delay,
                  r.iscurrencytext);
      return;
    }
  } else if (auto* effect = object.GetComponent<GoodEffect>()) {
    effect->Set(r.worldStartPos, r.worldMiddlePos, r.worldEndPos, r.goodsType, r.goodsIdx, r.goodsGrade, r.goodsCnt,
                std::move(r.OnEnd), r.delay, r.viewText, r.isreward, r.ani, r.icon);
    return;
  }
  // Reached with OnEnd still in place, since both branches that move it out have returned.
  engine::Log::Error("RewardFly: the fly effect '{}' has no effect component; the reward is not shown", object.name());
  engine::Object::Destroy(&object);
  if (r.OnEnd) r.OnEnd();
}

}  // namespace

void RewardFly::Fly(RewardFlyRequest request) {
  if (!HasModeObject()) {
    // Granted already; there is just no battle view to fly in.
    if (request.OnEnd) request.OnEnd();
    return;
  }
  const bool currency = request.goodsType == static_cast<int>(Config::RewardType::Currency);
  const std::string address = currency ? kCurrencyTemplate : kGoodsTemplate;
  // Shared storage keeps the request alive until the load answers, and lets the non-mutable lambda
  // pass Start a request it may move OnEnd out of.
  auto shared = std::make_shared<RewardFlyRequest>(std::move(request));
  engine::Engine::Current().assets().InstantiateAsync(address, [shared](engine::GameObject* object) {
    if (object == nullptr) {
      if (shared->OnEnd) shared->OnEnd();
      return;
    }
    // Looked up when the load completes, because the root may have changed since the request.
    const GameRoot* root = GameRoot::GetInstance();
    engine::Transform* ui = root != nullptr ? root->MainUITrans.Get() : nullptr;
    if (ui != nullptr) object->SetParent(ui->gameObject(), false);
    Start(*object, *shared);
    // Start moves only OnEnd out of the request, so this flag can still be read.
    if (shared->underOrder) {
      if (auto* canvas = object->GetComponent<engine::Canvas>()) canvas->sortingOrder = kUnderOrder;
    }
  });
}

}  // namespace Quorvane
