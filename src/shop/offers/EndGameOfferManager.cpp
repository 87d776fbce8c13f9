/*
 * Runs a carousel of purchase pages inside a popup. ShowOffers builds the pages on first use, then
 * at each opening refreshes them, decides which are visible, recounts them and starts the
 * automatic paging. A page turns its product id and the player's segment into the product it sells
 * and the rewards it displays, and the manager reads those rewards back to hide pages with locked
 * boosters. Purchase results come from the shared IAPManager events, so pages and manager compare
 * product ids before acting. HideOffersWith does nothing until ShowOffers has built the carousel,
 * and after a change of visibility CalculatePageCount must run to keep dots and paging in step.
 */
#include "shop/offers/EndGameOfferManager.h"

#include "aids/boosters/BoostersManager.h"
#include "art/Kit.h"
#include "board/progression/ILevelBasedGameplayAPI.h"
#include "core/analytics/ITrackAPI.h"
#include "core/config/RemoteValues.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "core/run/Run.h"
#include "core/time/TamsikTime.h"
#include "core/wallet/IWalletAPI.h"
#include "core/widgets/ScrollRectSnapHelper.h"
#include "flow/rewards/RewardUI.h"
#include "shop/catalogue/IAPManager.h"
#include "shop/catalogue/IAPSegmentManager.h"
#include "shop/offers/EGOConfig.h"
#include "shop/offers/IAPOfferManager.h"
#include "shop/offers/OfferPrefs.h"
#include "shop/screen/IAPShopMediator.h"

