/*
 * Tracks which level file the player is on and how the attempt goes, and keeps the counts that
 * outlive it. Hub events drive most of it: a loaded level sets the stage and the file id, moves
 * and failures raise the counters, and the launch pad returns to the first stage of the current
 * level. The stored fails and the seen counts are kept under `currentLevelID_`, so that id has to
 * be set before they are touched. `StartBaseLevel` clears only the counts of the attempt.
 */
#include "board/progression/LevelBasedGameplayAPI.h"

#include "board/gameplay/IWinRunCase.h"
#include "board/input/PlayerInputDetector.h"
#include "board/progression/ILevelBasedGameplayStorageAPI.h"
#include "core/analytics/ITrackAPI.h"
#include "core/hub/GamePlayActions.h"
#include "core/hud/IScreenTransitionAPI.h"
#include "core/registry/ServiceLocator.h"
#include "core/storage/IStorageAPI.h"
#include "core/storage/PlayerPrefsManager.h"
#include "core/util/Text.h"
#include "engine/render/Camera.h"

namespace game {

namespace {

constexpr const char* kSeenCountKey = "level_seen_count";
constexpr const char* kFailTotalKey = "game_total_fail_count";
constexpr float kFadeInSeconds = 0.5f;
constexpr float kFadeOutSeconds = 0.25f;

/// Stored as "12-3_15-1": level file 12 seen three times, 15 once.
struct SeenCounts {
    std::map<int, int> byID;

    void Read(std::string_view text) {
        for (const std::string& piece : Split(text, '_')) {
            const std::vector<std::string> parts = Split(piece, '-');
            // A piece without both numbers is skipped and the rest still counts: "12-3_x_15-1"
            // gives 3 for file 12 and 1 for file 15.
            if (parts.size() < 2) continue;
            const std::optional<int> id = ParseInt(parts[0]);
            const std::optional<int> count = ParseInt(parts[1]);
            if (id && count) byID[*id] = *count;
        }
    }

    std::string Text() const {
        std::string text;
        for (const auto& [id, count] : byID) text += fmt::format("{}{}-{}", text.empty() ? "" : "_", id, count);
        return text;
    }

