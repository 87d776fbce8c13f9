#pragma once

#include "engine/base/Standard.h"

namespace engine {

/// The files in the "assets" folder beside the executable, whatever the working folder.
class Assets {
public:
    static std::filesystem::path Path(std::string_view relative);
    static std::optional<std::string> ReadText(std::string_view relative);
};

/// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// The folder where this user's data for that program belongs; empty when the system has none.
std::filesystem::path UserDataFolder(const std::string& program);
/// Where the program keeps what it can make again, such as compiled shaders; empty where the user has no home.
std::filesystem::path UserCacheFolder(const std::string& program);

}  // namespace engine
