#pragma once
// One weighted grade of a draw: the card draw's grades and the ad supply roll's. The lobby's card-draw
// page knows it as PageCardGacha::RandomGrade; it lives here so the shared draws can take it.

#include <cstdint>

namespace Quorvane {

struct RandomGrade {
  int32_t Ratio = 0;  // the weight
  int32_t Grade = 0;  // the grade the entry stands for

  RandomGrade() = default;
  RandomGrade(int32_t ratio, int32_t grade) : Ratio(ratio), Grade(grade) {}
};

}  // namespace Quorvane
