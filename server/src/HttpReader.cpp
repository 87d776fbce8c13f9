/*
 * Parses one request from the front of a buffer and keeps no state between calls: while the
 * request is incomplete, the caller comes back with more bytes and everything is parsed anew.
 * ReadRequest finds the end of the head, checks the request line, goes through the headers and
 * last looks whether the body is whole. The first broken rule ends it with a refusal. The parsing
 * works on views into the caller's bytes, but the result holds copies and may outlive them.
 */
#include "HttpReader.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace social {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kHeadEnd = "\r\n\r\n";

ReadResult Refuse(int status, int64_t code, std::string message) {
    ReadResult result;
    result.state = ReadResult::State::Refused;
    result.refusal = {status, code, std::move(message)};
    return result;
}

ReadResult Malformed() {
    return Refuse(400, 4000, "The request is malformed");
}

bool IsTokenChar(char c) {
    // isalnum is defined only for the values of an unsigned char, so bytes above 0x7f need the
    // cast.
    return std::isalnum(static_cast<unsigned char>(c)) ||
           std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

bool IsToken(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, IsTokenChar);
}

/// Control characters other than a tab never stand in a line of the head.
bool IsClean(std::string_view text) {
    // Where char is signed, bytes above 0x7f are negative; the test for c >= 0 lets them pass
    // instead of taking them for control characters.
    return std::ranges::none_of(text, [](char c) { return (c >= 0 && c < 0x20 && c != '\t') || c == 0x7f; });
}

// Only the first word is lowered, so the second must be given in lower case.
bool SameWord(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return std::tolower(static_cast<unsigned char>(x)) == y; });
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

