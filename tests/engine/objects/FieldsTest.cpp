/*
 * Checks how Fields turns JSON values into C++ fields and what it reports when a value does not
 * fit. ReadAs wraps a text as the member "v" of an object, binds it and hands back the first error
 * from the LoadContext. Reader turns that into a function from text to text, so that one table can
 * cover many number types. Errors are compared by their endings, which leaves the part before the
 * reason free.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/objects/Fields.h"

namespace engine {
namespace {

// Reads the value of {"v": <text>} into a T through Fields, as a Bind does; the error, if any, in error.
template <class T>
bool ReadAs(const std::string& text, T& value, std::string& error) {
  // The text is pasted in as JSON, so a string value has to bring its own quotes: "\"7\"" is a
  // text, "7" a number.
  const nlohmann::json object = nlohmann::json::parse("{\"v\": " + text + "}");
  LoadContext context;
  Fields fields(object, context);
  fields("v", value);
  error = context.errors.empty() ? "" : context.errors.front();
  return context.errors.empty();
}

// Hides T behind one function type, so readers for int8_t and double can stand in the same array.
template <class T>
std::function<std::string(const std::string&)> Reader() {
  return [](const std::string& text) {
    T value{};
    std::string error;
    if (!ReadAs(text, value, error)) return "error: " + error;
    // The small integer types are promoted to int here, so an int8_t of 127 prints "127" and not a
    // character. Floating values print with six decimals, hence "2.500000" in the table.
    return "ok: " + std::to_string(value);
  };
}

struct CodecCase {
  // Used in failure messages only; the type that is read is fixed by the reader.
  const char* type;
  std::function<std::string(const std::string&)> read;
  std::string text;
  std::string expected;  // "ok: <value>", or the end of the error
};

// Each type's limits, one past them, and the wrong kind of value: a slip in the range checks lets a
// value wrap into the field instead of being reported.
TEST(FieldsTest, NumbersAreReadWithinTheirTypesRangeAndRefusedPastIt) {
  const std::string int64Min = std::to_string(std::numeric_limits<int64_t>::min());
  const std::string uint64Max = std::to_string(std::numeric_limits<uint64_t>::max());
  // 9223372036854775808 is one past the int64_t maximum but still fits uint64_t, so the check must
  // not go through a signed cast, which would wrap it to the minimum. 1e39 is a fine double but
  // past float's limit of about 3.4e38.
  const CodecCase cases[] = {
      {"int8", Reader<int8_t>(), "127", "ok: 127"},
      {"int8", Reader<int8_t>(), "-128", "ok: -128"},
      {"int8", Reader<int8_t>(), "128", "integer out of range"},
      {"int8", Reader<int8_t>(), "-129", "integer out of range"},
      {"uint8", Reader<uint8_t>(), "255", "ok: 255"},
      {"uint8", Reader<uint8_t>(), "256", "integer out of range"},
      {"uint8", Reader<uint8_t>(), "-1", "integer out of range"},
      {"int32", Reader<int32_t>(), "-2147483648", "ok: -2147483648"},
      {"int32", Reader<int32_t>(), "2147483648", "integer out of range"},
      {"uint32", Reader<uint32_t>(), "4294967295", "ok: 4294967295"},
      {"uint32", Reader<uint32_t>(), "-5", "integer out of range"},
      {"int64", Reader<int64_t>(), int64Min, "ok: " + int64Min},
      {"int64", Reader<int64_t>(), "9223372036854775808", "integer out of range"},
      {"uint64", Reader<uint64_t>(), uint64Max, "ok: " + uint64Max},
      {"uint64", Reader<uint64_t>(), "-1", "integer out of range"},
      {"int32", Reader<int32_t>(), "1.5", "expected an integer"},
      {"int32", Reader<int32_t>(), "\"7\"", "expected an integer"},
      {"float", Reader<float>(), "2.5", "ok: 2.500000"},
      {"float", Reader<float>(), "7", "ok: 7.000000"},
      {"float", Reader<float>(), "1e39", "number out of range"},
      {"float", Reader<float>(), "true", "expected a number"},
      {"double", Reader<double>(), "1e300", "ok: " + std::to_string(1e300)},
  };
  for (const CodecCase& c : cases) {
    const std::string got = c.read(c.text);
    // rfind with position 0 can match at the start only, so this asks whether the expected text
    // begins with "ok: ".
    if (c.expected.rfind("ok: ", 0) == 0) {
      EXPECT_EQ(got, c.expected) << c.type << " from " << c.text;
    } else {
      EXPECT_TRUE(got.rfind("error: ", 0) == 0 && got.ends_with(c.expected))
          << c.type << " from " << c.text << " gave " << got << ", expected an error ending " << c.expected;
    }
  }
}

TEST(FieldsTest, TextsSwitchesAndListsAreReadOrRefusedByKind) {
  std::string text;
  std::string error;
  EXPECT_TRUE(ReadAs("\"dune\"", text, error)) << error;
  EXPECT_EQ(text, "dune");
  EXPECT_FALSE(ReadAs("5", text, error));
  EXPECT_TRUE(error.ends_with("expected a text")) << error;

  bool on = false;
  EXPECT_TRUE(ReadAs("true", on, error)) << error;
  EXPECT_TRUE(on);
  // A number does not stand in for a switch, not even 0 or 1's usual meaning of false and true.
  EXPECT_FALSE(ReadAs("1", on, error));
  EXPECT_TRUE(error.ends_with("expected true or false")) << error;

  std::vector<int> steps;
  EXPECT_TRUE(ReadAs("[3, 1, 2]", steps, error)) << error;
  EXPECT_EQ(steps, (std::vector<int>{3, 1, 2}));
  EXPECT_FALSE(ReadAs("{\"a\": 1}", steps, error));
  EXPECT_TRUE(error.ends_with("expected a list")) << error;
  EXPECT_FALSE(ReadAs("[1, \"two\"]", steps, error));
  // Items count from 0, so "two" is item 1.
  EXPECT_TRUE(error.ends_with("item 1: expected an integer")) << error;
}

TEST(FieldsTest, AReferenceIsNoneForNullOrEmptyAndRefusedWithoutItsHash) {
  for (const char* none : {"null", "\"\""}) {
    const nlohmann::json object = nlohmann::json::parse(std::string("{\"v\": ") + none + "}");
    LoadContext context;
    Ref<GameObject> ref;
    Fields fields(object, context);
    fields("v", ref);
    EXPECT_TRUE(context.errors.empty()) << none;
    // The deferred list holds work left until after the read; a reference to nothing must not add
    // to it.
    EXPECT_TRUE(context.deferred.empty()) << none << " leaves nothing to resolve";
  }
  // A text without the leading hash and a value that is no text get the same message.
  for (const char* bad : {"\"Panel\"", "5"}) {
    const nlohmann::json object = nlohmann::json::parse(std::string("{\"v\": ") + bad + "}");
    LoadContext context;
    Ref<GameObject> ref;
    Fields fields(object, context);
    fields("v", ref);
    ASSERT_EQ(context.errors.size(), 1u) << bad;
    EXPECT_TRUE(context.errors.front().ends_with("expected a \"#Path\" reference")) << context.errors.front();
  }
}

}  // namespace
}  // namespace engine
