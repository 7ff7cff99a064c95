#pragma once
// One field of a save table and the record member it holds, and the walk over a table's fields. A save
// table declares its fields once, in SaveFields<Table> (data/save/SaveFields.h):
//   Field(&Data::ShopData::adgemcnt, &Data::ShopDataBuilder::add_adgemcnt, &ShopData::AdGemCount)
// that is the generated accessor, the generated setter, the field's codec when it is not Plain and the
// member (a member pointer, or a function of the record giving the member or a GetSet pair). The codec
// holds the field's rules: how the member is written, read (a clamp, a default, a refusal) and copied.
// BuildTable, ReadTable and CopyTable walk that one list, so adding a saved field is one line beside the
// schema's.
//
// A table is built in two steps, since FlatBuffers builds nothing else while a table is open: every
// field's strings, lists and nested tables first, in the declared order, then the table with its fields
// in the declared order. A read stops at the first field that refuses the save (its codec logged why)
// and answers false.

#include <flatbuffers/flatbuffers.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/reactive/ReactiveCollection.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/time/DateTime.h"

namespace Quorvane::save {

// The fields of one save table, and the Record type they map (specialised in SaveFields.h):
//   using Record = ...;  static auto Fields();  and, for a record made in a list without a default
//   constructor, static <list element> New();
template <class Table>
struct SaveFields;

template <class Table>
using RecordOf = typename SaveFields<Table>::Record;

// A member reached through a getter and a setter (a container's plain values), read and set like a cell.
template <class Owner, class Getter, class Setter>
class GetSet final {
 public:
  GetSet(Owner& owner, Getter get, Setter set) : owner_(owner), get_(get), set_(set) {}
  auto Value() const { return (owner_.*get_)(); }
  template <class V>
  void SetValue(V value) const {
    (owner_.*set_)(std::move(value));
  }

 private:
  Owner& owner_;
  Getter get_;
  Setter set_;
};

namespace detail {

template <class T>
struct IsReactiveCollection : std::false_type {};
template <class T>
struct IsReactiveCollection<engine::ReactiveCollection<T>> : std::true_type {};

template <class M>
concept Cell = requires(const M& m) {
  m.Value();
};

// The value a member holds, a cell's included.
template <class M>
decltype(auto) ValueOf(const M& member) {
  if constexpr (Cell<M>) {
    return member.Value();
  } else {
    return (member);
  }
}
template <class M>
using ValueType = std::decay_t<decltype(ValueOf(std::declval<const M&>()))>;

// Sets a member, through its cell when it is one, so whatever watches the cell hears the change.
template <class M, class V>
void SetMember(M&& member, V value) {
  if constexpr (Cell<std::remove_reference_t<M>>) {
    member.SetValue(std::move(value));
  } else {
    member = std::move(value);
  }
}

// Refills to with the items of from; a list that already holds the same items is left alone, so its
// watchers hear nothing.
template <class T>
void Refill(engine::ReactiveCollection<T>& to, const engine::ReactiveCollection<T>& from) {
  if (std::equal(to.begin(), to.end(), from.begin(), from.end())) return;
  to.Clear();
  for (const T& item : from) to.Add(item);
}

// Copies a member's value; lists of shared records share them, as a read only ever replaces a record.
template <class From, class To>
void CopyMember(const From& from, To&& to) {
  using M = std::remove_cvref_t<To>;
  if constexpr (IsReactiveCollection<M>::value) {
    Refill(to, from);
  } else {
    SetMember(std::forward<To>(to), ValueOf(from));
  }
}

// The saved form of a plain value: a date is its ticks.
template <class V>
auto ToSaved(const V& value) {
  if constexpr (std::is_same_v<V, engine::DateTime>) {
    return value.Ticks();
  } else {
    return value;
  }
}
template <class V, class S>
V FromSaved(S saved) {
  if constexpr (std::is_same_v<V, engine::DateTime>) {
    return engine::DateTime(saved);
  } else {
    return static_cast<V>(saved);
  }
}

template <class Record, class Ref>
decltype(auto) Member(Record& record, const Ref& ref) {
  if constexpr (std::is_member_object_pointer_v<Ref>) {
    return (record.*ref);
  } else {
    return ref(record);
  }
}

// What a field that stores nothing builds; the table skips it.
struct Nothing {};

}  // namespace detail

// The record itself, for a table whose fields live on the record of the table above it.
struct Self {
  template <class R>
  R& operator()(R& record) const {
    return record;
  }
};

// A scalar or a date, written as it is and read back as it was.
struct Plain {
  template <class M>
  auto Write(flatbuffers::FlatBufferBuilder&, const M& member) const {
    return detail::ToSaved(detail::ValueOf(member));
  }
  template <class S, class M>
  bool Read(S saved, M&& member) const {
    detail::SetMember(member, detail::FromSaved<detail::ValueType<std::remove_cvref_t<M>>>(saved));
    return true;
  }
  template <class M, class To>
  void Copy(const M& from, To&& to) const {
    detail::CopyMember(from, std::forward<To>(to));
  }
};

// A list of ints, always stored (empty too); a read keeps every entry, repeats included.
struct Ints {
  flatbuffers::Offset<flatbuffers::Vector<int32_t>> Write(flatbuffers::FlatBufferBuilder& fbb,
                                                          const std::vector<int32_t>& member) const {
    return fbb.CreateVector(member);
  }
  bool Read(const flatbuffers::Vector<int32_t>* saved, std::vector<int32_t>& member) const {
    member.clear();
    if (saved != nullptr) member.assign(saved->begin(), saved->end());
    return true;
  }
  void Copy(const std::vector<int32_t>& from, std::vector<int32_t>& to) const { to = from; }
};

template <class Table>
flatbuffers::Offset<Table> BuildTable(flatbuffers::FlatBufferBuilder& fbb, const RecordOf<Table>& record);
template <class Table>
bool ReadTable(const Table& table, RecordOf<Table>& record);
template <class Table>
void CopyTable(const RecordOf<Table>& from, RecordOf<Table>& to);

// A nested table whose fields live on a record the member gives; always written. A save without it keeps
// the record as it was, unless the table is required (named): then the save is refused.
template <class Table>
struct Nested {
  const char* requiredName = nullptr;

