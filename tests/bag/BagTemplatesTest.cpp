/*
 * Instantiates the bag's templates in a bare engine, with no game root and no design tables, and
 * checks that the references their components need are bound. Both tests take the same path:
 * register the core and bag components, walk a table of cases, load each template under a log
 * capture, count the errors, run the case's own check and destroy the object. The first test names
 * templates by address, while the second finds them through the screen catalog, so it also covers
 * the catalog's entries. The popups' set-up methods are not called here, so a pass speaks for
 * loading and binding, not for behaviour.
 */
#include <gtest/gtest.h>

#include <string>

#include "bag/BagRegistration.h"
#include "bag/MergeTileComponent.h"
#include "bag/MergeTileGroup.h"
#include "bag/MergeWeaponComponent.h"
#include "bag/MergeWeaponGroup.h"
#include "bag/PopupMoneyNotEnough.h"
#include "bag/PopupRevival.h"
#include "bag/PopupStageGiveup.h"
#include "bag/PopupStageResult.h"
#include "bag/PopupStartBuff.h"
#include "bag/PopupSuppliesSelected.h"
#include "bag/PopupUnitSelected.h"
#include "bag/StartBuffComponent.h"
#include "bag/SuppliescComponent.h"
#include "bag/UnitSelectCompoent.h"
#include "core/CoreComponents.h"
#include "core/ScreenCatalog.h"
#include "engine/anim/SkeletonFigure.h"
#include "engine/assets/Assets.h"
#include "engine/log/Log.h"
#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Quorvane {
namespace {

// The bag's shipped templates load with every reference bound.
TEST(BagTemplates, TheBoardTrayPieceAndShortfallPopupTemplatesLoad) {
  engine::Engine engine;
  // Registration has to come before the first Instantiate: templates name their components by type
  // string, and the registry is what turns those names into classes.
  RegisterCoreComponents(engine::ComponentRegistry::Instance());
  RegisterBagComponents(engine::ComponentRegistry::Instance());
  struct Case {
    const char* address;
    // A plain function pointer is enough because the lambdas below capture nothing; a check that
    // needs outside state would not convert to it.
    bool (*bound)(engine::GameObject*);
  };
  const Case cases[] = {
      {"UI/Component/MergeTileBoard",
       [](engine::GameObject* o) {
         auto* board = o->GetComponent<MergeTileGroup>();
         // The null test stands first so that the later terms can dereference the board. The tile
         // list must hold exactly 16 entries, but the entries themselves are not looked at.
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
         // The tag belongs to the game object rather than the component, so it is asked of the
         // object; a template that loses it fails here even with its references intact.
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
    // The cases share the same assertions, so the trace is what tells which template failed.
    SCOPED_TRACE(c.address);
    // Opened before the template loads so that loading errors are caught, and anew for each case
    // so that one template's errors do not count against the next.
    engine::LogCapture log;
    engine::GameObject* object = engine.assets().Instantiate(c.address);
    // Fatal, because the check below dereferences the object; a failure here also ends the test
    // before the remaining cases run.
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    EXPECT_TRUE(c.bound(object));
    engine::Object::Destroy(object);
  }
  // The popup class and the catalog each hold a path for this screen; changing one without the
  // other fails here.
  EXPECT_EQ(std::string(PopupMoneyNotEnough::kUIPath.path),
            ScreenCatalog::FindScreen("PopupMoneyNotEnough")->path.path);
  EXPECT_FALSE(ScreenCatalog::FindScreen("PopupMoneyNotEnough")->plain);
}

// Every card of the list is there and bound.
template <class Cards, class Bound>
bool CardsBound(const Cards& cards, size_t count, Bound bound) {
  // The exact count is tested first, since an empty list would otherwise pass the loop without a
  // single check. With a count of 3, lists of 0, 2 or 4 cards all fail.
  if (cards.size() != count) return false;
  for (const auto& card : cards) {
    // The null test must precede the call, as the check receives the card by reference.
    if (card.Get() == nullptr || !bound(*card)) return false;
  }
  return true;
}

// The run's popups load with their buttons, texts and cards bound, and replace the catalog's stand-ins.
TEST(BagTemplates, TheRunPopupTemplatesLoadWithTheirPartsBound) {
  engine::Engine engine;
  RegisterCoreComponents(engine::ComponentRegistry::Instance());
  RegisterBagComponents(engine::ComponentRegistry::Instance());
  struct Case {
    const char* name;
    bool (*bound)(engine::GameObject*);
  };
  const Case cases[] = {
      {"PopupStartBuff",
       [](engine::GameObject* o) {
         auto* p = o->GetComponent<PopupStartBuff>();
         return p != nullptr && p->closeBtn != nullptr &&
                CardsBound(p->StartBuffComponentList, 3, [](const StartBuffComponent& c) {
                  return c.Icon != nullptr && c.BuffText != nullptr && c.ClickBtn != nullptr;
                });
       }},
      {"PopupSuppliesSelected",
       [](engine::GameObject* o) {
         auto* p = o->GetComponent<PopupSuppliesSelected>();
         return p != nullptr && CardsBound(p->SuppliesComponentList, 3, [](const SuppliescComponent& c) {
                  return c.WeaponImg != nullptr && c.WeaponEpicImg != nullptr && c.InnerWeaponEpic != nullptr &&
                         c.WeaponLegendImg != nullptr && c.WeaponLegendInnerImg != nullptr &&
                         c.WeaponGradeText != nullptr && c.EquipObj != nullptr && c.MergeSucessobj != nullptr &&
                         c.ClickBtn != nullptr && c.InfoBtn != nullptr;
                });
       }},
      {"PopupRevival",
       [](engine::GameObject* o) {
         auto* p = o->GetComponent<PopupRevival>();
         // The slider's own fill rectangle is checked too, so a slider that is present but has no
         // fill bound still fails.
         return p != nullptr && p->FreeBtn != nullptr && p->ResurrectionBtn != nullptr && p->CloseBtn != nullptr &&
                p->TimeText != nullptr && p->slider != nullptr && p->slider->fillRect != nullptr;
       }},
      {"PopupStageResult",
       [](engine::GameObject* o) {
         auto* p = o->GetComponent<PopupStageResult>();
         // One unbound part makes the whole chain false, and the trace names only the popup, so
         // the terms have to be gone through to find the part.
         return p != nullptr && p->HighScoreWaveText != nullptr && p->WaveText != nullptr && p->FailedObj != nullptr &&
                p->SuccessObj != nullptr && p->SuccessAdRewardText != nullptr && p->FailedAdRewardText != nullptr &&
                p->FailedGuageText != nullptr && p->SuccessWaveText != nullptr && p->FailedWaveText != nullptr &&
                p->BaseRewardText != nullptr && p->AdRewardBtn != nullptr && p->RewardBtn != nullptr &&
                p->FailedSlider != nullptr && p->SuccessSlider != nullptr && p->SuccessEffect != nullptr &&
                p->FailedskeletonGraphic != nullptr && p->SuccessskeletonGraphic != nullptr &&
                p->BaseRewardRoot != nullptr && p->AdObj != nullptr && p->BossRewardAdGemText != nullptr &&
                p->BossRewardGemText != nullptr && p->BossRewardGemObj != nullptr &&
                p->BaseBossRewardGemObj != nullptr && p->AdCandyText != nullptr && p->AdCandyObj != nullptr &&
                p->CandyNormalText != nullptr && p->CandyNormalObj != nullptr;
       }},
      {"PopupStageGiveup",
       [](engine::GameObject* o) {
         auto* p = o->GetComponent<PopupStageGiveup>();
         return p != nullptr && p->StageRewardText != nullptr && p->HighScoreWaveText != nullptr &&
                p->CurWaveText != nullptr && p->GiveupBtn != nullptr && p->ContinueBtn != nullptr &&
                p->DimBtn != nullptr && p->RewardContentsObj != nullptr && p->NoneRewardContentsObj != nullptr;
       }},
      {"PopupUnitSelected",
       [](engine::GameObject* o) {
         auto* p = o->GetComponent<PopupUnitSelected>();
         // A missing popup becomes a null card here, so the null test inside the loop reports it
         // as well and no separate check is needed.
         for (UnitSelectCompoent* c :
              {p != nullptr ? p->Select1.Get() : nullptr, p != nullptr ? p->Select2.Get() : nullptr}) {
           if (c == nullptr || c->UnitImg == nullptr || c->DescText == nullptr || c->SelectObj == nullptr ||
               c->SelectBtn == nullptr) {
             return false;
           }
         }
         return true;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto* entry = ScreenCatalog::FindScreen(c.name);
    ASSERT_NE(entry, nullptr);
    EXPECT_FALSE(entry->plain) << "the bag brings the real class";
    engine::LogCapture log;
    engine::GameObject* object = engine.assets().Instantiate(std::string(entry->path.path));
    ASSERT_NE(object, nullptr);
    // No design tables are loaded here, which the popups that read tuning values report; nothing else.
    size_t errors = 0;
    for (const auto& line : log.Lines()) {
      // Leaves out only errors whose message begins with "Define:", where find gives 0. "Load
      // Define:" gives 5 and a message without the word gives npos, so both add 1. The conditional
      // applies to the whole && expression, not just to its last term.
      errors += line.level == engine::LogLevel::Error && line.message.find("Define:") != 0 ? 1 : 0;
    }
    EXPECT_EQ(errors, 0u);
    EXPECT_TRUE(c.bound(object));
    engine::Object::Destroy(object);
  }
}

}  // namespace
}  // namespace Quorvane
