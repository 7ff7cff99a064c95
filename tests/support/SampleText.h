#pragma once
// A text field of a sample save that may be absent: the string the buffer stores, or none. The sample's
// generated tables hold their texts in it, so a sample can make a buffer without a field as well as one
// with an empty text. The generated code reads empty() as "absent" and stores every other text.

#include <optional>
#include <ostream>
#include <string>
#include <utility>

namespace Quorvane::test {

class SampleText final {
 public:
  SampleText() = default;
  // Not explicit: a test sets a text field as it sets a string.
  SampleText(std::string text) : text_(std::move(text)) {}
  SampleText(const char* text) : text_(text) {}

  bool has_value() const { return text_.has_value(); }
  const std::string& operator*() const { return *text_; }
  const std::string* operator->() const { return &*text_; }
  void reset() { text_.reset(); }

  // What the generated code calls: empty() is true only for an absent text.
  bool empty() const { return !text_.has_value(); }
  const char* c_str() const { return text_->c_str(); }
  size_t length() const { return text_->length(); }

  friend bool operator==(const SampleText&, const SampleText&) = default;
  friend void PrintTo(const SampleText& text, std::ostream* out) {
    if (text.has_value()) {
      *out << '"' << *text << '"';
    } else {
      *out << "(absent)";
    }
  }

 private:
  std::optional<std::string> text_;
};

}  // namespace Quorvane::test
