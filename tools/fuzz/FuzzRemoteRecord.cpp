// The live events read their settings from remote records. The first line of an input names the record's remote
// key and the rest is its text. A text that does not fit the record is refused with `JsonError` and the event keeps
// its defaults; one that fits is used as the event uses it when it starts: its window, its tiers and checkpoints, its
// rewards and its tasks. Nothing of that ends in another exception, a fault of memory or arithmetic, or a result
// outside what the event can show.

#include <cstdlib>
#include <iostream>

#include "core/config/RemoteEventConfig.h"
#include "core/time/TamsikTime.h"
#include "core/util/GameExtensions.h"
#include "drive/Driver.h"
#include "events/LiveEventsInstall.h"
#include "events/battle_pass/BattlePassRemoteConfigs.h"
#include "events/consecutive_win/ConsecutiveWinConfig.h"
#include "events/dynamic_quest/DynamicQuestData.h"
#include "events/lucky_slot/LuckySlotConfig.h"
#include "events/progress_bar/EventBar.h"
#include "events/shark_chase/SharkChaseManager.h"
#include "events/task_event/TaskEventConfig.h"
#include "events/win_streak/WinStreakConfig.h"
#include "events/wonder_wheel/WonderWheelConfig.h"
#include "events/world_streak/WinStreakDatesManager.h"
#include "events/world_streak/WinStreakWorldConfig.h"
#include "fuzz/BootedGame.h"
#include "shop/offers/EGOConfig.h"
#include "shop/offers/IAPOfferConfig.h"
#include "shop/offers/LadderOfferConfig.h"
#include "social/leaderboard/LeaderboardConfig.h"
#include "social/leaderboard/WeeklyLeaderboardConfig.h"
#include "social/profile/ProfileFrames.h"
#include "social/profile/ProfileTabManager.h"

