/*
 * Maps an Ease to its tweeny curve, and to and from the text or number that templates use. The
 * enum's numeric value ties the parts together: it indexes the name table, and a position found in
 * that table is cast back to an Ease.
 */
#include "engine/tween/Ease.h"

#include <tweeny/easing.h>

#include <array>
#include <nlohmann/json.hpp>

namespace engine {

namespace {

// The order must follow the enum's numbers, and a new ease needs its name at the matching
// position. A missing entry would still compile and leave an empty name at the end.
constexpr std::array<std::string_view, kEaseCount> kNames = {
    "Linear",    "InSine",     "OutSine",    "InOutSine",    "InQuad",     "OutQuad",   "InOutQuad",  "InCubic",
    "OutCubic",  "InOutCubic", "InQuart",    "OutQuart",     "InOutQuart", "InQuint",   "OutQuint",   "InOutQuint",
    "InExpo",    "OutExpo",    "InOutExpo",  "InCirc",       "OutCirc",    "InOutCirc", "InBack",     "OutBack",
    "InOutBack", "InElastic",  "OutElastic", "InOutElastic", "InBounce",   "OutBounce", "InOutBounce"};

// A template because tweeny gives each curve its own type. Running from 0 to 1 makes the result
// the progress itself: quadraticIn at 0.5 gives 0.25. Back and elastic curves can leave the range
// 0..1 on the way.
template <class Easing>
float Run(const Easing& easing, float t) {
  return easing.run(t, 0.0f, 1.0f);
}

}  // namespace

float EvaluateEase(Ease ease, float t) {
  // tweeny's expo curves stop short of the ends (2^-10), and a tween must land exactly.
  if (!(t > 0)) return 0;
  // Together with the test above, which also turns NaN into 0, this leaves only values strictly
  // between 0 and 1 for the curves.
  if (t >= 1) return 1;
  using E = tweeny::easing;
  // There is no default case, so a compiler that checks switches over enums can point out an ease
  // without a curve.
  switch (ease) {
    case Ease::Linear:
      return Run(E::linear, t);
    case Ease::InSine:
      return Run(E::sinusoidalIn, t);
    case Ease::OutSine:
      return Run(E::sinusoidalOut, t);
    case Ease::InOutSine:
      return Run(E::sinusoidalInOut, t);
    case Ease::InQuad:
      return Run(E::quadraticIn, t);
    case Ease::OutQuad:
      return Run(E::quadraticOut, t);
    case Ease::InOutQuad:
      return Run(E::quadraticInOut, t);
    case Ease::InCubic:
      return Run(E::cubicIn, t);
    case Ease::OutCubic:
      return Run(E::cubicOut, t);
    case Ease::InOutCubic:
      return Run(E::cubicInOut, t);
    case Ease::InQuart:
      return Run(E::quarticIn, t);
    case Ease::OutQuart:
      return Run(E::quarticOut, t);
    case Ease::InOutQuart:
      return Run(E::quarticInOut, t);
    case Ease::InQuint:
      return Run(E::quinticIn, t);
    case Ease::OutQuint:
      return Run(E::quinticOut, t);
    case Ease::InOutQuint:
      return Run(E::quinticInOut, t);
    case Ease::InExpo:
      return Run(E::exponentialIn, t);
    case Ease::OutExpo:
      return Run(E::exponentialOut, t);
    case Ease::InOutExpo:
      return Run(E::exponentialInOut, t);
    case Ease::InCirc:
      return Run(E::circularIn, t);
    case Ease::OutCirc:
      return Run(E::circularOut, t);
    case Ease::InOutCirc:
      return Run(E::circularInOut, t);
    case Ease::InBack:
      return Run(E::backIn, t);
    case Ease::OutBack:
      return Run(E::backOut, t);
    case Ease::InOutBack:
      return Run(E::backInOut, t);
    case Ease::InElastic:
      return Run(E::elasticIn, t);
    case Ease::OutElastic:
      return Run(E::elasticOut, t);
    case Ease::InOutElastic:
      return Run(E::elasticInOut, t);
    case Ease::InBounce:
      return Run(E::bounceIn, t);
    case Ease::OutBounce:
      return Run(E::bounceOut, t);
    case Ease::InOutBounce:
      return Run(E::bounceInOut, t);
  }
  // Reached only when the value is none of the enumerators, as a cast from a number can produce;
  // progress is then linear.
  return t;
}

std::string_view EaseName(Ease ease) {
  const int i = static_cast<int>(ease);
  // The range is checked before indexing. EaseFromName does not accept the "?" placeholder, so it
  // cannot be read back.
  return i >= 0 && i < kEaseCount ? kNames[static_cast<size_t>(i)] : std::string_view("?");
}

std::optional<Ease> EaseFromName(std::string_view name) {
  // The match is exact, including case: "OutQuad" is found, "outquad" is not.
  for (size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) return static_cast<Ease>(i);
  }
  return std::nullopt;
}

bool FieldCodec<Ease>::Read(const nlohmann::json& j, Ease& v, LoadContext&, std::string& e) {
  if (j.is_string()) {
    // v is written only on success, so a failed read leaves the caller's value as it was.
    if (auto ease = EaseFromName(j.get<std::string>())) {
      v = *ease;
      return true;
    }
    e = "unknown ease '" + j.get<std::string>() + "'";
    return false;
  }
  // A number written with a fraction, even 5.0, is not an integer to the JSON library and ends at
  // the last error.
  if (j.is_number_integer()) {
    const auto n = j.get<int64_t>();
    // Compared as 64 bits before the cast, so a large number cannot wrap round to a valid ease.
    if (n >= 0 && n < kEaseCount) {
      v = static_cast<Ease>(n);
      return true;
    }
    e = "ease number " + std::to_string(n) + " is out of range 0.." + std::to_string(kEaseCount - 1);
    return false;
  }
  e = "expected an ease name or number";
  return false;
}

}  // namespace engine
