/*
 * Builds today's set of timed offers from the remote record and runs their popups one at a time.
 * Initialize subscribes to the shop and waits for the server time and the player's segment;
 * InitializeManager then filters the ordered offers into activeOffers_ and sets initialized_,
 * which opens the queries and the buttons. ShowOffer either opens a panel as currentPanel_ or
 * appends it to offerQueue_, and HideOffer moves the queue on until it is empty. Purchase counts
 * live in OfferPrefs under an offer's main product, so the panels, the queries and the purchase
 * handler read the same number.
 */
#include "shop/offers/IAPOfferManager.h"

#include "board/progression/ILevelBasedGameplayAPI.h"
#include "core/ads/AdsConfig.h"
#include "core/analytics/ITrackAPI.h"
#include "core/config/DeveloperGate.h"
#include "core/config/RemoteValues.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "core/run/Run.h"
#include "core/time/TamsikTime.h"
#include "flow/launchpad/EventHomeButton.h"
#include "shop/catalogue/IAPManager.h"
#include "shop/catalogue/IAPSegmentManager.h"
#include "shop/offers/IAPOfferButtons.h"
#include "shop/offers/IAPOfferPanel.h"
#include "shop/offers/OfferPrefs.h"
#include "shop/screen/IAPShopMediator.h"

