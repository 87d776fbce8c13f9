#pragma once

#include <cstdio>
#include <memory>

#include "support/TempFolder.h"

namespace game {

/// A throw-away PostgreSQL cluster of this process on a free loopback port, in a temporary folder, stopped when the
/// process ends. As root, its programs run as the unprivileged user "nobody", who owns the folder.
class PostgresCluster {
public:
    /// The process's cluster, started at the first call; throws when PostgreSQL's programs are not installed.
    static PostgresCluster& Shared();
    ~PostgresCluster();

    /// A new, empty database: answers its "postgresql://" address.
    std::string NewDatabase();
    /// Runs SQL in the database at that address.
    void Execute(const std::string& address, const std::string& sql);
    /// Runs SQL there and answers what it printed: each row's fields joined by "|", one row a line.
    std::string Query(const std::string& address, const std::string& sql);
    /// What the cluster has logged so far.
    std::string Log() const;

    /// A client of the database that stays connected: what is sent runs at once, and the session ends with it.
    class Session {
    public:
        explicit Session(FILE* input) : input_(input) {}
        ~Session();
        Session(const Session&) = delete;
        Session& operator=(const Session&) = delete;
        void Send(const std::string& sql);

    private:
        FILE* input_;
    };
    std::unique_ptr<Session> OpenSession(const std::string& address) const;

private:
    PostgresCluster();
    /// Runs one of PostgreSQL's programs to its end, as the cluster's owner; throws when it fails.
    void Run(std::vector<std::string> command) const;

    TempFolder folder_;
    std::filesystem::path programs_;
    int port_ = 0;
    int databases_ = 0;
};

}  // namespace game
