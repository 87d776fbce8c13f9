#pragma once

#include "Prelude.h"
#include "flow/launchpad/ILaunchpadStep.h"
#include "shop/offers/IAPOfferConfig.h"

namespace game {

class IAPOfferPanel;
class EventHomeButton;
class IAPOfferSpecialButton;
enum class IAPOfferSpecialButtonSkin;

/// The offers that are on sale for a limited time: today's active offers, their popups one at a time in a queue,
/// the sales button and the special offer button, and the purchase counts that the shop and the carousel ask about.
class IAPOfferManager : public Component, public ILaunchpadStep {
public:
    struct OfferPanelProperties {
        std::string OfferId;
        Ref<IAPOfferPanel> Panel;
    };
    struct SpecialOfferPanelData {
        std::string OfferID;
        IAPOfferSpecialButtonSkin skinID;
    };

    /// Once the catalogue is read; the offers are built as soon as the server time and the segment are known.
    void Initialize();
    /// Shows the panel of that offer, or queues it behind the open one. False when the offer has no panel that was
    /// set up today, which then shows nothing.
    bool ShowOffer(const std::string& offerId, bool forced);
    void ShowSpecialOffer() { ShowOffer(specialOfferID_, false); }
    void HideOffer(bool isOfferClaimed);
    /// Its countdown has ended: it leaves today's offers.
    void RemoveOffer(Ref<IAPOfferPanel> panel);

    bool CheckOfferActive(const std::string& offerId) const;
    bool GetOfferReachedMaxBuyCount(const std::string& offerId) const;
    /// 0 and 0 for an offer that is not active today.
    std::pair<int, int> GetOfferCurrentBuyCountAndMaxBuyCount(const std::string& offerId) const;
    const std::vector<IAPOfferData>& RemoteOfferDatas() const { return remoteOfferDatas_; }
    bool Forcelanded() const { return forcelanded_; }
    bool IsIAPOffersButtonActive() const { return CheckSalesButtonActive(); }
    bool IsInitialized() const { return initialized_; }
    /// Whether an offer popup is open or waiting.
    bool IsShowingOffers() const { return currentPanel_ || !offerQueue_.empty(); }
    /// The coin shop opened to top up for a coin offer: the popup steps aside until the shop has closed.
    void StepAsideForShop();

    static int PurchaseCount(const std::string& mainProductId);

    /// The session-start step: up to `SessionMaxOfferCount` popups, once a process.
    Routine WaitForCompleted() override;

    std::vector<OfferPanelProperties> offerPanels;
    std::vector<SpecialOfferPanelData> specialOfferPanelDatas;
    Ref<EventHomeButton> salesButton;
    Ref<IAPOfferSpecialButton> specialOfferButton;
    Ref<Object> bgImage;

private:
    void OnCreate() override;
    void OnDestroy() override;
    Routine InitializeOnceReady();
    void InitializeManager();
    bool CheckSalesButtonActive() const;
    bool CheckSpecialOfferButtonActive() const;
    void RefreshButtons();
    void HideButtons();
    /// Whether the tap opened the offers.
    bool OnSalesButtonClick();
    void OnPurchaseProductSuccess(const std::string& productId);
    void HandleLaunchPadVisible(bool isVisible);
    Routine UpdatePricesOnceBuilt();
    /// The records of today's active offers.
    const IAPOfferData* ActiveOffer(const std::string& offerId) const;
    const OfferPanelProperties* PanelEntry(const std::string& offerId) const;
    bool IsNoAdsOffer(const IAPOfferData& data) const;
    bool HasRoom(const IAPOfferData& data) const;
    static int CurrentLevel();
    void ShowPanel(Ref<IAPOfferPanel> panel);
    Routine ReturnAfterShop();

    std::shared_ptr<IAPOfferConfig> config_;
    std::vector<Ref<IAPOfferPanel>> activeOffers_;
    std::vector<IAPOfferData> remoteOfferDatas_;
    std::vector<std::string> offerOrders_;
    std::deque<OfferPanelProperties> offerQueue_;
    Ref<IAPOfferPanel> currentPanel_;
    std::string specialOfferID_;
    bool initialized_ = false;
    bool allOffersShowned_ = false;
    bool forcelanded_ = false;
    bool forcedPopup_ = false;
    bool allLaunchpadStepsCompleted_ = true;
    bool subscribed_ = false;
    RoutineHandle shopReturn_;
};

}  // namespace game
