#pragma once

#include <functional>
#include <memory>
#include <string>

#include "HttpServer.h"
#include "Rules.h"
#include "Store.h"

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace social {

struct Settings {
    /// Signs every body; from the environment, never logged.
    std::string secret;
    /// Simulated rivals on each board and tournament group.
    int rivals = 60;
    std::vector<TournamentPlan> tournaments = DefaultTournaments();
    /// Unix seconds now; replaced only to test schedules.
    std::function<int64_t()> clock;
    /// Requests a minute that one player may send, and new players a minute that one address may make (each a
    /// minute's worth at once); 0 for no limit.
    int playerRate = 600;
    int creationRate = 30;
};

/// The largest request body taken.
inline constexpr size_t kMaxBody = 64 * 1024;
/// The header that carries the player's token, given by the first answer to a new player.
inline constexpr const char* kTokenHeader = "X-Player-Token";

class Routes;

/// The game's routes over a store.
class Service {
public:
    Service(Store& store, Settings settings);
    ~Service();
    /// Answers a whole request (its method, path, headers, body and `remote_addr`): the routes, the body limit and
    /// the refusals, each refusal and failure logged. Safe to call from several threads at once.
    void Handle(httplib::Request& request, httplib::Response& response);
    /// Whether the request's route only reads the store, so that it may be answered beside the writes.
    bool OnlyReads(const std::string& method, const std::string& path) const;
    /// Answers a whole request as the reader read it, from the peer's address, through `Handle`.
    HttpResponse Answer(const HttpRequest& request, const std::string& peer);

private:
    std::unique_ptr<Routes> routes_;
};

}  // namespace social
