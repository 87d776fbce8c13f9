#pragma once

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

}  // namespace game
