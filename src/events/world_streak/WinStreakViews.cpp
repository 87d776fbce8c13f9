/*
 * Drives the event's small screens: the entry button's countdown, the win badge, the restart
 * question, the notice panels and the chest's prize screen. The countdown works from an end date
 * and the controller's clock on each tick, while the panel's countdown and the animations run as
 * routines. Taps and finished countdowns go back to the owner through stored actions or hub
 * events. On the prize screen, RenderChestOpen must come before DistributePrizes, which reuses the
 * prizes and slots it has set.
 */
#include "events/world_streak/WinStreakViews.h"

#include "core/feedback/IHapticAPI.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "core/time/InternalClock.h"
#include "events/world_streak/WinStreakController.h"
#include "events/world_streak/WinStreakDatesManager.h"
#include "events/world_streak/WinStreakWorldAnalytics.h"
#include "flow/launchpad/EventHomeButton.h"

namespace game {

std::string PrizeIcon(std::string_view prizeId) {
    static constexpr std::pair<std::string_view, const char*> kIcons[] = {
        {"Coin", "coin"},
        {grant_ids::kTickets, "ticket"},
        {grant_ids::kHearts, "heart"},
        {grant_ids::kUnlimitedLivesSeconds, "heart_infinite"},
        {"UndoBooster", "booster_undo"},
        {"AddSlotBooster", "booster_slots"},
        {"PickPassengerBooster", "booster_pick"},
        {"DoubleBusBooster", "booster_double_bus"},
        {kSkinsPrize, "bus"},
    };
    for (const auto& [id, icon] : kIcons) {
        if (id == prizeId) return icon;
    }
    // An id missing from the table still gets a picture, the coin's.
    return "coin";
}

// The entry button.

void WinStreakMainButtonView::Render() {
    home->Run({});
}

void WinStreakMainButtonView::Hide() {
    home->Stop();
}

void WinStreakMainButtonView::SetStreakNumber(int number) {
    textStreakNumber->SetText(fmt::to_string(number));
}

void WinStreakMainButtonView::SetTimer(TimeSpan left) {
    textTimer->SetText(FormatTimeSpan(left));
}

std::string WinStreakMainButtonView::FormatTimeSpan(TimeSpan left) {
    // The total decides the form, the parts fill it: 23 hours 5 minutes reads "23:05:00", and 26
    // hours reads "1d 2h".
    if (left.TotalHours() < 24) return fmt::format("{:02}:{:02}:{:02}", left.Hours(), left.Minutes(), left.Seconds());
    return fmt::format("{}d {}h", left.Days(), left.Hours());
}

void WinStreakMainController::StartTimer(DateTime endDate) {
    endDate_ = endDate;
    RenderMainButton();
    // Calling StartTimer again only moves the end date; a second subscription would run each tick
    // twice.
    if (!std::exchange(ticking_, true)) InternalClock::OnTick().Add(this, &WinStreakMainController::OnTick);
    // Fills in the text without waiting for a tick. An end date already past ends the countdown
    // right here, inside StartTimer.
    OnTick();
}

TimeSpan WinStreakMainController::TimeLeft() const {
    // The edition's own clock, the server's, so that a device set to another day shows the window's true end.
    const DateTime now = Service<WinStreakController>()->Now();
    return now >= endDate_ ? TimeSpan::Zero() : endDate_ - now;
}

void WinStreakMainController::OnTick() {
    if (!ticking_) return;
    if (TimeLeft() <= TimeSpan::Zero()) return OutOfTime();
    mainButtonView->SetTimer(TimeLeft());
}

void WinStreakMainController::OutOfTime() {
    Log::Info("OUT OF TIME!");
    TrackWinStreakEnded();
    // The flag and the subscription are cleared before the callback, so a handler may call
    // StartTimer for a new window and be subscribed afresh.
    ticking_ = false;
    InternalClock::OnTick().RemoveAll(this);
    Call(OnOutOfTime);
}

void WinStreakMainController::OnDestroy() {
    if (ticking_) InternalClock::OnTick().RemoveAll(this);
}

// The win badge.

void WinStreakWinController::ShowWinStreak(int winStreak) {
    if (!enabled_) return;
    isShowed_ = true;
    badge->SetActive(true);
    StartRoutine(Count(winStreak));
}

// The old number stands for a second, the badge punches, and a second later the new number
// appears: a streak of 5 shows "4", then "5".
Routine WinStreakWinController::Count(int winStreak) {
    textWinStreak->SetText(fmt::to_string(winStreak - 1));
    // HideWinStreak leaves the badge shrunk to zero, so its scale has to be restored before it can
    // be seen again.
    badge->SetLocalScale(1);
    co_await Seconds(1);
    Tween::PunchScale(badge, Vec3(0.3f), 0.5f);
    co_await Seconds(1);
    textWinStreak->SetText(fmt::to_string(winStreak));
}

void WinStreakWinController::HideWinStreak() {
    // Only the first call after a show starts the shrinking; further calls do nothing.
    if (!std::exchange(isShowed_, false)) return;
    // The callback holds the badge itself, not this component, and checks it, as it may be gone
    // when the tween ends.
    const Ref<Object> shown = badge;
    Tween::Scale(badge, 0, 0.25f).OnComplete([shown] {
        if (shown) shown->SetActive(false);
    });
}

// The restart warning.

void WinStreakMainRestartHUDController::Show(Action onKeepPlaying, Action onGiveUp, int currentWinStreak) {
    Hub().OnBlockUnblockGameplayRays.Raise(true);
    onKeepPlaying_ = std::move(onKeepPlaying);
    onGiveUp_ = std::move(onGiveUp);
    streak_ = currentWinStreak;
    streakText->SetText(fmt::to_string(currentWinStreak));
    // The buttons outlive each question, so the listeners of the last one go first; otherwise one
    // tap would also answer for them.
    buttonKeepPlaying->onClick.Clear();
    buttonGiveUp->onClick.Clear();
    buttonKeepPlaying->onClick.Add(this, [this] {
        TrackWinStreakRestartHUDKeepPlaying(streak_);
        Service<IHapticAPI>()->PlaySoft();
        // The popup closes and gameplay input is released before the answer runs, so the action
        // starts with the level already responsive.
        Hide();
        Call(onKeepPlaying_);
    });
    buttonGiveUp->onClick.Add(this, [this] {
        TrackWinStreakRestartHUDLeave(streak_);
        Service<IHapticAPI>()->PlaySoft();
        Hide();
        Call(onGiveUp_);
    });
    popup->SetActive(true);
}

void WinStreakMainRestartHUDController::Hide() {
    // Input is released only if the popup was open, so a Hide with no question showing cannot lift
    // a block raised elsewhere.
    if (!popup->IsActiveSelf()) return;
    popup->SetActive(false);
    Hub().OnBlockUnblockGameplayRays.Raise(false);
}

void WinStreakLoseReachNumberView::SetNumberReach(int number) {
    textNumberReach->SetText(fmt::to_string(number));
}

// The panels.

void WinStreakNextEventView::Render(TimeSpan left) {
    panel->SetActive(true);
    StartTimer(left);
}

void WinStreakNextEventView::Hide() {
    StopTimer();
    panel->SetActive(false);
}

void WinStreakNextEventView::StartTimer(TimeSpan left) {
    // A running count is stopped first, or two routines would write to the same text in turn.
    timer_.Stop();
    timer_ = StartRoutine(Count(left));
}

void WinStreakNextEventView::StopTimer() {
    timer_.Stop();
    timerText->SetText("");
}

// Counts down by its own one-second waits, not by a clock. A span of 90061 seconds starts as "1d
// 01:01:01"; a zero or negative one shows zeros at once.
Routine WinStreakNextEventView::Count(TimeSpan left) {
    const auto show = [this](TimeSpan span) {
        timerText->SetText(
            fmt::format("{}d {:02}:{:02}:{:02}", span.Days(), span.Hours(), span.Minutes(), span.Seconds()));
    };
    while (left > TimeSpan::Zero()) {
        show(left);
        co_await Seconds(1);
        left = left - TimeSpan::FromSeconds(1);
    }
    show(TimeSpan::Zero());
}

void WinStreakUnlocksAtLevelView::Render(int level) {
    textUnlocks->SetText(fmt::format("Unlocks at level {}", level));
    panel->SetActive(true);
}

void WinStreakUnlocksAtLevelView::Hide(bool trigger) {
    panel->SetActive(false);
    if (trigger) Hub().OnFullScreenEventClosed.Raise();
}

void WinStreakComingSoonView::Hide(bool trigger) {
    panel->SetActive(false);
    if (trigger) Hub().OnFullScreenEventClosed.Raise();
}

// The prize screen.

std::vector<int> WinStreakPrizeController::SlotsFor(int kinds) {
    // Slots 0 to 2 are the first row and 3 to 5 the second. Four kinds skip slot 2 to make two
    // rows of two; a count outside 1 to 6 uses no slots.
    switch (kinds) {
        case 1: return {0};
        case 2: return {0, 1};
        case 3: return {0, 1, 2};
        case 4: return {0, 1, 3, 4};
        case 5: return {0, 1, 2, 3, 4};
        case 6: return {0, 1, 2, 3, 4, 5};
        default: return {};
    }
}

std::string WinStreakPrizeController::FormatTime(int seconds) {
    // Whole units only, rounded down: 1800 seconds give "30m" and 5400 give "1h".
    return seconds < 3600 ? fmt::format("{}m", seconds / 60) : fmt::format("{}h", seconds / 3600);
}

std::string WinStreakPrizeController::AmountText(const RewardData& prize) {
    return prize.ID == grant_ids::kUnlimitedLivesSeconds ? FormatTime(prize.Amount) : fmt::format("x{}", prize.Amount);
}

void WinStreakPrizeController::RenderChestOpen(const WinStreakChestConfig& chest, Vec2 chestScreenPosition,
                                               Action onComplete) {
    // The order matters: the slots are chosen from the number of prizes, and the texts and flights
    // then follow the chosen slots.
    prizes_ = PrizesOf(chest);
    ConfigureUI();
    RenderPrizes();
    StartRoutine(InstantiateAndMoveFromChestToPrize(chestScreenPosition, std::move(onComplete)));
}

void WinStreakPrizeController::ConfigureUI() {
    indexUsed_ = SlotsFor(int(prizes_.size()));
    secondRow->SetActive(prizes_.size() >= 4);
    // Unused slots make no room, so that a row's prizes stay centred.
    for (const Slot& slot : slots) {
        // An active slot stays transparent while it holds its place in the row; it appears when
        // its icon lands.
        slot.group->SetAlpha(0);
        slot.group->SceneObject()->SetActive(false);
    }
    for (const int used : indexUsed_) slots.at(size_t(used)).group->SceneObject()->SetActive(true);
}

void WinStreakPrizeController::RenderPrizes() {
    for (size_t i = 0; i < indexUsed_.size() && i < prizes_.size(); ++i) {
        const Slot& slot = slots.at(size_t(indexUsed_[i]));
        slot.image->sprite = PrizeIcon(prizes_[i].ID);
        slot.text->SetText(AmountText(prizes_[i]));
    }
}

Ref<Object> WinStreakPrizeController::FlyingIcon(std::string_view prizeId, Vec2 at) {
    const ui::Node icon = ui::Node(canvasToInstantiate).Child("FlyingPrize").Size(150, 150).Floating();
    icon.Add<ui::Image>(PrizeIcon(prizeId));
    icon->SetPosition(Vec3(at, 0));
    return icon;
}

Routine WinStreakPrizeController::InstantiateAndMoveFromChestToPrize(Vec2 from, Action onComplete) {
    co_await Seconds(0.5f);
    // The chest's pixel, in the canvas's units from its centre.
    const Vec2 screen = Screen::Size();
    const Vec2 canvasSize = canvasToInstantiate->Size();
    // Pixels count down from the top and the canvas up from its centre, so y is flipped. On a 1000
    // by 2000 screen with a 500 by 1000 canvas, pixel (750, 500) becomes (125, 250).
    const Vec2 start{(from.x / screen.x - 0.5f) * canvasSize.x, (0.5f - from.y / screen.y) * canvasSize.y};
    for (size_t i = 0; i < indexUsed_.size() && i < prizes_.size(); ++i) {
        // A copy, because the landing callback runs after this pass of the loop has ended.
        const Slot slot = slots.at(size_t(indexUsed_[i]));
        const Ref<Object> icon = FlyingIcon(prizes_[i].ID, {0, 0});
        icon->SetAnchoredPosition(start);
        icon->SetLocalScale(0);
        const Ref<Object> target = slot.image->SceneObject();
        Tween::Scale(icon, 1.5f, 0.75f);
        Tween::Move(icon, target->Position(), 0.75f).OnComplete([icon, slot] {
            if (slot.group) slot.group->SetAlpha(1);
            if (icon) icon->Destroy();
        });
        co_await Seconds(0.2f);
    }
    // With the 0.2 seconds after the last launch this makes 0.8, just over the flight's 0.75, so
    // onComplete runs once the last icon has landed.
    co_await Seconds(0.6f);
    Call(onComplete);
}

void WinStreakPrizeController::DistributePrizes() {
    for (size_t i = 0; i < indexUsed_.size() && i < prizes_.size(); ++i) {
        const Slot& slot = slots.at(size_t(indexUsed_[i]));
        const std::string& id = prizes_[i].ID;
        const Ref<Object> icon = FlyingIcon(id, {0, 0});
        // The icon takes the exact place of the slot's picture, which is hidden next, so the prize
        // itself seems to leave.
        icon->SetPosition(slot.image->SceneObject()->Position());
        slot.group->SetAlpha(0);
        Tween::Move(icon, Vec3(distributePosition(id), 0), 0.75f).OnComplete([icon] {
            if (icon) icon->Destroy();
            Service<IHapticAPI>()->PlaySoft();
        });
        // The shrinking waits for half the flight and ends together with it, at 0.75 seconds.
        Tween::Scale(icon, 0, 0.375f).Delay(0.375f);
    }
}

}  // namespace game
