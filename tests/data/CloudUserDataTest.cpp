/*
 * Checks the cloud copy of a save: its Base64 text form, the fields filled for an upload, and the
 * choice of source when a download is read back. SaveBytes ties them together, since it decodes
 * the text that ForUpload encoded and turns to the raw bytes when there is no text.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/CloudUserData.h"
#include "engine/log/Log.h"
#include "engine/time/DateTime.h"

namespace Quorvane {
namespace {

std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

TEST(CloudUserData, Base64IsTheStandardPaddedAlphabet) {
  const std::pair<const char*, const char*> vectors[] = {{"", ""},
                                                         {"f", "Zg=="},
                                                         {"fo", "Zm8="},
                                                         {"foo", "Zm9v"},
                                                         {"foob", "Zm9vYg=="},
                                                         {"fooba", "Zm9vYmE="},
                                                         {"foobar", "Zm9vYmFy"}};
  for (const auto& [plain, encoded] : vectors) {
    EXPECT_EQ(CloudUserData::ToBase64(Bytes(plain)), encoded) << plain;
    EXPECT_EQ(CloudUserData::FromBase64(encoded), Bytes(plain)) << encoded;
  }
  std::vector<uint8_t> every(256);
  // Counting down from 255 brings the rare symbols early: ff fe fd encodes to //79, and the group
  // f9 f8 f7 starts with +. As 256 is 85 groups of three and one byte over, the round trip also
  // covers padding.
  for (size_t i = 0; i < every.size(); ++i) every[i] = static_cast<uint8_t>(255 - i);
  const std::string text = CloudUserData::ToBase64(every);
  EXPECT_NE(text.find('+'), std::string::npos);
  EXPECT_NE(text.find('/'), std::string::npos) << "the standard alphabet, not the URL-safe one";
  EXPECT_EQ(CloudUserData::FromBase64(text), every);

  // Covers missing, excess, early and mid-text padding, the URL-safe symbols and a space. Each
  // must give nullopt, which a caller can tell apart from an empty result.
  for (const char* bad : {"Zg", "Zg=", "Z===", "Zg==Zg==", "Zm9-", "Zm9_", "Zm 9v", "=Zm9"}) {
    EXPECT_EQ(CloudUserData::FromBase64(bad), std::nullopt) << bad;
  }
}

TEST(CloudUserData, AnUploadCarriesTheSaveTwiceAndADownloadPrefersTheText) {
  // Zero bytes and bytes above 0x7f would expose code that stops at a terminator or mishandles
  // signed chars.
  const std::vector<uint8_t> save = {0x10, 0x00, 0x00, 0x00, 0xff, 0x7f, 0x80};
  const engine::DateTime when(638'000'000'000'000'000);
  const CloudUserData upload = CloudUserData::ForUpload(save, when, "player-1");
  EXPECT_EQ(upload.binary, save);
  EXPECT_EQ(upload.binary_str, CloudUserData::ToBase64(save));
  EXPECT_EQ(upload.saveDate, when.Ticks());
  EXPECT_EQ(upload.userid, "player-1");
  EXPECT_EQ(CloudUserData::DocumentPath(upload.userid), "USERDATA/player-1");
  EXPECT_EQ(upload.SaveBytes(), save);

  struct Case {
    const char* name;
    std::vector<uint8_t> binary;
    std::string binary_str;
    std::optional<std::vector<uint8_t>> expected;
  };
  // Text that is present decides the outcome: when it is damaged the result is nullopt, although
  // usable raw bytes lie beside it.
  const Case cases[] = {
      {"text over bytes", Bytes("old"), "bmV3", Bytes("new")},
      {"bytes when there is no text", Bytes("raw"), "", Bytes("raw")},
      {"damaged text", Bytes("raw"), "bmV3!", std::nullopt},
      {"nothing at all", {}, "", std::nullopt},
  };
  for (const Case& c : cases) {
    // Made anew for each case, so errors logged by an earlier one are not counted.
    engine::LogCapture log;
    CloudUserData download;
    download.userid = "player-1";
    download.binary = c.binary;
    download.binary_str = c.binary_str;
    EXPECT_EQ(download.SaveBytes(), c.expected) << c.name;
    EXPECT_EQ(log.Count(engine::LogLevel::Error), c.expected ? 0u : 1u) << c.name << ": a refused copy is logged";
  }
}

}  // namespace
}  // namespace Quorvane
