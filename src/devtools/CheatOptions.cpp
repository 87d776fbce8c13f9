/*
 * Builds the page's rows over this component's fields and methods, and hands them to the options
 * registry when the component is created. A row either edits a value or runs an operation, and the
 * operations read the values as they stand when pressed. Most operations pass their work to a
 * service or to stored preferences; typed numbers are clamped where sums or conversions could
 * leave the range. The live events add their own rows, whose numbers are kept by name in one map.
 */
#include "devtools/CheatOptions.h"

#include "aids/lives/LifeController.h"
#include "core/config/RemoteValues.h"
#include "core/hub/GamePlayActions.h"
#include "core/hub/LiveEventModule.h"
#include "core/registry/ServiceLocator.h"
#include "core/storage/IStorageAPI.h"
#include "core/storage/PlayerPrefsManager.h"
#include "core/time/TamsikTime.h"
#include "core/wallet/IWalletAPI.h"
#include "devtools/DevToolsPrefs.h"
#include "devtools/panel/OptionsRegistry.h"
#include "shop/catalogue/IAPManager.h"
#include "shop/catalogue/IAPSegmentManager.h"
#include "shop/offers/LadderOfferPrefs.h"
#include "social/leaderboard/LeaderboardMediator.h"

namespace game {
namespace {

constexpr int kMinutesPerDay = 1440;
constexpr int kMinutesPerHour = 60;

/// A sum of the page's numbers, kept within an int however large they are typed.
int Clamped(int64_t value) {
    return int(std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// A clock shift in minutes, kept to one that gives a date.
int Shift(int64_t minutes) {
    return int(std::clamp<int64_t>(minutes, -TamsikTime::kLongestShiftMinutes, TamsikTime::kLongestShiftMinutes));
}

/// A typed number as an int, truncated toward zero; one that no int holds stops at the nearest end, and one that is
/// not a number is zero.
int Truncated(float value) {
    // Not a number fails both comparisons below and would reach the cast, which is undefined for
    // it.
    if (std::isnan(value)) return 0;
    // As a float the largest int rounds up to 2147483648, which no int holds, so equality must
    // stop here too.
    if (value >= float(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= float(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return int(value);
}

/// Rounded to the nearest integer, halves to the even neighbour.
int RoundedToEven(float value) {
    return int(std::nearbyint(value));
}

std::string InvariantTime(DateTime time) {
    return time.ToString(DateTime::kGeneral);
}

}  // namespace

void CheatOptions::OnCreate() {
    Register();
    if (const Ref<IAPSegmentManager> segments = ServiceLocator::Find<IAPSegmentManager>()) {
        // The segment may have been worked out before this page existed, so the present one is
        // taken as well as later ones.
        if (segments->Initialized()) SetSegment(segments->PlayerSegment());
        segments->OnSegmentWorkedOut.Add(this, &CheatOptions::SetSegment);
    }
}

void CheatOptions::OnDestroy() {
    // The rows call back into this object, so they must not outlive it.
    OptionsRegistry::Current().RemoveContainer(this);
}

void CheatOptions::SetShowSessionStartPopups(bool show) {
    SessionStartPopups::SetFlag(show);
    DevToolsPrefs::SetShowSessionStartPopupsSR(show);
}

void CheatOptions::Register() {
    // The first number of a row is its sort place, counted afresh in each category.
    OptionRows rows("_GAME");
    rows.Run(0, "ResetStorage", [] { Service<IStorageAPI>()->ResetStorage(); });
    rows.Run(1, "SkipTutorials", [] {
        for (const LiveEventModule& module : LiveEventModules()) Call(module.skipTutorial);
    });
    rows.Int(2, "MoneyAmount", MoneyAmount);
    rows.Run(3, "AddMoney", [this] { AddMoney(); });
    rows.Int(7, "Time_Day", Time_Day);
    rows.Int(8, "Time_Hour", Time_Hour);
    rows.Int(9, "Time_Minute", Time_Minute);
    rows.Run(10, "AddTime", [this] { AddTime(); });
    rows.Run(11, "ResetTime", [this] { ResetTime(); });
    rows.Text(12, "Segment", Segment);
    rows.Run(13, "ChangeSegment", [this] { ChangeSegment(); });
    rows.Run(14, "ResetSegment", [this] { ResetSegment(); });
    rows.Bool(
        15, "ShowSessionStartPopups", [this] { return ShowSessionStartPopups(); },
        [this](bool show) { SetShowSessionStartPopups(show); });
    rows.Run(16, "EnterEndGame", [this] { Call(enterEndGame); });
    rows.Run(17, "RemoveNoAds", [] { Service<IAPManager>()->SetIsNoAdsPurchased(false); });

    rows.Category("Life");
    rows.Int(0, "UnlimitedLives", UnlimitedLives);
    // A negative number typed here counts as zero.
    rows.Run(1, "AddUnlimitedLives", [this] { Hub().OnLivesUnlimited.Raise(std::max(0, UnlimitedLives), true); });
    rows.Run(2, "ResetUnlimitedLives", [] { Service<LifeController>()->ResetUnlimitedLives(); });
    rows.Run(3, "AddLife", [] { Service<LifeController>()->IncreaseHealth(1, true); });
    rows.Run(4, "DecreaseLife", [] { Service<LifeController>()->DecreaseHealth(true); });

    rows.Category("Profile Stats");
    // The field is an enum, so the row edits it as an int through this pair of functions.
    rows.Enum(
        0, "ProfileStatsStatType", ProfileStatNames(), [this] { return int(ProfileStatsStatType); },
        [this](int type) { ProfileStatsStatType = ProfileStatType(type); });
    rows.Float(1, "ProfileStatsStatValue", ProfileStatsStatValue);
    rows.Run(2, "ProfileStatsSetStatValue", [this] { ProfileStatsSetStatValue(); });
    rows.Run(3, "ResetProfileStats", [this] { ResetProfileStats(); });

    for (const LiveEventModule& module : LiveEventModules()) {
        if (module.cheats.empty()) continue;
        rows.Category(module.cheatCategory);
        int sort = 0;
        for (const CheatRow& row : module.cheats) {
            // A row without an operation is a number to type; the others may read those numbers by
            // name.
            if (!row.run) {
                // The map creates the entry at zero, and its entries stay in place as more are
                // added, so a row can go on editing its own.
                rows.Int(sort++, row.name, numbers_[row.name]);
                continue;
            }
            // The operation is copied into the row, and it looks its numbers up when pressed, not
            // now.
            rows.Run(sort++, row.name,
                     [this, run = row.run] { run([this](std::string_view name) { return Number(name); }); });
        }
    }

    rows.Category("LeaderBoard");
    rows.Int(0, "LeaderBoardLevel", LeaderBoardLevel);
    rows.Run(1, "SetLeaderBoard", [this] { SetLeaderBoard(); });

    rows.Category("Ladder Offer");
    rows.Run(0, "ResetDefaultLadderOfferPrefs",
             [] { LadderOfferPrefs::ResetLadderOfferPrefs(RemoteEventType::LadderOffer_Default); });
    rows.Run(1, "ResetZigZagLadderOfferPrefs",
             [] { LadderOfferPrefs::ResetLadderOfferPrefs(RemoteEventType::LadderOffer_ZigZag); });
    rows.Run(2, "ResetWheelLadderOfferPrefs",
             [] { LadderOfferPrefs::ResetLadderOfferPrefs(RemoteEventType::LadderOffer_Wheel); });

    std::vector<std::unique_ptr<Option>> options = rows.Take();
    // Subscribed before the options are moved into the registry, after which this list is empty.
    for (const auto& option : options) {
        option->onChanged.Add(this, [this, name = option->name] { OnPropertyChanged.Raise(name); });
    }
    OptionsRegistry::Current().AddContainer(this, std::move(options));
}

void CheatOptions::AddMoney() {
    const auto wallet = Service<IWalletAPI>();
    if (MoneyAmount < 0) {
        // Widened before the sign is turned, because the lowest int has no positive counterpart;
        // that one spends the highest int instead.
        wallet->Spend(Currency::Coins, Clamped(-int64_t(MoneyAmount)), WalletUpdateReason::cheat);
    } else {
        wallet->Earn(Currency::Coins, MoneyAmount, WalletUpdateReason::cheat, true);
    }
}

void CheatOptions::AddTime() {
    const int minutes =
        Clamped(int64_t(Time_Minute) + int64_t(Time_Day) * kMinutesPerDay + int64_t(Time_Hour) * kMinutesPerHour);
    addedMinutes_ = Shift(int64_t(addedMinutes_) + minutes);
    // The stored shift carries over from earlier launches, so it is summed apart from the minutes
    // of this run.
    const int shift = Shift(int64_t(PlayerPrefsManager::GetSRTimeExtraMinute()) + minutes);
    PlayerPrefsManager::SetSRTimeExtraMinute(shift);
    Log::Info("MINUTED ADDED: {} - TOTAL: {} - CURRENT LOCAL TIME: {}", minutes, shift,
              InvariantTime(TamsikTime::Instance()->NowTime(true).AddMinutes(addedMinutes_)));
    // Cleared so that a second press does not add the same time again.
    Time_Day = Time_Hour = Time_Minute = 0;
}

void CheatOptions::ResetTime() {
    // Read before it is cleared, because the log line still needs it.
    const int shift = Shift(PlayerPrefsManager::GetSRTimeExtraMinute());
    PlayerPrefsManager::SetSRTimeExtraMinute(0);
    Log::Info("TIME RESET - CURRENT LOCAL TIME: {}",
              InvariantTime(TamsikTime::Instance()->NowTime(true).AddMinutes(-double(shift))));
}

void CheatOptions::ChangeSegment() {
    Service<IAPSegmentManager>()->ChangeSegmentForce(Segment);
}

void CheatOptions::ResetSegment() {
    // The field is set too, so the page agrees with the forced segment.
    Segment = IAPSegmentManager::NONE_SEGMENT;
    Service<IAPSegmentManager>()->ChangeSegmentForce(Segment);
}

void CheatOptions::ProfileStatsSetStatValue() {
    const int type = int(ProfileStatsStatType);
    // The type indexes the table below, so one outside it writes nothing.
    if (type < 0 || type >= int(kProfileStats.size())) return;
    const std::string key(kProfileStats[size_t(type)].key);
    const auto storage = Service<IStorageAPI>();
    // The win rate is stored with the two counts behind it, scaled to about a hundred games: 62.5
    // gives 62 wins and 38 losses, as both halves round to even.
    if (ProfileStatsStatType == ProfileStatType::WinRate) {
        // Clamping would let a value that is not a number through, so it is caught first.
        const float rate = std::isnan(ProfileStatsStatValue) ? 0 : std::clamp(ProfileStatsStatValue, 0.0f, 100.0f);
        const float rest = 100 - rate;
        storage->SetInt("game_total_win_count", RoundedToEven(rate));
        storage->SetInt("game_total_fail_count", RoundedToEven(rest));
        storage->SetFloat(key, rate / (rate + rest) * 100);
        return;
    }
    storage->SetInt(key, Truncated(ProfileStatsStatValue));
}

void CheatOptions::ResetProfileStats() {
    // Works through the page's own two fields, which are left on the last statistic with the value
    // zero.
    for (int type = 0; type < int(kProfileStats.size()); ++type) {
        ProfileStatsStatType = ProfileStatType(type);
        ProfileStatsStatValue = 0;
        ProfileStatsSetStatValue();
    }
}

int CheatOptions::Number(std::string_view name) const {
    // Looks up without adding an entry, so an unknown name reads as zero and leaves the map
    // unchanged.
    const auto found = numbers_.find(name);
    return found == numbers_.end() ? 0 : found->second;
}

void CheatOptions::SetLeaderBoard() {
    // Where no mediator is registered, this does nothing.
    if (const Ref<LeaderboardMediator> mediator = ServiceLocator::Find<LeaderboardMediator>()) {
        mediator->SetScore(LeaderBoardLevel);
    }
}

}  // namespace game
