#pragma once

#include "Prelude.h"
#include "aids/lives/EndGameOffers.h"
#include "flow/rewards/RewardData.h"
#include "shop/offers/IAPOfferPanel.h"

namespace game::kit {
class Bar;
}

namespace game {

class EndGameOfferManager;
class RewardUI;
class ScrollRectSnapHelper;
struct ProductConfig;

/// One page of the carousel: a store product with its coins, boosters and lives, its price and a buy button. What a
/// purchase grants is granted by the catalogue before the page hears of it.
class EndGameOfferView : public Component {
public:
    virtual void Initialize(Ref<EndGameOfferManager> manager, const std::string& productID, bool isOutOfLives);
    virtual void OnShown();
    /// Whether the page shows in the popup that opens now; a live event's page may be away while the event is.
    virtual bool IsOffered() const { return true; }
    void OnPlayerSegmentChanged(const std::string& segment);
    void OnBuyButtonClicked();

    const std::string& InitProductID() const { return productID_; }
    const std::string& CurrentProductID() const { return currentProductID_; }
    const std::vector<OfferReward>& AllRewards() const { return allRewards_; }
    /// Hidden by the last `HideOffersWith`, which alone may show it again.
    bool hiddenByRewards = false;

    Ref<ui::Text> coinAmount;
    Ref<ui::Text> price;
    Ref<Object> boosterContent;
    std::vector<Ref<RewardUI>> boosters;
    Ref<Object> livesContent;
    Ref<RewardUI> lives;
    Ref<ui::Text> bundleName;
    Ref<ui::Button> buyButton;
    Ref<Object> specialOfferTag;
    Ref<ui::Text> specialOfferTagText;
    Ref<ui::Image> coinImage;
    Ref<Object> uiParticle;
    Ref<Object> singleCoinObj;
    Ref<ui::Text> singleCoinAmount;

protected:
    virtual void OnBuyButton();
    virtual void PurchaseSuccess() {}
    virtual void PurchaseFailed() {}
    /// Whether a failure leaves the tap standing, as while another screen goes on selling the product.
    virtual bool KeepsTapOnFailure() const { return false; }
    void RefreshTag();
    void OnDestroy() override;

    Ref<EndGameOfferManager> manager_;
    std::string productID_;
    std::string currentProductID_;
    std::string lastPlayerSegment_;
    bool isOutOfLives_ = false;
    bool isBuyButtonClicked_ = false;
    std::vector<OfferReward> allRewards_;
    std::vector<OfferReward> boosterRewards_;

private:
    void SetSingleCoin(bool single);
    void HandleSuccess(const std::string& productId);
    void HandleFailure(const std::string& productId);
    bool subscribed_ = false;
};

/// The page that counts down on the first loss of an attempt that the player cannot afford to carry on from.
class SpecialEndGameOfferView : public EndGameOfferView {
public:
    void ShowOffer(Action onComplete);
    static std::string TimeText(float seconds);
    bool IsPaused() const { return timerPaused_; }

    Ref<kit::Bar> fillImage;
    Ref<ui::Text> timerText;

protected:
    void OnBuyButton() override;
    void PurchaseSuccess() override;
    void PurchaseFailed() override;
    void OnDisable() override;

private:
    Routine TimerRoutine();
    void Stop();

    Action onComplete_;
    Tween countdown_;
    RoutineHandle timerRoutine_;
    bool timerPaused_ = false;
};

/// The carousel of offers inside a loss or out-of-lives popup. Each popup has its own, built on its first use.
class EndGameOfferManager : public EndGameOffers {
public:
    struct EGOSpecialOfferProperties {
        Ref<EndGameOfferView> View;
        std::string OfferID;
        std::string DefaultProductID;
        std::string ProductID;
    };

    void ShowOffers(const Target& failedPopup, int keepPlayingCost, bool isOutOfLives) override;
    /// Hides the pages that hold any of these kinds; shows again those that an earlier call hid and that hold none.
    /// A page that its offer's state hid stays hidden.
    void HideOffersWith(const std::vector<RewardUIType>& rewardTypes);
    void HideOffersOfLockedBoosters() override;
    bool ShowsWhenOutOfLives() const override;
    int ActiveOfferCount() const override { return activeOfferCount_; }
    bool IsOutOfLives() const { return isOutOfLives_; }
    bool IsInitialized() const { return initialized_; }
    void HideFailedPopupView();
    bool IsSpecialOfferView(const Ref<EndGameOfferView>& view) const;
    std::pair<int, int> GetOfferCurrentAndMaxBuyCount(const std::string& defaultProductID) const;
    const std::vector<Ref<EndGameOfferView>>& OfferViews() const { return offerViews_; }
    /// What each seasonal page sells while no timed offer of its season says otherwise.
    static std::vector<std::string> SeasonalDefaultProductIDs();

    /// A page dot under `dotParent`: a button whose second child marks the current page.
    std::function<Ref<Object>(Ref<Object>)> dotTemplate;
    Ref<Object> dotParent;
    Ref<ScrollRectSnapHelper> scrollSnapHelper;
    /// A generic page, appended to the scroll content.
    std::function<Ref<EndGameOfferView>(Ref<Object>)> pageTemplate;
    Ref<Object> pageParent;
    /// Builds, into `pageParent`, the pages that every carousel has: the seasonal ones, the countdown and the live
    /// events' own.
    std::function<Ref<EndGameOfferView>(EndGameOfferManager&)> fixedPagesTemplate;
    // Empty until the carousel's first use.
    Ref<SpecialEndGameOfferView> specialOfferView;
    /// The live events' pages, after the countdown, in the order of the events' registration.
    std::vector<Ref<EndGameOfferView>> eventOfferViews;
    /// In the order of the seasonal table.
    std::vector<Ref<EndGameOfferView>> seasonalViews;

private:
    bool Build(bool isOutOfLives);
    void CalculatePageCount();
    void CreateDots(int count);
    void UpdateDotsUI();
    void SnapToFirst();
    void OnPurchaseProductSuccess(const std::string& productId);
    bool SeasonalVisible(const EGOSpecialOfferProperties& entry) const;
    Routine AutoScrollRoutine();
    void RestartAutoScroll();

    std::vector<Ref<EndGameOfferView>> offerViews_;
    std::vector<EGOSpecialOfferProperties> egoSpecialOfferProperties_;
    std::vector<Ref<Object>> dots_;
    int offerCount_ = 0;
    int activeOfferCount_ = 0;
    int currentPageIndex_ = 0;
    RoutineHandle autoScrollRoutine_;
    bool initialized_ = false;
    Ref<Object> failedPopupView_;
    bool isOutOfLives_ = false;
};

}  // namespace game
