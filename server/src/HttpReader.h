#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Refusal.h"

namespace social {

/// What the reader takes: a request larger than this is refused before its body is read.
struct ReadLimits {
    /// The request line and the headers together, with the empty lines that may come before them.
    size_t maxHead = 8 * 1024;
    size_t maxBody = 64 * 1024;
};

/// One whole request as it came.
struct HttpRequest {
    std::string method;
    /// The path, percent-decoded, without the query.
    std::string path;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    /// The client asks to keep the connection for the next request.
    bool keepAlive = true;
};

struct ReadResult {
    enum class State {
        /// More bytes are needed.
        Incomplete,
        /// `request` is whole; it took the first `consumed` bytes, and the rest belong to the next request.
        Complete,
        /// The request is refused with `refusal`, and the connection is to be closed.
        Refused,
    };
    State state = State::Incomplete;
    size_t consumed = 0;
    HttpRequest request;
    Refusal refusal;
    /// While incomplete: the head is read and asks for "100 Continue" before its body.
    bool expectsContinue = false;
};

/// Reads one request from the front of the bytes received so far on a connection. Only what the game sends is
/// taken: a body comes with its length (a chunked or otherwise encoded body is refused), within the limits, and a
/// request whose head or announced body is too large is refused as soon as that is known, before its body arrives.
ReadResult ReadRequest(std::string_view bytes, const ReadLimits& limits = {});

}  // namespace social
