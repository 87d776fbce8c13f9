/*
 * Claims a data folder for one running game: it creates the folder, opens a lock file in it and
 * takes an advisory lock that lasts until the destructor closes the descriptor.
 */
#include "platform/files/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

DataFolder::DataFolder(std::filesystem::path path) : path_(std::move(path)) {
    if (path_.empty()) throw std::runtime_error("there is no folder for the saved game: name one with --data");

    std::error_code error;
    std::filesystem::create_directories(path_, error);
    if (!error && access(path_.c_str(), W_OK) == 0) {
        // Close-on-exec, or a browser that we start would hold the lock after we have gone.
        lock_ = open((path_ / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    }
    if (lock_ < 0) {
        if (!error) error.assign(errno, std::generic_category());
        throw std::runtime_error(
            fmt::format("cannot write to the data folder {}: {}", path_.string(), error.message()));
    }
    if (flock(lock_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run for an object whose constructor throws, so the descriptor
        // must be closed here.
        close(lock_);
        throw std::runtime_error(fmt::format("another copy of the game is using the data folder {}", path_.string()));
    }
}

DataFolder::~DataFolder() {
    close(lock_);
}

}  // namespace platform
