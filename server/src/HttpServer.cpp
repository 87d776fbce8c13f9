#include "HttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/signalfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "Log.h"

namespace social {
namespace {

using Clock = std::chrono::steady_clock;

/// How long a connection that is being closed still takes (and drops) what its client sends, so that the client
/// reads the answer before the connection ends.
constexpr auto kLinger = std::chrono::seconds(1);
/// How long the requests being answered at a stop may take to finish.
constexpr auto kStopGrace = std::chrono::seconds(3);
/// The most read from one connection at one turn of the loop.
constexpr size_t kReadTurn = 64 * 1024;

const char* Reason(int status) {
    switch (status) {
        case 200: return "OK";
        case 400: return "Bad Request";
        case 401: return "Unauthorized";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 408: return "Request Timeout";
        case 409: return "Conflict";
        case 411: return "Length Required";
        case 413: return "Payload Too Large";
        case 429: return "Too Many Requests";
        case 431: return "Request Header Fields Too Large";
        case 500: return "Internal Server Error";
        default: return "Unknown";
    }
}

std::string Serialize(const HttpResponse& response, bool keepAlive) {
    // The head and the body in one string, made once: a board's answer is tens of kilobytes.
    std::string bytes;
    bytes.reserve(256 + response.body.size());
    bytes += "HTTP/1.1 " + std::to_string(response.status) + " " + Reason(response.status) + "\r\n";
    bytes += "Content-Type: " + response.contentType + "\r\n";
    bytes += "Content-Length: " + std::to_string(response.body.size()) + "\r\n";
    for (const auto& [name, value] : response.headers) bytes += name + ": " + value + "\r\n";
    bytes += keepAlive ? "Connection: keep-alive\r\n\r\n" : "Connection: close\r\n\r\n";
    bytes += response.body;
    return bytes;
}

HttpResponse RefusalResponse(const Refusal& refusal) {
    return {.status = refusal.status, .body = RefusalBody(refusal)};
}

std::string PeerOf(const sockaddr_in& address) {
    char text[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &address.sin_addr, text, sizeof text);
    return text;
}

}  // namespace

/// The state of one run: the connections, the workers and what passes between them.
struct HttpServer::Loop {
    enum class Phase { Reading, Busy, Writing, Closing };
    struct Connection {
        uint64_t id = 0;
        std::string peer;
        Phase phase = Phase::Reading;
        std::string in;
        std::string out;
        size_t sent = 0;
        bool keepAlive = true;
        bool continued = false;
        /// The client has sent all it will: what it sent is still answered, and the connection ends after it.
        bool hungUp = false;
        /// The connection failed while its request was answered: it ends when the answer comes back, so that its
        /// file stays this connection's for the worker that may be sending on it.
        bool failed = false;
        Clock::time_point deadline;
    };
    struct Job {
        int fd;
        uint64_t id;
        std::string peer;
        HttpRequest request;
    };
    struct Done {
        int fd;
        uint64_t id;
        std::string bytes;
        bool keepAlive;
        /// How much of the bytes the worker sent itself.
        size_t sent;
    };

    HttpServer& server;
    int epoll = -1, signals = -1, wake = -1;
    std::unordered_map<int, Connection> connections;
    uint64_t nextId = 1;
    bool stopping = false;

    /// The requests waiting for a worker, in two lanes: those that write, and those that only read.
    enum Lane { kWrites, kReads, kLanes };
    std::mutex mutex;
    std::condition_variable jobReady[kLanes];
    std::deque<Job> jobs[kLanes];
    std::vector<Done> done;
    bool closed = false;
    std::vector<std::thread> workers;

    explicit Loop(HttpServer& owner) : server(owner) {}

    ~Loop() {
        {
            std::lock_guard lock(mutex);
            closed = true;
        }
        for (auto& ready : jobReady) ready.notify_all();
        for (std::thread& worker : workers) worker.join();
        for (const auto& [fd, connection] : connections) close(fd);
        for (int fd : {epoll, signals, wake})
            if (fd >= 0) close(fd);
    }

