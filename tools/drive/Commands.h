#pragma once
// The driver's line protocol: one command in, one JSON object out. docs/driver.md lists the commands.

#include "drive/Driver.h"

namespace game {

/// The answer holds "ok", and "error" when that is false.
Json RunCommand(Driver& driver, std::string_view line);

/// Reads KEY=VALUE, where VALUE is a JSON integer, float or text. Throws `std::runtime_error`.
std::pair<std::string, Preferences::Value> ParseAssignment(std::string_view assignment);

}  // namespace game