/// Whether a comma-separated header value names the word (given in lower case).
bool NamesWord(std::string_view value, std::string_view word) {
    while (!value.empty()) {
        const size_t comma = value.find(',');
        // Whole items are compared, so "closed" does not name "close". Without a comma the
        // substring runs to the end.
        if (SameWord(Trim(value.substr(0, comma)), word)) return true;
        if (comma == std::string_view::npos) break;
        value.remove_prefix(comma + 1);
    }
    return false;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

/// Percent-decodes a path; a '%' that is not followed by two hex digits stands for itself.
std::string DecodePath(std::string_view path) {
    std::string decoded;
    decoded.reserve(path.size());
    for (size_t i = 0; i < path.size(); ++i) {
        if (path[i] == '%' && i + 2 < path.size()) {
            const int high = HexDigit(path[i + 1]), low = HexDigit(path[i + 2]);
            if (high >= 0 && low >= 0) {
                decoded += static_cast<char>(high * 16 + low);
                // Decoding happens once and is not repeated on its own output: "%2541" becomes
                // "%41", not "A".
                i += 2;
                continue;
            }
        }
        decoded += path[i];
    }
    return decoded;
}

std::optional<size_t> ParseLength(std::string_view text) {
    // Eighteen digits stay below 10^18, which a 64-bit size_t holds, so the sum below cannot
    // overflow. Signs and inner spaces are refused.
    if (text.empty() || text.size() > 18 || !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    size_t length = 0;
    for (char c : text) length = length * 10 + static_cast<size_t>(c - '0');
    return length;
}

}  // namespace

ReadResult ReadRequest(std::string_view bytes, const ReadLimits& limits) {
    // Empty lines before a request are passed over, but count with its head.
    size_t start = 0;
    while (bytes.substr(start, 2) == kLineEnd) start += 2;
    // The search starts behind the skipped lines, since two of them in a row would look like the
    // end of a head.
    const size_t headEnd = bytes.find(kHeadEnd, start);
    // Whether or not its end has come, a head is too large only once it could no longer end within the limit, so that
    // it reads alike however its bytes come: an end still to come may begin in the last bytes received.
    if (headEnd == std::string_view::npos ? bytes.size() > limits.maxHead + kHeadEnd.size() - 1
                                          : headEnd > limits.maxHead)
        return Refuse(431, 4310, "The request's head is too large");
    if (headEnd == std::string_view::npos) return {};

    // The closing blank line is left out, so the last line has no line end of its own; hence the
    // npos cases below.
    std::string_view head = bytes.substr(start, headEnd - start);
    const size_t lineEnd = head.find(kLineEnd);
    const std::string_view requestLine = head.substr(0, lineEnd);
    head = lineEnd == std::string_view::npos ? std::string_view() : head.substr(lineEnd + 2);

    // The request line: method, target and version, one space apart.
    const size_t firstSpace = requestLine.find(' ');
    // Without a first space, npos + 1 wraps to 0 and this search finds nothing either, so both can
    // be checked together.
    const size_t secondSpace = requestLine.find(' ', firstSpace + 1);
    if (firstSpace == std::string_view::npos || secondSpace == std::string_view::npos) return Malformed();
    const std::string_view method = requestLine.substr(0, firstSpace);
    const std::string_view target = requestLine.substr(firstSpace + 1, secondSpace - firstSpace - 1);
    const std::string_view version = requestLine.substr(secondSpace + 1);
    if (!IsToken(method) || target.empty() || target.front() != '/' || !IsClean(target) ||
        target.find(' ') != std::string_view::npos || (version != "HTTP/1.1" && version != "HTTP/1.0"))
        return Malformed();

    ReadResult result;
    HttpRequest& request = result.request;
    request.method = method;
    // The query is cut off before decoding, so an encoded question mark stays in the path:
    // "/a%3Fb?c" gives "/a?b".
    request.path = DecodePath(target.substr(0, target.find('?')));
    request.keepAlive = version == "HTTP/1.1";

    std::optional<size_t> length;
    bool expectsContinue = false;
    while (!head.empty()) {
        const size_t end = head.find(kLineEnd);
        const std::string_view line = head.substr(0, end);
        head = end == std::string_view::npos ? std::string_view() : head.substr(end + 2);
        const size_t colon = line.find(':');
        // As a name must be a token, a space before the colon or at the start of a continued line
        // is refused too.
        if (colon == std::string_view::npos || !IsToken(line.substr(0, colon)) || !IsClean(line)) return Malformed();
        const std::string_view name = line.substr(0, colon);
        const std::string_view value = Trim(line.substr(colon + 1));
        if (SameWord(name, "transfer-encoding"))
            return Refuse(411, 4110, "A body is taken only with its length, never chunked or encoded");
        if (SameWord(name, "content-length")) {
            const auto parsed = ParseLength(value);
            // Repeated lengths must agree as numbers, or it would be unclear where the body ends
            // and the next request begins.
            if (!parsed || (length && *length != *parsed)) return Malformed();
            if (*parsed > limits.maxBody) return Refuse(413, 4130, "The body is too large");
            length = parsed;
        } else if (SameWord(name, "connection")) {
            if (NamesWord(value, "close")) request.keepAlive = false;
            if (NamesWord(value, "keep-alive")) request.keepAlive = true;
        } else if (SameWord(name, "expect")) {
            expectsContinue = NamesWord(value, "100-continue");
        }
        request.headers.emplace_back(name, value);
    }

    const size_t bodyStart = headEnd + kHeadEnd.size();
    const size_t bodyLength = length.value_or(0);
    // The head's end was found within the bytes, so this subtraction cannot wrap below zero.
    if (bytes.size() - bodyStart < bodyLength) {
        ReadResult waiting;
        waiting.expectsContinue = expectsContinue;
        return waiting;
    }
    request.body = bytes.substr(bodyStart, bodyLength);
    result.state = ReadResult::State::Complete;
    // Counted from the front of the buffer, so it includes the empty lines that were skipped.
    result.consumed = bodyStart + bodyLength;
    return result;
}

}  // namespace social
