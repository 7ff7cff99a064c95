/*
 * Decodes valid and malformed byte sequences from a table, then appends code points and decodes
 * them again to show that both directions agree. A returned length of 0 stands for refusal.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/text/Utf8.h"

namespace engine {
namespace {

struct DecodeCase {
  const char* name;
  std::string bytes;
  size_t length;  // 0: no well-formed sequence at byte 0
  char32_t cp;
};

TEST(Utf8, DecodesWellFormedSequencesAndRefusesEveryMalformedOne) {
  // The literal for a lead byte followed by ascii is split in two because a hex escape takes every
  // hex digit after it, and A is one.
  const DecodeCase cases[] = {
      {"ascii", "A", 1, U'A'},
      {"two bytes", "\xC3\xA9", 2, U'é'},
      {"three bytes", "\xED\x95\x9C", 3, U'한'},
      {"four bytes", "\xF0\x9F\x98\x80", 4, U'\U0001F600'},
      {"stray continuation", "\x80", 0, 0},
      {"overlong slash", "\xC0\xAF", 0, 0},
      {"surrogate", "\xED\xA0\x80", 0, 0},
      {"past U+10FFFF", "\xF4\x90\x80\x80", 0, 0},
      {"truncated", "\xE2\x82", 0, 0},
      {"lead byte then ascii",
       "\xC3"
       "A",
       0, 0},
      {"byte never used", "\xFF", 0, 0},
  };
  for (const auto& c : cases) {
    char32_t cp = 0;
    EXPECT_EQ(Utf8::Decode(c.bytes, 0, cp), c.length) << c.name;
    // After a refusal only the length is checked, so the table says nothing about cp in that case.
    if (c.length > 0) {
      EXPECT_EQ(cp, c.cp) << c.name;
    }
  }
}

TEST(Utf8, AppendWritesWhatDecodeReads) {
  for (char32_t cp : {U'A', U'é', U'한', U'\U0001F600', Utf8::kReplacement}) {
    std::string bytes;
    Utf8::Append(bytes, cp);
    char32_t back = 0;
    EXPECT_EQ(Utf8::Decode(bytes, 0, back), bytes.size());
    EXPECT_EQ(back, cp);
  }
}

}  // namespace
}  // namespace engine
