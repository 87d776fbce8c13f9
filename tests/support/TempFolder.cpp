/*
 * Creates a uniquely named temporary folder, writes files below it and deletes the whole tree on
 * destruction.
 */
#include "support/TempFolder.h"

#include <fstream>

namespace game {

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "all-aboard-XXXXXX";
    // mkdtemp replaces the six X's in place, so pattern holds the real path afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TempFolder::Write(std::string_view name, std::string_view content) const {
    const std::filesystem::path file = path_ / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

}  // namespace game
