#pragma once

#include "Prelude.h"
#include "events/lifecycle/LiveEvent.h"
#include "flow/launchpad/ILaunchpadStep.h"
#include "shop/offers/IAPOfferPanel.h"
#include "shop/offers/LadderOfferConfig.h"

namespace game {

class EventHomeButton;
class LadderOfferStep;
class LadderOfferEvent;
class RemainingTimeText;
class RewardUI;

/// One card of a ladder: a free or paid tier, claimable only when it is the next one.
class LadderOfferTier : public Component {
public:
    void Initialize(Ref<LadderOfferEvent> panel, const LadderOfferTierData& data, int index);
    void SetIAPPrice();
    void SetClaimed();
    void SetUnlocked();
    /// The rewards leave the card for the screen, rise and fade away.
    void PlayRewardFlyAnimation(Ref<Object> screen);
    /// Shows or hides the sparks around a wheel card's button.
    void ControlButtonOutlineParticle(bool value);
    /// A wheel's card: its lights flash four times, then their two groups take turns while it shows. Off stops them.
    void SetLights(bool isOn);
    bool IsLocked() const { return isLocked_; }
    bool IsClaimed() const { return isClaimed_; }
    int Index() const { return index_; }
    const LadderOfferTierData& Data() const { return data_; }
    const std::vector<OfferReward>& Rewards() const { return rewards_; }

    Ref<ui::Button> claimButton;
    Ref<Object> lock;
    Ref<Object> claimed;
    Ref<ui::Text> unlockText;
    std::vector<Ref<RewardUI>> rewardUIs;
    /// The two groups of lamps around a wheel's card; none on the other cards.
    std::vector<Ref<Object>> lightGroups;
    /// Bursts where the padlock was as the card opens.
    Ref<ParticleSystem> lockParticle;
    /// The sparks around the button of an open wheel card; none on the other cards.
    std::vector<Ref<Object>> buttonParticles;

private:
    void OnClaimButtonClicked();
    void SetRewardProperties();
    void SwitchLights(bool first, bool second);
    Routine RunLights();

    RoutineHandle lights_;

    Ref<LadderOfferEvent> panel_;
    LadderOfferTierData data_;
    int index_ = 0;
    bool isLocked_ = true;
    bool isClaimed_ = false;
    std::vector<OfferReward> rewards_;
};

/// How a ladder's screen lays out its cards.
enum class LadderLayoutKind { Column, Path, Wheel };

/// The seasonal looks of the ladders, switched by remote flags.
enum class LadderOfferSkin { Default, TreasureHunt, Halloween, Christmas, July4th };

/// What a screen of that layout wears now: the first of its seasons whose switch is on.
LadderOfferSkin ChooseLadderSkin(LadderLayoutKind layout);

/// One seasonal look of a screen or a button.
struct LadderSkinLook {
    LadderOfferSkin ID;
    Ref<Object> BG;
};

/// Shows the look of that season, and no other.
void SetLadderSkin(const std::vector<LadderSkinLook>& looks, LadderOfferSkin skin);

/// The screen of one kind of ladder, and its life as a timed event: its calendar window, its stored tier and the
/// claim of a tier. A free tier is granted here, a paid one by the catalogue, and either is stored in the frame of
/// its claim; the screen only animates it.
class LadderOfferEvent : public LiveEvent {
public:
    LadderOfferEvent(RemoteEventType type, LadderLayoutKind layout) : LiveEvent(type), type_(type), layout_(layout) {}

    void Initialize(Ref<LadderOfferStep> manager);
    void ClaimOffer(Ref<LadderOfferTier> tier);
    void OnCloseButtonClicked();
    void SetIAPPrices();
    void OnShown();

    RemoteEventType LadderType() const { return type_; }
    const LadderOfferData* Data() const { return data_ ? &*data_ : nullptr; }
    int GetCurrentTier() const;
    int TierCount() const { return data_ ? int(data_->TierDatas.size()) : 0; }
    bool CanClose() const { return canClose_; }
    bool IsTimeFinished() const { return timeFinished_; }
    std::string TrackID() const;
    bool ForcedPopup() const;
    LadderLayoutKind Layout() const { return layout_; }

