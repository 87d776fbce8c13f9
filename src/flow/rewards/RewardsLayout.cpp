/*
 * Builds the reward screens' objects in code and wires them to the components that run them.
 * InstallRewards sets up one canvas for icons that fly to the HUD or the Play button, and another
 * for the pool of chest contents and the full-screen panel. BuildRewardCell is the common recipe:
 * the pool, the panel's grid, its strip of next chests and its chest contents are all made with
 * it. PlaceRewardCells instead draws ready cells from a pool that its caller names, and fills a
 * list with them.
 */
#include "flow/rewards/RewardsLayout.h"

#include "art/Kit.h"
#include "core/hub/LiveEventModule.h"
#include "core/hud/IHUDSelectorAPI.h"
#include "core/pool/SimpleObjectPool.h"
#include "core/registry/ServiceLocator.h"
#include "flow/launchpad/LaunchpadMediator.h"
#include "flow/launchpad/PlayButton.h"
#include "flow/rewards/FlyRewardsManager.h"
#include "flow/rewards/RewardPanel.h"
#include "flow/rewards/RewardUI.h"

namespace game {

namespace {

constexpr float kIconSize = 120;

}  // namespace

// The inner function holds its own copies of sprite and hasText, because it can be called after
// these parameters are gone. An icon without text leaves amountText unset.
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
                if (hasText) view->amountText = kit::Label(picture, "", 54, 220).At(0, -70).Add<CompoundText>();
                return icon;
            }};
}

namespace {

constexpr float kCellSize = kRewardCellSize;
constexpr int kGridCells = 9;
constexpr int kChestCells = 8;
constexpr int kStripCells = 4;
constexpr float kChestY = -125;
constexpr int kChestRow = 4;
constexpr Vec2 kChestCellSpacing{230, 250};
constexpr float kChestCellsY = 320;
constexpr float kRewardAnimSeconds = 0.7f;
constexpr int kRewardCellPool = 6;
/// The panel's title types at a third of the usual pace, so that it is read as it comes.
constexpr float kTitleLettersPerSecond = 30 * 0.3f;

PoolTemplate ChestContentTemplate() {
    return {"RewardUI", [](Ref<Object> parent) -> Target { return BuildRewardCell(parent, "ChestContent"); }};
}

/// Where the contents of a chest land: rows of up to four, filled from the top, each centred.
Vec2 ChestCellPlace(int index, int count) {
    // Index 5 of 7 is the second cell of row 1. That row holds min(4, 7 - 4) = 3 cells, so the
    // column is 1 - 1 = 0 and the place is x 0, y 320 + 125 - 250 = 195. The contents node itself
    // stands at kChestY; subtracting that here makes kChestCellsY count from the node's parent.
    const int row = index / kChestRow;
    const int inRow = std::min(kChestRow, count - row * kChestRow);
    const float column = float(index % kChestRow) - float(inRow - 1) / 2;
    return {column * kChestCellSpacing.x, kChestCellsY - kChestY - float(row) * kChestCellSpacing.y};
}

}  // namespace

void PlaceRewardCells(ui::Node items, const PoolTemplate& cells, const std::vector<RewardData>& rewards, float scale) {
    const auto pool = Service<SimpleObjectPool>();
    for (const RewardData& line : rewards) {
        const Ref<RewardUI> widget = pool->GetObject<RewardUI>(cells);
        if (!widget) continue;
        // The cell is filled before a place is made for it, so one that cannot be shown goes back
        // to the pool and leaves no gap in the list.
        if (!widget->SetRewardUI(line.ID, line.Amount)) {
            pool->ReturnObject(widget);
            continue;
        }
        // The cell keeps its full size and is only scaled, so the place takes the reduced size for
        // the layout: at scale 0.5 it is 120 a side.
        const ui::Node place = items.Child("Line").Size(scale * kRewardCellSize, scale * kRewardCellSize);
        const Ref<Object> object = widget->SceneObject();
        object->SetParent(place, false);
        object->SetLocalPosition(Vec3(0));
        object->SetLocalScale(scale);
        // The cell may have been faded in an earlier use. It is activated last, when its reward,
        // place and scale are already set.
        widget->SetAlpha(1);
        object->SetActive(true);
    }
}

Ref<RewardUI> BuildRewardCell(ui::Node parent, std::string name) {
    const ui::Node node = parent.Child(std::move(name)).Size(kCellSize, kCellSize);
    const auto cell = node.Add<RewardUI>();
    cell->rewardImage = kit::Icon(node, "coin", 190).At(0, 5);

    // Gets the cell as an argument and captures nothing. It must fill in chestImage, which
    // RewardUI tests to see whether the chest has been built, and the other three parts, which it
    // then uses untested.
    cell->chestTemplate = [](RewardUI& into) {
        const kit::ChestParts chest = kit::Chest(into.SceneObject(), "chest_1", 220);
        into.chestBase = chest.base;
        into.chestLid = chest.lid;
        into.chestImage = chest.root;
        into.chestAnimator = chest.animator;
        return into.chestImage;
    };
    cell->frameTemplate = [](RewardUI& into) {
        into.frame = kit::FramedAvatar(into.SceneObject(), 220);
        return Ref<Object>(into.frame.holder);
    };

    cell->rewardAmount = kit::Label(node, "", 66, kCellSize).At(0, -95).Add<CompoundText>();
    cell->sideTextX = 40;
    using enum RewardUIType;
    // Coin and ProfileFrame have no entry: a coin's picture is chosen by its amount, and a frame
    // is drawn from its own parts.
    cell->sprites = {{UnlimitedLives, "heart_infinite"},       {UndoBooster, "booster_undo"},
                     {AddSlotBooster, "booster_slots"},        {PickPassengerBooster, "booster_pick"},
                     {DoubleBusBooster, "booster_double_bus"}, {BoosterBundle, "booster_bundle"},
                     {BoosterBundle4, "booster_bundle_4"},     {MultiplyRewards, "multiplier"}};
    cell->addSlot1Sprite = "tile";
    cell->chestLooks = {{RewardUIChestType::Tier1, "chest_1"},
                        {RewardUIChestType::Tier2, "chest_2"},
                        {RewardUIChestType::Tier3, "chest_3"}};
    // Stays empty. Cells that rise from the chest copy its rotation and scale and join its parent,
    // which is this cell. The three places below have the same parent, so their local positions
    // can be used for those cells unchanged.
    cell->chestRewardTemplate = node.Child("ContentTemplate");
    cell->chestRewardMiddlePos = node.Child("Middle").At(0, 60);
    cell->chestRewardLeftPos = node.Child("Left").At(-70, 60);
    cell->chestRewardRightPos = node.Child("Right").At(70, 60);
    return cell;
}

