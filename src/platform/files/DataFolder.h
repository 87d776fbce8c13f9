#pragma once

#include "engine/base/Standard.h"

namespace platform {

/// The folder of one player's data, held against other copies of the game for as long as this exists.
class DataFolder {
public:
    /// Creates it if need be. Throws `std::runtime_error` when it cannot be written or another copy holds it.
    explicit DataFolder(std::filesystem::path path);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
    int lock_ = -1;
};

}  // namespace platform
