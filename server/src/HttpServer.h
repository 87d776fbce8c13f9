#pragma once

#include <signal.h>

#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "HttpReader.h"

namespace social {

struct HttpResponse {
    int status = 200;
    std::string contentType = "application/json";
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
};

/// Answers one whole request from the peer's address; called on a worker thread, several at once.
using HttpHandler = std::function<HttpResponse(const HttpRequest& request, const std::string& peer)>;

struct ServeOptions {
    /// Requests answered at once. A few: each may write, and more writes at once than a few only wait for each other
    /// in the database, on cores that the reads need.
    int workers = 4;
    /// Requests that only read, answered at once beside those: they never wait behind the writes that queue for the
    /// store. None, or no `onlyReads`, and every request goes to the workers above.
    int readers = 8;
    /// Whether a request only reads.
    std::function<bool(const HttpRequest&)> onlyReads;
    /// Connections open at once; one more is closed as it comes.
    int maxConnections = 1024;
    /// The time that a client has, from the connection's start or its last answer, to send the next whole request,
    /// and the time that it has to take an answer; a connection past it is closed.
    std::chrono::milliseconds requestTime{10'000};
    ReadLimits limits;
};

/// Serves HTTP/1.1 on the loopback address. One thread reads every connection without blocking and hands only whole
/// requests to the workers, so a client that sends slowly, or not at all, holds no worker and delays nobody else.
class HttpServer {
public:
    HttpServer(HttpHandler handler, ServeOptions options);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    /// Listens on 127.0.0.1 at the port, or any free one for 0; answers the port, or -1 when it cannot.
    int Listen(int port);
    /// Serves until one of the signals comes, which every thread of the process must block. Then it takes no more
    /// requests, lets those being answered finish for a moment, and returns.
    void Run(const sigset_t& stops);

private:
    struct Loop;
    HttpHandler handler_;
    ServeOptions options_;
    int listener_ = -1;
};

}  // namespace social
