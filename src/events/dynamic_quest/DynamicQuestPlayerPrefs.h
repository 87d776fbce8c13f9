#pragma once

#include "Prelude.h"
#include "events/dynamic_quest/DynamicQuestData.h"
#include "platform/time/DateTime.h"

namespace game {

/// The stored progress of the quests. All quests of one type share it, whatever their colours or IDs; it belongs to
/// the edition whose window ends at the stored end date.
namespace DynamicQuestPlayerPrefs {

/// The next tier to reach, which is also the number of tiers reached.
int GetCurrentTier(DynamicQuestType type);
void SetCurrentTier(DynamicQuestType type, int tier);
/// Collectables toward the current tier.
int GetCurrentCollectable(DynamicQuestType type);
void SetCurrentCollectable(DynamicQuestType type, int count);
DateTime GetDynamicQuestStartDate(DynamicQuestType type);
void SetDynamicQuestStartDate(DynamicQuestType type, DateTime date);
DateTime GetDynamicQuestEndDate(DynamicQuestType type);
void SetDynamicQuestEndDate(DynamicQuestType type, DateTime date);
bool GetShownFinished(DynamicQuestType type);
void SetShownFinished(DynamicQuestType type, bool shown);
bool GetShownIntroduction(DynamicQuestType type);
void SetShownIntroduction(DynamicQuestType type, bool shown);
std::string GetLastQuestID();
void SetLastQuestID(const std::string& id);

/// What a won level's collectables reached and paid, kept until the reward panel has shown it.
struct PendingPresentation {
    int Collected = 0;
    std::vector<RewardWrapperData> Rewards;
    JSON_FIELDS(Collected, Rewards)
};
std::optional<PendingPresentation> GetPendingPresentation();
void SetPendingPresentation(const std::optional<PendingPresentation>& pending);

/// Every type back to no edition.
void ResetPrefs();
/// A former release kept the red quest under a suffix of its own. Copied once, for a quest of red alone.
void CopyLegacyRedProgress(const DynamicQuestData& quest);

}  // namespace DynamicQuestPlayerPrefs

}  // namespace game
