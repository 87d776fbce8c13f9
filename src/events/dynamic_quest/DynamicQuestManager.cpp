/*
 * Runs the quest from its calendar entry to its end. OnTimeKnown picks the quest and sets
 * hasQuest_, on which StartNewEdition and OnRunning depend; OnRunning connects the hub's events
 * and initializes the views. In a level, TryCollect raises an event that OnCollected adds to
 * inLevel_, and a win makes Commit store the progress, pay the rewards and leave a pending
 * presentation. RunStep shows that later. Tier and count live in the stored prefs, and
 * finishedView_, while set, takes their place for display.
 */
#include "events/dynamic_quest/DynamicQuestManager.h"

#include "board/progression/ILevelBasedGameplayAPI.h"
#include "core/analytics/ITrackAPI.h"
#include "core/config/DeveloperGate.h"
#include "core/config/RemoteValues.h"
#include "core/hub/GamePlayActions.h"
#include "core/hub/TaskProgress.h"
#include "core/registry/ServiceLocator.h"
#include "core/storage/IStorageAPI.h"
#include "core/time/TamsikTime.h"
#include "core/util/GameExtensions.h"
#include "events/dynamic_quest/DynamicQuestAnalytics.h"
#include "events/dynamic_quest/DynamicQuestBar.h"
#include "events/dynamic_quest/DynamicQuestMainPanel.h"
#include "events/dynamic_quest/DynamicQuestPlayerPrefs.h"
#include "events/dynamic_quest/DynamicQuestRewardPanel.h"
#include "flow/multiply_rewards/MultiplyRewardsManager.h"

