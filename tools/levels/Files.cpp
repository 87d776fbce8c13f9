/*
 * Reads and writes whole text files, keeps solutions as one JSON object per line, and spreads
 * numbered work over threads. The solution functions go through ReadText and WriteText, so a file
 * that cannot be opened ends in an exception there. RunParallel shares nothing with them: its
 * workers draw indices from one counter while the calling thread reports progress.
 */
#include "Files.h"

#include <fstream>
#include <mutex>
#include <thread>

namespace levels {

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error(fmt::format("cannot read {}", path.string()));
    return {std::istreambuf_iterator<char>(file), {}};
}

void WriteText(const std::filesystem::path& path, std::string_view text) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    // An opening that failed also leaves the stream in a failed state, so this one check covers
    // both.
    if (!file) throw std::runtime_error(fmt::format("cannot write {}", path.string()));
}

std::map<int, Solution> ReadSolutions(const std::filesystem::path& path) {
    std::map<int, Solution> solutions;
    // No file yet means no solutions, not an error.
    if (!std::filesystem::exists(path)) return solutions;
    std::istringstream lines(ReadText(path));
    for (std::string line; std::getline(lines, line);) {
        if (line.empty()) continue;
        const Json json = Json::Parse(line);
        Solution solution{.id = json["id"].AsInt()};
        for (const Json& tap : json["taps"].AsArray()) {
            solution.taps.push_back({tap.AsArray().at(0).AsInt(), tap.AsArray().at(1).AsInt()});
        }
        // When an id occurs twice, the later line wins.
        solutions[solution.id] = std::move(solution);
    }
    return solutions;
}

void WriteSolutions(const std::filesystem::path& path, const std::vector<Solution>& solutions) {
    std::string text;
    for (const Solution& solution : solutions) {
        Json::Array taps;
        for (const Vec2Int at : solution.taps) taps.push_back(Json::Array{at.x, at.y});
        text += Json(Json::Object{{"id", solution.id}, {"taps", taps}}).Dump() + "\n";
    }
    // The text is complete before the old file is replaced.
    WriteText(path, text);
}

std::vector<int> FileIds(const std::filesystem::path& folder) {
    std::vector<int> ids;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".json") continue;
        const std::string stem = entry.path().stem().string();
        if (!stem.empty() && std::ranges::all_of(stem, [](char c) { return std::isdigit(c); })) {
            ids.push_back(std::stoi(stem));
        }
    }
    // Sorted as numbers, so 2 comes before 10.
    std::ranges::sort(ids);
    return ids;
}

void RunParallel(int count, int threads, const std::function<void(int)>& work,
                 const std::function<void(int)>& progress) {
    std::atomic<int> next = 0;
    std::atomic<int> done = 0;
    std::mutex failureLock;
    std::exception_ptr failure;
    // Declared last and so destroyed first: if `progress` throws, the threads are joined while the
    // counters still exist.
    std::vector<std::jthread> workers;
    for (int t = 0; t < std::max(1, threads); ++t) {
        workers.emplace_back([&] {
            for (int i; (i = next++) < count;) {
                try {
                    work(i);
                } catch (...) {
                    const std::scoped_lock lock(failureLock);
                    // Keeps the first failure only; the other items still run.
                    if (!failure) failure = std::current_exception();
                }
                // Counted after a failure too, or the loop below would never reach `count`.
                ++done;
            }
        });
    }
    for (int shown = -1; shown < count;) {
        const int now = done.load();
        if (now != shown) progress(shown = now);
        if (now < count) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // Joins the threads, so `failure` can be read without the lock.
    workers.clear();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace levels
