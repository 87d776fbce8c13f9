#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Rules.h"
#include "Store.h"

namespace httplib {
class Server;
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
    /// Puts the routes on the server; the service must outlive its serving.
    void Mount(httplib::Server& server);
    /// Answers a post to that path as the mounted server would, without a connection: the same routes, body limit
    /// and refusals.
    void Handle(const std::string& path, httplib::Request& request, httplib::Response& response);

private:
    std::unique_ptr<Routes> routes_;
};

}  // namespace social
