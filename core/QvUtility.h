#pragma once
// Small shared functions of the framework: a show-or-hide that touches an object only when its state
// changes, the short money text of counters and prices, Fibonacci numbers for the enemy growth rules,
// the user id, and a few conversions (Unix time, hex colours, angles, picks without repetition).

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bigint/BigInteger.h"
#include "engine/math/Vector.h"
#include "engine/objects/Ref.h"

namespace engine {
class GameObject;
}

namespace Quorvane {

class QvUtility final {
 public:
  static constexpr std::array<char, 4> NumberChar = {'k', 'm', 'b', 't'};

  // Sets target's own active flag to value when target exists and the flag differs; else nothing.
  static void SetActiveCheck(engine::GameObject* target, bool value);
  static void SetActiveCheck(const engine::Ref<engine::GameObject>& target, bool value);

  // Short text of an amount: below 100000 the digits as they are; then the leading digits with the
  // suffix k, m, b or t (each suffix covers three more digits than its name: "k" runs to 99,999,999),
  // a "," before the head's last three digits when it is longer than three, and one truncated decimal
  // digit unless it is 0: 123456 is "123.4k", 1234567 "1,234.5k", 100000000 "100m".
  // A negative amount is written as "-" and the text of its size.
  static std::string CalculateMoneyToString(const engine::BigInteger& value);

  // F(n) in 32-bit two's complement (wrapping from n = 47 on); n below 2 gives n itself.
  static int32_t FibonacciDynamic(int n);
  // F(n) without overflow; n below 2 gives n itself.
  static engine::BigInteger FibonacciBig(int n);

  // A new user id: the current universal time of day in 100 ns ticks, times 10, plus a random digit.
  // Below 8,640,000,000,000 and not unique across players; it only tells saves apart.
  static int64_t GetUUID();
  // The same from a given time of day (milliseconds since midnight, universal time) and digit 0 to 9.
  static int64_t UUIDFromTimeOfDay(int64_t millisecondsOfDay, int digit);

  // Unix seconds <-> ticks of 100 ns since 0001-01-01 00:00:00 (the game's date format).
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;
  static int64_t UnixSecondsToTicks(int64_t unixSeconds) { return kUnixEpochTicks + unixSeconds * kTicksPerSecond; }
  // Whole seconds, truncated toward zero.
  static int64_t TicksToUnixSeconds(int64_t ticks) { return (ticks - kUnixEpochTicks) / kTicksPerSecond; }

  // "#RRGGBB" or "#RRGGBBAA" (the '#' may be left out); null for anything else.
  static std::optional<engine::Color> HexToColor(std::string_view text);

  // Direction of v in degrees, counter-clockwise from +x, from -180 to 180.
  static float Angle(engine::Vec2 v);
  // The z part of the cross product of a and b: positive when b turns counter-clockwise from a.
  static float Cross(engine::Vec2 a, engine::Vec2 b);

  // count different values from [min, max) in random order; fewer when the range is smaller.
  static std::vector<int> RandomPicks(int min, int max, int count);
};

}  // namespace Quorvane
