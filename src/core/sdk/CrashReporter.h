#pragma once

#include "Prelude.h"

namespace game {

/// Files reports in the data folder, each with the keys set so far and the SDK's latest log lines.
class CrashReporter {
public:
    static constexpr std::string_view kJournal = "crashes";

    static CrashReporter& Instance() { return PerGame<CrashReporter>(); }

    void SetKey(std::string key, std::string value) { keys_[std::move(key)] = std::move(value); }
    void AddBreadcrumb(std::string_view level, std::string_view message);
    void RecordException(std::string_view text) const;

private:
    std::map<std::string, std::string> keys_;
    std::vector<std::string> breadcrumbs_;
};

}  // namespace game