    /// What is shown; the event itself lives on an object that is never hidden.
    Ref<Object> screen;
    Ref<ui::Button> closeButton;
    Ref<RemainingTimeText> remainingTime;
    /// Where the cards stand, in layout order.
    Ref<Object> tierHolder;
    /// The places of the cards on the column and the path, in `tierHolder`, first the card to claim; a card after
    /// the last place waits there unseen.
    std::vector<Vec2> tierPositions;
    /// Turns one step for each claimed tier; wheel screens only.
    Ref<Object> wheel;
    /// How far from the wheel's middle its cards stand.
    float wheelRadius = 0;
    /// The lamps of the wheel's header, which chase round while the screen shows.
    std::vector<Ref<Object>> headerLamps;
    std::function<Ref<LadderOfferTier>(Ref<Object>)> tierTemplate;
    /// The backdrop and header of each season.
    std::vector<LadderSkinLook> skins;

protected:
    DateTime StoredEndDate() const override;
    void StoreEndDate(DateTime endDate) override;
    void StartNewEdition(DateTime oldEnd) override;
    void OnEventOver() override;
    const GrantPlace& ClosedEditionGrant() const override;

private:
    void OnInitializeTiers();
    void OnOfferClaimed(Ref<LadderOfferTier> tier);
    void HandleClaim(const LadderOfferTierData& tier) const;
    void OnIAPProductPurchased(const std::string& productId, bool restored);
    Routine AnimateClaim(Ref<LadderOfferTier> tier);
    Routine TurnWheel(Ref<LadderOfferTier> tier);
    /// The column's and the path's claim: the cards after the claimed one move up one place each, and the next card
    /// waiting grows in at the last place.
    Routine SlideCards(Ref<LadderOfferTier> tier);
    Vec2 Place(int slot) const;
    Routine RunHeaderLamps();
    /// Every card of the wheel sways about upright on the screen, after that many seconds and a little more.
    void SwayCards(float after);
    int VisibleCards() const;
    void PlaceCards();

    RemoteEventType type_;
    LadderLayoutKind layout_;
    Ref<LadderOfferStep> manager_;
    std::optional<LadderOfferData> data_;
    std::vector<Ref<LadderOfferTier>> tiers_;
    Ref<LadderOfferTier> claimedTier_;
    RoutineHandle lamps_;
    bool canClose_ = true;
    bool timeFinished_ = false;
    bool subscribed_ = false;
};

/// Chooses the one ladder that runs, shows its button with a countdown and opens its screen once a session.
class LadderOfferStep : public Component, public ILaunchpadStep {
public:
    bool IsInitialized() const { return initialized_; }
    bool HasActivePanel() const { return bool(activeOfferPanel_); }
    bool IsActivePanelWheel() const;
    Ref<LadderOfferEvent> ActiveOfferPanel() const { return activeOfferPanel_; }
    /// The availability test, without the countdown's end.
    bool LadderOfferIsActive() const { return IsAvailable(false); }
    bool ForcedPopup() const { return forcedPopup_; }

    void ShowPanel(bool forced);
    void HidePanel();
    Routine WaitForCompleted() override;

    Ref<Object> mainPanel;
    /// In the order in which they are asked; the first active one runs.
    std::vector<Ref<LadderOfferEvent>> offerPanels;
    Ref<ui::Button> mainButton;
    Ref<RemainingTimeText> remainingTime;
    std::vector<LadderSkinLook> mainButtonSkins;
    /// The button's look while the wheel runs, which has no seasons.
    Ref<Object> wheelLadderBG;
    Ref<EventHomeButton> home;

private:
    void OnCreate() override;
    void Start() override;
    Routine Initialization();
    bool IsAvailable(bool withTimeOut) const;
    void ShowButton(bool shown);
    /// Whether the tap opened the ladder.
    bool OnMainButtonClicked();
    void OnLadderOfferCompleted();

    Ref<LadderOfferEvent> activeOfferPanel_;
    bool initialized_ = false;
    bool forcelanded_ = false;
    bool panelClosed_ = false;
    bool allLaunchpadStepsCompleted_ = true;
    bool forcedPopup_ = false;
};

}  // namespace game
