/*
 * Looks up a key's text and fills its numbered placeholders. The shorter GetString reads the
 * player's language at each call and hands over to the longer one, whose result GetFormat passes
 * to Format. Format goes through the text once, left to right, copying malformed parts as they
 * are.
 */
#include "core/LocalizeExtention.h"

#include "core/Localize.h"
#include "core/RootServices.h"
#include "engine/log/Log.h"

namespace Quorvane {

Config::Language LocalizeExtention::CurrentLanguage() {
  return static_cast<Config::Language>(RootServices::Get().Service<IRootPlayerData>().Language());
}

std::string LocalizeExtention::GetString(const Localize* table, std::string_view key) {
  return GetString(table, key, CurrentLanguage());
}

std::string LocalizeExtention::GetString(const Localize* table, std::string_view key, Config::Language language) {
  const LocalizeData* row = table != nullptr ? table->GetData(key) : nullptr;
  if (row == nullptr) return "empty!!" + std::string(key);
  return row->Text(language);
}

std::string LocalizeExtention::Format(std::string_view format, std::span<const std::string> args,
                                      std::string_view key) {
  std::string out;
  out.reserve(format.size());
  bool reported = false;
  // Logs only the first problem of a text: "{a}" fails at its '{' and again at its '}', yet gives
  // one line.
  auto report = [&](std::string_view problem) {
    if (reported) return;
    reported = true;
    engine::Log::Error("Localize '{}': {} in \"{}\"; it is shown as written", key, problem, format);
  };
  for (size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if (c == '}') {
      if (i + 1 < format.size() && format[i + 1] == '}')
        ++i;
      else
        report("a '}' closes no placeholder");
      out.push_back('}');
      continue;
    }
    if (c != '{') {
      out.push_back(c);
      continue;
    }
    if (i + 1 < format.size() && format[i + 1] == '{') {
      out.push_back('{');
      ++i;
      continue;
    }
    const size_t close = format.find('}', i + 1);
    const std::string_view inside = format.substr(i + 1, close == std::string_view::npos ? 0 : close - i - 1);
    size_t index = 0;
    // Nine digits at most keep index below 1000000000, so it cannot overflow. Without a closing
    // brace, inside is empty and digits is false.
    bool digits = close != std::string_view::npos && !inside.empty() && inside.size() <= 9;
    for (char d : inside) {
      digits = digits && d >= '0' && d <= '9';
      if (digits) index = index * 10 + static_cast<size_t>(d - '0');
    }
    if (!digits) {
      report("a '{' opens no placeholder");
      // Only the brace is copied and the scan resumes right behind it, so later placeholders are
      // still filled.
      out.push_back('{');
      continue;
    }
    if (index >= args.size()) {
      report(fmt::format("placeholder {{{}}} has no argument ({} given)", index, args.size()));
      out.append(format.substr(i, close - i + 1));
    } else {
      // The argument is not scanned again, so braces inside it stay literal. "{0}/{1}" with 3 and
      // 10 gives "3/10".
      out.append(args[index]);
    }
    i = close;
  }
  return out;
}

}  // namespace Quorvane
