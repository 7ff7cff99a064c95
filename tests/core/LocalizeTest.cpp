/*
 * Checks how a text key becomes a displayed string: the row is found by key, the column by
 * language, and numbered placeholders are then filled from the arguments. The lookup tests share a
 * three-row table and pass the language directly or let it come from the player data registered in
 * the global services. The format and language-name tests need neither, so they run without the
 * fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Localize.h"
#include "core/LocalizeExtention.h"
#include "core/RootServices.h"
#include "core/UnsavedPlayerData.h"
#include "engine/log/Log.h"
#include "tests/core/CoreTestSupport.h"

namespace Quorvane {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using Language = Config::Language;

class LocalizeLookup : public ::testing::Test {
 protected:
  // The gaps are deliberate: str_hello has no ja text, so an empty cell can be told apart from a
  // missing row, and only the ko and en cells of str_locked are filled.
  void SetUp() override {
    test::ReadTable(table,
                    "idx,ko,en,ja,es,tw,cn\n"
                    "str_hello,안녕,Hello,,Hola,你好 tw,你好 cn\n"
                    "str_wave,웨이브 {0},Wave {0},ウェーブ {0},Oleada {0},,\n"
                    "str_locked,스테이지 {0} ({1}),Stage {0} ({1}) first,,,,\n",
                    "Localize");
  }
  // The services hold a plain pointer to the player, so it has to be dropped here, before the
  // fixture's members are destroyed.
  void TearDown() override { RootServices::Get().Reset(); }
  // The player data the lookups read their language from, as the data library registers its store.
  void SetPlayerLanguage(Language language) {
    // The player is created and registered on the first call; later calls change the language of
    // that same object, as a running game would.
    if (!player) {
      player = std::make_shared<UnsavedPlayerData>();
      RootServices::Get().Register<IRootPlayerData>(player.get());
    }
    player->SetLanguage(static_cast<int>(language));
  }

  Localize table;
  std::shared_ptr<UnsavedPlayerData> player;
};

struct ColumnCase {
  Language language;
  const char* expected;
};

// 33 and -1 name no column and fall back to English. Japanese has a column whose cell is empty,
// and that gives an empty string instead.
TEST_F(LocalizeLookup, EachLanguageReadsItsOwnColumnAndUnknownValuesReadEnglish) {
  const ColumnCase cases[] = {
      {Language::en, "Hello"},
      {Language::ko, "안녕"},
      {Language::es, "Hola"},
      {Language::tw, "你好 tw"},
      {Language::cn, "你好 cn"},
      {static_cast<Language>(33), "Hello"},
      {static_cast<Language>(-1), "Hello"},
      {Language::ja, ""},  // an empty cell stays empty: no fallback
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LocalizeExtention::GetString(&table, "str_hello", c.language), c.expected)
        << "language " << static_cast<int>(c.language);
  }
}

TEST_F(LocalizeLookup, TheLanguageIsThePlayerDatasAndEnglishForANewPlayer) {
  RootServices::Get().Reset();
  EXPECT_EQ(LocalizeExtention::GetString(&table, "str_hello"), "Hello") << "a new player's language is en";
  SetPlayerLanguage(Language::ko);
  EXPECT_EQ(LocalizeExtention::GetString(&table, "str_hello"), "안녕") << "a Korean player reads the ko column";
  SetPlayerLanguage(Language::es);
  EXPECT_EQ(LocalizeExtention::GetString(&table, "str_hello"), "Hola") << "a change shows at the next lookup";
}

// A null table behaves like a table without the row. GetFormat returns the same marker and ignores
// its arguments, as the marker has no placeholder to fill.
TEST_F(LocalizeLookup, AKeyWithoutARowGivesEmptyMarksAndTheKey) {
  EXPECT_EQ(LocalizeExtention::GetString(&table, "str_missing", Language::ko), "empty!!str_missing");
  EXPECT_EQ(LocalizeExtention::GetString(nullptr, "str_hello", Language::en), "empty!!str_hello");
  EXPECT_EQ(LocalizeExtention::GetFormat(&table, "str_missing", 5, "x"), "empty!!str_missing");
}

TEST_F(LocalizeLookup, GetFormatFillsNumberedPlaceholdersInOrder) {
  SetPlayerLanguage(Language::ko);
  EXPECT_EQ(LocalizeExtention::GetFormat(&table, "str_wave", 3), "웨이브 3");
  // Arguments of different types can be mixed: {0} takes the int 4 and {1} the string.
  EXPECT_EQ(LocalizeExtention::GetFormat(&table, "str_locked", 4, std::string("Oasis")), "스테이지 4 (Oasis)");
  SetPlayerLanguage(Language::en);
  EXPECT_EQ(LocalizeExtention::GetFormat(&table, "str_wave", 1.5), "Wave 1.5");
  EXPECT_EQ(LocalizeExtention::GetFormat(&table, "str_wave", 12.0), "Wave 12");
  EXPECT_EQ(LocalizeExtention::GetFormat(&table, "str_wave", 0.25f), "Wave 0.25");
  // This number is above the 64-bit range (about 1.8e19), so its digits survive only if it is
  // never narrowed to a built-in integer.
  EXPECT_EQ(
      LocalizeExtention::GetFormat(&table, "str_wave", engine::BigInteger::Parse("123456789012345678901").value()),
      "Wave 123456789012345678901");
}

struct FormatCase {
  const char* format;
  std::vector<std::string> args;
  const char* expected;
  bool reported;
};

// Placeholders are replaced by index, so they may be swapped, repeated or have two digits, and
// unused arguments are no error. Doubled braces give one literal brace. An index without an
// argument, a name or a lone brace leaves the text as it was and logs an error.
TEST(LocalizeFormat, PlaceholdersEscapesAndBrokenPlaceholders) {
  const FormatCase cases[] = {
      {"{1} before {0}", {"a", "b"}, "b before a", false},
      {"{0}{0}", {"x"}, "xx", false},
      {"{{0}} is literal", {"x"}, "{0} is literal", false},
      {"no placeholders", {"x"}, "no placeholders", false},
      {"{10}", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "ten"}, "ten", false},
      {"{2} missing", {"a"}, "{2} missing", true},
      {"{name}", {"a"}, "{name}", true},
      {"open { brace", {"a"}, "open { brace", true},
      {"close } brace", {"a"}, "close } brace", true},
  };
  for (const auto& c : cases) {
    // A new capture for each case keeps an error of one case out of the count of the next.
    LogCapture log;
    EXPECT_EQ(LocalizeExtention::Format(c.format, c.args, "str_test"), c.expected) << c.format;
    EXPECT_EQ(log.Count(LogLevel::Error) > 0, c.reported) << c.format;
  }
}

TEST(LanguageNames, NamesRoundTripAndAreMatchedWithoutRegardToCase) {
  // The loop casts 0 to kLanguageCount - 1, so the language values must stay contiguous from zero.
  for (int i = 0; i < Config::kLanguageCount; ++i) {
    const auto language = static_cast<Language>(i);
    EXPECT_EQ(Config::ParseLanguage(Config::NameOf(language)), language);
  }
  EXPECT_EQ(Config::ParseLanguage("KO"), Language::ko);
  EXPECT_EQ(Config::ParseLanguage("PtBr"), Language::ptbr);
  EXPECT_EQ(Config::ParseLanguage("CN"), Language::cn);
  // A device locale is not a member name: "zh-CN" is no language here (it reads the English column).
  EXPECT_EQ(Config::ParseLanguage("zh-CN"), std::nullopt);
  EXPECT_EQ(Config::ParseLanguage("zh-cn"), std::nullopt);
  EXPECT_EQ(Config::ParseLanguage(""), std::nullopt);
  EXPECT_EQ(Config::NameOf(static_cast<Language>(40)), "40");
}

}  // namespace
}  // namespace Quorvane
