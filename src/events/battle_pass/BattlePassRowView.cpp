/*
 * Draws one tier of the pass, with its free and premium side, and handles the taps on it. The list
 * reuses rows, so SetData must overwrite whatever the tier before left behind, and the button
 * handlers look up the current tier when tapped. A claim goes through the controller, which stores
 * and grants it before the row animates anything. Delayed steps read the stored progress again,
 * because the row may show another tier by the time they run.
 */
#include "events/battle_pass/BattlePassRowView.h"

#include "aids/lives/LifeController.h"
#include "art/Kit.h"
#include "core/analytics/ITrackAPI.h"
#include "core/config/RemoteValues.h"
#include "core/pool/SimpleObjectPool.h"
#include "core/registry/ServiceLocator.h"
#include "events/battle_pass/BattlePass.h"
#include "events/battle_pass/BattlePassAnalytics.h"
#include "events/battle_pass/BattlePassBonusBank.h"
#include "events/battle_pass/BattlePassPanel.h"
#include "events/battle_pass/BattlePassPopups.h"
#include "events/battle_pass/BattlePassStore.h"
#include "events/battle_pass/ChangeSkinController.h"
#include "flow/rewards/RewardUI.h"

namespace game {

namespace {

constexpr float kUnlockSeconds = 1;
constexpr float kRiseHeight = 300;
constexpr float kRiseSeconds = 1.65f;
constexpr float kRiseGrowSeconds = 2;
constexpr float kRiseFadeDelay = 0.3f;
constexpr float kRiseFadeSeconds = 1.7f;
constexpr float kRiseGap = 0.2f;
constexpr float kPremiumButtonDelay = 1;
constexpr int kBubbleFrames = 5;
constexpr float kChestScale = 0.875f;

/// The looks whose locked background marks only the next tier.
bool MarksOnlyNextTier(ChangeSkinType skin) {
    using enum ChangeSkinType;
    return skin == TreasurePass || skin == PiratePass || skin == SeaPass || skin == SummerPass;
}

/// What a season calls the things that earn its tiers, and its pass.
struct SeasonWords {
    ChangeSkinType skin;
    // Empty where the season has no wording of its own; LockedText then falls back to its text
    // about tickets.
    std::string_view collect;
    std::string_view activate;
};
constexpr std::array kSeasonWords = {
    SeasonWords{ChangeSkinType::Halloween, "", "Activate Halloween Pass to get this reward!"},
    SeasonWords{ChangeSkinType::Christmas, "", "Activate Winter Pass to get this reward!"},
    SeasonWords{ChangeSkinType::SkyPass, "Collect more aviator hat to get this reward!",
                "Activate Sky Pass to get this reward!"},
    SeasonWords{ChangeSkinType::TreasurePass, "Collect more Miner's Helmet to get this reward!",
                "Activate Treasure Pass to get this reward!"},
    SeasonWords{ChangeSkinType::PiratePass, "Collect more Sealed Bottle to get this reward!",
                "Activate Pirate Pass to get this reward!"},
    SeasonWords{ChangeSkinType::SeaPass, "Collect more Starfish to get this reward!",
                "Activate Sea Pass to get this reward!"},
    SeasonWords{ChangeSkinType::SummerPass, "Collect more Bucket to get this reward!",
                "Activate Summer Pass to get this reward!"},
};

// Null for a season without an entry. The pointer leads into the constant table, so it stays
// valid.
const SeasonWords* WordsOf(ChangeSkinType skin) {
    const auto found = std::ranges::find(kSeasonWords, skin, &SeasonWords::skin);
    return found == kSeasonWords.end() ? nullptr : &*found;
}

// A part that a row's layout does not have is passed over.
void SetShown(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetShown(const Ref<ui::Button>& button, bool shown) {
    if (button) button->SceneObject()->SetActive(shown);
}

}  // namespace

void BattlePassRowView::OnCreate() {
    for (const Cell* cell : {&freeCell, &premiumCell}) {
        cell->infoBounce->SetTargetRectTransform(cell->infoButton->SceneObject()->Parent());
    }
    // Wired once per row and not per tier: the handlers read tierData_ at the moment of the tap,
    // so a refilled row needs no new wiring.
    freeCell.claimButton->onClick.Add(this, [this] { OnClaim(false); });
    premiumCell.claimButton->onClick.Add(this, [this] { OnClaim(true); });
    freeCell.infoButton->onClick.Add(this, [this] { OnInfo(false); });
    premiumCell.infoButton->onClick.Add(this, [this] { OnInfo(true); });
    skipButton->onClick.Add(this, &BattlePassRowView::OnSkipTier);
}

void BattlePassRowView::OnEnable() {
    // Hiding the row can cut off the routine that sets this flag again; without this line the
    // bubbles could stay blocked.
    canControlInfoBubbles_ = true;
}

void BattlePassRowView::OnDisable() {
    if (controller_) controller_->OnPremiumActivated.RemoveAll(this);
}

// The tier's lock is checked first, then premium, and only then the claim. With tier 3 as the last
// unlocked and no premium, an unclaimed tier 2 gives Claim on the free side and Locked on the
// premium side, while tier 4 gives Locked on both.
BattlePassRewardItemStatus BattlePassRowView::StatusOf(bool isPremium, int lastUnlockedTier) const {
    using enum BattlePassRewardItemStatus;
    if (TierIndex() > lastUnlockedTier) return Locked;
    if (isPremium && !BattlePassStore::GetPremiumActive()) return Locked;
    const BattlePassRewardData& data = isPremium ? tierData_.PremiumRewardData : tierData_.FreeRewardData;
    return data.IsCollected ? Collected : Claim;
}

void BattlePassRowView::ShowEmpty() {
    // Must run before cellIndex_ is reset: HideBonusBank decides by the old index, and with -1 it
    // would leave the bank showing.
    HideBonusBank();
    content->SetActive(false);
    cellIndex_ = -1;
}

void BattlePassRowView::SetData(Ref<BattlePass> controller, const BattlePassTierData& tierData, int lastUnlockedTier,
                                int cellIndex) {
    content->SetActive(true);
    const ChangeSkinType season = CurrentSeasonSkin();
    if (skin) skin->SetData(season);
    const int tier = tierData.TierIndex;
    const int last = lastUnlockedTier;

    // The first row's premium side is the pass's lives, shown as a fixed item with its number. It
    // takes the place of the reward widget and gets no claim button.
    staticPremium_ = cellIndex == 0;
    SetShown(staticPremiumItem, staticPremium_);
    staticPremiumNumber->SetText(std::to_string(Service<LifeController>()->PremiumMaxLives()));
    SetShown(premiumCell.reward->SceneObject(), !staticPremium_);

    // A row is refilled many times. Without removing the old subscription first, it would react to
    // one premium activation several times, or still listen to a former controller.
    if (controller_) controller_->OnPremiumActivated.RemoveAll(this);
    controller_ = std::move(controller);
    // The row's own copy of the record; later claims have to be marked here as well as in the
    // controller's.
    tierData_ = tierData;
    cellIndex_ = cellIndex;
    controller_->OnPremiumActivated.Add(this, &BattlePassRowView::OnPremiumActivated);
    // Lets the ControlInfoBubbles(false) below through. If the five-frame pause of an earlier call
    // were still running, that call would be ignored and the former tier's bubble would stay open.
    canControlInfoBubbles_ = true;

    // Named by tier, so that a finger or a test finds the button of a tier wherever the list has put the row.
    freeCell.claimButton->SceneObject()->SetName(fmt::format("FreeClaim{}", tier));
    premiumCell.claimButton->SceneObject()->SetName(fmt::format("PremiumClaim{}", tier));
    numberLabel->SetText(std::to_string(tier));
    SetShown(numberLabel->SceneObject(), tier != 0);
    SetShown(gift, tier == 0);
    numberBackground->color = tier > last ? emptyNumber : filledNumber;
    // With tier 3 as the last unlocked, the seasons named in MarksOnlyNextTier darken tier 4
    // alone; the others darken tier 4 and all tiers after it.
    SetShown(lockedBackground, MarksOnlyNextTier(season) ? tier == last + 1 : tier > last);
    SetShown(borderFill->SceneObject(), tier == last + 1);
    SetShown(skipButton, tier == last + 1 && !BattlePassStore::GetAllTiersUnlocked());
    SetShown(freeCell.check, false);
    SetShown(premiumCell.check, false);
    ControlInfoBubbles(false);

    // A tier not yet reached has nothing to claim, so both sides offer only their info button. The
    // premium lock shows that the pass is missing; once it is bought, only the tickets are.
    if (tier > last) {
        SetShown(tierFill->SceneObject(), false);
        for (Cell* cell : {&freeCell, &premiumCell}) {
            SetShown(cell->claimButton, false);
            SetShown(cell->infoButton, true);
        }
        SetShown(freeCell.lock, false);
        SetShown(premiumCell.lock, !BattlePassStore::GetPremiumActive());
    } else {
        SetShown(tierFill->SceneObject(), true);
        SetRewardItemsUI(last, false);
    }
    SetShown(shine, tier == last + 1);

    ShowReward(freeCell, tierData_.FreeRewardData);
    if (!staticPremium_) ShowReward(premiumCell, tierData_.PremiumRewardData);
    HideBonusBank();
    // There is one bonus bank for the whole panel, so the row of the last tier takes it under its
    // own holder. With six tiers that is the row of tier 5.
    if (tier >= controller_->TierCount() - 1) {
        if (const auto panel = controller_->_battlePassPanel) {
            const auto bank = panel->BonusBank();
            bank->SceneObject()->SetParent(bonusBankHolder, false);
            bank->SceneObject()->SetLocalPosition(Vec3(0));
            bank->SceneObject()->SetActive(true);
            bank->SetData();
        }
    }
}

void BattlePassRowView::ShowReward(Cell& cell, const BattlePassRewardData& data) {
    const BattlePassWrapperConfig& pack = data.RewardPack.Reward;
    const auto chest = ReadRewardUIChestType(pack.ChestType);
    if (chest && *chest != RewardUIChestType::None) {
        cell.reward->SetChestRewardUI(*chest);
        if (data.IsCollected && TierIndex() <= BattlePassStore::GetLastUnlockedTier()) {
            cell.reward->SetChestRewardOpened();
        }
        // Scaled from the widget's initial size and not its current one, so repeated refills do
        // not shrink it further.
        cell.reward->SceneObject()->SetLocalScale(cell.reward->InitScale() * kChestScale);
        return;
    }
    // Undoes the smaller chest scale that a former tier may have left on this widget.
    cell.reward->SceneObject()->SetLocalScale(cell.reward->InitScale());
    for (const BattlePassRewardConfig& line : pack.Rewards) {
        // The cell has room for one picture: the first line the widget can show wins, and the
        // lines after it are not drawn here.
        if (cell.reward->SetRewardUI(line.ID == "Lives" ? "UnlimitedLives" : line.ID, line.Amount)) return;
    }
}

// Sets locks, checks and buttons of both sides from the stored progress and the row's copy of the
// claims. It can be called again at any time, which is why the delayed steps end in it.
void BattlePassRowView::SetRewardItemsUI(int lastUnlockedTier, bool fromCollectReward) {
    using enum BattlePassRewardItemStatus;
    const bool chestTier = tierData_.FreeRewardData.RewardPack.Reward.ChestType != "None";
    const bool premium = BattlePassStore::GetPremiumActive();
    const auto freeStatus = StatusOf(false, lastUnlockedTier);
    const auto premiumStatus = StatusOf(true, lastUnlockedTier);

    SetShown(freeCell.lock, false);
    SetShown(freeCell.check, freeStatus == Collected);
    SetShown(freeCell.claimButton, freeStatus == Claim);
    // A chest hides its contents, so its info button stays until the reward is collected. A loose
    // reward is visible anyway and needs the button only while it is locked, to say how to get it.
    SetShown(freeCell.infoButton, chestTier ? freeStatus != Collected : freeStatus == Locked);
    SetShown(premiumCell.lock, !premium);
    SetShown(premiumCell.claimButton, premiumStatus == Claim && !staticPremium_);
    SetShown(premiumCell.check, premiumStatus == Collected);
    SetShown(premiumCell.infoButton, chestTier ? premiumStatus != Collected : !premium);
    (void)fromCollectReward;
}

void BattlePassRowView::OnClaim(bool isPremium) {
    Cell& cell = isPremium ? premiumCell : freeCell;
    // The button's rectangle is read while the button still shows. When the controller refuses,
    // for instance on a second tap, the row stays as it was.
    if (!controller_->GiveReward(ui::Canvas::ScreenRect(cell.claimButton), TierIndex(), isPremium)) return;
    BattlePassRewardData& data = isPremium ? tierData_.PremiumRewardData : tierData_.FreeRewardData;
    // GiveReward marks only the controller's record. Without marking this copy too, the redraw at
    // the end would offer the claim button again.
    data.IsCollected = true;
    SetShown(cell.check, true);
    if (data.RewardPack.Reward.ChestType != "None") cell.reward->SetChestRewardOpened();
    StartRoutine(RiseRewards(ToRewardData(data.RewardPack.Reward.Rewards), cell.anchor));
    TrackBattlePassRewardClaimed(isPremium ? "paid" : "free", TierIndex());
    SetRewardItemsUI(BattlePassStore::GetLastUnlockedTier(), true);
}

// Copies of the rewards rise from the cell and fade; the counters have already moved.
Routine BattlePassRowView::RiseRewards(std::vector<RewardData> rewards, Ref<Object> anchor) {
    const auto pool = Service<SimpleObjectPool>();
    // The list and the anchor are taken by value, so they live on in the routine across its waits,
    // after OnClaim has returned.
    for (const RewardData& reward : rewards) {
        const auto widget = pool->GetObject<RewardUI>(SimpleObjectPoolType::RewardUI);
        // A reward without a picture goes straight back to the pool and costs no waiting time.
        if (!widget || !widget->SetRewardUI(reward.ID == "Lives" ? "UnlimitedLives" : reward.ID, reward.Amount)) {
            if (widget) pool->ReturnObject(widget);
            continue;
        }
        const Ref<Object> object = widget->SceneObject();
        object->SetParent(anchor, false);
        object->SetLocalPosition(Vec3(0));
        object->SetLocalScale(Vec3(1));
        widget->SetAlpha(1);
        object->SetActive(true);
        // The end of the rise returns the copy to the pool. The callback holds the pool and the
        // object themselves and needs nothing from the row.
        Tween::LocalMoveY(object, kRiseHeight, kRiseSeconds).Ease(Ease::OutQuad).OnComplete([pool, object] {
            pool->ReturnObject(object);
        });
        Tween::Scale(object, 1.3f, kRiseGrowSeconds).Ease(Ease::OutQuad);
        // The two waits add up to 0.3 + 0.2 = 0.5 seconds, so three rewards start at 0, 0.5 and 1
        // second and overlap on their way up.
        co_await Seconds(kRiseFadeDelay);
        widget->SetAlpha(0, kRiseFadeSeconds);
        co_await Seconds(kRiseGap);
    }
}

void BattlePassRowView::OnInfo(bool isPremium) {
    if (const auto panel = controller_->_battlePassPanel) panel->TierInfoClicked(this);
    // The bubble reaches over the row above, which the list may draw after this one.
    SceneObject()->SetAsLastSibling();
    Cell& cell = isPremium ? premiumCell : freeCell;
    Cell& other = isPremium ? freeCell : premiumCell;
    // Only one side of a row has a bubble open at a time.
    SetShown(other.bubble, false);
    SetShown(other.chestBubble, false);
    const BattlePassRewardData& data = isPremium ? tierData_.PremiumRewardData : tierData_.FreeRewardData;
    const BattlePassWrapperConfig& pack = data.RewardPack.Reward;
    if (pack.ChestType != "None") {
        // A second tap on the same button closes the bubble.
        const bool show = !cell.chestBubble->IsActiveSelf();
        cell.chestBubble->SetActive(show);
        if (show) PlaceBubble(cell.chestBubble);
        // The contents are built anew on each tap, since the row may have been given another tier
        // since the last one.
        cell.chestBubbleItems->DestroyChildren();
        const auto pool = Service<SimpleObjectPool>();
        for (const BattlePassRewardConfig& line : pack.Rewards) {
            const auto widget = pool->GetObject<RewardUI>(SimpleObjectPoolType::RewardUI);
            if (!widget) break;
            if (!widget->SetRewardUI(line.ID == "Lives" ? "UnlimitedLives" : line.ID, line.Amount)) {
                pool->ReturnObject(widget);
                continue;
            }
            widget->SceneObject()->SetParent(cell.chestBubbleItems, false);
            widget->SceneObject()->SetLocalScale(Vec3(0.6f));
            widget->SetAlpha(1);
            widget->SceneObject()->SetActive(true);
        }
        return;
    }
    cell.bubble->SetActive(!cell.bubble->IsActiveSelf());
    cell.bubbleText->SetText(LockedText(isPremium));
    // Placed after the text is set, because the bubble's layout is measured on the way.
    if (cell.bubble->IsActiveSelf()) PlaceBubble(cell.bubble);
}

// Tries the bubble above its button first and moves it below when it would stick out over the
// list's top. An offset of 120 or -120 both start as 120, so the result does not depend on where
// the last call left it. If the bubble's top is then at 180 and the list's at 200, it goes to
// -120.
void BattlePassRowView::PlaceBubble(const Ref<Object>& bubble) const {
    const Vec2 at = bubble->AnchoredPosition();
    bubble->SetAnchoredPosition({at.x, std::abs(at.y)});
    const auto panel = controller_->_battlePassPanel;
    if (panel && panel->list) {
        ui::Layout::Refresh(bubble);
        // Screen rectangles run downwards.
        if (ui::Canvas::ScreenRect(bubble).min.y < ui::Canvas::ScreenRect(panel->list).min.y) {
            bubble->SetAnchoredPosition({at.x, -std::abs(at.y)});
        }
    }
    kit::KeepOnScreen(bubble);
}

std::string BattlePassRowView::LockedText(bool isPremium) const {
    const int last = BattlePassStore::GetLastUnlockedTier();
    const ChangeSkinType season = CurrentSeasonSkin();
    const SeasonWords* words = WordsOf(season);
    const bool collectSeason = words && !words->collect.empty();
    // The free side, and the premium side of an owner, lack only tickets. Without premium, the
    // premium side asks for the pass even when the tier itself is not reached yet.
    if (!isPremium || BattlePassStore::GetPremiumActive()) {
        if (TierIndex() <= last) return "This reward has already been collected";
        if (collectSeason) return std::string(words->collect);
        return isPremium ? "Collect more ticket to get this reward!" : "Collect more tickets to get this reward!";
    }
    return words ? std::string(words->activate) : "Activate Bus Pass to get this reward!";
}

// Plays the unlocking of this row's tier: the marks of the next tier go, and the fill grows from
// no width to full in one second. The new tier has to be stored before the animation ends, because
// the redraw then reads it from the store.
void BattlePassRowView::UnlockTier(Action onComplete) {
    SetShown(shine, false);
    SetShown(skipButton, false);
    SetShown(borderFill->SceneObject(), false);
    tierFill->SceneObject()->SetActive(true);
    tierFill->SceneObject()->SetLocalScale(Vec3(0, 1, 1));
    const int tier = TierIndex();
    Tween::Scale(tierFill->SceneObject(), 1.f, kUnlockSeconds)
        .OnComplete([this, tier, onComplete = std::move(onComplete)] {
            // The list may have given this row to another tier meanwhile; it is then drawn from the stored state.
            if (TierIndex() == tier) {
                SetRewardItemsUI(BattlePassStore::GetLastUnlockedTier(), false);
                numberBackground->color = filledNumber;
                SetShown(lockedBackground, false);
            }
            // Called even when the row has moved on to another tier, so that whoever waits for the
            // unlock can continue.
            Call(onComplete);
        });
}

// Marks this row as the next tier without filling it again. Seasons that darken only the next tier
// need the background switched on here; in the others SetData has already shown it for every
// locked tier.
void BattlePassRowView::FillBorders() {
    SetShown(borderFill->SceneObject(), true);
    SetShown(shine, true);
    SetShown(skipButton, !BattlePassStore::GetAllTiersUnlocked());
    if (MarksOnlyNextTier(CurrentSeasonSkin())) SetShown(lockedBackground, true);
}

void BattlePassRowView::OnPremiumActivated() {
    ControlInfoBubbles(false);
    UnlockPremiumReward(0);
    // UnlockPremiumReward returns early for tiers not reached yet, but their premium lock has to
    // go as well.
    SetShown(premiumCell.lock, false);
    Tween::After(this, kPremiumButtonDelay,
                 [this] { SetRewardItemsUI(BattlePassStore::GetLastUnlockedTier(), false); });
}

void BattlePassRowView::UnlockPremiumReward(float duration) {
    if (TierIndex() > BattlePassStore::GetLastUnlockedTier()) return;
    SetShown(premiumCell.claimButton, false);
    // Drawn again from the stored state, so that a row refilled for another tier in the meantime stays right.
    Tween::After(this, kPremiumButtonDelay, [this, duration] {
        SetRewardItemsUI(BattlePassStore::GetLastUnlockedTier(), false);
        const Ref<Object> button = premiumCell.claimButton->SceneObject();
        // Set in both cases, so that no scale from an earlier animation remains. A duration of 0
        // shows the button at full size at once; a longer one lets it grow from nothing.
        button->SetLocalScale(Vec3(duration > 0 ? 0.f : 1.f));
        if (duration > 0) Tween::Scale(button, 1.f, duration);
    });
}

void BattlePassRowView::ControlInfoBubbles(bool value) {
    // After one change, further calls are ignored for five frames, those that would hide the
    // bubbles included.
    if (!canControlInfoBubbles_) return;
    for (const Cell* cell : {&freeCell, &premiumCell}) {
        SetShown(cell->bubble, value);
        SetShown(cell->chestBubble, value);
    }
    // A hidden row runs no routine, and needs no pause between two bubbles either.
    if (!IsActive()) return;
    canControlInfoBubbles_ = false;
    StartRoutine(AllowInfoBubblesLater());
}

Routine BattlePassRowView::AllowInfoBubblesLater() {
    co_await Frames(kBubbleFrames);
    canControlInfoBubbles_ = true;
}

void BattlePassRowView::HideBonusBank() {
    // The bank is shared, so only a row at the last tier or beyond may hide it. Otherwise
    // refilling a row higher up would take it away from the row that shows it.
    if (!controller_ || cellIndex_ < controller_->TierCount() - 1) return;
    if (const auto panel = controller_->_battlePassPanel) panel->BonusBank()->SceneObject()->SetActive(false);
}

void BattlePassRowView::OnSkipTier() {
    const auto popup = controller_->_skipTierPopupPanel;
    // The action runs only once the video has been watched. The row unlocks nothing itself; it
    // raises the event and leaves the unlocking to the listeners.
    popup->ShowPopup("battle_pass_skip_tier", ui::Canvas::ScreenRect(skipButton), [this] {
        SetShown(shine, false);
        controller_->OnSkipTier.Raise();
    });
}

}  // namespace game
