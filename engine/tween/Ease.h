#pragma once
// The easing curves a tween can follow: linear plus the usual families (sine, quad, cubic, quart, quint,
// expo, circ, back, elastic, bounce), each In, Out and InOut. The curves themselves come from tweeny;
// back overshoots with its standard 1.70158 and elastic uses its standard period. Templates name an ease
// by text ("OutQuad") or by its number below, which is stable.

#include <optional>
#include <string_view>

#include "engine/objects/Fields.h"

namespace engine {

enum class Ease {
  Linear = 0,
  InSine = 1,
  OutSine = 2,
  InOutSine = 3,
  InQuad = 4,
  OutQuad = 5,
  InOutQuad = 6,
  InCubic = 7,
  OutCubic = 8,
  InOutCubic = 9,
  InQuart = 10,
  OutQuart = 11,
  InOutQuart = 12,
  InQuint = 13,
  OutQuint = 14,
  InOutQuint = 15,
  InExpo = 16,
  OutExpo = 17,
  InOutExpo = 18,
  InCirc = 19,
  OutCirc = 20,
  InOutCirc = 21,
  InBack = 22,
  OutBack = 23,
  InOutBack = 24,
  InElastic = 25,
  OutElastic = 26,
  InOutElastic = 27,
  InBounce = 28,
  OutBounce = 29,
  InOutBounce = 30,
};
inline constexpr int kEaseCount = 31;

// Eased progress for t in [0, 1]. The ends are exact (0 gives 0, 1 gives 1) so a finished tween lands on
// its end value; t outside [0, 1] is clamped.
float EvaluateEase(Ease ease, float t);

std::string_view EaseName(Ease ease);
std::optional<Ease> EaseFromName(std::string_view name);

// An ease in a template: its name ("OutBack") or its number.
template <>
struct FieldCodec<Ease> {
  static bool Read(const nlohmann::json& j, Ease& v, LoadContext& c, std::string& e);
};

}  // namespace engine
