/*
 * Opens the message popups and toasts through the screen manager and checks their texts, their
 * button actions and how they close. Each test passes a show callback that fills the screen once
 * it is loaded, then steps frames or invokes buttons and compares the active state with the
 * manager's count of open popups. Popups wait for a button or their caller, while toasts close
 * themselves as time passes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/CoreComponents.h"
#include "core/PopupMessage.h"
#include "core/PopupMessageTwoButton.h"
#include "core/PopupSmallToastMessage.h"
#include "core/PopupToastmessage.h"
#include "core/Tables.h"
#include "core/UISystem.h"
#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/Engine.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "tests/core/CoreTestSupport.h"
#include "tests/core/ScreenTestSupport.h"

namespace Quorvane {
namespace {

constexpr double kFrame = 0.125;  // exact in binary

// The message popups and toasts opened through the screen manager from their shipped templates.
class MessagePopupsTest : public ::testing::Test {
 protected:
  // Tables is created before any screen opens, because popup texts such as the confirm label are
  // looked up by key.
  void SetUp() override {
    RegisterCoreComponents(engine::ComponentRegistry::Instance());
    test::RunCreate<Tables>(engine);
    roots = std::make_unique<test::UiRoots>();
    roots->HandTo(ui);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.StepFrame(kFrame);
  }
  // Opens T and steps until it is loaded; show runs in the open callback.
  template <class T>
  T* Open(std::function<void(T*)> show, std::function<void()> onClose = {}) {
    ui.OpenUI<T>(std::move(show), std::move(onClose));
    Frames(2);
    return ui.GetUI<T>();
  }

  // Destruction runs backwards: the screen manager goes first, then the roots it was handed, and
  // the engine last.
  engine::Engine engine;
  std::unique_ptr<test::UiRoots> roots;
  UISystem ui;
};

// Both requests raise the same counter when they close, so a value of 1 means that only one of the
// two callbacks ran.
TEST_F(MessagePopupsTest, TwoToastsInARowShowOneToastWithTheSecondTextThatClosesOnce) {
  int closes = 0;
  auto* toast = Open<PopupSmallToastMessage>([](PopupSmallToastMessage* t) { t->Show("first"); }, [&] { ++closes; });
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(toast->canvas()->sortingOrder, ToastPopup::kToastSortingOrder) << "above every other screen";
  Frames(6);  // 1 s into its animation
  // No frame is stepped before the checks below: with the toast already open, the show callback
  // has to run inside this call.
  ui.OpenUI<PopupSmallToastMessage>([](PopupSmallToastMessage* t) { t->Show("second"); }, [&] { ++closes; });
  EXPECT_EQ(ui.GetUI<PopupSmallToastMessage>(), toast) << "one toast on screen";
  EXPECT_EQ(toast->desc->text, "second");
  EXPECT_EQ(ui.GetOpenPopupCount(), 1);
  EXPECT_EQ(toast->canvas()->sortingOrder, ToastPopup::kToastSortingOrder);

  // 2 frames in Open, 6 after it and these 12 make 20 frames of 0.125 s, which is 2.5 s.
  Frames(12);  // 2.5 s after the first request: its animation was not restarted
  EXPECT_FALSE(toast->gameObject()->activeSelf()) << "the toast closes itself";
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(ui.GetOpenPopupCount(), 0) << "a toast that closed itself is no open popup any more";
  Frames(24);
  EXPECT_EQ(closes, 1);
}

TEST_F(MessagePopupsTest, AToastsTitleLineShowsOnlyWithATitle) {
  struct Case {
    std::string title;
    bool shown;
  };
  // The empty title is repeated after "Restore" to check that the title line is also switched off
  // again.
  const Case cases[] = {{"", false}, {"Restore", true}, {"", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    auto* toast = Open<PopupToastmessage>([&](PopupToastmessage* t) { t->Show(c.title, "Done.", "ignored"); });
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->title->gameObject()->activeSelf(), c.shown);
    EXPECT_EQ(toast->desc->text, "Done.");
    // 24 frames are 3 s, enough for the toast to close itself before the next case opens it again.
    Frames(24);
    EXPECT_FALSE(toast->gameObject()->activeSelf());
  }
  auto* toast = Open<PopupToastmessage>([](PopupToastmessage* t) { t->ShowPrepareStage(); });
  EXPECT_FALSE(toast->title->gameObject()->activeSelf());
  EXPECT_EQ(toast->desc->text, "Every stage is cleared. New stages are on the way.");
}

// Without click-hide the button can be pressed twice and the action runs twice, until Hide is
// called. With it the first press also closes the popup, so the action runs once. Both passes end
// with the popup closed, which gives the next one a fresh start.
TEST_F(MessagePopupsTest, TheConfirmButtonRunsItsActionAndClosesOnlyWithClickHide) {
  for (bool clickHide : {false, true}) {
    SCOPED_TRACE(clickHide ? "click hides" : "caller hides");
    int yes = 0;
    auto* popup = Open<PopupMessage>([&](PopupMessage* p) {
      p->Show(
          "Sign-in", "Could not sign in.", [&] { ++yes; }, "str_confirm", clickHide);
    });
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->textYesBtn->text, "OK") << "the button label comes as a key";
    EXPECT_FALSE(popup->itemCard->activeSelf());
    popup->YesBtn->Invoke();
    Frames(1);
    if (clickHide) {
      EXPECT_FALSE(popup->gameObject()->activeSelf());
      EXPECT_EQ(ui.GetOpenPopupCount(), 0);
    } else {
      popup->YesBtn->Invoke();
      Frames(1);
      EXPECT_TRUE(popup->gameObject()->activeSelf()) << "open until its caller hides it";
      popup->Hide();
    }
    EXPECT_EQ(yes, clickHide ? 1 : 2);
  }
}

// The final false switches click-hide off. It keeps the popup open after yes but has no effect on
// no, which runs its action and closes.
TEST_F(MessagePopupsTest, TheQuestionsNoButtonAlwaysCloses) {
  int yes = 0, no = 0;
  auto* popup = Open<PopupMessageTwoButton>([&](PopupMessageTwoButton* p) {
    p->Show(
        "Close this offer?", "It will not come back.", [&] { ++yes; }, [&] { ++no; }, false);
  });
  ASSERT_NE(popup, nullptr);
  popup->YesBtn->Invoke();
  Frames(1);
  EXPECT_TRUE(popup->gameObject()->activeSelf()) << "yes without click-hide stays open";
  popup->NoBtn->Invoke();
  Frames(1);
  EXPECT_FALSE(popup->gameObject()->activeSelf());
  EXPECT_EQ(yes, 1);
  EXPECT_EQ(no, 1);
  EXPECT_EQ(ui.GetOpenPopupCount(), 0);
}

}  // namespace
}  // namespace Quorvane