namespace game {
namespace {

constexpr const char* kNoAdsOfferId = "noads";
constexpr float kButtonRefreshSeconds = 0.1f;

// Uses the same clock call as InitializeManager, so that the day stored with a purchase and the
// day it is later compared with agree.
int Today() {
    return TamsikTime::Instance()->NowTime(true).DayOfYear();
}

}  // namespace

void IAPOfferManager::OnCreate() {
    ServiceLocator::Add<IAPOfferManager>(this);
}

void IAPOfferManager::OnDestroy() {
    // Makes the panels drop their shop handlers. A panel's own OnDestroy may repeat the call,
    // which then does nothing.
    for (const OfferPanelProperties& entry : offerPanels) {
        if (entry.Panel) entry.Panel->OnDestroySceneObject();
    }
}

int IAPOfferManager::PurchaseCount(const std::string& mainProductId) {
    return OfferPrefs::GetIAPOfferPurchasedCount(mainProductId);
}

int IAPOfferManager::CurrentLevel() {
    return Service<ILevelBasedGameplayAPI>()->CurrentLevel();
}

void IAPOfferManager::Initialize() {
    config_ = RemoteValues::IAPOfferConfig();
    if (!config_->IsActive) {
        HideButtons();
        return;
    }
    salesButton->OnTap([this] { return OnSalesButtonClick(); });
    // Initialize may run again. Adding the purchase handler twice would count one sale twice.
    if (!subscribed_) {
        subscribed_ = true;
        const auto shop = Service<IAPManager>();
        shop->OnAPIInitialized.Add(this, [this] { StartRoutine(UpdatePricesOnceBuilt()); });
        // The panels add their own handlers later, when InitializeManager sets them up; their
        // availability text reads the count that this handler writes.
        shop->OnPurchaseProductSuccess.Add(
            this, [this](std::string productId, bool) { OnPurchaseProductSuccess(productId); });
        Hub().OnLaunchPadVisible.Add(this, &IAPOfferManager::HandleLaunchPadVisible);
        Hub().OnAllLaunchpadStepsCompleted.Add(this, [this] { allLaunchpadStepsCompleted_ = true; });
    }
    StartRoutine(InitializeOnceReady());
}

Routine IAPOfferManager::InitializeOnceReady() {
    // The server time decides the weekday and the daily reset, and the segment decides which
    // product a panel sells, so building earlier could pick the wrong offers or prices.
    co_await Until([] {
        const auto segments = Service<IAPSegmentManager>();
        return TamsikTime::Instance()->IsResultComplete() && segments->Initialized();
    });
    InitializeManager();
}

void IAPOfferManager::InitializeManager() {
    specialOfferID_ = config_->SpecialOffer;
    const std::string noAds = Service<IAPManager>()->noAdsProductId;
    for (OfferPanelProperties& entry : offerPanels) {
        if (entry.OfferId == kNoAdsOfferId) entry.OfferId = noAds;
    }

    // Works on copies: the ids are rewritten below, while config_ keeps the record as it was read.
    remoteOfferDatas_ = config_->OfferDatas;
    for (IAPOfferData& data : remoteOfferDatas_) {
        if (data.ID != kNoAdsOfferId) continue;
        // Id and product both become the catalogue's product, which is what IsNoAdsOffer compares
        // with.
        data.ID = data.ProductID = noAds;
        // With the limited no-ads config active, the count returns to 0 on each build, so an
        // earlier purchase does not use up MaxBuyCount.
        if (RemoteValues::NoAdsLimitedConfig()->IsActive) OfferPrefs::SetIAPOfferPurchasedCount(noAds, 0);
        break;
    }
    offerOrders_ = config_->Order;
    for (std::string& id : offerOrders_) {
        if (id == kNoAdsOfferId) id = noAds;
    }

    const DateTime now = TamsikTime::Instance()->NowTime(true);
    // Walks the configured order, not the order of the records, so activeOffers_ and the popups
    // opened from it follow that order.
    for (const std::string& id : offerOrders_) {
        const auto data = std::ranges::find(remoteOfferDatas_, id, &IAPOfferData::ID);
        if (data == remoteOfferDatas_.end() || !data->IsActive || data->ProductID.empty()) continue;
        const std::string product = data->GetProductID();
        // An offer of a product that the catalogue lacks would open empty, with a buy button that does nothing.
        if (!Service<IAPManager>()->GetProductConfig(product)) {
            Log::Warning("[IAP] The offer {} sells {}, which the catalogue does not hold; it is left out", data->ID,
                         product);
            continue;
        }
        // A Daily offer bought on day 120 keeps its count through day 120; a build on day 121
        // finds another day stored and sets the count to 0. This has to come before the room test
        // below, or yesterday's purchases would shut the offer out.
        if (data->Purchase() == IAPOfferPurchaseType::Daily &&
            OfferPrefs::GetIAPOfferPurchasedDay(product) != now.DayOfYear()) {
            OfferPrefs::SetIAPOfferPurchasedCount(product, 0);
        }
        // With MaxBuyCount 2, counts 0 and 1 pass and 2 is left out. A MaxBuyCount of 0, the
        // default, keeps the offer out altogether.
        if (PurchaseCount(product) >= data->MaxBuyCount || !data->RunsOn(int(now.Weekday()))) continue;
        const OfferPanelProperties* entry = PanelEntry(data->ID);
        // A panel is set up and listed once, even if its id stands twice in the order or this
        // method runs again.
        if (!entry || std::ranges::find(activeOffers_, entry->Panel) != activeOffers_.end()) continue;
        entry->Panel->Initialize(this, *data);
        activeOffers_.push_back(entry->Panel);
    }

    // Built: the buttons' rules can now be asked.
    initialized_ = true;
    salesButton->Run({.wanted = [this] { return CheckSalesButtonActive(); }});
    if (const auto special =
            std::ranges::find(specialOfferPanelDatas, specialOfferID_, &SpecialOfferPanelData::OfferID);
        special != specialOfferPanelDatas.end()) {
        specialOfferButton->Initialize(this, [this] { ShowSpecialOffer(); }, special->skinID);
    }
    specialOfferButton->home->Run({.wanted = [this] { return CheckSpecialOfferButtonActive(); }});
    specialOfferButton->OnShown();
}

const IAPOfferManager::OfferPanelProperties* IAPOfferManager::PanelEntry(const std::string& offerId) const {
    const auto entry = std::ranges::find(offerPanels, offerId, &OfferPanelProperties::OfferId);
    return entry == offerPanels.end() ? nullptr : &*entry;
}

// The pointer leads into the panel's own copy of the record, not into remoteOfferDatas_. Null
// means that the offer is not among today's.
const IAPOfferData* IAPOfferManager::ActiveOffer(const std::string& offerId) const {
    for (const Ref<IAPOfferPanel>& panel : activeOffers_) {
        if (panel->Data().ID == offerId) return &panel->Data();
    }
    return nullptr;
}

bool IAPOfferManager::IsNoAdsOffer(const IAPOfferData& data) const {
    return data.ID == Service<IAPManager>()->noAdsProductId;
}

bool IAPOfferManager::HasRoom(const IAPOfferData& data) const {
    return PurchaseCount(data.GetProductID()) < data.MaxBuyCount;
}

// Queries

bool IAPOfferManager::CheckOfferActive(const std::string& offerId) const {
    if (!config_ || !config_->IsActive || !initialized_) return false;
    const IAPOfferData* data = ActiveOffer(offerId);
    const int level = CurrentLevel();
    // Level 1 gets no offers, whatever StartLevel says. With StartLevel 5 and EndLevel 10, levels
    // 5 to 9 pass.
    if (!data || level < 2 || !data->InLevelWindow(level)) return false;
    return HasRoom(*data);
}

bool IAPOfferManager::GetOfferReachedMaxBuyCount(const std::string& offerId) const {
    // Before the offers are built the answer is true, as it is for an offer that is not active
    // today.
    if (!config_ || !config_->IsActive || !initialized_) return true;
    const IAPOfferData* data = ActiveOffer(offerId);
    return !data || !HasRoom(*data);
}

std::pair<int, int> IAPOfferManager::GetOfferCurrentBuyCountAndMaxBuyCount(const std::string& offerId) const {
    // Needs no test of initialized_: until the build activeOffers_ is empty and the result is 0
    // and 0.
    if (!config_ || !config_->IsActive) return {0, 0};
    const IAPOfferData* data = ActiveOffer(offerId);
    if (!data) return {0, 0};
    return {PurchaseCount(data->GetProductID()), data->MaxBuyCount};
}

// Buttons

bool IAPOfferManager::CheckSalesButtonActive() const {
    if (!config_ || !config_->IsActive || !initialized_) return false;
    const auto shop = Service<IAPShopMediator>();
    if (shop->InLevel() || shop->IsLevelFinish()) return false;
    const int level = CurrentLevel();
    const bool anyInWindow = level > 1 && std::ranges::any_of(activeOffers_, [&](const Ref<IAPOfferPanel>& panel) {
                                 return panel->Data().ID != specialOfferID_ && panel->Data().InLevelWindow(level);
                             });
    if (!anyInWindow) return false;
    return std::ranges::any_of(activeOffers_, [&](const Ref<IAPOfferPanel>& panel) {
        return !IsNoAdsOffer(panel->Data()) && HasRoom(panel->Data());
    });
}

bool IAPOfferManager::CheckSpecialOfferButtonActive() const {
    if (!config_ || !config_->IsActive || !initialized_) return false;
    const auto shop = Service<IAPShopMediator>();
    if (shop->InLevel() || shop->IsLevelFinish()) return false;
    const IAPOfferData* data = ActiveOffer(specialOfferID_);
    const int level = CurrentLevel();
    return data && level >= 2 && data->InLevelWindow(level) && HasRoom(*data);
}

void IAPOfferManager::RefreshButtons() {
    salesButton->Refresh();
    specialOfferButton->home->Refresh();
}

void IAPOfferManager::HideButtons() {
    salesButton->SceneObject()->SetActive(false);
    if (config_ && config_->IsActive) specialOfferButton->SetActive(false);
}

void IAPOfferManager::HandleLaunchPadVisible(bool isVisible) {
    if (!isVisible) {
        HideButtons();
        return;
    }
    // Taps on the sales button are refused from here until the launchpad reports all its steps
    // done, so they cannot mix with the session-start popups.
    allLaunchpadStepsCompleted_ = false;
    // Before the build there is nothing to refresh; InitializeManager starts the buttons itself.
    if (!initialized_) return;
    RefreshButtons();
    specialOfferButton->OnShown();
}

bool IAPOfferManager::OnSalesButtonClick() {
    if (!allLaunchpadStepsCompleted_ || IsShowingOffers()) return false;
    Service<ITrackAPI>()->TrackSaleButtonTapped();
    const int level = CurrentLevel();
    int shown = 0;
    // Loops over a copy, so that an offer leaving activeOffers_ meanwhile cannot invalidate the
    // iteration. The first panel opens and the following ones queue behind it.
    for (const Ref<IAPOfferPanel>& panel : std::vector(activeOffers_)) {
        const IAPOfferData& data = panel->Data();
        if (shown >= config_->SessionMaxOfferCount) break;
        // The special offer has a button of its own, and the no-ads offer is left to the session
        // start.
        if (level <= 1 || !data.InLevelWindow(level) || IsNoAdsOffer(data) || !HasRoom(data) ||
            data.ID == specialOfferID_) {
            continue;
        }
        ShowOffer(data.ID, false);
        ++shown;
    }
    return true;
}

// The session start

Routine IAPOfferManager::WaitForCompleted() {
    if (!config_ || !config_->IsActive) co_return;
    co_await Until([this] { return initialized_; });
    // A chain started again while popups are open waits for them, so that nothing opens over them.
    co_await Until([this] { return !IsShowingOffers(); });
    // ShowUnlessSuppressed is asked last, when the popups would otherwise open. A refusal leaves
    // forcelanded_ false, so a later run of the step can still show them.
    if (!CheckSalesButtonActive() || forcelanded_ || !SessionStartPopups::ShowUnlessSuppressed()) co_return;
    forcelanded_ = true;
    const int level = CurrentLevel();
    const bool noAdsOwned = Service<IAPManager>()->IsNoAdsPurchased();
    int shown = 0;
    for (const Ref<IAPOfferPanel>& panel : std::vector(activeOffers_)) {
        const IAPOfferData& data = panel->Data();
        if (shown >= config_->SessionMaxOfferCount) break;
        // Unlike the sales button, this pass includes the no-ads offer, unless the player already
        // owns it.
        if (level <= 1 || !data.InLevelWindow(level) || (IsNoAdsOffer(data) && noAdsOwned) || !HasRoom(data)) {
            continue;
        }
        ShowOffer(data.ID, true);
        ++shown;
    }
    // A pass that put nothing on screen has no queue to wait for.
    if (shown == 0) co_return;
    // ShowOffer cleared the flag and HideOffer sets it once the queue is empty, so the launchpad's
    // next step waits for the last popup to close.
    co_await Until([this] { return allOffersShowned_; });
}

// The queue

bool IAPOfferManager::ShowOffer(const std::string& offerId, bool forced) {
    // One flag serves the whole queue: ShowPanel and HideOffer hand the latest caller's value to
    // whichever panel they open or close.
    forcedPopup_ = forced;
    const OfferPanelProperties* entry = PanelEntry(offerId);
    // A panel that was not set up today has nothing to show.
    if (!entry || !entry->Panel->IsInitialized()) return false;
    const auto isEntry = [&](const OfferPanelProperties& queued) { return queued.Panel == entry->Panel; };
    // An offer already open or waiting counts as shown; queueing it again would open the same
    // popup twice.
    if (currentPanel_ == entry->Panel || std::ranges::any_of(offerQueue_, isEntry)) return true;
    allOffersShowned_ = false;
    bgImage->SetActive(true);
    if (currentPanel_) {
        offerQueue_.push_back(*entry);
    } else {
        ShowPanel(entry->Panel);
    }
    return true;
}

void IAPOfferManager::ShowPanel(Ref<IAPOfferPanel> panel) {
    // Set before OnShown runs, so that IsShowingOffers already answers true during that call.
    currentPanel_ = panel;
    panel->SetActive(true);
    panel->OnShown(forcedPopup_);
}

void IAPOfferManager::StepAsideForShop() {
    // The shop must be open before this call, otherwise nothing happens. currentPanel_ stays set
    // while the popup is hidden, so new offers still queue instead of opening over the shop.
    if (!currentPanel_ || !Service<IAPShopMediator>()->IsShopOpened()) return;
    currentPanel_->SetActive(false);
    bgImage->SetActive(false);
    shopReturn_.Stop();
    shopReturn_ = StartRoutine(ReturnAfterShop());
}

Routine IAPOfferManager::ReturnAfterShop() {
    co_await Until([] { return !Service<IAPShopMediator>()->IsShopOpened(); });
    if (!currentPanel_) co_return;
    bgImage->SetActive(true);
    // Brings the popup back without OnShown, so the view is not tracked a second time.
    currentPanel_->SetActive(true);
}

void IAPOfferManager::HideOffer(bool isOfferClaimed) {
    // Stopped first, or the pending return could switch a background or panel on again after the
    // close.
    shopReturn_.Stop();
    if (!currentPanel_) return;
    // Emptied before OnHide, so the closing panel is no longer the current one while it reacts.
    const Ref<IAPOfferPanel> closing = std::exchange(currentPanel_, {});
    closing->SetActive(false);
    closing->OnHide(forcedPopup_);
    // A claimed offer with ShowNextOfferOnBuy off drops the waiting popups; a plain close goes on
    // to the next.
    if (isOfferClaimed && !config_->ShowNextOfferOnBuy) offerQueue_.clear();
    if (offerQueue_.empty()) {
        bgImage->SetActive(false);
        allOffersShowned_ = true;
    } else {
        // Copied out, because pop_front destroys the front element.
        const OfferPanelProperties next = offerQueue_.front();
        offerQueue_.pop_front();
        ShowPanel(next.Panel);
    }
    RefreshButtons();
}

void IAPOfferManager::RemoveOffer(Ref<IAPOfferPanel> panel) {
    // Leaves both lists before HideOffer runs, so the expired offer cannot come up next and the
    // refreshed buttons no longer see it.
    std::erase(activeOffers_, panel);
    std::erase_if(offerQueue_, [&](const OfferPanelProperties& entry) { return entry.Panel == panel; });
    if (currentPanel_ == panel) {
        HideOffer(false);
    } else if (!currentPanel_ && offerQueue_.empty()) {
        bgImage->SetActive(false);
    }
}

// Purchases

void IAPOfferManager::OnPurchaseProductSuccess(const std::string& productId) {
    // In the frame of the sale, before any panel shows it. One purchase is counted once for each offer's product,
    // however many panels sell it, and only by an offer that is on sale: the one that started it, or one running with
    // room left when the shop sold its pack. A sold-out offer's pack bought later in the shop is only that pack.
    std::vector<std::string> counted;
    const auto shop = Service<IAPManager>();
    const std::string& offer = shop->SaleOffer();
    // Goes through all panels, not activeOffers_: an offer whose countdown ended while its
    // purchase was under way has left that list but still gets its sale counted.
    for (const OfferPanelProperties& entry : offerPanels) {
        const Ref<IAPOfferPanel>& panel = entry.Panel;
        if (!panel || !panel->IsInitialized()) continue;
        const IAPOfferData& data = panel->Data();
        const std::string& main = panel->MainProductID();
        // CurrentProductID may be a segment's product, while the count belongs to the main one. If
        // two panels share a main product, the first match counts it and the second is skipped,
        // which also keeps a free pack from being granted twice.
        if (panel->CurrentProductID() != productId || !panel->IsCountedHere(offer) ||
            (offer != data.ID && !CheckOfferActive(data.ID)) || std::ranges::find(counted, main) != counted.end()) {
            continue;
        }
        counted.push_back(main);
        OfferPrefs::SetIAPOfferPurchasedCount(main, PurchaseCount(main) + 1);
        // Stored with the count, so that the next build on the same day does not reset a Daily
        // offer.
        OfferPrefs::SetIAPOfferPurchasedDay(main, Today());
        // The pack that the offer gives with its own.
        const std::optional<std::string> free = panel->FreeProductID();
        // Without a free product, or with one the catalogue lacks, the pointer is null and nothing
        // is granted.
        if (const ProductConfig* product = free ? shop->GetProductConfig(*free) : nullptr) {
            IAPManager::GrantProduct(
                *product, {WalletUpdateReason::offers, "mothersdayoffer_free", product->ProductId, true, true});
        }
    }
    Run::After(kButtonRefreshSeconds, [self = Ref<IAPOfferManager>(this)] {
        if (self) self->RefreshButtons();
    });
}

Routine IAPOfferManager::UpdatePricesOnceBuilt() {
    // The shop may announce its prices before the panels exist. UpdatePrices ignores panels that
    // were not set up today.
    co_await Until([this] { return initialized_; });
    for (const OfferPanelProperties& entry : offerPanels) entry.Panel->UpdatePrices();
}

}  // namespace game
