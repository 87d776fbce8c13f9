/*
 * Starts child processes and keeps hold of them until they are reaped. A positive pid_ marks a
 * child not yet waited for; it becomes -1 once reaped, so no later signal can reach another
 * process that was given the same number. The server class builds on this, and learns the port
 * from a file that the server writes.
 */
#include "drive/Program.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <thread>

namespace game {

std::string BuiltProgram(std::string_view name) {
    // Reads Linux's /proc. With an empty name the result is the folder with its closing slash,
    // which Runnable uses as a prefix.
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

std::vector<std::string> Runnable(std::vector<std::string> command) {
    const char* emulator = std::getenv("ALL_ABOARD_EMULATOR");
    if (!emulator || !*emulator) return command;
    const std::string builtHere = BuiltProgram("");
    const auto built =
        std::ranges::find_if(command, [&](const std::string& word) { return word.starts_with(builtHere); });
    // With the emulator "emu" and programs in /b/, {"timeout", "5", "/b/x"} becomes {"timeout",
    // "5", "emu", "/b/x"}. A command without such a word stays as it is.
    if (built != command.end()) command.insert(built, emulator);
    return command;
}

BackgroundProgram::BackgroundProgram(std::vector<std::string> command, std::vector<std::string> environment,
                                     int extraOutput, const std::filesystem::path& errors) {
    command = Runnable(std::move(command));
    // The extra element stays null and ends the list, as posix_spawnp requires. The pointers lead
    // into `command`, which must not change before the spawn.
    std::vector<char*> argv(command.size() + 1);
    std::ranges::transform(command, argv.begin(), [](std::string& word) { return word.data(); });
    std::vector<std::string> variables = std::move(environment);
    // The caller's variables stand before the inherited ones, so a lookup that takes the first
    // match finds the caller's.
    for (char** variable = environ; *variable != nullptr; ++variable) variables.emplace_back(*variable);
    std::vector<char*> envp(variables.size() + 1);
    std::ranges::transform(variables, envp.begin(), [](std::string& word) { return word.data(); });

    posix_spawn_file_actions_t setup;
    posix_spawn_file_actions_init(&setup);
    // An inherited standard input or output would let the child read this program's commands or
    // write among its answers.
    posix_spawn_file_actions_addopen(&setup, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&setup, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    if (!errors.empty())
        posix_spawn_file_actions_addopen(&setup, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    if (extraOutput >= 0) posix_spawn_file_actions_adddup2(&setup, extraOutput, 3);
    const int error = posix_spawnp(&pid_, argv[0], &setup, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&setup);
    if (error != 0) throw std::runtime_error("cannot start " + command[0]);
}

BackgroundProgram::~BackgroundProgram() {
    Kill();
}

void BackgroundProgram::Kill() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    // Reaps the child so that no zombie stays. SIGKILL cannot be caught and also ends a process
    // held by SIGSTOP.
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
}

void BackgroundProgram::Signal(int signal) {
    if (pid_ > 0) kill(pid_, signal);
}

bool BackgroundProgram::IsRunning() {
    if (pid_ <= 0) return false;
    // Zero means that the child has not ended, which includes one held by SIGSTOP.
    if (waitpid(pid_, nullptr, WNOHANG) == 0) return true;
    pid_ = -1;
    return false;
}

int BackgroundProgram::Stop(std::chrono::seconds patience) {
    if (pid_ <= 0) return -1;
    kill(pid_, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + patience;
    int status = 0;
    while (waitpid(pid_, &status, WNOHANG) == 0) {
        // pid_ is kept here, so that Kill or the destructor can still end the child.
        if (std::chrono::steady_clock::now() > deadline) return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

SocialServerProgram::SocialServerProgram(std::filesystem::path folder, std::vector<std::string> arguments,
                                         std::vector<std::string> environment)
    : folder_(std::move(folder)), arguments_(std::move(arguments)), environment_(std::move(environment)) {}

void SocialServerProgram::Start(const std::vector<std::string>& arguments) {
    std::filesystem::create_directories(folder_ / "data");
    const auto portFile = folder_ / "port";
    // A port file left by an earlier start would be read as this one's answer.
    std::filesystem::remove(portFile);
    std::vector<std::string> command = {BuiltProgram("social-server"), "--data",      folder_ / "data", "--port",
                                        std::to_string(port_),         "--port-file", portFile};
    command.insert(command.end(), arguments_.begin(), arguments_.end());
    command.insert(command.end(), arguments.begin(), arguments.end());
    // Any earlier server must have been stopped or killed by now: the new process starts before
    // the old program_ is released.
    program_ = std::make_unique<BackgroundProgram>(command, environment_, -1, folder_ / "server.log");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    int port = 0;
    // A missing or still empty file fails to read and is tried again.
    while (!(std::ifstream(portFile) >> port) || port <= 0) {
        if (!program_->IsRunning()) {
            program_.reset();
            throw std::runtime_error("the social server ended as it started: see " + (folder_ / "server.log").string());
        }
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the social server did not start");
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    port_ = port;
}

bool SocialServerProgram::Stop() {
    if (!program_) return false;
    const bool ended = program_->Stop() == 0;
    // A server that outlasted the patience is killed here by the destructor.
    program_.reset();
    return ended;
}

void SocialServerProgram::Kill() {
    if (program_) program_->Kill();
    program_.reset();
}

void SocialServerProgram::Pause() {
    // A held server does not act on SIGTERM until it continues, so call Resume before Stop; Kill
    // works either way.
    if (program_) program_->Signal(SIGSTOP);
}

void SocialServerProgram::Resume() {
    if (program_) program_->Signal(SIGCONT);
}

}  // namespace game
