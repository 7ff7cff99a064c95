/*
 * Checks the event source on its own: delivery in the order of subscribing, release by disposing,
 * by scope or by bag, and changes made while an event is under way. An observer disposed during a
 * delivery is skipped, and one added then waits for the next event. Subscriptions may outlive
 * their subject, and a callback may even destroy it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/reactive/Subject.h"

namespace engine {

TEST(Subject, DeliversInSubscribeOrderUntilDisposed) {
  Subject<int> subject;
  std::vector<std::string> heard;
  Subscription a = subject.Subscribe([&](int v) { heard.push_back("a" + std::to_string(v)); });
  Subscription b = subject.Subscribe([&](int v) { heard.push_back("b" + std::to_string(v)); });
  subject.OnNext(1);
  a.Dispose();
  a.Dispose();  // a second dispose is harmless
  subject.OnNext(2);
  { Subscription gone = std::move(b); }
  // The moved subscription ended with its scope, so nobody is left to hear 3.
  subject.OnNext(3);
  EXPECT_EQ(heard, (std::vector<std::string>{"a1", "b1", "b2"}));
  EXPECT_EQ(subject.ObserverCount(), 0u) << "disposed observers should not stay in the list";
}

TEST(Subject, BagReleasesItsSubscriptionsTogether) {
  Signal signal;
  int calls = 0;
  SubscriptionBag bag;
  bag.Add(signal.Subscribe([&] { ++calls; }));
  bag.Add(signal.Subscribe([&] { ++calls; }));
  signal.OnNext();
  bag.Clear();
  signal.OnNext();
  // Both calls come from the first signal; the one after Clear reaches no one.
  EXPECT_EQ(calls, 2);
}

TEST(Subject, DisposingAfterTheSubjectIsGoneIsSafe) {
  Subscription s;
  {
    Subject<std::string> subject;
    s = subject.Subscribe([](const std::string&) {});
  }
  // The end of the subject does not change the state of the subscription, only Dispose does.
  EXPECT_TRUE(s.IsActive());
  s.Dispose();
  EXPECT_FALSE(s.IsActive());
}

// Observers that change the list while an event is being delivered.
class SubjectDuringDelivery : public ::testing::Test {
 protected:
  Subject<int> subject;
  std::vector<std::string> heard;
};

TEST_F(SubjectDuringDelivery, AnObserverRemovedByAnEarlierOneIsSkipped) {
  // Declared first because the earlier observer captures it by reference, and filled in once that
  // observer is in place.
  Subscription second;
  Subscription first = subject.Subscribe([&](int) {
    heard.push_back("first");
    second.Dispose();
  });
  second = subject.Subscribe([&](int) { heard.push_back("second"); });
  subject.OnNext(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"first"}));
}

TEST_F(SubjectDuringDelivery, AnObserverMayDisposeItselfAndTheRestStillHear) {
  Subscription self;
  // Assigned separately from its declaration, since the callback refers to the variable that will
  // hold its own subscription.
  self = subject.Subscribe([&](int v) {
    heard.push_back("self" + std::to_string(v));
    self.Dispose();
  });
  Subscription other = subject.Subscribe([&](int v) { heard.push_back("other" + std::to_string(v)); });
  subject.OnNext(1);
  subject.OnNext(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"self1", "other1", "other2"}));
}

TEST_F(SubjectDuringDelivery, AnObserverAddedDuringDeliveryHearsFromTheNextEvent) {
  Subscription late;
  Subscription first = subject.Subscribe([&](int v) {
    // The check keeps the second event from subscribing another late observer.
    if (!late.IsActive()) late = subject.Subscribe([&](int w) { heard.push_back("late" + std::to_string(w)); });
    heard.push_back("first" + std::to_string(v));
  });
  subject.OnNext(1);
  subject.OnNext(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"first1", "first2", "late2"}));
}

TEST(Subject, AnObserverMayDestroyTheSubjectItListensTo) {
  auto subject = std::make_unique<Subject<int>>();
  int calls = 0;
  Subscription a = subject->Subscribe([&](int) {
    ++calls;
    // Destroys the subject while its own OnNext is still running, so the rest of the delivery must
    // not depend on it.
    subject.reset();
  });
  Subscription b = subject->Subscribe([&](int) { ++calls; });
  subject->OnNext(1);
  EXPECT_EQ(subject, nullptr);
  EXPECT_EQ(calls, 2) << "observers already in the delivery still hear the event";
  // Both subscriptions now refer to a subject that is gone, and disposing them must still work.
  a.Dispose();
  b.Dispose();
}

}  // namespace engine
