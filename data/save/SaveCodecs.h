#pragma once
// The save's own encodings and read rules, as codecs of SaveField: how a field is written, what a read
// makes of a value no path of the game makes (a clamp with a warning, a default), and which content
// refuses a save (a refusal is logged with its reason). Each codec writes and copies its member plainly
// unless it says otherwise.

#include <flatbuffers/flatbuffers.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/Config.h"
#include "data/save/SaveField.h"
#include "engine/bigint/BigInteger.h"
#include "engine/reactive/ReactiveCollection.h"
#include "engine/reactive/ReactiveProperty.h"

namespace Quorvane {
class StageData;
}

namespace Quorvane::save {

// A balance no path of the game takes below 0: a saved one below 0 is a damaged value, read as 0 with a
// warning naming the balance.
struct NotBelowZero : Plain {
  const char* name;
  bool Read(int32_t saved, engine::ReactiveProperty<int32_t>& member) const;
};

// A whole number of any size as decimal text; a save without one, or with text that is no whole number,
// is refused. With notBelowZero, a value below 0 is read as 0 with a warning.
struct WholeNumber {
  const char* name;
  bool notBelowZero = false;

  flatbuffers::Offset<flatbuffers::String> Write(flatbuffers::FlatBufferBuilder& fbb,
                                                 const engine::ReactiveProperty<engine::BigInteger>& member) const;
  bool Read(const flatbuffers::String* saved, engine::ReactiveProperty<engine::BigInteger>& member) const;
  void Copy(const engine::ReactiveProperty<engine::BigInteger>& from,
            engine::ReactiveProperty<engine::BigInteger>& to) const;
};

// A list of keys as one text, the keys joined with ';'. Empty keys between two separators are kept, so a
// list reads back as it was written; an absent or empty text is an empty list.
struct Joined {
  flatbuffers::Offset<flatbuffers::String> Write(flatbuffers::FlatBufferBuilder& fbb,
                                                 const std::vector<std::string>& member) const;
  flatbuffers::Offset<flatbuffers::String> Write(flatbuffers::FlatBufferBuilder& fbb,
                                                 const engine::ReactiveCollection<std::string>& member) const;
  bool Read(const flatbuffers::String* saved, std::vector<std::string>& member) const;
  bool Read(const flatbuffers::String* saved, engine::ReactiveCollection<std::string>& member) const;
  template <class M>
  void Copy(const M& from, M& to) const {
    detail::CopyMember(from, to);
  }
};

// The language as the name of its Config::Language member, read in any letter case; a save without a
// language the game knows is refused.
struct LanguageName {
  flatbuffers::Offset<flatbuffers::String> Write(flatbuffers::FlatBufferBuilder& fbb,
                                                 const Config::Language& member) const;
  bool Read(const flatbuffers::String* saved, Config::Language& member) const;
  void Copy(const Config::Language& from, Config::Language& to) const { to = from; }
};

// The player's id: a save without one (0) gets a new id, which reaches the file with the next save.
struct NewIdIfZero : Plain {
  bool Read(int64_t saved, int64_t& member) const;
};

// The newest stage. A saved stage the stage table does not have is read as the nearest stage it has (the
// lower one of two as near), with a warning, so a save from a longer stage list keeps the player's
// progress; StageData::SetStageIdx takes it.
struct StageNumber {
  int32_t Write(flatbuffers::FlatBufferBuilder& fbb, const StageData& member) const;
  bool Read(int32_t saved, StageData& member) const;
  void Copy(const StageData& from, StageData& to) const;
};

// A value the save keeps for other readers: written, never read.
struct WrittenOnly {
  int32_t Write(flatbuffers::FlatBufferBuilder&, const engine::ReactiveProperty<int32_t>& member) const {
    return member.Value();
  }
  bool Read(int32_t, const engine::ReactiveProperty<int32_t>&) const { return true; }
  void Copy(const engine::ReactiveProperty<int32_t>&, const engine::ReactiveProperty<int32_t>&) const {}
};

// A list of ids where a repeat means nothing: a read keeps the first of each id, in the saved order.
struct DistinctInts : Ints {
  bool Read(const flatbuffers::Vector<int32_t>* saved, std::vector<int32_t>& member) const;
};

// The key of a keyed record (of what); a record without one refuses the save.
struct KeyText {
  const char* of;
  flatbuffers::Offset<flatbuffers::String> Write(flatbuffers::FlatBufferBuilder& fbb, const std::string& member) const {
    return fbb.CreateString(member);
  }
  bool Read(const flatbuffers::String* saved, std::string& member) const;
  void Copy(const std::string& from, std::string& to) const { to = from; }
};

bool RefuseRepeat(const char* of, const std::string& key);

// Records keyed by their text (of what), each one a table, in key order; left out when there are none. A
// key that occurs twice refuses the save.
template <class Table>
struct KeyedList {
  using Map = std::map<std::string, int32_t, std::less<>>;
  const char* of;

  flatbuffers::Offset<flatbuffers::Vector<flatbuffers::Offset<Table>>> Write(flatbuffers::FlatBufferBuilder& fbb,
                                                                             const Map& member) const {
    std::vector<flatbuffers::Offset<Table>> items;
    for (const auto& [key, value] : member) items.push_back(BuildTable<Table>(fbb, RecordOf<Table>{key, value}));
    return items.empty() ? flatbuffers::Offset<flatbuffers::Vector<flatbuffers::Offset<Table>>>()
                         : fbb.CreateVector(items);
  }
  bool Read(const flatbuffers::Vector<flatbuffers::Offset<Table>>* saved, Map& member) const {
    member.clear();
    if (saved == nullptr) return true;
    for (const Table* table : *saved) {
      RecordOf<Table> item;
      if (!ReadTable<Table>(*table, item)) return false;
      if (!member.emplace(item.first, item.second).second) return RefuseRepeat(of, item.first);
    }
    return true;
  }
  void Copy(const Map& from, Map& to) const { to = from; }
};

}  // namespace Quorvane::save
