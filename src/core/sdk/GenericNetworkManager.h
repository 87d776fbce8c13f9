#pragma once

#include "Prelude.h"
#include "platform/http/HttpClient.h"
#include "platform/json/Records.h"

namespace game {

/// An answer of the social back end with its body read as a `T`.
template <class T>
struct GenericResponse {
    int64_t responseCode = 0;
    /// Nothing when the body was empty.
    std::optional<T> data;
};

/// Sends the social back end's requests in the game's name.
class SocialTransport {
protected:
    SocialTransport();
    /// Waits for the answer and hands it to `onDone`.
    Routine Send(std::string url, std::string body, int timeoutSeconds, bool isPut, HttpClient::Callback onDone) const;

private:
    static Routine Exchange(HttpRequest request, HttpClient::Callback onDone);

    std::string gameID_;
    std::string gameSecret_;
};

template <class T>
class GenericNetworkManager : SocialTransport {
public:
    /// Calls exactly one of the callbacks. An error status goes to `onFailedResponse`, or without one to `onError`.
    /// A timeout of 0 is none. The routine may outlive this manager.
    Routine PostWithResponseSocial(std::string url, std::string body,
                                   std::function<void(GenericResponse<T>)> onResponse,
                                   std::function<void(std::string)> onError, int timeoutSeconds, bool isPut = false,
                                   HttpClient::Callback onFailedResponse = {}) const {
        return Send(std::move(url), std::move(body), timeoutSeconds, isPut, [=](const HttpResponse& answer) {
            if (!answer.error.empty()) return onError(answer.error);
            if (!answer.Succeeded()) {
                return onFailedResponse ? onFailedResponse(answer) : onError(fmt::format("HTTP {}", answer.status));
            }
            GenericResponse<T> response{.responseCode = answer.status};
            try {
                if (!answer.body.empty()) response.data = FromJson<T>(answer.body);
            } catch (const JsonError& error) {
                return onError(error.what());
            }
            onResponse(std::move(response));
        });
    }
};

}  // namespace game
