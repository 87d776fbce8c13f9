/*
 * Turns each team operation into one POST through `SocialOps` and passes the answer to the
 * caller's callbacks. The operations build a JSON body and choose a route, and `Send` does the
 * rest. The four rank changes share `RankMember`, which tells them apart by route. Nothing is kept
 * between calls, so the operations need no order among themselves.
 */
#include "social/teams/Teams.h"

#include "core/sdk/OrvantheCore.h"
#include "social/backend/SocialOps.h"

namespace game {
namespace {

/// Posts to the teams' route at the host's root, with the envelope but no request id, and waits as long as the
/// connection does.
template <class T = Team>
void Send(Owner owner, std::string_view route, Json fields, std::function<void(const T&)> onResponse,
          Teams::Failure onError) {
    // The handler holds its own copies of both callbacks, so it does not depend on `Send`'s
    // parameters, which end with the call.
    SocialOps::Post(
        owner, fmt::format("/{}", route), std::move(fields), 0,
        [onResponse, onError](const SocialAnswer& answer) { SocialOps::HandleResponse(answer, onResponse, onError); },
        /*withRequestId=*/false);
}

// The whole body of the detail, join and leave requests: no user id is added here.
Json TeamFields(const std::string& teamId) {
    return Json::Object{{"teamId", teamId}};
}

}  // namespace

// Empty while the SDK has no instance. `Build()` calls this, so a request keeps the id of the
// moment it was built, even an empty one.
std::string TeamSender() {
    const auto core = OrvantheCore::Instance();
    return core ? core->userId : std::string();
}

void Teams::GetTeams(Owner owner, Filter filter, std::function<void(const std::vector<Team>&)> onResponse,
                     Failure onError) {
    // The answer wraps the list in an object, so `T` is named here and the lambda hands on the
    // vector alone.
    Send<TeamsResponse>(
        owner, "/teams", Json::Object{{"filter", filter == Filter::ByName ? "name" : "date"}},
        [onResponse](const TeamsResponse& list) { Call(onResponse, list.teams); }, onError);
}

void Teams::GetTeamDetail(Owner owner, const std::string& teamId, OnTeam onResponse, Failure onError) {
    Send(owner, "/team_detail", TeamFields(teamId), onResponse, onError);
}

void Teams::JoinTeam(Owner owner, const std::string& teamId, OnTeam onResponse, Failure onError) {
    Send(owner, "/join_team", TeamFields(teamId), onResponse, onError);
}

void Teams::CreateTeam(Owner owner, const CreateTeamRequest& request, OnTeam onResponse, Failure onError) {
    // The request goes as it stands: `userId` and `ownerId` are filled by the builder's `Build()`,
    // not here.
    Send(owner, "/create_team", WriteJson(request), onResponse, onError);
}

void Teams::UpdateTeam(Owner owner, const UpdateTeamRequest& request, OnTeam onResponse, Failure onError) {
    Send(owner, "/update_team", WriteJson(request), onResponse, onError);
}

void Teams::LeaveTeam(Owner owner, const std::string& teamId, OnTeam onResponse, Failure onError) {
    Send(owner, "/leave_team", TeamFields(teamId), onResponse, onError);
}

void Teams::RankMember(Owner owner, const std::string& teamId, const std::string& memberId, RankingType change,
                       OnTeam onResponse, Failure onError) {
    // The route alone carries the change, never the enum's number: `Ban` (2) posts to
    // "/ban_member".
    const char* route = "/promote_member";
    switch (change) {
        case RankingType::Demotion: route = "/demote_member"; break;
        case RankingType::Ban: route = "/ban_member"; break;
        case RankingType::Kick: route = "/kick_member"; break;
        // Promotion, and any value that names no other change.
        default: break;
    }
    // Here `userId` is the member acted on, whereas in a create or update request it is the
    // sender.
    Send(owner, route, Json::Object{{"teamId", teamId}, {"userId", memberId}}, onResponse, onError);
}

void Teams::PromoteMember(Owner owner, const std::string& teamId, const std::string& memberId, OnTeam onResponse,
                          Failure onError) {
    RankMember(owner, teamId, memberId, RankingType::Promotion, onResponse, onError);
}

void Teams::DemoteMember(Owner owner, const std::string& teamId, const std::string& memberId, OnTeam onResponse,
                         Failure onError) {
    RankMember(owner, teamId, memberId, RankingType::Demotion, onResponse, onError);
}

void Teams::BanMember(Owner owner, const std::string& teamId, const std::string& memberId, OnTeam onResponse,
                      Failure onError) {
    RankMember(owner, teamId, memberId, RankingType::Ban, onResponse, onError);
}

void Teams::KickMember(Owner owner, const std::string& teamId, const std::string& memberId, OnTeam onResponse,
                       Failure onError) {
    RankMember(owner, teamId, memberId, RankingType::Kick, onResponse, onError);
}

}  // namespace game
