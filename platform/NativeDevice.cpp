/*
 * Turns POSIX locale settings into a hyphenated language code, and only logs a vibration.
 */
#include "platform/NativeDevice.h"

#include <cstdlib>

#include "engine/log/Log.h"

namespace platform {

std::string NativeDevice::LocaleCodeFrom(const std::string& value) {
  // Cuts the encoding or modifier: "ca_ES@valencia" becomes "ca_ES", then "ca-ES". "C.UTF-8"
  // becomes "C" and so "en".
  std::string code = value.substr(0, value.find_first_of(".@"));
  if (code.empty() || code == "C" || code == "POSIX") return "en";
  for (char& c : code) {
    if (c == '_') c = '-';
  }
  return code;
}

std::string NativeDevice::LocaleCode() {
  // The first non-empty variable decides, so LC_ALL=C gives "en" whatever LANG says.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* v = std::getenv(name); v != nullptr && *v != '\0') return LocaleCodeFrom(v);
  }
  return "en";
}

void NativeDevice::Vibrate() { engine::Log::Info("NativeDevice: vibrate"); }

}  // namespace platform
