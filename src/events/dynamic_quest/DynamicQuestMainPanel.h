#pragma once

#include "Prelude.h"
#include "art/Kit.h"
#include "engine/ui/RecyclingList.h"
#include "events/dynamic_quest/DynamicQuestData.h"
#include "events/dynamic_quest/DynamicQuestProgress.h"

namespace game {

class DynamicQuestManager;
class DynamicQuestMainPanel;
class RemainingTimeText;
class RewardUI;

/// One step of the ladder: its number, its reward, and whether it is reached.
class DynamicQuestTier : public Component {
public:
    void Initialize(Ref<DynamicQuestManager> manager, Ref<DynamicQuestMainPanel> panel, DynamicQuestTierConfig tier,
                    int index, int count);
    void UpdateData();
    void SetInfoActive(bool active) { infoBox->SetActive(active); }
    int Index() const { return index_; }

    Ref<ui::Text> indexText;
    Ref<RewardUI> reward;
    Ref<Object> completedBackground;
    /// Marks the tier that the quest's passengers fill now.
    Ref<Object> currentBackground;
    Ref<Object> tick;
    Ref<Object> lock;
    Ref<Object> upperLine;
    Ref<Object> lowerLine;
    Ref<ui::Button> infoButton;
    Ref<Object> infoBox;
    /// Where the info box opens: above the row, or, for the first row, which has nothing above it within the list,
    /// below it.
    Vec2 infoBoxPosition;
    Vec2 firstRowInfoBoxPosition;
    Ref<ui::Text> unlockText;
    /// The lines of a chest, one cell each, with a "+" between them.
    Ref<Object> chestRewards;
    std::vector<Ref<RewardUI>> chestCells;
    std::vector<Ref<Object>> pluses;

private:
    void OnInfoClicked();

    Ref<DynamicQuestManager> manager_;
    Ref<DynamicQuestMainPanel> panel_;
    DynamicQuestTierConfig tier_;
    int index_ = 0;
    bool isCompleted_ = false;
    bool wired_ = false;
};

/// The ladder of the quest's tiers with their rewards, the progress toward the current one and the time left, and an
/// info page that is also the quest's introduction.
class DynamicQuestMainPanel : public Component {
public:
    void Initialize(Ref<DynamicQuestManager> manager);
    /// Rebuilds the rows and the look for the quest shown; only when that quest changed, unless forced.
    void UpdateAll(bool force);
    void UpdateData();
    void Show();
    void Hide();
    bool IsOpen() const { return SceneObject()->IsActive(); }
    void ShowInfoPanel();
    void ShowIntroduction();
    void SetTimeFinished();
    void OnTierInfoClicked(const DynamicQuestTier& row);
    /// The rows of the ladder shown, -1 before any.
    int TierCount() const { return shownQuestID_.empty() ? -1 : list->Count(); }

    Ref<Object> mainPage;
    Ref<Object> infoPage;
    /// The ladder's rows, only those in sight built.
    Ref<ui::RecyclingList> list;
    /// Builds a row of the ladder under the list's content.
    std::function<Ref<DynamicQuestTier>(ui::Node content)> buildRow;
    Ref<ui::Button> closeButton;
    Ref<ui::Button> infoButton;
    Ref<ui::Button> playButton;
    Ref<ui::Text> playLabel;
    Ref<ui::Text> description;
    Ref<ui::Text> infoDescription;
    Ref<ui::Text> title;
    Ref<ui::Text> infoTitle;
    Ref<ui::Box> mainBackground;
    Ref<ui::Box> infoBackground;
    /// The main page's strip first, then the info page's.
    std::vector<DynamicQuestProgress> progress;

private:
    void Pop();

    Ref<DynamicQuestManager> manager_;
    std::string shownQuestID_;
    /// Every row object that the list has made, whichever tier it shows now.
    std::vector<Ref<DynamicQuestTier>> cells_;
};

/// Shows a tier's reward: a chest, or the bundle's first line.
void ShowQuestReward(RewardUI& cell, const RewardWrapperData& reward);

}  // namespace game
