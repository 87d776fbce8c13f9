#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Store.h"

namespace social {

/// A score board and how often it starts again.
struct BoardPlan {
    int id = 0;
    /// Monthly boards start again on the first of each month (UTC); the others never.
    bool monthly = false;
};

/// The two boards that the game knows: the all-time board of levels reached and the monthly board of wins.
inline const std::vector<BoardPlan> kBoards = {{.id = 4, .monthly = false}, {.id = 5, .monthly = true}};

/// The period of a board that holds the given time, and the Unix seconds at which the next one starts (0: never).
struct Period {
    int64_t id = 0;
    int64_t start = 0;
    int64_t next = 0;
};
Period PeriodAt(const BoardPlan& board, int64_t unixSeconds);

/// A tournament that runs in back-to-back editions of one length.
struct TournamentPlan {
    int id = 0;
    /// Unix seconds of the first edition's start.
    int64_t anchor = 0;
    int64_t period = 7 * 24 * 3600;
    /// The schedule id of the first edition; each following edition counts on by one.
    int64_t firstSchedule = 1;
    /// Real players per board; rivals fill a board up to this size.
    int groupSize = 50;
};

enum class EditionState { Pending = 0, Running = 1, Completed = 2 };

struct Edition {
    int tournament = 0;
    int64_t schedule = 0;
    int64_t start = 0;
    int64_t end = 0;
    EditionState state = EditionState::Pending;
};
/// The edition running at the given time (the first one, pending, before it starts).
Edition CurrentEdition(const TournamentPlan& plan, int64_t unixSeconds);
/// Any edition of the plan by its schedule id, with its state at the given time; none for a schedule out of range.
std::optional<Edition> EditionOf(const TournamentPlan& plan, int64_t schedule, int64_t unixSeconds);

/// The weekly tournament (id 1, Monday to Monday) and the end-game tournament (id 2, three-day editions).
std::vector<TournamentPlan> DefaultTournaments();

/// Simulated players whose scores grow with time, the same for the same seed and time, so that a lone player sees a
/// living board. Their names are "User_" and a number like those of real players.
struct Rival {
    PlayerRecord player;
    int64_t score = 0;
};
/// The rivals of one period of a board.
std::vector<Rival> BoardRivals(const BoardPlan& board, const Period& period, int count, int64_t unixSeconds);
/// The rivals of one group of a tournament edition; their scores stop at the edition's end.
std::vector<Rival> EditionRivals(const Edition& edition, int group, int count, int64_t unixSeconds);

/// The country of an envelope: the region of its `locale` ("en-GB", "pt_BR"), else "US".
std::string CountryOf(const std::string& locale);

/// The most letters in a player's name, each a letter with the marks on it.
inline constexpr int kMaxNameLetters = 24;

/// What a rank change does, when it is allowed: the roles that the two members have after it, or the member gone.
struct RankDecision {
    TeamOutcome outcome = TeamOutcome::Done;
    TeamRole actor = TeamRole::Member;
    /// None: the member leaves the team.
    std::optional<TeamRole> member;
    /// The member may not join again.
    bool banned = false;
};
/// Promotion and demotion are the leader's: a member becomes an officer, an officer a member, and an officer
/// promoted takes the lead while the leader becomes an officer. Kicks and bans are the leader's and the officers',
/// of members of a lower role. Nobody acts upon themselves.
RankDecision DecideRank(TeamRole actor, TeamRole member, RankChange change, bool self);

/// A distinction that a player can unlock on the honor wall.
struct HonorPlan {
    int id = 0;
    std::string name;
    std::string description;
};
/// The honors that exist, by id.
const std::vector<HonorPlan>& Honors();
const HonorPlan* FindHonor(int64_t id);

/// Sorts rows highest score first; equal scores by who reached them first, rivals (`changedAt` 0) before players.
void Rank(std::vector<ScoreRow>& rows);

}  // namespace social
