#pragma once
// The small views of the world edition of the win streak.

#include "Prelude.h"
#include "events/world_streak/WinStreakWorldConfig.h"
#include "platform/time/DateTime.h"

namespace game {

class EventHomeButton;

/// The world streak's own part of its home button: the streak and the time left, which it counts itself.
class WinStreakMainButtonView : public Component {
public:
    void Render();
    void Hide();
    void SetStreakNumber(int number);
    void SetTimer(TimeSpan left);
    /// "hh:mm:ss" under a day, "{d}d {h}h" from a day on.
    static std::string FormatTimeSpan(TimeSpan left);

    Ref<EventHomeButton> home;
    Ref<ui::Text> textStreakNumber;
    Ref<ui::Text> textTimer;
};

/// The entry button's countdown to the end of the window.
class WinStreakMainController : public Component {
public:
    void StartTimer(DateTime endDate);
    TimeSpan TimeLeft() const;
    void RenderMainButton() { mainButtonView->Render(); }
    void HideMainButton() { mainButtonView->Hide(); }
    void SetStreakNumber(int number) { mainButtonView->SetStreakNumber(number); }

    Ref<WinStreakMainButtonView> mainButtonView;
    Action OnOutOfTime;

private:
    void OnTick();
    void OutOfTime();
    void OnDestroy() override;

    DateTime endDate_;
    bool ticking_ = false;
};

/// The badge that counts a won level into the streak.
class WinStreakWinController : public Component {
public:
    void ShowWinStreak(int winStreak);
    void HideWinStreak();
    void SetWinStreakEnabled(bool enabled) { enabled_ = enabled; }

    Ref<Object> badge;
    Ref<ui::Text> textWinStreak;

private:
    Routine Count(int winStreak);

    bool isShowed_ = false;
    bool enabled_ = true;
};

/// Asks before a level with a streak at stake is restarted or left.
class WinStreakMainRestartHUDController : public Component {
public:
    void Show(Action onKeepPlaying, Action onGiveUp, int currentWinStreak);
    void Hide();

    Ref<Object> popup;
    Ref<ui::Text> streakText;
    Ref<ui::Button> buttonKeepPlaying, buttonGiveUp;

private:
    Action onKeepPlaying_, onGiveUp_;
    int streak_ = 0;
};

/// The streak that a loss would end, on the failure popups.
class WinStreakLoseReachNumberView : public Component {
public:
    void SetNumberReach(int number);

    Ref<ui::Text> textNumberReach;
};

/// The time to the next window.
class WinStreakNextEventView : public Component {
public:
    void Render(TimeSpan left);
    void Hide();
    void StartTimer(TimeSpan left);
    void StopTimer();

    Ref<Object> panel;
    Ref<ui::Text> timerText;
    Ref<ui::Button> closeButton;

private:
    Routine Count(TimeSpan left);

    RoutineHandle timer_;
};

class WinStreakUnlocksAtLevelView : public Component {
public:
    void Render(int level);
    /// With `trigger`, raises the close event after hiding.
    void Hide(bool trigger);

    Ref<Object> panel;
    Ref<ui::Text> textUnlocks;
    Ref<ui::Button> closeButton;
};

class WinStreakComingSoonView : public Component {
public:
    void Render() { panel->SetActive(true); }
    void Hide(bool trigger);

    Ref<Object> panel;
    Ref<ui::Button> closeButton;
};

/// The prize screen: a chest's prizes fly out of it into up to six slots, and after the claim to their counters.
class WinStreakPrizeController : public Component {
public:
    void RenderChestOpen(const WinStreakChestConfig& chest, Vec2 chestScreenPosition, Action onComplete);
    /// The prizes fly to their counters; they were granted when the chest opened.
    void DistributePrizes();
    static std::string FormatTime(int seconds);
    /// How a prize line writes its amount: unlimited lives as time, the rest as "x3".
    static std::string AmountText(const RewardData& prize);
    /// The used slots for that many kinds.
    static std::vector<int> SlotsFor(int kinds);

    struct Slot {
        Ref<ui::Group> group;
        Ref<ui::Image> image;
        Ref<ui::Text> text;
    };
    std::vector<Slot> slots;
    Ref<Object> secondRow;
    /// Where the icons start and fly to.
    Ref<Object> canvasToInstantiate;
    std::function<Vec2(std::string_view prizeId)> distributePosition;

private:
    void ConfigureUI();
    void RenderPrizes();
    Routine InstantiateAndMoveFromChestToPrize(Vec2 from, Action onComplete);
    Ref<Object> FlyingIcon(std::string_view prizeId, Vec2 at);

    std::vector<RewardData> prizes_;
    std::vector<int> indexUsed_;
};

/// The icon of a prize line's kind.
std::string PrizeIcon(std::string_view prizeId);

}  // namespace game
