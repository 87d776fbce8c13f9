/*
 * Keeps a short trail of log lines and writes it, together with the keys, into a journal entry for
 * each exception.
 */
#include "core/sdk/CrashReporter.h"

#include "core/sdk/Utils.h"
#include "platform/Device.h"
#include "platform/json/Records.h"

namespace game {

constexpr size_t kMaxBreadcrumbs = 32;

void CrashReporter::AddBreadcrumb(std::string_view level, std::string_view message) {
    if (breadcrumbs_.size() == kMaxBreadcrumbs) breadcrumbs_.erase(breadcrumbs_.begin());
    breadcrumbs_.push_back(fmt::format("{} {}", level, message));
}

void CrashReporter::RecordException(std::string_view text) const {
    // Recording clears nothing: a second report repeats the keys and lines of the first.
    Device::Current().GetJournal(kJournal).Append(Json::Object{{"exception", text},
                                                               {"time", Utils::Timestamp()},
                                                               {"keys", WriteJson(keys_)},
                                                               {"breadcrumbs", WriteJson(breadcrumbs_)}});
}

}  // namespace game
