/*
 * Makes, serialises, reads back and inspects save buffers. Full expands the SaveFields list at
 * compile time, picks each field's value by its codec and passes the finished buffer through Read
 * to get plain objects. Build packs such objects into a buffer again. MissingFields walks a buffer
 * by the schema's type table instead of the field list, which is how a field absent from the list
 * comes to light.
 */
#include "tests/support/UserDataSample.h"

#include <flatbuffers/minireflect.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "data/save/SaveFields.h"
#include "data/schema/UserData_generated.h"

namespace Quorvane {

namespace {

using flatbuffers::FlatBufferBuilder;
using flatbuffers::Offset;

// Distinct values, none of them a field's default (0 or 1), so a field read from the wrong slot shows.
class Values final {
 public:
  int32_t Next() { return next_++; }

 private:
  int32_t next_ = 11;
};

// Tells whether Codec is an instance of the template Kind. The matching case also exposes the
// argument, so Is<save::Nested<T>, save::Nested>::TableType is T.
template <class Codec, template <class> class Kind>
struct Is : std::false_type {};
template <class Table, template <class> class Kind>
struct Is<Kind<Table>, Kind> : std::true_type {
  using TableType = Table;
};

// A table that stores no field, whose accessors give the schema's defaults.
template <class Table>
const Table& EmptyTable() {
  // Static because the returned reference points into these bytes; each table type builds its own
  // buffer once, on first use.
  static const std::vector<uint8_t> bytes = [] {
    FlatBufferBuilder fbb;
    typename Table::Builder builder(fbb);
    fbb.Finish(builder.Finish());
    return std::vector<uint8_t>(fbb.GetBufferPointer(), fbb.GetBufferPointer() + fbb.GetSize());
  }();
  return *flatbuffers::GetRoot<Table>(bytes.data());
}

// Declared ahead because SampleTable reaches itself again through SampleValue and SampleList. A
// table that contained itself would never stop recursing.
template <class Table>
Offset<Table> SampleTable(FlatBufferBuilder& fbb, Values& v, int count);

template <class Table>
Offset<flatbuffers::Vector<Offset<Table>>> SampleList(FlatBufferBuilder& fbb, Values& v, int count) {
  std::vector<Offset<Table>> items;
  // The same count goes down to inner lists, so sizes multiply: with count 2, a list inside a
  // list's items has 2 entries in each of 2 items, 4 in all.
  for (int i = 0; i < count; ++i) items.push_back(SampleTable<Table>(fbb, v, count));
  return fbb.CreateVector(items);
}

// A value for one declared field that its codec reads as it is.
template <class Field>
auto SampleValue(FlatBufferBuilder& fbb, Values& v, int count, const Field& field) {
  using Codec = typename Field::CodecType;
  using Saved = std::remove_cv_t<decltype((EmptyTable<typename Field::TableType>().*field.read)())>;
  // Codecs are tested before the stored type because they can demand a certain form of text or
  // list that the type alone does not show. Only fields matching no codec case fall through to the
  // bool and integer cases.
  if constexpr (Is<Codec, save::Nested>::value) {
    return SampleTable<typename Is<Codec, save::Nested>::TableType>(fbb, v, count);
  } else if constexpr (Is<Codec, save::TableList>::value) {
    return SampleList<typename Is<Codec, save::TableList>::TableType>(fbb, v, count);
  } else if constexpr (Is<Codec, save::KeyedList>::value) {
    return SampleList<typename Is<Codec, save::KeyedList>::TableType>(fbb, v, count);
  } else if constexpr (std::is_base_of_v<save::Ints, Codec>) {
    std::vector<int32_t> ids;
    for (int i = 0; i < count; ++i) ids.push_back(v.Next());
    return fbb.CreateVector(ids);
  } else if constexpr (std::is_same_v<Codec, save::WholeNumber>) {
    // Longer than any machine integer; below 0 where the codec keeps such a value.
    return fbb.CreateString(field.codec.notBelowZero ? "1234567890123456789012345678901234567890"
                                                     : "-98765432109876543210" + std::to_string(v.Next()));
  } else if constexpr (std::is_same_v<Codec, save::Joined>) {
    std::string text;
    // With count 2 and 11 as the next value this gives "key11;key12".
    for (int i = 0; i < count; ++i) text += (i > 0 ? ";key" : "key") + std::to_string(v.Next());
    return fbb.CreateString(text);
  } else if constexpr (std::is_same_v<Codec, save::LanguageName>) {
    return fbb.CreateString("en");  // not the new player's language
  } else if constexpr (std::is_same_v<Codec, save::KeyText>) {
    return fbb.CreateString("key" + std::to_string(v.Next()));
  } else if constexpr (std::is_same_v<Saved, bool>) {
    // The opposite of the schema's default, since the builder leaves out a scalar equal to its
    // default and the field would then count as missing.
    return !(EmptyTable<typename Field::TableType>().*field.read)();
  } else if constexpr (std::is_same_v<Saved, int64_t>) {
    return int64_t{638'000'000'000'000'000} + v.Next();  // a date in ticks, or a long id
  } else {
    // A field of a type not handled above stops the build here instead of getting an unsuitable
    // value.
    static_assert(std::is_same_v<Saved, int32_t>, "a sample value for this field's type is missing");
    return v.Next();
  }
}

template <class Table, class Fields, size_t... I>
Offset<Table> SampleFields(FlatBufferBuilder& fbb, Values& v, int count, const Fields& fields,
                           std::index_sequence<I...>) {
  // Every value is made before the table builder opens, because FlatBuffers cannot create a
  // string, vector or other table while one is under construction. The braces also fix
  // left-to-right evaluation, so numbers are handed out in field order.
  const std::tuple values{SampleValue(fbb, v, count, std::get<I>(fields))...};
  typename Table::Builder builder(fbb);
  ((builder.*std::get<I>(fields).add)(std::get<I>(values)), ...);
  return builder.Finish();
}

template <class Table>
Offset<Table> SampleTable(FlatBufferBuilder& fbb, Values& v, int count) {
  const auto fields = save::SaveFields<Table>::Fields();
  return SampleFields<Table>(fbb, v, count, fields, std::make_index_sequence<std::tuple_size_v<decltype(fields)>>());
}

// Recurses with the path so far as prefix. List items share one "[]." path, so a field absent from
// three items is listed three times.
void CollectMissing(const flatbuffers::Table* table, const flatbuffers::TypeTable* type, const std::string& path,
                    std::vector<std::string>& missing) {
  for (size_t i = 0; i < type->num_elems; ++i) {
    const flatbuffers::TypeCode code = type->type_codes[i];
    const std::string name = path + type->names[i];
    const auto field = flatbuffers::FieldIndexToOffset(static_cast<flatbuffers::voffset_t>(i));
    if (!table->CheckField(field)) {
      missing.push_back(name);
      // An absent table is reported once under its own name; its inner fields are not listed.
      continue;
    }
    if (code.is_repeating) {
      // A FlatBuffers vector begins with its length whatever it holds, so viewing it as bytes is
      // enough to read the size.
      const auto* list = table->GetPointer<const flatbuffers::Vector<uint8_t>*>(field);
      if (list->size() == 0) missing.push_back(name + " (empty list)");
    }
    if (code.base_type != flatbuffers::ET_SEQUENCE) continue;
    const flatbuffers::TypeTable* nested = type->type_refs[code.sequence_ref]();
    if (code.is_repeating) {
      const auto* list = table->GetPointer<const flatbuffers::Vector<flatbuffers::Offset<flatbuffers::Table>>*>(field);
      for (const flatbuffers::Table* item : *list) CollectMissing(item, nested, name + "[].", missing);
    } else {
      CollectMissing(table->GetPointer<const flatbuffers::Table*>(field), nested, name + ".", missing);
    }
  }
}

}  // namespace

UserDataSample UserDataSample::Full(int count) {
  Values v;
  FlatBufferBuilder fbb(1);
  // A count of 0 or less is raised to 1, as an empty list would be reported by MissingFields.
  Data::FinishUserDataBuffer(fbb, SampleTable<Data::UserData>(fbb, v, std::max(count, 1)));
  return Read(*Data::GetUserData(fbb.GetBufferPointer()));
}

// Unpacking copies texts and lists into the sample's own objects, so the result outlives the
// buffer. Full depends on this, as its builder is destroyed on return.
UserDataSample UserDataSample::Read(const Data::UserData& root) {
  UserDataSample sample;
  // The sample's tables are the game's under another namespace: the same layout over the same bytes.
  reinterpret_cast<const SampleData::UserData*>(&root)->UnPackTo(&sample);
  return sample;
}

std::vector<uint8_t> UserDataSample::Build() const {
  FlatBufferBuilder fbb(1);
  SampleData::FinishUserDataBuffer(fbb, SampleData::UserData::Pack(fbb, this));
  return {fbb.GetBufferPointer(), fbb.GetBufferPointer() + fbb.GetSize()};
}

std::vector<std::string> UserDataSample::MissingFields(const std::vector<uint8_t>& buffer) {
  std::vector<std::string> missing;
  CollectMissing(flatbuffers::GetRoot<flatbuffers::Table>(buffer.data()), Data::UserDataTypeTable(), "", missing);
  return missing;
}

void PrintTo(const UserDataSample& sample, std::ostream* out) {
  // Goes through Build, so the text shows what would be stored, and fields left out of the buffer
  // do not appear.
  const std::vector<uint8_t> buffer = sample.Build();
  *out << flatbuffers::FlatBufferToString(buffer.data(), Data::UserDataTypeTable());
}

}  // namespace Quorvane
