#pragma once
// What the fuzz targets set up once for their whole run.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "drive/Driver.h"

namespace fuzz {

/// A new empty folder under the system's temporary one, whose name starts with `prefix`; aborts when none can be
/// made.
inline std::filesystem::path MakeRunFolder(std::string_view prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    return pattern;
}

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
