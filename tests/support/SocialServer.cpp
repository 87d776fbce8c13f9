/*
 * Drives a real server process for the tests and talks to it over HTTP. The constructor turns the
 * store, the rivals and the extra arguments into one command line, writes the tournament plan and
 * starts the program; the command line is kept, so a later `Start` repeats it with the same store.
 * `Post` signs and sends a request, and `Register` builds on it to obtain the token that further
 * posts can carry.
 */
#include "support/SocialServer.h"

#include <atomic>
#include <fstream>

#include "platform/crypto/Signature.h"
#include "support/PostgresCluster.h"

namespace game {

namespace {

// "postgresql" creates a new database at each call, while a full address is passed on, so that two
// servers can share one. An unknown name throws rather than falling back to the default store.
std::vector<std::string> StoreArguments(const std::string& store) {
    if (store.empty()) return {};
    if (store.starts_with("postgresql://")) return {"--store", store};
    if (store != "postgresql") throw std::invalid_argument("no such store: " + store);
    return {"--store", PostgresCluster::Shared().NewDatabase()};
}

std::vector<std::string> ArgumentsOf(int rivals, std::vector<std::string> arguments) {
    // Tests fill boards with many players and read the server as often as they like: no rate limits unless asked.
    for (const std::string limit : {"--creation-rate", "--player-rate"}) {
        // A limit given by the test is kept: rivals 3 with {"--player-rate", "5"} becomes --rivals
        // 3 --player-rate 5 --creation-rate 0.
        if (std::find(arguments.begin(), arguments.end(), limit) == arguments.end())
            arguments.insert(arguments.end(), {limit, "0"});
    }
    arguments.insert(arguments.begin(), {"--rivals", std::to_string(rivals)});
    return arguments;
}

}  // namespace

SocialServer::SocialServer(int rivals, const Json& tournaments, std::vector<std::string> arguments,
                           const std::string& store)
    : arguments_(StoreArguments(store)),
      program_(folder_ / ".", {}, {"ALL_ABOARD_GAME_SECRET=" + std::string(kTestGameSecret)}) {
    // Appended after the store's pair, because `StoreAddress` looks for "--store" in the first
    // position.
    for (std::string& argument : ArgumentsOf(rivals, std::move(arguments))) arguments_.push_back(std::move(argument));
    // Has to come before the start, which is when the server reads the plan.
    if (!tournaments.is_null()) SetTournaments(tournaments);
    Start();
}

void SocialServer::SetTournaments(const Json& tournaments) {
    folder_.Write("data/tournaments.json", tournaments.dump());
}

// Members are destroyed in reverse order, so `program_` goes before the folder it works in.
SocialServer::~SocialServer() = default;

void SocialServer::Start(const std::vector<std::string>& arguments) {
    // Works on a copy, so the extra arguments are not repeated by the next start.
    std::vector<std::string> all = arguments_;
    all.insert(all.end(), arguments.begin(), arguments.end());
    program_.Start(all);
}

bool SocialServer::Stop() {
    return program_.Stop();
}

void SocialServer::Kill() {
    program_.Kill();
}

void SocialServer::Pause() {
    program_.Pause();
}

void SocialServer::Resume() {
    program_.Resume();
}

SocialServer::Answer SocialServer::Post(const std::string& path, const Json& body, const std::string& token,
                                        std::string_view secret) const {
    // Shared by all servers and threads of the process, so no two generated ids are equal.
    // Starting from the clock, at second 1700000000 the first is 1700000000001, which keeps a
    // later run above an earlier one unless that one averaged over 1000 posts a second.
    static std::atomic<int64_t> requestIds = UnixNow() * 1000;
    Json sent = body;
    if (sent.is_object() && !sent.contains("requestId")) sent["requestId"] = ++requestIds;
    // Serialised once, as the signature must cover exactly the bytes that are sent. A string body
    // skips the serialising, so a test can send text that is not valid JSON.
    const std::string text = sent.is_string() ? sent.get<std::string>() : sent.dump();
    httplib::Client client("127.0.0.1", program_.Port());
    httplib::Headers headers = {{std::string(platform::kSignatureHeader), platform::SignRequest(secret, path, text)}};
    if (!token.empty()) headers.emplace("X-Player-Token", token);
    const auto result = client.Post(path, headers, text, "application/json");
    // Throws when no HTTP answer came at all; a refusal is returned with its status. A body that
    // is not JSON gives a discarded value instead of an exception.
    if (!result) throw std::runtime_error("no answer from the social server for " + path);
    return {result->status, Json::parse(result->body, nullptr, false), result->headers};
}

std::string SocialServer::Register(const std::string& userId, const std::string& locale) const {
    const Answer answer = Post("/proxy/api/v1/player", {{"user_id", userId}, {"locale", locale}});
    const auto token = answer.headers.find("X-Player-Token");
    // The token arrives in a header, not in the body, so a 200 without it is a failure as well.
    if (answer.status != 200 || token == answer.headers.end()) throw std::runtime_error("cannot register " + userId);
    return token->second;
}

std::string SocialServer::Log() const {
    std::ifstream in(folder_ / "server.log");
    return std::string(std::istreambuf_iterator<char>(in), {});
}

int64_t UnixNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace game
