#pragma once

#include <filesystem>
#include <mutex>

#include "Store.h"

struct sqlite3;

namespace social {

/// The store in one SQLite file, written ahead in a log so that a killed process loses no finished write.
class SqliteStore : public Store {
public:
    /// Opens or creates the file; throws with the reason when that fails.
    explicit SqliteStore(const std::filesystem::path& file);
    ~SqliteStore() override;

    std::optional<PlayerRecord> PlayerByUser(const std::string& userId) override;
    std::optional<PlayerRecord> PlayerByToken(const std::string& tokenHash) override;
    std::optional<PlayerRecord> PlayerBySocialId(const std::string& socialId) override;
    std::optional<PlayerRecord> CreatePlayer(PlayerRecord player, const std::string& tokenHash) override;
    void UpdatePlayer(const PlayerRecord& player) override;

    ScoreWrite WriteBoardScore(int board, int64_t period, int64_t playerId, int64_t amount, bool set,
                               const std::string& requestKey, int64_t nowMs) override;
    std::optional<ScoreRow> BoardScore(int board, int64_t period, int64_t playerId) override;
    std::vector<ScoreRow> TopOfBoard(int board, int64_t period, const std::string& country, int limit) override;

    Entry Join(int tournament, int64_t schedule, int64_t playerId, int segment, int groupSize, int64_t nowMs) override;
    std::optional<Entry> EntryOf(int tournament, int64_t schedule, int64_t playerId) override;
    ScoreWrite AddTournamentScore(int tournament, int64_t schedule, int64_t playerId, int64_t amount,
                                  const std::string& requestKey, int64_t nowMs) override;
    std::vector<ScoreRow> GroupBoard(int tournament, int64_t schedule, int group) override;
    std::vector<std::pair<int, int64_t>> JoinedEditions(int64_t playerId, int limit) override;
    bool Claim(int tournament, int64_t schedule, int64_t playerId, const std::string& requestKey) override;

    TeamChange CreateTeam(const TeamRecord& team, int64_t ownerId, int64_t nowMs) override;
    std::optional<TeamRecord> TeamById(const std::string& teamId) override;
    std::vector<TeamRecord> ListTeams(bool byName, int limit) override;
    std::vector<TeamMember> TeamMembers(const std::string& teamId) override;
    TeamChange JoinTeam(const std::string& teamId, int64_t playerId, int64_t nowMs) override;
    TeamChange LeaveTeam(const std::string& teamId, int64_t playerId, int64_t nowMs) override;
    TeamChange ChangeRank(const std::string& teamId, int64_t actorId, int64_t memberId, RankChange change,
                          int64_t nowMs) override;
    TeamChange UpdateTeam(const TeamRecord& team, int64_t actorId) override;

    bool GrantHonor(int64_t playerId, int honor, int64_t nowSeconds) override;
    std::vector<HonorGrant> LatestHonors(int limit) override;

private:
    class Statement;

    std::optional<PlayerRecord> PlayerWhere(const char* column, const std::string& value);
    std::optional<ScoreWrite> RepeatedRequest(int64_t playerId, const std::string& requestKey);
    void RememberRequest(int64_t playerId, const std::string& requestKey, const ScoreWrite& result);
    std::optional<Entry> ReadEntry(int tournament, int64_t schedule, int64_t playerId);
    std::optional<TeamRecord> ReadTeam(const std::string& teamId);
    /// The player's role in that team, or none when the player is not in it.
    std::optional<TeamRole> RoleIn(const std::string& teamId, int64_t playerId);
    void Execute(const char* sql);
    /// Runs the work under a write lock taken at once and commits what it wrote, or rolls all of it back when it
    /// throws. Takes the caller's hold on the mutex for granted.
    template <typename Work>
    auto InTransaction(Work&& work);

    std::mutex mutex_;
    sqlite3* db_ = nullptr;
};

}  // namespace social
