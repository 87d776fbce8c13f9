#pragma once

#include "Prelude.h"
#include "platform/json/Records.h"

namespace game {

/// How one exchange with the social backend ended.
struct SocialAnswer {
    enum class Kind {
        /// An answer with a success status; `record` is its body, null when it had none (a 201 or an empty body).
        Delivered,
        /// An error status with the backend's error body read into `errorCode` and `message`.
        Refused,
        /// No answer: no backend configured, the connection failed or timed out, or the body was unreadable.
        Failed,
    };
    Kind kind = Kind::Failed;
    int status = 0;
    Json record;
    int64_t errorCode = 0;
    std::string message;

    bool Delivered() const { return kind == Kind::Delivered; }
    /// A refusal that says that the tournament's edition takes no more scores.
    bool TournamentOver() const { return kind == Kind::Refused && errorCode >= 4002 && errorCode <= 4005; }
    /// A refusal that settles a claim of a result for good: the edition is unknown, the player never joined it, or
    /// it was claimed already. Any other (too many requests, a server that failed) may pass at the next try.
    bool SettlesClaim() const {
        return kind == Kind::Refused && status < 500 && (TournamentOver() || errorCode == 4007);
    }
};

/// The transport of the social client: signed JSON posts to the backend named by the "social_host" setting.
///
/// Each body is the request envelope with the record's fields; the game secret signs it, and the player token that
/// the backend handed out at first contact goes with every later request. Plain http goes only to a loopback
/// address; anything else must be https, whose certificates the HTTP client verifies.
class SocialOps {
public:
    using Callback = std::function<void(const SocialAnswer&)>;

    /// Posts `fields` (an object) under the envelope to the path below "/proxy/api/v1" (or, when the path starts
    /// with "//", to the host root). With `withRequestId` the envelope carries a fresh `requestId`, which the backend
    /// uses to recognise a repeated score; a `requestId` in `fields` takes its place, so that what is sent again
    /// goes with the id that it was first sent with.
    static void Post(Owner owner, std::string_view path, Json fields, double timeoutSeconds, Callback onAnswer,
                     bool withRequestId = true);
    /// A request id that no other request of this install has had, whatever the device's clock says: one that a
    /// caller stores with what it sends, until the send is answered.
    static int64_t NewRequestId();
    /// The health check: a plain GET of the host root.
    static void CheckHealth(Owner owner, double timeoutSeconds, std::function<void(bool)> onResult);

    /// The backend's base address, or empty (with the reason logged once) when there is none that may be used.
    static std::string Host();
    /// Whether the URL may be sent to: https anywhere, http only to a loopback address.
    static bool IsAllowedUrl(std::string_view url);
    /// Reads an error body the way every caller sees it: code 0 "Error code is null" for an empty body, -1 for one
    /// that is no JSON.
    static std::pair<int64_t, std::string> ReadErrorBody(std::string_view body);

    /// Makes this the way by which the save record's cloud copy goes to the backend and comes back.
    static void CarryCloudSave();

    /// The token that the backend gave this player, kept in the preference store.
    static std::string Token();

    /// Hands an answer on as a record of T: a 200's body read as T, or T() for another success (a 201 or an empty
    /// body). A refusal gives `onError` the backend's message alone, no answer the reason, and a body that is no T the
    /// reader's message.
    template <class T>
    static void HandleResponse(const SocialAnswer& answer, const std::function<void(const T&)>& onRecord,
                               const std::function<void(const std::string&)>& onError) {
        if (!answer.Delivered()) return Call(onError, answer.message);
        T record{};
        if (answer.status == 200 && !answer.record.IsNull()) {
            try {
                ReadJson(answer.record, record, JsonKeys::AnyCase);
            } catch (const JsonError& fault) {
                return Call(onError, std::string(fault.what()));
            }
        }
        Call(onRecord, record);
    }
};

}  // namespace game
