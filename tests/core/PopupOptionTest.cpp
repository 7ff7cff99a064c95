/*
 * Boots the game on its shipped assets for each test and works the settings popup as a player
 * would. Player data, options and purchases are in-memory fakes registered before the boot, so a
 * test sets the stored state beforehand and reads back what the popup wrote. Boot steps the engine
 * until the battle scene is there, Open brings up the popup, and Tap sends clicks through the
 * event system. The services and the game root are process-wide, so they are reset before and
 * after every test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "core/CoreComponents.h"
#include "core/GameRoot.h"
#include "core/LoadingPages.h"
#include "core/PopupMessage.h"
#include "core/PopupOption.h"
#include "core/PopupToastmessage.h"
#include "core/RootServices.h"
#include "core/SoundPlayer.h"
#include "core/UISystem.h"
#include "core/presentation/ToggleController.h"
#include "engine/assets/SceneManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/EventSystem.h"
#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/PlatformServices.h"
#include "tests/core/RootServiceFakes.h"
#include "tests/support/TempAssets.h"

namespace Quorvane {
namespace {

using Language = Config::Language;

// The settings popup in a game booted on the shipped assets, over a player and switches kept in memory.
class PopupOptionTest : public ::testing::Test {
 protected:
  // The services are emptied first and the fakes registered afterwards, since the Reset would drop
  // them again. Everything registered here is a plain pointer to a fixture member, which must stay
  // alive until TearDown resets the services.
  void SetUp() override {
    RootServices& s = RootServices::Get();
    s.Reset();
    GameRoot::ResetProcessState();
    RegisterCoreComponents(engine::ComponentRegistry::Instance());
    s.Register<IRootPlayerData>(&player);
    s.Register<IPlayerOptions>(&options);
    s.Register<IPurchaseManager>(&purchases);
    platformServices = std::make_unique<platform::PlatformServices>(dir.path() / "data");
    s.platform = platformServices.get();
  }
  void TearDown() override {
    // The engine goes first, so that game objects still find their services while they are
    // destroyed. It may be null here, when no Boot followed the last SetUp.
    engine.reset();
    GameRoot::ResetProcessState();
    RootServices::Get().Reset();
  }

  void Boot() {
    engine = std::make_unique<engine::Engine>();
    engine->scenes().LoadSceneAsync("Start", engine::LoadSceneMode::Single);
    // Loading runs across frames, so this waits for both the finished boot and the battle scene,
    // but for no more than 600 frames, or 9.6 s of game time.
    for (int i = 0; i < 600 && !(GameRoot::LoadComplete() && engine->scenes().FindScene("InGameTycoon")); ++i) {
      engine->StepFrame(0.016);
    }
    ASSERT_TRUE(GameRoot::LoadComplete()) << "the game should have booted";
    ui = GameRoot::GetInstance()->Get<UISystem>();
    // The battle scene's start-up takes the boot's cover away before the player reaches the lobby.
    GameRoot::GetInstance()->Loading->Hide(true, nullptr);
  }
  // The callback writes to a local variable, so it has to run within the 10 frames stepped here,
  // before the function returns. If the popup does not open, the result is null and the callers
  // stop on it.
  PopupOption* Open() {
    PopupOption* shown = nullptr;
    ui->OpenUI<PopupOption>([&shown](PopupOption* p) { shown = p; });
    Frames(10);
    EXPECT_NE(shown, nullptr) << "the settings popup should open";
    return shown;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine->StepFrame(0.05);
  }
  // The click goes through the event system rather than straight to the button's handler, so the
  // object has to be reachable by input. The two frames last 0.1 s, which is shorter than the flip
  // of a switch.
  void Tap(const engine::GameObject* object) {
    ASSERT_TRUE(engine::EventSystem::Instance().ClickOn(object));
    Frames(2);
  }
  // The path starts at the popup's own object and has to lead to an object with a Text, as neither
  // step is checked.
  static std::string TextAt(const PopupOption* popup, const char* path) {
    return popup->gameObject()->Find(path)->GetComponent<engine::Text>()->text;
  }

  engine::test::TempDir dir;
  std::unique_ptr<platform::PlatformServices> platformServices;
  test::FakePlayerData player;
  test::FakePlayerOptions options;
  test::PendingPurchaseManager purchases;
  std::unique_ptr<engine::Engine> engine;
  UISystem* ui = nullptr;
};

// Each case gives the value that the option has after the tap, so right after the tap it still has
// to be the opposite. The music switch comes twice, once to turn off and once to turn on again.
TEST_F(PopupOptionTest, EachSwitchTakesItsStoredStateAndATapWritesItsOptionAndAsksForASave) {
  options.vib = false;
  Boot();
  PopupOption* popup = Open();
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->VibToggle->isOn) << "the switches show the stored options";
  EXPECT_TRUE(popup->SoundToggle->isOn);
  EXPECT_TRUE(popup->MusicToggle->isOn);
  SoundPlayer* sound = SoundPlayer::Instance();
  ASSERT_NE(sound, nullptr);
  // Music has to be playing before its switch is tapped, otherwise muted could not be told apart
  // from stopped.
  sound->PlayBGM("bgm_lobby", false);

  struct Case {
    ToggleController* toggle;
    bool* option;
    bool now;
  };
  const Case cases[] = {{popup->VibToggle.Get(), &options.vib, true},
                        {popup->SoundToggle.Get(), &options.effect, false},
                        {popup->MusicToggle.Get(), &options.bgm, false},
                        {popup->MusicToggle.Get(), &options.bgm, true}};
  int saves = 0;
  const int immediateSaves = player.immediateSaves;  // the first launch's
  for (const Case& c : cases) {
    Tap(c.toggle->gameObject());
    EXPECT_EQ(*c.option, !c.now) << "the option changes only when the switch has flipped";
    // Another 0.5 s lets the switch finish its flip, and that is when the option is written and
    // the save requested.
    Frames(10);
    EXPECT_EQ(*c.option, c.now);
    EXPECT_EQ(c.toggle->isOn, c.now);
    EXPECT_EQ(options.deferredSaves, ++saves) << "each switch asks for a deferred save";
    // The option's address tells which switch this case is about, so the sound checks run only for
    // the switches that affect sound.
    if (c.option == &options.effect) {
      EXPECT_FALSE(sound->soundon) << "effects off silence the sound player";
    }
    if (c.option == &options.bgm) {
      engine::AudioSource* music = sound->BGMSource();
      ASSERT_NE(music, nullptr);
      EXPECT_EQ(music->mute(), !c.now) << "the music is muted, not stopped";
      EXPECT_TRUE(music->isPlaying());
    }
  }
  EXPECT_EQ(player.immediateSaves, immediateSaves) << "no switch saves at once";
}

// Korean and Spanish select their own entry. Japanese is not in the list, so the dropdown stays at
// entry 0 while the caption shows the language's name, "ja", and the stored value is left alone.
TEST_F(PopupOptionTest, OpeningShowsTheStoredLanguageWithoutChangingIt) {
  struct Case {
    Language stored;
    int entry;
    const char* caption;
    std::vector<std::string> entries;  // in the stored language, whose column Japanese reads in English
  };
  const Case cases[] = {{Language::ko, 1, "한국어", {"영어", "한국어", "스페인어"}},
                        {Language::es, 2, "Español", {"Inglés", "Coreano", "Español"}},
                        {Language::ja, 0, "ja", {"English", "Korean", "Spanish"}}};
  for (const Case& c : cases) {
    Boot();
    player.language = static_cast<int>(c.stored);  // the first launch has taken the device's language
    PopupOption* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->langDropdown->value(), c.entry);
    EXPECT_EQ(popup->langDropdown->captionText->text, c.caption);
    EXPECT_EQ(player.language, static_cast<int>(c.stored)) << "a language the list does not offer is kept as it is";
    EXPECT_EQ(popup->langDropdown->options, c.entries);
    // Every case needs a newly booted game, so the fixture is taken down and set up again by hand.
    // The last SetUp pairs with the TearDown that the framework runs itself. The fakes are members
    // and keep their values across this.
    TearDown();
    SetUp();
  }
}

TEST_F(PopupOptionTest, PickingAnotherLanguageStoresItReleasesHiddenScreensAndRedrawsTheLabelsAtTheFrameEnd) {
  Boot();
  player.language = static_cast<int>(Language::en);
  const int immediateSaves = player.immediateSaves;
  // A hidden cached screen: opened and closed before the change.
  ui->OpenUI<PopupMessage>();
  Frames(5);
  ASSERT_NE(ui->GetUI<PopupMessage>(), nullptr);
  // Hide leaves the screen cached, which is why GetUI still finds it below. It stands for the
  // screens that a language change must throw away.
  ui->GetUI<PopupMessage>()->Hide();
  Frames(20);
  PopupOption* popup = Open();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(TextAt(popup, "Panel/Title"), "Options");

  engine::Dropdown* dropdown = popup->langDropdown.Get();
  dropdown->onItemChosen.Invoke(0);  // English again: nothing happens
  EXPECT_NE(ui->GetUI<PopupMessage>(), nullptr);

  // The event is raised by hand, without opening the list, so the dropdown's value is set first to
  // agree with the reported index.
  dropdown->SetValue(1);
  dropdown->onItemChosen.Invoke(1);  // 한국어, as a pick from the list reports it
  EXPECT_EQ(player.language, static_cast<int>(Language::ko));
  EXPECT_EQ(ui->GetUI<PopupMessage>(), nullptr) << "hidden screens are released, to be rebuilt in Korean";
  EXPECT_EQ(TextAt(popup, "Panel/Title"), "Options") << "labels are redrawn at the end of the frame";
  // One step reaches the end of the frame, where the labels are redrawn; until then the title
  // still had its English text.
  Frames(1);
  EXPECT_EQ(TextAt(popup, "Panel/Title"), "설정");
  EXPECT_EQ(TextAt(popup, "Panel/MusicRow/Label"), "배경음악");
  EXPECT_TRUE(popup->gameObject()->activeSelf()) << "the open popup keeps its instance";
  EXPECT_EQ(player.immediateSaves, immediateSaves) << "the language asks for no save of its own";
}

// The language list opened from the settings popup: every item reads (its label's colour against the
// sprite it is drawn on) and the list covers neither the restore button nor leaves the screen.
TEST_F(PopupOptionTest, TheOpenLanguageListIsReadableAndClearOfTheRestoreButton) {
  Boot();
  player.language = static_cast<int>(Language::en);
  PopupOption* popup = Open();
  ASSERT_NE(popup, nullptr);
  engine::Dropdown* dropdown = popup->langDropdown.Get();
  Tap(dropdown->gameObject());
  ASSERT_TRUE(dropdown->IsExpanded());

  const auto* restore = static_cast<engine::RectTransform*>(popup->restoreBtn->transform());
  const engine::Rect restoreRect = restore->GetWorldRect();
  const auto* listRt = static_cast<engine::RectTransform*>(dropdown->list()->transform());
  const engine::Rect list = listRt->GetWorldRect();
  // Two rectangles overlap only if their ranges cross on both axes. The comparisons are strict, so
  // a list that just touches the button's edge passes.
  EXPECT_FALSE(list.xMin() < restoreRect.xMax() && restoreRect.xMin() < list.xMax() &&
               list.yMin() < restoreRect.yMax() && restoreRect.yMin() < list.yMax())
      << "the list (y " << list.yMin() << ".." << list.yMax() << ") covers the restore button (y " << restoreRect.yMin()
      << ".." << restoreRect.yMax() << ")";
  EXPECT_GE(list.yMin(), 0.0f) << "the list runs off the bottom of the screen";

  const engine::Image* control = dropdown->GetComponent<engine::Image>();
  // One item for each option is required first, otherwise the loop below could pass on an empty or
  // short list.
  ASSERT_EQ(dropdown->list()->children().size(), dropdown->options.size());
  for (engine::GameObject* item : dropdown->list()->children()) {
    const engine::Image* background = item->GetComponent<engine::Image>();
    ASSERT_NE(background, nullptr);
    ASSERT_NE(background->sprite, nullptr) << item->name() << " is a bare rectangle";
    EXPECT_EQ(background->sprite, control->sprite) << item->name();
    // The visible background is the sprite's colour multiplied by the image's tint, so neither of
    // them alone would do for the comparison with the label.
    const engine::Color under{background->sprite->color.r * background->color.r,
                              background->sprite->color.g * background->color.g,
                              background->sprite->color.b * background->color.b, 1};
    const engine::Color label = item->Find("Label")->GetComponent<engine::Text>()->color;
    // The differences of the three channels are added up, giving 0 for equal colours and 3 for
    // black on white. A label has to score above 1.
    const float contrast = std::abs(label.r - under.r) + std::abs(label.g - under.g) + std::abs(label.b - under.b);
    EXPECT_GT(contrast, 1.0f) << item->name() << ": the label all but vanishes into its background";
  }
  // An item still picks its language.
  Tap(dropdown->list()->children()[1]);
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_EQ(player.language, static_cast<int>(Language::ko));
}

// The fake purchase manager holds the request open until Finish is called, which gives the test
// time to look at the spinner and press the button again. The failure then has to take the overlay
// away at once, while the toast needs a few frames to load.
TEST_F(PopupOptionTest, RestoreShowsTheSpinnerThenTheToastOfItsResultAndWorksOncePerPopup) {
  Boot();
  PopupOption* popup = Open();
  ASSERT_NE(popup, nullptr);
  LoadingBasic* overlay = GameRoot::GetInstance()->Loading.Get();
  ASSERT_NE(overlay, nullptr);
  Tap(popup->restoreBtn->gameObject());
  EXPECT_EQ(purchases.restores, 1);
  EXPECT_TRUE(overlay->IsShown()) << "the spinner waits with the player";
  EXPECT_TRUE(overlay->Spinner->activeSelf());
  EXPECT_FALSE(popup->restoreBtn->interactable);

  // The click is still delivered, but the button is no longer interactable, so the number of
  // restores has to stay at 1.
  Tap(popup->restoreBtn->gameObject());
  EXPECT_EQ(purchases.restores, 1) << "a second press in the same popup is not possible";

  purchases.Finish(IPurchaseManager::Result::Failed);
  EXPECT_FALSE(overlay->IsShown()) << "the spinner goes at once";
  Frames(5);
  PopupToastmessage* toast = ui->GetUI<PopupToastmessage>();
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(toast->title->text, "Restore purchases");
  EXPECT_EQ(toast->desc->text, "Your purchases could not be restored. Please try again later.");
}

TEST_F(PopupOptionTest, WithoutAPurchaseManagerTheUninitialisedStoreFailsTheRestoreAndTheToastSaysSo) {
  // The manager is withdrawn before the boot, so the game never sees one. The restore then has to
  // fail by itself, with no Finish call to end it, and must not leave the spinner on screen.
  RootServices::Get().Withdraw<IPurchaseManager>(&purchases);
  Boot();
  PopupOption* popup = Open();
  ASSERT_NE(popup, nullptr);
  Tap(popup->restoreBtn->gameObject());
  Frames(5);
  PopupToastmessage* toast = ui->GetUI<PopupToastmessage>();
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(toast->desc->text, "Your purchases could not be restored. Please try again later.");
  EXPECT_FALSE(GameRoot::GetInstance()->Loading->IsShown());
}

}  // namespace
}  // namespace Quorvane
