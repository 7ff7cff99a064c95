/*
 * Checks that an observable list reports each edit exactly and in order. A recorder turns every
 * event into a line of text, and a table of edits compares those lines and the final contents with
 * what is expected. Further tests cover rejected indexes, clearing an empty list, and observers
 * that edit the list from inside a notification.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/reactive/ReactiveCollection.h"

namespace engine {

namespace {

using Items = ReactiveCollection<std::string>;

// A collection holding a, b, c with every event written down as text.
struct RecordedItems {
  Items items;
  std::vector<std::string> events;
  // Declared last and so destroyed first: the subscriptions end before the list and the event log
  // they write to are gone.
  SubscriptionBag bag;

  RecordedItems() {
    // Filled before anyone subscribes, so the events of a test start with its own edit. The
    // callbacks capture this, so a recorder must not be copied or moved.
    for (const char* v : {"a", "b", "c"}) items.Add(v);
    bag.Add(items.ObserveAdd([this](size_t i, const std::string& v) { Write("add", i, v); }));
    bag.Add(items.ObserveRemove([this](size_t i, const std::string& v) { Write("remove", i, v); }));
    bag.Add(items.ObserveReplace(
        [this](size_t i, const std::string& o, const std::string& n) { Write("replace", i, o + ">" + n); }));
    bag.Add(items.ObserveReset([this] { events.push_back("reset"); }));
    bag.Add(items.ObserveCountChanged([this](size_t n) { events.push_back("count " + std::to_string(n)); }));
  }
  // Gives lines such as "add 3 d"; for a replacement the value holds old and new, as in "replace 1
  // b>x".
  void Write(const char* what, size_t i, const std::string& v) {
    events.push_back(std::string(what) + " " + std::to_string(i) + " " + v);
  }
  std::vector<std::string> Contents() const { return {items.begin(), items.end()}; }
};

struct EditCase {
  const char* name;
  // Returns the result of the edit. Add and Clear are wrapped to return true so that they fit the
  // same signature.
  std::function<bool(Items&)> edit;
  bool expectedResult;
  std::vector<std::string> expectedEvents;
  std::vector<std::string> expectedContents;
  friend void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }
};

}  // namespace

class ReactiveCollectionEdits : public ::testing::TestWithParam<EditCase> {};

TEST_P(ReactiveCollectionEdits, ReportExactlyWhatChanged) {
  const EditCase& c = GetParam();
  RecordedItems r;
  EXPECT_EQ(c.edit(r.items), c.expectedResult);
  // Compares the whole list, so an extra, missing or reordered event fails as well.
  EXPECT_EQ(r.events, c.expectedEvents);
  EXPECT_EQ(r.Contents(), c.expectedContents);
}

// Inserting accepts indexes 0 to 3 in a list of three, as 3 means the end, while removing and
// setting stop at 2. The item event comes before the count event, and a replacement sends no count
// because the size stays the same. The last argument names each test after its case, so the names
// must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    AllEdits, ReactiveCollectionEdits,
    ::testing::Values(
        EditCase{"Add",
                 [](Items& s) {
                   s.Add("d");
                   return true;
                 },
                 true,
                 {"add 3 d", "count 4"},
                 {"a", "b", "c", "d"}},
        EditCase{"InsertFront",
                 [](Items& s) { return s.Insert(0, "z"); },
                 true,
                 {"add 0 z", "count 4"},
                 {"z", "a", "b", "c"}},
        EditCase{"InsertAtEnd",
                 [](Items& s) { return s.Insert(3, "z"); },
                 true,
                 {"add 3 z", "count 4"},
                 {"a", "b", "c", "z"}},
        EditCase{"InsertPastEnd", [](Items& s) { return s.Insert(4, "z"); }, false, {}, {"a", "b", "c"}},
        EditCase{"RemoveAt", [](Items& s) { return s.RemoveAt(1); }, true, {"remove 1 b", "count 2"}, {"a", "c"}},
        EditCase{"RemoveAtPastEnd", [](Items& s) { return s.RemoveAt(3); }, false, {}, {"a", "b", "c"}},
        EditCase{"RemoveValue", [](Items& s) { return s.Remove("c"); }, true, {"remove 2 c", "count 2"}, {"a", "b"}},
        EditCase{"RemoveMissingValue", [](Items& s) { return s.Remove("q"); }, false, {}, {"a", "b", "c"}},
        EditCase{"Set", [](Items& s) { return s.Set(1, "x"); }, true, {"replace 1 b>x"}, {"a", "x", "c"}},
        EditCase{
            "SetEqualStillReplaces", [](Items& s) { return s.Set(0, "a"); }, true, {"replace 0 a>a"}, {"a", "b", "c"}},
        EditCase{"SetPastEnd", [](Items& s) { return s.Set(3, "x"); }, false, {}, {"a", "b", "c"}},
        EditCase{"Clear",
                 [](Items& s) {
                   // Clearing is told as a single reset, without a remove for each item.
                   s.Clear();
                   return true;
                 },
                 true,
                 {"reset", "count 0"},
                 {}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(ReactiveCollection, OutOfRangeIndexIsLoggedAndChangesNothing) {
  LogCapture log;
  Items items;
  EXPECT_FALSE(items.RemoveAt(0));
  // In an empty list only index 0 could be inserted at.
  EXPECT_FALSE(items.Insert(2, "x"));
  EXPECT_FALSE(items.Set(0, "x"));
  EXPECT_FALSE(items.Remove("x"));  // a missing value is not an error
  // One error for each of the three bad indexes.
  EXPECT_EQ(log.Count(LogLevel::Error), 3u);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "remove at 0 of a list of 0"));
  EXPECT_EQ(items.Count(), 0u);
}

TEST(ReactiveCollection, ClearingAnEmptyListResetsWithoutACountChange) {
  Items items;
  std::vector<std::string> events;
  Subscription reset = items.ObserveReset([&] { events.push_back("reset"); });
  Subscription count = items.ObserveCountChanged([&](size_t) { events.push_back("count"); });
  // The count goes from 0 to 0, which is no change, but the reset is still announced.
  items.Clear();
  EXPECT_EQ(events, (std::vector<std::string>{"reset"}));
}

TEST(ReactiveCollection, ObserverMayEditTheListWhileOthersAreTold) {
  Items items;
  std::vector<std::string> heard;
  // The first observer fills the list enough to move its storage; the second must still read its value.
  Subscription first = items.ObserveAdd([&](size_t, const std::string& v) {
    // The nested adds notify both observers again. Reacting to "wave" alone stops the recursion,
    // and the second observer leaves out "filler" for the same events.
    if (v == "wave") {
      for (int i = 0; i < 64; ++i) items.Add("filler");
      items.RemoveAt(0);
    }
  });
  Subscription second = items.ObserveAdd([&](size_t i, const std::string& v) {
    if (v != "filler") heard.push_back(std::to_string(i) + " " + v);
  });
  items.Add("wave");
  // The second observer gets the index and value of the original event, although "wave" has left
  // the list by then.
  EXPECT_EQ(heard, (std::vector<std::string>{"0 wave"}));
  // One "wave" and 64 fillers make 65, and removing the front item leaves 64.
  EXPECT_EQ(items.Count(), 64u);
}

}  // namespace engine
