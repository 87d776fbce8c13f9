#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Store.h"
#include "Wire.h"

namespace social {

/// The teams' routes at the root of the host: the list, a team's detail, creating, changing, joining and leaving a
/// team, and the leader's and officers' changes of a member's role.
class TeamRoutes {
public:
    /// `nowMs` gives Unix milliseconds.
    TeamRoutes(Store& store, std::function<int64_t()> nowMs) : store_(store), nowMs_(std::move(nowMs)) {}

    static const std::vector<std::string>& Paths();
    /// Answers the player's post to one of the paths, or throws its refusal.
    Json Serve(const std::string& path, const PlayerRecord& player, const Json& body);

    /// Most teams in one list.
    static constexpr int kListSize = 50;
    /// A team's places when the creator names none, and the most it may have.
    static constexpr int kMaxMembers = 50;
    /// A team counts as active while a member joined or left within this time.
    static constexpr int64_t kActiveMs = 7 * 24 * 3600 * 1000LL;

private:
    Json List(const Json& body);
    Json Detail(const Json& body);
    Json Create(const PlayerRecord& player, const Json& body);
    Json Update(const PlayerRecord& player, const Json& body);
    Json Join(const PlayerRecord& player, const Json& body);
    Json Leave(const PlayerRecord& player, const Json& body);
    Json Rank(const PlayerRecord& player, const Json& body, RankChange change);

    Json TeamJson(const TeamRecord& team) const;
    /// The team's answer, or the refusal that the outcome stands for.
    Json Answer(const TeamChange& change) const;

    Store& store_;
    std::function<int64_t()> nowMs_;
};

/// Whether the text is valid UTF-8 without control or direction-changing characters, and how many characters it
/// has; -1 when it is not. `visible`, when given, learns how many of them draw something (`platform::IsBlank`).
int CountCharacters(const std::string& text, int* visible = nullptr);
/// As `CountCharacters`, in letters as a reader counts them, each with the marks on it, as the game's name field
/// counts them; -1 also when a letter holds more than `kMostCodePointsInALetter` code points.
int CountLetters(const std::string& text);
inline constexpr int kMostCodePointsInALetter = 8;

}  // namespace social
