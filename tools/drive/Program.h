#pragma once

#include <chrono>

#include "Prelude.h"

namespace game {

/// The path of one of the programs built beside the running one.
std::string BuiltProgram(std::string_view name);

/// The command as it must be started: a cross-built program starts the programs built beside it through the same
/// emulator that runs it, also where a host program such as `timeout` starts them.
std::vector<std::string> Runnable(std::vector<std::string> command);

/// A program that runs beside this one until it is stopped, or killed when this goes.
class BackgroundProgram {
public:
    /// `environment` is added to this process's own. The child's file descriptor 3 is `extraOutput`, when that is
    /// given; its standard error is `errors` when that names a file, which it appends to.
    explicit BackgroundProgram(std::vector<std::string> command, std::vector<std::string> environment = {},
                               int extraOutput = -1, const std::filesystem::path& errors = {});
    ~BackgroundProgram();
    BackgroundProgram(const BackgroundProgram&) = delete;
    BackgroundProgram& operator=(const BackgroundProgram&) = delete;

    /// Asks it to end with SIGTERM and answers its exit status, or -1 when it had to be killed.
    int Stop(std::chrono::seconds patience = std::chrono::seconds(30));
    /// Ends it at once with SIGKILL, as a crash would.
    void Kill();
    /// Sends it that signal, such as SIGSTOP, which holds it still with its connections open.
    void Signal(int signal);
    /// It has not ended.
    bool IsRunning();
    int Pid() const { return pid_; }

private:
    int pid_ = -1;
};

/// The social server, `social-server` built beside this program, on a free loopback port and a data folder of its
/// own that outlives its restarts.
class SocialServerProgram {
public:
    /// `environment` is added to this process's own, and must hold the game secret unless this process's does.
    /// The server's log goes to "server.log" in `folder`.
    explicit SocialServerProgram(std::filesystem::path folder, std::vector<std::string> arguments = {},
                                 std::vector<std::string> environment = {});

    /// Starts it, and waits until it listens; again on the same port after a stop or a kill. `arguments` are added
    /// to this start's command.
    void Start(const std::vector<std::string>& arguments = {});
    /// SIGTERM; answers whether it ended by itself with status 0.
    bool Stop();
    /// SIGKILL, as a crash would.
    void Kill();
    /// SIGSTOP: it takes connections and answers nothing, as a silent network would, until `Resume`.
    void Pause();
    /// SIGCONT.
    void Resume();
    bool IsRunning() const { return program_ != nullptr; }

    int Port() const { return port_; }
    /// The process's id while it runs.
    int Pid() const { return program_ ? program_->Pid() : -1; }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    std::filesystem::path folder_;
    std::vector<std::string> arguments_;
    std::vector<std::string> environment_;
    int port_ = 0;
    std::unique_ptr<BackgroundProgram> program_;
};

}  // namespace game
