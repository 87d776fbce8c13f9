#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>

#include "platform/crypto/Signature.h"
#include "support/SocialServer.h"

namespace game {
namespace {

using Json = nlohmann::json;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

const std::string kApi = "/proxy/api/v1";

/// A connection of its own, to send what no HTTP library sends: half a request, a chunked body, a byte at a time.
class RawClient {
public:
    explicit RawClient(int port) : fd_(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (fd_ < 0 || connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("cannot connect");
    }
    ~RawClient() {
        if (fd_ >= 0) close(fd_);
    }
    RawClient(const RawClient&) = delete;

    /// False once the server has closed the connection.
    bool Send(std::string_view bytes) {
        return send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    }
    /// Something has come to read, or the server has closed.
    bool Readable(std::chrono::milliseconds patience = 0ms) {
        pollfd wait{.fd = fd_, .events = POLLIN};
        return poll(&wait, 1, static_cast<int>(patience.count())) > 0;
    }
    /// What the server sends until it closes the connection or the patience runs out.
    std::string ReadToEnd(std::chrono::milliseconds patience) {
        std::string bytes;
        const auto deadline = Clock::now() + patience;
        char buffer[4096];
        while (Clock::now() < deadline &&
               Readable(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()))) {
            const ssize_t count = recv(fd_, buffer, sizeof buffer, 0);
            if (count <= 0) {
                closed_ = true;
                break;
            }
            bytes.append(buffer, static_cast<size_t>(count));
        }
        return bytes;
    }
    bool Closed() const { return closed_; }
    /// Ends the connection with a reset, as a client that dies does, instead of an orderly close.
    void Reset() {
        const linger now{.l_onoff = 1, .l_linger = 0};
        setsockopt(fd_, SOL_SOCKET, SO_LINGER, &now, sizeof now);
        close(fd_);
        fd_ = -1;
    }

private:
    int fd_;
    bool closed_ = false;
};

/// The status and the error code of an answer as it came over the wire; 0 for what is missing.
std::pair<int, int64_t> StatusAndCode(const std::string& answer) {
    if (!answer.starts_with("HTTP/1.1 ") || answer.size() < 12) return {0, 0};
    const size_t bodyAt = answer.find("\r\n\r\n");
    const Json body = bodyAt == std::string::npos ? Json() : Json::parse(answer.substr(bodyAt + 4), nullptr, false);
    return {std::stoi(answer.substr(9, 3)), body.is_object() ? body.value("ErrorCode", int64_t{0}) : 0};
}

/// The most memory that the process has held, in KiB.
int64_t PeakMemoryKiB(int pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) return std::stoll(line.substr(6));
    return -1;
}

int64_t Median(std::vector<int64_t> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

TEST(HostileClients, BodiesThatAreChunkedOrTooLargeAreRefusedBeforeTheyArrive) {
    const SocialServer server;
    const std::string head = "POST " + kApi + "/player HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    const struct {
        std::string what;
        std::string sent;
        int status;
        int64_t code;
    } cases[] = {
        {"chunked", head + "Transfer-Encoding: chunked\r\n\r\n10000\r\n", 411, 4110},
        {"another encoding", head + "Transfer-Encoding: gzip\r\nContent-Length: 10\r\n\r\n", 411, 4110},
        {"100 MiB announced", head + "Content-Length: 104857600\r\n\r\n", 413, 4130},
        {"a head larger than 8 KiB", head + "X-Filler: " + std::string(9000, 'a'), 431, 4310},
        {"two lengths", head + "Content-Length: 2\r\nContent-Length: 3\r\n\r\n", 400, 4000},
        {"no version", "POST " + kApi + "/player\r\n\r\n", 400, 4000},
        {"a line break inside a header", head + "X-A: 1\rX-B: 2\r\n\r\n", 400, 4000},
        {"empty lines that never end",
         [] {
             std::string lines;
             for (int i = 0; i < 6000; ++i) lines += "\r\n";
             return lines;
         }(),
         431, 4310},
    };
    for (const auto& c : cases) {
        RawClient client(server.Port());
        ASSERT_TRUE(client.Send(c.sent)) << c.what;
        // The body never comes: the answer must not wait for it.
        const std::string answer = client.ReadToEnd(3s);
        EXPECT_EQ(StatusAndCode(answer), std::pair(c.status, c.code)) << c.what << ": " << answer;
        EXPECT_TRUE(client.Closed()) << c.what;
    }

    // Eight clients push 100 MiB chunked bodies at once: each is refused at its head, and the server's memory does
    // not grow with what they send.
    const int64_t peakBefore = PeakMemoryKiB(server.Pid());
    std::vector<std::pair<int, int64_t>> answers(8);
    std::vector<std::thread> pushers;
    for (auto& answer : answers)
        pushers.emplace_back([&server, &head, &answer] {
            RawClient client(server.Port());
            const std::string chunk = "100000\r\n" + std::string(0x100000, 'x') + "\r\n";
            client.Send(head + "X-Signature: 00\r\nTransfer-Encoding: chunked\r\n\r\n");
            for (int sent = 0; sent < 100 && !client.Readable() && client.Send(chunk); ++sent) {
            }
            answer = StatusAndCode(client.ReadToEnd(3s));
        });
    for (std::thread& pusher : pushers) pusher.join();
    EXPECT_THAT(answers, testing::Each(std::pair(411, int64_t{4110})));
    EXPECT_LT(PeakMemoryKiB(server.Pid()) - peakBefore, 32 * 1024) << "KiB more at the peak";
    EXPECT_EQ(server.Post(kApi + "/player", {{"user_id", "after"}}).status, 200);
}

TEST(HostileClients, AHeadAtItsLimitReadsAlikeWhetherItsEndComesWithItOrLater) {
    const SocialServer server;
    // A head of 8 KiB, the most taken, is answered by the root whether the last bytes of its end come with it or
    // later; a byte more, and it is refused either way.
    const std::string line = "GET / HTTP/1.1\r\nConnection: close\r\nX-Filler: ";
    for (const auto& [size, expected] : {std::pair{size_t{8192}, std::pair(200, int64_t{0})},
                                         std::pair{size_t{8193}, std::pair(431, int64_t{4310})}}) {
        const std::string sent = line + std::string(size - line.size(), 'a') + "\r\n\r\n";
        for (size_t later = 0; later <= 4; ++later) {
            RawClient client(server.Port());
            ASSERT_TRUE(client.Send(sent.substr(0, sent.size() - later)));
            if (later > 0) {
                std::this_thread::sleep_for(200ms);
                client.Send(sent.substr(sent.size() - later));
            }
            const std::string answer = client.ReadToEnd(3s);
            EXPECT_EQ(StatusAndCode(answer), expected) << size << " bytes, " << later << " later: " << answer;
        }
    }
}

TEST(HostileClients, SlowClientsDelayNobodyAndTheServerStillStopsAtOnce) {
    SocialServer server;
    const std::string token = server.Register("quick");
    // 300 clients start a request and send one more byte of it every second.
    std::vector<std::unique_ptr<RawClient>> slow;
    for (int i = 0; i < 300; ++i) {
        slow.push_back(std::make_unique<RawClient>(server.Port()));
        slow.back()->Send("POST " + kApi + "/player HTTP/1.1\r\nX-Slow: ");
    }
    std::atomic<bool> trickling = true;
    std::thread trickler([&] {
        while (trickling) {
            for (auto& client : slow) client->Send("a");
            for (int i = 0; i < 10 && trickling; ++i) std::this_thread::sleep_for(100ms);
        }
    });

    std::vector<int64_t> latencies;
    for (int i = 0; i < 20; ++i) {
        const auto sent = Clock::now();
        const auto answer = server.Post(kApi + "/leaderboard/get_user", {{"leaderboardId", 4}}, token);
        latencies.push_back(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - sent).count());
        EXPECT_EQ(answer.status, 200);
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_LT(Median(latencies), 100) << testing::PrintToString(latencies) << " ms";
    EXPECT_LT(std::ranges::max(latencies), 1000) << testing::PrintToString(latencies) << " ms";

    const auto stopping = Clock::now();
    EXPECT_TRUE(server.Stop());
    EXPECT_LT(Clock::now() - stopping, 5s) << "SIGTERM while the slow clients trickle";
    trickling = false;
    trickler.join();
    for (auto& client : slow) {
        client->ReadToEnd(1s);
        EXPECT_TRUE(client->Closed());
    }
}

TEST(HostileClients, ClientsThatResetWhileTheirRequestIsAnsweredTakeNobodyElsesAnswer) {
    // A thousand rivals on each board, so that a worker answers a board for a while.
    SocialServer server(/*rivals=*/1000);
    const std::string token = server.Register("steady");
    const Json own = server.Post(kApi + "/player", Json::object(), token).body;
    const std::string path = kApi + "/leaderboard/get_board_ext";
    const std::string body = Json{{"leaderboardId", 4}}.dump();
    const std::string request = "POST " + path + " HTTP/1.1\r\nHost: x\r\nX-Player-Token: " + token + "\r\n" +
                                std::string(platform::kSignatureHeader) + ": " +
                                platform::SignRequest(kTestGameSecret, path, body) +
                                "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    for (int round = 0; round < 100; ++round) {
        // Whole requests whose clients reset their connections at once, while the workers answer them: the files
        // that they leave are taken by the next connections.
        for (int i = 0; i < 4; ++i) {
            RawClient gone(server.Port());
            ASSERT_TRUE(gone.Send(request));
            // Long enough for the request to reach a worker, not for its answer.
            std::this_thread::sleep_for(1ms);
            gone.Reset();
        }
        const auto answer = server.Post(kApi + "/player", Json::object(), token);
        ASSERT_EQ(answer.status, 200) << "round " << round;
        ASSERT_EQ(answer.body, own) << "round " << round << ": the answer of this request, to this connection";
    }
    EXPECT_TRUE(server.Stop());
}

