#include "support/SocialServer.h"

#include "platform/crypto/Signature.h"

namespace game {

SocialServer::SocialServer(int rivals, const Json& tournaments, int64_t clockShift)
    : program_(folder_ / ".", {"--rivals", std::to_string(rivals), "--clock-shift", std::to_string(clockShift)},
               {"ALL_ABOARD_GAME_SECRET=" + std::string(kTestGameSecret)}) {
    if (!tournaments.is_null()) SetTournaments(tournaments);
    Start();
}

void SocialServer::SetTournaments(const Json& tournaments) {
    folder_.Write("data/tournaments.json", tournaments.dump());
}

SocialServer::~SocialServer() = default;

void SocialServer::Start() {
    program_.Start();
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
