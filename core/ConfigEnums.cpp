/*
 * Converts the enumerations stored by name to text and back. Each has a name table whose positions
 * equal the member values; NameIn indexes the table and ParseIn searches it, and the public
 * functions only pick the table and the case rule. A new or moved member therefore has to be
 * matched in its table.
 */
#include "core/ConfigEnums.h"

#include <algorithm>
#include <array>

namespace Quorvane {

namespace {

// Position is value: "ja" stands at index 3 because Language::ja is 3. An array with too few names
// still compiles and leaves empty ones at the end.
constexpr std::array<std::string_view, ConfigEnums::kLanguageCount> kLanguageNames = {
    "en", "ko", "es", "ja", "ptbr", "th", "tw", "vi", "bg", "cn", "cs", "da", "nl", "et", "fi", "fr", "de",
    "el", "hu", "id", "it", "lv",   "lt", "no", "pl", "pt", "ro", "ru", "sk", "sl", "sv", "tr", "ua"};

// These are keys of stored data, spelled exactly as the members are, "InGmaeAdsRewardCount"
// included. Changing a spelling would make ParseRecordCountKeys reject data that holds the old
// one.
constexpr std::array<std::string_view, 21> kRecordCountKeyNames = {"Init",
                                                                   "BuyInAppCountTotal",
                                                                   "AdWatchCount",
                                                                   "TrainingOpen",
                                                                   "SkillCardOpen",
                                                                   "HardMode",
                                                                   "BagAddSlotCardCount",
                                                                   "FirstAddCard",
                                                                   "FirstClearBoss",
                                                                   "CardBuyCount",
                                                                   "FirstStartBattleCount",
                                                                   "FirstReviewPopup",
                                                                   "TryStageClear",
                                                                   "InGmaeAdsRewardCount",
                                                                   "StageClearAllTimeCount",
                                                                   "RevivalCount",
                                                                   "StartWeapon",
                                                                   "StageRerollCount",
                                                                   "StagePackageShow",
                                                                   "WaveFailedCount",
                                                                   "FirstMergeWeapon"};

// Init comes last here, as value 2, whereas in the counter names it is value 0.
constexpr std::array<std::string_view, 3> kRecordKeyNames = {"StagePlayTime", "EventStagePlayTime", "Init"};

// The members of these enumerations are numbered 0, 1, 2 ... in order, so a name's index is its value.
template <class E, size_t N>
std::string NameIn(const std::array<std::string_view, N>& names, E value) {
  // The signed value is checked at both ends before it becomes an index: Language 3 gives "ja",
  // while 33 and -1 give "33" and "-1".
  const auto raw = static_cast<int32_t>(value);
  if (raw >= 0 && static_cast<size_t>(raw) < N) return std::string(names[static_cast<size_t>(raw)]);
  return std::to_string(raw);
}

// Only names are matched, so a decimal number written by NameIn gives nullopt here, as does empty
// text.
template <class E, size_t N>
std::optional<E> ParseIn(const std::array<std::string_view, N>& names, std::string_view text, bool ignoreCase) {
  // Folds only the letters A to Z, independent of the locale; 'K' becomes 'k'.
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  for (size_t i = 0; i < N; ++i) {
    const std::string_view name = names[i];
    // Both ranges are passed with their ends, so lengths must agree too: "pt" does not match
    // "ptbr" at index 4 and goes on to its own entry at 25.
    const bool same = ignoreCase ? std::equal(name.begin(), name.end(), text.begin(), text.end(),
                                              [&](char a, char b) { return lower(a) == lower(b); })
                                 : name == text;
    if (same) return static_cast<E>(i);
  }
  return std::nullopt;
}

}  // namespace

std::string ConfigEnums::NameOf(Language value) { return NameIn(kLanguageNames, value); }
std::string ConfigEnums::NameOf(RecordCountKeys value) { return NameIn(kRecordCountKeyNames, value); }
std::string ConfigEnums::NameOf(RecordKeys value) { return NameIn(kRecordKeyNames, value); }

std::optional<ConfigEnums::Language> ConfigEnums::ParseLanguage(std::string_view text) {
  return ParseIn<Language>(kLanguageNames, text, true);
}
// Case counts here: "HardMode" gives value 5, "hardmode" gives nullopt.
std::optional<ConfigEnums::RecordCountKeys> ConfigEnums::ParseRecordCountKeys(std::string_view text) {
  return ParseIn<RecordCountKeys>(kRecordCountKeyNames, text, false);
}
std::optional<ConfigEnums::RecordKeys> ConfigEnums::ParseRecordKeys(std::string_view text) {
  return ParseIn<RecordKeys>(kRecordKeyNames, text, false);
}

}  // namespace Quorvane
