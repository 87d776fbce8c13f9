/*
 * Finds and reads files: assets beside the executable, and per-user folders for data and cache. An
 * absent folder comes back as an empty path and an unreadable file as nullopt, so callers check
 * results rather than catch exceptions.
 */
#include "engine/assets/Assets.h"

#include <SDL.h>

#include <fstream>

namespace engine {
namespace {

std::filesystem::path TakePath(char* fromSdl) {
    const std::unique_ptr<char, decltype(&SDL_free)> owned(fromSdl, SDL_free);
    return owned ? owned.get() : "";
}

}  // namespace

std::filesystem::path Assets::Path(std::string_view relative) {
    static const std::filesystem::path root = TakePath(SDL_GetBasePath()) / "assets";
    return root / relative;
}

std::optional<std::string> Assets::ReadText(std::string_view relative) {
    return ReadFile(Path(relative));
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::string text;
    std::array<char, 16384> chunk;
    while (file.read(chunk.data(), chunk.size()) || file.gcount() > 0) text.append(chunk.data(), file.gcount());
    // A last short chunk fails the read but still has its bytes appended. Only reaching the end
    // counts as success: an empty file gives an empty string, one that did not open gives nothing.
    if (file.bad() || !file.eof()) return std::nullopt;
    return text;
}

std::filesystem::path UserDataFolder(const std::string& program) {
    return TakePath(SDL_GetPrefPath("", program.c_str()));
}

std::filesystem::path UserCacheFolder(const std::string& program) {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    // An unset, empty or relative value falls through to the home folder.
    if (cache && std::filesystem::path(cache).is_absolute()) return std::filesystem::path(cache) / program;
    const char* home = std::getenv("HOME");
    if (home && std::filesystem::path(home).is_absolute()) return std::filesystem::path(home) / ".cache" / program;
    return {};
}

}  // namespace engine
