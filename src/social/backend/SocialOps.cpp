/*
 * Sends the social client's requests to one configured backend and turns what comes back into a
 * SocialAnswer. Post takes the base address from Host, wraps the fields in the common envelope,
 * signs the route and body, adds the stored player token and classifies the response as delivered,
 * refused or failed. A token in a successful response is stored, so later requests carry it. The
 * cloud copy of the save record travels through Post too, once a token exists, while the health
 * check is a bare request without signature or token.
 */
#include "social/backend/SocialOps.h"

#include <random>

#include "core/sdk/BaseData.h"
#include "core/sdk/OrvantheLog.h"
#include "core/sdk/RemoteConfig.h"
#include "core/sdk/StorageManager.h"
#include "core/storage/StoredValue.h"
#include "platform/Device.h"
#include "platform/crypto/Signature.h"

namespace game {
namespace {

constexpr std::string_view kApi = "/proxy/api/v1";
constexpr std::string_view kTokenKey = "SocialDataStorePlayerToken";
constexpr std::string_view kTokenHeader = "X-Player-Token";

/// "localhost", "[::1]" or a dotted address in 127.0.0.0/8; a name that only starts like one is not.
bool IsLoopbackHost(std::string_view host) {
    if (host == "localhost" || host == "[::1]") return true;
    if (!host.starts_with("127.") || std::ranges::count(host, '.') != 3) return false;
    return std::ranges::all_of(host, [](char c) { return c == '.' || (c >= '0' && c <= '9'); });
}

}  // namespace

bool SocialOps::IsAllowedUrl(std::string_view url) {
    if (url.starts_with("https://")) return url.size() > 8;
    if (!url.starts_with("http://")) return false;
    std::string_view host = url.substr(7);
    host = host.substr(0, host.find('/'));
    // An IPv6 address has colons of its own, so its port is cut after the bracket: "[::1]:8080"
    // gives "[::1]". Without a closing bracket, npos + 1 wraps to 0, the host becomes empty and
    // the URL is refused.
    if (!host.starts_with("["))
        host = host.substr(0, host.find(':'));
    else
        host = host.substr(0, host.find(']') + 1);
    return IsLoopbackHost(host);
}

int64_t SocialOps::NewRequestId() {
    // 62 random bits from the system's entropy: the backend remembers the ids of a player's requests, so an id must
    // not come again after the device's clock is set back, nor in another run or on another install.
    static std::mt19937_64 bits = [] {
        std::random_device device;
        std::seed_seq seed{device(), device(), device(), device()};
        return std::mt19937_64(seed);
    }();
    // The shift leaves 0 to 2^62 - 1 and the addition makes it 1 to 2^62, so an id is positive,
    // never 0, and fits the signed type.
    return static_cast<int64_t>(bits() >> 2) + 1;
}

std::string SocialOps::Host() {
    std::string host = Device::Current().Setting("social_host");
    while (host.ends_with('/')) host.pop_back();
    // Trailing slashes are gone by now, since the routes appended to the host begin with their
    // own. An unset address ends here without a log line.
    if (host.empty()) return {};
    if (!IsAllowedUrl(host)) {
        static bool told = false;
        if (!std::exchange(told, true))
            OrvantheLog::LogError("Social", "Plain http is only for a loopback address; the social backend is off");
        return {};
    }
    return host;
}

std::string SocialOps::Token() {
    return ReadStored(kTokenKey, std::string());
}

std::pair<int64_t, std::string> SocialOps::ReadErrorBody(std::string_view body) {
    if (body.empty() || body == "null") return {0, "Error code is null"};
    try {
        const Json error = Json::Parse(body);
        // A null with white space around it passes the test above and is caught here.
        if (error.IsNull()) return {0, "Error code is null"};
        const Json& code = error.AnyCase("ErrorCode");
        const Json& message = error.AnyCase("Message");
        // A code that is no integer becomes 0 and a message that is no string becomes empty, each
        // without spoiling the other.
        return {code.IsInteger() ? code.AsInt64() : 0, message.IsString() ? message.AsString() : ""};
    } catch (const JsonError& fault) {
        return {-1, std::string("Error parsing response, error: ") + fault.what()};
    }
}

void SocialOps::Post(Owner owner, std::string_view path, Json fields, double timeoutSeconds, Callback onAnswer,
                     bool withRequestId) {
    const std::string host = Host();
    if (host.empty()) {
        Call(onAnswer, SocialAnswer{.kind = SocialAnswer::Kind::Failed, .message = "The social backend is not set"});
        return;
    }
    BaseData envelope;
    envelope.FillBaseData(0);
    Json body = WriteJson(envelope);
    if (withRequestId) body.Set("requestId", NewRequestId());
    if (fields.IsObject())
        for (const auto& [key, value] : fields.AsObject()) body.Set(key, value);

    // The route is signed with the body, so that the backend takes the body on this route only.
    const std::string route =
        path.starts_with("//") ? std::string(path.substr(1)) : std::string(kApi) + std::string(path);
    // With the path "/score" the route is "/proxy/api/v1/score"; "//status" loses one slash and
    // becomes "/status" at the host root.
    HttpRequest request{.url = host + route, .method = "POST", .body = body.Dump(), .timeoutSeconds = timeoutSeconds};
    request.headers["Content-Type"] = "application/json";
    // The signature covers the exact text in request.body, so the body must not change after this
    // line.
    request.headers[std::string(platform::kSignatureHeader)] =
        platform::SignRequest(Device::Current().Secret("game_secret"), route, request.body);
    if (const std::string token = Token(); !token.empty()) request.headers[std::string(kTokenHeader)] = token;

    Device::Current().Http().Send(owner, request, [onAnswer](const HttpResponse& response) {
        SocialAnswer answer{.status = response.status};
        if (!response.error.empty()) {
            answer.message = response.error;
        } else if (response.status >= 200 && response.status < 300) {
            // Stored before the caller hears of the answer, so a request sent from its callback
            // already carries the token; a body that fails to parse below does not lose it either.
            if (const auto token = response.Header(kTokenHeader); token && !token->empty())
                WriteStored(kTokenKey, *token);
            try {
                answer.record = response.body.empty() ? Json() : Json::Parse(response.body);
                answer.kind = SocialAnswer::Kind::Delivered;
            } catch (const JsonError& fault) {
                // The kind stays Failed although the status is a success, so callers must go by
                // the kind.
                answer.message = fault.what();
            }
        } else {
            answer.kind = SocialAnswer::Kind::Refused;
            std::tie(answer.errorCode, answer.message) = ReadErrorBody(response.body);
        }
        Call(onAnswer, answer);
        // A copy of the save record that waits for the backend goes at its first answer.
        if (answer.Delivered()) StorageManager::GetInstance().Reached();
    });
}

void SocialOps::CarryCloudSave() {
    StorageManager::GetInstance().SetTransport(
        [](std::string_view path, Json fields, std::function<void(const StorageManager::Answer&)> onAnswer) {
            // The record is the player's: before the backend knows the player there is nothing to ask for.
            if (Token().empty())
                return Call(onAnswer, StorageManager::Answer{.message = "The backend does not know the player yet"});
            // Read for each request, so a changed remote value counts from the next one; 10
            // seconds is the default.
            const double timeout = RemoteConfig::GetInstance().GetInt("social_request_timeout", 10);
            // The version tells a repeat, so the copy needs no request id.
            Post(
                engine::Host(), path, std::move(fields), timeout,
                [onAnswer](const SocialAnswer& answer) {
                    using Kind = StorageManager::Answer::Kind;
                    Call(onAnswer,
                         StorageManager::Answer{.kind = answer.Delivered()                           ? Kind::Delivered
                                                        : answer.kind == SocialAnswer::Kind::Refused ? Kind::Refused
                                                                                                     : Kind::Failed,
                                                .status = answer.status,
                                                .errorCode = answer.errorCode,
                                                .message = answer.message,
                                                .record = answer.record});
                },
                /*withRequestId=*/false);
        });
}

// The callback gets false without any request when Host returns nothing; otherwise the HTTP
// response's own verdict is passed on and the body is just logged.
void SocialOps::CheckHealth(Owner owner, double timeoutSeconds, std::function<void(bool)> onResult) {
    const std::string host = Host();
    if (host.empty()) {
        Call(onResult, false);
        return;
    }
    Device::Current().Http().Send(
        owner, {.url = host + "/", .timeoutSeconds = timeoutSeconds}, [onResult](const HttpResponse& response) {
            if (response.Succeeded())
                OrvantheLog::Log("TOURNAMENT", "Server is healthy: " + response.body);
            else
                OrvantheLog::LogError("TOURNAMENT", "Server health check failed: " + response.error);
            Call(onResult, response.Succeeded());
        });
}

}  // namespace game
