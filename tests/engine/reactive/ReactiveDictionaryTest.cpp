/*
 * Checks that an observable dictionary tells its observers exactly what an edit did. As each case
 * runs on a recorder that starts with two entries, the expected text lines describe that one edit.
 * Adding and setting differ on a key that is present: the first is refused, the second replaces
 * the value. The remaining tests cover lookups, the warning for a refused add, and an observer
 * that removes an entry while others are still being told about it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/reactive/ReactiveDictionary.h"

namespace engine {

namespace {

using Stock = ReactiveDictionary<int, std::string>;

// A dictionary holding 1:a and 2:b with every event written down as text.
struct RecordedStock {
  Stock stock;
  std::vector<std::string> events;
  // Has to stay the last member, so that the callbacks are released before the dictionary and the
  // events are destroyed.
  SubscriptionBag bag;

  RecordedStock() {
    // Both entries go in before the subscriptions, which keeps their add events out of the record.
    stock.Add(1, "a");
    stock.Add(2, "b");
    bag.Add(stock.ObserveAdd([this](int k, const std::string& v) { Write("add", k, v); }));
    bag.Add(stock.ObserveRemove([this](int k, const std::string& v) { Write("remove", k, v); }));
    bag.Add(stock.ObserveReplace(
        [this](int k, const std::string& o, const std::string& n) { Write("replace", k, o + ">" + n); }));
    bag.Add(stock.ObserveReset([this] { events.push_back("reset"); }));
    bag.Add(stock.ObserveCountChanged([this](size_t n) { events.push_back("count " + std::to_string(n)); }));
  }
  void Write(const char* what, int k, const std::string& v) {
    events.push_back(std::string(what) + " " + std::to_string(k) + " " + v);
  }
  // Expected contents are listed by ascending key, since that is the order of iteration: a new key
  // 0 comes before 1 and 2.
  std::vector<std::pair<int, std::string>> Contents() const { return {stock.begin(), stock.end()}; }
};

struct EditCase {
  const char* name;
  // Returns nothing, so an edit with a result worth checking does so inside its own lambda.
  std::function<void(Stock&)> edit;
  std::vector<std::string> expectedEvents;
  std::vector<std::pair<int, std::string>> expectedContents;
  friend void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }
};

}  // namespace

class ReactiveDictionaryEdits : public ::testing::TestWithParam<EditCase> {};

TEST_P(ReactiveDictionaryEdits, ReportExactlyWhatChanged) {
  const EditCase& c = GetParam();
  RecordedStock r;
  c.edit(r.stock);
  EXPECT_EQ(r.events, c.expectedEvents);
  EXPECT_EQ(r.Contents(), c.expectedContents);
}

// A refused add and a missing key must leave no event at all. Setting sends "replace" for a key
// that is present, without a count, and "add" with a count for a new one. RemoveByKeyHeldInside
// takes its key from the entry that is about to go, and the event must still report key 1 and
// value "a" after the removal.
INSTANTIATE_TEST_SUITE_P(
    AllEdits, ReactiveDictionaryEdits,
    ::testing::Values(
        EditCase{"AddNewKey",
                 [](Stock& s) { EXPECT_TRUE(s.Add(3, "c")); },
                 {"add 3 c", "count 3"},
                 {{1, "a"}, {2, "b"}, {3, "c"}}},
        EditCase{"AddPresentKeyKeepsOldValue", [](Stock& s) { EXPECT_FALSE(s.Add(1, "z")); }, {}, {{1, "a"}, {2, "b"}}},
        EditCase{"SetPresentKeyReplaces", [](Stock& s) { s.Set(1, "z"); }, {"replace 1 a>z"}, {{1, "z"}, {2, "b"}}},
        EditCase{
            "SetNewKeyAdds", [](Stock& s) { s.Set(0, "c"); }, {"add 0 c", "count 3"}, {{0, "c"}, {1, "a"}, {2, "b"}}},
        EditCase{"Remove", [](Stock& s) { EXPECT_TRUE(s.Remove(2)); }, {"remove 2 b", "count 1"}, {{1, "a"}}},
        EditCase{"RemoveMissing", [](Stock& s) { EXPECT_FALSE(s.Remove(9)); }, {}, {{1, "a"}, {2, "b"}}},
        EditCase{"RemoveByKeyHeldInside",
                 [](Stock& s) { EXPECT_TRUE(s.Remove(s.begin()->first)); },
                 {"remove 1 a", "count 1"},
                 {{2, "b"}}},
        EditCase{"Clear", [](Stock& s) { s.Clear(); }, {"reset", "count 0"}, {}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(ReactiveDictionary, LooksUpValuesByKey) {
  Stock stock;
  stock.Add(7, "gem");
  // A recognisable start value shows that a failed lookup leaves the output alone.
  std::string out = "untouched";
  EXPECT_FALSE(stock.TryGetValue(8, out));
  EXPECT_EQ(out, "untouched");
  EXPECT_TRUE(stock.TryGetValue(7, out));
  EXPECT_EQ(out, "gem");
  EXPECT_TRUE(stock.ContainsKey(7));
  EXPECT_EQ(stock.Count(), 1u);
}

TEST(ReactiveDictionary, AddingAPresentKeyIsLogged) {
  LogCapture log;
  Stock stock;
  stock.Add(1, "a");
  stock.Add(1, "b");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "already present"));
}

TEST(ReactiveDictionary, ObserverMayRemoveTheKeyItIsToldAbout) {
  Stock stock;
  std::vector<std::string> heard;
  // Removes the entry from within its own add event, before the second observer has been called.
  Subscription first = stock.ObserveAdd([&](int k, const std::string&) { stock.Remove(k); });
  Subscription second =
      stock.ObserveAdd([&](int k, const std::string& v) { heard.push_back(std::to_string(k) + " " + v); });
  stock.Add(4, "material");
  // The second observer must still receive the key and the text, although the entry no longer
  // exists.
  EXPECT_EQ(heard, (std::vector<std::string>{"4 material"}));
  EXPECT_EQ(stock.Count(), 0u);
}

}  // namespace engine
