#pragma once
// A nested table of a sample save that may be absent, held by value: copying a sample copies its tables,
// and two boxes are equal when both are empty or their tables are equal. A box is made from a table or
// from the table's fields ({weaponidx, equiporder, weaponlevel}), so lists of tables read as lists of
// values. The sample's generated tables hold their nested tables in it.

#include <flatbuffers/flatbuffers.h>
#include <flatbuffers/minireflect.h>

#include <memory>
#include <ostream>
#include <type_traits>
#include <utility>

#include "tests/support/SampleText.h"

namespace Quorvane::test {

template <class T>
class SampleBox final {
 public:
  SampleBox() = default;
  // Not explicit, so a test sets a table field to a table, or to a list of its fields.
  SampleBox(std::nullptr_t) {}
  explicit SampleBox(T* owned) : table_(owned) {}  // what the generated reader hands over
  SampleBox(T table) : table_(std::make_unique<T>(std::move(table))) {}
  // The table's fields, in the schema's order (the base of every generated table comes first).
  template <class First, class Second, class... Rest>
  SampleBox(First&& first, Second&& second, Rest&&... rest)
      : table_(std::make_unique<T>(
            T{{}, std::forward<First>(first), std::forward<Second>(second), std::forward<Rest>(rest)...})) {}

  SampleBox(const SampleBox& other) : table_(other.table_ ? std::make_unique<T>(*other.table_) : nullptr) {}
  SampleBox(SampleBox&&) noexcept = default;
  SampleBox& operator=(SampleBox other) noexcept {
    table_ = std::move(other.table_);
    return *this;
  }

  explicit operator bool() const { return table_ != nullptr; }
  T* get() const { return table_.get(); }
  T& operator*() const { return *table_; }
  T* operator->() const { return table_.get(); }
  void reset() { table_.reset(); }

  friend bool operator==(const SampleBox& a, const SampleBox& b) {
    return a.table_ == nullptr ? b.table_ == nullptr : b.table_ != nullptr && *a.table_ == *b.table_;
  }
  friend void PrintTo(const SampleBox& box, std::ostream* out) {
    if (!box) {
      *out << "(absent)";
      return;
    }
    using Table = typename T::TableType;
    flatbuffers::FlatBufferBuilder fbb;
    fbb.Finish(Table::Pack(fbb, box.get()));
    *out << flatbuffers::FlatBufferToString(fbb.GetBufferPointer(), Table::MiniReflectTypeTable());
  }

 private:
  std::unique_ptr<T> table_;
};

}  // namespace Quorvane::test
