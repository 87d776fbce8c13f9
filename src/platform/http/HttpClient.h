#pragma once

#include "engine/scene/Ref.h"

namespace platform {

struct HttpRequest {
    /// Only http and https; certificates are verified and redirections are not followed.
    std::string url;
    std::string method = "GET";
    std::map<std::string, std::string> headers;
    std::string body;
    /// Real seconds for the whole exchange; 0 for no limit.
    double timeoutSeconds = 10;
};

struct HttpResponse {
    /// Why no answer came; empty when one did, whatever its status.
    std::string error;
    int status = 0;
    /// By lower-case name.
    std::map<std::string, std::string> headers;
    std::string body;

    bool Succeeded() const { return error.empty() && status >= 200 && status < 300; }
    /// The name may be in any letter case.
    std::optional<std::string> Header(std::string_view name) const;
};

/// Web requests that never block a frame.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    HttpClient();
    ~HttpClient();

    /// Calls back exactly once, on a later frame, unless the owner is gone by then.
    void Send(engine::Owner owner, const HttpRequest& request, Callback onDone);
    /// Moves the transfers on and delivers the finished ones.
    void Poll();
    bool IsBusy() const { return !transfers_.empty(); }

private:
    struct Session;
    struct Transfer;

    std::unique_ptr<Session> session_;
    std::vector<std::unique_ptr<Transfer>> transfers_;
};

/// Percent-encodes everything but letters, digits and "-._~".
std::string EscapeForUrl(std::string_view text);

}  // namespace platform
