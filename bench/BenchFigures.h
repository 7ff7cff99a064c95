#pragma once
// Figures the battle benchmark's modes print alike: the frame cost of a list of frames and the process's
// peak memory.

#include <algorithm>
#include <fstream>
#include <numeric>
#include <string>
#include <vector>

namespace Quorvane::bench {

// Peak resident memory of this process (the kernel's high-water mark), in MiB; 0 where unknown.
inline double PeakMemoryMiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  }
  return 0;
}

inline double Percentile(std::vector<double> sorted, double p) {
  if (sorted.empty()) return 0;
  std::sort(sorted.begin(), sorted.end());
  const size_t at = std::min(sorted.size() - 1, static_cast<size_t>(p * static_cast<double>(sorted.size() - 1) + 0.5));
  return sorted[at];
}

// Mean, 99th percentile and maximum of frame costs, in seconds.
struct FrameCost {
  double mean = 0;
  double p99 = 0;
  double max = 0;
};

inline FrameCost Summarise(const std::vector<double>& costs) {
  FrameCost c;
  if (costs.empty()) return c;
  c.mean = std::accumulate(costs.begin(), costs.end(), 0.0) / static_cast<double>(costs.size());
  c.p99 = Percentile(costs, 0.99);
  c.max = *std::max_element(costs.begin(), costs.end());
  return c;
}

}  // namespace Quorvane::bench
