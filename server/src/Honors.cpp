/*
 * Serves two routes: a grant is stored for the calling player once its id is found among the honor
 * plans, and any other path gets the wall, built from the latest grants.
 */
#include "Honors.h"

#include "Rules.h"

namespace social {

const std::vector<std::string>& HonorRoutes::Paths() {
    static const std::vector<std::string> paths = {"/honorwall", "/honorwall/grant"};
    return paths;
}

Json HonorRoutes::Serve(const std::string& path, const PlayerRecord& player, const Json& body) {
    if (path == "/honorwall/grant") {
        const HonorPlan* honor = FindHonor(Integer(body, "id"));
        if (!honor) throw Refusal{404, 4044, "There is no such honor"};
        store_.GrantHonor(player.id, honor->id, now_());
        return Json::object();
    }
    Json wall = Json::array();
    for (const HonorGrant& grant : store_.LatestHonors(kWallSize)) {
        const HonorPlan* honor = FindHonor(grant.honor);
        // A grant whose plan is not found is skipped, so the wall may be shorter than the number
        // of grants read.
        if (!honor) continue;
        wall.push_back({{"id", honor->id},
                        {"name", honor->name},
                        {"description", honor->description},
                        {"social_id", grant.player.socialId},
                        {"player_name", grant.player.playerName},
                        {"unlocked_at", grant.unlockedAt}});
    }
    return wall;
}

}  // namespace social
