#pragma once

#include "engine/base/Standard.h"

namespace platform {

/// The desktop's browser, mail program and notifications. Nothing passes through a shell.
/// Each call answers false when there is no such facility, so that the caller can show a sheet of its own.
class Desktop {
public:
    /// A desktop that is not enabled starts nothing: scripts and tests use that.
    explicit Desktop(bool enabled) : enabled_(enabled) {}

    /// Only http, https and mailto links.
    bool OpenUrl(const std::string& url);
    bool ComposeMail(std::string_view address, std::string_view subject, std::string_view body);
    bool Notify(const std::string& title, const std::string& body);

    /// The link most recently asked for, opened or not.
    const std::string& LastUrl() const { return lastUrl_; }

private:
    bool Launch(std::vector<std::string> arguments);

    bool enabled_;
    std::string lastUrl_;
    std::vector<int> children_;
};

}  // namespace platform
