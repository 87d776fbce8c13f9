/*
 * Fills and runs the offer popups: a base panel that sells one product for store money or coins,
 * and variants that add a free pack, amounts, seasonal layouts or animation. The manager calls
 * Initialize, then OnShown and OnHide around each showing. Product, rewards and price follow the
 * player's segment, which is compared again when the panel is shown and shortly after a purchase.
 * Shop events come back through the two purchase handlers, and a successful sale of a visible
 * panel ends in the manager's HideOffer. Variants hook in through virtual methods, some of which
 * the base Initialize calls itself.
 */
#include "shop/offers/IAPOfferPanel.h"

#include "core/ads/AdsConfig.h"
#include "core/analytics/ITrackAPI.h"
#include "core/config/RemoteValues.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "core/run/Run.h"
#include "core/time/RemainingTimeText.h"
#include "core/time/TamsikTime.h"
#include "core/wallet/IWalletAPI.h"
#include "core/widgets/SimpleButtonView.h"
#include "flow/rewards/RewardUI.h"
#include "shop/catalogue/IAPManager.h"
#include "shop/catalogue/IAPSegmentManager.h"
#include "shop/offers/IAPOfferManager.h"

namespace game {
namespace {

constexpr float kAfterPurchaseSeconds = 0.1f;
constexpr float kAvailabilityDrop = 50;
constexpr float kNarrowDescription = 440;
constexpr float kWideDescription = 585;
constexpr int kDaysPerWeek = 7;

std::string CoinPriceText(int coins) {
    return fmt::format("{} <sprite=coin>", coins);
}

}  // namespace

// Lists a product's contents in the order in which the cells show them, leaving out zero amounts.
// Undo, slots and pick-passenger together collapse into one bundle cell carrying the undo amount:
// coins 1000 with 2 of each of the three gives two entries, Coin 1000 and BoosterBundle 2. A
// double bus on top turns the bundle into BoosterBundle4.
std::vector<OfferReward> OfferRewardsOf(const ProductConfig& product) {
    using enum RewardUIType;
    std::vector<OfferReward> rewards;
    if (product.Coins > 0) rewards.push_back({Coin, product.Coins});
    if (product.UnlimitedLives > 0) rewards.push_back({UnlimitedLives, product.UnlimitedLives});
    if (product.MultiplyRewards > 0) rewards.push_back({MultiplyRewards, product.MultiplyRewards});
    if (product.Undo > 0 && product.Slots > 0 && product.PickPassenger > 0) {
        rewards.push_back({product.DoubleBus > 0 ? BoosterBundle4 : BoosterBundle, product.Undo});
        return rewards;
    }
    // Reached when at least one of the three bundle boosters is missing, so each remaining booster
    // gets a cell of its own.
    for (const auto& [type, amount] : {std::pair{AddSlotBooster, product.Slots},
                                       {UndoBooster, product.Undo},
                                       {PickPassengerBooster, product.PickPassenger},
                                       {DoubleBusBooster, product.DoubleBus}}) {
        if (amount > 0) rewards.push_back({type, amount});
    }
    return rewards;
}

// 45 gives "45m". 90 becomes "1.50" and then "1.5h"; 120 becomes "2.00", loses its zeros and the
// dot, and gives "2h". The dot stops the trimming, so 600 stays "10h".
std::string LivesHoursText(int minutes) {
    if (minutes < 60) return fmt::format("{}m", minutes);
    std::string hours = fmt::format("{:.2f}", double(minutes) / 60);
    while (hours.back() == '0') hours.pop_back();
    if (hours.back() == '.') hours.pop_back();
    return hours + "h";
}

// The base panel

void IAPOfferPanel::Initialize(Ref<IAPOfferManager> manager, const IAPOfferData& data) {
    manager_ = manager;
    data_ = data;
    // The button keeps this text and has no action until the store price arrives, or until the
    // coin price is written below.
    buyButton->button->SetText("Loading");
    buyButton->Render(nullptr);
    // Cleared first, since a repeated Initialize would otherwise close two popups with one tap.
    closeButton->onClick.Clear();
    closeButton->onClick.Add(this, [this] { manager_->HideOffer(false); });
    if (!subscribed_) {
        subscribed_ = true;
        const auto shop = Service<IAPManager>();
        shop->OnPurchaseProductSuccess.Add(
            this, [this](std::string productId, bool) { HandlePurchaseProductSuccess(productId); });
        shop->OnPurchaseProductFailed.Add(
            this, [this](std::string productId, std::string) { HandlePurchaseProductFailed(productId); });
    }

    // Has to be known before WriteAvailability, which looks up the purchase count by it.
    mainProductID_ = data_.GetProductID();
    WriteAvailability();

    if (limitedTimeGroup) limitedTimeGroup->SetActive(data_.ShowTime);
    if (data_.ShowTime && limitedTime && !data_.ActiveDays.empty()) {
        limitedTime->Initialize(true);
        const DateTime now = TamsikTime::Instance()->NowTime(true);
        // The last entry of ActiveDays is taken as the closing day. On a Friday (5) with days 5
        // and 6, one day is left: midnight today plus two days, less a second, is Saturday
        // 23:59:59. If the last entry lies before today, the clamp ends the offer tonight.
        const int days = std::clamp(data_.ActiveDays.back() - int(now.Weekday()), 0, kDaysPerWeek - 1);
        const DateTime end = now.Date().AddDays(days + 1) - TimeSpan::FromSeconds(1);
        // When the countdown ends, the manager takes the panel out of today's offers and closes it
        // if it is open.
        limitedTime->SetEndTime(data_.ID + "_limited_time", end, [self = Ref<IAPOfferPanel>(this)] {
            if (self) self->manager_->RemoveOffer(self);
        });
        if (availableCount) {
            const Ref<Object> line = availableCount->SceneObject();
            line->SetAnchoredPosition(line->AnchoredPosition() - Vec2(0, kAvailabilityDrop));
        }
    }

    const std::string segment = CurrentSegment();
    currentProductID_ = GetCurrentProductID(segment != IAPSegmentManager::NONE_SEGMENT);
    // Virtual: a variant's override runs here, inside the base Initialize, so whatever it reads
    // must be set before that call. WriteDiscount follows because it reads the segment stored
    // here.
    OnPlayerSegmentChanged(segment);
    WriteDiscount();

    // A coin price needs no store answer, so the button works at once.
    if (!data_.IapButton) {
        buyButton->button->SetText(CoinPriceText(data_.CoinAmount));
        buyButton->Render([this] { OnBuyButtonClicked(); });
    }
    // Set last: until then price updates, purchase events and ShowOffer pass this panel by.
    initialized_ = true;
}

// An empty segment is turned into NONE_SEGMENT, so that one value stands for no segment in the
// comparisons.
std::string IAPOfferPanel::CurrentSegment() {
    const std::string& segment = Service<IAPSegmentManager>()->PlayerSegment();
    return segment.empty() ? IAPSegmentManager::NONE_SEGMENT : segment;
}

const ProductConfig* IAPOfferPanel::CurrentProduct() const {
    return Service<IAPManager>()->GetProductConfig(currentProductID_);
}

std::string IAPOfferPanel::GetCurrentProductID(bool isSegmented) const {
    return data_.ProductFor(isSegmented ? lastPlayerSegment_ : IAPSegmentManager::NONE_SEGMENT);
}

// Switches the panel to the product of that segment and redraws its rewards. The product id also
// becomes the analytics name. If the catalogue lacks the product, the cells stay as they were. The
// price and the discount are left to the callers.
void IAPOfferPanel::OnPlayerSegmentChanged(const std::string& segment) {
    lastPlayerSegment_ = segment;
    currentProductID_ = eventName_ = GetCurrentProductID(segment != IAPSegmentManager::NONE_SEGMENT);
    const ProductConfig* product = CurrentProduct();
    if (!product) return;
    allRewards_ = OfferRewardsOf(*product);
    if (rewardsArea) rewardsArea->SetActive(!allRewards_.empty());
    // Cells that this product does not fill must not keep another product's pictures.
    for (const Ref<RewardUI>& cell : rewardCells) cell->SetActive(false);
    // Bounded by both lists: rewards beyond the last cell are not drawn.
    for (size_t i = 0; i < allRewards_.size() && i < rewardCells.size(); ++i) {
        rewardCells[i]->Initialize();
        rewardCells[i]->SetRewardUI(allRewards_[i].type, allRewards_[i].amount);
        rewardCells[i]->SetActive(true);
    }
    // One reward or none hides the background, two use the narrow width, three or more the wide
    // one.
    if (descriptionBG) {
        descriptionBG->SetActive(allRewards_.size() > 1);
        const Vec2 size = descriptionBG->Size();
        ui::Node(descriptionBG).Size(allRewards_.size() < 3 ? kNarrowDescription : kWideDescription, size.y);
    }
}

void IAPOfferPanel::WriteAvailability() {
    if (!availableCount) return;
    // With MaxBuyCount 3 and one purchase the text reads "Available 2/3". The count is the main
    // product's, even if the segment buys another one.
    const int left = data_.MaxBuyCount - IAPOfferManager::PurchaseCount(mainProductID_);
    availableCount->SetText(data_.ShowAvailability ? fmt::format("Available {}/{}", left, data_.MaxBuyCount) : "");
}

void IAPOfferPanel::WriteDiscount() {
    if (!discountText) return;
    // The text's parent is the whole badge, so switching it off hides the picture together with
    // the text.
    const Ref<Object> badge = discountText->SceneObject()->Parent();
    badge->SetActive(data_.ShowDiscount);
    // The offer's own text stands unless the player's segment has an entry, whose text then
    // replaces it.
    std::string text = data_.DiscountValue;
    if (lastPlayerSegment_ != IAPSegmentManager::NONE_SEGMENT) {
        for (const IAPOfferSegmentData& entry : data_.Segments) {
            if (entry.ID == lastPlayerSegment_) {
                text = entry.DiscountValue;
                break;
            }
        }
    }
    discountText->SetText(text);
}

void IAPOfferPanel::UpdatePrices() {
    // Coin offers are left out, or the store price would overwrite their coin price.
    if (initialized_ && data_.IapButton) OnUpdatePrices();
}

void IAPOfferPanel::OnUpdatePrices() {
    // Remembers that store prices have arrived, so that a later segment change may write the new
    // product's price; before that the button stays on "Loading".
    pricesUpdated_ = true;
    ShowStorePrice();
}

void IAPOfferPanel::ShowStorePrice() {
    buyButton->button->SetText(Service<IAPManager>()->GetProductLocalizedPrice(currentProductID_));
    buyButton->Render([this] { OnBuyButtonClicked(); });
}

void IAPOfferPanel::OnShown(bool forced) {
    isShown_ = true;
    Service<ITrackAPI>()->IAPOfferShown(eventName_, forced);
    iapSource_ = forced ? "session_start" : "main_menu_button";
    const Ref<Object> root = SceneObject();
    // An earlier pulse may still be running; stopping it and resetting the scale lets the new one
    // start from 1, grow to 1.03 and return within a quarter of a second.
    Tween::KillAll(root);
    root->SetLocalScale(1);
    Tween::Scale(root, 1.03f, 0.125f).OnComplete([root] { Tween::Scale(root, 1, 0.125f); });

    // The segment may have changed since the panel was set up, and with it the product, the badge
    // and the price.
    if (const std::string segment = CurrentSegment(); segment != lastPlayerSegment_) {
        OnPlayerSegmentChanged(segment);
        WriteDiscount();
        if (pricesUpdated_) ShowStorePrice();
    }
    // The count may have moved while the panel was closed, for instance when the shop sold the
    // same pack.
    WriteAvailability();
    buyButton->EnableButton();
}

void IAPOfferPanel::OnHide(bool forced) {
    Service<ITrackAPI>()->IAPOfferClosed(eventName_, forced);
    isShown_ = false;
}

void IAPOfferPanel::OnBuyButtonClicked() {
    if (data_.IapButton) {
        // The offer's id goes with the purchase, because IsCountedHere compares the sale's offer
        // with it afterwards.
        Service<IAPManager>()->BuyProduct(currentProductID_, iapSource_, data_.ID);
    } else {
        BuyProductByCoin();
    }
}

void IAPOfferPanel::BuyProductByCoin() {
    const auto shop = Service<IAPManager>();
    const ProductConfig* product = shop->GetProductConfig(currentProductID_);
    // Coins are never taken for a pack that the catalogue cannot grant.
    if (!product || !product->GrantsAnything()) {
        Log::Warning("[IAP OFFER] {} is not for sale", currentProductID_);
        // The way back for the button on the paths that sell nothing, so the player can tap again.
        buyButton->EnableButton();
        return;
    }
    if (!Service<IWalletAPI>()->TrySpend(Currency::Coins, data_.CoinAmount, WalletUpdateReason::offers, false)) {
        // The coin shop opens as the home screen's own page, so that its Home tab leads back here; once topped up,
        // the same button buys.
        buyButton->EnableButton();
        Hub().OnOpenShop.Raise(true);
        // Comes after the shop is opened, since StepAsideForShop returns at once if no shop is
        // open.
        manager_->StepAsideForShop();
        return;
    }
    shop->CompleteSale(*product, data_.ID);
}

void IAPOfferPanel::HandlePurchaseProductSuccess(const std::string& productId) {
    if (!initialized_) return;
    // Runs for a sale of any product, because a purchase can move the player to another segment.
    // The delay leaves currentProductID_ as it was for the comparison below, which has to match
    // the product just sold.
    Run::After(kAfterPurchaseSeconds, [self = Ref<IAPOfferPanel>(this)] {
        if (!self) return;
        if (const std::string segment = CurrentSegment(); segment != self->lastPlayerSegment_) {
            self->OnPlayerSegmentChanged(segment);
            if (self->pricesUpdated_) self->ShowStorePrice();
        }
    });
    if (productId == currentProductID_ && IsCountedHere(Service<IAPManager>()->SaleOffer())) OnPurchaseSuccess();
}

// An empty saleOffer means that no offer started the sale, so each panel selling the pack may take
// it. If offers A and B sell the same pack and A started the sale, B refuses it.
bool IAPOfferPanel::IsCountedHere(const std::string& saleOffer) const {
    // The shop's card sells a running offer's pack as that offer's own; another offer's sale is that offer's.
    return saleOffer.empty() || saleOffer == data_.ID;
}

void IAPOfferPanel::OnPurchaseSuccess() {
    WriteAvailability();
    // A pack bought elsewhere while this popup is closed changes the count only. HideOffer acts on
    // whichever panel is open and could close another offer's.
    if (!isShown_) return;
    Service<ITrackAPI>()->IAPOfferClaimed(eventName_, manager_->Forcelanded());
    manager_->HideOffer(true);
}

// Compares the product alone, not the offer, so a failed sale of the same pack started elsewhere
// also enables this button.
void IAPOfferPanel::HandlePurchaseProductFailed(const std::string& productId) {
    if (initialized_ && productId == currentProductID_) OnPurchaseFail();
}

void IAPOfferPanel::OnPurchaseFail() {
    buyButton->EnableButton();
}

void IAPOfferPanel::OnDestroySceneObject() {
    // The manager and the panel's own OnDestroy both come here; the flag makes the second call
    // harmless.
    if (!subscribed_) return;
    subscribed_ = false;
    // The shop service may already be gone during shutdown.
    if (const auto shop = Service<IAPManager>()) {
        shop->OnPurchaseProductSuccess.RemoveAll(this);
        shop->OnPurchaseProductFailed.RemoveAll(this);
    }
}

void IAPOfferPanel::OnDestroy() {
    OnDestroySceneObject();
}

// Buy one, get one

void BuyOneGetOneIAPOfferPanel::Initialize(Ref<IAPOfferManager> manager, const IAPOfferData& data) {
    const std::vector<std::string> ids = data.ProductIDs();
    // Set before the base Initialize, which calls the override below, and that fills the free
    // cells from it. A second id that the catalogue lacks leaves the offer without a free pack.
    if (ids.size() >= 2 && Service<IAPManager>()->GetProductConfig(ids[1])) freeProductID_ = ids[1];
    ResetUI();
    IAPOfferPanel::Initialize(manager, data);
    if (iapPriceText) iapPriceText->SetText("");
}

void BuyOneGetOneIAPOfferPanel::OnPlayerSegmentChanged(const std::string& segment) {
    IAPOfferPanel::OnPlayerSegmentChanged(segment);
    if (!freeProductID_) {
        for (const Ref<RewardUI>& cell : freeCells) cell->SetActive(false);
        return;
    }
    // The dereference relies on Initialize having stored the id only after finding it in the
    // catalogue. The free pack is the same for all segments.
    allFreeRewards_ = OfferRewardsOf(*Service<IAPManager>()->GetProductConfig(*freeProductID_));
    for (const Ref<RewardUI>& cell : freeCells) cell->SetActive(false);
    for (size_t i = 0; i < allFreeRewards_.size() && i < freeCells.size(); ++i) {
        freeCells[i]->Initialize();
        freeCells[i]->SetRewardUI(allFreeRewards_[i].type, allFreeRewards_[i].amount);
        freeCells[i]->SetActive(true);
    }
}

void BuyOneGetOneIAPOfferPanel::OnUpdatePrices() {
    IAPOfferPanel::OnUpdatePrices();
    if (iapPriceText) iapPriceText->SetText(Service<IAPManager>()->GetProductLocalizedPrice(currentProductID_));
}

void BuyOneGetOneIAPOfferPanel::OnShown(bool forced) {
    // A popup reopened during a running celebration keeps its animation state; otherwise it starts
    // from the resting layout.
    if (!celebration_.IsRunning()) ResetUI();
    IAPOfferPanel::OnShown(forced);
}

// Undoes what Celebrate changes: section places and scales, ticks, plus sign and both buttons. It
// touches nothing that the base Initialize sets up, so it can run before it.
void BuyOneGetOneIAPOfferPanel::ResetUI() {
    const auto place = [](const Ref<Object>& section, float x) {
        if (!section) return;
        section->SetLocalPosition({x, section->LocalPosition().y, section->LocalPosition().z});
        section->SetLocalScale(1);
    };
    place(firstSection, -170);
    place(secondSection, 170);
    for (const Ref<Object>& mark : {firstTick, secondTick}) {
        if (mark) mark->SetActive(false);
    }
    if (plusImage) plusImage->SetLocalScale(1);
    closeButton->SetInteractable(true);
    buyButton->SceneObject()->SetLocalScale(1.1f);
    buyButton->EnableButton();
}

// Replaces the base version without calling it, because that would hide the popup at once; here
// the celebration closes it at its end.
void BuyOneGetOneIAPOfferPanel::OnPurchaseSuccess() {
    // Both packs are the player's in this frame: the shop granted the paid one, the manager counted it and granted
    // the free one.
    WriteAvailability();
    const bool wasShown = isShown_;
    if (wasShown) Service<ITrackAPI>()->IAPOfferClaimed(eventName_, manager_->Forcelanded());
    // A second purchase starts the animation afresh instead of running two over each other.
    celebration_.Stop();
    celebration_ = StartRoutine(Celebrate(wasShown));
}

// The first tick appears at once. Half a second later the first section and the plus sign begin to
// shrink in turn, and the second section reaches the middle at about 1.45 s. Its tick follows, and
// the popup closes a second later, at about 2.45 s. Missing pictures are skipped.
Routine BuyOneGetOneIAPOfferPanel::Celebrate(bool wasShown) {
    // Keeps the player from closing or buying during the animation; ResetUI gives both buttons
    // back.
    closeButton->SetInteractable(false);
    buyButton->DisableButton();
    Tween::Scale(buyButton->SceneObject(), 0, 0.25f).Delay(0.25f).Ease(Ease::InOutSine);
    const auto tick = [](const Ref<Object>& mark) {
        if (!mark) return;
        mark->SetActive(true);
        mark->SetLocalScale(0);
        Tween::Scale(mark, 1, 0.25f).Ease(Ease::InOutSine);
    };
    tick(firstTick);
    co_await Seconds(0.5f);
    if (firstSection) Tween::Scale(firstSection, 0, 0.25f).Delay(0.25f).Ease(Ease::InOutSine);
    if (plusImage) Tween::Scale(plusImage, 0, 0.25f).Delay(0.5f).Ease(Ease::InOutSine);
    if (secondSection) co_await Tween::LocalMoveX(secondSection, 0, 0.25f).Delay(0.7f).Ease(Ease::InOutSine);
    tick(secondTick);
    co_await Seconds(1);
    // Asked again because the popup may have closed meanwhile, for example when its countdown
    // ended; HideOffer would then close the next one.
    if (wasShown && isShown_) manager_->HideOffer(true);
}

// The panels that write a pack's amounts

void AmountsIAPOfferPanel::Initialize(Ref<IAPOfferManager> manager, const IAPOfferData& data) {
    IAPOfferPanel::Initialize(manager, data);
    // Known only after the base Initialize has chosen the product for the player's segment.
    const ProductConfig* product = CurrentProduct();
    if (!product) return;
    if (coinAmountText) coinAmountText->SetText(std::to_string(product->Coins));
    if (boostersAmountText) boostersAmountText->SetText(fmt::format("x{}", product->Slots));
    if (lifeAmountText) lifeAmountText->SetText(LivesHoursText(product->UnlimitedLives));
}

void HalloweenIAPOfferPanel::OnShown(bool forced) {
    IAPOfferPanel::OnShown(forced);
    if (!particle) return;
    particle->SetActive(true);
    // The effect plays for three seconds on each showing and is then switched off.
    Tween::After(particle, 3, [p = particle] { p->SetActive(false); });
}

void IAPBundleOfferPanel::Initialize(Ref<IAPOfferManager> manager, const IAPOfferData& data) {
    IAPOfferPanel::Initialize(manager, data);
    const bool mothersDay = RemoteValues::IsMothersDayOfferActive();
    if (defaultPanel) defaultPanel->SetActive(!mothersDay);
    if (mothersDayPanel) mothersDayPanel->SetActive(mothersDay);
    const ProductConfig* product = CurrentProduct();
    if (!product) return;
    const auto fill = [product](const Ref<ui::Text>& coins, const Ref<ui::Text>& lives) {
        if (coins) coins->SetText(std::to_string(product->Coins));
        if (lives) lives->SetText(LivesHoursText(product->UnlimitedLives));
    };
    // The default layout is filled even when the other one is shown.
    fill(coinAmountText, unlimitedLifeAmountText);
    if (!mothersDay) return;
    // Replaces the product id that the base Initialize stored as the analytics name, so it has to
    // come after that call.
    eventName_ = "mothersday";
    fill(mothersDayCoinAmountText, mothersDayUnlimitedLifeAmountText);
    if (mothersDayBuyButton) {
        // This layout has its own buy button, which waits for the store price just like the base
        // one.
        mothersDayBuyButton->button->SetText("Loading");
        mothersDayBuyButton->Render(nullptr);
    }
    if (mothersDayCloseButton) {
        mothersDayCloseButton->onClick.Clear();
        mothersDayCloseButton->onClick.Add(this, [this] { manager_->HideOffer(false); });
    }
}

void IAPBundleOfferPanel::OnUpdatePrices() {
    IAPOfferPanel::OnUpdatePrices();
    if (!mothersDayBuyButton) return;
    mothersDayBuyButton->button->SetText(Service<IAPManager>()->GetProductLocalizedPrice(currentProductID_));
    // Both buttons share one action, so either layout buys the same product.
    mothersDayBuyButton->Render([this] { OnBuyButtonClicked(); });
}

void IAPBundleOfferPanel::OnPurchaseFail() {
    IAPOfferPanel::OnPurchaseFail();
    // Both buy buttons come back after a failed purchase, whichever layout is showing.
    if (mothersDayBuyButton) mothersDayBuyButton->EnableButton();
}

void NoAdsIAPOfferPanel::Initialize(Ref<IAPOfferManager> manager, const IAPOfferData& data) {
    IAPOfferPanel::Initialize(manager, data);
    const auto limited = RemoteValues::NoAdsLimitedConfig();
    if (defaultPanel) defaultPanel->SetActive(!limited->IsActive);
    if (limitedPanel) limitedPanel->SetActive(limited->IsActive);
    if (!limited->IsActive) return;
    // The limited layout has fixed places for the button, the count and the timer. They are set
    // after the base Initialize, which moves the count line itself when there is a countdown.
    buyButton->SceneObject()->SetAnchoredPosition({0, 215});
    if (availableCount) availableCount->SceneObject()->SetAnchoredPosition({0, 7});
    if (limitedTimeGroup) limitedTimeGroup->SetAnchoredPosition({0, 60});
    if (limitedDescription) {
        limitedDescription->SetText(fmt::format("Remove obligatory and banner ads for {} days", limited->DayCount));
    }
}

void ValentinesDayIAPOfferPanel::OnShown(bool forced) {
    IAPOfferPanel::OnShown(forced);
    // Without the stop, each reopening would add another loop switching the same particle.
    pulse_.Stop();
    pulse_ = StartRoutine(Pulse());
}

Routine ValentinesDayIAPOfferPanel::Pulse() {
    if (particle) particle->SetActive(false);
    // The effect waits 1.5 s, shows for 2.8 s and rests for 30 s. The panel's state is read once a
    // round, so a closed panel ends the loop at its next check.
    while (SceneObject()->IsActive()) {
        co_await Seconds(1.5f);
        if (particle) particle->SetActive(true);
        co_await Seconds(2.8f);
        if (particle) particle->SetActive(false);
        co_await Seconds(30);
    }
}

void WorldTourOfferPanel::OnShown(bool /*forced*/) {
    IAPOfferPanel::OnShown(true);
    for (const Ref<Object>& plane : {leftPlane, rightPlane}) {
        if (plane) plane->SetAnchoredPosition({0, plane->AnchoredPosition().y});
    }
    // A loop left over from the last showing would move the same planes as the new one.
    flight_.Stop();
    flight_ = StartRoutine(FlyPlanes());
}

// The planes take turns: the right one crosses from 700 to -700 in 2.5 s, and after a one-second
// pause the left one flies the other way, so a full round takes 7 s. Each is put back at its edge
// before it starts. A missing plane leaves its turn empty.
Routine WorldTourOfferPanel::FlyPlanes() {
    constexpr float kCrossing = 2.5f;
    constexpr float kReach = 700;
    while (SceneObject()->IsActive()) {
        if (rightPlane) {
            rightPlane->SetAnchoredPosition({kReach, rightPlane->AnchoredPosition().y});
            Tween::LocalMoveX(rightPlane, -kReach, kCrossing).Ease(Ease::Linear);
        }
        co_await Seconds(kCrossing + 1);
        if (leftPlane) {
            leftPlane->SetAnchoredPosition({-kReach, leftPlane->AnchoredPosition().y});
            Tween::LocalMoveX(leftPlane, kReach, kCrossing).Ease(Ease::Linear);
        }
        co_await Seconds(kCrossing + 1);
    }
}

}  // namespace game
