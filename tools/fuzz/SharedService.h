#pragma once
// The social server's routes as the fuzz targets reach them: one service for the whole run, and what every answer
// must be whatever was asked.

#include <cstdlib>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>

#include "Routes.h"
#include "SqlStore.h"
#include "SqliteStore.h"
#include "fuzz/RunFolder.h"
#include "platform/crypto/Signature.h"

namespace fuzz {

inline constexpr std::string_view kSecret = "fuzzing-secret";
/// A Wednesday at noon (UTC), well inside the first editions of the default tournaments.
inline constexpr int64_t kNow = 1'767'182'400;

struct SharedService {
    std::unique_ptr<social::SqlStore> store;
    std::unique_ptr<social::Service> service;
    /// The token of the one known player.
    std::string token;
    int64_t clock = kNow;
};

[[noreturn]] inline void FailAnswer(const std::string& why, int status, const std::string& body) {
    std::cerr << why << ": " << status << " " << body << "\n";
    std::abort();
}

/// A request with the body, signed when asked, carrying the token when there is one.
inline social::HttpRequest MakeRequest(const std::string& path, const std::string& body, bool signed_,
                                       const std::string& token) {
    social::HttpRequest request{.method = "POST", .path = path, .body = body};
    if (signed_) request.headers.emplace_back(platform::kSignatureHeader, platform::SignRequest(kSecret, path, body));
    if (!token.empty()) request.headers.emplace_back(social::kTokenHeader, token);
    return request;
}

/// One service for the whole run, with one known player, as opening the store takes far longer than a request. No
/// rate limits: the fuzzer sends far faster than any player.
inline SharedService& TheService() {
    static SharedService* shared = [] {
        auto* made = new SharedService();
        made->store = std::make_unique<social::SqlStore>(
            social::SqliteDatabase(MakeRunFolder("fuzz-server") / "social.db"), /*create=*/true);
        social::Settings settings{.secret = std::string(kSecret), .rivals = 5, .playerRate = 0, .creationRate = 0};
        settings.clock = [made] { return made->clock; };
        made->service = std::make_unique<social::Service>(*made->store, std::move(settings));
        const social::HttpResponse first = made->service->Answer(
            MakeRequest("/proxy/api/v1/player", R"({"user_id":"fuzzer","locale":"en-GB"})", true, ""), "127.0.0.1");
        for (const auto& [name, value] : first.headers)
            if (name == social::kTokenHeader) made->token = value;
        if (first.status != 200 || made->token.empty())
            FailAnswer("the first contact made no player", first.status, first.body);
        return made;
    }();
    return *shared;
}

/// Aborts unless the answer is JSON with a status that the routes give, and a refusal names its code and message;
/// nothing is answered with a failure of the server itself.
inline void CheckAnswer(int status, const std::string& body) {
    static const std::set<int> kStatuses = {200, 400, 401, 403, 404, 409, 413};
    if (!kStatuses.contains(status)) FailAnswer("an unexpected status", status, body);
    const nlohmann::json read = nlohmann::json::parse(body, nullptr, false);
    if (read.is_discarded()) FailAnswer("an answer that is no JSON", status, body);
    if (status != 200 &&
        (!read.is_object() || !read.contains("ErrorCode") || !read.at("ErrorCode").is_number_integer() ||
         !read.contains("Message") || !read.at("Message").is_string()))
        FailAnswer("a refusal without its code and message", status, body);
}

}  // namespace fuzz
