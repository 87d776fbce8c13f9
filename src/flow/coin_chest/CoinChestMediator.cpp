/*
 * Runs the chest on the home screen from the number of completed levels: the remainder by the
 * configured interval fills the bar, and a remainder of zero can make a chest due. Start takes the
 * resting positions and scale and subscribes to the hub; each time the launchpad becomes visible,
 * a fresh Opening routine plays the plus and the bar. When a chest is due, that routine pays it
 * through GrantChest first and only then hands the same level count to the open panel, which shows
 * what has already been booked.
 */
#include "flow/coin_chest/CoinChestMediator.h"

#include "board/progression/ILevelBasedGameplayAPI.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "core/run/Run.h"
#include "flow/coin_chest/CoinChestConfig.h"
#include "flow/coin_chest/CoinChestOpenPanel.h"
#include "flow/coin_chest/CoinChestPrefs.h"
#include "flow/launchpad/LaunchpadMediator.h"
#include "flow/rewards/RewardGrant.h"

namespace game {

namespace {

constexpr float kPlusGrowSeconds = 0.5f;
constexpr float kPlusWaitSeconds = 0.6f;
constexpr float kStretchDelaySeconds = 0.275f;
constexpr float kStretchSeconds = 0.15f;
constexpr float kPlusMoveSeconds = 0.4f;
constexpr float kSquashSeconds = 0.125f;
constexpr float kSquash = 0.85f;
constexpr float kFillSeconds = 0.15f;

/// A chest's coins are booked as it opens and shown when they have landed; the double-coins period leaves them as
/// they are.
const GrantPlace kChestGrant{WalletUpdateReason::coin_chest, "coin_chest"};

}  // namespace

void CoinChestReward::Render(const CoinChestMediator& mediator, CoinChestRewardType rewardType, int amount) {
    image->sprite = mediator.GetRewardSprite(rewardType, amount);
    for (const Ref<ui::Text>& text : amountTexts) text->SetText(std::to_string(amount));
    openingParticle->SetActive(false);
    bgParticle->SetActive(true);
    SetActive(true);
}

void CoinChestReward::CloseBGParticle() {
    bgParticle->SetActive(false);
}

// Takes the last limit that the amount reaches, so the limits have to rise. With limits 0, 100 and
// 500, an amount of 250 gives picture 1; an amount below them all keeps picture 0. With more
// limits than pictures, the last picture stands for the rest.
std::string CoinChestMediator::GetRewardSprite(CoinChestRewardType type, int amount) const {
    if (type != CoinChestRewardType::Coin || coinSprites.empty()) return {};
    const std::vector<int>& limits = CoinChestConfig::Remote()->CoinImageLimits;
    size_t picture = 0;
    for (size_t i = 0; i < limits.size(); ++i) {
        if (limits[i] <= amount) picture = i;
    }
    return coinSprites.at(std::min(picture, coinSprites.size() - 1));
}

int CoinChestMediator::CompletedLevels() {
    return Service<ILevelBasedGameplayAPI>()->CurrentLevel() - 1;
}

// With an interval of 5, 7 completed levels give 2 / 5 = 0.4 and 10 give exactly 0, which is why
// Opening can compare with 0. The interval must not be zero, as the remainder is taken by it.
float CoinChestMediator::Fill() const {
    const int interval = CoinChestConfig::Remote()->LevelInterval;
    return float(CompletedLevels() % interval) / float(interval);
}

void CoinChestMediator::Start() {
    if (!CoinChestConfig::Remote()->IsActive) {
        chestButton->SetActive(false);
        plusIcon->SetActive(false);
        blocker->SetActive(false);
        infoPopup->SetActive(false);
        openPanel->SetActive(false);
        return;
    }
    // Kept before OnTopBarShown can move the button, as that handler returns it to this height.
    buttonPosition_ = chestButton->SceneObject()->AnchoredPosition();
    chestButton->SetActive(CompletedLevels() > 0);
    Hub().OnLaunchPadVisible.Add(this, &CoinChestMediator::OnLaunchPadVisible);
    Hub().OnLaunchpadBusMovedToNextLevel.Add(this, [this] { isBusMovedToNextLevel_ = true; });
    Hub().OnTopBarShown.Add(this, &CoinChestMediator::OnTopBarShown);
    chestButton->onClick.Add(this, &CoinChestMediator::ShowInfo);
    for (const Ref<ui::Button>& button : {infoContinueButton, infoCloseButton}) {
        button->onClick.Add(this, [this] { infoPopup->SetActive(false); });
    }
    openPanel->Initialize(this);
    // Runs after the frame, when the mediator may be gone, hence the check on its own reference.
    Run::AfterFrame([self = Ref<CoinChestMediator>(this)] {
        if (!self) return;
        self->infoPopup->SetActive(false);
        self->openPanel->SetActive(false);
    });
    fillBar->SetFill(Fill());
    plusPosition_ = plusIcon->AnchoredPosition();
    chestScale_ = chestImage->LocalScale();
    plusIcon->SetActive(false);
    plusParticle->SetActive(false);
    blocker->SetActive(false);
}

void CoinChestMediator::ShowInfo() {
    const int interval = CoinChestConfig::Remote()->LevelInterval;
    infoProgressText->SetText(fmt::format("{}/{}", CompletedLevels() % interval, interval));
    infoFillBar->SetFill(Fill());
    infoPopup->SetActive(true);
}

void CoinChestMediator::OnTopBarShown(bool isShown) {
    const Ref<Object> button = chestButton->SceneObject();
    button->SetAnchoredPosition({button->AnchoredPosition().x, isShown ? yWithQuestBar : buttonPosition_.y});
}

// Clears what an earlier show left before starting the next one. The bus flag is reset here, so
// Opening waits for a move reported after this point.
void CoinChestMediator::OnLaunchPadVisible(bool isVisible) {
    chestButton->SetActive(isVisible && CompletedLevels() > 0);
    isBusMovedToNextLevel_ = false;
    blocker->SetActive(false);
    plusIcon->SetActive(false);
    plusParticle->SetActive(false);
    if (!isVisible) {
        infoPopup->SetActive(false);
        openPanel->SetActive(false);
        return;
    }
    opening_.Stop();
    opening_ = StartRoutine(Opening(Fill()));
}

Routine CoinChestMediator::Opening(float fill) {
    const auto config = CoinChestConfig::Remote();
    const int completed = CompletedLevels();
    // With an interval of 5 and 5 as the last opened level, a show at 5 completed levels is not
    // due, and one at 10 is. The second test keeps 0 completed levels, whose remainder is also 0,
    // from counting as a chest.
    const bool isDue =
        fill == 0 && completed >= config->LevelInterval && completed != CoinChestPrefs::GetLastLevelOpenedCoinChest();
    if (isDue) blocker->SetActive(true);

    // After a win the chest fills once the bus has reached the next level; any other show changes nothing, unless a
    // chest was left due by a game closed after its win, which then opens at once.
    if (Service<LaunchpadMediator>()->IsShownAfterWin()) {
        co_await Until([this] { return isBusMovedToNextLevel_; });
    } else if (!isDue) {
        co_return;
    } else if (splash) {
        co_await Until([splash = splash] { return !splash || !splash->IsActive(); });
    }

    plusIcon->SetAnchoredPosition(plusPosition_);
    plusIcon->SetLocalScale(0);
    plusIcon->SetActive(true);
    Tween::Scale(plusIcon, 1, kPlusGrowSeconds).Ease(Ease::InOutSine);
    chestImage->SetLocalScale(chestScale_);
    // The plus needs 0.5 of these 0.6 seconds to grow and rests for the remaining 0.1.
    co_await Seconds(kPlusWaitSeconds);

    Tween::Scale(plusIcon, Vec3(2, 1, 1), kStretchSeconds).Ease(Ease::OutSine).Delay(kStretchDelaySeconds);
    Tween::Move(plusIcon, chestTop->Position(), kPlusMoveSeconds).Ease(Ease::InBack);
    co_await Seconds(kPlusMoveSeconds);

    plusIcon->SetActive(false);
    plusParticle->SetActive(true);
    plusParticle->Play();
    Tween::Sequence(chestImage)
        .Append(Tween::Scale(chestImage, chestScale_ * kSquash, kSquashSeconds).Ease(Ease::Linear))
        .AppendInterval(kSquashSeconds)
        .Append(Tween::Scale(chestImage, chestScale_, kSquashSeconds).Ease(Ease::Linear));
    const Ref<kit::Bar> bar = fillBar;
    // A due chest has a fill of 0, so the bar is run to 1 instead and emptied by the panel's
    // callback below. The lambda holds its own reference to the bar.
    Tween::Value(this, bar->Fill(), isDue ? 1.0f : fill, kFillSeconds, [bar](float value) {
        bar->SetFill(value);
    }).Ease(Ease::InOutSine);
    co_await Seconds(kFillSeconds);

    if (!isDue) co_return;
    GrantChest(completed);
    openPanel->SetActive(true);
    openPanel->SpawnReward(completed, [bar] { bar->SetFill(0); });
    blocker->SetActive(false);
}

// The level is stored even where the config has no chest for it, so that level is not due again.
// Negative amounts count as 0: coins of 50, -10 and 30 pay 80.
void CoinChestMediator::GrantChest(int completedLevels) {
    CoinChestPrefs::SetLastLevelOpenedCoinChest(completedLevels);
    const auto config = CoinChestConfig::Remote();
    const int index = config->ChestIndex(completedLevels);
    if (index < 0) return;
    int coins = 0;
    for (const CoinChestRewardData& reward : config->ChestDatas[index].Rewards) {
        if (reward.ID == "coin") coins += std::max(reward.Amount, 0);
    }
    GrantReward({"Coin", coins}, kChestGrant);
}

}  // namespace game
