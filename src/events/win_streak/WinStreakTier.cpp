/*
 * Draws one tier's row and pays out its chest. Initialize binds the row to a tier and may run
 * again for another one, so what depends on the tier is set anew or hidden there. The stored tier
 * gives the first look, then the fill held by the manager decides the marks. A tap on the claim
 * button pays the rewards, stores the claim and then tells the manager; the stored claim is what
 * keeps a chest from paying twice.
 */
#include "events/win_streak/WinStreakTier.h"

#include "core/analytics/ITrackAPI.h"
#include "core/registry/ServiceLocator.h"
#include "events/lifecycle/EventRewardGrant.h"
#include "events/win_streak/WinStreakAnalytics.h"
#include "events/win_streak/WinStreakManager.h"
#include "events/win_streak/WinStreakPrefs.h"
#include "flow/rewards/RewardUI.h"

namespace game {
namespace {

/// Each cell stands in a place of its own on the card's row, which makes room only for those shown.
Ref<Object> Slot(const RewardUI& cell) {
    return cell.SceneObject()->Parent();
}

// Makes the bubble's text: a sprite tag and an amount for each reward, with two spaces between
// them. A reward whose ID gives no type, or whose type has no sprite in the map, is left out of
// the text, and an empty list gives an empty string.
std::string RewardLine(const std::vector<RewardData>& rewards) {
    std::vector<std::string> parts;
    for (const RewardData& reward : rewards) {
        const std::optional<RewardUIType> type = ReadChestContent(reward.ID);
        if (!type) continue;
        static const std::map<RewardUIType, std::string> kSprites{
            {RewardUIType::Coin, "coin"},
            {RewardUIType::UnlimitedLives, "heart_infinite"},
            {RewardUIType::UndoBooster, "booster_undo"},
            {RewardUIType::AddSlotBooster, "booster_slots"},
            {RewardUIType::PickPassengerBooster, "booster_pick"},
            {RewardUIType::DoubleBusBooster, "booster_double_bus"},
            {RewardUIType::MultiplyRewards, "multiplier"},
            {RewardUIType::ProfileFrame, "frame"},
        };
        const auto sprite = kSprites.find(*type);
        if (sprite == kSprites.end()) continue;
        parts.push_back(fmt::format("<sprite={}>{}", sprite->second, AmountText(*type, reward.Amount)));
    }
    return fmt::format("{}", fmt::join(parts, "  "));
}

}  // namespace

void WinStreakTier::Initialize(Ref<WinStreakManager> manager, int index,
                               std::optional<WinStreakNewCheckpointConfig> config) {
    manager_ = std::move(manager);
    index_ = index;
    config_ = std::move(config);
    SceneObject()->SetName(fmt::format("Tier{}", index));
    claimButton->SceneObject()->SetName(fmt::format("ClaimTier{}", index));
    chestButton->SceneObject()->SetName(fmt::format("ChestTier{}", index));
    // The row is bound again whenever it comes to show another tier; its buttons are wired once.
    if (!std::exchange(wired_, true)) {
        claimButton->onClick.Add(this, [this] { GiveReward(); });
        chestButton->onClick.Add(this, [this] { OnChestClicked(); });
    }

    const bool isFinal = index == manager_->Config().MaxStreakCount;
    normalPlatform->SetActive(!isFinal);
    finalPlatform->SetActive(isFinal);
    // A reused row may still show the previous tier's button and bubble, so both go off first. The
    // button comes back below only for a shut chest whose claim the manager has offered.
    claimButton->SetActive(false);
    info->SetActive(false);
    chest->SetActive(IsCheckpoint());
    rewardGlow->SetActive(IsCheckpoint() && !IsClaimed());
    if (IsCheckpoint()) {
        chestImage->sprite = ChestSprite(config_->ChestTier, IsClaimed());
        ShowRewards(config_->Rewards);
        infoText->SetText(RewardLine(config_->Rewards));
        claimButton->SetActive(!IsClaimed() && manager_->IsClaimOffered(index));
    }
    // The order matters, since both calls set the same marks and the later one wins. If the stored
    // tier is 7 while tier 5 still has a fill of 0, UpdateUI marks row 5 as reached and SetFill
    // then turns it back to empty.
    UpdateUI();
    SetFill(manager_->TierFill(index));
}

// `next` moves on only when a cell accepts its reward, so a refused reward leaves no gap. With
// four cells and three rewards of which the second is refused, cells 0 and 1 are shown and 2 and 3
// hidden. Rewards beyond the last cell are not drawn, but GiveReward still grants the whole list.
void WinStreakTier::ShowRewards(const std::vector<RewardData>& rewards) {
    size_t next = 0;
    for (const RewardData& reward : rewards) {
        if (next == rewardCells.size()) break;
        const Ref<RewardUI>& cell = rewardCells[next];
        cell->Initialize();
        if (!cell->SetRewardUI(reward.ID, reward.Amount)) continue;
        Slot(*cell)->SetActive(true);
        ++next;
    }
    for (size_t i = next; i < rewardCells.size(); ++i) Slot(*rewardCells[i])->SetActive(false);
}

bool WinStreakTier::IsClaimed() const {
    return WinStreakPrefs::GetWinStreakTierClaimed(index_);
}

// Any name other than "Tier3" and "Tier2" gets the first look, "None" included. An opened "Tier2"
// chest gives "chest_2_open".
std::string WinStreakTier::ChestSprite(const std::string& chestTier, bool opened) {
    const int look = chestTier == "Tier3" ? 3 : chestTier == "Tier2" ? 2 : 1;
    return fmt::format("chest_{}{}", look, opened ? "_open" : "");
}

// Tier 0 is the start: it has no notch and its checkpoint mark is always filled. With a stored
// tier of 3, rows 0 to 3 count as reached and row 4 does not. The default notch stays on here even
// beside the filled one; SetFill makes the two exclusive.
void WinStreakTier::UpdateUI() {
    const int tier = manager_->StoredTier();
    const bool reached = tier >= index_;
    defaultNotch->SetActive(!IsCheckpoint() && index_ != 0);
    filledNotch->SetActive(!IsCheckpoint() && index_ != 0 && reached);
    defaultCheckpoint->SetActive(IsCheckpoint() || index_ == 0);
    filledCheckpoint->SetActive((IsCheckpoint() && reached) || index_ == 0);
    tierNumber->SceneObject()->SetActive(IsCheckpoint());
    tierNumber->SetText(fmt::to_string(index_));
    chest->SetActive(IsCheckpoint());
    notReached->SetActive(!reached);
}

// The track grows with the value, but the marks change only once it reaches 1. With a full height
// of 200, a value of 0.5 gives a track of 100 and the tier still shows as not reached. Tier 0
// keeps the marks that UpdateUI gave it.
void WinStreakTier::SetFill(float value) {
    fill->rect->sizeDelta.y = fullHeight * std::clamp(value, 0.0f, 1.0f);
    const bool full = value >= 1;
    if (!IsCheckpoint() && index_ != 0) {
        filledNotch->SetActive(full);
        defaultNotch->SetActive(!full);
    } else if (index_ != 0) {
        filledCheckpoint->SetActive(full);
    }
    notReached->SetActive(!full && index_ != 0);
}

void WinStreakTier::ShowClaimButton() {
    if (IsCheckpoint() && !IsClaimed()) claimButton->SetActive(true);
}

void WinStreakTier::GiveReward() {
    // The stored flag is checked again at the tap, so a second tap on an opened chest pays
    // nothing.
    if (!IsCheckpoint() || IsClaimed()) return;
    claimButton->SetActive(false);
    // What the chest holds is paid and the chest stored as opened in this one frame.
    GrantRewards(config_->Rewards, grants::kWinStreakChest);
    // Stored before the manager is told, so IsClaimed already answers true to whatever the manager
    // does with this row.
    WinStreakPrefs::SetWinStreakTierClaimed(index_, true);
    TrackWinStreakNewChestClaimed(index_);
    manager_->WinStreakTierClaimed(*this);
    rewardGlow->SetActive(false);
    HideInfo();

    chestImage->sprite = ChestSprite(config_->ChestTier, true);
    Tween::PunchScale(chest, Vec3(0.3f), 0.6f);
    chestOpenEffect->Play();
}

void WinStreakTier::OnChestClicked() {
    if (!IsCheckpoint() || config_->ChestTier == "None" || IsClaimed()) return;
    // The bubble is switched before the manager is told, so the manager finds it in its new state.
    info->SetActive(!info->IsActiveSelf());
    manager_->OnChestClicked(*this);
}

void WinStreakTier::HideInfo() {
    info->SetActive(false);
}

}  // namespace game
