/*
 * Keeps the quest's progress in key-value storage without a copy in memory: getters read the
 * storage and setters write it. Most keys join a prefix to the quest type's name, while the last
 * quest ID, the pending presentation and the legacy marker have one key each. A plain value that
 * was never written reads as zero, false, empty text or `DateTime::MinValue()`, the same state
 * that a reset writes.
 */
#include "events/dynamic_quest/DynamicQuestPlayerPrefs.h"

#include "core/storage/StoredValue.h"
#include "core/util/Text.h"

namespace game::DynamicQuestPlayerPrefs {
namespace {

// These texts are part of the saved format. After a change to one, the values players saved under
// the old key would no longer be found and the defaults would come back.
constexpr std::string_view kTier = "current_dynamic_quest_tier_";
constexpr std::string_view kCollectable = "current_dynamic_quest_collectable_";
// The suffix follows this prefix directly, as it does for the end date and the introduction: with
// the legacy suffix the end date's key is `dynamic_quest_end_dateCollect_Red_Stickman`.
constexpr std::string_view kStartDate = "dynamic_quest_start_date";
constexpr std::string_view kEndDate = "dynamic_quest_end_date";
constexpr std::string_view kShownFinished = "dynamic_quest_shown_finished_";
constexpr std::string_view kShownIntroduction = "dynamic_quest_shown_introduction_new";
constexpr std::string_view kLastQuestID = "dynamic_quest_last_quest_id_";
constexpr std::string_view kPending = "dynamic_quest_pending_presentation";
constexpr std::string_view kLegacyCopied = "dynamic_quest_get_old_red_data";
constexpr std::string_view kLegacySuffix = "Collect_Red_Stickman";

std::string Key(std::string_view prefix, std::string_view suffix) {
    return fmt::format("{}{}", prefix, suffix);
}
std::string Key(std::string_view prefix, DynamicQuestType type) {
    return Key(prefix, ToString(type));
}

}  // namespace

int GetCurrentTier(DynamicQuestType type) {
    return ReadStored(Key(kTier, type), 0);
}
void SetCurrentTier(DynamicQuestType type, int tier) {
    WriteStored(Key(kTier, type), tier);
}
int GetCurrentCollectable(DynamicQuestType type) {
    return ReadStored(Key(kCollectable, type), 0);
}
void SetCurrentCollectable(DynamicQuestType type, int count) {
    WriteStored(Key(kCollectable, type), count);
}
DateTime GetDynamicQuestStartDate(DynamicQuestType type) {
    return ReadStored(Key(kStartDate, type), DateTime::MinValue());
}
void SetDynamicQuestStartDate(DynamicQuestType type, DateTime date) {
    WriteStored(Key(kStartDate, type), date);
}
DateTime GetDynamicQuestEndDate(DynamicQuestType type) {
    return ReadStored(Key(kEndDate, type), DateTime::MinValue());
}
void SetDynamicQuestEndDate(DynamicQuestType type, DateTime date) {
    WriteStored(Key(kEndDate, type), date);
}
bool GetShownFinished(DynamicQuestType type) {
    return ReadStored(Key(kShownFinished, type), false);
}
void SetShownFinished(DynamicQuestType type, bool shown) {
    WriteStored(Key(kShownFinished, type), shown);
}
bool GetShownIntroduction(DynamicQuestType type) {
    return ReadStored(Key(kShownIntroduction, type), false);
}
void SetShownIntroduction(DynamicQuestType type, bool shown) {
    WriteStored(Key(kShownIntroduction, type), shown);
}
std::string GetLastQuestID() {
    return ReadStored(kLastQuestID, std::string());
}
void SetLastQuestID(const std::string& id) {
    WriteStored(kLastQuestID, id);
}

std::optional<PendingPresentation> GetPendingPresentation() {
    return ReadStoredRecord<PendingPresentation>(kPending);
}
void SetPendingPresentation(const std::optional<PendingPresentation>& pending) {
    // Nothing pending is written as empty text over the former record; the key itself is not
    // removed.
    WriteStored(kPending, pending ? ToJson(*pending) : std::string());
}

void ResetPrefs() {
    // A further quest type has to be added to this list, or its progress would survive the reset.
    for (const DynamicQuestType type : {DynamicQuestType::CollectStickman}) {
        SetCurrentTier(type, 0);
        SetCurrentCollectable(type, 0);
        SetDynamicQuestEndDate(type, DateTime::MinValue());
        SetDynamicQuestStartDate(type, DateTime::MinValue());
        SetShownFinished(type, false);
        SetShownIntroduction(type, false);
    }
    SetLastQuestID("");
    // The legacy marker is not touched, so once it is set a reset does not bring the old red
    // progress back.
    SetPendingPresentation(std::nullopt);
}

void CopyLegacyRedProgress(const DynamicQuestData& quest) {
    if (ReadStored(kLegacyCopied, false)) return;
    // `CollectStickman_Red` splits into two words and passes; a type text with a second colour,
    // such as `CollectStickman_Red_Blue`, gives three and is skipped.
    const std::vector<std::string> words = Split(quest.QuestType, '_');
    if (words.size() == 2 && words[1] == "Red" && quest.Type()) {
        const DynamicQuestType type = *quest.Type();
        // A legacy key that was never written yields its default, and that too overwrites the
        // type's value. The copy therefore has to come before any new progress is stored.
        SetCurrentTier(type, ReadStored(Key(kTier, kLegacySuffix), 0));
        SetCurrentCollectable(type, ReadStored(Key(kCollectable, kLegacySuffix), 0));
        SetDynamicQuestEndDate(type, ReadStored(Key(kEndDate, kLegacySuffix), DateTime::MinValue()));
        SetShownFinished(type, ReadStored(Key(kShownFinished, kLegacySuffix), false));
        SetShownIntroduction(type, ReadStored(Key(kShownIntroduction, kLegacySuffix), false));
    }
    // Set for any quest, red or not, so the first call decides and later ones return at once.
    WriteStored(kLegacyCopied, true);
}

}  // namespace game::DynamicQuestPlayerPrefs
