/*
 * Sends the honor wall's two requests through one helper, which parts a refusal by the backend
 * from the other failures. The public class hands the same callback to both failure paths, so its
 * callers see a single kind of failure. No state is kept between calls.
 */
#include "social/honorwall/HonorWall.h"

#include "social/backend/SocialOps.h"

namespace game {
namespace {

/// Posts to the honor wall's route and hands the answer to exactly one of the callbacks.
template <class T>
void Send(Owner owner, std::string_view route, Json fields, std::function<void(const T&)> onSuccess,
          HonorWallInternal::Failure onFailed, HonorWallInternal::Failure onError) {
    SocialOps::Post(owner, route, std::move(fields), 0, [onSuccess, onFailed, onError](const SocialAnswer& answer) {
        // A refusal leaves here, since the call below is given only the success and error
        // callbacks and could not reach `onFailed`.
        if (answer.kind == SocialAnswer::Kind::Refused) return Call(onFailed, answer.message);
        SocialOps::HandleResponse(answer, onSuccess, onError);
    });
}

}  // namespace

void HonorWallInternal::GetHonors(Owner owner, std::function<void(const std::vector<Honor>&)> onSuccess,
                                  Failure onFailed, Failure onError) {
    Send(owner, "/honorwall", Json::Object(), std::move(onSuccess), std::move(onFailed), std::move(onError));
}

void HonorWallInternal::GrantHonor(Owner owner, int honorId, Action onSuccess, Failure onFailed, Failure onError) {
    // The type is spelled out because a lambda does not let the compiler deduce `T`; the record in
    // the answer is ignored.
    Send<Json>(
        owner, "/honorwall/grant", Json::Object{{"id", honorId}}, [onSuccess](const Json&) { Call(onSuccess); },
        std::move(onFailed), std::move(onError));
}

void HonorWall::GetHonors(Owner owner, std::function<void(const std::vector<Honor>&)> onSuccess, Failure onError) {
    HonorWallInternal::GetHonors(owner, std::move(onSuccess), onError, onError);
}

void HonorWall::GrantHonor(Owner owner, int honorId, Action onSuccess, Failure onError) {
    HonorWallInternal::GrantHonor(owner, honorId, std::move(onSuccess), onError, onError);
}

}  // namespace game