TEST(HostileClients, EachRequestMustArriveWholeInTime) {
    const SocialServer server(/*rivals=*/0, nullptr, {"--request-seconds", "1"});
    const std::string token = server.Register("steady");

    RawClient trickling(server.Port());
    RawClient silent(server.Port());
    const auto start = Clock::now();
    std::string answer;
    trickling.Send("POST " + kApi + "/player HTTP/1.1\r\nX-Slow: ");
    while (!trickling.Readable(200ms) && Clock::now() - start < 5s) trickling.Send("a");
    answer = trickling.ReadToEnd(1s);
    const auto refusedAfter = Clock::now() - start;
    EXPECT_EQ(StatusAndCode(answer), std::pair(408, int64_t{4080})) << answer;
    EXPECT_GE(refusedAfter, 900ms);
    EXPECT_LT(refusedAfter, 2500ms);
    silent.ReadToEnd(2s);
    EXPECT_TRUE(silent.Closed()) << "a connection that sends nothing is closed";

    // The time is for one request: a client that keeps its connection and sends a request every 300 ms is served
    // past the second.
    httplib::Client steady("127.0.0.1", server.Port());
    steady.set_keep_alive(true);
    const std::string body = Json{{"leaderboardId", 4}}.dump();
    const httplib::Headers headers = {
        {"X-Signature", platform::SignRequest(kTestGameSecret, kApi + "/leaderboard/get_user", body)},
        {"X-Player-Token", token}};
    for (int i = 0; i < 8; ++i) {
        const auto result = steady.Post((kApi + "/leaderboard/get_user").c_str(), headers, body, "application/json");
        ASSERT_TRUE(result) << i;
        EXPECT_EQ(result->status, 200) << i;
        std::this_thread::sleep_for(300ms);
    }
}