    void Watch(int fd, uint32_t events, int operation = EPOLL_CTL_MOD) {
        epoll_event event{.events = events, .data = {.fd = fd}};
        epoll_ctl(epoll, operation, fd, &event);
    }

    void Work(Lane lane) {
        for (;;) {
            Job job;
            {
                std::unique_lock lock(mutex);
                jobReady[lane].wait(lock, [&] { return closed || !jobs[lane].empty(); });
                if (jobs[lane].empty()) return;
                job = std::move(jobs[lane].front());
                jobs[lane].pop_front();
            }
            HttpResponse response;
            try {
                response = server.handler_(job.request, job.peer);
            } catch (const std::exception& error) {
                Log("failure",
                    "failed " + job.request.method + " " + Printable(job.request.path) + ": " + error.what());
                response = RefusalResponse({500, 5000, "The server failed"});
            } catch (...) {
                Log("failure", "failed " + job.request.method + " " + Printable(job.request.path));
                response = RefusalResponse({500, 5000, "The server failed"});
            }
            std::string bytes = Serialize(response, job.request.keepAlive);
            // The worker sends what the socket takes at once, so that the client has its answer without waiting for
            // the reading thread to wake; that thread sends the rest, if any, and waits for the next request. The
            // file is the connection's until the answer is handed back: a busy connection is never closed before.
            const ssize_t sent = send(job.fd, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            {
                std::lock_guard lock(mutex);
                done.push_back({job.fd, job.id, std::move(bytes), job.request.keepAlive,
                                sent > 0 ? static_cast<size_t>(sent) : 0});
            }
            const uint64_t one = 1;
            (void)!write(wake, &one, sizeof one);
        }
    }

    bool HasReaders() const { return server.options_.readers > 0 && server.options_.onlyReads; }

    void Close(int fd) {
        epoll_ctl(epoll, EPOLL_CTL_DEL, fd, nullptr);
        close(fd);
        connections.erase(fd);
    }

    /// Sends the answer and ends the connection after it.
    void Refuse(int fd, Connection& connection, const Refusal& refusal) {
        Log("refused", "refused " + std::to_string(refusal.status) + " " + std::to_string(refusal.code) + " from " +
                           connection.peer + ": " + refusal.message);
        connection.keepAlive = false;
        StartWriting(fd, connection, Serialize(RefusalResponse(refusal), false));
    }

    void Accept() {
        for (;;) {
            sockaddr_in address{};
            socklen_t size = sizeof address;
            const int fd =
                accept4(server.listener_, reinterpret_cast<sockaddr*>(&address), &size, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (fd < 0) return;
            if (stopping || static_cast<int>(connections.size()) >= server.options_.maxConnections) {
                Log("refused", "refused a connection from " + PeerOf(address) + ": too many are open");
                close(fd);
                continue;
            }
            const int on = 1;
            setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
            Connection& connection = connections[fd];
            connection = {
                .id = nextId++, .peer = PeerOf(address), .deadline = Clock::now() + server.options_.requestTime};
            Watch(fd, EPOLLIN | EPOLLRDHUP, EPOLL_CTL_ADD);
        }
    }

    /// Reads what the client sent; answers false when the connection has failed or the client has sent all it will.
    bool Receive(int fd, Connection& connection) {
        char buffer[16 * 1024];
        for (size_t taken = 0; taken < kReadTurn;) {
            const ssize_t count = recv(fd, buffer, sizeof buffer, 0);
            if (count == 0) {
                connection.hungUp = true;
                return false;
            }
            if (count < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
            taken += static_cast<size_t>(count);
            // A connection that is being closed only drops what still comes.
            if (connection.phase != Phase::Closing) connection.in.append(buffer, static_cast<size_t>(count));
        }
        return true;
    }

    /// Hands a whole request to the workers, or refuses it, or waits for more.
    void Advance(int fd, Connection& connection) {
        const ReadResult result = ReadRequest(connection.in, server.options_.limits);
        switch (result.state) {
            case ReadResult::State::Incomplete:
                if (connection.hungUp) return Close(fd);
                if (result.expectsContinue && !connection.continued) {
                    connection.continued = true;
                    constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
                    (void)!send(fd, kContinue.data(), kContinue.size(), MSG_NOSIGNAL);
                }
                return;
            case ReadResult::State::Refused: return Refuse(fd, connection, result.refusal);
            case ReadResult::State::Complete: break;
        }
        connection.in.erase(0, result.consumed);
        connection.phase = Phase::Busy;
        connection.keepAlive = result.request.keepAlive && !stopping && !connection.hungUp;
        // Nothing more is read until the answer is out; a hang-up still shows.
        Watch(fd, 0);
        const Lane lane = HasReaders() && server.options_.onlyReads(result.request) ? kReads : kWrites;
        {
            std::lock_guard lock(mutex);
            jobs[lane].push_back({fd, connection.id, connection.peer, result.request});
            jobs[lane].back().request.keepAlive = connection.keepAlive;
        }
        jobReady[lane].notify_one();
    }

    void StartWriting(int fd, Connection& connection, std::string bytes, size_t sent = 0) {
        connection.out = std::move(bytes);
        connection.sent = sent;
        connection.phase = Phase::Writing;
        connection.deadline = Clock::now() + server.options_.requestTime;
        Watch(fd, EPOLLOUT);
        Flush(fd, connection);
    }

    /// Writes what the answer still holds; once it is out, the connection waits for the next request or closes.
    void Flush(int fd, Connection& connection) {
        while (connection.sent < connection.out.size()) {
            const ssize_t count = send(fd, connection.out.data() + connection.sent,
                                       connection.out.size() - connection.sent, MSG_NOSIGNAL);
            if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
            if (count <= 0) return Close(fd);
            connection.sent += static_cast<size_t>(count);
        }
        connection.out.clear();
        if (connection.keepAlive && !stopping) {
            connection.phase = Phase::Reading;
            connection.continued = false;
            connection.deadline = Clock::now() + server.options_.requestTime;
            Watch(fd, EPOLLIN | EPOLLRDHUP);
            // The next request may have come already.
            if (!connection.in.empty()) Advance(fd, connection);
            return;
        }
        shutdown(fd, SHUT_WR);
        connection.phase = Phase::Closing;
        connection.in.clear();
        connection.deadline = Clock::now() + kLinger;
        Watch(fd, EPOLLIN | EPOLLRDHUP);
    }

    void OnEvent(int fd, uint32_t events) {
        const auto found = connections.find(fd);
        if (found == connections.end()) return;
        Connection& connection = found->second;
        if (events & (EPOLLERR | EPOLLHUP)) {
            if (connection.phase != Phase::Busy) return Close(fd);
            // A worker may be sending on it: it ends once the answer is back.
            connection.failed = true;
            epoll_ctl(epoll, EPOLL_CTL_DEL, fd, nullptr);
            return;
        }
        switch (connection.phase) {
            case Phase::Reading:
                if (!Receive(fd, connection) && !connection.hungUp) return Close(fd);
                return Advance(fd, connection);
            case Phase::Writing: return Flush(fd, connection);
            case Phase::Closing:
                if (!Receive(fd, connection) || (events & EPOLLRDHUP)) return Close(fd);
                return;
            case Phase::Busy: return;
        }
    }

    void TakeDone() {
        uint64_t count = 0;
        (void)!read(wake, &count, sizeof count);
        std::vector<Done> ready;
        {
            std::lock_guard lock(mutex);
            ready.swap(done);
        }
        for (Done& answer : ready) {
            const auto found = connections.find(answer.fd);
            if (found == connections.end() || found->second.id != answer.id) continue;
            // The connection failed while its request was answered.
            if (found->second.failed) {
                close(answer.fd);
                connections.erase(found);
                continue;
            }
            found->second.keepAlive = answer.keepAlive && !stopping;
            StartWriting(answer.fd, found->second, std::move(answer.bytes), answer.sent);
        }
    }

    /// Ends the connections whose time is up: a request that did not arrive whole in time is refused.
    void Expire() {
        const auto now = Clock::now();
        std::vector<int> late;
        for (const auto& [fd, connection] : connections)
            if (connection.phase != Phase::Busy && connection.deadline <= now) late.push_back(fd);
        for (int fd : late) {
            Connection& connection = connections.at(fd);
            if (connection.phase == Phase::Reading && !connection.in.empty())
                Refuse(fd, connection, {408, 4080, "The request did not arrive in time"});
            else
                Close(fd);
        }
    }

    void Stop() {
        stopping = true;
        Watch(server.listener_, 0, EPOLL_CTL_DEL);
        std::vector<int> idle;
        for (const auto& [fd, connection] : connections)
            if (connection.phase == Phase::Reading || connection.phase == Phase::Closing) idle.push_back(fd);
        for (int fd : idle) Close(fd);
    }

    void Run(const sigset_t& stops) {
        epoll = epoll_create1(EPOLL_CLOEXEC);
        signals = signalfd(-1, &stops, SFD_NONBLOCK | SFD_CLOEXEC);
        wake = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
        if (epoll < 0 || signals < 0 || wake < 0) throw std::runtime_error("cannot wait for connections");
        Watch(server.listener_, EPOLLIN, EPOLL_CTL_ADD);
        Watch(signals, EPOLLIN, EPOLL_CTL_ADD);
        Watch(wake, EPOLLIN, EPOLL_CTL_ADD);
        for (int i = 0; i < server.options_.workers; ++i) workers.emplace_back([this] { Work(kWrites); });
        if (HasReaders())
            for (int i = 0; i < server.options_.readers; ++i) workers.emplace_back([this] { Work(kReads); });

        Clock::time_point stopBy{}, expired = Clock::now();
        epoll_event events[256];
        while (!stopping || (!connections.empty() && Clock::now() < stopBy)) {
            const int count = epoll_wait(epoll, events, 256, 50);
            for (int i = 0; i < count; ++i) {
                const int fd = events[i].data.fd;
                if (fd == server.listener_) {
                    Accept();
                } else if (fd == wake) {
                    TakeDone();
                } else if (fd == signals) {
                    signalfd_siginfo info;
                    while (read(signals, &info, sizeof info) == sizeof info) {
                    }
                    if (!stopping) {
                        Log("stop", "stopping");
                        stopBy = Clock::now() + kStopGrace;
                        Stop();
                    }
                } else {
                    OnEvent(fd, events[i].events);
                }
            }
            // The deadlines are checked a few dozen times a second, however busy the loop is.
            if (Clock::now() - expired >= std::chrono::milliseconds(20)) {
                expired = Clock::now();
                Expire();
            }
        }
    }
};

HttpServer::HttpServer(HttpHandler handler, ServeOptions options)
    : handler_(std::move(handler)), options_(std::move(options)) {}

HttpServer::~HttpServer() {
    if (listener_ >= 0) close(listener_);
}

int HttpServer::Listen(int port) {
    // Each connection is a file: as many as the process may open are taken, and the connections kept below that, so
    // that an accept never fails for want of one.
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) == 0) {
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
        getrlimit(RLIMIT_NOFILE, &files);
        options_.maxConnections =
            static_cast<int>(std::min<rlim_t>(options_.maxConnections, files.rlim_cur > 64 ? files.rlim_cur - 64 : 1));
    }
    listener_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (listener_ < 0) return -1;
    const int on = 1;
    setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(listener_, 1024) != 0 ||
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        return -1;
    return ntohs(address.sin_port);
}

void HttpServer::Run(const sigset_t& stops) {
    Loop loop(*this);
    loop.Run(stops);
}

}  // namespace social
