#include "flow/rewards/RewardsLayout.h"

#include "art/Kit.h"
#include "core/hud/IHUDSelectorAPI.h"
#include "core/registry/ServiceLocator.h"
#include "flow/launchpad/LaunchpadMediator.h"
#include "flow/launchpad/PlayButton.h"
#include "flow/rewards/FlyRewardsManager.h"
#include "flow/rewards/RewardPanel.h"
#include "flow/rewards/RewardUI.h"

namespace game {

namespace {

constexpr float kIconSize = 120;

PoolTemplate FlyingIcon(std::string name, std::string sprite, bool hasText) {
    return {std::move(name), [sprite, hasText](Ref<Object> parent) -> Target {
                const ui::Node icon = ui::Node(parent).Child("FlyingIcon").Size(kIconSize, kIconSize);
                const auto view = icon.Add<FlyReward>();
                const auto picture = kit::Icon(icon, sprite, kIconSize);
                view->reward = picture->SceneObject();
                view->rewardImage = picture;
                const auto trail = kit::Sparkles(icon, 90).Named("Trail");
                trail->settings.rate = 30;
                view->particle = trail->SceneObject();
                if (hasText) view->amountText = kit::Label(picture, "", 54, 220).At(0, -70);
                return icon;
            }};
}

constexpr float kCellSize = 240;
constexpr int kGridCells = 9;
constexpr int kChestCells = 8;
constexpr int kStripCells = 4;
constexpr float kChestY = -125;
constexpr int kChestRow = 4;
constexpr Vec2 kChestCellSpacing{230, 250};
constexpr float kChestCellsY = 320;

/// The lid of a chest springs up and tips back, over a chest that bounces.
void AddChestClip(ui::Node chest, Ref<Object> lid, float size) {
    const float rise = size * 0.28f;
    chest.Add<Animator>()
        ->AddClip("animation", 0.8f)
        .UniformScale(chest, {{0, 1}, {0.15f, 0.9f}, {0.35f, 1.12f}, {0.55f, 1}})
        .Position(lid, {{0, Vec3(0)},
                        {0.25f, Vec3(0)},
                        {0.45f, Vec3(-size * 0.1f, rise, 0)},
                        {0.8f, Vec3(-size * 0.08f, rise * 0.8f, 0)}})
        .Rotation(lid, {{0, Vec3(0)}, {0.25f, Vec3(0)}, {0.45f, Vec3(0, 0, 22)}, {0.8f, Vec3(0, 0, 16)}});
}

PoolTemplate ChestContentTemplate() {
    return {"RewardUI", [](Ref<Object> parent) -> Target { return BuildRewardCell(parent, "ChestContent"); }};
}

}  // namespace

Ref<RewardUI> BuildRewardCell(ui::Node parent, std::string name) {
    const ui::Node node = parent.Child(std::move(name)).Size(kCellSize, kCellSize);
    const auto cell = node.Add<RewardUI>();
    cell->rewardImage = kit::Icon(node, "coin", 190).At(0, 5);

    const ui::Node chest = node.Child("Chest").Size(220, 220).Hidden();
    cell->chestBase = kit::Icon(chest, "chest_1_base", 220);
    cell->chestLid = kit::Icon(chest, "chest_1_lid", 220);
    AddChestClip(chest, cell->chestLid->SceneObject(), 220);
    cell->chestImage = chest;
    cell->chestAnimator = chest->Find<Animator>();

    const ui::Node frame = node.Child("Frame").Size(220, 220).Hidden();
    cell->frameUserImage = kit::Icon(frame, "avatar", 150);
    cell->frameImage = kit::Icon(frame, "frame", 220);
    cell->frameHolder = frame;

    cell->rewardAmount = kit::Label(node, "", 66, kCellSize).At(0, -95);
    cell->sideTextX = 40;
    using enum RewardUIType;
    cell->sprites = {{UnlimitedLives, "heart_infinite"},       {UndoBooster, "booster_undo"},
                     {AddSlotBooster, "booster_slots"},        {PickPassengerBooster, "booster_pick"},
                     {DoubleBusBooster, "booster_double_bus"}, {BoosterBundle, "booster_bundle"},
                     {BoosterBundle4, "booster_bundle"},       {MultiplyRewards, "multiplier"}};
    cell->addSlot1Sprite = "tile";
    cell->chestLooks = {{RewardUIChestType::Tier1, "chest_1"},
                        {RewardUIChestType::Tier2, "chest_2"},
                        {RewardUIChestType::Tier3, "chest_3"}};
    cell->chestRewardTemplate = ChestContentTemplate();
    cell->chestRewardMiddlePos = node.Child("Middle").At(0, 60);
    cell->chestRewardLeftPos = node.Child("Left").At(-70, 60);
    cell->chestRewardRightPos = node.Child("Right").At(70, 60);
    return cell;
}

namespace {

Ref<RewardPanel> BuildRewardPanel(ui::Node canvas) {
    const ui::Node root = canvas.Child("RewardPanel").Stretch().Hidden();
    const auto panel = root.Add<RewardPanel>();

    const ui::Node page = kit::Box(root, "Page", {kit::Indigo.bottom, kit::kNavy.Darker(0.35f)}).Stretch();
    page.Add<ui::HitArea>();
    panel->bg = page;
    const ui::Node safe = kit::SafeArea(page);
    kit::Sunburst(safe.Child("Glow").At(0, kChestY), 1500, kWhite.WithAlpha(0.14f));
    panel->claimButton = kit::BareButton(safe, "ClaimButton", {0, 0}).Stretch();

    const ui::Node titles = safe.Child("EventTitles").At(0, 700);
    const std::pair<Ref<Object>*, const char*> eventTitles[] = {{&panel->wonderWheelTitle, "star"},
                                                                {&panel->winStreakTitle, "flame"},
                                                                {&panel->luckySlotTitle, "gift"},
                                                                {&panel->weeklyLeaderboardTitle, "trophy"},
                                                                {&panel->taskEventTitle, "check"}};
    const char* ids[] = {"WonderWheel", "WinStreak", "LuckySlot", "WeeklyLeaderboard", "TaskEvent"};
    int i = 0;
    for (const auto& [field, sprite] : eventTitles) {
        const auto icon = kit::Icon(titles, sprite, 220);
        *field = icon.Scaled(0)->SceneObject();
        panel->titleProperties.push_back({ids[i++], {icon}});
    }
    panel->title = kit::Label(safe, "", 110, 960).Named("RewardTitle").At(0, 540);
    panel->subTitle = kit::Label(safe, "", 52, 900).At(0, 440);
    const auto hint = kit::Label(safe, "Tap to claim", 60).Anchor(ui::kBottom).At(0, 170);
    kit::Breathe(hint);
    panel->tapToClaimText = hint->SceneObject();
    panel->nextChestsParent = safe.Child("NextChests").Anchor(ui::kBottom).At(0, 330).Row(10).Hidden();
    for (int s = 0; s < kStripCells; ++s) {
        panel->nextChestsRewardUIs.push_back(BuildRewardCell(panel->nextChestsParent, "NextChest"));
        panel->nextChestsRewardUIs.back()->SceneObject()->SetLocalScale(0.6f);
    }
    panel->blockerObject = kit::Scrim(page, kClear).Named("RewardBlocker")->SceneObject();

    const ui::Node content = kit::SafeArea(root);
    panel->multiRewardsParent = content.Child("Grid").Size(3 * kCellSize + 60, 0).At(0, 20).Grid(30).Hidden();
    for (int c = 0; c < kGridCells; ++c) panel->gridCells.push_back(BuildRewardCell(panel->multiRewardsParent, "Cell"));

    // On the page, so that the chest fades with it.
    const ui::Node chest = safe.Child("BigChest").Size(460, 460).At(0, kChestY).Hidden();
    panel->chestBase = kit::Icon(chest, "chest_1_base", 460);
    panel->chestLid = kit::Icon(chest, "chest_1_lid", 460);
    AddChestClip(chest, panel->chestLid->SceneObject(), 460);
    panel->chest = chest;
    panel->chestAnimator = chest->Find<Animator>();
    panel->chestLooks = {{RewardUIChestType::Tier1, "chest_1"},
                         {RewardUIChestType::Tier2, "chest_2"},
                         {RewardUIChestType::Tier3, "chest_3"}};
    const ui::Node contents = content.Child("ChestContents").At(0, kChestY);
    for (int c = 0; c < kChestCells; ++c) {
        panel->chestCells.push_back(BuildRewardCell(contents, "Content"));
        panel->chestCells.back()->SetActive(false);
    }
    // Rows of up to four, filled from the top, each centred.
    panel->chestCellPlace = [](int index, int count) {
        const int row = index / kChestRow;
        const int inRow = std::min(kChestRow, count - row * kChestRow);
        const float column = float(index % kChestRow) - float(inRow - 1) / 2;
        return Vec2(column * kChestCellSpacing.x, kChestCellsY - kChestY - float(row) * kChestCellSpacing.y);
    };

    const ui::Node frame = content.Child("FramePage").Size(440, 440).At(0, 150).Hidden();
    kit::Icon(frame, "avatar", 300);
    kit::Icon(frame, "frame", 440);
    panel->frameHolder = frame;
    panel->frameEquipButton = kit::Button(content, "Equip", kit::Green).At(0, -330).Hidden();
    panel->frameContinueButton =
        kit::Button(content, "Continue", kit::Blue).Named("FrameContinue").At(0, -520).Hidden();
    return panel;
}

Ref<Object> HudTarget(HUDElement element) {
    return Service<IHUDSelectorAPI>()->GetHUDRect(element);
}

/// Boosters and doubling time show on the Play button, which bounces when they land.
Ref<Object> PlayButtonTarget() {
    return Service<LaunchpadMediator>()->playButton->SceneObject();
}

}  // namespace

void InstallRewards() {
    const ui::Node canvas = kit::Canvas("FlyingRewards", kit::kFlyingLayer + 10);
    const Ref<Object> placeholder = canvas.Child("RewardTemplate");
    const auto manager = canvas.Add<FlyRewardsManager>();
    const auto coinTarget = [] {
        const Ref<Object> counter = HudTarget(HUDElement::Coins);
        return counter ? counter->FindChild("ParticleMarker") : counter;
    };
    using enum FlyRewardType;
    const std::tuple<FlyRewardType, const char*, std::function<Ref<Object>()>> kinds[] = {
        {Coin, "coin", coinTarget},
        {Lives, "heart_infinite", [] { return HudTarget(HUDElement::Lives); }},
        {UndoBooster, "booster_undo", PlayButtonTarget},
        {AddSlotBooster, "booster_slots", PlayButtonTarget},
        {PickPassengerBooster, "booster_pick", PlayButtonTarget},
        {DoubleBusBooster, "booster_double_bus", PlayButtonTarget},
        {MultiplyRewards, "multiplier", PlayButtonTarget},
    };
    for (const auto& [type, sprite, target] : kinds) {
        manager->rewardTemplates.push_back(
            {type, placeholder, FlyingIcon(fmt::format("Flying_{}", sprite), sprite, type != Coin), target});
    }
    manager->rewardAddSlot1Sprite = "tile";

    BuildRewardPanel(kit::Canvas("Rewards", kit::kRewardLayer));
}

}  // namespace game
