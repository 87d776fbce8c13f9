#pragma once

#include "Prelude.h"
#include "board/passengers/IPassengerQuest.h"
#include "events/dynamic_quest/DynamicQuestData.h"
#include "events/lifecycle/LiveEvent.h"

namespace game {

class DynamicQuestBar;
class DynamicQuestMainPanel;
class DynamicQuestRewardPanel;

namespace grants {
inline const GrantPlace kDynamicQuest{WalletUpdateReason::dynamic_quest, "dynamic_quest", "dynamic"};
}  // namespace grants

/// How a quest of one colour is dressed: its passenger, its panels' colours and its name.
struct DynamicQuestUIData {
    ColorEnum Color = ColorEnum::None;
    /// The info page's and the main page's backgrounds, top to bottom.
    std::array<game::Color, 2> InfoPanelBG;
    std::array<game::Color, 2> MainPanelBG;
    std::string BarIcon;
    std::string Title;
    game::Color FailPanelBG;
};

/// What the home screen shows of an edition that ended unseen, or of a ladder that was finished: its quest and how
/// far it got. Kept only until the first level starts.
struct DynamicQuestFinishedView {
    DynamicQuestData quest;
    int tier = 0;
    int collectable = 0;
};

/// The quest to seat passengers of certain colours: each one seated in a won level is a collectable, and the
/// collectables climb a ladder of tiers that pay their rewards. The level's collectables, the tiers they reach and
/// their rewards are stored and paid in the frame of the win; the home screen's reward panel only shows them.
class DynamicQuestManager : public LiveEvent, public IPassengerQuest {
public:
    DynamicQuestManager() : LiveEvent(RemoteEventType::DynamicQuest) {}

    /// A quest runs, the player has reached it, and it is neither done nor over.
    bool IsQuestActive() const;
    bool IsRemoteActive() const { return Entry() && Entry()->IsActive; }
    bool IsCompleted() const { return isQuestCompleted_; }
    /// Collectables of the level being played, not yet stored.
    int InLevelQuestCollectable() const { return inLevel_; }
    DynamicQuestType CurrentQuestType() const { return DynamicQuestType::CollectStickman; }
    const DynamicQuestData& CurrentQuestData() const { return quest_; }
    /// Passengers of this colour count.
    bool Collects(ColorEnum color) const;
    bool TryCollect(ColorEnum color) override;
    bool IsFinishedAndNotShownFinished() const { return finishedView_.has_value(); }

    /// Counts that many more collectables for the level being played, as seated passengers do; nothing while no quest
    /// runs.
    void GiveQuestCollectable(int count);
    /// The bar's button.
    void ShowMainPanel();
    /// The look of that colour; nothing for a colour without one.
    const DynamicQuestUIData* GetCollectStickmanQuestUIData(ColorEnum color) const;
    /// The look of the quest being shown.
    const DynamicQuestUIData* Look() const;
    /// The quest, tier and count that bar and panel show: those of the finished display while it is up.
    const DynamicQuestData& ShownQuest() const { return finishedView_ ? finishedView_->quest : quest_; }
    int ShownTier() const;
    int ShownCollectable() const;
    bool IsTimeFinished() const { return isTimeFinished_; }

    Ref<DynamicQuestBar> bar;
    Ref<DynamicQuestMainPanel> mainPanel;
    Ref<DynamicQuestRewardPanel> rewardPanel;
    /// Full-screen, keeps taps away while the rewards are shown.
    Ref<Object> blockerObject;
    std::vector<DynamicQuestUIData> uiDatas;

protected:
    std::optional<RemoteEventConfig> PickEntry() const override;
    void OnTimeKnown() override;
    DateTime StoredEndDate() const override;
    void StoreEndDate(DateTime endDate) override;
    void StartNewEdition(DateTime oldEnd) override;
    void OnRunning() override;
    bool AllowsActivity() const override;
    Routine RunStep() override;
    void OnLevelEnd(bool isWin) override;
    void OnEventOver() override;
    const GrantPlace& ClosedEditionGrant() const override { return grants::kDynamicQuest; }

private:
    void OnCollected(DynamicQuestType type, int amount);
    void OnLaunchPadVisible(bool isVisible);
    /// Stores the level's collectables, the tiers they reach and their rewards, and pays them, in this frame.
    void Commit();
    void ShowBar(bool show);
    void TrackFinished(const DynamicQuestData& quest, DateTime start, DateTime end, int tier);
    std::string ColorName() const { return ToString(quest_.MainColor()); }
    int Level() const;

    DynamicQuestData quest_;
    bool hasQuest_ = false;
    bool hasActiveQuest_ = false;
    bool isQuestCompleted_ = false;
    bool isTimeFinished_ = false;
    bool isLaunchpadVisible_ = true;
    bool showIntroduction_ = false;
    int inLevel_ = 0;
    std::optional<DynamicQuestFinishedView> finishedView_;
};

}  // namespace game