    /// The storage ignores the text that it is given for this key, and asks for `Text`.
    static void Save() { Service<IStorageAPI>()->SetString(kSeenCountKey, ""); }
};

}  // namespace

const std::map<int, int>& LevelBasedGameplayAPI::LevelSeenDict() {
    return PerGame<SeenCounts>().byID;
}

void LevelBasedGameplayAPI::OnCreate() {
    ServiceLocator::Add<ILevelBasedGameplayAPI>(this);
    const auto storage = Service<IStorageAPI>();
    // The stored text must be read before the save below, which would otherwise write out an empty
    // set of counts.
    PerGame<SeenCounts>().Read(storage->GetString(kSeenCountKey));
    // Registered before `Save`, since the storage gets the text from this source.
    storage->SetLevelSeenCountSource([] { return PerGame<SeenCounts>().Text(); });
    SeenCounts::Save();
}

void LevelBasedGameplayAPI::Subscribe() {
    Hub().OnTickMovePassenger.AddOnce(this, &LevelBasedGameplayAPI::OnTickMovePassenger);
    Hub().OnLevelFailedPopupShown.AddOnce(this, &LevelBasedGameplayAPI::OnLevelFailedPopupShown);
    Hub().OnLevelLoaded.AddOnce(this, &LevelBasedGameplayAPI::OnLevelLoaded);
    Hub().OnLevelFinished.AddOnce(this, &LevelBasedGameplayAPI::OnLevelFinished);
    Hub().OnLaunchPadVisible.AddOnce(this, &LevelBasedGameplayAPI::OnLaunchpadVisible);
}

int LevelBasedGameplayAPI::CurrentLevel() const {
    return Service<ILevelBasedGameplayStorageAPI>()->Level();
}

int LevelBasedGameplayAPI::CurrentEndGameLevel() const {
    return Service<ILevelBasedGameplayStorageAPI>()->EndGameLevel();
}

void LevelBasedGameplayAPI::SetCurrentLevelID() {
    const LevelStages stages = CurrentBaseLevelConfig();
    // When the level has no playable stages, the previous id stays in place.
    if (!stages.empty()) SeeLevel(stages.front()->ID);
}

void LevelBasedGameplayAPI::SeeLevel(int levelID) {
    currentLevelID_ = levelID;
    // Only the first sight of a file adds an entry, with count 1, and saves it. Later sights leave
    // the count alone; raising it is left to `IncreaseLevelSeenCount`, so a file seen once and
    // then increased stands at 2 however often it is loaded.
    if (PerGame<SeenCounts>().byID.try_emplace(levelID, 1).second) SeenCounts::Save();
}

void LevelBasedGameplayAPI::IncreaseLevelSeenCount() {
    auto& seen = PerGame<SeenCounts>().byID;
    if (!seen.contains(currentLevelID_)) return;
    ++seen[currentLevelID_];
    SeenCounts::Save();
}

std::shared_ptr<LevelConfig> LevelBasedGameplayAPI::CurrentLevelConfig() {
    const LevelStages stages = CurrentBaseLevelConfig();
    if (stages.empty()) return nullptr;
    // Clamped to the last stage: with two stages and `stageOnBoard_` at 3, this gives index 1.
    return stages[std::min(int(stages.size()) - 1, stageOnBoard_)];
}

void LevelBasedGameplayAPI::StartBaseLevel() {
    stageOnBoard_ = 0;
    failCount_ = 0;
    levelPassengerMovedCount_ = 0;
    SetCameraActive(true);
    Service<IScreenTransitionAPI>()->FadeIn(kFadeInSeconds, {});
}

void LevelBasedGameplayAPI::CompleteCurrentBaseLevel() {
    OnBaseLevelCompleted.Raise(CurrentLevel());
}

void LevelBasedGameplayAPI::CloseBaseLevel(Action onClosed) {
    Service<IScreenTransitionAPI>()->FadeOut(kFadeOutSeconds, std::move(onClosed));
}

void LevelBasedGameplayAPI::SetCameraActive(bool active) {
    Service<PlayerInputDetector>()->gameplayCamera->SetActive(active);
}

int LevelBasedGameplayAPI::GetCurrentLevelPassengerCount() {
    const auto stage = CurrentLevelConfig();
    return stage ? stage->SeatCount() : 0;
}

int LevelBasedGameplayAPI::GetCurrentLevelTotalFailedCount() const {
    // Fails are stored by file id but tries by level number, so two levels that play the same file
    // share their fails and not their tries.
    return PlayerPrefsManager::GetLevelFailCount(currentLevelID_);
}

int LevelBasedGameplayAPI::GetCurrentLevelTryCount() const {
    return PlayerPrefsManager::GetLevelTryCount(CurrentLevel());
}

int LevelBasedGameplayAPI::GetCurrentLevelTotalConsecutiveWinCount() const {
    return PlayerPrefsManager::GetLevelConsecutiveCount();
}

float LevelBasedGameplayAPI::LevelSolvedPercentage() {
    const int passengers = GetCurrentLevelPassengerCount();
    // The cast keeps the fraction, so 18 moved out of 48 gives 37.5. A level without stages has no
    // passengers and gives 0 instead of a division by zero.
    return passengers > 0 ? float(levelPassengerMovedCount_) / float(passengers) * 100 : 0;
}

// Settled at the start, whatever the player does next: a player who stays at home has lost the level all the same.
Routine LevelBasedGameplayAPI::WasLevelOnGoing() {
    // Books the interrupted level as one loss: a fail for the file, a try for the level, and an
    // end to both runs of wins. The events come after the counts are stored, so handlers that read
    // them find the new values. `failCount_` is left alone, as it belongs to the attempt in play.
    CountStoredFail();
    PlayerPrefsManager::ResetLevelConsecutiveCount();
    PlayerPrefsManager::SetLevelTryCount(CurrentLevel(), GetCurrentLevelTryCount() + 1);

    const auto storage = Service<IStorageAPI>();
    storage->SetInt("current_win_streak_", 0);
    storage->CountUp(kFailTotalKey);
    // The weekly tasks' run of wins and the profile's win rate follow from these.
    Hub().OnUnfinishedLevelCounted.Raise();
    Hub().OnLevelFailedGiveUp.Raise();
    co_await NextFrame();
}

void LevelBasedGameplayAPI::CountStoredFail() {
    PlayerPrefsManager::SetLevelFailCount(currentLevelID_, GetCurrentLevelTotalFailedCount() + 1);
}

void LevelBasedGameplayAPI::OnTickMovePassenger(bool isUndo, PassengerMoveReason) {
    if (!isUndo) ++levelPassengerMovedCount_;
}

void LevelBasedGameplayAPI::OnLevelFailedPopupShown() {
    // One failure goes into three counts: this attempt's, the file's stored one and the player's
    // lifetime one.
    ++failCount_;
    CountStoredFail();
    PlayerPrefsManager::SetLifeTimeFailCount(PlayerPrefsManager::GetLifeTimeFailCount() + 1);
}

void LevelBasedGameplayAPI::OnLevelLoaded(int, int levelID, int stageIndex) {
    stageOnBoard_ = stageIndex;
    levelLoaded_ = true;
    SeeLevel(levelID);
}

void LevelBasedGameplayAPI::OnLevelFinished(bool isWin) {
    Service<IWinRunCase>()->CountLevel(isWin);
}

void LevelBasedGameplayAPI::OnLaunchpadVisible(bool isVisible) {
    if (!isVisible) return;
    // Reset before the id is set, so that `CurrentLevelConfig` and `currentLevelID_` both refer to
    // the first stage.
    stageOnBoard_ = 0;
    Service<ITrackAPI>()->SetLevel(CurrentLevel());
    SetCurrentLevelID();
}

}  // namespace game