  template <class M>
  flatbuffers::Offset<Table> Write(flatbuffers::FlatBufferBuilder& fbb, const M& member) const {
    return BuildTable<Table>(fbb, member);
  }
  template <class M>
  bool Read(const Table* saved, M& member) const {
    if (saved == nullptr) return requiredName == nullptr || RefuseMissing(requiredName);
    return ReadTable<Table>(*saved, member);
  }
  template <class M>
  void Copy(const M& from, M& to) const {
    CopyTable<Table>(from, to);
  }

 private:
  static bool RefuseMissing(const char* name);
};

// A list of records, each one a table; left out of the buffer when it is empty. A read replaces the
// list's records with new ones.
template <class Table>
struct TableList {
  template <class List>
  flatbuffers::Offset<flatbuffers::Vector<flatbuffers::Offset<Table>>> Write(flatbuffers::FlatBufferBuilder& fbb,
                                                                             const List& list) const {
    std::vector<flatbuffers::Offset<Table>> items;
    for (const auto& item : list) items.push_back(BuildTable<Table>(fbb, Deref(item)));
    return items.empty() ? flatbuffers::Offset<flatbuffers::Vector<flatbuffers::Offset<Table>>>()
                         : fbb.CreateVector(items);
  }
  template <class List>
  bool Read(const flatbuffers::Vector<flatbuffers::Offset<Table>>* saved, List& list) const {
    Clear(list);
    if (saved == nullptr) return true;
    for (const Table* table : *saved) {
      auto item = NewItem<std::remove_cvref_t<decltype(*list.begin())>>();
      if (!ReadTable<Table>(*table, Deref(item))) return false;
      Append(list, std::move(item));
    }
    return true;
  }
  template <class List>
  void Copy(const List& from, List& to) const {
    detail::CopyMember(from, to);
  }

