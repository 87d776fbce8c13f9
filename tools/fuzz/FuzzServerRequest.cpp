// The social server reads every request through its routes. The first line of an input says how the request comes
// ("T": signed with the token of a known player, "N": signed without a token, "U": not signed, with the token), its
// path and, as a third word, how many days the server's clock has moved on; the rest is the body. Whatever comes,
// the answer is JSON, a refusal names its code and message, a request that is not signed is refused, and nothing is
// answered with a failure of the server itself.

#include <httplib.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <set>

#include "Routes.h"
#include "SqlStore.h"
#include "SqliteStore.h"
#include "fuzz/RunFolder.h"
#include "platform/crypto/Signature.h"

namespace {

using Json = nlohmann::json;

constexpr std::string_view kSecret = "fuzzing-secret";
/// A Wednesday at noon (UTC), well inside the first editions of the default tournaments.
constexpr int64_t kNow = 1'767'182'400;

struct Server {
    std::unique_ptr<social::SqlStore> store;
    std::unique_ptr<social::Service> service;
    std::string token;
    int64_t clock = kNow;
};

[[noreturn]] void Fail(const std::string& why, const httplib::Response& response) {
    std::cerr << why << ": " << response.status << " " << response.body << "\n";
    std::abort();
}

httplib::Response Post(Server& server, const std::string& path, const std::string& body, bool signed_,
                       const std::string& token) {
    httplib::Request request;
    request.method = "POST";
    request.path = path;
    request.body = body;
    if (signed_) request.set_header(std::string(platform::kSignatureHeader), platform::SignBody(kSecret, body));
    if (!token.empty()) request.set_header(social::kTokenHeader, token);
    httplib::Response response;
    server.service->Handle(request, response);
    return response;
}

/// One server for the whole run, with one known player, as opening the store takes far longer than a request.
Server& SharedServer() {
    static Server* server = [] {
        auto* made = new Server();
        made->store = std::make_unique<social::SqlStore>(
            social::SqliteDatabase(fuzz::MakeRunFolder("fuzz-server") / "social.db"), /*create=*/true);
        // No rate limits: the fuzzer sends far faster than any player.
        social::Settings settings{.secret = std::string(kSecret), .rivals = 5, .playerRate = 0, .creationRate = 0};
        settings.clock = [made] { return made->clock; };
        made->service = std::make_unique<social::Service>(*made->store, std::move(settings));
        const httplib::Response first =
            Post(*made, "/proxy/api/v1/player", R"({"user_id":"fuzzer","locale":"en-GB"})", true, "");
        made->token = first.get_header_value(social::kTokenHeader);
        if (first.status != 200 || made->token.empty()) Fail("the first contact made no player", first);
        return made;
    }();
    return *server;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t lineEnd = input.find('\n');
    if (lineEnd == std::string_view::npos || lineEnd < 2) return 0;
    const std::string_view line = input.substr(0, lineEnd);
    const char mode = line[0];
    if (mode != 'T' && mode != 'N' && mode != 'U') return 0;
    std::string path(line.substr(2));
    int64_t days = 0;
    if (const size_t space = path.find(' '); space != std::string::npos) {
        days = std::strtoll(path.c_str() + space + 1, nullptr, 10) % 3650;
        path.resize(space);
    }

    Server& server = SharedServer();
    server.clock = kNow + days * 24 * 3600;
    const httplib::Response response =
        Post(server, path, std::string(input.substr(lineEnd + 1)), mode != 'U', mode == 'N' ? "" : server.token);

    static const std::set<int> kStatuses = {200, 400, 401, 403, 404, 409, 413};
    if (!kStatuses.contains(response.status)) Fail("an unexpected status", response);
    const Json body = Json::parse(response.body, nullptr, false);
    if (body.is_discarded()) Fail("an answer that is no JSON", response);
    if (response.status != 200 &&
        (!body.is_object() || !body["ErrorCode"].is_number_integer() || !body["Message"].is_string()))
        Fail("a refusal without its code and message", response);
    if (mode == 'U' && response.status != 401 && response.status != 404 && response.status != 413)
        Fail("a request that is not signed was served", response);
    return 0;
}
