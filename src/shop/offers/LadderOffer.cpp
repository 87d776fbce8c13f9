/*
 * Runs ladder offers, chains of free and paid tiers that are claimed in order. LadderOfferStep
 * waits until its screens are initialised, picks the first one whose event is running, and then
 * drives the home button, the session-start popup and the opening and closing of that screen. The
 * chosen LadderOfferEvent builds the cards and keeps progress in LadderOfferPrefs as one number,
 * the index of the next tier. A tap goes from LadderOfferTier to ClaimOffer; a free tier is
 * granted there, a paid one waits for the shop's purchase event, and both end in OnOfferClaimed.
 * Completion and timeout both raise OnLadderOfferCompleted, which hides the button.
 */
#include "shop/offers/LadderOffer.h"

#include "art/Kit.h"
#include "board/progression/ILevelBasedGameplayAPI.h"
#include "core/config/DeveloperGate.h"
#include "core/config/HalloweenConfig.h"
#include "core/config/RemoteValues.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "core/time/RemainingTimeText.h"
#include "flow/launchpad/EventHomeButton.h"
#include "flow/rewards/RewardUI.h"
#include "shop/catalogue/IAPManager.h"
#include "shop/offers/LadderOfferAnalytics.h"
#include "shop/offers/LadderOfferPrefs.h"

