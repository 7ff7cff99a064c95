#pragma once
// Localised text lookup. GetString gives a key's text in the player's language: en (and any value outside
// the enumeration) reads the English column, every other language its own column, unchanged (an empty
// cell is an empty text, with no fallback). A key without a row gives "empty!!" followed by the key, so a
// missing text is visible on screen but never fails. GetFormat fills the text's numbered placeholders
// "{0}", "{1}" ... with the arguments in order ("{{" and "}}" are literal braces).
// The player's language is the player data's (RootServices::PlayerData), read at every lookup, so a
// language change shows at the next refresh.

#include <fmt/format.h>

#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/Config.h"
#include "engine/bigint/BigInteger.h"

namespace Quorvane {

class Localize;

class LocalizeExtention final {
 public:
  // The player data's language.
  static Config::Language CurrentLanguage();

  static std::string GetString(const Localize* table, std::string_view key);
  static std::string GetString(const Localize* table, std::string_view key, Config::Language language);

  template <class... Args>
  static std::string GetFormat(const Localize* table, std::string_view key, const Args&... args) {
    const std::vector<std::string> texts{ArgText(args)...};
    return Format(GetString(table, key), texts, key);
  }

  // Fills "{n}" placeholders of format with args. A placeholder without an argument, or a brace that
  // opens no placeholder, is kept as written and reported (naming key) in the log.
  static std::string Format(std::string_view format, std::span<const std::string> args, std::string_view key = {});

 private:
  // Arguments as the general format writes them: integers in decimal, floating values in their shortest
  // form (1.5, 12, 0.25), texts as they are.
  template <class T>
  static std::string ArgText(const T& value) {
    if constexpr (std::is_same_v<T, engine::BigInteger>) {
      return value.ToString();
    } else if constexpr (std::is_same_v<T, bool>) {
      return value ? "True" : "False";
    } else if constexpr (std::is_arithmetic_v<T>) {
      return fmt::format("{}", value);
    } else {
      return std::string(std::string_view(value));
    }
  }
};

}  // namespace Quorvane
