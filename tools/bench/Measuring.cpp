#include "bench/Measuring.h"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

#include "engine/assets/Assets.h"

namespace game::bench {
namespace {

double StatusMegabytes(std::string_view field) {
    const std::string status = ReadFile("/proc/self/status").value();
    return std::stod(status.substr(status.find(field) + field.size())) / 1024;
}

}  // namespace

double Milliseconds(const Action& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Percentile(Samples samples, double share) {
    std::ranges::sort(samples);
    return samples.at(size_t(std::ceil(share * double(samples.size() - 1))));
}

double ResidentMegabytes() {
    return StatusMegabytes("VmRSS:");
}

double PeakMegabytes() {
    return StatusMegabytes("VmHWM:");
}

Samples Isolated(const std::function<Samples()>& measure) {
    std::array<int, 2> ends;
    if (pipe(ends.data()) != 0) throw std::runtime_error("cannot make a pipe");
    if (fork() == 0) {
        try {
            const Samples samples = measure();
            _exit(write(ends[1], samples.data(), std::span(samples).size_bytes()) < 0);
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}\n", error.what());
            _exit(1);
        }
    }
    close(ends[1]);
    Samples samples;
    for (double sample; read(ends[0], &sample, sizeof sample) == sizeof sample;) samples.push_back(sample);
    close(ends[0]);
    int status = 1;
    wait(&status);
    if (status != 0) throw std::runtime_error("a measurement failed");
    return samples;
}

}  // namespace game::bench
