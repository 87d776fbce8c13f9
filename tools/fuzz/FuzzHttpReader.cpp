// The social server reads every byte that a client sends with its own reader, and hands each whole request to the
// routes. An input is what one connection sends. Whatever the bytes, the reader reads nothing past what it was given
// and takes no more than that, refuses a chunked or encoded body, or one larger than the limit, as soon as the head is
// whole, before any of the body, and reads the bytes alike whether they come at once or in pieces, as a slow client
// sends them: cut after every line's end and separator, and one byte at a time when the input is short. They are read
// with the server's limits and again with small ones that an input can pass.
//
// Then each request read whole goes on to the routes, as the server answers a connection, until one asks to close it.
// A signature header of "sign" stands for the body's signature and a token header of "token" for the known player's,
// so that a request can reach past those checks. The answer is JSON (the root's plain answer aside), a refusal names
// its code and message, a request without a signature is refused, and none is a failure of the server itself.

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "HttpReader.h"
#include "fuzz/SharedService.h"

namespace {

using social::HttpRequest;
using social::ReadLimits;
using social::ReadResult;
using State = ReadResult::State;

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kHeadEnd = "\r\n\r\n";
/// The server's own limits, and small ones whose refusals an input of a fuzzer's size reaches.
const ReadLimits kServerLimits{.maxBody = social::kMaxBody};
constexpr ReadLimits kSmallLimits{.maxHead = 160, .maxBody = 48};
/// Inputs up to this size are also fed one byte at a time.
constexpr size_t kByteByByte = 512;

[[noreturn]] void Fail(const std::string& why, std::string_view bytes) {
    std::cerr << why << ", reading " << bytes.size() << " bytes:\n" << bytes << "\n";
    std::abort();
}

/// The reader over a copy of exactly those bytes, so that a read past them is caught.
ReadResult ReadExactly(std::string_view bytes, const ReadLimits& limits) {
    const std::unique_ptr<char[]> copy(new char[bytes.size()]);
    if (!bytes.empty()) std::memcpy(copy.get(), bytes.data(), bytes.size());
    return social::ReadRequest(std::string_view(copy.get(), bytes.size()), limits);
}

bool SameWord(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string_view Trim(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

/// The values of the head's lines with that name, however they are cut: at every line feed, a carriage return or
/// not. A stricter reading than the reader's own, so what it finds holds whatever the reader makes of the line.
std::vector<std::string_view> Values(std::string_view head, std::string_view name) {
    std::vector<std::string_view> values;
    while (!head.empty()) {
        const size_t end = head.find('\n');
        const std::string_view line = head.substr(0, end);
        head = end == std::string_view::npos ? std::string_view() : head.substr(end + 1);
        const size_t colon = line.find(':');
        if (colon != std::string_view::npos && SameWord(Trim(line.substr(0, colon)), name))
            values.push_back(Trim(line.substr(colon + 1)));
    }
    return values;
}

/// The number that a value of only digits spells, at most one past the limit; none for anything else.
std::optional<size_t> Number(std::string_view value, size_t limit) {
    if (value.empty() || value.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    size_t number = 0;
    for (char digit : value) number = std::min(limit + 1, number * 10 + static_cast<size_t>(digit - '0'));
    return number;
}

/// Where the head begins, past the empty lines that may come before a request.
size_t HeadStart(std::string_view bytes) {
    size_t start = 0;
    while (bytes.substr(start, 2) == kLineEnd) start += 2;
    return start;
}

/// Aborts unless the result is one that the reader may give for those bytes.
void Check(std::string_view bytes, const ReadResult& result, const ReadLimits& limits) {
    const size_t start = HeadStart(bytes);
    const size_t headEnd = bytes.find(kHeadEnd, start);
    const std::string_view head =
        headEnd == std::string_view::npos ? std::string_view() : bytes.substr(start, headEnd - start);
    if (headEnd != std::string_view::npos) {
        if (!Values(head, "transfer-encoding").empty() && result.state != State::Refused)
            Fail("a chunked or encoded body was not refused once the head was whole", bytes);
        for (const std::string_view value : Values(head, "content-length"))
            if (const auto length = Number(value, limits.maxBody);
                length && *length > limits.maxBody && result.state != State::Refused)
                Fail("a body over the limit was not refused once the head was whole", bytes);
        if (headEnd > limits.maxHead && result.state != State::Refused)
            Fail("a head over the limit was not refused", bytes);
    }

    switch (result.state) {
        case State::Incomplete:
            if (result.consumed != 0) Fail("a request that is not whole took bytes", bytes);
            // Empty lines before the head count with it, and its end may still begin in the last bytes.
            if (headEnd == std::string_view::npos && bytes.size() > limits.maxHead + kHeadEnd.size() - 1)
                Fail("a head that can no longer end within the limit is still awaited", bytes);
            if (result.expectsContinue && headEnd == std::string_view::npos)
                Fail("a body was asked for before its head was whole", bytes);
            // A whole head waits only for the rest of the body that it announced.
            if (headEnd != std::string_view::npos &&
                std::ranges::none_of(Values(head, "content-length"), [&](std::string_view value) {
                    const auto length = Number(value, limits.maxBody);
                    return length && *length > bytes.size() - headEnd - kHeadEnd.size();
                }))
                Fail("a whole request is still awaited", bytes);
            return;
        case State::Complete: {
            const HttpRequest& request = result.request;
            if (result.consumed == 0 || result.consumed > bytes.size())
                Fail("a whole request took " + std::to_string(result.consumed) + " bytes", bytes);
            if (headEnd == std::string_view::npos || result.consumed != headEnd + kHeadEnd.size() + request.body.size())
                Fail("a whole request does not end where its head and body end", bytes);
            if (bytes.substr(headEnd + kHeadEnd.size(), request.body.size()) != request.body)
                Fail("a body is not the bytes after its head", bytes);
            if (headEnd > limits.maxHead || request.body.size() > limits.maxBody)
                Fail("a request over the limits was taken", bytes);
            const auto lengths = Values(head, "content-length");
            if (lengths.empty() && !request.body.empty()) Fail("a body came without its length", bytes);
            for (const std::string_view value : lengths)
                if (Number(value, limits.maxBody) != request.body.size())
                    Fail("a body is not the length that its head gives", bytes);
            if (request.method.empty() || request.path.empty() || request.path.front() != '/')
                Fail("a request without its method or path was taken", bytes);
            return;
        }
        case State::Refused: {
            const social::Refusal& refusal = result.refusal;
            if (result.consumed != 0) Fail("a refused request took bytes", bytes);
            if (refusal.status < 400 || refusal.status > 499 || refusal.message.empty())
                Fail("a refusal without its status or message", bytes);
            // The refusal was known before any of the body came, or as soon as the head could no longer end within
            // its limit.
            const size_t known =
                headEnd != std::string_view::npos ? headEnd + kHeadEnd.size() : limits.maxHead + kHeadEnd.size();
            if (known > bytes.size()) Fail("a request was refused while its head could still end in time", bytes);
            const ReadResult early = ReadExactly(bytes.substr(0, known), limits);
            if (early.state != State::Refused || early.refusal.status != refusal.status ||
                early.refusal.code != refusal.code)
                Fail("a refusal waited for bytes past the head", bytes);
            return;
        }
    }
}

/// What one connection read: the whole requests, then a refusal or the bytes that wait for more.
struct Reading {
    std::vector<HttpRequest> requests;
    std::optional<social::Refusal> refusal;
    std::string waiting;
    bool expectsContinue = false;
};

auto Fields(const HttpRequest& request) {
    return std::tie(request.method, request.path, request.headers, request.body, request.keepAlive);
}

bool Same(const Reading& a, const Reading& b) {
    if (a.requests.size() != b.requests.size() || a.refusal.has_value() != b.refusal.has_value() ||
        a.waiting != b.waiting || a.expectsContinue != b.expectsContinue)
        return false;
    for (size_t i = 0; i < a.requests.size(); ++i)
        if (Fields(a.requests[i]) != Fields(b.requests[i])) return false;
    return !a.refusal || std::tie(a.refusal->status, a.refusal->code, a.refusal->message) ==
                             std::tie(b.refusal->status, b.refusal->code, b.refusal->message);
}

/// Feeds the bytes to a connection in the pieces that the cuts (in order) make, as the server does: what came so far
/// is read again after each piece, and each whole request is taken off its front.
Reading Feed(std::string_view bytes, const std::vector<size_t>& cuts, const ReadLimits& limits) {
    Reading reading;
    std::string received;
    size_t from = 0;
    for (size_t piece = 0; piece <= cuts.size(); ++piece) {
        const size_t to = piece < cuts.size() ? cuts[piece] : bytes.size();
        received.append(bytes.substr(from, to - from));
        from = to;
        for (;;) {
            const ReadResult result = ReadExactly(received, limits);
            Check(received, result, limits);
            if (result.state == State::Refused) {
                reading.refusal = result.refusal;
                return reading;
            }
            if (result.state == State::Incomplete) {
                reading.expectsContinue = result.expectsContinue;
                break;
            }
            reading.requests.push_back(result.request);
            received.erase(0, result.consumed);
        }
    }
    reading.waiting = received;
    return reading;
}

/// The cuts that the input suggests: after every line's end, carriage return, colon and space.
std::vector<size_t> SuggestedCuts(std::string_view bytes) {
    std::vector<size_t> cuts;
    for (size_t at = 1; at < bytes.size(); ++at)
        if (std::string_view("\r\n: ").find(bytes[at - 1]) != std::string_view::npos) cuts.push_back(at);
    return cuts;
}

/// Reads the bytes whole and in pieces, which must read alike; answers the whole reading.
Reading ReadEveryWay(std::string_view bytes, const ReadLimits& limits) {
    const Reading whole = Feed(bytes, {}, limits);
    if (!Same(whole, Feed(bytes, SuggestedCuts(bytes), limits)))
        Fail("the bytes read otherwise in pieces than whole", bytes);
    if (bytes.size() <= kByteByByte) {
        std::vector<size_t> everyByte(bytes.size() > 0 ? bytes.size() - 1 : 0);
        for (size_t at = 0; at < everyByte.size(); ++at) everyByte[at] = at + 1;
        if (!Same(whole, Feed(bytes, everyByte, limits)))
            Fail("the bytes read otherwise one at a time than whole", bytes);
    }
    return whole;
}

bool HasHeader(const HttpRequest& request, std::string_view name) {
    return std::ranges::any_of(request.headers, [&](const auto& header) { return SameWord(header.first, name); });
}

/// Answers the request through the routes, as the server answers it, and checks the answer.
void Answer(HttpRequest request) {
    fuzz::SharedService& server = fuzz::TheService();
    for (auto& [name, value] : request.headers) {
        if (SameWord(name, platform::kSignatureHeader) && value == "sign")
            value = platform::SignRequest(fuzz::kSecret, request.path, request.body);
        if (SameWord(name, social::kTokenHeader) && value == "token") value = server.token;
    }
    const social::HttpResponse response = server.service->Answer(request, "127.0.0.1");
    if (request.method == "GET" && request.path == "/") {
        if (response.status != 200 || response.body != "OK")
            fuzz::FailAnswer("the root did not answer", response.status, response.body);
        return;
    }
    fuzz::CheckAnswer(response.status, response.body);
    if (!HasHeader(request, platform::kSignatureHeader) && response.status != 401 && response.status != 404 &&
        response.status != 413)
        fuzz::FailAnswer("a request that is not signed was served", response.status, response.body);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ReadEveryWay(bytes, kSmallLimits);
    for (const HttpRequest& request : ReadEveryWay(bytes, kServerLimits).requests) {
        Answer(request);
        if (!request.keepAlive) break;
    }
    return 0;
}
