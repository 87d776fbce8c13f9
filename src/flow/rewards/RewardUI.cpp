/*
 * Fills a reward cell with a picture and amount, a framed avatar or a tiered chest, and hides the
 * faces it does not need. The setters keep what was shown last in fields, from which copies,
 * durations and animations are later made. An opened chest plays its clip while pooled cells of
 * the same class rise out of it, fade and go back to the pool. The resting pose must be taken
 * before a cell is changed, so setters that alter the cell run Initialize first. A second, smaller
 * component keeps a plain avatar picture current.
 */
#include "flow/rewards/RewardUI.h"

#include "aids/boosters/BoostersManager.h"
#include "core/config/RemoteValues.h"
#include "core/hub/GamePlayActions.h"
#include "core/pool/SimpleObjectPool.h"
#include "core/registry/ServiceLocator.h"
#include "flow/rewards/IProfileFrameLook.h"

namespace game {

namespace {

constexpr float kChestOpenSecondsPerReward = 0.25f;
constexpr float kChestOpenExtraSeconds = 0.35f;
constexpr float kCompleteLeadSeconds = 1;
constexpr float kRise = 130;
// A risen cell returns to the pool after this time, so its fade must be over by then: it ends at
// 0.15 + 1 = 1.15 s, against 1.45 s here. An added delay moves both ends alike.
constexpr float kRiseSeconds = 1.45f;
constexpr float kFadeDelaySeconds = 0.15f;
constexpr float kFadeSeconds = 1;
constexpr float kGapSeconds = 0.1f;
/// A closed chest shows the middle of its clip.
constexpr float kClosedPose = 0.5f;
constexpr float kOpenPose = 0.99f;
/// A frame in a cell stands as its clip ends.
constexpr float kFrameLeadSeconds = 0.0001f;

bool IsSingleSlot() {
    return RemoteValues::SingleUseBoosterExtratileCount() == 1;
}

}  // namespace

void RewardUI::OnCreate() {
    Initialize();
}

void RewardUI::OnEnable() {
    if (initialized_ && canPlayFrameAnimationOnEnable_ && Service<IProfileFrameLook>()->AreFramesActive()) {
        PlayFrameAnimation();
    }
}

void RewardUI::Initialize() {
    // Only the first call gets past this line, whether it comes from OnCreate or from a setter. A
    // second capture would take a moved or rescaled cell for its resting state.
    if (std::exchange(initialized_, true)) return;
    group_ = SceneObject()->FindOrAdd<ui::Group>();
    initScale_ = Vec2(SceneObject()->LocalScale());
    initPos_ = SceneObject()->AnchoredPosition();
    initParent_ = SceneObject()->Parent();
    defaultSprites_ = sprites;
    defaultChestLooks_ = chestLooks;
}

void RewardUI::ResetRewardUI() {
    Initialize();
    SceneObject()->SetParent(initParent_, false);
    SceneObject()->SetLocalScale(Vec3(initScale_, 0));
    SceneObject()->SetAnchoredPosition(initPos_);
    group_->SetAlpha(1);
    canPlayFrameAnimationOnEnable_ = true;
    // Restoring the tables redraws nothing; the picture changes with the next SetRewardUI or
    // SetChestRewardUI.
    sprites = defaultSprites_;
    chestLooks = defaultChestLooks_;
}

void RewardUI::SetRewardUI(RewardUIType rewardType, int amount) {
    Initialize();
    rewardType_ = rewardType;
    amount_ = amount;
    isChestReward_ = false;
    if (chestImage) chestImage->SetActive(false);
    if (frame.holder) frame.holder->SetActive(false);
    rewardImage->SetActive(true);
    rewardImage->SceneObject()->SetLocalScale(1);
    rewardImage->SceneObject()->SetAnchoredPosition({0, 5});

    // Dropped on each call and added again only for a frame, so a reused cell never subscribes
    // twice, nor goes on listening once it shows another kind of picture.
    Hub().OnProfileImageChanged.RemoveAll(this);
    if (rewardType == RewardUIType::ProfileFrame) {
        Hub().OnProfileImageChanged.Add(this, &RewardUI::OnProfileImageChanged);
        rewardImage->SetActive(false);
        rewardAmount->SetText({});
        EnsureFrame();
        frame.holder->SetActive(true);
        // A profile frame carries its ID in the amount, so 7 means frame 7 and no number is
        // written.
        currentFrameID_ = amount;
        // ShowFrame gets a fraction of the clip: for a clip of 2 s it is 1.9999 / 2 = 0.99995,
        // just short of the end. The length must not be zero.
        const float length = frame.animator->Length("animation");
        Service<IProfileFrameLook>()->ShowFrame(frame, currentFrameID_, (length - kFrameLeadSeconds) / length);
        return;
    }

    using enum RewardUIType;
    std::string sprite = sprites[rewardType];
    if (rewardType == Coin) sprite = CoinSpriteForRewards(amount);
    if (rewardType == AddSlotBooster && IsSingleSlot()) sprite = addSlot1Sprite;
    // BoosterBundle4 borrows the picture of BoosterBundle while the double bus booster is off.
    if (rewardType == BoosterBundle4 && !BoostersManager::DoubleBusBoosterIsEnabled()) sprite = sprites[BoosterBundle];
    rewardImage->sprite = sprite;
    rewardAmount->SetText(AmountText(rewardType, amount));
    const bool isBeside = rewardType != Coin && rewardType != UnlimitedLives && rewardType != BoosterBundle &&
                          rewardType != BoosterBundle4;
    const Ref<Object> text = rewardAmount->SceneObject();
    text->SetAnchoredPosition({isBeside ? sideTextX : 0, text->AnchoredPosition().y});
}

bool RewardUI::SetRewardUI(std::string_view rewardType, int amount) {
    const auto type = ReadRewardUIType(rewardType);
    if (type) SetRewardUI(*type, amount);
    return type.has_value();
}

bool RewardUI::SetData(const RewardWrapperData& rewardWrapper, std::string chestAnimName) {
    Initialize();
    // Stored first, since the opening animation and its duration read the reward list from here. A
    // wrapper that is no chest shows just its first reward, however many it holds.
    rewardWrapper_ = rewardWrapper;
    if (rewardWrapper.IsChest()) {
        const auto tier = ReadRewardUIChestType(rewardWrapper.ChestType);
        if (tier) SetChestRewardUI(*tier, std::move(chestAnimName));
        return tier.has_value();
    }
    return !rewardWrapper.Rewards.empty() &&
           SetRewardUI(rewardWrapper.Rewards.front().ID, rewardWrapper.Rewards.front().Amount);
}

void RewardUI::EnsureChest() {
    if (chestImage || !chestTemplate) return;
    const Ref<Object> chest = Instantiate(chestTemplate, *this);
    chest->SetSiblingIndex(rewardImage->SceneObject()->SiblingIndex() + 1);
    chest->SetActive(false);
}

void RewardUI::EnsureFrame() {
    if (frame.holder || !frameTemplate) return;
    const Ref<Object> holder = Instantiate(frameTemplate, *this);
    holder->SetSiblingIndex(rewardAmount->SceneObject()->SiblingIndex());
    holder->SetActive(false);
}

void RewardUI::ShowChestLook(RewardUIChestType chestType) {
    if (chestType == RewardUIChestType::None) return;
    // The look is only a prefix: "chest_2" gives "chest_2_base" and "chest_2_lid". A tier of None
    // keeps the pictures already there.
    const std::string& look = chestLooks[chestType];
    chestBase->sprite = look + "_base";
    chestLid->sprite = look + "_lid";
}

void RewardUI::SetChestRewardUI(RewardUIChestType chestType, std::string chestAnimName) {
    Initialize();
    chestType_ = chestType;
    isChestReward_ = true;
    rewardImage->SetActive(false);
    if (frame.holder) frame.holder->SetActive(false);
    EnsureChest();
    chestImage->SetActive(true);
    ShowChestLook(chestType);
    chestAnimator->Play(chestAnimName, kClosedPose);
    chestAnimator->Stop();
    rewardAmount->SetText({});
}

void RewardUI::SetChestRewardOpened(std::string animName) {
    if (!isChestReward_) return;
    chestImage->SetActive(true);
    rewardImage->SetActive(false);
    chestAnimator->Play(animName, kOpenPose);
    chestAnimator->Stop();
}

void RewardUI::SetCopy(const RewardUI& other) {
    Initialize();
    SceneObject()->SetParent(other.SceneObject()->Parent(), false);
    SceneObject()->SetLocalPosition(other.SceneObject()->LocalPosition());
    SceneObject()->SetLocalScale(other.SceneObject()->LocalScale());
    // The wrapper is preferred because it alone holds a chest's reward list; without it the copy
    // would open with no contents and a duration of 0. Pictures come from this cell's own tables,
    // not from the other's.
    if (other.rewardWrapper_) {
        SetData(*other.rewardWrapper_);
    } else if (other.isChestReward_) {
        SetChestRewardUI(other.chestType_);
    } else {
        SetRewardUI(other.rewardType_, other.amount_);
    }
    group_->SetAlpha(other.group_->Alpha());
}

void RewardUI::ChangeRewardSprite(RewardUIType rewardUIType, std::string sprite) {
    using enum RewardUIType;
    static constexpr RewardUIType kReplaceable[] = {
        Coin, UnlimitedLives, UndoBooster, AddSlotBooster, PickPassengerBooster, MultiplyRewards, DoubleBusBooster};
    // Kinds outside the list, such as both bundles, are ignored silently. A new picture shows from
    // the next SetRewardUI on.
    if (std::ranges::find(kReplaceable, rewardUIType) != std::end(kReplaceable))
        sprites[rewardUIType] = std::move(sprite);
}

void RewardUI::ChangeChestSkeleton(RewardUIChestType chestType, std::string look) {
    if (chestType == RewardUIChestType::None || look.empty()) return;
    chestLooks[chestType] = std::move(look);
}

void RewardUI::SetSkeletonTransform(Vec2 position, Vec2 scale) {
    // A chest built here stays hidden, so it can be placed before the cell shows one;
    // SetChestRewardUI keeps this place and size.
    EnsureChest();
    chestImage->SetAnchoredPosition(position);
    chestImage->SetLocalScale(Vec3(scale, 1));
}

void RewardUI::SetSkeletonAnim(const std::string& animName, bool isLoop, bool trackTimeRandom) {
    EnsureChest();
    chestAnimator->Play(animName, trackTimeRandom ? Random::Looks().Range(0.0f, 1.0f) : 0, isLoop);
}

void RewardUI::SetAlpha(float value, float seconds, Ease ease) {
    Initialize();
    if (seconds <= 0) return group_->SetAlpha(value);
    Tween::Fade(group_, value, seconds).Ease(ease);
}

void RewardUI::PlayFrameAnimation() {
    // SetChestRewardUI leaves rewardType_ untouched, so a cell that turned from a frame into a
    // chest is caught only by the chest flag.
    if (rewardType_ != RewardUIType::ProfileFrame || isChestReward_ ||
        !Service<IProfileFrameLook>()->IsFrameAnimated(currentFrameID_))
        return;
    frame.animator->speed = 1;
    frame.animator->Play("animation");
}

void RewardUI::OnProfileImageChanged() {
    Service<IProfileFrameLook>()->ShowFrame(frame, currentFrameID_, frame.animator->IsPlaying() ? 0 : 1);
}

float RewardUI::GetChestOpenAnimationDuration() const {
    // Three rewards give 0.25 * 3 + 0.35 = 1.1 s. A cell with no chest or no wrapper answers 0.
    if (!isChestReward_ || !rewardWrapper_) return 0;
    return kChestOpenSecondsPerReward * float(rewardWrapper_->Rewards.size()) + kChestOpenExtraSeconds;
}

void RewardUI::PlayChestOpenAnimation(Action onComplete, float addDelay, float scaleMultiplier, std::string animName,
                                      float trackTime, float rewardsSpawnDelay) {
    if (!isChestReward_) {
        Call(onComplete);
        hardResetted_ = false;
        return;
    }
    chestImage->SetActive(true);
    rewardImage->SetActive(false);
    const float length = chestAnimator->Length(animName);
    // trackTime is in seconds while Play takes a fraction: 0.5 s into a clip of 2 s is 0.25. A
    // clip of no length starts at 0 instead of dividing by zero.
    chestAnimator->Play(animName, length > 0 ? trackTime / length : 0);

    const Ref<RewardUI> self = this;
    if (rewardWrapper_) {
        // A copy, so that a SetData during the delay cannot swap the contents of the chest being
        // opened.
        const RewardWrapperData wrapper = *rewardWrapper_;
        Tween::After(this, rewardsSpawnDelay, [self, wrapper, addDelay, scaleMultiplier] {
            if (self->SceneObject()->IsActive()) {
                self->StartRoutine(self->PopContents(wrapper, addDelay, scaleMultiplier));
            }
        });
    }
    // A clip of 3 s entered at 0.5 s waits 3 - 0.5 - 1 = 1.5 s; a very short one gets a delay of
    // 0. The flag is read when the timer fires, so SetHardResetted(true) in the meantime drops
    // onComplete.
    Tween::After(this, std::max(length - trackTime - kCompleteLeadSeconds, 0.0f), [self, onComplete] {
        if (self->hardResetted_) return;
        Call(onComplete);
        self->hardResetted_ = false;
    });
}

// The wrapper is taken by value because the routine outlives the call that starts it: a reference
// could dangle after the first wait.
Routine RewardUI::PopContents(RewardWrapperData wrapper, float addDelay, float scaleMultiplier) {
    OnChestOpened.Raise();
    const auto pool = Service<SimpleObjectPool>();
    const int count = int(wrapper.Rewards.size());
    for (int i = 0; i < count; ++i) {
        const RewardData& reward = wrapper.Rewards[i];
        const auto type = ReadRewardUIType(reward.ID);
        if (!type) continue;
        // The side follows the index, so three rewards go left, right, left. A skipped unknown
        // reward still counts in both the index and the count.
        const Ref<Object> anchor = count == 1   ? chestRewardMiddlePos
                                   : i % 2 == 0 ? chestRewardLeftPos
                                                : chestRewardRightPos;
        const Ref<Object> cell = pool->GetObject(SimpleObjectPoolType::RewardUI);
        if (!cell) {
            Log::Error("No pool of reward cells is set up; the chest's contents are not shown");
            co_return;
        }
        const Ref<RewardUI> content = cell->Find<RewardUI>();
        cell->SetParent(chestRewardTemplate->Parent(), false);
        cell->SetLocalPosition(anchor->LocalPosition());
        cell->SetLocalRotation(chestRewardTemplate->LocalRotation());
        cell->SetLocalScale(chestRewardTemplate->LocalScale());
        content->Initialize();
        content->SetRewardUI(*type, reward.Amount);
        // A cell from the pool may still be at alpha 0 from its last fade.
        content->SetAlpha(1);
        cell->SetActive(true);
        const Vec2 rest = Vec2(cell->AnchoredPosition());
        Tween::Value(cell, rest.y, rest.y + kRise, addDelay + kRiseSeconds, [cell, rest](float y) {
            cell->SetAnchoredPosition({rest.x, y});
        }).OnComplete([pool, cell] { pool->ReturnObject(cell); });
        Tween::Scale(cell, cell->LocalScale() * scaleMultiplier, kRiseSeconds);
        // With an addDelay of 0.3 and three rewards this wait is 0.45 s and the one after the fade
        // starts is 0.3 / 3 + 0.1 = 0.2 s. The next cell thus follows after 0.65 s, while this one
        // is still rising.
        co_await Seconds(addDelay + kFadeDelaySeconds);
        content->SetAlpha(0, kFadeSeconds);
        co_await Seconds(addDelay / float(count) + kGapSeconds);
    }
}

void RewardUIStatic::Start() {
    started_ = true;
    Hub().OnProfileImageChanged.Add(this, &RewardUIStatic::Refresh);
    Refresh();
}

void RewardUIStatic::OnEnable() {
    // Start does the first refresh, so enabling before it does nothing; later enablings read the
    // avatar again.
    if (started_) Refresh();
}

void RewardUIStatic::Refresh() {
    userImage->sprite = Service<IProfileFrameLook>()->CurrentAvatar();
}

}  // namespace game
