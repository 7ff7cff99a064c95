#pragma once
// What the game asks of the device itself: its language code ("ko", "pt-BR", "zh-TW") and a short
// vibration. On a desktop the language comes from the locale environment (LC_ALL, LC_MESSAGES, LANG).

#include <string>

namespace platform {

class NativeDevice final {
 public:
  // "ko_KR.UTF-8" reads as "ko-KR"; "C", "POSIX" or nothing reads as "en".
  static std::string LocaleCode();
  static std::string LocaleCodeFrom(const std::string& environmentValue);
  static void Vibrate();
};

}  // namespace platform
