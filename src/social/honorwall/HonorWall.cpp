#include "social/honorwall/HonorWall.h"

#include "social/backend/SocialOps.h"

namespace game {

void HonorWall::GetHonors(Owner owner, std::function<void(const std::vector<Honor>&)> onSuccess, Failure onError) {
    SocialOps::Post(owner, "/honorwall", Json::Object(), 0, [onSuccess, onError](const SocialAnswer& answer) {
        SocialOps::HandleResponse(answer, onSuccess, onError);
    });
}

void HonorWall::GrantHonor(Owner owner, int honorId, Action onSuccess, Failure onError) {
    SocialOps::Post(owner, "/honorwall/grant", Json::Object{{"id", honorId}}, 0,
                    [onSuccess, onError](const SocialAnswer& answer) {
                        SocialOps::HandleResponse<Json>(answer, [onSuccess](const Json&) { Call(onSuccess); }, onError);
                    });
}

}  // namespace game
