/*
 * Pins how a locale environment value becomes a language code: the encoding and the modifier are
 * dropped, the underscore turns into a hyphen, and a value naming no language, such as C or an
 * empty one, reads as en.
 */
#include <gtest/gtest.h>

#include "platform/NativeDevice.h"

namespace platform {

TEST(NativeDevice, LocaleEnvironmentValuesReadAsLanguageCodes) {
  struct Case {
    const char* value;
    const char* code;
  };
  const Case cases[] = {{"ko_KR.UTF-8", "ko-KR"},
                        {"pt_BR", "pt-BR"},
                        {"zh_TW.UTF-8@stroke", "zh-TW"},
                        {"de", "de"},
                        {"C", "en"},
                        {"POSIX", "en"},
                        {"", "en"},
                        {".UTF-8", "en"}};
  for (const Case& c : cases) EXPECT_EQ(NativeDevice::LocaleCodeFrom(c.value), c.code) << c.value;
}

}  // namespace platform