namespace {

// The root, the grid, the big chest and the frame page all start hidden, so nothing shows until
// the panel turns on what it needs.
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
    for (const LiveEventModule& module : LiveEventModules()) {
        // An event without a title icon gets no entry, so a search of titleProperties by its name
        // finds nothing.
        if (module.rewardTitleIcon.empty()) continue;
        const auto icon = kit::Icon(titles, module.rewardTitleIcon, 220);
        // Scale 0 keeps the icons, which share one spot, out of sight until one is scaled up.
        icon.Scaled(0);
        panel->titleProperties.push_back({module.name, {icon}});
    }
    // At 9 letters a second, a title of 18 letters takes two seconds to appear.
    panel->title = kit::TypedLabel(safe, 110, 960, kTitleLettersPerSecond).Named("RewardTitle").At(0, 540);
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

    // A second safe area, on the root and not on the page, so that the grid, the chest contents
    // and the frame do not fade with the page.
    const ui::Node content = kit::SafeArea(root);
    // Three columns of 240 and two gaps of 30 make 780, so the nine cells form three rows. A
    // change of the cell size or the gap must keep this sum.
    panel->multiRewardsParent = content.Child("Grid").Size(3 * kCellSize + 60, 0).At(0, 20).Grid(30).Hidden();
    for (int c = 0; c < kGridCells; ++c) panel->gridCells.push_back(BuildRewardCell(panel->multiRewardsParent, "Cell"));

    // On the page, so that the chest fades with it.
    panel->chest = kit::Chest(safe, "chest_1", 460);
    panel->chest.root.Named("BigChest").At(0, kChestY).Hidden();
    panel->chestLooks = {{RewardUIChestType::Tier1, "chest_1"},
                         {RewardUIChestType::Tier2, "chest_2"},
                         {RewardUIChestType::Tier3, "chest_3"}};
    // One set of cells; for each number of them a clip that brings them out of the chest to their places.
    const ui::Node contents = content.Child("ChestContents").At(0, kChestY);
    std::vector<Ref<RewardUI>> cells;
    for (int c = 0; c < kChestCells; ++c) {
        cells.push_back(BuildRewardCell(contents, "Content"));
        cells.back()->SetActive(false);
    }
    // The clips all drive the same cells: the one for 3 moves cells 0 to 2, and so does each
    // longer one. Only one may play at a time, or two would fight over a cell's position and
    // scale. Each entry lists just the cells its clip moves.
    for (int count = 1; count <= kChestCells; ++count) {
        const auto animator = contents.Child(fmt::format("RewardAnim{}", count)).Add<Animator>();
        Clip& clip = animator->AddClip("RewardAnim", kRewardAnimSeconds);
        for (int i = 0; i < count; ++i) {
            const Ref<Object> cell = cells[size_t(i)]->SceneObject();
            // The contents node stands at the chest's own place, so starting from zero offset and
            // zero scale makes the cells grow out of the chest.
            clip.Position(cell, {{0, Vec3(0)}, {kRewardAnimSeconds, Vec3(ChestCellPlace(i, count), 0), Ease::OutBack}})
                .UniformScale(cell, {{0, 0}, {kRewardAnimSeconds, 1, Ease::OutBack}});
        }
        panel->rewardAnimators.push_back({count, animator, {cells.begin(), cells.begin() + count}});
    }

    panel->frame = kit::FramedAvatar(content, 440);
    panel->frame.holder.Named("FramePage").At(0, 150).Hidden();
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
    // Targets are functions, so the HUD is looked up when one is called and not while this setup
    // runs. A missing counter is passed on as it is, since there is no object to search for the
    // marker.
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
    // The live events add their own collectables here.
    manager->iconPlace = placeholder;
    manager->rewardAddSlot1Sprite = "tile";

    const ui::Node rewards = kit::Canvas("Rewards", kit::kRewardLayer);
    // The cells that rise out of chests, anywhere in the game.
    const auto pool = rewards.Add<ConfiguredPool>();
    pool->source = ChestContentTemplate();
    pool->size = kRewardCellPool;
    // PopContents asks for cells by this type. Without a pool under it, a chest opens but logs an
    // error and shows no contents.
    pool->type = SimpleObjectPoolType::RewardUI;
    BuildRewardPanel(rewards);
}

}  // namespace game
