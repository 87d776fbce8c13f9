/*
 * Counts level starts, completions and fails in stored values, each both for all time and for the
 * current session. The last level and its outcome are stored beside them. BeginSession has to run
 * at the start of a session, or the session counts carry on from the previous one.
 */
#include "core/sdk/LevelBookkeeping.h"

#include "core/sdk/CrashReporter.h"
#include "core/storage/StoredValue.h"

namespace game {
namespace {

constexpr std::string_view kCurrentLevelKey = "orvanthe_current_level";
constexpr std::string_view kStarts = "orvanthe_level_starts";
constexpr std::string_view kCompletions = "orvanthe_level_completions";
constexpr std::string_view kFails = "orvanthe_level_fails";

std::string SessionKey(std::string_view counter) {
    return fmt::format("{}_in_session", counter);
}

void Count(std::string_view counter) {
    // A missing value reads as 0, so the first start writes 1 to both "orvanthe_level_starts" and
    // "orvanthe_level_starts_in_session".
    for (const std::string& key : {std::string(counter), SessionKey(counter)}) WriteStored(key, ReadStored(key, 0) + 1);
}

void NoteEnd(int level, std::string_view state, std::string_view counter) {
    WriteStored("orvanthe_last_level", level);
    WriteStored("orvanthe_last_level_state", std::string(state));
    Count(counter);
}

}  // namespace

void LevelBookkeeping::BeginSession() {
    // Only the session counts go; the all-time ones stay.
    for (const auto counter : {kStarts, kCompletions, kFails}) DeleteStored(SessionKey(counter));
}

void LevelBookkeeping::Started(int level) {
    // Only a start moves the current level; completing or failing leaves it.
    WriteStored(kCurrentLevelKey, level);
    Count(kStarts);
}

void LevelBookkeeping::Completed(int level) {
    NoteEnd(level, "SUCCESS", kCompletions);
    CrashReporter::Instance().SetKey("last_completed_level", std::to_string(level));
}

void LevelBookkeeping::Failed(int level) {
    NoteEnd(level, "FAILED", kFails);
}

int LevelBookkeeping::CurrentLevel() {
    return ReadStored(kCurrentLevelKey, 0);
}

}  // namespace game
