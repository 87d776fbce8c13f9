#include "support/Program.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "support/TempFolder.h"

namespace game {
namespace {

std::vector<std::string> LinesOf(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream stream(file);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

/// A cross-built test starts the programs built beside it through the same emulator that runs it, also where a
/// host program such as `timeout` starts them.
std::vector<std::string> Runnable(std::vector<std::string> command) {
    const char* emulator = std::getenv("ALL_ABOARD_EMULATOR");
    if (!emulator || !*emulator) return command;
    const std::string builtHere = BuiltProgram("");
    const auto built =
        std::ranges::find_if(command, [&](const std::string& word) { return word.starts_with(builtHere); });
    if (built != command.end()) command.insert(built, emulator);
    return command;
}

}  // namespace

std::string BuiltProgram(std::string_view name) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

ProgramResult RunToEnd(std::vector<std::string> command, std::string_view input) {
    command = Runnable(std::move(command));
    const TempFolder folder;
    folder.Write("input", input);
    std::vector<char*> argv(command.size() + 1);
    std::ranges::transform(command, argv.begin(), [](std::string& word) { return word.data(); });

    posix_spawn_file_actions_t setup;
    posix_spawn_file_actions_init(&setup);
    posix_spawn_file_actions_addchdir_np(&setup, (folder / ".").c_str());
    posix_spawn_file_actions_addopen(&setup, STDIN_FILENO, "input", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&setup, STDOUT_FILENO, "output", O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_addopen(&setup, STDERR_FILENO, "errors", O_WRONLY | O_CREAT, 0600);
    pid_t child = 0;
    const int error = posix_spawnp(&child, argv[0], &setup, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&setup);
    if (error != 0) throw std::runtime_error("cannot start " + command[0]);

    int status = 0;
    waitpid(child, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, LinesOf(folder / "output"), LinesOf(folder / "errors")};
}

BackgroundProgram::BackgroundProgram(std::vector<std::string> command, std::vector<std::string> environment,
                                     int extraOutput) {
    command = Runnable(std::move(command));
    std::vector<char*> argv(command.size() + 1);
    std::ranges::transform(command, argv.begin(), [](std::string& word) { return word.data(); });
    std::vector<std::string> variables = std::move(environment);
    for (char** variable = environ; *variable != nullptr; ++variable) variables.emplace_back(*variable);
    std::vector<char*> envp(variables.size() + 1);
    std::ranges::transform(variables, envp.begin(), [](std::string& word) { return word.data(); });

    posix_spawn_file_actions_t setup;
    posix_spawn_file_actions_init(&setup);
    posix_spawn_file_actions_addopen(&setup, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&setup, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    if (extraOutput >= 0) posix_spawn_file_actions_adddup2(&setup, extraOutput, 3);
    const int error = posix_spawnp(&pid_, argv[0], &setup, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&setup);
    if (error != 0) throw std::runtime_error("cannot start " + command[0]);
}

BackgroundProgram::~BackgroundProgram() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
}

void BackgroundProgram::Kill() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
}

int BackgroundProgram::Stop(std::chrono::seconds patience) {
    if (pid_ <= 0) return -1;
    kill(pid_, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + patience;
    int status = 0;
    while (waitpid(pid_, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace game
