#pragma once

#include <httplib.h>

#include <nlohmann/json.hpp>

#include "support/Program.h"
#include "support/TempFolder.h"

namespace game {

/// The secret that the tests sign with, handed to the server through its environment.
inline constexpr std::string_view kTestGameSecret = "all-aboard-development-secret";

/// The real social server on a free loopback port, with a data folder of its own that outlives restarts.
class SocialServer {
public:
    using Json = nlohmann::json;
    struct Answer {
        int status = 0;
        Json body;
        httplib::Headers headers;
    };

    /// `tournaments` is written as the server's tournament plan when it is not null. `arguments` go to the server;
    /// the rates that they do not set are not limited, as tests fill boards with many players and poll the server.
    /// `store` is "postgresql" for a new database of the process's own PostgreSQL cluster, or the address of one to
    /// share; else the server keeps its SQLite file.
    explicit SocialServer(int rivals = 0, const Json& tournaments = nullptr, std::vector<std::string> arguments = {},
                          const std::string& store = {});
    ~SocialServer();

    std::string Url() const { return program_.Url(); }
    int Port() const { return program_.Port(); }
    int Pid() const { return program_.Pid(); }
    /// What the server has logged so far.
    std::string Log() const;
    /// Writes the tournament plan that the next start reads: a later plan can end an edition that has been played.
    void SetTournaments(const Json& tournaments);
    /// Starts it; again on the same port after a stop. `arguments` are added to this start's command.
    void Start(const std::vector<std::string>& arguments = {});
    /// SIGTERM; answers whether it ended by itself with status 0.
    bool Stop();
    /// SIGKILL, as a crash would.
    void Kill();
    /// SIGSTOP: connections are taken and never answered, as on a silent network, until `Resume` (SIGCONT).
    void Pause();
    void Resume();

    /// Posts the body signed with `secret`, with the token when there is one. An object body without a `requestId`
    /// gets a new one, as the game gives each post; a body that is a text goes as it is.
    Answer Post(const std::string& path, const Json& body, const std::string& token = {},
                std::string_view secret = kTestGameSecret) const;
    /// A new player: answers its token.
    std::string Register(const std::string& userId, const std::string& locale = "en-US") const;

    /// The folder that holds the server's data (its SQLite file, its tournament plan).
    std::filesystem::path DataFolder() const { return folder_ / "data"; }
    /// The PostgreSQL database's address, or empty for the SQLite file.
    std::string StoreAddress() const {
        return arguments_.size() > 2 && arguments_[0] == "--store" ? arguments_[1] : "";
    }

private:
    TempFolder folder_;
    std::vector<std::string> arguments_;
    SocialServerProgram program_;
};

/// Unix seconds now.
int64_t UnixNow();

}  // namespace game