TEST(HostileClients, EveryRefusalAndFailureIsLoggedWithItsCauseAndNoSecret) {
    const SocialServer server;
    const std::string token = server.Register("logged");
    const std::string wrongToken = "feedfacefeedfacefeedfacefeedface";
    EXPECT_EQ(server.Post(kApi + "/leaderboard/get_user", {{"leaderboardId", 4}}, token, "not the secret").status, 401);
    EXPECT_EQ(server.Post(kApi + "/leaderboard/get_user", {{"leaderboardId", 4}}, wrongToken).status, 401);
    EXPECT_EQ(server.Post(kApi + "/leaderboard/get_user", "{oops", token).status, 400);
    EXPECT_EQ(server.Post(kApi + "/nothing%0A2026-01-01 forged line", Json::object(), token).status, 404);
    RawClient chunked(server.Port());
    chunked.Send("POST " + kApi + "/player HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n");
    chunked.ReadToEnd(2s);

    // The disk is full: no file of the server may grow past what the log holds now.
    rlimit room{};
    ASSERT_EQ(prlimit(server.Pid(), RLIMIT_FSIZE, nullptr, &room), 0);
    const rlimit full{static_cast<rlim_t>(server.Log().size()) + 16 * 1024, room.rlim_max};
    ASSERT_EQ(prlimit(server.Pid(), RLIMIT_FSIZE, &full, nullptr), 0);
    const auto failed =
        server.Post(kApi + "/leaderboard/4/score", {{"score", 3}, {"operation", "set"}, {"requestId", 9}}, token);
    ASSERT_EQ(prlimit(server.Pid(), RLIMIT_FSIZE, &room, nullptr), 0);
    EXPECT_EQ(failed.status, 500);
    EXPECT_EQ(failed.body.value("ErrorCode", 0), 5000);
    EXPECT_EQ(server.Post(kApi + "/leaderboard/4/score", {{"score", 3}, {"operation", "set"}}, token).status, 200)
        << "the server goes on once the disk has room";

    const std::string log = server.Log();
    for (const char* line : {
             "refused 401 4010 POST /proxy/api/v1/leaderboard/get_user from 127.0.0.1: ",
             "refused 401 4011 POST /proxy/api/v1/leaderboard/get_user from 127.0.0.1: ",
             "refused 400 4000 POST /proxy/api/v1/leaderboard/get_user from 127.0.0.1: ",
             "refused 404 4040 POST /proxy/api/v1/nothing?2026-01-01 forged line from 127.0.0.1: ",
             "refused 411 4110 from 127.0.0.1: ",
         })
        EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
    // The cause of the failure is the store's own, not what followed it.
    EXPECT_THAT(log,
                testing::ContainsRegex("failed POST /proxy/api/v1/leaderboard/4/score from 127.0.0.1: [^\n]*disk"));
    for (const std::string& secret : {std::string(kTestGameSecret), token, wrongToken})
        EXPECT_EQ(log.find(secret), std::string::npos) << "the log holds a secret";
    EXPECT_EQ(log.find("\n2026-01-01 forged"), std::string::npos) << "a path cannot start a line of its own";
}

}  // namespace
}  // namespace game