 private:
  template <class Item>
  static auto& Deref(Item& item) {
    if constexpr (requires { *item; }) {
      return *item;
    } else {
      return item;
    }
  }
  template <class Item>
  static Item NewItem() {
    if constexpr (requires { SaveFields<Table>::New(); }) {
      return SaveFields<Table>::New();
    } else if constexpr (requires { typename Item::element_type; }) {
      return std::make_shared<typename Item::element_type>();
    } else {
      return Item{};
    }
  }
  template <class List>
  static void Clear(List& list) {
    if constexpr (detail::IsReactiveCollection<List>::value) {
      list.Clear();
    } else {
      list.clear();
    }
  }
  template <class List, class Item>
  static void Append(List& list, Item item) {
    if constexpr (detail::IsReactiveCollection<List>::value) {
      list.Add(std::move(item));
    } else {
      list.push_back(std::move(item));
    }
  }
};

// A field the game neither writes nor reads; declared so the schema's every field is accounted for.
struct Unused {
  template <class M>
  detail::Nothing Write(flatbuffers::FlatBufferBuilder&, const M&) const {
    return {};
  }
  template <class S, class M>
  bool Read(const S&, const M&) const {
    return true;
  }
  template <class M>
  void Copy(const M&, const M&) const {}
};

// One declared field: the generated accessor and setter, the member and the codec.
template <class Table, class Saved, class Builder, class Param, class Ref, class Codec>
struct SaveField {
  using TableType = Table;
  using CodecType = Codec;

  Saved (Table::*read)() const;
  void (Builder::*add)(Param);
  Ref ref;
  Codec codec;

  template <class Record>
  auto Write(flatbuffers::FlatBufferBuilder& fbb, const Record& record) const {
    return codec.Write(fbb, detail::Member(record, ref));
  }
  template <class Value>
  void Add(Builder& builder, const Value& value) const {
    if constexpr (!std::is_same_v<Value, detail::Nothing>) (builder.*add)(value);
  }
  template <class Record>
  bool Read(const Table& table, Record& record) const {
    return codec.Read((table.*read)(), detail::Member(record, ref));
  }
  template <class Record>
  void Copy(const Record& from, Record& to) const {
    codec.Copy(detail::Member(from, ref), detail::Member(to, ref));
  }
};

// The member comes last, so a function reaching it reads as the end of the line.
template <class Table, class Saved, class Builder, class Param, class Codec, class Ref>
constexpr auto Field(Saved (Table::*read)() const, void (Builder::*add)(Param), Codec codec, Ref ref) {
  return SaveField<Table, Saved, Builder, Param, Ref, Codec>{read, add, ref, codec};
}
template <class Table, class Saved, class Builder, class Param, class Ref>
constexpr auto Field(Saved (Table::*read)() const, void (Builder::*add)(Param), Ref ref) {
  return Field(read, add, Plain{}, ref);
}

template <class Table, class Saved, class Builder, class Param>
constexpr auto UnusedField(Saved (Table::*read)() const, void (Builder::*add)(Param)) {
  return SaveField<Table, Saved, Builder, Param, Self, Unused>{read, add, Self{}, Unused{}};
}

namespace detail {

template <class Table, class Fields, size_t... I>
flatbuffers::Offset<Table> BuildFields(flatbuffers::FlatBufferBuilder& fbb, const RecordOf<Table>& record,
                                       const Fields& fields, std::index_sequence<I...>) {
  // A braced list runs its parts in order, so the children land in the declared order.
  const std::tuple saved{std::get<I>(fields).Write(fbb, record)...};
  typename Table::Builder builder(fbb);
  (std::get<I>(fields).Add(builder, std::get<I>(saved)), ...);
  return builder.Finish();
}

}  // namespace detail

template <class Table>
flatbuffers::Offset<Table> BuildTable(flatbuffers::FlatBufferBuilder& fbb, const RecordOf<Table>& record) {
  const auto fields = SaveFields<Table>::Fields();
  return detail::BuildFields<Table>(fbb, record, fields,
                                    std::make_index_sequence<std::tuple_size_v<decltype(fields)>>());
}

template <class Table>
bool ReadTable(const Table& table, RecordOf<Table>& record) {
  return std::apply([&](const auto&... field) { return (field.Read(table, record) && ...); },
                    SaveFields<Table>::Fields());
}

template <class Table>
void CopyTable(const RecordOf<Table>& from, RecordOf<Table>& to) {
  std::apply([&](const auto&... field) { (field.Copy(from, to), ...); }, SaveFields<Table>::Fields());
}

// Logs why a save cannot be taken; answers false.
bool Refuse(std::string_view why);

template <class Table>
bool Nested<Table>::RefuseMissing(const char* name) {
  return Refuse(std::string("it has no ") + name);
}

}  // namespace Quorvane::save
