/*
 * Checks a value that tells its observers when it changes. Subscribing delivers the current value
 * at once, and setting an equal one is silent unless a notification is forced. The harder cases
 * set the value from inside a callback, where everyone must still end on the newest one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/reactive/ReactiveProperty.h"

namespace engine {

TEST(ReactiveProperty, NewSubscriberHearsTheCurrentValueThenEachChange) {
  ReactiveProperty<std::string> name("sand");
  std::vector<std::string> heard;
  Subscription s = name.Subscribe([&](const std::string& v) { heard.push_back(v); });
  name.SetValue("dusk");
  name.SetValue("dusk");  // equal: nobody is told
  name.SetValueAndForceNotify("dusk");
  s.Dispose();
  // Nobody listens any more, but the value itself still changes.
  name.SetValue("dawn");
  EXPECT_EQ(heard, (std::vector<std::string>{"sand", "dusk", "dusk"}));
  EXPECT_EQ(name.Value(), "dawn");
}

TEST(ReactiveProperty, ASetDuringDeliveryLeavesEveryObserverOnTheNewestValue) {
  ReactiveProperty<int> hp(10);
  // -1 is set by no one, so it would reveal an observer that was never called.
  std::vector<int> lastSeen(3, -1);
  // The middle observer clamps the value; the ones before and after it must end on the clamped value.
  Subscription a = hp.Subscribe([&](int v) { lastSeen[0] = v; });
  Subscription b = hp.Subscribe([&](int v) {
    lastSeen[1] = v;
    if (v > 100) hp.SetValue(100);
  });
  Subscription c = hp.Subscribe([&](int v) { lastSeen[2] = v; });
  // Delivering 250 makes the middle observer set 100, a nested change that must not be followed by
  // the stale 250 for the third.
  hp.SetValue(250);
  EXPECT_EQ(hp.Value(), 100);
  EXPECT_EQ(lastSeen, (std::vector<int>{100, 100, 100}));
}

TEST(ReactiveProperty, AChangeMadeFromTheFirstCallReachesTheNewSubscriber) {
  ReactiveProperty<int> level(0);
  std::vector<int> heard;
  Subscription s = level.Subscribe([&](int v) {
    heard.push_back(v);
    // Runs while Subscribe is still making its first call, so the new observer must already count
    // as subscribed to hear the 1.
    if (v == 0) level.SetValue(1);
  });
  EXPECT_EQ(heard, (std::vector<int>{0, 1}));
}

TEST(ReactiveProperty, SubscriptionOutlivingThePropertyIsSafe) {
  Subscription s;
  {
    ReactiveProperty<int> gold(5);
    s = gold.Subscribe([](int) {});
    EXPECT_EQ(gold.ObserverCount(), 1u);
  }
  s.Dispose();
  EXPECT_FALSE(s.IsActive());
}

}  // namespace engine
