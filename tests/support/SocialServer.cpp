#include "support/SocialServer.h"

#include <fstream>

#include "platform/crypto/Signature.h"
#include "support/PostgresCluster.h"

namespace game {

namespace {

std::vector<std::string> StoreArguments(const std::string& store) {
    if (store.empty()) return {};
    if (store.starts_with("postgresql://")) return {"--store", store};
    if (store != "postgresql") throw std::invalid_argument("no such store: " + store);
    return {"--store", PostgresCluster::Shared().NewDatabase()};
}

}  // namespace

SocialServer::SocialServer(int rivals, const Json& tournaments, const std::string& store)
    : arguments_(StoreArguments(store)),
      program_(folder_ / ".", {}, {"ALL_ABOARD_GAME_SECRET=" + std::string(kTestGameSecret)}) {
    arguments_.insert(arguments_.end(), {"--rivals", std::to_string(rivals)});
    if (!tournaments.is_null()) SetTournaments(tournaments);
    Start();
}

void SocialServer::SetTournaments(const Json& tournaments) {
    folder_.Write("data/tournaments.json", tournaments.dump());
}

SocialServer::~SocialServer() = default;

void SocialServer::Start(const std::vector<std::string>& arguments) {
    std::vector<std::string> all = arguments_;
    all.insert(all.end(), arguments.begin(), arguments.end());
    program_.Start(all);
}

std::string SocialServer::Log() const {
    std::ifstream in(folder_ / "server.log");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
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
    const std::string text = body.is_string() ? body.get<std::string>() : body.dump();
    httplib::Client client("127.0.0.1", program_.Port());
    httplib::Headers headers = {{std::string(platform::kSignatureHeader), platform::SignBody(secret, text)}};
    if (!token.empty()) headers.emplace("X-Player-Token", token);
    const auto result = client.Post(path, headers, text, "application/json");
    if (!result) throw std::runtime_error("no answer from the social server for " + path);
    return {result->status, Json::parse(result->body, nullptr, false), result->headers};
}

std::string SocialServer::Register(const std::string& userId, const std::string& locale) const {
    const Answer answer = Post("/proxy/api/v1/player", {{"user_id", userId}, {"locale", locale}});
    const auto token = answer.headers.find("X-Player-Token");
    if (answer.status != 200 || token == answer.headers.end()) throw std::runtime_error("cannot register " + userId);
    return token->second;
}

int64_t UnixNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace game
