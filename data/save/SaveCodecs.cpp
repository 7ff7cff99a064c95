/*
 * Converts members of the player store to FlatBuffers values and back, and settles what happens to
 * saved values that do not fit. A read corrects the value, takes it as it is, or calls Refuse,
 * whose false ends the ReadTable walk. Reads write straight into the member they are given, so
 * fields read before a refusal stay changed in that record; SaveDataMapper::Fill reads into a
 * scratch store for that reason. SaveField calls a codec by its concrete type, so a Read here
 * hides the one inherited from Plain or Ints without any virtual call.
 */
#include "data/save/SaveCodecs.h"

#include <cstdlib>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_set>

#include "core/QvUtility.h"
#include "data/Rows.h"
#include "data/StageData.h"
#include "data/tables/StageInfoData.h"
#include "engine/log/Log.h"

namespace Quorvane::save {

namespace {

template <class Range>
std::string JoinedText(const Range& items) {
  std::string text;
  bool first = true;
  for (const std::string& item : items) {
    // The flag, not an empty text, decides on the separator, so a leading empty item still counts:
    // "" and "a" give ";a".
    if (!first) text += ';';
    text += item;
    first = false;
  }
  return text;
}

// Empty items between two separators are kept, so a key list reads back as it was written.
template <class Add>
void Split(const flatbuffers::String* saved, Add add) {
  // Without this an empty text would yield one empty item, where an empty list is meant.
  if (saved == nullptr || saved->size() == 0) return;
  const std::string_view text = saved->string_view();
  size_t start = 0;
  while (true) {
    const size_t end = text.find(';', start);
    // "a;;b" gives "a", "" and "b"; "a;" gives "a" and "", as start may equal the text's length,
    // which substr allows.
    add(std::string(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start)));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
}

// The stage a saved stage number stands for: itself when the table has it, otherwise the nearest stage the
// table has (the lower one of two as near).
int32_t NearestStage(int32_t saved) {
  const std::span<const StageInfoData> stages = Rows::Stages();
  if (stages.empty()) return saved;  // SetStageIdx says why it keeps its stage
  if (saved >= 1 && Rows::Stage(saved) != nullptr) return saved;
  int32_t nearest = 0;
  int64_t distance = 0;
  for (const StageInfoData& row : stages) {
    if (row.stage < 1) continue;
    // The difference is taken in 64 bits: from stage 10 to a saved -2147483648 it is 2147483658,
    // too large for int32_t.
    const int64_t d = std::abs(static_cast<int64_t>(row.stage) - saved);
    // The tie rule makes the answer independent of row order: with stages 3 and 5, a saved 4 is 1
    // away from both and gives 3.
    if (nearest == 0 || d < distance || (d == distance && row.stage < nearest)) {
      nearest = row.stage;
      distance = d;
    }
  }
  if (nearest == 0) return saved;
  engine::Log::Warning("SaveDataMapper: the saved stage {} is not in the stage table; stage {} is taken", saved,
                       nearest);
  return nearest;
}

}  // namespace

bool Refuse(std::string_view why) {
  engine::Log::Error("SaveDataMapper: the save cannot be taken: {}", why);
  return false;
}

bool RefuseRepeat(const char* of, const std::string& key) {
  return Refuse(std::string("the ") + of + " " + key + " occurs twice");
}

bool NotBelowZero::Read(int32_t saved, engine::ReactiveProperty<int32_t>& member) const {
  if (saved < 0) {
    engine::Log::Warning("SaveDataMapper: the saved {} {} is below 0; read as 0", name, saved);
    saved = 0;
  }
  member.SetValue(saved);
  return true;
}

flatbuffers::Offset<flatbuffers::String> WholeNumber::Write(
    flatbuffers::FlatBufferBuilder& fbb, const engine::ReactiveProperty<engine::BigInteger>& member) const {
  return fbb.CreateString(member.Value().ToString());
}

bool WholeNumber::Read(const flatbuffers::String* saved, engine::ReactiveProperty<engine::BigInteger>& member) const {
  // An absent text and one that does not parse both leave value empty, so one check refuses
  // either.
  std::optional<engine::BigInteger> value =
      saved != nullptr ? engine::BigInteger::Parse(saved->string_view()) : std::nullopt;
  if (!value) return Refuse(std::string("its ") + name + " is missing or not a whole number");
  if (notBelowZero && *value < engine::BigInteger(0)) {
    engine::Log::Warning("SaveDataMapper: the saved {} {} is below 0; read as 0", name, value->ToString());
    value = engine::BigInteger(0);
  }
  member.SetValue(*value);
  return true;
}

void WholeNumber::Copy(const engine::ReactiveProperty<engine::BigInteger>& from,
                       engine::ReactiveProperty<engine::BigInteger>& to) const {
  to.SetValue(from.Value());
}

flatbuffers::Offset<flatbuffers::String> Joined::Write(flatbuffers::FlatBufferBuilder& fbb,
                                                       const std::vector<std::string>& member) const {
  return fbb.CreateString(JoinedText(member));
}

flatbuffers::Offset<flatbuffers::String> Joined::Write(flatbuffers::FlatBufferBuilder& fbb,
                                                       const engine::ReactiveCollection<std::string>& member) const {
  return fbb.CreateString(JoinedText(member));
}

bool Joined::Read(const flatbuffers::String* saved, std::vector<std::string>& member) const {
  // Cleared first, so an absent text empties the list instead of leaving old keys.
  member.clear();
  Split(saved, [&](std::string key) { member.push_back(std::move(key)); });
  return true;
}

bool Joined::Read(const flatbuffers::String* saved, engine::ReactiveCollection<std::string>& member) const {
  member.Clear();
  Split(saved, [&](std::string key) { member.Add(std::move(key)); });
  return true;
}

flatbuffers::Offset<flatbuffers::String> LanguageName::Write(flatbuffers::FlatBufferBuilder& fbb,
                                                             const Config::Language& member) const {
  return fbb.CreateString(Config::NameOf(member));
}

bool LanguageName::Read(const flatbuffers::String* saved, Config::Language& member) const {
  const std::optional<Config::Language> language =
      saved != nullptr ? Config::ParseLanguage(saved->string_view()) : std::nullopt;
  if (!language) {
    return Refuse("its language " + (saved != nullptr ? saved->str() : "(none)") + " is not one the game knows");
  }
  member = *language;
  return true;
}

bool NewIdIfZero::Read(int64_t saved, int64_t& member) const {
  // Fill runs this once, on the scratch store, and the new id reaches the real store through Copy,
  // so both hold the same one.
  member = saved != 0 ? saved : QvUtility::GetUUID();
  return true;
}

int32_t StageNumber::Write(flatbuffers::FlatBufferBuilder&, const StageData& member) const { return member.StageIdx; }

bool StageNumber::Read(int32_t saved, StageData& member) const {
  member.SetStageIdx(NearestStage(saved));
  return true;
}

// Assigns the field of the record it is given, without SetStageIdx, which works on the active
// container.
void StageNumber::Copy(const StageData& from, StageData& to) const { to.StageIdx = from.StageIdx; }

// A set makes it linear in long weapon lists.
bool DistinctInts::Read(const flatbuffers::Vector<int32_t>* saved, std::vector<int32_t>& member) const {
  member.clear();
  if (saved == nullptr) return true;
  std::unordered_set<int32_t> seen;
  seen.reserve(saved->size());
  for (int32_t id : *saved) {
    // The set only answers whether an id is new; the vector keeps the order, so 3, 1, 3, 2 becomes
    // 3, 1, 2.
    if (seen.insert(id).second) member.push_back(id);
  }
  return true;
}

bool KeyText::Read(const flatbuffers::String* saved, std::string& member) const {
  // Only an absent key refuses; an empty one is taken as a key.
  if (saved == nullptr) return Refuse(std::string("a ") + of + " has no key");
  member = saved->str();
  return true;
}

}  // namespace Quorvane::save
