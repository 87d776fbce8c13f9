#pragma once

#include <httplib.h>

#include <future>

namespace game {

/// A web server on a free local port that answers every GET, POST and PUT with one handler, on a thread of its own.
class LoopbackServer {
public:
    explicit LoopbackServer(const httplib::Server::Handler& handler) {
        server_.Get(".*", handler).Post(".*", handler).Put(".*", handler);
        server_.set_keep_alive_max_count(1);
        port_ = server_.bind_to_any_port("127.0.0.1");
        if (port_ < 0) throw std::runtime_error("no local port is free");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }

    ~LoopbackServer() {
        ending_.set_value();
        server_.stop();
        thread_.join();
    }

    /// "http://127.0.0.1:<port>".
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    /// For a handler that never answers: blocks until the server is being destroyed.
    void Hang() const { ended_.wait(); }

private:
    httplib::Server server_;
    int port_ = 0;
    std::promise<void> ending_;
    std::shared_future<void> ended_ = ending_.get_future();
    std::thread thread_;
};

}  // namespace game
