#pragma once
// The game that a fuzz target sets up once for its whole run.

#include <string_view>

#include "drive/Driver.h"
#include "fuzz/RunFolder.h"

namespace fuzz {

/// A scripted game on a new data folder, booted with those options and run for `seconds`. It is never shut down, as
/// booting takes far longer than what a target does with one input.
inline game::Driver& BootForTheRun(std::string_view prefix, game::Driver::Options options, double seconds) {
    options.dataFolder = MakeRunFolder(prefix);
    options.scripted = true;
    auto* booted = new game::Driver();
    booted->Boot(options);
    booted->Wait(seconds);
    return *booted;
}

}  // namespace fuzz
