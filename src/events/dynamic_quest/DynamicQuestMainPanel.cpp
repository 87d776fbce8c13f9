/*
 * Shows the quest's ladder and its info page, drawing what it displays from the manager's shown
 * quest, tier and count, so a running quest and the last view of a finished one take the same
 * path. Initialize wires the buttons and the list and has to come first. UpdateAll then sets the
 * number of rows and the look when the quest changes, while UpdateData refreshes progress alone.
 * The list makes a few row objects and binds them to tiers as they come into sight; the panel
 * keeps those rows to update them and close their info boxes.
 */
#include "events/dynamic_quest/DynamicQuestMainPanel.h"

#include "core/analytics/ITrackAPI.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "core/run/Run.h"
#include "core/time/RemainingTimeText.h"
#include "core/util/Text.h"
#include "events/dynamic_quest/DynamicQuestAnalytics.h"
#include "events/dynamic_quest/DynamicQuestManager.h"
#include "flow/rewards/RewardUI.h"

namespace game {

// Runs at every binding, so it must set whatever an earlier tier may have left on the row: lines,
// cells, texts and the info box.
void DynamicQuestTier::Initialize(Ref<DynamicQuestManager> manager, Ref<DynamicQuestMainPanel> panel,
                                  DynamicQuestTierConfig tier, int index, int count) {
    manager_ = std::move(manager);
    panel_ = std::move(panel);
    tier_ = std::move(tier);
    index_ = index;
    indexText->SetText(fmt::to_string(index + 1));
    // The ends of the ladder have one neighbour each: of five rows, index 0 shows just the line
    // down and index 4 just the line up.
    lowerLine->SetActive(index > 0);
    upperLine->SetActive(index < count - 1);
    reward->Initialize();
    ShowQuestReward(*reward, tier_.Reward);
    const size_t lines = tier_.Reward.Rewards.size();
    for (size_t i = 0; i < chestCells.size(); ++i) {
        // The smaller of the cell count and the line count decides: a chest of two lines fills
        // cells 0 and 1 and turns cell 2 off.
        const bool shown = tier_.Reward.IsChest() && i < lines;
        chestCells[i]->SceneObject()->SetActive(shown);
        if (!shown) continue;
        chestCells[i]->Initialize();
        chestCells[i]->SetRewardUI(QuestRewardIcon(tier_.Reward.Rewards[i].ID), tier_.Reward.Rewards[i].Amount);
    }
    // A "+" stands between two lines: with two, the first shows (2 > 1) and the second does not (2
    // > 2).
    for (size_t i = 0; i < pluses.size(); ++i) pluses[i]->SetActive(lines > i + 1);
    unlockText->SetText(fmt::format("Collect more {} passengers to unlock this reward.",
                                    ToLower(ToString(manager_->ShownQuest().MainColor()))));
    // A row is bound again each time it comes to show another tier; its button is wired once.
    if (!std::exchange(wired_, true)) infoButton->onClick.Add(this, &DynamicQuestTier::OnInfoClicked);
    // A reused row may still have its box open from the tier it showed before.
    infoBox->SetActive(false);
    infoBox->SetAnchoredPosition(index == 0 ? firstRowInfoBoxPosition : infoBoxPosition);
    UpdateData();
}

void DynamicQuestTier::UpdateData() {
    // With a shown tier of 2, rows 0 and 1 are done, row 2 is being filled and the rest are
    // locked. Once the shown tier equals the row count, no row is current.
    isCompleted_ = index_ < manager_->ShownTier();
    const bool current = index_ == manager_->ShownTier();
    completedBackground->SetActive(isCompleted_);
    if (currentBackground) currentBackground->SetActive(current);
    tick->SetActive(isCompleted_);
    // The tier being filled is open: only those after it are locked.
    lock->SetActive(!isCompleted_ && !current);
}

void DynamicQuestTier::OnInfoClicked() {
    if (isCompleted_ || manager_->IsFinishedAndNotShownFinished()) return;
    // Closes the other rows' boxes and leaves this one alone; if it closed this one too, the
    // toggle below would open it again on every click.
    panel_->OnTierInfoClicked(*this);
    const bool open = !infoBox->IsActive();
    infoBox->SetActive(open);
    // Over the rows beside it, whichever the list drew last.
    if (open) SceneObject()->SetAsLastSibling();
    unlockText->SceneObject()->SetActive(!tier_.Reward.IsChest());
    chestRewards->SetActive(tier_.Reward.IsChest());
}

// Adds listeners, so it is meant to run once for a panel.
void DynamicQuestMainPanel::Initialize(Ref<DynamicQuestManager> manager) {
    manager_ = std::move(manager);
    closeButton->onClick.Add(this, &DynamicQuestMainPanel::Hide);
    infoButton->onClick.Add(this, &DynamicQuestMainPanel::ShowInfoPanel);
    playButton->onClick.Add(this, [this] {
        // The panel closes before the play action is raised, so those who listen to it already
        // find it closed.
        Hide();
        Hub().OnPlayButtonTapped.Raise();
        TrackDynamicQuestPlayButtonTapped();
    });
    for (size_t i = 0; i < progress.size(); ++i) {
        progress[i].countdown->Initialize(manager_->Entry()->UseLocalTime);
        // The index gives each strip's countdown a name of its own, ending in 0 and 1.
        progress[i].countdown->SetEndTime(fmt::format("questEndTimeMainPanel{}", i), manager_->EndDate(), {});
        progress[i].reward->Initialize();
    }
    list->makeRow = [this](Ref<Object> content) {
        const Ref<DynamicQuestTier> row = Instantiate(buildRow, ui::Node(content));
        cells_.push_back(row);
        return row->SceneObject();
    };
    list->bindRow = [this](Ref<Object> object, int index) {
        const DynamicQuestData& quest = manager_->ShownQuest();
        // The shown quest can change to one with a shorter ladder before the list's count is set
        // again; this keeps the lookup below in range.
        if (index >= quest.TierCount()) return;
        object->Find<DynamicQuestTier>()->Initialize(manager_, this, quest.TierDatas[size_t(index)], index,
                                                     quest.TierCount());
    };
    UpdateAll(false);
}

void DynamicQuestMainPanel::UpdateAll(bool force) {
    const DynamicQuestData& quest = manager_->ShownQuest();
    // An empty ID never counts as up to date, so the first call, from Initialize, always goes
    // through.
    if (!force && quest.ID == shownQuestID_ && !shownQuestID_.empty()) return;
    shownQuestID_ = quest.ID;
    list->SetCount(quest.TierCount());
    if (const DynamicQuestUIData* look = manager_->Look()) {
        mainBackground->style.top = look->MainPanelBG[0];
        mainBackground->style.bottom = look->MainPanelBG[1];
        infoBackground->style.top = look->InfoPanelBG[0];
        infoBackground->style.bottom = look->InfoPanelBG[1];
        title->SetText(look->Title);
        infoTitle->SetText(look->Title);
        for (const DynamicQuestProgress& strip : progress) strip.questIcon->sprite = look->BarIcon;
    }
    UpdateData();
}

void DynamicQuestMainPanel::UpdateData() {
    for (const Ref<DynamicQuestTier>& row : cells_) {
        // Inactive rows can be left out: binding one to a tier runs Initialize, which ends in
        // UpdateData.
        if (row->SceneObject()->IsActive()) row->UpdateData();
    }
    const DynamicQuestData& quest = manager_->ShownQuest();
    const int tier = manager_->ShownTier();
    const bool finishedDisplay = manager_->IsFinishedAndNotShownFinished();
    // Past the last tier there is no step to read, so this case has to return before the lookup
    // below.
    if (tier >= quest.TierCount()) {
        for (const DynamicQuestProgress& strip : progress) {
            strip.fill->SetFill(1);
            strip.countText->SetText("");
            strip.reward->SceneObject()->SetActive(false);
            strip.countdownHolder->SetActive(false);
            strip.completedText->SetActive(true);
            strip.timeFinishedText->SetActive(false);
        }
        description->SceneObject()->SetActive(false);
        return;
    }
    const DynamicQuestTierConfig* step = quest.Tier(tier);
    const int target = step->UnlockAmount;
    const int current = manager_->ShownCollectable();
    const bool over = finishedDisplay || manager_->IsTimeFinished();
    for (const DynamicQuestProgress& strip : progress) {
        strip.countText->SetText(fmt::format("{}/{}", current, target));
        // 3 of 12 fills a quarter; a target of zero shows a full bar instead of dividing by it.
        strip.fill->SetFill(target > 0 ? float(current) / float(target) : 1);
        strip.reward->SceneObject()->SetActive(true);
        ShowQuestReward(*strip.reward, step->Reward);
        strip.countdownHolder->SetActive(!over);
        strip.completedText->SetActive(false);
        strip.timeFinishedText->SetActive(over);
    }
    description->SceneObject()->SetActive(true);
    description->SetText(fmt::format(
        "Get {} {} passengers on the bus to win amazing rewards! Complete all steps to win the Grand Prize!", target,
        quest.ColorWords()));
}

void DynamicQuestMainPanel::Show() {
    // Undoes the "Let's Go!" that the introduction may have left on the button.
    playLabel->SetText("PLAY");
    infoButton->SceneObject()->SetActive(!manager_->IsFinishedAndNotShownFinished() && !manager_->IsCompleted());
    infoPage->SetActive(false);
    mainPage->SetActive(true);
    UpdateData();
    Pop();
    // Once laid out, the current tier's row stands in the middle.
    Run::AfterFrame([self = Ref<DynamicQuestMainPanel>(this)] {
        // By the next frame the panel may be gone. The check for an empty list is needed too: the
        // clamp below would get an upper bound of -1, under its lower one.
        if (!self || self->list->Count() == 0) return;
        // A finished ladder's tier equals its row count, so 5 of 5 is brought back to row 4.
        const int index = std::clamp(self->manager_->ShownTier(), 0, self->list->Count() - 1);
        self->list->SetOffset(self->list->OffsetOfRow(index, 0.5f));
    });
}

void DynamicQuestMainPanel::Hide() {
    SceneObject()->SetActive(false);
    // Otherwise a box left open would still be there when the panel opens again.
    for (const Ref<DynamicQuestTier>& row : cells_) row->SetInfoActive(false);
}

void DynamicQuestMainPanel::ShowInfoPanel() {
    infoPage->SetActive(true);
    mainPage->SetActive(false);
}

// Takes its words from the running quest, not the shown one, because the ladder may still display
// an earlier edition when a new one is introduced.
void DynamicQuestMainPanel::ShowIntroduction() {
    ShowInfoPanel();
    playLabel->SetText("Let's Go!");
    infoDescription->SetText(fmt::format("Seat {} passengers on the bus and win amazing rewards.",
                                         manager_->CurrentQuestData().ColorWords()));
    Pop();
}

// Swaps the clock for the text at once; the count and the fill stay where they stood.
void DynamicQuestMainPanel::SetTimeFinished() {
    for (const DynamicQuestProgress& strip : progress) {
        strip.countdownHolder->SetActive(false);
        strip.completedText->SetActive(false);
        strip.timeFinishedText->SetActive(true);
    }
}

void DynamicQuestMainPanel::OnTierInfoClicked(const DynamicQuestTier& clicked) {
    for (const Ref<DynamicQuestTier>& row : cells_) {
        if (row.Get() != &clicked) row->SetInfoActive(false);
    }
}

void DynamicQuestMainPanel::Pop() {
    const Ref<Object> panel = SceneObject();
    panel->SetActive(true);
    // A pop still running would go on writing the scale, so it is stopped before the scale is
    // reset; opening twice quickly then starts from 1 again.
    Tween::KillAll(panel);
    panel->SetLocalScale(1.f);
    Tween::Sequence(panel).Append(Tween::Scale(panel, 1.03f, 0.125f)).Append(Tween::Scale(panel, 1.f, 0.125f));
}

}  // namespace game
