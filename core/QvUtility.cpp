/*
 * Plain helpers that keep no state between calls. Only the active-flag pair changes a game object,
 * and only the user id and the random picks depend on more than their arguments: the first reads
 * the clock, and both draw from the random generator. Input that cannot be used gives a null,
 * empty or unchanged result.
 */
#include "core/QvUtility.h"

#include <cmath>
#include <numbers>

#include "engine/objects/GameObject.h"
#include "engine/random/Random.h"

namespace Quorvane {

void QvUtility::SetActiveCheck(engine::GameObject* target, bool value) {
  if (target != nullptr && target->activeSelf() != value) target->SetActive(value);
}

void QvUtility::SetActiveCheck(const engine::Ref<engine::GameObject>& target, bool value) {
  SetActiveCheck(target.Get(), value);
}

std::string QvUtility::CalculateMoneyToString(const engine::BigInteger& value) {
  if (value.Sign() < 0) return "-" + CalculateMoneyToString(-value);
  const std::string s = value.ToString();
  const size_t length = s.size();
  if (length < 6) return s;
  // One group per three digits past six: 6 to 8 digits give 0 (k), 9 to 11 give 1 (m). The early
  // return keeps this subtraction from wrapping below zero.
  const size_t group = (length - 6) / 3;
  char suffix = 't';
  // Kept only from 18 digits on, where the suffixes have run out: t stays and the head grows, to 6
  // digits for 18. For short numbers it may wrap, but the branch below replaces it.
  size_t head = length - 12;
  if (group < NumberChar.size()) {
    suffix = NumberChar[group];
    head = length - 3 * group - 3;
  }
  std::string text = s.substr(0, head);
  if (text.size() > 3) text.insert(text.size() - 3, ",");
  // 1234567 has a head of 4, so the text is "1,234" and this digit is 5. At least three digits
  // follow the head, so the index is in range.
  const char digit = s[head];
  if (digit == '0') return text + suffix;
  return text + "." + digit + suffix;
}

int32_t QvUtility::FibonacciDynamic(int n) {
  if (n < 2) return n;
  // Unsigned, because signed overflow is undefined; F(47) = 2971215073 comes back as -1323752223.
  uint32_t previous = 0;
  uint32_t current = 1;
  for (int i = 2; i <= n; ++i) {
    const uint32_t next = previous + current;  // wraps like the 32-bit original
    previous = current;
    current = next;
  }
  return static_cast<int32_t>(current);
}

engine::BigInteger QvUtility::FibonacciBig(int n) {
  if (n < 2) return engine::BigInteger(n);
  engine::BigInteger previous = 0;
  engine::BigInteger current = 1;
  for (int i = 2; i <= n; ++i) {
    engine::BigInteger next = previous + current;
    previous = std::move(current);
    current = std::move(next);
  }
  return current;
}

int64_t QvUtility::UUIDFromTimeOfDay(int64_t millisecondsOfDay, int digit) {
  constexpr int64_t kTicksPerMillisecond = 10'000;
  // 1 ms with digit 7 gives 100007: the last decimal place belongs to the digit alone.
  return millisecondsOfDay * kTicksPerMillisecond * 10 + digit;
}

int64_t QvUtility::GetUUID() {
  using namespace std::chrono;
  // The one place the framework reads the wall clock: the id is made from the real time of day.
  const auto now = time_point_cast<milliseconds>(system_clock::now());
  const auto sinceMidnight = now - floor<days>(now);
  return UUIDFromTimeOfDay(sinceMidnight.count(), engine::Random::Range(0, 10));
}

std::optional<engine::Color> QvUtility::HexToColor(std::string_view text) {
  // The copy also supplies the ending null that c_str() needs and a string_view does not promise.
  std::string withHash = text.empty() || text.front() != '#' ? "#" + std::string(text) : std::string(text);
  engine::Color color;
  if (!engine::Color::FromHex(withHash.c_str(), color)) return std::nullopt;
  return color;
}

float QvUtility::Angle(engine::Vec2 v) { return std::atan2(v.y, v.x) * 180.0f / std::numbers::pi_v<float>; }

float QvUtility::Cross(engine::Vec2 a, engine::Vec2 b) { return a.x * b.y - a.y * b.x; }

std::vector<int> QvUtility::RandomPicks(int min, int max, int count) {
  std::vector<int> pool;
  for (int v = min; v < max; ++v) pool.push_back(v);
  std::vector<int> picks;
  // A partial Fisher-Yates shuffle: each pick is drawn from what is left.
  for (int i = 0; i < count && !pool.empty(); ++i) {
    const int at = engine::Random::Range(0, static_cast<int>(pool.size()));
    picks.push_back(pool[static_cast<size_t>(at)]);
    // The last value fills the gap, so nothing shifts: drawing index 1 from 3, 4, 5, 6 leaves 3,
    // 6, 5.
    pool[static_cast<size_t>(at)] = pool.back();
    pool.pop_back();
  }
  return picks;
}

}  // namespace Quorvane
