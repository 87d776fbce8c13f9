#pragma once

#include "Prelude.h"
#include "platform/json/Records.h"

namespace game {

/// A team as the backend shows it.
struct Team {
    std::string teamName;
    std::string teamId;
    /// 1 while members come and go, 0 for a quiet team.
    int activityStatus = 0;
    int memberCount = 0;
    /// The members' levels reached, summed.
    int teamScore = 0;
    std::string teamIcon;
    JSON_FIELDS(teamName, teamId, activityStatus, memberCount, teamScore, teamIcon)
};

struct TeamsResponse {
    std::vector<Team> teams;
    JSON_FIELDS(teams)
};

/// The user id of the publisher's SDK, which a team request names as its sender.
std::string TeamSender();

/// Sets the values of a team request one at a time; values never set go as their defaults (no text, 0, false).
template <class Request, class Self>
class TeamRequestBuilder {
public:
    Self& TeamName(std::string value) { return Set(&Request::teamName, std::optional(std::move(value))); }
    Self& MaxMemberCount(int value) { return Set(&Request::maxMemberCount, value); }
    Self& TeamIcon(std::string value) { return Set(&Request::teamIcon, std::optional(std::move(value))); }
    Self& Description(std::string value) { return Set(&Request::description, std::optional(std::move(value))); }
    /// A private team is left out of the list of teams and joined by its id.
    Self& IsPrivate(bool value) { return Set(&Request::isPrivate, value); }
    Self& RequiredLevel(int value) { return Set(&Request::requiredLevel, value); }

    /// The request, sent as this player: its `userId` and `ownerId` are the SDK's user id.
    Request Build() const {
        Request request = request_;
        request.userId = request.ownerId = TeamSender();
        return request;
    }

protected:
    template <class Member, class Value>
    Self& Set(Member field, Value value) {
        request_.*field = std::move(value);
        return static_cast<Self&>(*this);
    }

    Request request_;
};

/// A new team, led by the player who sends it.
struct CreateTeamRequest {
    std::optional<std::string> teamName;
    int maxMemberCount = 0;
    std::optional<std::string> teamIcon;
    std::string userId;
    std::string ownerId;
    std::optional<std::string> description;
    bool isPrivate = false;
    int requiredLevel = 0;
    JSON_FIELDS(teamName, maxMemberCount, teamIcon, userId, ownerId, description, isPrivate, requiredLevel)

    class Builder;
};

class CreateTeamRequest::Builder : public TeamRequestBuilder<CreateTeamRequest, Builder> {};

/// A leader's change of the team: texts not sent and a size of 0 keep what the team has.
struct UpdateTeamRequest : CreateTeamRequest {
    std::optional<std::string> teamId;
    JSON_FIELDS_WITH_BASE(CreateTeamRequest, teamId)

    class Builder;
};

class UpdateTeamRequest::Builder : public TeamRequestBuilder<UpdateTeamRequest, Builder> {
public:
    Builder& TeamId(std::string value) { return Set(&UpdateTeamRequest::teamId, std::optional(std::move(value))); }
};

/// The client of the backend's teams: the list, one team, creating, changing, joining and leaving one, and the four
/// changes of a member's rank. Each operation sends one request and answers through exactly one of its callbacks; a
/// refusal gives `onError` the backend's message alone.
class Teams {
public:
    /// The orders of the list, sent as "date" (newest first) and "name".
    enum class Filter { ByDate, ByName };
    enum class RankingType { Promotion = 0, Demotion = 1, Ban = 2, Kick = 3 };
    using Failure = std::function<void(const std::string&)>;
    using OnTeam = std::function<void(const Team&)>;

    static void GetTeams(Owner owner, Filter filter, std::function<void(const std::vector<Team>&)> onResponse,
                         Failure onError);
    static void GetTeamDetail(Owner owner, const std::string& teamId, OnTeam onResponse, Failure onError);
    static void JoinTeam(Owner owner, const std::string& teamId, OnTeam onResponse, Failure onError);
    static void CreateTeam(Owner owner, const CreateTeamRequest& request, OnTeam onResponse, Failure onError);
    static void UpdateTeam(Owner owner, const UpdateTeamRequest& request, OnTeam onResponse, Failure onError);
    static void LeaveTeam(Owner owner, const std::string& teamId, OnTeam onResponse, Failure onError);
    static void PromoteMember(Owner owner, const std::string& teamId, const std::string& memberId, OnTeam onResponse,
                              Failure onError);
    static void DemoteMember(Owner owner, const std::string& teamId, const std::string& memberId, OnTeam onResponse,
                             Failure onError);
    static void BanMember(Owner owner, const std::string& teamId, const std::string& memberId, OnTeam onResponse,
                          Failure onError);
    static void KickMember(Owner owner, const std::string& teamId, const std::string& memberId, OnTeam onResponse,
                           Failure onError);
    /// The ranking request behind the four: the team's id as `teamId`, the member's social id as `userId`, to the
    /// route of the change.
    static void RankMember(Owner owner, const std::string& teamId, const std::string& memberId, RankingType change,
                           OnTeam onResponse, Failure onError);
};

}  // namespace game