namespace game {
namespace {

constexpr const char* kStarterBundle = "vantor_starterbundle";
constexpr const char* kCountdownTween = "special_offer_countdown";
constexpr float kAfterPurchaseSeconds = 0.1f;
constexpr float kNarrowBoosters = 250;
constexpr float kWideBoosters = 550;
constexpr float kDotSnapSeconds = 0.5f;

// The offer id finds the remote record of the season; the default product is sold while no record
// has that id.
struct SeasonalEntry {
    const char* offerId;
    const char* defaultProductId;
};

// Build pairs this table with seasonalViews by index, so an entry added or moved here needs its
// view at the same position.
const SeasonalEntry kSeasonal[] = {
    {"thanksgiving_offer", "vantor_thanksgivingoffer"},
    {"black_friday_offer", "vantor_blackfridayoffer"},
    {"cyber_monday_offer", "vantor_cybermondayoffer"},
    {"christmas_delivery_offer", "vantor_christmasoffer"},
    {"christmas_market_offer", "vantor_xmasmarketoffer"},
    {"santas_sale_offer", "vantor_santasoffer"},
    {"lunar_new_year_offer", "vantor_lunaroffer"},
    {"valentines_day_offer", "vantor_valentinesdayoffer"},
    {"stpatricks_day_offer", "vantor_stpatricksdayoffer"},
    {"easter_offer", "vantor_easteroffer"},
    {"surfers_offer", "vantor_surfersoffer"},
    {"golden_hour_offer", "vantor_goldenhouroffer"},
};

// An empty segment becomes NONE_SEGMENT, so a player without one compares equal to the value kept
// in lastPlayerSegment_ and the page is not rebuilt for nothing.
std::string Segment() {
    const std::string& segment = Service<IAPSegmentManager>()->PlayerSegment();
    return segment.empty() ? IAPSegmentManager::NONE_SEGMENT : segment;
}

/// The timed offer's record that sells this product, if the timed offers run.
const IAPOfferData* TimedOfferSelling(const std::string& productId) {
    // GetProductID yields only the first id of a comma-separated list, so a record for "a,b" is
    // found by "a" and not by "b".
    for (const IAPOfferData& data : Service<IAPOfferManager>()->RemoteOfferDatas()) {
        if (data.GetProductID() == productId) return &data;
    }
    return nullptr;
}

// With a record whose ID is "easter_offer" and whose products are "a,b" the result is "a"; with no
// such record it is the table's default.
std::string OfferDefaultProductID(const std::string& offerId, const std::string& defaultProductId) {
    for (const IAPOfferData& data : Service<IAPOfferManager>()->RemoteOfferDatas()) {
        if (data.ID == offerId) return data.GetProductID();
    }
    return defaultProductId;
}

}  // namespace

// A page

void EndGameOfferView::Initialize(Ref<EndGameOfferManager> manager, const std::string& productID, bool isOutOfLives) {
    manager_ = manager;
    productID_ = productID;
    isOutOfLives_ = isOutOfLives;
    buyButton->SceneObject()->SetName(fmt::format("EGOBuy_{}", productID));
    // Clearing first keeps a repeated Initialize from making one tap buy twice.
    buyButton->onClick.Clear();
    buyButton->onClick.Add(this, &EndGameOfferView::OnBuyButtonClicked);
    // The store outlives one call of Initialize, so the flag keeps a page from listening twice and
    // handling one purchase two times.
    if (!subscribed_) {
        subscribed_ = true;
        const auto shop = Service<IAPManager>();
        shop->OnPurchaseProductSuccess.Add(this, [this](std::string productId, bool) { HandleSuccess(productId); });
        shop->OnPurchaseProductFailed.Add(this,
                                          [this](std::string productId, std::string) { HandleFailure(productId); });
    }
    OnPlayerSegmentChanged(Segment());
}

void EndGameOfferView::OnDestroy() {
    // The handlers capture this as a plain pointer and must be gone before the page is. A null
    // shop has nothing left to remove them from.
    if (const auto shop = Service<IAPManager>()) {
        shop->OnPurchaseProductSuccess.RemoveAll(this);
        shop->OnPurchaseProductFailed.RemoveAll(this);
    }
}

// Rebuilds the whole page for a segment. It starts from productID_, which stays as Initialize set
// it, so a second change of segment does not build on the product chosen for the first.
void EndGameOfferView::OnPlayerSegmentChanged(const std::string& segment) {
    SetSingleCoin(false);
    lastPlayerSegment_ = segment;
    currentProductID_ = productID_;
    // If a timed offer's first product is this page's product, the segment may swap it: page "p1",
    // with a record that maps segment "X" to "p3", sells "p3" to players in "X" and "p1" to those
    // in segments without an entry.
    if (const IAPOfferData* offer = TimedOfferSelling(currentProductID_))
        currentProductID_ = offer->ProductFor(segment);
    const ProductConfig* product = Service<IAPManager>()->GetProductConfig(currentProductID_);
    // For an unknown product the method ends here, with the segment and current product already
    // updated but the rewards and texts as they were.
    if (!product) return;

    using enum RewardUIType;
    boosterRewards_.clear();
    // The coin entry is always first, even at zero coins. The insertion at begin() + 1 and the
    // size checks below count on it.
    allRewards_ = {{Coin, product->Coins}};
    // Page layouts differ, so the widgets tested for null here and below are optional.
    if (coinImage) coinImage->sprite = IAPShopMediator::GetCoinSpriteForShop(product->Coins);
    if (bundleName) bundleName->SetText(product->BundleName);
    if (coinAmount) coinAmount->SetText(std::to_string(product->Coins));
    if (price) price->SetText(Service<IAPManager>()->GetProductLocalizedPrice(currentProductID_));

    // Rewards go into two lists: allRewards_ describes the pack for filtering and layout, while
    // boosterRewards_ is what the booster widgets display.
    if (!boosters.empty()) {
        for (const auto& [type, amount] : {std::pair{AddSlotBooster, product->Slots},
                                           {UndoBooster, product->Undo},
                                           {PickPassengerBooster, product->PickPassenger},
                                           {DoubleBusBooster, product->DoubleBus},
                                           {MultiplyRewards, product->MultiplyRewards}}) {
            if (amount <= 0) continue;
            allRewards_.push_back({type, amount});
            boosterRewards_.push_back({type, amount});
        }
    }
    // Equal amounts of undo, slots and passenger picks fold into one bundle entry if the pack also
    // has unlimited lives or a reward multiplier. Amounts 2, 2, 2 with lives become a single
    // bundle of 2; amounts 2, 2, 1 stay separate.
    const bool collapses = product->Undo > 0 && product->Undo == product->Slots &&
                           product->Undo == product->PickPassenger &&
                           (product->UnlimitedLives > 0 || product->MultiplyRewards > 0);
    if (collapses) {
        const bool four = product->DoubleBus > 0;
        for (std::vector<OfferReward>* list : {&allRewards_, &boosterRewards_}) {
            std::erase_if(*list, [four](const OfferReward& reward) {
                return reward.type == UndoBooster || reward.type == AddSlotBooster ||
                       reward.type == PickPassengerBooster || (four && reward.type == DoubleBusBooster);
            });
            // The bundle goes behind the coin entry in allRewards_ but to the very front of
            // boosterRewards_, which has no coin entry.
            const auto first = list == &allRewards_ ? list->begin() + 1 : list->begin();
            list->insert(first, {four ? BoosterBundle4 : BoosterBundle, product->Undo});
        }
    }

    // Lives get their own widget only beside coins and exactly one other reward. Coins, a bundle
    // of 2 and lives give size 2 here, so lives stand apart; a multiplier as well makes it 3, and
    // lives join the booster row. This must be decided before lives are appended below.
    const bool livesApart = product->UnlimitedLives > 0 && allRewards_.size() == 2;
    if (livesContent) livesContent->SetActive(livesApart);
    if (lives && livesApart) lives->SetRewardUI(UnlimitedLives, product->UnlimitedLives);
    if (!boosters.empty()) {
        // The booster row gives up width when the lives widget stands next to it.
        ui::Node(boosterContent).Size(livesApart ? kNarrowBoosters : kWideBoosters, boosterContent->Size().y);
        if (!livesApart && product->UnlimitedLives > 0) {
            allRewards_.push_back({UnlimitedLives, product->UnlimitedLives});
            boosterRewards_.push_back({UnlimitedLives, product->UnlimitedLives});
        }
        // A widget that this pack leaves empty must not keep another pack's picture.
        for (const Ref<RewardUI>& widget : boosters) widget->SetActive(false);
        for (size_t i = 0; i < boosterRewards_.size() && i < boosters.size(); ++i) {
            boosters[i]->Initialize();
            boosters[i]->SetRewardUI(boosterRewards_[i].type, boosterRewards_[i].amount);
            boosters[i]->SetActive(true);
        }
    }
    // Only the coin entry is left, so the page switches to its coins-only look. The
    // SetSingleCoin(false) at the top undoes this when a later product has more to show.
    if (allRewards_.size() == 1) SetSingleCoin(true);
    if (singleCoinAmount) singleCoinAmount->SetText(std::to_string(product->Coins));
}

void EndGameOfferView::SetSingleCoin(bool single) {
    for (const Ref<Object>& part : {uiParticle, boosterContent, livesContent}) {
        if (part) part->SetActive(!single);
    }
    if (coinImage) coinImage->SetActive(!single);
    if (singleCoinObj) singleCoinObj->SetActive(single);
}

void EndGameOfferView::OnShown() {
    // The segment may have changed while the popup was closed; the page is rebuilt only if it did.
    if (const std::string segment = Segment(); segment != lastPlayerSegment_) OnPlayerSegmentChanged(segment);
    // Prices arrive once the store has started.
    if (price) price->SetText(Service<IAPManager>()->GetProductLocalizedPrice(currentProductID_));
    RefreshTag();
    // A tap left from an earlier showing no longer claims a purchase result.
    isBuyButtonClicked_ = false;
    buyButton->SetInteractable(true);
}

// Shows how many purchases remain: with a maximum of 3 and 1 bought, the text is "AVAILABLE 2/3".
// A seasonal page without a matching record gets a maximum of 0 and hides the tag. Pages that are
// neither seasonal nor the starter bundle keep their tag as it was.
void EndGameOfferView::RefreshTag() {
    if (!specialOfferTag) return;
    if (currentProductID_ == kStarterBundle) {
        const int max = RemoteValues::StarterBundleMaxBuyCount();
        specialOfferTag->SetActive(true);
        specialOfferTagText->SetText(fmt::format("AVAILABLE {}/{}", max - OfferPrefs::GetStarterBundleBuyCount(), max));
    } else if (manager_->IsSpecialOfferView(this)) {
        const auto [current, max] = manager_->GetOfferCurrentAndMaxBuyCount(productID_);
        specialOfferTag->SetActive(max > 0);
        specialOfferTagText->SetText(fmt::format("AVAILABLE {}/{}", max - current, max));
    }
}

void EndGameOfferView::OnBuyButtonClicked() {
    // Set before the purchase starts, because the result handlers ignore a result that arrives
    // while the flag is false.
    isBuyButtonClicked_ = true;
    OnBuyButton();
}

void EndGameOfferView::OnBuyButton() {
    const std::string source = isOutOfLives_ ? "out_of_lives" : "ego";
    Service<IAPManager>()->BuyProduct(currentProductID_, source);
    Service<ITrackAPI>()->ProductTapped(currentProductID_, source);
}

void EndGameOfferView::HandleSuccess(const std::string& productId) {
    // A purchase of any product can move the player to another segment, so this check precedes the
    // product test. The segment is read after a short delay, and the page may be destroyed by
    // then, hence the test of self.
    Run::After(kAfterPurchaseSeconds, [self = Ref<EndGameOfferView>(this)] {
        if (self && Segment() != self->lastPlayerSegment_) self->OnPlayerSegmentChanged(Segment());
    });
    // The same product can be bought elsewhere; only a tap on this page counts as its own sale.
    if (productId != currentProductID_ || !isBuyButtonClicked_) return;
    PurchaseSuccess();
    RefreshTag();
    isBuyButtonClicked_ = false;
}

void EndGameOfferView::HandleFailure(const std::string& productId) {
    // When KeepsTapOnFailure is true the tap stays valid and PurchaseFailed is not called, so a
    // later success still counts for this page.
    if (productId != currentProductID_ || !isBuyButtonClicked_ || KeepsTapOnFailure()) return;
    isBuyButtonClicked_ = false;
    PurchaseFailed();
}

// The countdown page

std::string SpecialEndGameOfferView::TimeText(float seconds) {
    // 125 seconds give "2m 5s", 60 give "1m 0s" and 59 give "59s".
    const int minutes = int(std::floor(seconds / 60));
    const int rest = int(std::floor(seconds - float(minutes) * 60));
    return minutes > 0 ? fmt::format("{}m {}s", minutes, rest) : fmt::format("{}s", rest);
}

// Runs two clocks of the same length: the tween drains the bar and calls onComplete at its end,
// while the routine only writes the remaining time. Pausing, resuming and stopping must therefore
// treat both alike.
void SpecialEndGameOfferView::ShowOffer(Action onComplete) {
    onComplete_ = std::move(onComplete);
    // An earlier countdown must not reach its end and call the new callback.
    countdown_.Kill();
    const float duration = RemoteValues::EGOOfferConfig()->SpecialOfferDuration;
    fillImage->SetFill(1);
    // The callback is moved out before it is called. The manager's callback deactivates this page,
    // OnDisable then clears onComplete_, and a function still stored there would be destroyed
    // while it runs.
    countdown_ = Tween::Value<float>(this, 1, 0, duration, [bar = fillImage](float fill) { bar->SetFill(fill); })
                     .Ease(Ease::Linear)
                     .Id(kCountdownTween)
                     .OnComplete([this] { Call(std::exchange(onComplete_, nullptr)); });
    timerPaused_ = false;
    timerRoutine_.Stop();
    timerRoutine_ = StartRoutine(TimerRoutine());
}

Routine SpecialEndGameOfferView::TimerRoutine() {
    float time = RemoteValues::EGOOfferConfig()->SpecialOfferDuration;
    timerText->SetText(TimeText(time));
    while (time > 0) {
        co_await Seconds(1);
        // While paused the routine keeps waking each second but takes nothing off the time.
        if (timerPaused_) continue;
        time -= 1;
        // A duration that is not whole ends below zero: 2.5 goes to 1.5, 0.5 and -0.5, and the
        // last is shown as "0s".
        timerText->SetText(TimeText(std::max(time, 0.0f)));
    }
}

// The countdown stands still while the store handles the purchase; PurchaseFailed sets it going
// again and PurchaseSuccess ends it.
void SpecialEndGameOfferView::OnBuyButton() {
    EndGameOfferView::OnBuyButton();
    countdown_.Pause();
    timerPaused_ = true;
}

void SpecialEndGameOfferView::PurchaseFailed() {
    countdown_.Resume();
    timerPaused_ = false;
}

// A sale ends the page early through the same callback as the countdown's end, which lets the
// manager hide it and return to the first page.
void SpecialEndGameOfferView::PurchaseSuccess() {
    countdown_.Kill();
    timerRoutine_.Stop();
    Call(std::exchange(onComplete_, nullptr));
}

// A page hidden before its time drops the callback without calling it, so a closed popup's
// carousel is not moved later.
void SpecialEndGameOfferView::OnDisable() {
    Stop();
}

void SpecialEndGameOfferView::Stop() {
    onComplete_ = nullptr;
    countdown_.Kill();
    timerRoutine_.Stop();
    timerPaused_ = false;
}

// The carousel

std::vector<std::string> EndGameOfferManager::SeasonalDefaultProductIDs() {
    std::vector<std::string> ids;
    for (const SeasonalEntry& entry : kSeasonal) ids.emplace_back(entry.defaultProductId);
    return ids;
}

// Returns false when the configuration turns the carousel off for this kind of popup. initialized_
// then stays false and the next ShowOffers tries again; after a success the pages are kept for
// later openings.
bool EndGameOfferManager::Build(bool isOutOfLives) {
    const auto config = RemoteValues::EGOOfferConfig();
    if (!(isOutOfLives ? config->IsOutOfLivesActive : config->IsActive)) return false;
    // The template fills in the manager's fixed pages, which the steps below use, so it has to run
    // first.
    if (!specialOfferView) Instantiate(fixedPagesTemplate, *this);
    // Drags, dots and automatic paging all report here, which keeps currentPageIndex_ right for
    // the next automatic turn.
    scrollSnapHelper->OnPageSnapped.Add(this, [this](int page) {
        currentPageIndex_ = page;
        UpdateDotsUI();
    });
    scrollSnapHelper->OnDragged.Add(this, &EndGameOfferManager::RestartAutoScroll);

    std::vector<EGOData> offers = config->OfferDatas;
    if (OfferPrefs::GetStarterBundleBuyCount() >= RemoteValues::StarterBundleMaxBuyCount()) {
        if (const auto starter = std::ranges::find(offers, std::string(kStarterBundle), &EGOData::ID);
            starter != offers.end()) {
            offers.erase(starter);
        }
    }
    egoSpecialOfferProperties_.clear();
    // The shorter of table and view list sets the limit. These pages start hidden, and only those
    // named in the configured offers are considered for showing.
    for (size_t i = 0; i < std::size(kSeasonal) && i < seasonalViews.size(); ++i) {
        egoSpecialOfferProperties_.push_back(
            {seasonalViews[i], kSeasonal[i].offerId, kSeasonal[i].defaultProductId,
             OfferDefaultProductID(kSeasonal[i].offerId, kSeasonal[i].defaultProductId)});
        seasonalViews[i]->SetActive(false);
    }

    const int weekday = int(TamsikTime::Instance()->NowTime(true).Weekday());
    for (const EGOData& entry : offers) {
        // The match is on the product sold now, not on the offer id: with a record that sells "x"
        // for the season, the configured entry must be "x" and no longer the table's default.
        const auto seasonal =
            std::ranges::find(egoSpecialOfferProperties_, entry.ID, &EGOSpecialOfferProperties::ProductID);
        if (seasonal != egoSpecialOfferProperties_.end()) {
            seasonal->View->Initialize(this, entry.ID, isOutOfLives);
            // The page must be in offerViews_ before SeasonalVisible is asked, since that answers
            // false for a page not in the list.
            offerViews_.push_back(seasonal->View);
            seasonal->View->SetActive(SeasonalVisible(*seasonal));
            continue;
        }
        // Weekdays limit only the generic pages; seasonal ones have left the loop body above and
        // follow their offer's state.
        if (std::ranges::find(entry.ActiveDays, weekday) == entry.ActiveDays.end()) continue;
        const Ref<EndGameOfferView> view = Instantiate(pageTemplate, pageParent);
        view->SceneObject()->SetName(fmt::format("EGO_{}", entry.ID));
        view->Initialize(this, entry.ID, isOutOfLives);
        view->SetActive(true);
        offerViews_.push_back(view);
    }
    specialOfferView->Initialize(this, config->SpecialOfferData.ID, isOutOfLives);
    offerViews_.push_back(specialOfferView);
    for (const Ref<EndGameOfferView>& view : eventOfferViews) {
        // An event's page sells the event's own product.
        view->Initialize(this, {}, isOutOfLives);
        view->SetActive(view->IsOffered());
        offerViews_.push_back(view);
    }

    // Counts hidden pages too. ShowOffers, the caller, goes on to CalculatePageCount, which brings
    // pages and dots down to the visible ones.
    offerCount_ = int(offerViews_.size());
    scrollSnapHelper->SetPageCount(offerCount_);
    scrollSnapHelper->Initialize();
    CreateDots(offerCount_);
    initialized_ = true;
    return true;
}

// A seasonal page shows only if the configuration lists it, its offer is active and its purchase
// limit is not reached.
bool EndGameOfferManager::SeasonalVisible(const EGOSpecialOfferProperties& entry) const {
    const auto offers = Service<IAPOfferManager>();
    return std::ranges::find(offerViews_, entry.View) != offerViews_.end() && offers->CheckOfferActive(entry.OfferID) &&
           !offers->GetOfferReachedMaxBuyCount(entry.OfferID);
}

// A player is offered no booster that the levels have not introduced yet, nor a bundle while one of them is locked.
void EndGameOfferManager::HideOffersOfLockedBoosters() {
    const auto config = BoostersManager::Config();
    const int level = Service<ILevelBasedGameplayAPI>()->CurrentLevel();
    // The unlock level itself counts as unlocked: with levelUnlock 5, level 4 is locked and level
    // 5 is not.
    const auto locked = [&](BoosterType type) { return level < config->Of(type).levelUnlock; };
    // One list, so that a page hidden for one booster is not shown again for lacking another.
    std::vector<RewardUIType> types;
    if (locked(BoosterType::Undo)) types.push_back(RewardUIType::UndoBooster);
    if (locked(BoosterType::AddSlots)) types.push_back(RewardUIType::AddSlotBooster);
    if (locked(BoosterType::PickPassenger)) types.push_back(RewardUIType::PickPassengerBooster);
    if (!types.empty()) types.insert(types.end(), {RewardUIType::BoosterBundle, RewardUIType::BoosterBundle4});
    HideOffersWith(types);
}

bool EndGameOfferManager::ShowsWhenOutOfLives() const {
    return RemoteValues::EGOOfferConfig()->IsOutOfLivesActive;
}

void EndGameOfferManager::ShowOffers(const Target& failedPopup, int keepPlayingCost, bool isOutOfLives) {
    if (!initialized_ && !Build(isOutOfLives)) {
        SetActive(false);
        return;
    }
    SetActive(true);
    failedPopupView_ = failedPopup;
    isOutOfLives_ = isOutOfLives;
    for (const Ref<EndGameOfferView>& view : offerViews_) view->OnShown();
    const auto shop = Service<IAPManager>();
    // ShowOffers runs at every opening, so the old subscription is removed to keep a single one.
    shop->OnPurchaseProductSuccess.RemoveAll(this);
    shop->OnPurchaseProductSuccess.Add(this,
                                       [this](std::string productId, bool) { OnPurchaseProductSuccess(productId); });
    for (const Ref<EndGameOfferView>& view : eventOfferViews) view->SetActive(view->IsOffered());
    // This can show again a seasonal page that the booster filter hid, so the filter has to be
    // applied after ShowOffers.
    for (const EGOSpecialOfferProperties& entry : egoSpecialOfferProperties_)
        entry.View->SetActive(SeasonalVisible(entry));

    const auto config = RemoteValues::EGOOfferConfig();
    // A balance equal to the cost is enough: 900 coins against 900 is not short, 899 is.
    const bool shortOfCoins = Service<IWalletAPI>()->GetBalance(Currency::Coins) < keepPlayingCost;
    if (shortOfCoins && config->SpecialOfferActive && Service<ILevelBasedGameplayAPI>()->LevelFailCount() <= 0) {
        specialOfferView->SetActive(true);
        CalculatePageCount();
        // The countdown may end after the carousel is gone, so the callback holds a Ref and tests
        // it. It hides the page first, since the recount must see it inactive before the snap.
        specialOfferView->ShowOffer([self = Ref<EndGameOfferManager>(this)] {
            if (!self) return;
            self->specialOfferView->SetActive(false);
            self->CalculatePageCount();
            self->SnapToFirst();
        });
    } else {
        specialOfferView->SetActive(false);
        CalculatePageCount();
    }
    SnapToFirst();
}

// Stopping the routine before the snap gives the first page a full period on screen.
void EndGameOfferManager::SnapToFirst() {
    autoScrollRoutine_.Stop();
    scrollSnapHelper->SnapSelectedPage(0, 0);
    UpdateDotsUI();
    autoScrollRoutine_ = StartRoutine(AutoScrollRoutine());
}

void EndGameOfferManager::RestartAutoScroll() {
    autoScrollRoutine_.Stop();
    autoScrollRoutine_ = StartRoutine(AutoScrollRoutine());
}

Routine EndGameOfferManager::AutoScrollRoutine() {
    while (SceneObject()->IsActive()) {
        co_await Seconds(RemoteValues::EGOOfferConfig()->OfferChangeDuration);
        const int count = scrollSnapHelper->PageCount();
        int next = currentPageIndex_ + 1;
        if (next >= count) next = 0;
        // With no pages, count - 1 is -1; the max keeps the upper bound at 0, because std::clamp
        // needs bounds in order. With 3 pages, index 2 leads to 3, which wraps to 0 above.
        scrollSnapHelper->SnapSelectedPage(std::clamp(next, 0, std::max(count - 1, 0)));
    }
}

void EndGameOfferManager::HideOffersWith(const std::vector<RewardUIType>& rewardTypes) {
    // An empty list, as from a level where nothing is locked any more, brings back what earlier lists hid.
    if (!initialized_) return;
    for (const Ref<EndGameOfferView>& view : offerViews_) {
        // The countdown and event pages are left to ShowOffers, which sets their visibility by
        // other rules.
        if (view == specialOfferView || std::ranges::find(eventOfferViews, view) != eventOfferViews.end()) continue;
        const bool holds = std::ranges::any_of(rewardTypes, [&](RewardUIType type) {
            return std::ranges::any_of(view->AllRewards(),
                                       [type](const OfferReward& reward) { return reward.type == type; });
        });
        // Only a page visible until now is marked. One already hidden for another reason stays
        // unmarked, so a later call does not bring it back.
        if (holds && view->SceneObject()->IsActiveSelf()) {
            view->SetActive(false);
            view->hiddenByRewards = true;
        } else if (!holds && view->hiddenByRewards) {
            // Only what this filter hid comes back: a sold-out or expired page stays away.
            view->hiddenByRewards = false;
            view->SetActive(true);
        }
    }
    CalculatePageCount();
}

void EndGameOfferManager::CalculatePageCount() {
    // Asks for the page's own active flag, so the count is right even while the popup around it is
    // hidden.
    const int count = int(std::ranges::count_if(
        offerViews_, [](const Ref<EndGameOfferView>& view) { return view->SceneObject()->IsActiveSelf(); }));
    // Dots are rebuilt only when their number changes; CreateDots appends, so the old ones must be
    // cleared first.
    if (count != int(dots_.size())) {
        for (const Ref<Object>& dot : dots_) dot->Destroy();
        dots_.clear();
        CreateDots(count);
    }
    activeOfferCount_ = count;
    scrollSnapHelper->SetPageCount(count);
    UpdateDotsUI();
}

void EndGameOfferManager::CreateDots(int count) {
    for (int i = 0; i < count; ++i) {
        const Ref<Object> dot = Instantiate(dotTemplate, dotParent);
        const Ref<ui::Button> button = dot->Child(0)->Find<ui::Button>();
        button->onClick.Clear();
        // As after a drag, the next page turns by itself a full period after the one chosen.
        button->onClick.Add(this, [this, i] {
            scrollSnapHelper->SnapSelectedPage(i, kDotSnapSeconds);
            RestartAutoScroll();
        });
        dot->SetActive(true);
        dots_.push_back(dot);
    }
}

void EndGameOfferManager::UpdateDotsUI() {
    for (size_t i = 0; i < dots_.size(); ++i) dots_[i]->Child(1)->SetActive(int(i) == currentPageIndex_);
}

void EndGameOfferManager::HideFailedPopupView() {
    if (failedPopupView_) failedPopupView_->SetActive(false);
}

// Tests for the seasonal pages, not for specialOfferView.
bool EndGameOfferManager::IsSpecialOfferView(const Ref<EndGameOfferView>& view) const {
    return std::ranges::find(seasonalViews, view) != seasonalViews.end();
}

std::pair<int, int> EndGameOfferManager::GetOfferCurrentAndMaxBuyCount(const std::string& defaultProductID) const {
    for (const IAPOfferData& data : Service<IAPOfferManager>()->RemoteOfferDatas()) {
        if (data.GetProductID() == defaultProductID) {
            return Service<IAPOfferManager>()->GetOfferCurrentBuyCountAndMaxBuyCount(data.ID);
        }
    }
    // A maximum of 0 tells RefreshTag that no timed offer sells this product.
    return {0, 0};
}

void EndGameOfferManager::OnPurchaseProductSuccess(const std::string& productId) {
    for (const Ref<EndGameOfferView>& view : offerViews_) {
        if (view->CurrentProductID() != kStarterBundle) continue;
        if (productId == kStarterBundle) {
            // With a maximum of 2, the second purchase gives 2 < 2, which is false, and the page
            // goes away.
            view->SetActive(OfferPrefs::GetStarterBundleBuyCount() < RemoteValues::StarterBundleMaxBuyCount());
        }
        break;
    }
    // A purchase may have used up a seasonal offer's limit, so the page that sold it is judged
    // again.
    for (const EGOSpecialOfferProperties& entry : egoSpecialOfferProperties_) {
        if (entry.View->CurrentProductID() == productId) entry.View->SetActive(SeasonalVisible(entry));
    }
    CalculatePageCount();
}

}  // namespace game