namespace {

using namespace game;

/// Tiers and points tried around each list's ends.
constexpr int kReach = 3;

[[noreturn]] void Fail(const std::string& why) {
    std::cerr << why << "\n";
    std::abort();
}

/// One game for the whole run, for the clock and the services that the readers ask.
void EnsureGame() {
    [[maybe_unused]] static Driver& driver = fuzz::BootForTheRun("fuzz-remote", {}, 1);
}

/// The record read as the remote cache reads it, or none when it is refused.
template <class T>
std::optional<T> Read(std::string_view text) {
    try {
        T record;
        ReadJson(Json::Parse(text), record);
        return record;
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

/// The indexes from a little before the start of a list to a little past its end.
std::vector<int> AroundList(size_t size) {
    std::vector<int> indexes = {INT32_MIN, INT32_MAX};
    for (int index = -kReach; index < int(std::min<size_t>(size, 1000)) + kReach; ++index) indexes.push_back(index);
    return indexes;
}

void Calendar(std::string_view text) {
    const auto config = Read<RemoteActiveEventsConfig>(text);
    if (!config) return;
    for (const RemoteEventConfig& entry : config->Events) {
        DateTime start, end;
        const bool open = GameExtensions::GetIsEventActiveAndDates(entry, start, end);
        if (open && !(start < end)) Fail("an open window that ends before it starts");
    }
    // The world streak's windows, and the wait for the next one, which is never more than a week.
    const auto now = [](bool isLocalTime) { return TamsikTime::Instance()->NowTime(isLocalTime); };
    const std::vector<RemoteEventConfig> worldStreak = WinStreakDatesManager::Entries(*config);
    WinStreakDatesManager::EntryAt(worldStreak, now);
    const TimeSpan wait = WinStreakDatesManager::GetTimeToNextEvent(worldStreak, now);
    if (wait < TimeSpan::Zero() || wait > TimeSpan::FromDays(7)) Fail("a world streak window more than a week away");
}

void BattlePass(std::string_view text) {
    const auto config = Read<BattlePassRemoteConfigs>(text);
    if (!config) return;
    for (const int tier : AroundList(config->RewardListFree.size())) {
        config->GetNextTierUnlockCurrencyCount(tier);
        for (const bool premium : {false, true})
            if (const BattlePassTierConfig* found = config->Tier(tier, premium)) ToRewardData(found->Reward.Rewards);
    }
}

void WinStreak(std::string_view text) {
    const auto config = Read<WinStreakNewConfig>(text);
    if (!config) return;
    for (const int tier : AroundList(size_t(std::clamp(config->MaxStreakCount, 0, 1000)))) {
        config->CheckpointAt(tier);
        const int fallBack = config->FallBackTier(tier);
        if (tier > 0 && fallBack >= tier) Fail("a loss that does not fall below its tier");
    }
}

void WorldStreak(std::string_view text) {
    auto config = Read<WinStreakConfig>(text);
    if (!config) return;
    IgnoreUnsoundParts(*config);
    if (config->events.size() < 2) Fail("a world streak without both of its worlds");
    // The first world is "Event1"'s and the second "Event2"'s; any others are never laid out.
    for (const WinStreakEventConfig& world : std::span(config->events).first(2)) {
        if (WorldSections(world.numberOfPoints) * kPodiumsPerSection > kMostWorldPoints + kPodiumsPerSection)
            Fail("a world of more podiums than it lays out");
        for (const WinStreakChestConfig& chest : world.chests) PrizesOf(chest);
    }
}

void ConsecutiveWin(std::string_view text) {
    Read<ConsecutiveWinConfig>(text);
}

void WonderWheel(std::string_view text) {
    Read<WonderWheelConfig>(text);
}

void LuckySlot(std::string_view text) {
    const auto config = Read<LuckySlotConfig>(text);
    if (!config) return;
    config->BarData.MaxValue();
}

void DynamicQuest(std::string_view text) {
    const auto config = Read<DynamicQuestConfig>(text);
    if (!config) return;
    for (const DynamicQuestData& quest : config->DynamicQuests) {
        config->Find(QuestIDOf("DynamicQuest_" + quest.ID));
        quest.Type();
        quest.MainColor();
        quest.ColorWords();
        if (!quest.IsPlayable()) continue;
        std::vector<RewardWrapperData> reached;
        for (const int tier : AroundList(quest.TierDatas.size()))
            if (const DynamicQuestTierConfig* found = quest.Tier(tier)) reached.push_back(found->Reward);
        GroupQuestRewards(reached);
        for (const RewardWrapperData& bundle : reached)
            for (const RewardData& line : bundle.Rewards) QuestRewardIcon(line.ID);
    }
}

void Bar(const EventBarConfig& bar) {
    const int largest = bar.MaxValue();
    const EventBarFill fill{.barLength = 600};
    for (const int total : {INT32_MIN, -1, 0, largest / 2, largest, largest + (largest < INT32_MAX), INT32_MAX}) {
        for (const int claimed : AroundList(std::min<size_t>(bar.CheckPointDatas.size(), 10))) {
            int lastReached = claimed;
            const float width = fill.Width(bar, total, lastReached);
            if (!(width >= 0 && width <= fill.barLength)) Fail("a bar filled outside its length");
        }
    }
}

void TaskEvent(std::string_view text) {
    const auto config = Read<TaskEventConfig>(text);
    if (!config) return;
    for (const TaskEventTaskList& list : config->Tasks)
        for (const TaskEventTaskData& data : list.TaskDatas)
            if (const auto task = ParseTask(data.ID)) TaskDescription(*task, "Do {value1} {value2} times");
    Bar(config->BarConfig);
}

void TimedOffers(std::string_view text) {
    const auto config = Read<IAPOfferConfig>(text);
    if (!config) return;
    for (const IAPOfferData& offer : config->OfferDatas) {
        offer.GetProductID();
        offer.ProductIDs();
        offer.Purchase();
        offer.ProductFor("None");
        for (const IAPOfferSegmentData& segment : offer.Segments) offer.ProductFor(segment.ID);
        for (const int day : AroundList(7)) offer.RunsOn(day);
        offer.InLevelWindow(offer.StartLevel);
    }
}

void Ladders(std::string_view text) {
    const auto config = Read<LadderOfferConfig>(text);
    if (!config) return;
    for (const LadderOfferData& ladder : config->LadderOffers)
        for (const LadderOfferTierData& tier : ladder.TierDatas) tier.IsFree();
}

void Carousel(std::string_view text) {
    Read<EGOConfig>(text);
}

void Leaderboards(std::string_view text) {
    const auto config = Read<LeaderboardConfig>(text);
    if (!config) return;
    for (const LeaderBoardTournamentConfig* board : {&config->GlobalTournamentConfig, &config->MonthlyTournamentConfig})
        DateTime::Parse(board->FirstMonthlyLeaderboardStartDate, GameExtensions::kRemoteDatePattern);
}

void Weekly(std::string_view text) {
    const auto config = Read<WeeklyLeaderboardConfig>(text);
    if (!config) return;
    DateTime::Parse(config->FirstWeeklyLeaderboardStartDate, GameExtensions::kRemoteDatePattern);
}

void SharkChase(std::string_view text) {
    Read<SharkChaseEventConfig>(text);
}

void Profile(std::string_view text) {
    Read<ProfileTabConfig>(text);
}

void Frames(std::string_view text) {
    Read<ProfileEditFramesConfig>(text);
}

const std::map<std::string, void (*)(std::string_view), std::less<>> kRecords = {
    {"events_config_v3", Calendar},
    {"battle_pass_event_config_v3", BattlePass},
    {"win_streak_config_v2", WinStreak},
    {"WIN_STREAK_3.8", WorldStreak},
    {"consecutive_win_config", ConsecutiveWin},
    {"wonder_wheel_config_v2", WonderWheel},
    {"lucky_slot_config", LuckySlot},
    {"dynamic_quest_config_v2", DynamicQuest},
    {"task_event_config", TaskEvent},
    {"iap_offer_config_v6", TimedOffers},
    {"ladder_offer_config_v2", Ladders},
    {"ego_config_v3", Carousel},
    {"leaderboard_config", Leaderboards},
    {"weekly_leaderboard_config", Weekly},
    {"shark_chase_event_config_v2", SharkChase},
    {"profile_tab_config", Profile},
    {"profile_edit_frames_config", Frames},
};

/// Each record that a live event of the game lists is read here: one left out would never be tried.
void CheckEveryEventRecordIsRead() {
    for (const LiveEventModule& module : BuiltInLiveEvents()) {
        for (const EventRecord& record : module.remoteRecords) {
            if (!kRecords.contains(record.key))
                Fail(module.name + " reads " + record.key + ", which is not tried here");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    [[maybe_unused]] static const bool checked = (CheckEveryEventRecordIsRead(), true);
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t lineEnd = input.find('\n');
    if (lineEnd == std::string_view::npos) return 0;
    const auto record = kRecords.find(input.substr(0, lineEnd));
    if (record == kRecords.end()) return 0;
    EnsureGame();
    record->second(input.substr(lineEnd + 1));
    return 0;
}
