#pragma once

#include <string>
#include <string_view>

namespace social {

/// Writes one line to the server's log (standard error), after the UTC time. Lines of one kind beyond a few a second
/// are only counted, and their number is written before the next line of that kind, so that a flood of bad requests
/// cannot fill the disk. Never give it the secret, a token or a header.
void Log(std::string_view kind, std::string_view line);

/// Text from a request made fit for one log line: control and non-ASCII bytes become '?', and it is cut short.
std::string Printable(std::string_view text, size_t maxLength = 160);

}  // namespace social
