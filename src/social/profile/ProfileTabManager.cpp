/*
 * Counts the player's lifetime statistics from hub events and shows them in the profile tab. Most
 * figures travel as an OnUpdateProfileStat event, which comes back to this class, is written to
 * storage by SetValueFromType and redraws the tab if it is open. Seated passengers are the
 * exception: they gather in seatedInLevel_ and are stored when the level is won. OnCreate
 * subscribes the counting whatever the configuration says, while Start wires the tab only when it
 * is active and built.
 */
#include "social/profile/ProfileTabManager.h"

#include "board/progression/ILevelBasedGameplayAPI.h"
#include "core/config/RemoteValues.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "core/sdk/OrvantheCore.h"
#include "core/storage/IStorageAPI.h"
#include "core/util/GameExtensions.h"
#include "social/profile/ProfileFrames.h"
#include "social/profile/ProfilePrefs.h"

namespace game {

namespace {

std::optional<size_t> IndexOf(ProfileStatType type) {
    // A negative value becomes a huge index here, so one test covers both ends of the range.
    const auto index = size_t(type);
    return index < kProfileStats.size() ? std::optional(index) : std::nullopt;
}

Ref<IStorageAPI> Storage() {
    return Service<IStorageAPI>();
}

}  // namespace

std::string_view NameOf(ProfileStatType type) {
    const auto index = IndexOf(type);
    return index ? kProfileStats[*index].name : std::string_view();
}

std::optional<ProfileStatType> ReadProfileStatType(std::string_view name) {
    const auto found = std::ranges::find(kProfileStats, name, &ProfileStat::name);
    if (found == kProfileStats.end()) return std::nullopt;
    // The position in the table is the enum value, so both must keep the same order: "WinRate" is
    // found at index 3, which is ProfileStatType::WinRate.
    return ProfileStatType(found - kProfileStats.begin());
}

const std::vector<ProfileTabStatProperties>& ProfileTabStatRows() {
    static const std::vector<ProfileTabStatProperties> kRows = [] {
        std::vector<ProfileTabStatProperties> rows;
        for (size_t i = 0; i < kProfileStats.size(); ++i) {
            rows.push_back(
                {ProfileStatType(i), std::string(kProfileStats[i].icon), std::string(kProfileStats[i].label)});
        }
        return rows;
    }();
    return kRows;
}

std::shared_ptr<ProfileTabConfig> RemoteValues::ProfileTabConfig() {
    return DeserializeJson<game::ProfileTabConfig>("profile_tab_config");
}

void ProfileTabManager::OnCreate() {
    // Read before Start, which decides from it whether to wire the tab.
    config_ = *RemoteValues::ProfileTabConfig();
    Hub().OnUpdateProfileStat.Add(this, &ProfileTabManager::OnUpdateProfileStat);
    Hub().OnLevelWinCounted.Add(this, &ProfileTabManager::OnLevelWinCounted);
    Hub().OnLevelFinished.Add(this, [this](bool isWin) {
        if (!isWin) return;
        const std::string key(StatOf(ProfileStatType::PassengerSeated).key);
        // Written straight to storage, because SetValueFromType would only add to seatedInLevel_
        // again. The exchange empties the counter as it is read: 120 stored and 30 seated give
        // 150, and a repeated event adds nothing.
        Storage()->SetInt(key, Storage()->GetInt(key) + std::exchange(seatedInLevel_, 0));
    });
    Hub().OnLevelFailedGiveUp.Add(this, [this] {
        // Passengers of a level given up are dropped.
        seatedInLevel_ = 0;
        // The level given up is counted as failed by now.
        const auto wins = float(Storage()->GetCount("game_total_win_count"));
        const auto fails = float(Storage()->GetCount("game_total_fail_count"));
        // Because the failure is already counted, the sum is not zero. 30 wins and 10 failures
        // give 75.
        Hub().OnUpdateProfileStat.Raise(ProfileStatType::WinRate, wins / (wins + fails) * 100);
    });
    // The board tells of each passenger seated; the profile counts it among its stats.
    Hub().OnPassengerSeated.Add(
        this, [](Ref<Passenger>) { Hub().OnUpdateProfileStat.Raise(ProfileStatType::PassengerSeated, 1); });
    Hub().OnLaunchPadVisible.Add(this, [this](bool visible) {
        // Also drops passengers left over from a level that ended with neither a win nor giving
        // up.
        if (visible) seatedInLevel_ = 0;
        if (levelText) levelText->SetText(std::to_string(Service<ILevelBasedGameplayAPI>()->CurrentLevel()));
    });
}

void ProfileTabManager::OnLevelWinCounted(bool isFirstTry) {
    if (isFirstTry) Hub().OnUpdateProfileStat.Raise(ProfileStatType::FirstTryWin, 1);
    const int wins = Storage()->GetInt("game_total_win_count");
    const int fails = Storage()->GetInt("game_total_fail_count", 0);
    // The counts are cast to float first, since whole-number division would give 0 for any rate
    // under 100 percent.
    Hub().OnUpdateProfileStat.Raise(ProfileStatType::WinRate, float(wins) / float(fails + wins) * 100);
    const int streak = Storage()->GetInt("current_win_streak_");
    // SetValueFromType overwrites the best streak, so the comparison has to be made here: a streak
    // of 5 leaves a best of 7 alone.
    if (GetValueFromType(ProfileStatType::BestWinStreak) < float(streak)) {
        Hub().OnUpdateProfileStat.Raise(ProfileStatType::BestWinStreak, float(streak));
    }
}

void ProfileTabManager::Start() {
    if (!config_.IsActive || !panel) return;
    closeButton->onClick.Add(this, &ProfileTabManager::HidePanel);
    editButton->onClick.Add(this, [this] {
        HidePanel();
        Hub().OnProfileEditPanelOpened.Raise(false);
    });
    Hub().OnProfileImageChanged.Add(this, [this] { Refresh(); });
    // Set once here, as Refresh leaves the install date alone.
    if (const auto core = OrvantheCore::Instance()) installText->SetText(core->installTimeForCv.ToString("MM/yyyy"));
    for (const std::string& name : config_.ActiveStats) {
        const auto type = ReadProfileStatType(name);
        // Names from the remote list that match no statistic are skipped, and the rest keep the
        // list's order.
        if (!type) continue;
        const auto& layout = ProfileTabStatRows();
        const auto row = std::ranges::find(layout, *type, &ProfileTabStatProperties::Type);
        if (row == layout.end()) continue;
        rows_.push_back({*type, buildRow(*row)});
    }
    Refresh();
}

void ProfileTabManager::Refresh() {
    if (!panel) return;
    nameText->SetText(ProfilePrefs::GetProfileData().name);
    levelText->SetText(std::to_string(Service<ILevelBasedGameplayAPI>()->CurrentLevel()));
    avatar->sprite = CurrentProfileImage();
    for (const Row& row : rows_) row.value->SetText(GameExtensions::FormatNumber(GetValueFromType(row.type)));
}

void ProfileTabManager::ShowPanel() {
    // Figures that changed while the tab was closed were stored but not drawn, so they are brought
    // up to date before it shows.
    Refresh();
    panel->SetActive(true);
}

void ProfileTabManager::HidePanel() {
    panel->SetActive(false);
}

void ProfileTabManager::OnUpdateProfileStat(ProfileStatType type, float value) {
    SetValueFromType(type, value);
    if (panel && panel->IsActive()) Refresh();
}

// What the value means depends on the statistic. The best streak and the win rate replace the
// stored figure, passengers wait in seatedInLevel_, and the others are added: 1 on a stored 4
// gives 5.
void ProfileTabManager::SetValueFromType(ProfileStatType type, float value) {
    const auto index = IndexOf(type);
    if (!index) return;
    const std::string key(kProfileStats[*index].key);
    const int whole = int(value);
    switch (type) {
        case ProfileStatType::BestWinStreak: return Storage()->SetInt(key, whole);
        case ProfileStatType::PassengerSeated: seatedInLevel_ += whole; return;
        case ProfileStatType::WinRate: return Storage()->SetFloat(key, value);
        default: return Storage()->SetInt(key, Storage()->GetInt(key) + whole);
    }
}

float ProfileTabManager::GetValueFromType(ProfileStatType type) const {
    const auto index = IndexOf(type);
    if (!index) return 0;
    const std::string key(kProfileStats[*index].key);
    // The win rate is stored as a float and the others as ints, so the read must match the type
    // that SetValueFromType wrote.
    return type == ProfileStatType::WinRate ? Storage()->GetFloat(key) : float(Storage()->GetInt(key));
}

}  // namespace game
