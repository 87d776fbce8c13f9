/*
 * Appends one JSON line per call, moving the file aside first when the line would take it past the
 * cap.
 */
#include "platform/files/Journal.h"

#include <fstream>

#include "engine/base/Log.h"

namespace platform {

void Journal::Append(const Json& line) {
    if (keepRecent_) recent_.push_back(line);
    const std::string text = line.Dump() + '\n';

    std::error_code error;
    // A file that does not exist yet sets the error and so skips the rotation.
    const uintmax_t size = std::filesystem::file_size(file_, error);
    if (!error && size + text.size() > kMaxBytes) std::filesystem::rename(file_, file_.string() + ".old", error);

    const bool failed = !(std::ofstream(file_, std::ios::app) << text << std::flush);
    if (failed && !failing_) engine::Log::Error("Cannot write to {}.", file_.string());
    failing_ = failed;
}

}  // namespace platform