namespace game {
namespace {

constexpr int kPanelSettleFrames = 4;
constexpr int kColumnCards = 3;
constexpr int kPathCards = 6;
constexpr int kWheelCards = 4;
// Each card stands 45 degrees counter-clockwise of the one before it, so a turn of -45 puts every
// card where its predecessor stood.
constexpr float kWheelStep = -45;
// The wheel's cards hang upright on the screen and sway by this many degrees either way.
constexpr float kCardTilt = 2;
// Length of one leg of the sway. SwayCards chains three legs, so one pass takes 5.25 seconds
// before it plays backwards.
constexpr float kSwaySeconds = 1.75f;
constexpr float kMostSwayDelay = 0.2f;
constexpr const char* kSwayTweens = "wheel_ladder_tiers_idle";
constexpr const char* kJitterTweens = "wheel_ladder_tiers_rotate";
constexpr float kLightFlashSeconds = 0.2f;
// Odd on purpose: the even steps are lit, so the flashing ends on a lit step and runs straight
// into the alternation.
constexpr int kLightFlashSteps = 7;
constexpr float kLightTurnSeconds = 0.75f;
constexpr float kLampChaseSeconds = 0.1f;
constexpr float kLampBlinkSeconds = 0.5f;
// A claimed card's rewards rise from it and fade; the card shrinks away and those after it move up, one by one.
constexpr float kFlyRise = 150, kFlySeconds = 1, kFlyFadeAt = 0.35f, kFlyFadeSeconds = 0.5f;
constexpr float kLeaveAfter = 0.2f, kLeaveSeconds = 0.5f;
constexpr float kCardStepSeconds = 0.15f, kCardMoveSeconds = 0.25f;
constexpr float kLockSparkSeconds = 0.5f, kLockOpenScale = 1.5f;
// The hint on a locked card rises and fades.
constexpr float kHintRise = 250, kHintSeconds = 1, kHintFadeAt = 0.65f, kHintFadeSeconds = 0.35f;

// Lives at namespace scope because ClosedEditionGrant hands out a reference to it.
const GrantPlace kLadderClosed{WalletUpdateReason::ladder_offer, "ladder_offer", "ladder_offer"};

int CurrentLevel() {
    return Service<ILevelBasedGameplayAPI>()->CurrentLevel();
}

/// A free tier's rewards, in the order in which they are granted and shown.
std::vector<RewardData> FreeRewards(const LadderOfferTierData& tier) {
    std::vector<RewardData> rewards;
    // The first entry spells out the pair type, which the braced entries after it take on. The
    // order here is the order of granting and of the cells on the card.
    for (const auto& [id, amount] : {std::pair{"Coin", tier.Coins},
                                     {"UnlimitedLives", tier.UnlimitedLives},
                                     {"AddSlotBooster", tier.Slots},
                                     {"DoubleBusBooster", tier.DoubleBus},
                                     {"UndoBooster", tier.Undo},
                                     {"PickPassengerBooster", tier.PickPassenger},
                                     {"MultiplyRewards", tier.MultiplyRewards}}) {
        // A zero amount means that the tier lacks this reward, so neither the grant nor the card
        // sees it.
        if (amount > 0) rewards.push_back({id, amount});
    }
    return rewards;
}

}  // namespace

// The first active season wins, so the order of the tests is their priority: with both Treasure
// Hunt and Halloween on, the path wears Treasure Hunt. The wheel stays on the default look.
LadderOfferSkin ChooseLadderSkin(LadderLayoutKind layout) {
    const auto halloween = RemoteValues::HalloweenConfig();
    switch (layout) {
        case LadderLayoutKind::Column:
            if (halloween->LadderDefaultHalloweenActive) return LadderOfferSkin::Halloween;
            if (LadderOfferConfig::ChristmasDefaultLadderOfferActive()) return LadderOfferSkin::Christmas;
            break;
        case LadderLayoutKind::Path:
            if (LadderOfferConfig::IsTreasureHuntActive()) return LadderOfferSkin::TreasureHunt;
            if (halloween->LadderZigZagHalloweenActive) return LadderOfferSkin::Halloween;
            if (LadderOfferConfig::ChristmasZigZagLadderOfferActive()) return LadderOfferSkin::Christmas;
            if (LadderOfferConfig::July4thZigZagLadderActive()) return LadderOfferSkin::July4th;
            break;
        case LadderLayoutKind::Wheel: break;
    }
    return LadderOfferSkin::Default;
}

// Exactly the looks with this id are shown. A skin that has no entry in the list would leave all
// of them hidden.
void SetLadderSkin(const std::vector<LadderSkinLook>& looks, LadderOfferSkin skin) {
    for (const LadderSkinLook& look : looks) look.BG->SetActive(look.ID == skin);
}

// A card

void LadderOfferTier::Initialize(Ref<LadderOfferEvent> panel, const LadderOfferTierData& data, int index) {
    panel_ = panel;
    data_ = data;
    index_ = index;
    // Emptied before adding, so that initialising a card again does not make one tap claim twice.
    claimButton->onClick.Clear();
    claimButton->onClick.Add(this, &LadderOfferTier::OnClaimButtonClicked);
    claimButton->SceneObject()->SetName(fmt::format("LadderClaim_{}", index));
    // A paid card gets its text later, from SetIAPPrice, as the store's prices may not be known
    // yet.
    if (data_.IsFree()) claimButton->SetText("Free");
    const int current = panel->GetCurrentTier();
    // The current tier is the one to claim next. With current at 2, card 1 is claimed, card 2 is
    // open and card 3 is locked.
    isLocked_ = current < index;
    isClaimed_ = index < current;
    lock->SetActive(isLocked_);
    // Scale and alpha go back to 1 because SetUnlocked leaves the padlock swollen and faded out.
    lock->SetLocalScale(1);
    lock->FindOrAdd<ui::Group>()->SetAlpha(1);
    kit::Recolor(claimButton, isLocked_ ? kit::Grey : kit::Green);
    claimed->SetActive(isClaimed_);
    claimButton->SceneObject()->SetActive(index >= current);
    SetRewardProperties();
    ControlButtonOutlineParticle(!isLocked_);
}

// Rebuilds the reward list from the tier itself when it is free, or from the shop's product when
// it is sold. A product id the shop does not know gives an empty list, and the card then shows no
// cells.
void LadderOfferTier::SetRewardProperties() {
    rewards_.clear();
    if (data_.IsFree()) {
        // The parsed type is dereferenced without a test, so an id added to FreeRewards must be
        // one that TryReadRewardUIType can read.
        for (const RewardData& reward : FreeRewards(data_))
            rewards_.push_back({*TryReadRewardUIType(reward.ID), reward.Amount});
    } else if (const ProductConfig* product = Service<IAPManager>()->GetProductConfig(data_.ProductID)) {
        using enum RewardUIType;
        for (const auto& [type, amount] : {std::pair{Coin, product->Coins},
                                           {UnlimitedLives, product->UnlimitedLives},
                                           {AddSlotBooster, product->Slots},
                                           {UndoBooster, product->Undo},
                                           {PickPassengerBooster, product->PickPassenger},
                                           {DoubleBusBooster, product->DoubleBus},
                                           {MultiplyRewards, product->MultiplyRewards}}) {
            if (amount > 0) rewards_.push_back({type, amount});
        }
    }
    // Hides all cells first, so that a tier with two rewards does not leave the other cells
    // showing old or blank content.
    for (const Ref<RewardUI>& widget : rewardUIs) widget->SetActive(false);
    // Bounded by both lists: with four cells and five rewards the first four are drawn, with four
    // cells and two rewards the last two cells stay hidden.
    for (size_t k = 0; k < rewards_.size() && k < rewardUIs.size(); ++k) {
        rewardUIs[k]->Initialize();
        rewardUIs[k]->SetRewardUI(rewards_[k].type, rewards_[k].amount);
        rewardUIs[k]->SetActive(true);
    }
}

// Free cards keep their "Free" text. This can run repeatedly, as it does on each opening and when
// the shop reports that it is ready.
void LadderOfferTier::SetIAPPrice() {
    if (!data_.IsFree()) claimButton->SetText(Service<IAPManager>()->GetProductLocalizedPrice(data_.ProductID));
}

// Changes the card alone; the saved progress is OnOfferClaimed's work. The flag is set before the
// button has shrunk, so a second tap during those 0.15 seconds does nothing.
void LadderOfferTier::SetClaimed() {
    isClaimed_ = true;
    Tween::Scale(claimButton->SceneObject(), 0, 0.15f).Ease(Ease::OutSine);
    claimed->SetActive(true);
    claimed->SetLocalScale(0);
    Tween::Scale(claimed, 1, 0.15f).Ease(Ease::OutSine);
}

void LadderOfferTier::SetUnlocked() {
    isLocked_ = false;
    // The padlock springs open: it swells and fades away.
    const Ref<ui::Group> fade = lock->FindOrAdd<ui::Group>();
    // Running tweens on the padlock and its alpha are dropped first, so that they do not compete
    // with the opening.
    Tween::KillAll(lock);
    Tween::KillAll(fade);
    // A card whose padlock is already hidden skips the opening and still gets its green button and
    // sparks.
    if (lock->IsActiveSelf()) {
        Tween::Scale(lock, kLockOpenScale, kLockSparkSeconds).Ease(Ease::OutSine);
        Tween::Fade(fade, 0, kLockSparkSeconds).Ease(Ease::InSine).OnComplete([lock = lock] {
            if (lock) lock->SetActive(false);
        });
    }
    kit::Recolor(claimButton, kit::Green);
    if (lockParticle) {
        const Ref<Object> sparks = lockParticle->SceneObject();
        sparks->SetActive(true);
        lockParticle->Play();
        // The sparks are switched off after half a second, together with the end of the padlock's
        // fade.
        Tween::After(sparks, kLockSparkSeconds, [sparks] { sparks->SetActive(false); });
    }
    ControlButtonOutlineParticle(true);
}

void LadderOfferTier::ControlButtonOutlineParticle(bool value) {
    for (const Ref<Object>& sparks : buttonParticles) sparks->SetActive(value);
}

// Moves the visible reward cells out of the card and lets them rise on the screen itself. As
// children of the card they would shrink with it when SlideCards or TurnWheel scales it to zero.
void LadderOfferTier::PlayRewardFlyAnimation(Ref<Object> screen) {
    for (const Ref<RewardUI>& widget : rewardUIs) {
        const Ref<Object> flying = widget->SceneObject();
        if (!flying->IsActiveSelf()) continue;
        flying->SetParent(screen);
        // The height is read after the change of parent, because it has to be in the screen's
        // coordinates.
        Tween::LocalMoveY(flying, flying->LocalPosition().y + kFlyRise, kFlySeconds).Ease(Ease::OutSine);
        // The fade starts at 0.35 seconds and takes 0.5, so a cell is destroyed at 0.85, shortly
        // before its one-second rise would end.
        Tween::Fade(flying->FindOrAdd<ui::Group>(), 0, kFlyFadeSeconds)
            .Delay(kFlyFadeAt)
            .Ease(Ease::OutSine)
            .OnComplete([flying] {
                if (flying) flying->Destroy();
            });
    }
    // The flying cells destroy themselves, so the card lets go of them and can no longer touch
    // them.
    rewardUIs.clear();
}

// Stops the old routine and darkens both groups before a new start, so two runs never switch the
// same lamps.
void LadderOfferTier::SetLights(bool isOn) {
    lights_.Stop();
    SwitchLights(false, false);
    if (isOn) lights_ = StartRoutine(RunLights());
}

// Cards without lamps have no groups, hence the size tests.
void LadderOfferTier::SwitchLights(bool first, bool second) {
    if (lightGroups.size() > 0) lightGroups[0]->SetActive(first);
    if (lightGroups.size() > 1) lightGroups[1]->SetActive(second);
}

// Does not end by itself; SetLights stops it through the lights_ handle.
Routine LadderOfferTier::RunLights() {
    // Both groups flash on four times, then take turns for as long as the card shows.
    for (int step = 0; step < kLightFlashSteps; ++step) {
        // Steps 0, 2, 4 and 6 are lit and 1, 3 and 5 dark, which takes 1.4 seconds in all.
        SwitchLights(step % 2 == 0, step % 2 == 0);
        co_await Seconds(kLightFlashSeconds);
    }
    for (bool first = true;; first = !first) {
        SwitchLights(first, !first);
        co_await Seconds(kLightTurnSeconds);
    }
}

void LadderOfferTier::OnClaimButtonClicked() {
    if (isLocked_) {
        // A hint rises and fades over the card.
        const Ref<Object> hint = unlockText->SceneObject();
        // Further taps restart the hint. The old run is killed, then position and colour are
        // restored, since that run may have left the text raised and transparent.
        Tween::KillAll(hint);
        hint->SetActive(true);
        hint->SetAnchoredPosition({0, 0});
        unlockText->color = kWhite;
        Tween::Sequence(hint)
            .Append(Tween::LocalMoveY(hint, kHintRise, kHintSeconds).Ease(Ease::OutSine))
            .Insert(kHintFadeAt, Tween::Fade(unlockText, 0, kHintFadeSeconds).Ease(Ease::OutSine))
            .OnComplete([hint] { hint->SetActive(false); });
        return;
    }
    // The panel decides how the tier is paid for; the card marks itself as claimed only when the
    // panel calls SetClaimed.
    if (!isClaimed_) panel_->ClaimOffer(this);
}

// A screen and its event

DateTime LadderOfferEvent::StoredEndDate() const {
    return LadderOfferPrefs::GetLadderOfferEndDate(type_);
}

void LadderOfferEvent::StoreEndDate(DateTime endDate) {
    LadderOfferPrefs::SetLadderOfferEndDate(type_, endDate);
}

void LadderOfferEvent::StartNewEdition(DateTime /*oldEnd*/) {
    // A new window starts at the first tier, also after a finished ladder.
    LadderOfferPrefs::ResetLadderOfferPrefs(type_);
}

const GrantPlace& LadderOfferEvent::ClosedEditionGrant() const {
    return kLadderClosed;
}

// Also the number of tiers claimed so far: 0 on a new ladder, and equal to TierCount once the
// ladder is finished.
int LadderOfferEvent::GetCurrentTier() const {
    return LadderOfferPrefs::GetLadderOfferCurrentTier(type_);
}

// More than a tracking name: ClaimOffer passes it to the shop with the purchase, and
// OnIAPProductPurchased compares it with the shop's SaleOffer. Two types that share an id would
// take each other's sales.
std::string LadderOfferEvent::TrackID() const {
    switch (type_) {
        case RemoteEventType::LadderOffer_ZigZag: return "ladder_offer_2";
        case RemoteEventType::LadderOffer_Wheel: return "ladder_offer_3";
        default: return "ladder_offer_1";
    }
}

bool LadderOfferEvent::ForcedPopup() const {
    return manager_->ForcedPopup();
}

void LadderOfferEvent::Initialize(Ref<LadderOfferStep> manager) {
    manager_ = manager;
    const std::string name = ToString(type_);
    const auto config = LadderOfferConfig::Remote();
    // Takes the first entry whose type matches. Without a match data_ stays empty, no cards are
    // built and IsAvailable reports the ladder as absent.
    for (const LadderOfferData& data : config->LadderOffers) {
        if (data.OfferType == name) {
            data_ = data;
            break;
        }
    }
    remainingTime->Initialize(Entry()->UseLocalTime);
    // The callback holds a Ref to the panel and tests it before use, because the countdown runs on
    // for as long as the event lasts.
    remainingTime->SetEndTime("ladder_offer_" + name, EndDate(), [self = Ref<LadderOfferEvent>(this)] {
        if (self) self->EventOver();
    });
    closeButton->onClick.Clear();
    closeButton->onClick.Add(this, &LadderOfferEvent::OnCloseButtonClicked);
    SetLadderSkin(skins, ChooseLadderSkin(layout_));
    OnInitializeTiers();
}

// How many cards show at once. The layouts build the remaining cards too, but keep them hidden
// until a claim makes room.
int LadderOfferEvent::VisibleCards() const {
    switch (layout_) {
        case LadderLayoutKind::Column: return kColumnCards;
        case LadderLayoutKind::Path: return kPathCards;
        case LadderLayoutKind::Wheel: return kWheelCards;
    }
    return kColumnCards;
}

void LadderOfferEvent::OnInitializeTiers() {
    if (!data_) return;
    const int n = TierCount();
    // The column's last three tiers stay together, claimed ones marked.
    int first = GetCurrentTier();
    // With ten tiers and the current one at 9, first becomes 7, so cards 7, 8 and 9 are built and
    // the first two show as claimed. With two tiers the inner maximum keeps it at 0.
    if (layout_ == LadderLayoutKind::Column) first = std::min(first, std::max(n - kColumnCards, 0));
    // On the path and the wheel a finished ladder starts at n and builds no cards.
    for (int t = first; t < n; ++t) {
        const Ref<LadderOfferTier> card = Instantiate(tierTemplate, tierHolder);
        card->Initialize(this, data_->TierDatas[size_t(t)], t);
        tiers_.push_back(card);
    }
    PlaceCards();
    if (layout_ == LadderLayoutKind::Wheel) SwayCards(0);
}

// Starts the endless sway of the visible wheel cards after the given delay. The wheel's angle is
// read once, here, so the wheel must be at rest when this is called.
void LadderOfferEvent::SwayCards(float after) {
    const float wheelAngle = wheel->LocalEuler().z;
    for (int slot = 0; slot < int(tiers_.size()) && slot < kWheelCards; ++slot) {
        const Ref<Object> card = tiers_[size_t(slot)]->SceneObject();
        const auto sway = [&](float degrees) {
            // The cards are children of the wheel, so its angle is subtracted to keep them
            // upright: with the wheel at -45, a tilt of 2 degrees on the screen is a local angle
            // of 47.
            return Tween::LocalRotate(card, {0, 0, degrees - wheelAngle}, kSwaySeconds).Ease(Ease::InOutSine);
        };
        // The random extra delay keeps the cards from swaying in step. The shared id lets
        // TurnWheel stop them all at once.
        Tween::Sequence(card)
            .Append(sway(kCardTilt))
            .Append(sway(-kCardTilt))
            .Append(sway(0))
            .Loops(-1, LoopType::Yoyo)
            .Delay(after + Random::Looks().Range(0.0f, kMostSwayDelay))
            .Id(kSwayTweens);
    }
}

Vec2 LadderOfferEvent::Place(int slot) const {
    // A slot past the end of the list gets the last place, and an empty list gives the origin, so
    // callers need not check the slot against the list.
    return tierPositions.empty() ? Vec2{0, 0} : tierPositions[std::min(size_t(slot), tierPositions.size() - 1)];
}

/// The cards still to come stand in their places: a column, a winding path or around the wheel.
void LadderOfferEvent::PlaceCards() {
    int slot = 0;
    for (const Ref<LadderOfferTier>& card : tiers_) {
        const bool shown = slot < VisibleCards();
        Vec2 place{0, 0};
        switch (layout_) {
            case LadderLayoutKind::Column:
            case LadderLayoutKind::Path: place = Place(slot); break;
            case LadderLayoutKind::Wheel: {
                // Each card stands on the rim, a step further round than the one before; the turning wheel brings
                // the next one to the top.
                const float degrees = float(card->Index()) * -kWheelStep;
                // Angles count counter-clockwise from the right, so 90 is the top. Card 1 gets 135
                // degrees and stands up and to the left of the middle.
                const float angle = glm::radians(90.0f + degrees);
                place = {wheelRadius * std::cos(angle), wheelRadius * std::sin(angle)};
                // Cancels the wheel's own turn, leaving the card at -2 degrees on the screen, one
                // end of its sway.
                card->SceneObject()->SetLocalEuler({0, 0, -kCardTilt - wheel->LocalEuler().z});
                break;
            }
        }
        const Ref<Object> object = card->SceneObject();
        object->SetActive(shown);
        object->SetAnchoredPosition(place);
        ++slot;
    }
}

void LadderOfferEvent::SetIAPPrices() {
    for (const Ref<LadderOfferTier>& card : tiers_) card->SetIAPPrice();
}

void LadderOfferEvent::OnShown() {
    SetIAPPrices();
    if (layout_ != LadderLayoutKind::Wheel) return;
    // On the wheel, the front card is the one to claim, so its lamps alone run.
    for (size_t i = 0; i < tiers_.size(); ++i) tiers_[i]->SetLights(i == 0);
    for (const Ref<Object>& lamp : headerLamps) lamp->SetActive(false);
    // The routine of an earlier opening may still be finishing its cycle, and two of them would
    // fight over the same lamps.
    lamps_.Stop();
    lamps_ = StartRoutine(RunHeaderLamps());
}

Routine LadderOfferEvent::RunHeaderLamps() {
    const int count = int(headerLamps.size());
    // Sets all lamps from a test on the lamp's index. It captures by reference, which holds across
    // the waits because the locals live in the coroutine's frame.
    const auto light = [&](const std::function<bool(int)>& isOn) {
        for (int i = 0; i < count; ++i) headerLamps[size_t(i)]->SetActive(isOn(i));
    };
    // The screen is checked once per cycle, so after closing the lamps finish their round first. A
    // count of zero must not enter, as back() needs a lamp.
    while (count > 0 && screen->IsActive()) {
        // A pair of lamps three apart chases along the row...
        for (int i = 0; i <= count + 2; ++i) {
            // With ten lamps, i runs from 0 to 12. At 5 lamps 5 and 2 are lit; at 12 the leader
            // has left the row and lamp 9 alone is lit.
            light([i, count](int lamp) { return (lamp == i && i < count) || (lamp == i - 3 && i - 3 >= 1); });
            co_await Seconds(kLampChaseSeconds);
        }
        headerLamps.back()->SetActive(false);
        co_await Seconds(kLampChaseSeconds);
        // ...then the odd and the even lamps blink in turn, three times.
        for (int step = 0; step < 6; ++step) {
            light([step](int lamp) { return lamp % 2 == (step % 2 == 0 ? 1 : 0); });
            co_await Seconds(kLampBlinkSeconds);
        }
        light([](int) { return false; });
    }
}

// Remembers the tapped tier, because a paid claim is finished later by the purchase event. The
// shop is given the order here, and HandleClaim, which grants rewards, runs for free tiers alone.
void LadderOfferEvent::ClaimOffer(Ref<LadderOfferTier> tier) {
    claimedTier_ = tier;
    if (!tier->Data().IsFree()) {
        const auto shop = Service<IAPManager>();
        // Subscribes on the first paid claim and just once; a second subscription would handle
        // each sale twice.
        if (!subscribed_) {
            subscribed_ = true;
            shop->OnPurchaseProductSuccess.Add(this, &LadderOfferEvent::OnIAPProductPurchased);
        }
        shop->BuyProduct(tier->Data().ProductID, ForcedPopup() ? "session_start" : "main_menu_button", TrackID());
        return;
    }
    // The rewards are granted before OnOfferClaimed moves the saved tier on.
    HandleClaim(tier->Data());
    OnOfferClaimed(tier);
    TrackLadderOfferTierClaimed(TrackID(), tier->Data().ProductID, tier->Index(), ForcedPopup());
    claimedTier_ = {};
}

void LadderOfferEvent::OnIAPProductPurchased(const std::string& productId, bool restored) {
    // Only the purchase that this ladder started claims its tier, never another sale of the same pack.
    if (restored || !claimedTier_ || productId != claimedTier_->Data().ProductID) return;
    // The same product can be sold elsewhere while this tier is remembered, so the offer that made
    // the sale has to match as well as the product.
    if (Service<IAPManager>()->SaleOffer() != TrackID()) return;
    // Emptying claimedTier_ at once means that a repeated event for this product no longer finds a
    // tier to claim.
    const Ref<LadderOfferTier> tier = std::exchange(claimedTier_, {});
    OnOfferClaimed(tier);
    TrackLadderOfferTierClaimed(TrackID(), tier->Data().ProductID, tier->Index(), ForcedPopup());
}

// Grants a free tier under its own id, so each tier can be told apart in the wallet's records.
void LadderOfferEvent::HandleClaim(const LadderOfferTierData& tier) const {
    const GrantPlace place{WalletUpdateReason::ladder_offer, "ladder_offer_" + tier.ProductID, tier.ProductID, true,
                           true};
    GrantRewards(FreeRewards(tier), place);
    Log::Info("[LADDER OFFER] Claimed {}", tier.ProductID);
}

void LadderOfferEvent::OnOfferClaimed(Ref<LadderOfferTier> tier) {
    // The ladder moves on in the frame of the claim; the animation only follows.
    canClose_ = false;
    // Progress is saved before any animation starts, so closing the game in the middle of one does
    // not offer the tier again.
    const int next = GetCurrentTier() + 1;
    LadderOfferPrefs::SetLadderOfferCurrentTier(type_, next);
    tier->SetClaimed();
    // After the last tier next equals TierCount, for example 5 of 5. The event hides the home
    // button, while the screen stays open until the player closes it.
    if (next >= TierCount()) {
        Hub().OnLadderOfferCompleted.Raise();
        TrackLadderOfferAllTiersClaimed(TrackID());
    }
    StartRoutine(AnimateClaim(tier));
}

Routine LadderOfferEvent::AnimateClaim(Ref<LadderOfferTier> tier) {
    const auto position = std::ranges::find(tiers_, tier);
    // With ten tiers, claiming index 6 still slides the cards, as four were left, and claiming 7
    // does not, as three were. OnInitializeTiers uses the same limit, so a reopened column looks
    // the same.
    const bool lastThree = layout_ == LadderLayoutKind::Column && TierCount() - tier->Index() <= kColumnCards;
    if (lastThree) {
        // The card after the claimed one opens in place. The final card has none after it, and a
        // card that is not in the list opens nothing.
        if (position != tiers_.end() && std::next(position) != tiers_.end()) (*std::next(position))->SetUnlocked();
        canClose_ = true;
        co_return;
    }
    if (layout_ == LadderLayoutKind::Wheel) {
        co_await TurnWheel(tier);
        co_return;
    }
    co_await SlideCards(tier);
}

// Removes the claimed card, moves the others up a place and brings in the next hidden one. The
// close button stays blocked until the end.
Routine LadderOfferEvent::SlideCards(Ref<LadderOfferTier> tier) {
    tier->PlayRewardFlyAnimation(screen);
    co_await Seconds(kLeaveAfter);
    co_await Tween::Scale(tier->SceneObject(), 0, kLeaveSeconds).Ease(Ease::OutSine);
    tier->SceneObject()->SetActive(false);
    // The card leaves the list before the moves begin, so that slot 0 below is already the next
    // tier.
    std::erase(tiers_, tier);
    const int visible = VisibleCards();
    // On the path five cards move up, slots 0 to 4, and the sixth place is left for the card that
    // grows in below.
    for (int slot = 0; slot < visible - 1 && slot < int(tiers_.size()); ++slot) {
        // Moves are not awaited: one starts every 0.15 seconds and takes 0.25, so neighbours
        // overlap and the row ripples upwards.
        co_await Seconds(kCardStepSeconds);
        const Ref<LadderOfferTier> card = tiers_[size_t(slot)];
        const Tween move =
            Tween::LocalMove(card->SceneObject(), Vec3(Place(slot), 0), kCardMoveSeconds).Ease(Ease::OutSine);
        // The next card opens as it reaches the first place.
        if (slot == 0)
            move.OnComplete([card] {
                if (card) card->SetUnlocked();
            });
    }
    // Near the end of the ladder fewer cards than places remain, and the last places then stay
    // empty.
    if (int(tiers_.size()) >= visible) {
        const Ref<Object> added = tiers_[size_t(visible - 1)]->SceneObject();
        // Placed and scaled to zero before it is activated, so it does not flash at full size or
        // in its old place.
        added->SetAnchoredPosition(Place(visible - 1));
        added->SetLocalScale(0);
        added->SetActive(true);
        Tween::Scale(added, 1, kCardMoveSeconds).Delay(kCardStepSeconds).Ease(Ease::OutSine);
    }
    canClose_ = true;
}

// The wheel turns one step while its cards hold upright on the screen, shake, and swing to rest; the next card
// comes to the top and a new one grows in at the last place.
Routine LadderOfferEvent::TurnWheel(Ref<LadderOfferTier> tier) {
    // Pairs of angle and seconds for the final swing, 1.3 seconds in total. The waits below are
    // tuned to these times and to the 1.5 seconds of the turn, so changing one means checking the
    // others.
    constexpr float kSettle[][2] = {{5, 0.15f}, {-5.5f, 0.3f}, {1.3f, 0.25f}, {-1, 0.3f}, {0, 0.3f}};
    tier->SetLights(false);
    tier->ControlButtonOutlineParticle(false);
    tier->PlayRewardFlyAnimation(screen);
    co_await Seconds(0.3f);
    // A copy of the visible cards, the claimed one included, because tiers_ changes later while
    // these cards are still in motion.
    const std::vector<Ref<LadderOfferTier>> cards(tiers_.begin(),
                                                  tiers_.begin() + std::min<ptrdiff_t>(tiers_.size(), kWheelCards));
    Tween::LocalRotate(wheel, {0, 0, wheel->LocalEuler().z + kWheelStep}, 1.5f).Ease(Ease::InOutSine);
    for (const Ref<LadderOfferTier>& card : cards) {
        // Rotate works on the angle on the screen, unlike the LocalRotate of the sway, so the
        // cards stay upright while the wheel turns beneath them.
        Tween::Rotate(card->SceneObject(), {0, 0, -kCardTilt}, 0.3f).Ease(Ease::InSine);
    }
    co_await Seconds(0.3f);
    Tween::KillId(kSwayTweens);
    for (const Ref<LadderOfferTier>& card : cards) {
        // A swing of a hundredth of a degree that keeps setting the screen angle while the wheel
        // turns. It loops forever, so it has to be killed by its id before the final swing takes
        // over.
        Tween::Rotate(card->SceneObject(), {0, 0, -kCardTilt - 0.01f}, 0.1f)
            .Ease(Ease::Linear)
            .Loops(-1, LoopType::Yoyo)
            .Id(kJitterTweens);
    }
    co_await Seconds(0.5f);
    Tween::KillId(kJitterTweens);
    float settling = 0;
    for (const auto& [degrees, seconds] : kSettle) settling += seconds;
    for (const Ref<LadderOfferTier>& card : cards) {
        const Tween settle = Tween::Sequence(card->SceneObject());
        for (const auto& [degrees, seconds] : kSettle) {
            // The first leg starts from rest and eases out; the later legs swing through and ease
            // at both ends.
            settle.Append(Tween::Rotate(card->SceneObject(), {0, 0, degrees}, seconds)
                              .Ease(degrees == kSettle[0][0] ? Ease::OutSine : Ease::InOutSine));
        }
    }
    co_await Seconds(0.5f);

    // Once the claimed card is out, the front of the list is the next tier. It may be empty after
    // the last tier.
    std::erase(tiers_, tier);
    if (!tiers_.empty()) {
        tiers_.front()->SetUnlocked();
        tiers_.front()->SetLights(true);
    }
    co_await Seconds(0.5f);
    // Index 3 is the fourth card, hidden until now because the wheel shows four.
    if (tiers_.size() >= size_t(kWheelCards)) {
        const Ref<Object> added = tiers_[kWheelCards - 1]->SceneObject();
        // The turn ended 0.3 seconds ago, 1.8 seconds having passed since it began, so the wheel's
        // angle is final and the new card stands upright.
        added->SetLocalEuler({0, 0, -wheel->LocalEuler().z});
        added->SetLocalScale(0);
        added->SetActive(true);
        Tween::Scale(added, 1, 0.5f).Ease(Ease::InOutSine);
        tiers_[kWheelCards - 1]->SetIAPPrice();
    }
    Tween::Scale(tier->SceneObject(), 0, 0.5f).Ease(Ease::InOutSine).OnComplete([card = tier->SceneObject()] {
        if (card) card->SetActive(false);
    });
    // The new sway waits for the swing to end, which began a second ago.
    SwayCards(std::max(settling - 1.0f, 0.0f));
    co_await Seconds(0.5f);
    canClose_ = true;
}

void LadderOfferEvent::OnCloseButtonClicked() {
    // Taps are ignored while a claim is being animated; each way through AnimateClaim sets the
    // flag again.
    if (!canClose_) return;
    manager_->HidePanel();
}

// Closes the screen even during a claim. The flag makes IsAvailable(true) refuse the ladder from
// here on, and the event takes the button off the home screen.
void LadderOfferEvent::OnEventOver() {
    manager_->HidePanel();
    timeFinished_ = true;
    Hub().OnLadderOfferCompleted.Raise();
}

// The manager

void LadderOfferStep::OnCreate() {
    ServiceLocator::Add<LadderOfferStep>(this);
}

void LadderOfferStep::Start() {
    Hub().OnLaunchPadVisible.Add(this, [this](bool isVisible) {
        if (!isVisible) {
            ShowButton(false);
            Hub().OnLadderOfferShown.Raise(false, false);
            return;
        }
        // Reset at each return to the launchpad, so the button ignores taps until the startup
        // steps have run again.
        allLaunchpadStepsCompleted_ = false;
        if (!activeOfferPanel_) return;
        // Asked with the timeout, because the window may have closed while the player was away
        // from the launchpad.
        const bool shown = IsAvailable(true);
        ShowButton(shown);
        Hub().OnLadderOfferShown.Raise(shown, false);
    });
    Hub().OnAllLaunchpadStepsCompleted.Add(this, [this] { allLaunchpadStepsCompleted_ = true; });
    // The store may become ready after the cards were built, so their prices are written again
    // then.
    Service<IAPManager>()->OnAPIInitialized.Add(this, [this] {
        if (activeOfferPanel_) activeOfferPanel_->SetIAPPrices();
    });
    home->OnTap([this] { return OnMainButtonClicked(); });
    StartRoutine(Initialization());
}

Routine LadderOfferStep::Initialization() {
    // Choosing earlier could pick a later panel merely because the first one had not finished
    // loading.
    co_await Until([this] {
        return std::ranges::all_of(offerPanels,
                                   [](const Ref<LadderOfferEvent>& panel) { return panel->IsInitialized(); });
    });
    for (const Ref<LadderOfferEvent>& panel : offerPanels) {
        // The first panel that qualifies wins, so the order of offerPanels decides when two events
        // run together.
        if (panel->Entry() && panel->Entry()->IsActive && panel->IsWindowOpen()) {
            activeOfferPanel_ = panel;
            break;
        }
    }
    if (!activeOfferPanel_) {
        ShowButton(false);
        mainPanel->SetActive(false);
    } else {
        Hub().OnLadderOfferCompleted.Add(this, &LadderOfferStep::OnLadderOfferCompleted);
        activeOfferPanel_->Initialize(this);
        // The button's only season is the path's Fourth of July; the wheel has a look of its own.
        const bool wheelRuns = activeOfferPanel_->Layout() == LadderLayoutKind::Wheel;
        const bool july4th =
            activeOfferPanel_->Layout() == LadderLayoutKind::Path && LadderOfferConfig::July4thZigZagLadderActive();
        const LadderOfferSkin skin = july4th ? LadderOfferSkin::July4th : LadderOfferSkin::Default;
        for (const LadderSkinLook& look : mainButtonSkins) look.BG->SetActive(!wheelRuns && look.ID == skin);
        wheelLadderBG->SetActive(wheelRuns);
        const bool shown = IsAvailable(false);
        ShowButton(shown);
        Hub().OnLadderOfferShown.Raise(shown, false);
        remainingTime->Initialize(activeOfferPanel_->Entry()->UseLocalTime);
        // No callback is needed here, since the panel's own countdown handles the end. The name
        // differs from the panel's so that the two countdowns stay separate.
        remainingTime->SetEndTime("ladder_offer_main" + ToString(activeOfferPanel_->LadderType()),
                                  activeOfferPanel_->EndDate(), nullptr);
    }
    // The launchpad waits a few frames more, for the screen's layout to settle.
    for (int frame = 0; frame < kPanelSettleFrames; ++frame) co_await EndOfFrame();
    // Set also when no ladder runs; otherwise WaitForCompleted would wait forever and hold up the
    // launchpad's chain.
    initialized_ = true;
}

bool LadderOfferStep::IsActivePanelWheel() const {
    return activeOfferPanel_ && activeOfferPanel_->LadderType() == RemoteEventType::LadderOffer_Wheel;
}

// The level must reach 2 as well as the event's StartLevel, so a StartLevel of 0 still keeps level
// 1 out. With withTimeOut a ladder whose time ran out in this session is refused too.
bool LadderOfferStep::IsAvailable(bool withTimeOut) const {
    if (!activeOfferPanel_ || !activeOfferPanel_->Data()) return false;
    const int level = CurrentLevel();
    if (level < 2 || level < activeOfferPanel_->Entry()->StartLevel) return false;
    if (activeOfferPanel_->GetCurrentTier() >= activeOfferPanel_->TierCount()) return false;
    return !withTimeOut || !activeOfferPanel_->IsTimeFinished();
}

void LadderOfferStep::ShowButton(bool shown) {
    // Once shown, the button asks again whether the ladder is there when a full-screen event closes.
    if (shown) return home->Run({.wanted = [this] { return IsAvailable(true); }});
    home->SceneObject()->SetActive(false);
}

Routine LadderOfferStep::WaitForCompleted() {
    co_await Until([this] { return initialized_; });
    // A chain started again while the screen is open waits for it, so that nothing opens over it.
    co_await Until([this] { return !mainPanel->IsActiveSelf(); });
    // The popup opens by itself once at most in this object's life. ShowUnlessSuppressed comes
    // last, so it is not asked when the ladder would not open anyway.
    if (!IsAvailable(false) || forcelanded_ || !SessionStartPopups::ShowUnlessSuppressed()) co_return;
    forcelanded_ = true;
    // Cleared before the panel opens, since HidePanel sets it and the wait below depends on it.
    panelClosed_ = false;
    ShowPanel(true);
    co_await Until([this] { return panelClosed_; });
}

void LadderOfferStep::ShowPanel(bool forced) {
    // Kept until the next opening, because purchases, claims and the closing report all state
    // whether the popup was forced.
    forcedPopup_ = forced;
    mainPanel->SetActive(true);
    for (const Ref<LadderOfferEvent>& panel : offerPanels) panel->screen->SetActive(panel == activeOfferPanel_);
    // Comes after the screen is active: the header lamps check that at once and would otherwise
    // stop before their first round.
    activeOfferPanel_->OnShown();
    TrackLadderOfferShown(activeOfferPanel_->TrackID(), forced);
}

void LadderOfferStep::HidePanel() {
    TrackLadderOfferClosed(forcedPopup_);
    mainPanel->SetActive(false);
    // Releases WaitForCompleted, so the launchpad's next step can start.
    panelClosed_ = true;
}

// Returns whether the tap opened the screen. Until the launchpad's steps are done it does not, so
// the ladder cannot open over another popup.
bool LadderOfferStep::OnMainButtonClicked() {
    if (!allLaunchpadStepsCompleted_ || !activeOfferPanel_) return false;
    TrackLadderOfferTapped();
    ShowPanel(false);
    return true;
}

void LadderOfferStep::OnLadderOfferCompleted() {
    ShowButton(false);
    // The second argument is true here alone, which tells listeners that the ladder ended and is
    // not just hidden for now.
    Hub().OnLadderOfferShown.Raise(false, true);
}

}  // namespace game
