/*
 * Plays a reward presentation as a coroutine over one shared set of cells, one big chest and one
 * page group. `Present` resets that scene and drops what cannot be shown, then sends a single
 * wrapper to `PresentOne` and several through `Sort` to `PresentMany`. These wait for the player's
 * tap and hand over to `ChestOpening`, `FrameReward` and `SingleReward`. Button handlers set flags
 * that the waiting routines poll. Because cells, chest and flags are shared, two presentations
 * must not overlap. `Finish` marks the end and calls back; `Close` restores chest looks and titles
 * for the next one.
 */
#include "flow/rewards/RewardPanel.h"

#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "flow/rewards/FlyRewardsManager.h"
#include "flow/rewards/IProfileFrameLook.h"
#include "flow/rewards/RewardUI.h"
#include "flow/wallet/MoneyHUDMediator.h"

namespace game {

namespace {

constexpr float kSingleFadeSeconds = 0.2f;
constexpr float kSingleWaitSeconds = 0.1f;
constexpr float kSingleScale = 1.65f;
constexpr float kGrowSeconds = 0.45f;
constexpr float kBelowCentre = 125;
constexpr float kManyFadeSeconds = 0.3f;
constexpr float kManyWaitSeconds = 0.2f;
constexpr float kPopSeconds = 0.3f;
constexpr float kCellRestScale = 0.8f;
// `PresentMany` waits two of these after starting its last exit. Together, 1.0 s, they must
// outlast `kGrowSeconds` + `kExitSeconds`, 0.7 s, or the grid is switched off with a cell still
// growing in it.
constexpr float kExitGapSeconds = 0.5f;
constexpr float kFrameShrinkSeconds = 0.15f;
constexpr float kOthersShrinkSeconds = 0.25f;
constexpr float kSpotlightScale = 1.7f;
constexpr float kChestGrowSeconds = 0.5f;
constexpr float kAfterContentsSeconds = 0.4f;
// Kept below `kAfterContentsSeconds`, so that a page fading during that pause is gone (0.35 s of
// 0.4 s) before the first reward flies.
constexpr float kPageFadeSeconds = 0.35f;
constexpr float kCoinShrinkSeconds = 0.25f;
constexpr float kNextFlightSeconds = 0.3f;
constexpr float kCloseSeconds = 2.5f;
constexpr float kCloseWithoutActionSeconds = 1.2f;
constexpr float kExitSwell = 1.15f;
constexpr float kExitSeconds = 0.25f;
constexpr float kTitleGrowSeconds = 0.5f;
constexpr float kTitleDelaySeconds = 0.25f;
constexpr float kFrameGrowSeconds = 0.2f;
constexpr float kFrameEquipWaitSeconds = 0.35f;
constexpr float kFrameContinueWaitSeconds = 0.7f;
constexpr float kFrameFadeSeconds = 0.2f;
// Must be at least `kFrameFadeSeconds`: the last page's fade runs inside this wait, and callers
// switch the background off right after it.
constexpr float kFrameEndSeconds = 0.3f;
constexpr int kFlyingCoins = 6;

// For a frame, `Amount` carries the frame's id and not a quantity, so frames must never be summed
// like other rewards.
bool IsFrame(const RewardData& reward) {
    return reward.ID == "ProfileFrame";
}

/// Takes the frames out of a chest's contents and gives their ids.
void TakeFrames(RewardWrapperData& chest, std::vector<int>& frames) {
    for (const RewardData& reward : chest.Rewards) {
        if (IsFrame(reward)) frames.push_back(reward.Amount);
    }
    std::erase_if(chest.Rewards, IsFrame);
}

}  // namespace

// The handlers do no more than set flags, except that equipping also wears the frame whose page is
// open. The routines wait on those flags.
void RewardPanel::OnCreate() {
    ServiceLocator::Add<RewardPanel>(this);
    claimButton->onClick.Add(this, [this] { isClaimButtonClicked_ = true; });
    frameContinueButton->onClick.Add(this, [this] { isFrameButtonsClicked_ = true; });
    frameEquipButton->onClick.Add(this, [this] {
        isFrameButtonsClicked_ = true;
        Service<IProfileFrameLook>()->WearFrame(currentFrameID_);
    });
    canvasGroup_ = bg->FindOrAdd<ui::Group>();
    gridGroup_ = multiRewardsParent->FindOrAdd<ui::Group>();
    // Looks and scale are remembered here, before a presentation can change them: `Close` copies
    // the looks back, and the chest grows to this scale each time it opens.
    defaultChestLooks_ = chestLooks;
    chestInitScale_ = chest.root->LocalScale();
}

// Each reward gets a wrapper of its own, so `Sort` can merge equal ids and pick out frames one by
// one. A list of one takes the `PresentOne` path.
void RewardPanel::ShowRewards(const std::vector<RewardData>& rewards, Action onClosed, std::string titleText) {
    std::vector<RewardWrapperData> wrappers;
    for (const RewardData& reward : rewards) wrappers.push_back({"None", {reward}});
    GiveReward(std::move(titleText), std::move(wrappers), std::move(onClosed), true);
}

// A single wrapper goes to `PresentOne`, where `flyRewards` is not read, so the `true` passed here
// does not make a chest's contents fly.
void RewardPanel::ShowChest(RewardWrapperData wrapper, Action onClosed, std::string titleText) {
    GiveReward(std::move(titleText), {std::move(wrapper)}, std::move(onClosed), true);
}

void RewardPanel::GiveReward(std::string titleText, std::vector<RewardWrapperData> rewards, Action onComplete,
                             bool flyRewards) {
    isFinished_ = false;
    SetActive(true);
    subTitle->SetActive(false);
    // The earlier routine has to stop before the new one starts, since both would move the same
    // cells and wait on the same flags.
    presentation_.Stop();
    presentation_ =
        StartRoutine(Present(std::move(titleText), {}, std::move(rewards), std::move(onComplete), flyRewards));
}

Routine RewardPanel::GiveRewardRoutine(std::string titleText, std::vector<RewardWrapperData> rewards, Action onComplete,
                                       bool flyRewards) {
    return GiveRewardRoutine(std::move(titleText), {}, std::move(rewards), std::move(onComplete), flyRewards);
}

// A plain function and not a coroutine itself: the panel is active and `IsFinished()` is false by
// the time it returns. The routine is not kept in `presentation_`, so running and stopping it is
// up to the caller.
Routine RewardPanel::GiveRewardRoutine(std::string titleText, std::string subTitleText,
                                       std::vector<RewardWrapperData> rewards, Action onComplete, bool flyRewards) {
    isFinished_ = false;
    SetActive(true);
    subTitle->SetText(subTitleText);
    subTitle->SetActive(!subTitleText.empty());
    return Present(std::move(titleText), std::move(subTitleText), std::move(rewards), std::move(onComplete),
                   flyRewards);
}

void RewardPanel::SetTitleSize(float size) {
    title->SceneObject()->SetLocalScale(size);
}

// Running tweens are killed before the scale is set, else a title still growing would overwrite
// the 0 on its next step.
void RewardPanel::ResetAllTitles() {
    for (const TitleProperties& properties : titleProperties) {
        for (const Ref<ui::Image>& image : properties.Image) {
            Tween::KillAll(image->SceneObject());
            image->SceneObject()->SetLocalScale(0);
        }
    }
    SetTitleSize(1);
}

// Can be called ahead of a presentation, because `CommonStart` leaves these titles alone. `Close`
// and each frame page shrink them again, so it has to be called anew for each presentation. A name
// without an entry leaves all of them hidden.
void RewardPanel::ShowEventTitle(std::string_view event) {
    ResetAllTitles();
    for (const TitleProperties& properties : titleProperties) {
        if (properties.ID != event) continue;
        for (const Ref<ui::Image>& image : properties.Image)
            Tween::Scale(image->SceneObject(), 1, kTitleGrowSeconds).Ease(Ease::InOutSine);
    }
}

// The look lasts until `Close` puts the defaults back. `None` and an empty look are ignored, so a
// caller without a skin of its own can pass what it has.
void RewardPanel::ChangeChestSkeleton(RewardUIChestType chestType, std::string look) {
    if (chestType == RewardUIChestType::None || look.empty()) return;
    chestLooks[chestType] = std::move(look);
}

void RewardPanel::ChangeTitleSkeleton(const std::string& id, const std::string& sprite) {
    for (const TitleProperties& properties : titleProperties) {
        if (properties.ID != id) continue;
        for (const Ref<ui::Image>& image : properties.Image) image->sprite = sprite;
    }
}

// Must run before anything is shown: it undoes what the branches leave behind. The blocker goes up
// here and comes down only while a routine waits for a tap.
void RewardPanel::CommonStart() {
    bg->SetActive(false);
    blockerObject->SetActive(true);
    isClaimButtonClicked_ = false;
    tapToClaimText->SetActive(false);
    canvasGroup_->SetAlpha(0);
    // `PresentMany` turns the layout off when there are chests, so it is turned on again here.
    if (const auto layout = multiRewardsParent->Find<ui::Layout>()) layout->SetEnabled(true);
    // `RefreshAllOpened` reads this list; entries from an earlier presentation would refresh
    // counters that have nothing new.
    multipleChestRewards_.clear();
    frame.holder->SetActive(false);
    frameEquipButton->SetActive(false);
    frameContinueButton->SetActive(false);
    chest.root->SetLocalScale(chestInitScale_);
    // What an earlier presentation left behind, if it was cut short, goes.
    multiRewardsParent->SetActive(false);
    chest.root->SetActive(false);
    HideChestContents();
    nextChestsParent->SetActive(false);
}

void RewardPanel::HideChestContents() {
    for (const RewardAnimatorRewards& entry : rewardAnimators) {
        entry.Animator->Stop();
        for (const Ref<RewardUI>& cell : entry.RewardUIs) cell->SetActive(false);
    }
}

// The flag is set first, so the callback already sees `IsFinished()` as true. The action is moved
// out of the caller's variable before it runs, so a second `Finish` on that variable has no
// callback left to repeat.
void RewardPanel::Finish(Action& onComplete) {
    isFinished_ = true;
    Call(std::exchange(onComplete, {}));
}

void RewardPanel::Close() {
    chestLooks = defaultChestLooks_;
    ResetAllTitles();
}

// `flyRewards` matters only with several wrappers, and there only for the last chest when no
// frames follow. The subtitle arrives unnamed because the public methods have already set it.
Routine RewardPanel::Present(std::string titleText, std::string, std::vector<RewardWrapperData> rewards,
                             Action onComplete, bool flyRewards) {
    CommonStart();
    title->Type({});
    titleText_ = std::move(titleText);
    // A wrapper that cannot be shown is left out, so that the presentation always ends and calls back.
    std::erase_if(rewards, [](const RewardWrapperData& wrapper) {
        if (wrapper.Rewards.empty()) {
            Log::Error("A reward of {} holds nothing; it is left out", wrapper.ChestType);
            return true;
        }
        // A chest is judged by its tier and a loose wrapper by its first reward. The empty check
        // above must come first, as `front()` needs an element.
        return wrapper.IsChest() ? !ReadRewardUIChestType(wrapper.ChestType)
                                 : !ReadRewardUIType(wrapper.Rewards.front().ID);
    });

    if (rewards.empty()) {
        // With nothing left to show, the callback still runs, and it does so before the first
        // wait.
        Finish(onComplete);
        co_await NextFrame();
        Close();
        co_return;
    }
    if (rewards.size() == 1) {
        co_await PresentOne(std::move(rewards.front()), {}, std::move(onComplete));
    } else {
        std::vector<int> frames;
        std::vector<RewardWrapperData> sorted = Sort(std::move(rewards), frames);
        co_await PresentMany(std::move(sorted), std::move(frames), std::move(onComplete), flyRewards);
    }
    Close();
}

// Merges loose rewards of one id, moves frames into `frames` and keeps chests apart, so each chest
// still opens separately. Merging goes by the first reward of a wrapper: {Coin 100} and {Coin 50}
// become one cell of 150.
std::vector<RewardWrapperData> RewardPanel::Sort(std::vector<RewardWrapperData> rewards, std::vector<int>& frames) {
    std::vector<std::pair<size_t, RewardWrapperData>> chests;
    std::vector<RewardWrapperData> loose;
    for (size_t i = 0; i < rewards.size(); ++i) {
        RewardWrapperData& wrapper = rewards[i];
        if (wrapper.IsChest()) {
            TakeFrames(wrapper, frames);
            chests.emplace_back(i, std::move(wrapper));
        } else if (std::ranges::all_of(wrapper.Rewards, IsFrame)) {
            for (const RewardData& frame : wrapper.Rewards) frames.push_back(frame.Amount);
        } else if (std::ranges::none_of(wrapper.Rewards, IsFrame)) {
            const std::string& id = wrapper.Rewards.front().ID;
            const auto group = std::ranges::find_if(
                loose, [&](const RewardWrapperData& each) { return each.Rewards.front().ID == id; });
            if (group == loose.end()) {
                loose.push_back({"None", {{id, wrapper.Rewards.front().Amount}}});
            } else {
                group->Rewards.front().Amount += wrapper.Rewards.front().Amount;
            }
        }
    }
    // Chests go back near their old places, in ascending order so that those already inserted
    // count towards the next index. For Coin, Coin, chest the chest had index 2, but the coins
    // have merged into one entry, so min(2, 1) puts it at 1, the end.
    for (auto& [index, chestWrapper] : chests) {
        loose.insert(loose.begin() + std::ptrdiff_t(std::min(index, loose.size())), std::move(chestWrapper));
    }
    return loose;
}

// Three courses: a lone frame goes straight to its page without a claim tap; another loose reward
// is claimed and flies; a chest is claimed, opens in place, and then shows a page for each frame
// it held.
Routine RewardPanel::PresentOne(RewardWrapperData wrapper, std::vector<int> frames, Action onComplete) {
    if (wrapper.IsChest()) TakeFrames(wrapper, frames);
    if (!wrapper.IsChest() && IsFrame(wrapper.Rewards.front())) {
        bg->SetActive(true);
        title->SetActive(false);
        subTitle->SetActive(false);
        Tween::Fade(canvasGroup_, 1, kSingleFadeSeconds).Ease(Ease::Linear);
        ResetAllTitles();
        co_await Seconds(kSingleFadeSeconds);
        co_await FrameReward(wrapper.Rewards.front().Amount, true);
        bg->SetActive(false);
        Finish(onComplete);
        co_return;
    }

    const Ref<RewardUI> cell = gridCells.at(0);
    cell->Initialize();
    cell->ResetRewardUI();
    cell->SetData(wrapper);
    // The cell is hung on the panel itself, because `CommonStart` has switched
    // `multiRewardsParent` off and this path leaves it so.
    const Ref<Object> node = cell->SceneObject();
    node->SetParent(SceneObject(), false);
    ui::Node(node).Anchor(ui::kCenter);
    node->SetLocalScale(0);
    node->SetAnchoredPosition({0, -kBelowCentre});
    node->SetActive(true);

    bg->SetActive(true);
    TypeTitle(titleText_);
    Tween::Fade(canvasGroup_, 1, kSingleFadeSeconds).Ease(Ease::Linear);
    co_await Seconds(kSingleWaitSeconds);
    Tween::Scale(node, kSingleScale, kGrowSeconds).Ease(Ease::InSine);
    // The tap is accepted after 0.1 s, while the cell may still be growing for its 0.45 s.
    co_await WaitForClaim();

    if (!wrapper.IsChest()) {
        bg->SetActive(false);
        // `Finish` empties the action it is given, but a lambda's own copies are const. Sharing
        // the action lets the callback pass a changeable one.
        auto done = std::make_shared<Action>(std::move(onComplete));
        const Ref<RewardPanel> self = this;
        // Started but not awaited: `Present` goes on to `Close` while the reward is still leaving,
        // and the callback waits until it has landed.
        StartRoutine(SingleReward(wrapper.Rewards.front(), cell, true, [self, cell, done] {
            self->Finish(*done);
            cell->ResetRewardUI();
            cell->SetActive(false);
        }));
        co_return;
    }

    cell->ResetRewardUI();
    cell->SetActive(false);
    // A lone chest's contents fade where they stand, and its counters are left to the caller.
    co_await ChestOpening(wrapper, {}, {});
    for (size_t i = 0; i < frames.size(); ++i) co_await FrameReward(frames[i], i + 1 == frames.size());
    bg->SetActive(false);
    Finish(onComplete);
}

// Shows the grid, waits for the claim, then splits. Without chests, frame pages come first and the
// cells fly off one by one. With chests, the first is lifted into the middle, all open in turn,
// and the loose rewards leave at the very end.
Routine RewardPanel::PresentMany(std::vector<RewardWrapperData> wrappers, std::vector<int> frames, Action onComplete,
                                 bool flyRewards) {
    // Checked after `Sort` has merged, so equal rewards take one place between them. What is cut
    // here is only not shown.
    if (wrappers.size() > gridCells.size()) {
        Log::Error("{} rewards are more than the {} places for them; the rest are left out", wrappers.size(),
                   gridCells.size());
        wrappers.resize(gridCells.size());
    }
    gridGroup_->SetAlpha(0);
    multiRewardsParent->SetActive(true);
    std::vector<Ref<RewardUI>> cells;
    for (size_t i = 0; i < gridCells.size(); ++i) {
        const Ref<RewardUI> cell = gridCells[i];
        cell->SetActive(i < wrappers.size());
        if (i >= wrappers.size()) continue;
        // `Initialize` and `ResetRewardUI` run with the cell at its rest size; only afterwards is
        // it shrunk to 0, from where it pops up to `InitScale()`.
        cell->SceneObject()->SetLocalScale(kCellRestScale);
        cell->Initialize();
        cell->ResetRewardUI();
        cell->SceneObject()->SetLocalScale(0);
        cell->SetData(wrappers[i]);
        cells.push_back(cell);
    }
    co_await NextFrame();
    co_await NextFrame();

    bg->SetActive(true);
    TypeTitle(titleText_);
    Tween::Fade(canvasGroup_, 1, kManyFadeSeconds).Ease(Ease::Linear);
    co_await Seconds(kManyWaitSeconds);
    gridGroup_->SetAlpha(1);
    tapToClaimText->SetActive(true);
    // Cells pop up one after another, 0.3 s each, so four take 1.2 s. The blocker stays up until
    // `WaitForClaim`, after the last of them.
    for (const Ref<RewardUI>& cell : cells) {
        Tween::Scale(cell->SceneObject(), cell->InitScale(), kPopSeconds);
        co_await Seconds(kPopSeconds);
    }
    co_await WaitForClaim();

    std::vector<size_t> chests;
    for (size_t i = 0; i < wrappers.size(); ++i) {
        if (wrappers[i].IsChest()) chests.push_back(i);
    }
    if (chests.empty()) {
        if (!frames.empty()) {
            for (const Ref<RewardUI>& cell : cells)
                Tween::Scale(cell->SceneObject(), 0, kFrameShrinkSeconds).Ease(Ease::OutSine);
            co_await Seconds(kFrameShrinkSeconds);
            for (size_t i = 0; i < frames.size(); ++i) co_await FrameReward(frames[i], i + 1 == frames.size());
        }
        bg->SetActive(false);
        // Exits overlap: each takes 0.7 s to take off, yet the next starts after 0.5 s. With three
        // cells they start at 0, 0.5 and 1.0 s, the last takes off at 1.7 s and the grid goes at
        // 2.0 s. `Finish` does not wait for the flights to land.
        for (size_t i = 0; i < cells.size(); ++i) {
            StartRoutine(SingleReward(wrappers[i].Rewards.front(), cells[i], false, {}));
            co_await Seconds(kExitGapSeconds);
        }
        co_await Seconds(kExitGapSeconds);
        multiRewardsParent->SetActive(false);
        Finish(onComplete);
        co_return;
    }

    // With the layout off, the remaining cells keep their places while one is lifted out of the
    // grid and put back.
    if (const auto layout = multiRewardsParent->Find<ui::Layout>()) layout->SetEnabled(false);
    nextChestsParent->SetActive(chests.size() >= 2);
    // The strip shows the chests still to come, so place i holds chest i + 1. With three chests,
    // places 0 and 1 show the second and third.
    for (size_t i = 0; i < nextChestsRewardUIs.size(); ++i) {
        const Ref<RewardUI> strip = nextChestsRewardUIs[i];
        strip->SetActive(i + 1 < chests.size());
        if (i + 1 < chests.size()) {
            strip->SetData(wrappers[chests[i + 1]]);
            strip->SetAlpha(1);
        }
    }

    const Ref<RewardUI> spotlight = cells[chests.front()];
    std::vector<RewardWrapperData> looseWrappers;
    std::vector<Ref<RewardUI>> looseCells;
    for (size_t i = 0; i < cells.size(); ++i) {
        if (cells[i] != spotlight) Tween::Scale(cells[i]->SceneObject(), 0, kOthersShrinkSeconds);
        // Wrappers and cells are collected side by side, so the same index in both lists means the
        // same reward.
        if (!wrappers[i].IsChest()) {
            looseWrappers.push_back(wrappers[i]);
            looseCells.push_back(cells[i]);
        }
    }
    // Parent, sibling index and position are noted before the cell moves to the panel, then
    // restored in full, so the grid keeps its order. The cell is made transparent before it goes
    // back, which hides the jump.
    const Ref<Object> lifted = spotlight->SceneObject();
    const Ref<Object> place = lifted->Parent();
    const int sibling = lifted->SiblingIndex();
    const Vec3 from = lifted->LocalPosition();
    lifted->SetParent(SceneObject(), true);
    Tween::LocalMove(lifted, {0, -kBelowCentre, 0}, kGrowSeconds).Ease(Ease::InOutSine);
    Tween::Scale(lifted, kSpotlightScale, kGrowSeconds).Ease(Ease::InSine);
    co_await Seconds(kGrowSeconds);
    spotlight->SetAlpha(0);
    lifted->SetParent(place, false);
    lifted->SetSiblingIndex(sibling);
    lifted->SetLocalPosition(from);

    const auto looseExits = [this, looseWrappers, looseCells] { StartLooseExits(looseWrappers, looseCells); };
    // Two places below may end the presentation, the last chest's callback or the frame pages.
    // Exactly one of them runs, depending on whether `frames` is empty.
    auto done = std::make_shared<Action>(std::move(onComplete));
    for (size_t c = 0; c < chests.size(); ++c) {
        const bool isLast = c + 1 == chests.size();
        if (isLast) nextChestsParent->SetActive(false);
        const RewardWrapperData& wrapper = wrappers[chests[c]];
        // Only the last chest, and only without frames, closes the panel. Frame pages need the
        // panel active, so with frames every chest opens as an intermediate one: three chests give
        // two intermediate and one closing, or three intermediate with frames to follow.
        if (isLast && frames.empty()) {
            const Ref<RewardPanel> self = this;
            co_await ChestOpening(wrapper,
                                  {.fly = flyRewards,
                                   .intermediate = false,
                                   .refresh = true,
                                   .refreshAll = true,
                                   .afterOpen = looseExits},
                                  [self, done] { self->Finish(*done); });
            chest.root->SetLocalScale(chestInitScale_);
        } else {
            // Noted because an intermediate opening refreshes no counters; `RefreshAllOpened`
            // makes up for it later.
            multipleChestRewards_.push_back(wrapper);
            co_await ChestOpening(wrapper, {}, {});
            // Place c showed chest c + 1, which is the one to open next, so it leaves the strip
            // now.
            if (c < nextChestsRewardUIs.size()) nextChestsRewardUIs[c]->SetActive(false);
            chest.root->SetLocalScale(0);
        }
    }
    if (!frames.empty()) {
        for (size_t i = 0; i < frames.size(); ++i) co_await FrameReward(frames[i], i + 1 == frames.size());
        // The chests were opened in place; their counters still need to show what they gave.
        RefreshAllOpened();
        looseExits();
        bg->SetActive(false);
        Finish(*done);
    }
}

void RewardPanel::StartLooseExits(const std::vector<RewardWrapperData>& wrappers,
                                  const std::vector<Ref<RewardUI>>& cells) {
    for (size_t i = 0; i < wrappers.size() && i < cells.size(); ++i) {
        // The cells were shrunk to 0 when the spotlight began. `SingleReward` multiplies the
        // current scale, and 0 × 1.15 would stay 0, so the size must be restored first.
        cells[i]->SceneObject()->SetLocalScale(cells[i]->InitScale());
        StartRoutine(SingleReward(wrappers[i].Rewards.front(), cells[i], false, {}));
    }
}

// Opens the big chest and brings its contents out. An intermediate opening, the default, then
// fades the chest and keeps the panel for what follows. A closing one fades the page, runs
// `afterOpen`, switches the panel off and calls `onComplete`, which an intermediate one never
// calls.
Routine RewardPanel::ChestOpening(RewardWrapperData wrapper, Opening opening, Action onComplete) {
    const auto tier = ReadRewardUIChestType(wrapper.ChestType).value_or(RewardUIChestType::Tier1);
    kit::SetChestLook(chest, chestLooks[tier]);
    chest.root->SetActive(true);
    // An intermediate opening leaves this group at alpha 0, so the next chest would be invisible
    // without this.
    chest.root->FindOrAdd<ui::Group>()->SetAlpha(1);
    chest.root->SetLocalScale(0);
    // The chest opens at once: its clip is taken up where the rocking ends.
    chest.animator->Play("animation", kit::kChestOpensAt / kit::kChestClipSeconds);
    Tween::Scale(chest.root, chestInitScale_, kChestGrowSeconds);
    co_await Seconds(kChestGrowSeconds);

    // The entry for as many rewards as the chest holds; a chest larger than any shows what the largest can.
    const int count = int(wrapper.Rewards.size());
    // Takes the largest entry that does not exceed the count, so indexing `wrapper.Rewards` below
    // stays in range. With entries for 2, 3 and 5, a chest of 4 uses the one for 3 and leaves one
    // reward out. A chest with fewer rewards than the smallest entry finds none and opens without
    // contents.
    const RewardAnimatorRewards* entry = nullptr;
    for (const RewardAnimatorRewards& each : rewardAnimators) {
        if (each.RewardCount <= count && (!entry || each.RewardCount > entry->RewardCount)) entry = &each;
    }
    std::vector<std::pair<Ref<RewardUI>, RewardUIType>> shown;
    if (entry && entry->RewardCount != count) {
        Log::Error("A chest of {} rewards has room to show {}; the rest are left out", count, entry->RewardCount);
    }
    if (entry) {
        for (int i = 0; i < entry->RewardCount; ++i) {
            const RewardData& reward = wrapper.Rewards[size_t(i)];
            const auto type = ReadChestContent(reward.ID);
            const Ref<RewardUI> cell = entry->RewardUIs[size_t(i)];
            // An id that is no chest content leaves its place empty and is not added to `shown`,
            // so the steps below pass it over.
            if (!type) {
                cell->SetActive(false);
                continue;
            }
            cell->Initialize();
            cell->ResetRewardUI();
            cell->SetRewardUI(*type, reward.Amount);
            cell->SetActive(true);
            shown.emplace_back(cell, *type);
        }
        entry->Animator->SceneObject()->SetActive(true);
        entry->Animator->Play("RewardAnim");
        co_await entry->Animator->End();
        entry->Animator->Stop();
    }

    // When rewards fly, the page fades during the pause to clear the view; otherwise it fades
    // after the pause, together with the contents. An intermediate chest leaves the page standing.
    if (!opening.intermediate && opening.fly) Tween::Fade(canvasGroup_, 0, kPageFadeSeconds).Ease(Ease::InSine);
    co_await Seconds(kAfterContentsSeconds);
    if (!opening.intermediate && !opening.fly) Tween::Fade(canvasGroup_, 0, kPageFadeSeconds).Ease(Ease::InSine);

    const Ref<RewardPanel> self = this;
    for (const auto& [cell, type] : shown) {
        // The callbacks run after the loop has moved on, so they hold copies of the kind and the
        // flags.
        const RewardUIType kind = type;
        const bool refresh = opening.refresh;
        const bool refreshAll = opening.refreshAll;
        const auto refreshNow = [self, kind, refresh, refreshAll] {
            if (!refresh) return;
            refreshAll ? self->RefreshAllOpened() : self->RefreshKind(kind);
        };
        // Without flight there is no landing to wait for: the counter is refreshed at once, and
        // `continue` skips the gap, so all contents fade together.
        if (!opening.fly) {
            refreshNow();
            cell->SetAlpha(0, kPageFadeSeconds);
            continue;
        }
        const Ref<Object> node = cell->SceneObject();
        // Coins shrink first and then burst into several flying pieces; other kinds fly as one
        // piece with their amount. Either way the counter changes on landing.
        if (kind == RewardUIType::Coin) {
            Tween::Scale(node, 0, kCoinShrinkSeconds).Ease(Ease::InSine).OnComplete([self, cell] {
                cell->SetActive(false);
                Service<FlyRewardsManager>()->FlyReward(cell->SceneObject(), FlyRewardType::Coin, kFlyingCoins,
                                                        [self] { self->RefreshKind(RewardUIType::Coin); });
            });
        } else {
            cell->SetActive(false);
            Service<FlyRewardsManager>()->FlyRewardWithAmountText(node, RewardUITypeToFlyRewardType(kind),
                                                                  AmountText(kind, cell->Amount()), refreshNow);
        }
        co_await Seconds(kNextFlightSeconds);
    }

    if (opening.intermediate) {
        const Ref<ui::Group> chestGroup = chest.root->Find<ui::Group>();
        Tween::Fade(chestGroup, 0, kPageFadeSeconds);
        co_await Seconds(kPageFadeSeconds);
        chest.root->SetLocalScale(0);
        chest.root->SetActive(false);
        for (const auto& [cell, type] : shown) cell->SetActive(false);
        co_return;
    }
    const bool hasAction = static_cast<bool>(opening.afterOpen);
    Call(opening.afterOpen);
    // Loose exits need 0.7 s before they even take off, so the panel stays 2.5 s for them and 1.2
    // s when there is no action.
    co_await Seconds(hasAction ? kCloseSeconds : kCloseWithoutActionSeconds);
    SceneObject()->SetActive(false);
    isFinished_ = true;
    Call(onComplete);
    chest.root->SetActive(false);
}

// Swells the cell, shrinks it back and sends the reward to its counter, in 0.45 + 0.25 s before
// the flight. The swell is relative: a lone cell at 1.65 reaches about 1.9.
Routine RewardPanel::SingleReward(RewardData reward, Ref<RewardUI> cell, bool moveToCentre, Action onComplete) {
    const auto type = TryReadRewardUIType(reward.ID);
    if (!type) {
        Log::Error("\"{}\" is no kind of reward; it is not shown", reward.ID);
        // The callback runs here too, or a caller waiting for the landing would never finish.
        Call(onComplete);
        co_return;
    }
    const Ref<Object> node = cell->SceneObject();
    Tween::Scale(node, node->LocalScale() * kExitSwell, kGrowSeconds).Ease(Ease::InSine);
    co_await Seconds(kGrowSeconds);
    if (moveToCentre) Tween::LocalMove(node, Vec3(0), kExitSeconds).Ease(Ease::InSine);

    const Ref<RewardPanel> self = this;
    const RewardUIType kind = *type;
    // Runs on landing, so the counter does not show the new value before the reward gets there.
    const auto landed = [self, kind, onComplete] {
        self->RefreshKind(kind);
        self->isFinished_ = true;
        Call(onComplete);
    };
    if (kind == RewardUIType::Coin) {
        Tween::Scale(node, 0, kExitSeconds).Ease(Ease::InSine);
        co_await Seconds(kExitSeconds);
        cell->SetActive(false);
        Service<FlyRewardsManager>()->FlyReward(node, FlyRewardType::Coin, kFlyingCoins, landed, [](int index) {
            // The particle appears for even indexes only, so about every other coin sets one off.
            if (index % 2 == 0) Service<MoneyHUDMediator>()->ShowMoneyAddParticle();
        });
    } else {
        Tween::Scale(node, cell->InitScale(), kExitSeconds).Ease(Ease::InSine);
        co_await Seconds(kExitSeconds);
        node->SetLocalScale(0);
        cell->SetActive(false);
        Service<FlyRewardsManager>()->FlyRewardWithAmountText(node, RewardUITypeToFlyRewardType(kind),
                                                              AmountText(kind, reward.Amount), landed);
    }
}

// Shows one frame and returns once either button is tapped. The flag is cleared on entry, so a tap
// on the previous page cannot skip this one.
Routine RewardPanel::FrameReward(int frameID, bool isLast) {
    frameEquipButton->SceneObject()->SetLocalScale(0);
    frameContinueButton->SceneObject()->SetLocalScale(0);
    isFrameButtonsClicked_ = false;
    TypeTitle("NEW FRAME UNLOCKED!");
    subTitle->SetActive(false);
    ResetAllTitles();
    frame.holder->SetLocalScale(0);
    // Set before the equip button appears, because its handler wears whatever id stands here.
    currentFrameID_ = frameID;
    const auto look = Service<IProfileFrameLook>();
    const bool animated = look->IsFrameAnimated(frameID);
    look->ShowFrame(frame, frameID, 0);
    frame.holder->SetActive(true);
    Tween::Scale(frame.holder, 1, kFrameGrowSeconds).Ease(Ease::OutSine);
    co_await Seconds(kFrameEquipWaitSeconds);
    if (animated) {
        frame.animator->speed = 1;
        frame.animator->Play("animation");
    }
    frameEquipButton->SetActive(true);
    Tween::Scale(frameEquipButton->SceneObject(), 1, kFrameGrowSeconds).Ease(Ease::OutSine);
    co_await Seconds(kFrameContinueWaitSeconds);
    frameContinueButton->SetActive(true);
    Tween::Scale(frameContinueButton->SceneObject(), 1, kFrameGrowSeconds).Ease(Ease::OutSine);
    // The blocker comes down only once both buttons are out, so the page cannot be closed before
    // the choice is complete.
    blockerObject->SetActive(false);
    co_await Until([this] { return isFrameButtonsClicked_; });
    blockerObject->SetActive(true);
    frame.holder->SetActive(false);
    frameEquipButton->SetActive(false);
    frameContinueButton->SetActive(false);
    // Only the last page fades the panel's group; fading earlier would leave the next frame's page
    // invisible.
    if (isLast) Tween::Fade(canvasGroup_, 0, kFrameFadeSeconds).Ease(Ease::Linear);
    co_await Seconds(kFrameEndSeconds);
}

// Activates the title each time, since a lone frame's path hides it before its page begins.
void RewardPanel::TypeTitle(std::string text) {
    title->SetActive(true);
    title->Type(std::move(text), {}, kTitleDelaySeconds);
}

// The clicked flag is reset in `CommonStart` and not here, so a presentation has one claim; a
// second wait would pass at once.
Routine RewardPanel::WaitForClaim() {
    tapToClaimText->SetActive(true);
    blockerObject->SetActive(false);
    co_await Until([this] { return isClaimButtonClicked_; });
    blockerObject->SetActive(true);
    tapToClaimText->SetActive(false);
}

// Tells the screens that show a balance to read it again; it grants nothing. Four boosters share
// one event, and `MultiplyRewards` raises that event and the Play button's as well. Kinds not
// listed raise nothing.
void RewardPanel::RefreshKind(RewardUIType type) {
    using enum RewardUIType;
    switch (type) {
        case Coin: return Hub().OnUpdateCoinsUI.Raise();
        case UnlimitedLives: return Hub().OnUpdateLivesUI.Raise();
        case UndoBooster:
        case AddSlotBooster:
        case PickPassengerBooster:
        case DoubleBusBooster: return Hub().OnBoosterRewardEarned.Raise();
        case MultiplyRewards:
            Hub().OnBoosterRewardEarned.Raise();
            return Hub().OnUpdateMultiplyRewardPlayButtonUI.Raise();
        default: return;
    }
}

// Gathers distinct ids first, so chests holding Coin, UndoBooster and Coin raise two refreshes,
// not three. Ids that are no chest content are passed over.
void RewardPanel::RefreshAllOpened() {
    std::vector<std::string> kinds;
    for (const RewardWrapperData& opened : multipleChestRewards_) {
        for (const RewardData& reward : opened.Rewards) {
            if (std::ranges::find(kinds, reward.ID) == kinds.end()) kinds.push_back(reward.ID);
        }
    }
    for (const std::string& id : kinds) {
        if (const auto type = ReadChestContent(id)) RefreshKind(*type);
    }
}

}  // namespace game
