#pragma once

#include "drive/Program.h"

namespace game {

struct ProgramResult {
    /// The exit status, or -1 after a signal.
    int status = -1;
    std::vector<std::string> output;
    std::vector<std::string> errors;
};

/// Runs a command to its end, in an empty working folder, and answers the lines that it printed.
ProgramResult RunToEnd(std::vector<std::string> command, std::string_view input = {});

}  // namespace game
