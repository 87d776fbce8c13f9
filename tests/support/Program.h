#pragma once

#include <chrono>

#include "Prelude.h"

namespace game {

struct ProgramResult {
    /// The exit status, or -1 after a signal.
    int status = -1;
    std::vector<std::string> output;
    std::vector<std::string> errors;
};

/// The path of one of the programs built beside the tests.
std::string BuiltProgram(std::string_view name);

/// Runs a command to its end, in an empty working folder, and answers the lines that it printed.
ProgramResult RunToEnd(std::vector<std::string> command, std::string_view input = {});

/// A program that runs beside the test until it is stopped, or killed when this goes.
class BackgroundProgram {
public:
    /// `environment` is added to the test's own. The child's file descriptor 3 is `extraOutput`, when that is given.
    explicit BackgroundProgram(std::vector<std::string> command, std::vector<std::string> environment = {},
                               int extraOutput = -1);
    ~BackgroundProgram();
    BackgroundProgram(const BackgroundProgram&) = delete;
    BackgroundProgram& operator=(const BackgroundProgram&) = delete;

    /// Asks it to end with SIGTERM and answers its exit status, or -1 when it had to be killed.
    int Stop(std::chrono::seconds patience = std::chrono::seconds(30));
    /// Ends it at once with SIGKILL, as a crash would.
    void Kill();

private:
    int pid_ = -1;
};

}  // namespace game
