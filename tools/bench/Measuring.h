#pragma once
// Clocks, memory and statistics for the benchmarks.

#include "Prelude.h"

namespace game::bench {

using Samples = std::vector<double>;

/// Wall-clock time.
double Milliseconds(const Action& work);
/// The time that this thread spent on the processor, which leaves out the waits of a busy machine: the measure for
/// work that is done on one thread.
double ProcessorMilliseconds(const Action& work);
using Clock = double (*)(const Action& work);
/// The value that this share of the samples does not exceed.
double Percentile(Samples samples, double share);
double Median(Samples samples);

double ResidentMegabytes();
double PeakMegabytes();
/// What the heap holds for live allocations, which unlike the resident size does not keep pages that were freed.
double HeapMegabytes();

/// Measures in a process of its own, so that no cache is warm and no memory is left over from another measurement.
Samples Isolated(const std::function<Samples()>& measure);
/// Measures in a new run of this program with those arguments, which hands its samples back with `Report`: unlike a
/// copy of this process, it starts from nothing, with no library loaded and no memory taken yet.
Samples Fresh(const std::vector<std::string>& arguments);
/// Hands the samples of a run that `Fresh` started back to it.
void Report(const Samples& samples);

/// A measurement kept ready in a process of its own, which answers each request with samples. Two of them taking
/// turns in short rounds see the same load on a busy machine, which two measurements one after the other do not.
class Worker {
public:
    /// What a request does: it gets the numbers sent and answers with samples.
    using Batch = std::function<Samples(const Samples& request)>;

    /// Runs `prepare` in the new process; it answers with the batch that each request runs.
    explicit Worker(const std::function<Batch()>& prepare);
    ~Worker();
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    Samples Run(const Samples& request = {});

private:
    int process_ = -1;
    int requests_ = -1;
    int answers_ = -1;
};

}  // namespace game::bench
