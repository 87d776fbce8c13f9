/*
 * Writes stamped lines to standard error under one lock, with a separate count for each kind that
 * starts afresh when the clock's second changes, and makes request text fit for such lines.
 */
#include "Log.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <map>
#include <mutex>

namespace social {
namespace {

/// Lines of one kind written in one second; the others are counted.
constexpr int kLinesASecond = 20;

struct KindCount {
    int64_t second = 0;
    int written = 0;
    // Lines held back in `second`; reported only when a later line of the kind arrives, so a kind
    // that falls silent leaves its number unwritten.
    int64_t dropped = 0;
};

void Write(int64_t second, std::string_view line) {
    const std::time_t time = second;
    std::tm utc{};
    gmtime_r(&time, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &utc);
    // The precision bounds the read, since a string_view need not end in a null byte.
    std::fprintf(stderr, "%s social-server: %.*s\n", stamp, static_cast<int>(line.size()), line.data());
}

}  // namespace

void Log(std::string_view kind, std::string_view line) {
    static std::mutex mutex;
    static std::map<std::string, KindCount, std::less<>> counts;
    const int64_t second =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    std::lock_guard lock(mutex);
    // `std::less<>` lets the view be looked up without building a string.
    auto found = counts.find(kind);
    if (found == counts.end()) found = counts.emplace(std::string(kind), KindCount{}).first;
    KindCount& count = found->second;
    if (count.second != second) {
        if (count.dropped > 0)
            Write(second, std::to_string(count.dropped) + " more lines of " + std::string(kind) + " were not written");
        count = {.second = second};
    }
    // Of 25 lines in one second, 20 are written and 5 counted.
    if (count.written++ < kLinesASecond) {
        Write(second, line);
        std::fflush(stderr);
    } else {
        ++count.dropped;
    }
}

std::string Printable(std::string_view text, size_t maxLength) {
    std::string printable;
    // Bytes from 0x80 up fail this test whether char is signed or not.
    for (const char c : text.substr(0, maxLength)) printable += c >= 0x20 && c < 0x7f ? c : '?';
    if (text.size() > maxLength) printable += "...";
    return printable;
}

}  // namespace social
