/*
 * Drives three views of the battle pass outside its main screen: the home button, a flying ticket
 * icon and the shop card. All progress figures are read from BattlePassStore and the remote config
 * each time, so the views keep no copy that could go stale. The home button refreshes through
 * callbacks passed to EventHomeButton and through pass events, while the win animation moves the
 * bar from its shown fill to the stored one. The shop card decides on each showing whether it is
 * visible before filling in its texts.
 */
#include "events/battle_pass/BattlePassMainButton.h"

#include "aids/lives/LifeController.h"
#include "core/config/RemoteValues.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "events/battle_pass/BattlePass.h"
#include "events/battle_pass/BattlePassStore.h"
#include "events/battle_pass/ChangeSkinController.h"
#include "flow/launchpad/EventHomeButton.h"
#include "shop/catalogue/IAPManager.h"

namespace game {

namespace {

constexpr float kPlusGrowSeconds = 0.5f;
constexpr float kPlusHoldSeconds = 0.6f;
constexpr float kPlusFlySeconds = 0.4f;
constexpr float kFillSeconds = 0.5f;
constexpr float kBadgeDelaySeconds = 0.5f;

}  // namespace

// Runs once; a second call returns early, so listeners are not added twice. The resting place of
// the plus is read here, before an animation moves it, and PlusTicketAnim waits for initialized_
// because it needs that position.
void BattlePassMainButton::Initialize(Ref<BattlePass> wrapper) {
    if (initialized_) return;
    wrapper_ = std::move(wrapper);
    plusStart_ = plus->LocalPosition();
    Hub().OnLaunchPadVisible.Add(this, [this](bool visible) {
        if (visible) particles->SetActive(false);
    });
    wrapper_->OnGiveTierReward.Add(this, [this](bool, Rect, const BattlePassRewardData&) { ShowUnclaimedPrizes(); });
    // The badge is recounted half a second after premium turns on, not in the same frame.
    wrapper_->OnPremiumActivated.Add(
        this, [this] { Tween::After(this, kBadgeDelaySeconds, [this] { ShowUnclaimedPrizes(); }); });
    if (skin) skin->SetData(CurrentSeasonSkin());
    initialized_ = true;
    home->Run("battlepass_main_button", wrapper_->EndDate(), wrapper_->Entry()->UseLocalTime,
              {.wanted = [this] { return wrapper_->IsActive(); },
               .update =
                   [this] {
                       ShowUnclaimedPrizes();
                       CalculateFillAmount();
                   },
               .ended = [this] { wrapper_->EventOver(); }});
}

void BattlePassMainButton::ShowUnclaimedPrizes() {
    const int count = BattlePassStore::GetUnclaimedPrizeCount();
    home->SetBadge(count > 0, count);
}

// Before the last tier this is points over the next tier's cost, capped at full: 12 of 30 gives
// 0.4 and 45 of 30 gives 1. Once all tiers are unlocked it is the bonus bank's share. A cost or
// need of zero or less gives a full bar instead of a division by zero.
float BattlePassMainButton::GetFillAmount() const {
    const auto config = BattlePassRemoteConfigs::Remote();
    if (BattlePassStore::GetAllTiersUnlocked()) {
        return config->BonusBankEarnTicketNeed > 0
                   ? float(BattlePassStore::GetCurrentBonusBankValue()) / float(config->BonusBankEarnTicketNeed)
                   : 1.f;
    }
    const int cost = BattlePassStore::GetBattlePassTierNextUnlockCurrencyCount();
    return cost > 0 ? std::min(float(BattlePassStore::GetBattlePassPointCount()) / float(cost), 1.f) : 1.f;
}

void BattlePassMainButton::CalculateFillAmount() {
    fill->SetFill(GetFillAmount());
}

// Takes 1.5 seconds after initialization: 0.6 to grow and rest, 0.4 to fly, 0.5 to fill the bar.
// The tickets are already booked, so `tickets` only feeds the text and the bar's target comes from
// the store.
Routine BattlePassMainButton::PlusTicketAnim(int tickets) {
    co_await Until([this] { return initialized_; });
    plusText->SetText(fmt::format("+{}", tickets));
    plus->SetLocalPosition(plusStart_);
    plus->SetLocalScale(Vec3(0));
    plus->SetActive(true);
    Tween::Scale(plus, 1.f, kPlusGrowSeconds).Ease(Ease::InOutSine);
    // The hold is counted from the start of the 0.5 second growth, so the plus rests at full size
    // for 0.1 seconds.
    co_await Seconds(kPlusHoldSeconds);
    Tween::LocalMove(plus, plusTarget->LocalPosition(), kPlusFlySeconds).Ease(Ease::InBack);
    co_await Seconds(kPlusFlySeconds);
    plus->SetActive(false);
    particles->SetActive(true);
    ShowUnclaimedPrizes();
    const Ref<kit::Bar> bar = fill;
    Tween::Value<float>(bar, bar->Fill(), GetFillAmount(), kFillSeconds, [bar](float value) {
        bar->SetFill(value);
    }).Ease(Ease::InOutSine);
    co_await Seconds(kFillSeconds);
    particles->SetActive(false);
}

void BattlePassCollectAnimatedButton::OnEnable() {
    constexpr float kFlightDelay = 1;
    constexpr float kFlightSeconds = 2;
    constexpr float kGrowSeconds = 0.3f;
    const Ref<Object> icon = SceneObject();
    // Kept from the first enabling only, since a later one could find the icon away from its
    // resting place.
    if (!endPosition_) endPosition_ = icon->LocalPosition();
    if (path.empty()) return icon->SetActive(false);
    std::vector<Vec3> points;
    for (const Ref<Object>& point : path) points.push_back(point->Position());
    // The tween runs through world positions, but the resting place is stored as a local one.
    // Putting the icon there for a moment lets Position() convert it; the next move sends the icon
    // to the start.
    icon->SetLocalPosition(*endPosition_);
    points.push_back(icon->Position());
    icon->SetLocalPosition(path.front()->LocalPosition());
    icon->SetLocalScale(Vec3(0));
    const Vec3 rest = *endPosition_;
    Tween::Scale(icon, 1.f, kGrowSeconds);
    Tween::Path(icon, std::move(points), kFlightSeconds, true)
        .Delay(kFlightDelay)
        .Ease(Ease::InOutBack)
        .OnComplete([icon, rest] {
            // Hiding the icon at the end lets the next activation run OnEnable and fly it again.
            icon->SetLocalPosition(rest);
            icon->SetActive(false);
        });
}

// Runs on enabling and on every showing of the shop, so the listeners sit behind listening_ while
// price and lives are read afresh. A hidden card returns before any wiring, which then happens on
// the first showing with the pass on sale.
void BattlePassShopItem::Initialize() {
    const auto config = BattlePassRemoteConfigs::Remote();
    Refresh();
    if (!card->IsActiveSelf()) return;
    if (!listening_) {
        listening_ = true;
        button->onClick.Add(this, [] { Service<BattlePass>()->OpenIAPPanel("shop"); });
        Hub().OnLaunchPadVisible.Add(this, [this](bool visible) {
            if (visible) Refresh();
        });
        Service<IAPManager>()->OnPurchaseProductSuccess.Add(this, [this](const std::string& productId, bool) {
            // Hides the whole holder at once, whereas Refresh switches just the card inside it.
            if (productId == BattlePassRemoteConfigs::Remote()->PremiumPassProductID) SceneObject()->SetActive(false);
        });
    }
    maxLivesText->SetText(std::to_string(Service<LifeController>()->PremiumMaxLives()));
    priceText->SetText(Service<IAPManager>()->GetProductLocalizedPrice(config->PremiumPassProductID));
    // With the default skin the card keeps the look it was built with.
    if (skin && CurrentSeasonSkin() != ChangeSkinType::Default) skin->SetData(CurrentSeasonSkin());
}

void BattlePassShopItem::Refresh() {
    const bool shown = BattlePassRemoteConfigs::Remote()->IsActive && !BattlePassStore::GetPremiumActive() &&
                       Service<BattlePass>()->IsActive();
    card->SetActive(shown);
}

}  // namespace game
