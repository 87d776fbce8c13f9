#pragma once

#include "Prelude.h"
#include "art/Kit.h"
#include "core/widgets/CompoundText.h"
#include "flow/rewards/RewardData.h"

namespace game {

/// Shows one reward: a picture and its amount, a profile frame, or a chest of a tier. A chest can also open and let
/// its contents rise out of it. It only shows: nothing is granted or stored here.
class RewardUI : public Component {
public:
    /// Takes the cell's resting scale, place and parent, the first time only.
    void Initialize();
    /// Back to the resting pose and the pictures of the scene.
    void ResetRewardUI();

    void SetRewardUI(RewardUIType rewardType, int amount);
    /// False, and nothing shown, for a name that is no kind.
    bool SetRewardUI(std::string_view rewardType, int amount);
    /// A chest for a chest, else its first reward. False when neither can be shown.
    bool SetData(const RewardWrapperData& rewardWrapper, std::string chestAnimName = "animation");
    void SetChestRewardUI(RewardUIChestType chestType, std::string chestAnimName = "animation");
    /// The chest as it stands open.
    void SetChestRewardOpened(std::string animName = "animation");
    void SetCopy(const RewardUI& other);
    void ChangeRewardSprite(RewardUIType rewardUIType, std::string sprite);
    void ChangeChestSkeleton(RewardUIChestType chestType, std::string look);
    /// Where the chest stands in the cell, and how large.
    void SetSkeletonTransform(Vec2 position, Vec2 scale);
    /// Plays a clip of the chest from its start, or from a random point of it so that chests side by side differ.
    void SetSkeletonAnim(const std::string& animName, bool isLoop, bool trackTimeRandom);

    void SetAlpha(float value) { SetAlpha(value, 0); }
    void SetAlpha(float value, float seconds, Ease ease = Ease::OutQuad);

    /// An animated frame plays its clip from the start.
    void PlayFrameAnimation();
    /// Whether showing the cell plays its frame's clip.
    void ControlCanPlayFrameAnimation(bool value) { canPlayFrameAnimationOnEnable_ = value; }
    /// The avatar in the frame becomes the player's current one.
    void OnProfileImageChanged();

    /// Opens the chest; its contents rise out of it after `rewardsSpawnDelay`. `onComplete` runs a second before the
    /// opening ends.
    void PlayChestOpenAnimation(Action onComplete, float addDelay, float scaleMultiplier, std::string animName,
                                float trackTime, float rewardsSpawnDelay);
    float GetChestOpenAnimationDuration() const;
    void SetHardResetted(bool value) { hardResetted_ = value; }

    bool IsChestReward() const { return isChestReward_; }
    RewardUIChestType ChestType() const { return chestType_; }
    RewardUIType RewardType() const { return rewardType_; }
    int Amount() const { return amount_; }
    float InitScale() const { return initScale_.x; }
    const std::optional<RewardWrapperData>& Wrapper() const { return rewardWrapper_; }

    Event<> OnChestOpened;

    Ref<ui::Image> rewardImage;
    // The chest and the frame are built by their templates when the cell first shows one, as few cells ever do.
    Ref<Object> chestImage;
    Ref<ui::Image> chestBase;
    Ref<ui::Image> chestLid;
    /// Holds the chest's clips, among them "animation".
    Ref<Animator> chestAnimator;
    /// A profile frame with the player's avatar in it.
    kit::FramedAvatarParts frame;
    /// Fills in the chest's fields and answers its root.
    std::function<Ref<Object>(RewardUI&)> chestTemplate;
    /// Fills in `frame` and answers its holder.
    std::function<Ref<Object>(RewardUI&)> frameTemplate;
    Ref<CompoundText> rewardAmount;
    /// The amount's x beside a booster's or a timer's picture; other amounts are centred.
    float sideTextX = 0;
    std::map<RewardUIType, std::string> sprites;
    std::string addSlot1Sprite;
    /// The look of each tier: the prefix of its "_base" and "_lid" pictures.
    std::map<RewardUIChestType, std::string> chestLooks;
    /// The cells that rise out of an opened chest come from the pool of reward cells. They take this one's parent,
    /// rotation and scale, and appear at one of the three places.
    Ref<Object> chestRewardTemplate;
    Ref<Object> chestRewardMiddlePos;
    Ref<Object> chestRewardLeftPos;
    Ref<Object> chestRewardRightPos;

private:
    void OnCreate() override;
    void OnEnable() override;
    void ShowChestLook(RewardUIChestType chestType);
    /// Builds the chest or the frame if the cell has none yet, just after the picture or just before the amount, so
    /// that they stand among the cell's parts as if they had always been there.
    void EnsureChest();
    void EnsureFrame();
    Routine PopContents(RewardWrapperData wrapper, float addDelay, float scaleMultiplier);

    Ref<ui::Group> group_;
    Vec2 initScale_{1};
    Ref<Object> initParent_;
    Vec2 initPos_{0};
    bool initialized_ = false;
    bool isChestReward_ = false;
    RewardUIChestType chestType_ = RewardUIChestType::None;
    RewardUIType rewardType_ = RewardUIType::Coin;
    int amount_ = 0;
    std::optional<RewardWrapperData> rewardWrapper_;
    std::map<RewardUIType, std::string> defaultSprites_;
    std::map<RewardUIChestType, std::string> defaultChestLooks_;
    bool hardResetted_ = false;
    /// The frame that a frame reward shows.
    int currentFrameID_ = 0;
    bool canPlayFrameAnimationOnEnable_ = true;
};

/// Shows the player's avatar, and keeps it current.
class RewardUIStatic : public Component {
public:
    Ref<ui::Image> userImage;

private:
    void Start() override;
    void OnEnable() override;
    void Refresh();

    bool started_ = false;
};

}  // namespace game
