/*
 * Writes log lines to a replaceable sink or to standard error, and counts the steps that an
 * exception ended. Every line passes through `Write`, which holds one lock while it either calls
 * the sink with the raw message or formats the line for the terminal. Colour tags are therefore
 * translated only for standard error, and a sink receives them untouched. The sink and the count
 * belong to the process, so the count carries over between games until `ResetFailedSteps` is
 * called.
 */
#include "engine/base/Log.h"

#include <unistd.h>

#include <charconv>
#include <mutex>

namespace engine {
namespace {

// Process-wide, because lines are written before a game is booted and after it is torn down.
Log::Sink currentSink;
int failedSteps = 0;
/// A game is built beside the opening of its window, and both may write.
std::recursive_mutex writing;

/// The terminal's select-graphic-rendition parameters of a colour tag's value: a name or "#RRGGBB" (quotes allowed).
std::string ColourCode(std::string_view value) {
    // An unknown name or malformed number yields an empty code, which `ForTerminal` takes as a tag
    // without colour. "#FF8000" becomes "38;2;255;128;0".
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 9> kNamed{{{"black", "30"},
                                                                                          {"red", "31"},
                                                                                          {"green", "32"},
                                                                                          {"yellow", "33"},
                                                                                          {"blue", "34"},
                                                                                          {"magenta", "35"},
                                                                                          {"cyan", "36"},
                                                                                          {"white", "37"},
                                                                                          {"lime", "92"}}};
    for (const auto& [name, code] : kNamed)
        if (value == name) return std::string(code);
    unsigned rgb = 0;
    // The end pointer is compared because `from_chars` stops quietly at the first character that
    // is no hex digit.
    if (value.size() == 7 && value[0] == '#' &&
        std::from_chars(value.data() + 1, value.data() + 7, rgb, 16).ptr == value.data() + 7)
        return fmt::format("38;2;{};{};{}", rgb >> 16, (rgb >> 8) & 0xff, rgb & 0xff);
    return {};
}

}  // namespace

std::string Log::ForTerminal(std::string_view message, bool colours) {
    constexpr std::string_view kOpen = "<color=", kClose = "</color>";
    std::string out;
    std::vector<std::string> open;  // the codes of the tags still open, innermost last
    size_t at = 0;
    // Each round copies the text up to the next '<' and then handles that tag.
    // "a<color=red>b</color>" gives "a", code 31, "b" and a reset, or plain "ab" without colours.
    while (at < message.size()) {
        const size_t tag = message.find('<', at);
        out += message.substr(at, tag == std::string_view::npos ? std::string_view::npos : tag - at);
        if (tag == std::string_view::npos) break;
        const std::string_view rest = message.substr(tag);
        const size_t end = rest.find('>');
        if (rest.starts_with(kOpen) && end != std::string_view::npos) {
            // Pushed even when the code is empty, so that the closing tag removes this entry and
            // not an outer colour.
            open.push_back(ColourCode(rest.substr(kOpen.size(), end - kOpen.size())));
            if (colours && !open.back().empty()) out += "\x1b[" + open.back() + "m";
            at = tag + end + 1;
        } else if (rest.starts_with(kClose) && !open.empty()) {
            open.pop_back();
            // A terminal has no way to step back to the former colour, so everything is reset and
            // the enclosing tag's code, if any, is set again.
            if (colours) out += open.empty() || open.back().empty() ? "\x1b[0m" : "\x1b[0;" + open.back() + "m";
            at = tag + kClose.size();
        } else {
            // Not a colour tag, or a closing one without a partner: the '<' is kept as text.
            out += '<';
            at = tag + 1;
        }
    }
    if (colours && !open.empty()) out += "\x1b[0m";
    return out;
}

void Log::Write(Level level, std::string_view message) {
    const std::scoped_lock lock(writing);
    // The lock is still held here; as it is recursive, a sink may itself log on the same thread.
    if (currentSink) return currentSink(level, message);
    static const bool colours = isatty(fileno(stderr)) != 0 && !std::getenv("NO_COLOR");
    constexpr std::array kPrefixes{"", "warning: ", "error: "};
    const std::string line = fmt::format("{}{}\n", kPrefixes.at(size_t(level)), ForTerminal(message, colours));
    std::fwrite(line.data(), 1, line.size(), stderr);
}

Log::Sink Log::SetSink(Sink sink) {
    const std::scoped_lock lock(writing);
    return std::exchange(currentSink, std::move(sink));
}

int FailedSteps() {
    return failedSteps;
}

void ResetFailedSteps() {
    failedSteps = 0;
}

void ReportFailedStep(const std::exception& error) {
    ++failedSteps;
    Log::Error("A step failed: {}", error.what());
}

}  // namespace engine
