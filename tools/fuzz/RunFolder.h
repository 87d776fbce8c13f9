#pragma once
// A folder of its own for what a fuzz target keeps during its run.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

namespace fuzz {

/// A new empty folder under the system's temporary one, whose name starts with `prefix`; aborts when none can be
/// made.
inline std::filesystem::path MakeRunFolder(std::string_view prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    return pattern;
}

}  // namespace fuzz
