/*
 * Builds the lucky slot's home button, main panel and info popup, and hands the parts that change
 * later to the manager. Machines and chests are not built here at once: the manager receives a
 * builder for each together with the parent node to build under, so their number is not fixed by
 * this layout. Texts that depend on the settings or the clock start empty, and the panel starts
 * hidden.
 */
#include "events/lucky_slot/LuckySlotLayout.h"

#include "art/Kit.h"
#include "core/hud/HUDCover.h"
#include "core/time/RemainingTimeText.h"
#include "core/widgets/SimpleButtonView.h"
#include "events/lucky_slot/LuckySlotManager.h"
#include "events/lucky_slot/LuckySlotTier.h"
#include "events/lucky_slot/LuckySlotViews.h"
#include "events/progress_bar/EventBar.h"
#include "flow/launchpad/EventHomeButton.h"
#include "flow/rewards/RewardUI.h"
#include "flow/rewards/RewardsLayout.h"

namespace game {
namespace {

// Three machines with gaps of 20 take 3 * 320 + 2 * 20 = 1000 of the row's 1040 units; a fourth
// would need 1340.
constexpr float kMachineWidth = 320;
constexpr float kCellSize = 145;
// More than the window can show at once, which leaves cells outside the mask while the reel moves.
constexpr int kReelViews = 6;
constexpr float kBarLength = 780;
constexpr Color kSlotTop = Color::Hex(0xD6245A);
constexpr Color kSlotBottom = Color::Hex(0x3A0A2A);

// Reached through the manager's buildTier. It knows nothing of the machine's settings and only
// fills the fields of the new LuckySlotTier, so a part added here also needs a field there if it
// is to change.
Ref<LuckySlotTier> BuildMachine(ui::Node parent) {
    const ui::Node machine = parent.Child("LuckySlotTier").Size(kMachineWidth, 900);
    const auto tier = machine.Add<LuckySlotTier>();
    kit::Box(machine, "Cabinet", kit::Chunky(kit::Red, 44, 14)).Size(kMachineWidth, 880).At(0, 10);
    const ui::Node points = machine.Child("Points").Size(260, 90).At(0, 400);
    kit::Box(points, "Top", kit::Chunky(kit::Orange, 34, 8)).Size(260, 90);
    kit::Icon(points, "star", 64).At(-50, 0);
    tier->pointText = kit::Label(points, "", 50, 110).At(30, 2);
    tier->pointParent = points;
    // An empty node on the same spot as the star, so that whatever is put in it takes the star's
    // place beside the number.
    tier->collectibleIcon = points.Child("Collectible").At(-50, 0);

    // A window on the reel: the middle cell is the prize.
    const ui::Node window =
        kit::Box(machine, "Window", kit::Flat(kit::kCream, 24)).Size(280, 3.2f * kCellSize).At(0, 110);
    // Cuts the cells off at the window's edge. The window is 3.2 * 145 = 464 high: the middle
    // cell, one whole neighbour on each side and about 14 units of the next ones, which hints that
    // the reel goes on.
    window.Add<ui::Mask>();
    kit::Box(window, "PrizeLine", kit::Flat(kit::kGold.WithAlpha(0.45f), 16)).Size(270, kCellSize - 8);
    const auto reel = window.Add<LuckySlotReel>();
    reel->cellSize = kCellSize;
    for (int i = 0; i < kReelViews; ++i) {
        const ui::Node cell = window.Child("ReelCell").Size(270, kCellSize);
        const auto view = cell.Add<LuckySlotRewardCellView>();
        view->reward = BuildRewardCell(cell, "Reward");
        view->reward->SceneObject()->SetLocalScale(0.5f);
        view->reward->Initialize();
        // Added after the reward, so the shade lies over the prize; the chest's claimed plate is
        // added before its reward and lies behind it.
        view->claimedBackground = kit::Box(cell, "Claimed", kit::Flat(kit::kNavy.WithAlpha(0.55f), 16))
                                      .Size(270, kCellSize - 8)
                                      .Hidden()
                                      ->SceneObject();
        // The reel receives its cells in the order they are built, and the cell size set above is
        // the same one that sizes them. Keep the two equal, or the cells will overlap or drift
        // apart.
        reel->cells.push_back(view);
    }
    tier->reelView = reel;

    const ui::Node remaining =
        kit::Box(machine, "Remaining", kit::Flat(kit::kNavy.WithAlpha(0.6f), 26)).Size(200, 60).At(0, -180);
    kit::Icon(remaining, "video", 46).At(-60, 0);
    tier->remainingText = kit::Label(remaining, "", 40, 110).At(24, 0);
    tier->remainingParent = remaining;
    const auto watch = kit::Button(machine, "Watch", kit::Green, {270, 120}).Named("LuckySlotWatch").At(0, -280);
    tier->watchButton = SimpleButtonView::On(watch);
    // Same place and size as the watch button. Hidden at first, so that one can be swapped for the
    // other without moving anything.
    tier->greyButton =
        kit::Button(machine, "Spun", kit::Grey, {270, 120}).Named("LuckySlotSpun").At(0, -280).Hidden()->SceneObject();
    const ui::Node clock = machine.Child("Reset").Size(280, 50).At(0, -380);
    kit::Icon(clock, "clock", 40).At(-100, 0);
    tier->resetText = kit::Label(clock, "", 32, 200).At(20, 0).Add<RemainingTimeText>();

    const ui::Node lock = machine.Child("Lock").Size(kMachineWidth, 880).At(0, 10);
    kit::Box(lock, "Shade", kit::Flat(kit::kNavy.WithAlpha(0.55f), 44)).Size(kMachineWidth, 880);
    kit::Icon(lock, "lock", 170).At(0, 110);
    tier->lock = lock;
    // A child of the machine and not of the lock, so that the sparkles can still play once the
    // lock is hidden.
    tier->lockParticle = kit::Sparkles(machine, 260)->SceneObject();
    tier->lockParticle->SetActive(false);
    return tier;
}

// Reached through the manager's buildCheckpoint, once for each chest wanted; the new chest is not
// placed along the bar here.
Ref<LuckySlotBarCheckPoint> BuildChest(ui::Node parent) {
    const ui::Node node = parent.Child("LuckySlotChest").Size(140, 140);
    const auto checkpoint = node.Add<LuckySlotBarCheckPoint>();
    checkpoint->claimedBackground =
        kit::Box(node, "Claimed", kit::Flat(kit::Green.top, 60)).Size(120, 120).Hidden()->SceneObject();
    checkpoint->reward = BuildRewardCell(node, "Chest");
    checkpoint->reward->SceneObject()->SetLocalScale(0.5f);
    checkpoint->reward->Initialize();
    checkpoint->pointLabel = kit::Label(node, "", 36, 100).At(0, -82);
    checkpoint->button = kit::BareButton(node, "LuckySlotChestButton", {140, 140});
    // Its pivot is at the bottom, 90 above the chest's centre and so 20 above its upper edge,
    // which lets the panel grow upwards as items are added. The same node serves as panel and as
    // parent of the items, which its row lines up.
    const ui::Node info = kit::Box(node, "Info", kit::Chunky(kit::Cream, 30, 6))
                              .Pivot(ui::kBottom)
                              .At(0, 90)
                              .Floating()
                              .Row(4, {16, 16, 16, 16})
                              .Hidden();
    checkpoint->infoPanel = info;
    checkpoint->infoItems = info;
    return checkpoint;
}

void BuildPanel(LuckySlotManager& manager) {
    const ui::Node root = kit::Canvas("LuckySlot", kit::kNavbarLayer + 70).Hidden();
    // Its close button stands where the home screen's settings button does.
    root.Add<HUDCover>(HUDElement::LaunchpadSettings);
    manager.mainPanel = root;
    // The blocker and the sky belong to the root and not to the safe area, so they also cover the
    // screen's margins; the sky reaches 4 units past each edge.
    root.Child("Blocker").Stretch().Add<ui::HitArea>();
    kit::Box(root, "Sky", {.top = kSlotTop, .bottom = kSlotBottom}).Stretch(-4);
    // The zero size is replaced by the stretch. Built before the safe area, the catcher lies under
    // the panel's own buttons, so those still get their taps while it is shown.
    const auto catcher = kit::BareButton(root, "LuckySlotTapCatcher", {0, 0}).Stretch().Hidden();
    manager.tapCatcher = catcher;
    const ui::Node safe = kit::SafeArea(root);
    // The second inset is the top one: it keeps the panel below most of the HUD's strip, as the
    // room below uses it to clear the 220-high header.
    const ui::Node panel = safe.Child("Panel").Stretch({0, kit::kHudHeight - 40, 0, 0});
    manager.panel = panel;

    const ui::Node header = panel.Child("Header").Size(1080, 220).Dock(ui::kTop);
    kit::Label(header, "LUCKY SLOT", 96, 640, kit::Red.edge).At(0, 40);
    const ui::Node clock =
        kit::Box(header, "Clock", kit::Flat(kit::kNavy.WithAlpha(0.55f), 36)).Size(340, 70).At(0, -60);
    kit::Icon(clock, "clock", 50).Anchor(ui::kMiddleLeft).At(40, 0);
    manager.countdownText = kit::Label(clock, "", 40, 240).At(24, 0).Add<RemainingTimeText>();
    manager.closeButton = kit::CloseButton(header).Anchor(ui::kMiddleRight).At(-70, 40);
    manager.infoButton =
        kit::IconButton(header, "LuckySlotInfoButton", "info", kit::Blue, 96).Anchor(ui::kMiddleLeft).At(70, 40);

    // The machines and their bar stand together in the middle of the room under the header, however tall.
    const ui::Node room = panel.Child("Room").Stretch({0, 220, 0, 0});
    // The row covers heights 630 to -270 around the room's centre, and the bottom plate -300 to
    // -630. Together they are centred with a gap of 30, so a new height for either means moving
    // both.
    const ui::Node row = room.Child("Machines").Size(1040, 900).At(0, 180).Row(20);
    manager.tierParent = row;
    manager.buildTier = BuildMachine;

    const ui::Node bottom = room.Child("Bottom").Size(1000, 330).At(0, -465);
    kit::Box(bottom, "Plate", kit::Flat(kit::kNavy.WithAlpha(0.55f), 50)).Size(1000, 330);
    const ui::Node spins = bottom.Child("TiersReset").Size(600, 60).At(0, 120);
    kit::Caption(spins, "New spins in", 38, 260).At(-110, 0)->color = kWhite;
    manager.tiersResetText = kit::Label(spins, "", 38, 220).At(120, 0).Add<RemainingTimeText>();
    // Moved 40 to the right to leave room for the star at the plate's left end.
    const ui::Node track = kit::Box(bottom, "Track", kit::Flat(kit::kNavy, 30)).Size(kBarLength, 60).At(40, -10);
    kit::Icon(bottom, "star", 110).Anchor(ui::kMiddleLeft).At(60, -10);
    // Docked at the track's left end with no width, so widening it fills the bar from left to
    // right.
    manager.barFill = kit::Box(track, "Fill", {.top = kit::Orange.top, .bottom = kit::Orange.bottom, .radius = 30})
                          .Dock(ui::kMiddleLeft)
                          .Size(0, 60)
                          ->SceneObject();
    manager.checkpointParent = track.Child("Chests").Size(kBarLength, 60);
    manager.buildCheckpoint = BuildChest;
    // The track, the chests' parent and the manager share one length; a different value in one of
    // them would put the chests out of step with the fill.
    manager.barLength = kBarLength;

    // Added to the root after the safe area, so the flying stars pass over the machines and the
    // bar. The six are built once and kept hidden, ready to be used again.
    manager.floatLayer = root.Child("Floating").Stretch();
    for (int i = 0; i < 6; ++i) {
        manager.flyingPoints.push_back(kit::Icon(manager.floatLayer, "star", 70).Floating().Hidden()->SceneObject());
    }
}

// Adds a line of the rules and registers it for the panel's animation, so the order of the calls
// is the order of both the lines and the animation parts.
void AddInfoSection(ui::Node body, EventInfoPanel& info, std::string sprite, std::string text, float delay) {
    const ui::Node line = kit::RuleLine(body, std::move(sprite), std::move(text)).root;
    info.animationParts.push_back({line.Add<ui::Group>(), 0.3f, delay});
}

void BuildInfo(ui::Node canvas, LuckySlotManager& manager) {
    // The popup is built without a close button of its own, so the footer's button is handed to
    // the info panel as its exit.
    const auto popup = kit::Popup(canvas, "LuckySlotInfoPopup", "Lucky Slot", {.swatch = kit::Red, .closable = false});
    const auto info = popup.root.Add<EventInfoPanel>();
    AddInfoSection(popup.body, *info, "video", "Watch videos to unlock a machine", 0.1f);
    AddInfoSection(popup.body, *info, "lucky_slot", "Every spin wins a prize", 0.15f);
    AddInfoSection(popup.body, *info, "star", "Spins fill the bar with chests", 0.15f);
    AddInfoSection(popup.body, *info, "clock", "The machines come back every few hours", 0.15f);
    info->exitButton = kit::Button(popup.footer, "Got it", kit::Green).Named("LuckySlotInfoClose");
    manager.infoPopup = info;
}

// Only the view of the finished button is kept; the button stands on a canvas of its own, apart
// from the panel, and so does not depend on the panel being shown.
void BuildMainButton(LuckySlotManager& manager) {
    manager.mainButton = BuildEventHomeButton({.canvas = "LuckySlotHome",
                                               .name = "LuckySlotButton",
                                               .plate = kit::Red,
                                               .icon = "lucky_slot",
                                               .iconY = 34,
                                               .clockY = -70})
                             .view;
}

}  // namespace

// Has to run before the manager uses any of these parts, since it is what fills its fields. The
// popup gets a separate canvas on the popup layer, so it can be shown without being a child of the
// panel.
void InstallLuckySlot(Ref<LuckySlotManager> manager) {
    BuildMainButton(*manager);
    BuildPanel(*manager);
    BuildInfo(kit::Canvas("LuckySlotPopups", kit::kPopupLayer), *manager);
}

}  // namespace game
