#pragma once

#include <atomic>
#include <cctype>
#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "support/LoopbackServer.h"
#include "support/SocialServer.h"

namespace game {

/// Stands between the game and a social server, passing every exchange on unchanged and keeping, in order, the
/// route and body of each request that the game sent.
class RecordingProxy {
public:
    using Json = nlohmann::json;
    struct Request {
        /// Below "/proxy/api/v1", such as "leaderboard/4/score"; "/" for the health check.
        std::string route;
        Json body;
        /// The error code of the backend's refusal; 0 while the answer is on its way and for a success.
        int64_t errorCode = 0;
    };

    explicit RecordingProxy(const SocialServer& server)
        : target_(server.Url()),
          proxy_([this](const httplib::Request& request, httplib::Response& response) { Forward(request, response); }) {
    }

    std::string Url() const { return proxy_.Url(); }

    std::vector<Request> Requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }
    /// The bodies sent to that route, in order.
    std::vector<Json> Bodies(std::string_view route) const {
        std::vector<Json> bodies;
        for (const Request& request : Requests())
            if (request.route == route) bodies.push_back(request.body);
        return bodies;
    }
    /// The error codes that answered the requests to that route, in order; 0 for a success.
    std::vector<int64_t> ErrorCodes(std::string_view route) const {
        std::vector<int64_t> codes;
        for (const Request& request : Requests())
            if (request.route == route) codes.push_back(request.errorCode);
        return codes;
    }
    /// The routes in the order sent.
    std::vector<std::string> Routes() const {
        std::vector<std::string> routes;
        for (const Request& request : Requests()) routes.push_back(request.route);
        return routes;
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        requests_.clear();
    }
    /// Holds each answer to that route for that long after the server has given it, as a slow network would.
    void DelayAnswers(const std::string& route, std::chrono::milliseconds delay) {
        std::lock_guard lock(mutex_);
        delays_[route] = delay;
    }

    /// Answers the next request to that route with that refusal instead of passing it on, as a backend whose rules
    /// are stricter than this one's would.
    void RefuseNext(const std::string& route, int status, int64_t code, const std::string& message) {
        std::lock_guard lock(mutex_);
        refusals_[route] = {status, code, message};
    }

    /// Answers as a backend that spells names in another letter case would: the first letter of every key of every
    /// answer in the other case ("teamName" as "TeamName", "Message" as "message").
    void FlipKeyCase(bool flip) { flipKeyCase_ = flip; }

private:
    struct Refusal {
        int status = 0;
        int64_t code = 0;
        std::string message;
    };

    static Json FlippedKeys(const Json& value) {
        if (value.is_array()) {
            Json elements = Json::array();
            for (const Json& element : value) elements.push_back(FlippedKeys(element));
            return elements;
        }
        if (!value.is_object()) return value;
        Json members = Json::object();
        for (const auto& [key, member] : value.items()) {
            std::string name = key;
            if (!name.empty())
                name[0] = std::isupper(name[0]) ? char(std::tolower(name[0])) : char(std::toupper(name[0]));
            members[name] = FlippedKeys(member);
        }
        return members;
    }

    void Forward(const httplib::Request& request, httplib::Response& response) {
        std::string route = request.path;
        if (constexpr std::string_view api = "/proxy/api/v1/"; route.starts_with(api)) route = route.substr(api.size());
        size_t index = 0;
        std::optional<Refusal> refusal;
        {
            std::lock_guard lock(mutex_);
            index = requests_.size();
            requests_.push_back({route, Json::parse(request.body, nullptr, false)});
            if (const auto found = refusals_.find(route); found != refusals_.end()) {
                refusal = found->second;
                refusals_.erase(found);
                requests_.back().errorCode = refusal->code;
            }
        }
        if (refusal) {
            response.status = refusal->status;
            response.set_content(Json{{"ErrorCode", refusal->code}, {"Message", refusal->message}}.dump(),
                                 "application/json");
            return;
        }
        httplib::Client client(target_);
        httplib::Headers headers;
        for (const char* name : {"X-Signature", "X-Player-Token"})
            if (request.has_header(name)) headers.emplace(name, request.get_header_value(name));
        const auto answer = request.method == "GET"
                                ? client.Get(request.path, headers)
                                : client.Post(request.path, headers, request.body, "application/json");
        if (!answer) {
            response.status = 502;
            return;
        }
        std::chrono::milliseconds delay{0};
        {
            std::lock_guard lock(mutex_);
            if (const auto found = delays_.find(route); found != delays_.end()) delay = found->second;
        }
        std::this_thread::sleep_for(delay);
        response.status = answer->status;
        if (answer->status >= 400) {
            const Json error = Json::parse(answer->body, nullptr, false);
            std::lock_guard lock(mutex_);
            if (index < requests_.size() && error.is_object()) requests_[index].errorCode = error.value("ErrorCode", 0);
        }
        if (answer->has_header("X-Player-Token"))
            response.set_header("X-Player-Token", answer->get_header_value("X-Player-Token"));
        std::string body = answer->body;
        if (const Json parsed = Json::parse(body, nullptr, false); flipKeyCase_ && !parsed.is_discarded())
            body = FlippedKeys(parsed).dump();
        response.set_content(body, answer->get_header_value("Content-Type"));
    }

    std::string target_;
    mutable std::mutex mutex_;
    std::vector<Request> requests_;
    std::map<std::string, std::chrono::milliseconds> delays_;
    std::map<std::string, Refusal> refusals_;
    std::atomic<bool> flipKeyCase_ = false;
    LoopbackServer proxy_;
};

}  // namespace game
