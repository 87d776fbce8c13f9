#include "Proof.h"

#include <cstdio>
#include <mutex>

namespace levels {
namespace {

constexpr int kMainLevels = 800;

std::string Quoted(const std::filesystem::path& path) {
    std::string text = "'";
    for (const char c : path.string()) text += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return text + "'";
}

std::vector<Json> RunDriver(const std::string& command) {
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) throw std::runtime_error("cannot start the driver");
    std::string output;
    std::array<char, 4096> buffer;
    for (size_t read; (read = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) output.append(buffer.data(), read);
    pclose(pipe);
    std::vector<Json> answers;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) answers.push_back(Json::Parse(line));
    return answers;
}

/// What is wrong with one replay; empty when it won as it should.
constexpr int kBoosters = 4;

std::string ReplayOne(const LevelPlan& plan, const Solution& solution, const ProofOptions& options) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / fmt::format("levels-proof-{}-{}-{}", getpid(), plan.id, options.fps);
    std::filesystem::create_directories(folder);
    std::string script = "start\nsettle\nboard\n";
    for (const Vec2Int at : solution.taps) script += fmt::format("tap-cell {} {}\nsettle\nboard\n", at.x, at.y);
    WriteText(folder / "script", script);

    // Past the main order the player meets the new levels one by one.
    const std::string progress = plan.level <= kMainLevels ? fmt::format("--set LEVEL={}", plan.level)
                                                           : fmt::format("--set LEVEL={} --set ENDGAME_LEVEL={}",
                                                                         kMainLevels + 1, plan.level - kMainLevels - 1);
    std::string command =
        fmt::format("{} --data {} {} --fps {}", Quoted(options.drive), Quoted(folder / "data"), progress, options.fps);
    // A player who reaches the level has answered the boosters' introductions, which would otherwise hold the taps.
    for (int booster = 0; booster < kBoosters; ++booster)
        command += fmt::format(" --set TUTORIAL_BOOSTER_{}=1", booster);
    if (options.levels) command += " --levels " + Quoted(*options.levels);
    command += fmt::format(" < {} 2>/dev/null", Quoted(folder / "script"));

    std::vector<Json> answers;
    try {
        answers = RunDriver(command);
    } catch (const std::exception& error) {
        std::filesystem::remove_all(folder);
        return error.what();
    }
    std::filesystem::remove_all(folder);

    const size_t expected = 3 + 3 * solution.taps.size();
    if (answers.size() != expected)
        return fmt::format("the driver answered {} of {} commands", answers.size(), expected);
    for (const Json& answer : answers) {
        if (!answer["ok"].AsBool()) return answer["error"].AsString();
    }
    const Json& first = answers[2];
    if (first["id"].AsInt() != plan.id)
        return fmt::format("level {} opened the file {}", plan.level, first["id"].AsInt());
    int unsent = UnsentCount(first);
    for (size_t tap = 0; tap < solution.taps.size(); ++tap) {
        const Json& board = answers[5 + 3 * tap];
        const std::string& state = board["state"].AsString();
        const int now = UnsentCount(board);
        const Vec2Int at = solution.taps[tap];
        if (now >= unsent && state == "playing") {
            return fmt::format("tap {} at ({}, {}) sent nobody", tap + 1, at.x, at.y);
        }
        if (state == "lost") return fmt::format("lost after tap {} at ({}, {})", tap + 1, at.x, at.y);
        if (state == "won" && tap + 1 < solution.taps.size()) return fmt::format("won early, after tap {}", tap + 1);
        unsent = now;
    }
    const std::string& end = answers.back()["state"].AsString();
    return end == "won" ? "" : fmt::format("the level ended {}", end);
}

}  // namespace

int UnsentCount(const Json& board) {
    int unsent = 0;
    if (board["buses"].IsArray()) {
        for (const Json& bus : board["buses"].AsArray()) unsent += bus["seats"].AsInt() - bus["taken"].AsInt();
    }
    if (board["bench"].IsArray()) {
        for (const Json& place : board["bench"].AsArray()) unsent -= place.IsNull() ? 0 : 1;
    }
    return unsent;
}

std::vector<std::string> Prove(const std::vector<std::pair<const LevelPlan*, const Solution*>>& cases,
                               const ProofOptions& options, const std::function<void(int)>& progress) {
    std::vector<std::string> failures;
    std::mutex lock;
    RunParallel(
        int(cases.size()), options.jobs,
        [&](int i) {
            const auto [plan, solution] = cases[size_t(i)];
            const std::string failure = ReplayOne(*plan, *solution, options);
            if (failure.empty()) return;
            const std::scoped_lock guard(lock);
            failures.push_back(fmt::format("{} (level {}): {}", plan->id, plan->level, failure));
        },
        progress);
    std::ranges::sort(failures);
    return failures;
}

}  // namespace levels
