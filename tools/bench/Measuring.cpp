/*
 * Times work, reads memory use, summarizes samples and runs measurements in separate processes.
 * `Isolated` and `Fresh` share one path: a forked child writes raw doubles into a pipe, which the
 * parent drains to its end before it checks the exit status. A `Worker` lives longer, so its two
 * pipes carry messages that start with a count, one answer for each request. Children leave
 * through `_exit`, so they never run on into the code that forked them.
 */
#include "bench/Measuring.h"

#include <sys/wait.h>
#include <unistd.h>

#include <malloc.h>

#include <chrono>
#include <ctime>

#include "engine/assets/Assets.h"

namespace game::bench {
namespace {

/// Where a run that `Fresh` started writes its samples, beside its standard streams.
constexpr int kReportTo = 3;

/// Runs `child` in a copy of this process, which never returns from it, and answers the samples that it writes to
/// the end of the pipe that it is given.
Samples InChild(const std::function<void(int reportTo)>& child) {
    std::array<int, 2> ends;
    if (pipe(ends.data()) != 0) throw std::runtime_error("cannot make a pipe");
    const int process = fork();
    if (process == 0) child(ends[1]);
    // The parent must drop its own copy of the write end, or the loop below would never see the
    // end of the pipe. It also reads before it waits: a child blocked on a full pipe could not
    // exit.
    close(ends[1]);
    Samples samples;
    for (double sample; read(ends[0], &sample, sizeof sample) == sizeof sample;) samples.push_back(sample);
    close(ends[0]);
    int status = 1;
    waitpid(process, &status, 0);
    if (status != 0) throw std::runtime_error("a measurement failed");
    return samples;
}

double StatusMegabytes(std::string_view field) {
    const std::string status = ReadFile("/proc/self/status").value();
    // The kernel gives kilobytes, and `stod` skips the blanks before the number and stops at the
    // unit: "VmRSS:  204800 kB" gives 200.
    return std::stod(status.substr(status.find(field) + field.size())) / 1024;
}

/// Ends a worker even while another process still holds its end of the pipe.
constexpr uint32_t kStop = std::numeric_limits<uint32_t>::max();

bool ReadAll(int file, void* data, size_t size) {
    for (auto* bytes = static_cast<char*>(data); size > 0;) {
        const ssize_t done = read(file, bytes, size);
        // A pipe may hand over fewer bytes than asked for, hence the loop. Zero means that the
        // other side has closed, which counts as a failure here.
        if (done <= 0) return false;
        bytes += done;
        size -= size_t(done);
    }
    return true;
}

bool WriteAll(int file, const void* data, size_t size) {
    for (const auto* bytes = static_cast<const char*>(data); size > 0;) {
        const ssize_t done = write(file, bytes, size);
        if (done <= 0) return false;
        bytes += done;
        size -= size_t(done);
    }
    return true;
}

bool Send(int file, const Samples& samples) {
    const uint32_t count = uint32_t(samples.size());
    return WriteAll(file, &count, sizeof count) && WriteAll(file, samples.data(), std::span(samples).size_bytes());
}

std::optional<Samples> Receive(int file) {
    uint32_t count = 0;
    // An empty message is a count of 0 and yields an empty vector, which is distinct from the null
    // answer for a stop or a closed pipe.
    if (!ReadAll(file, &count, sizeof count) || count == kStop) return std::nullopt;
    Samples samples(count);
    if (!ReadAll(file, samples.data(), std::span(samples).size_bytes())) return std::nullopt;
    return samples;
}

}  // namespace

double Milliseconds(const Action& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double ProcessorMilliseconds(const Action& work) {
    const auto now = [] {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
    };
    const double start = now();
    work();
    return now() - start;
}

double Percentile(Samples samples, double share) {
    std::ranges::sort(samples);
    // The rank is rounded up, with no interpolation: 0.95 of 10 samples is rank 8.55, so index 9,
    // the largest. The median of 4 samples is the third smallest, not a mean of the middle two.
    return samples.at(size_t(std::ceil(share * double(samples.size() - 1))));
}

double Median(Samples samples) {
    return Percentile(std::move(samples), 0.5);
}

double ResidentMegabytes() {
    return StatusMegabytes("VmRSS:");
}

double PeakMegabytes() {
    return StatusMegabytes("VmHWM:");
}

double HeapMegabytes() {
    return double(mallinfo2().uordblks) / (1024 * 1024);
}

Samples Isolated(const std::function<Samples()>& measure) {
    return InChild([&](int reportTo) {
        try {
            const Samples samples = measure();
            // The comparison doubles as the exit code: 0 when the write succeeded, 1 when it
            // failed.
            _exit(write(reportTo, samples.data(), std::span(samples).size_bytes()) < 0);
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}\n", error.what());
            _exit(1);
        }
    });
}

Samples Fresh(const std::vector<std::string>& arguments) {
    std::vector<char*> line{const_cast<char*>("bench")};
    for (const std::string& argument : arguments) line.push_back(const_cast<char*>(argument.c_str()));
    line.push_back(nullptr);
    return InChild([&](int reportTo) {
        // A descriptor outlives `execv` but the variable holding its number does not, so the pipe
        // moves to the number that `Report` knows.
        dup2(reportTo, kReportTo);
        execv("/proc/self/exe", line.data());
        // Reached only if `execv` failed, as it does not return otherwise.
        _exit(1);
    });
}

void Report(const Samples& samples) {
    if (write(kReportTo, samples.data(), std::span(samples).size_bytes()) < 0) {
        throw std::runtime_error("cannot report the samples");
    }
}

Worker::Worker(const std::function<Batch()>& prepare) {
    std::array<int, 2> requests, answers;
    if (pipe(requests.data()) != 0 || pipe(answers.data()) != 0) throw std::runtime_error("cannot make a pipe");
    process_ = fork();
    if (process_ == 0) {
        // If the child kept this write end, closing the parent's would never end its wait for
        // requests.
        close(requests[1]);
        close(answers[0]);
        try {
            const Batch batch = prepare();
            while (const std::optional<Samples> request = Receive(requests[0])) {
                if (!Send(answers[1], batch(*request))) _exit(1);
            }
            _exit(0);
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}\n", error.what());
            _exit(1);
        }
    }
    close(requests[0]);
    close(answers[1]);
    requests_ = requests[1];
    answers_ = answers[0];
}

Worker::~Worker() {
    // A worker forked later inherits a copy of this pipe's write end, so closing ours might not
    // end the wait. The stop comes before the close, and `waitpid` then reaps the child.
    WriteAll(requests_, &kStop, sizeof kStop);
    close(requests_);
    close(answers_);
    int status = 0;
    waitpid(process_, &status, 0);
}

Samples Worker::Run(const Samples& request) {
    std::optional<Samples> answer;
    if (Send(requests_, request)) answer = Receive(answers_);
    if (!answer) throw std::runtime_error("a measurement failed");
    return *answer;
}

}  // namespace game::bench