namespace game {

namespace Prefs = DynamicQuestPlayerPrefs;

namespace {

// Progress is stored under the quest's type, not its ID, so editions share the same records and a
// new one has to reset them.
constexpr DynamicQuestType kType = DynamicQuestType::CollectStickman;

// A percentage: tier 3 of 8 gives 37.5. A ladder without tiers gives 0 instead of a division by
// zero.
double CompletionRatio(int tier, int tierCount) {
    if (tierCount <= 0) return 0;
    return std::min(100.0, std::max(0.0, double(tier) / double(tierCount) * 100));
}

}  // namespace

std::optional<RemoteEventConfig> DynamicQuestManager::PickEntry() const {
    // Before the server time is known no window can be told; the first active quest keeps the event waiting for it.
    const bool timeKnown = TamsikTime::Instance()->IsResultComplete();
    std::optional<RemoteEventConfig> first;
    const auto calendar = RemoteValues::EventsConfig();
    for (const RemoteEventConfig& entry : calendar->Events) {
        // Matches the text anywhere in the type, since the type also carries which quest it is.
        if (entry.EventType.find("DynamicQuest") == std::string::npos) continue;
        if (!timeKnown) {
            if (entry.IsActive) return entry;
            if (!first) first = entry;
            continue;
        }
        DateTime start, end;
        // Calendar order decides between quests whose windows overlap: the first one open wins.
        if (GameExtensions::GetIsEventActiveAndDates(entry, start, end)) return entry;
    }
    // With the time known, no open window means no quest. Without it, the first quest found is
    // returned even if it is not active.
    return timeKnown ? std::nullopt : first;
}

void DynamicQuestManager::OnTimeKnown() {
    const auto config = DynamicQuestConfig::Remote();
    const DynamicQuestData* quest = config->Find(QuestIDOf(Entry()->EventType));
    // A quest of a type or a colour that this game does not know is left out, as is one without tiers.
    hasQuest_ = quest && quest->IsPlayable();
    if (!hasQuest_) {
        if (quest) Log::Error("The quest \"{}\" of type \"{}\" cannot be played", quest->ID, quest->QuestType);
        return;
    }
    // Copied, because the pointer leads into the configuration, which is held here just until the
    // function returns.
    quest_ = *quest;
    Prefs::CopyLegacyRedProgress(quest_);
}

DateTime DynamicQuestManager::StoredEndDate() const {
    return Prefs::GetDynamicQuestEndDate(kType);
}

void DynamicQuestManager::StoreEndDate(DateTime endDate) {
    // Without a playable quest the old date stays, so the edition is not taken as begun.
    if (hasQuest_) Prefs::SetDynamicQuestEndDate(kType, endDate);
}

// Reads what it needs of the old edition before the reset, then writes the new one's start and ID
// after it; in another order one of the two would be lost.
void DynamicQuestManager::StartNewEdition(DateTime oldEnd) {
    if (!hasQuest_) return;
    const std::string lastID = Prefs::GetLastQuestID();
    const auto config = DynamicQuestConfig::Remote();
    const DynamicQuestData* last = config->Find(lastID);
    // The minimum date stands for no earlier edition, and a last quest missing from the
    // configuration cannot be reported.
    if (oldEnd != DateTime::MinValue() && last) {
        const int tier = Prefs::GetCurrentTier(kType);
        TrackFinished(*last, Prefs::GetDynamicQuestStartDate(kType), oldEnd, tier);
        // The old edition ended unseen: the home screen shows how far it got until the first level starts. A record
        // that is gone shows nothing.
        const DateTime now = TamsikTime::Instance()->NowTime(Entry()->UseLocalTime);
        if (now >= oldEnd && !Prefs::GetShownFinished(kType) && last->IsPlayable()) {
            // Holds copies of the quest, the tier and the count, as the stored ones are reset just
            // below.
            finishedView_ = DynamicQuestFinishedView{*last, tier, Prefs::GetCurrentCollectable(kType)};
        }
    }
    Prefs::ResetPrefs();
    Prefs::SetDynamicQuestStartDate(kType, StartDate());
    Prefs::SetLastQuestID(quest_.ID);
    showIntroduction_ = true;
}

void DynamicQuestManager::OnRunning() {
    if (!hasQuest_) return;
    // Without a stored ID, the next edition could not find this one to report it.
    if (Prefs::GetLastQuestID().empty()) Prefs::SetLastQuestID(quest_.ID);
    const int tier = Prefs::GetCurrentTier(kType);
    const bool ladderDone = tier >= quest_.TierCount();
    const bool pending = Prefs::GetPendingPresentation().has_value();
    // A finished ladder stays active while a presentation is pending, so that RunStep can still
    // show the last rewards.
    hasActiveQuest_ = !ladderDone || pending;
    if (ladderDone && !pending && !Prefs::GetShownFinished(kType)) {
        // Finished but never shown as finished: the ladder shows its last tier once.
        finishedView_ = DynamicQuestFinishedView{quest_, tier, Prefs::GetCurrentCollectable(kType)};
        // Marked as soon as the view is prepared, so the next run does not prepare it again.
        Prefs::SetShownFinished(kType, true);
    }
    // With nothing to play or show, no event is connected and the bar stays hidden as built.
    if (!hasActiveQuest_ && !finishedView_) return;

    Hub().OnLaunchPadVisible.Add(this, &DynamicQuestManager::OnLaunchPadVisible);
    Hub().OnFullScreenEventOpened.Add(this, [this] { ShowBar(false); });
    Hub().OnFullScreenEventClosed.Add(this, [this] { ShowBar(IsQuestActive()); });
    if (hasActiveQuest_) Hub().OnInLevelDynamicQuestCollectableCollected.Add(this, &DynamicQuestManager::OnCollected);
    if (!Prefs::GetShownIntroduction(kType) && Level() >= Entry()->StartLevel) showIntroduction_ = true;

    // The panel reads the shown quest and tier while it initializes, so finishedView_ has to be
    // settled before this.
    bar->Initialize(this);
    mainPanel->Initialize(this);
    rewardPanel->Initialize(this);
    blockerObject->SetActive(false);
    ShowBar(Level() > 1 && Level() >= Entry()->StartLevel);
}

bool DynamicQuestManager::IsQuestActive() const {
    return hasActiveQuest_ && Entry() && Level() >= Entry()->StartLevel && !isQuestCompleted_ && !isTimeFinished_;
}

bool DynamicQuestManager::Collects(ColorEnum color) const {
    if (!IsQuestActive()) return false;
    const std::vector<ColorEnum> colors = quest_.Colors();
    return std::find(colors.begin(), colors.end(), color) != colors.end();
}

// Adds nothing itself: the event reaches OnCollected, which does the counting and any doubling.
// The result tells the caller whether the passenger belonged to the quest.
bool DynamicQuestManager::TryCollect(ColorEnum color) {
    if (CurrentQuestType() != DynamicQuestType::CollectStickman || !Collects(color)) return false;
    Hub().OnInLevelDynamicQuestCollectableCollected.Raise(DynamicQuestType::CollectStickman, 1);
    return true;
}

// Completion alone does not end the activity: a presentation still stored has to be shown first.
bool DynamicQuestManager::AllowsActivity() const {
    return hasActiveQuest_ && (!isQuestCompleted_ || Prefs::GetPendingPresentation().has_value());
}

int DynamicQuestManager::Level() const {
    return Service<ILevelBasedGameplayAPI>()->CurrentLevel();
}

void DynamicQuestManager::OnCollected(DynamicQuestType type, int amount) {
    if (type != CurrentQuestType() || !IsQuestActive()) return;
    // While the multiplier is active, one passenger counts as two.
    inLevel_ += Service<MultiplyRewardsManager>()->IsMultiplyDynamicQuestActive() ? amount * 2 : amount;
}

// Adds straight to the level's tally, past the event and the multiplier, so the count given is the
// count added.
void DynamicQuestManager::GiveQuestCollectable(int count) {
    if (!IsQuestActive() || isQuestCompleted_ || count <= 0) return;
    // No higher than a stored tally goes, so that the stored count and the level's add up without overflow.
    inLevel_ = int(std::min<int64_t>(int64_t(inLevel_) + count, IStorageAPI::kHighestCount));
}

// A loss drops the tally. The time is not checked, so passengers collected before it ran out still
// count if the level is won. The tally is cleared last because Commit reads it.
void DynamicQuestManager::OnLevelEnd(bool isWin) {
    if (isWin && hasActiveQuest_ && !isQuestCompleted_) Commit();
    inLevel_ = 0;
}

// Turns the level's tally into tiers. With 4 stored, 18 collected and tiers asking 10, 10 and 15,
// the 22 pass two tiers and leave 2 toward the third.
void DynamicQuestManager::Commit() {
    if (inLevel_ <= 0) return;
    int tier = Prefs::GetCurrentTier(kType);
    int count = Prefs::GetCurrentCollectable(kType) + inLevel_;
    std::vector<RewardWrapperData> reached;
    // A tier asks for one collectable at least, whatever a damaged record says.
    const auto need = [this](int at) { return std::max(quest_.TierDatas[size_t(at)].UnlockAmount, 1); };
    // One win can pass several tiers. The least need of 1 makes each pass use up part of the
    // count.
    while (tier < quest_.TierCount() && count >= need(tier)) {
        const DynamicQuestTierConfig& step = quest_.TierDatas[size_t(tier)];
        reached.push_back(step.Reward);
        for (const RewardData& line : step.Reward.Rewards) {
            // Sent once for each line of the reward, so a chest of three lines sends three with
            // the same tier.
            TrackDynamicQuestTierCompleted(ColorName(), line.ID, tier, Level(), line.Amount);
        }
        ReportTaskProgress("DynamicQuestStepComplete");
        count -= need(tier);
        ++tier;
    }
    // Adds to a presentation not yet shown: wins of 5 and 7 are later shown as 12, with the
    // rewards of both in order.
    Prefs::PendingPresentation pending = Prefs::GetPendingPresentation().value_or(Prefs::PendingPresentation());
    pending.Collected += inLevel_;
    pending.Rewards.insert(pending.Rewards.end(), reached.begin(), reached.end());

    // One frame stores the progress, what is to be shown and what is paid; a line that names no reward pays nothing.
    Prefs::SetCurrentCollectable(kType, count);
    Prefs::SetCurrentTier(kType, tier);
    Prefs::SetPendingPresentation(pending);
    // Rewards are paid here and not when they are shown, so a presentation that is cut short costs
    // the player nothing.
    for (const RewardWrapperData& wrapper : reached) {
        for (const RewardData& line : wrapper.Rewards) {
            const auto type = ReadQuestReward(line.ID);
            if (!type) {
                Log::Error("The quest reward \"{}\" names no reward and pays nothing", line.ID);
                continue;
            }
            GrantReward({std::string(NameOf(*type)), line.Amount}, grants::kDynamicQuest);
        }
    }
}

Routine DynamicQuestManager::RunStep() {
    // The popup gate is asked last, after the quest's own conditions; if it refuses, the flag
    // stays set for a later step.
    if (showIntroduction_ && hasActiveQuest_ && !isQuestCompleted_ && SessionStartPopups::ShowDeveloperIntroduction()) {
        // Cleared before the wait, so the introduction is not started again by another step.
        showIntroduction_ = false;
        mainPanel->ShowIntroduction();
        TrackDynamicQuestIntroductionShown(ColorName(), StartDate().ToString(), EndDate().ToString());
        Prefs::SetShownIntroduction(kType, true);
        TrackDynamicQuestStarted(ColorName(), Level());
        co_await Until([this] { return !mainPanel->IsOpen(); });
    }

    const std::optional<Prefs::PendingPresentation> pending = Prefs::GetPendingPresentation();
    if (!pending) co_return;
    // A record without passengers has nothing to present, so it is dropped.
    if (pending->Collected <= 0) {
        Prefs::SetPendingPresentation(std::nullopt);
        co_return;
    }
    blockerObject->SetActive(true);
    bool done = false;
    rewardPanel->GiveReward(pending->Collected, pending->Rewards, [&done] { done = true; });
    // The panel reports its end through the callback, which writes to a local of this routine; the
    // step must not go on before that.
    co_await Until([&done] { return done; });
    // Cleared after the show, so one that was interrupted is shown again. Showing it twice pays
    // nothing twice, as Commit has already paid.
    Prefs::SetPendingPresentation(std::nullopt);
    blockerObject->SetActive(false);

    if (Prefs::GetCurrentTier(kType) < quest_.TierCount()) {
        bar->UpdateData();
        mainPanel->UpdateData();
        co_return;
    }
    // Set before the views are refreshed; from here on IsQuestActive is false and nothing more is
    // collected.
    isQuestCompleted_ = true;
    Prefs::SetShownFinished(kType, true);
    bar->UpdateData();
    mainPanel->UpdateData();
    const DateTime now = TamsikTime::Instance()->NowTime(Entry()->UseLocalTime);
    // The cast cuts the fraction: 2.9 days left are reported as 2.
    TrackDynamicQuestCompleted(ColorName(), now.ToString(), Level(), int((EndDate() - now).TotalDays()));
}

void DynamicQuestManager::OnEventOver() {
    if (!hasActiveQuest_) return;
    isTimeFinished_ = true;
    Hub().OnInLevelDynamicQuestCollectableCollected.RemoveAll(Owner(this));
    TrackFinished(quest_, StartDate(), EndDate(), Prefs::GetCurrentTier(kType));
    // With the home screen in view the player sees the end right now. Otherwise the flag stays
    // unset, and OnLaunchPadVisible shows the end on the return from the level.
    if (isLaunchpadVisible_) Prefs::SetShownFinished(kType, true);
    bar->SetBarForTimeFinished();
    mainPanel->SetTimeFinished();
}

void DynamicQuestManager::OnLaunchPadVisible(bool isVisible) {
    if (!Entry() || Level() < Entry()->StartLevel) return;
    isLaunchpadVisible_ = isVisible;
    if (isVisible && !isQuestCompleted_) {
        if (isTimeFinished_ && !Prefs::GetShownFinished(kType)) {
            // The time ran out during the level: its end is shown once, then the quest is over for the run.
            isQuestCompleted_ = true;
            Prefs::ResetPrefs();
            // Written after the reset, which would otherwise take the flag with it.
            Prefs::SetShownFinished(kType, true);
            blockerObject->SetActive(false);
            ShowBar(true);
            return;
        }
        if (inLevel_ <= 0) blockerObject->SetActive(false);
        ShowBar(Level() > 1 && !isTimeFinished_ && hasActiveQuest_);
        return;
    }
    // Leaving for a level starts its tally from zero.
    if (!isVisible) inLevel_ = 0;
    if (finishedView_) {
        // The finished display is for the home screen only; from the first level on, bar and ladder show the running
        // quest, if any.
        finishedView_.reset();
        if (hasActiveQuest_) {
            bar->UpdateData();
            mainPanel->UpdateAll(true);
        }
    }
    blockerObject->SetActive(false);
    ShowBar(false);
    if (isQuestCompleted_ || !hasActiveQuest_) {
        // Over for the run: the quest hears nothing more.
        Hub().OnLaunchPadVisible.Remove(this, &DynamicQuestManager::OnLaunchPadVisible);
        Hub().OnInLevelDynamicQuestCollectableCollected.RemoveAll(Owner(this));
        // These two were added as lambdas, which cannot be named for removal, so they are removed
        // by their owner.
        Hub().OnFullScreenEventOpened.RemoveAll(Owner(this));
        Hub().OnFullScreenEventClosed.RemoveAll(Owner(this));
    }
}

void DynamicQuestManager::ShowBar(bool show) {
    if (!bar) return;
    bar->SceneObject()->SetActive(show);
    // Raised for hiding as well as showing, so that listeners can follow the bar's state.
    Hub().OnDynamicQuestBarShown.Raise(show);
}

void DynamicQuestManager::ShowMainPanel() {
    mainPanel->Show();
    TrackDynamicQuestMenuOpened(ColorName());
}

// Null for a colour without a look. The pointer leads into uiDatas and holds until that vector is
// changed.
const DynamicQuestUIData* DynamicQuestManager::GetCollectStickmanQuestUIData(ColorEnum color) const {
    const auto look = std::ranges::find(uiDatas, color, &DynamicQuestUIData::Color);
    return look == uiDatas.end() ? nullptr : &*look;
}

const DynamicQuestUIData* DynamicQuestManager::Look() const {
    return GetCollectStickmanQuestUIData(ShownQuest().MainColor());
}

// Bar and ladder should read the tier here and not from the prefs, which may already belong to a
// new edition.
int DynamicQuestManager::ShownTier() const {
    return finishedView_ ? finishedView_->tier : Prefs::GetCurrentTier(kType);
}

int DynamicQuestManager::ShownCollectable() const {
    return finishedView_ ? finishedView_->collectable : Prefs::GetCurrentCollectable(kType);
}

// Takes the quest and its dates as arguments because StartNewEdition reports the old edition, not
// the one in quest_.
void DynamicQuestManager::TrackFinished(const DynamicQuestData& quest, DateTime start, DateTime end, int tier) {
    TrackDynamicQuestFinished(ToString(quest.MainColor()), start.ToString(), end.ToString(),
                              CompletionRatio(tier, quest.TierCount()));
}

}  // namespace game
