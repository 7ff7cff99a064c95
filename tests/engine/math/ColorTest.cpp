/*
 * Checks hex colour parsing, both accepted and rejected texts.
 */
#include <gtest/gtest.h>

#include "engine/math/Vector.h"

namespace engine {

TEST(Color, ParsesHexWithAndWithoutAlpha) {
  struct Case {
    const char* text;
    bool ok;
    Color expected;
  };
  // Hex 80 is 128, hence alpha 128/255; without an alpha pair it is 1. The leading # is required.
  const Case cases[] = {
      {"#FF0000", true, {1, 0, 0, 1}},
      {"#00000080", true, {0, 0, 0, 128.0f / 255.0f}},
      {"FF0000", false, {}},
      {"#GG0000", false, {}},
      {"#FFF", false, {}},
  };
  for (const Case& c : cases) {
    Color out = Color::White();
    EXPECT_EQ(Color::FromHex(c.text, out), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(out, c.expected) << c.text;
    }
  }
}

}  // namespace engine
