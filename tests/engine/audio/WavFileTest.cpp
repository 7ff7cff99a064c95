/*
 * Builds WAV files byte by byte in memory and checks that WavFile::Parse either reports their
 * format and length or refuses them with a telling error. The helpers nest: U16 and U32 write
 * little-endian numbers, Chunk adds a header and padding, Format makes the format chunk and Riff
 * wraps the whole. Damaged files are rows of a parameterised suite, matched by a fragment of the
 * error text.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/audio/WavFile.h"

namespace engine {
namespace {

std::string U32(uint32_t v) {
  std::string s;
  for (int b = 0; b < 4; ++b) s.push_back(static_cast<char>((v >> (8 * b)) & 0xFF));
  return s;
}
std::string U16(uint16_t v) { return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }
// The size field holds the unpadded length: "abc" is stored with size 3 but takes 4 bytes, so a
// reader must round up to reach the next chunk.
std::string Chunk(const std::string& id, const std::string& body) {
  std::string s = id + U32(static_cast<uint32_t>(body.size())) + body;
  if (body.size() % 2 == 1) s.push_back('\0');
  return s;
}
std::string Format(uint16_t format, uint16_t channels, uint32_t rate, uint16_t bits) {
  const uint16_t block = static_cast<uint16_t>(channels * bits / 8);
  return Chunk("fmt ", U16(format) + U16(channels) + U32(rate) + U32(rate * block) + U16(block) + U16(bits));
}
std::string Riff(const std::string& chunks) {
  // The RIFF size counts the "WAVE" tag and the chunks but not the 8 bytes before them, hence the
  // 4.
  return "RIFF" + U32(static_cast<uint32_t>(4 + chunks.size())) + "WAVE" + chunks;
}

std::optional<WavFile> Parse(const std::string& bytes, std::string& error) {
  return WavFile::Parse({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, error);
}

TEST(WavFileTest, ReadsFormatAndLengthPastPaddedChunks) {
  // An odd-sized chunk before the data is padded to an even size; the data is found after it.
  const std::string bytes =
      Riff(Format(1, 2, 8000, 16) + Chunk("LIST", "abc") + Chunk("data", std::string(8000 * 4, '\0')));
  std::string error;
  auto wav = Parse(bytes, error);
  ASSERT_TRUE(wav) << error;
  EXPECT_EQ(wav->channels(), 2);
  EXPECT_EQ(wav->frequency(), 8000);
  // 16-bit stereo takes 2 * 16 / 8 = 4 bytes a frame, so 32000 data bytes are 8000 frames, one
  // second at 8000 Hz.
  EXPECT_EQ(wav->frames(), 8000u);
  EXPECT_DOUBLE_EQ(wav->length(), 1.0);
}

struct BadWav {
  const char* what;
  std::string bytes;
  const char* error;
  friend void PrintTo(const BadWav& c, std::ostream* os) { *os << c.what; }
};

class WavFileRejects : public ::testing::TestWithParam<BadWav> {};

TEST_P(WavFileRejects, WithAReason) {
  std::string error;
  EXPECT_FALSE(Parse(GetParam().bytes, error));
  EXPECT_NE(error.find(GetParam().error), std::string::npos) << "error was: " << error;
}

// The truncated case writes its data header by hand, since Chunk states the true size: it promises
// 1000 bytes and holds 10.
INSTANTIATE_TEST_SUITE_P(
    DamagedFiles, WavFileRejects,
    ::testing::Values(BadWav{"empty", "", "not a RIFF/WAVE"},
                      BadWav{"text", "hello, this is not a sound", "not a RIFF/WAVE"},
                      BadWav{"truncated", Riff(Format(1, 1, 8000, 16) + "data" + U32(1000) + std::string(10, '\0')),
                             "truncated"},
                      BadWav{"compressed", Riff(Format(2, 1, 8000, 4) + Chunk("data", "xx")), "sample format 2"},
                      BadWav{"12 bits", Riff(Format(1, 1, 8000, 12) + Chunk("data", "xx")), "unusable format"},
                      BadWav{"no channels", Riff(Format(1, 0, 8000, 16) + Chunk("data", "xx")), "unusable format"},
                      BadWav{"data first", Riff(Chunk("data", "xx") + Format(1, 1, 8000, 16)), "before its format"},
                      BadWav{"no data", Riff(Format(1, 1, 8000, 16)), "no data chunk"}),
    [](const auto& caseInfo) {
      // GoogleTest allows only letters, digits and underscores in these names, so "12 bits"
      // becomes "12_bits".
      std::string name = caseInfo.param.what;
      for (char& c : name)
        if (c == ' ') c = '_';
      return name;
    });

}  // namespace
}  // namespace engine
