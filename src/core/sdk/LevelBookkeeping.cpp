#include "core/sdk/LevelBookkeeping.h"

#include "core/sdk/CrashReporter.h"
#include "platform/Device.h"

namespace game {
namespace {

constexpr std::string_view kCurrentLevelKey = "orvanthe_current_level";
constexpr std::string_view kStarts = "orvanthe_level_starts";
constexpr std::string_view kCompletions = "orvanthe_level_completions";
constexpr std::string_view kFails = "orvanthe_level_fails";

Preferences& Prefs() {
    return Device::Current().Prefs();
}

std::string SessionKey(std::string_view counter) {
    return fmt::format("{}_in_session", counter);
}

void Count(std::string_view counter) {
    for (const std::string& key : {std::string(counter), SessionKey(counter)})
        Prefs().SetInt(key, Prefs().GetInt(key) + 1);
}

void NoteEnd(int level, std::string_view state, std::string_view counter) {
    Prefs().SetInt("orvanthe_last_level", level);
    Prefs().SetString("orvanthe_last_level_state", state);
    Count(counter);
}

}  // namespace

void LevelBookkeeping::BeginSession() {
    for (const auto counter : {kStarts, kCompletions, kFails}) Prefs().DeleteKey(SessionKey(counter));
}

void LevelBookkeeping::Started(int level) {
    Prefs().SetInt(kCurrentLevelKey, level);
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
    return Prefs().GetInt(kCurrentLevelKey);
}

}  // namespace game
