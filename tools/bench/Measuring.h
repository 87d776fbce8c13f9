#pragma once
// Clocks, memory and statistics for the benchmarks.

#include "Prelude.h"

namespace game::bench {

using Samples = std::vector<double>;

double Milliseconds(const Action& work);
/// The value that this share of the samples does not exceed.
double Percentile(Samples samples, double share);

double ResidentMegabytes();
double PeakMegabytes();

/// Measures in a process of its own, so that no cache is warm and no memory is left over from another measurement.
Samples Isolated(const std::function<Samples()>& measure);

}  // namespace game::bench
