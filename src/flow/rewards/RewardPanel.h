#pragma once

#include "Prelude.h"
#include "art/Kit.h"
#include "flow/rewards/RewardData.h"

namespace game {

class RewardUI;

/// Art of a title that an event can re-skin.
struct TitleProperties {
    std::string ID;
    std::vector<Ref<ui::Image>> Image;
};

/// The clip "RewardAnim" that brings a chest's contents out of it, for chests of `RewardCount` rewards.
struct RewardAnimatorRewards {
    int RewardCount = 0;
    Ref<Animator> Animator;
    /// The cells that the clip moves, `RewardCount` of them.
    std::vector<Ref<RewardUI>> RewardUIs;
};

/// The one popup that shows what an event or a leaderboard has just given: a single reward, or a grid of them with
/// chests that open one after the other, pages for new profile frames, and at the end the rewards fly to their
/// counters. Whatever it is given has already been granted; it only shows, and refreshes the counters afterwards.
///
///     GrantReward({"Coin", 300}, grants::kWeeklyLeaderboard);
///     Service<RewardPanel>()->ShowRewards({{"Coin", 300}}, [this] { Close(); });
class RewardPanel : public Component {
public:
    /// Shows loose rewards, which fly to their counters, and calls `onClosed` once when the panel is done with them.
    void ShowRewards(const std::vector<RewardData>& rewards, Action onClosed, std::string title = "REWARDS");
    /// Shows a chest of a tier, which opens; its frames get pages of their own. Given a loose wrapper, shows its first
    /// reward.
    void ShowChest(RewardWrapperData wrapper, Action onClosed, std::string title = "REWARDS");

    /// Runs on the panel. `onComplete` is called exactly once, whatever the rewards hold.
    void GiveReward(std::string title, std::vector<RewardWrapperData> rewards, Action onComplete, bool flyRewards);
    /// The same, for the caller to run or wait on.
    Routine GiveRewardRoutine(std::string title, std::vector<RewardWrapperData> rewards, Action onComplete,
                              bool flyRewards);
    Routine GiveRewardRoutine(std::string title, std::string subTitle, std::vector<RewardWrapperData> rewards,
                              Action onComplete, bool flyRewards);
    bool IsFinished() const { return isFinished_; }

    void SetTitleSize(float size);
    void ResetAllTitles();
    /// Grows the title of the live event of that name over the next presentation.
    void ShowEventTitle(std::string_view event);
    /// For the next presentation only.
    void ChangeChestSkeleton(RewardUIChestType chestType, std::string look);
    void ChangeTitleSkeleton(const std::string& id, const std::string& sprite);

    Ref<Object> bg;
    Ref<Object> blockerObject;
    Ref<ui::Button> claimButton;
    Ref<Object> tapToClaimText;
    /// The grid's cells, in order; wrappers beyond them are left out.
    Ref<Object> multiRewardsParent;
    std::vector<Ref<RewardUI>> gridCells;
    /// The chest's contents come out of it by the entry of their number.
    std::vector<RewardAnimatorRewards> rewardAnimators;
    /// The big chest, with its clip "animation".
    kit::ChestParts chest;
    std::map<RewardUIChestType, std::string> chestLooks;
    /// Types its text in.
    Ref<ui::Typewriter> title;
    Ref<ui::Text> subTitle;
    /// The live events' titles, by the name of their event.
    std::vector<TitleProperties> titleProperties;
    Ref<Object> nextChestsParent;
    std::vector<Ref<RewardUI>> nextChestsRewardUIs;
    /// The new frame's page.
    kit::FramedAvatarParts frame;
    Ref<ui::Button> frameEquipButton;
    Ref<ui::Button> frameContinueButton;

private:
    void OnCreate() override;

    Routine Present(std::string titleText, std::string subTitleText, std::vector<RewardWrapperData> rewards,
                    Action onComplete, bool flyRewards);
    Routine PresentOne(RewardWrapperData wrapper, std::vector<int> frames, Action onComplete);
    Routine PresentMany(std::vector<RewardWrapperData> wrappers, std::vector<int> frames, Action onComplete,
                        bool flyRewards);
    /// The rewards that can be shown, with their frames taken out into `frames`; what cannot is logged and left out.
    static std::vector<RewardWrapperData> Sort(std::vector<RewardWrapperData> rewards, std::vector<int>& frames);
    void CommonStart();
    void Finish(Action& onComplete);
    void Close();

    struct Opening {
        bool fly = false;
        bool intermediate = true;
        bool refresh = false;
        bool refreshAll = false;
        Action afterOpen;
    };
    Routine ChestOpening(RewardWrapperData wrapper, Opening opening, Action onComplete);
    Routine SingleReward(RewardData reward, Ref<RewardUI> cell, bool moveToCentre, Action onComplete);
    Routine FrameReward(int frameID, bool isLast);
    void TypeTitle(std::string text);
    void HideChestContents();
    Routine WaitForClaim();
    void StartLooseExits(const std::vector<RewardWrapperData>& wrappers, const std::vector<Ref<RewardUI>>& cells);
    void RefreshKind(RewardUIType type);
    void RefreshAllOpened();

    Ref<ui::Group> canvasGroup_;
    Ref<ui::Group> gridGroup_;
    std::map<RewardUIChestType, std::string> defaultChestLooks_;
    std::vector<RewardWrapperData> multipleChestRewards_;
    std::string titleText_;
    bool isFinished_ = true;
    bool isClaimButtonClicked_ = false;
    bool isFrameButtonsClicked_ = false;
    int currentFrameID_ = 0;
    Vec3 chestInitScale_{1};
    RoutineHandle presentation_;
};

}  // namespace game
