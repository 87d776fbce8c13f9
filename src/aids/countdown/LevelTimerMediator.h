#pragma once

#include "Prelude.h"
#include "board/gameplay/ILevelCountdown.h"
#include "board/progression/TimerLevelsConfig.h"

namespace game {

class LevelTimerView;
enum class PassengerMoveReason : int;

/// The countdown of a timed level: armed at the level's start, shown when its banner lands, ticking from the first
/// move, and calling the board back at zero.
class LevelTimerMediator : public Component, public ILevelCountdown {
public:
    struct TimerOverride {
        int LevelID = 0;
        int Duration = 0;
        JSON_FIELDS(LevelID, Duration)
    };
    struct TimerOverridesConfig {
        static std::shared_ptr<TimerOverridesConfig> Remote();
        std::vector<TimerOverride> TimerOverrides;
        JSON_FIELDS(TimerOverrides)
    };

    void TrySetTimer(int levelIndex, int levelId, int duration, Action onTimeIsUp) override;
    void TrySetStageTimer(int levelIndex, int duration, Action onTimeIsUp) override;
    std::optional<TimerOverride> GetTimerOverride(int levelId) const;
    void StopCountdown() override;
    /// Shows the seconds that a continue after a time-out buys; they run from the next move.
    void AddExtraTime() override;
    /// Seconds brought by a time carrier, added to a countdown that exists.
    void ApplyExtraTimePowerUp(int extraTime);

    /// A paused countdown skips its ticks, and so does one under a shop. Every change is told, so that the fill holds
    /// still with it.
    bool IsPaused() const { return isPaused_ || !shopsOver_.empty(); }
    void SetIsPaused(bool paused) override { Pause(paused); }

    /// What may stand over a level while its countdown runs. Each owner tells the countdown from its install.
    enum class Cover { Settings, CompactShop, FullShop, VIPOffer };
    /// The settings pause the countdown; the compact and the full shop hold it while either is over the level; the
    /// VIP offer pauses a running countdown and takes it out of sight until the offer completes.
    void SetCovered(Cover cover, bool covers);
    bool IsArmed() const { return isHUD_; }
    int RemainingDuration() const { return remainingDuration_; }

    /// The price of carrying on after a time-out, and the seconds that it buys.
    int Cost() const override;
    int ExtraTime() const override;
    bool IsTimerEnabled() const;

    Ref<LevelTimerView> view;

private:
    void OnCreate() override;
    void Start() override;

    void Arm(int levelIndex, Action onTimeIsUp);
    /// Whether a banner will show the armed countdown; when none will, the level's start does.
    bool IsAnnounced(int levelIndex) const;
    void ShowArmed();
    void OnFirstMove(bool isUndo, PassengerMoveReason reason);
    void OnMoveAfterContinue(bool isUndo, PassengerMoveReason reason);
    void StartCountdown(int duration);
    Routine Countdown(int duration);
    void Pause(bool paused);
    /// The compact and the full shop can take over from each other over the level: the countdown waits for the last.
    enum class Shop { Compact, Full };
    void CoverByShop(Shop shop, bool covers);
    void ShowHUD(bool shown);
    void SetInput(bool on);

    bool isPaused_ = false;
    std::set<Shop> shopsOver_;
    bool isHUD_ = false;
    bool isAnnounced_ = false;
    bool hasCountdown_ = false;
    int duration_ = 0;
    int remainingDuration_ = 0;
    Action onTimeIsUp_;
    RoutineHandle countdown_;
    TimerOverridesConfig configOverride_;
};

}  // namespace game
