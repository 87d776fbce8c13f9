/*
 * Builds the wheel's interface in code: the home button, the full screen with its bars, the popups
 * and the warning block's view. InstallWonderWheel runs the builders in turn, and each stores the
 * objects it makes in the manager's fields or in a view that the manager keeps, so the manager can
 * drive them later without searching the scene. Rows and checkpoints whose number depends on the
 * configuration are not built here; their builders are handed over as callbacks. Objects of the
 * seasonal looks are made together at the start and switched on or off afterwards. Within a
 * parent, later children are drawn over earlier ones, so the order of the building steps matters.
 */
#include "events/wonder_wheel/WonderWheelLayout.h"

#include "art/Kit.h"
#include "core/hud/HUDCover.h"
#include "core/time/RemainingTimeText.h"
#include "core/widgets/SimpleButtonView.h"
#include "events/progress_bar/EventBar.h"
#include "events/wonder_wheel/WonderWheelManager.h"
#include "events/wonder_wheel/WonderWheelViews.h"
#include "flow/launchpad/EventHomeButton.h"
#include "flow/rewards/RewardUI.h"
#include "flow/rewards/RewardsLayout.h"

namespace game {
namespace {

using enum WonderWheelSkinType;

/// How each look dresses the wheel: its sky, its face and its title.
struct WheelLook {
    // The key under which PerLook files the look's objects, and which ApplyLook compares with the
    // current skin.
    WonderWheelSkinType skin;
    Color top;
    Color bottom;
    // A sprite name used in three places: the turning wheel, the home button and the looks given
    // to the warning view. A new look needs a picture that works in each of them.
    std::string face;
    std::string title;
};

// The table is a function-local static, so it is built on first use and the returned reference
// stays valid for the rest of the run. A row added here gets its sky, title, wheel face and home
// icon through PerLook without further code.
const std::vector<WheelLook>& WheelLooks() {
    static const std::vector<WheelLook> kLooks = {
        {NONE, Color::Hex(0x5A3FD0), Color::Hex(0x1A1250), "wheel_face", "WONDER WHEEL"},
        {ValentinesDay, Color::Hex(0xFF7AA2), Color::Hex(0x6E0F33), "wheel_face_valentine", "SWEETHEART WHEEL"},
        {July4th, Color::Hex(0x3C6FD6), Color::Hex(0x0B1F4A), "wheel_face_july", "FREEDOM WHEEL"},
    };
    return kLooks;
}

/// The height the wheel stands in, and below it the token counter and the buttons.
constexpr float kWheelRoom = 890, kControlsRoom = 370;
// Side of the square wheel. Its radius is 370, which bounds the label radius below and places the
// arm just above the rim.
constexpr float kWheelSize = 740;
// Distance from the wheel's centre to the middle of a part's number, 100 units inside the rim at
// 370.
constexpr float kLabelRadius = 270;
// The number of parts drawn. The manager matches configured parts to these by index, so configured
// entries beyond the eighth have nothing to land on.
constexpr int kParts = 8;
// 360 / 8 gives 45 degrees for a part, so a stop must stay within 22.5 degrees of a part's middle
// to remain inside it.
constexpr float kPartDegrees = 360.f / kParts;
// Number of step cells built on the screen and in the info popup. OnRunning hides the labels that
// have no configured step, and configured steps beyond the fifth get no cell.
constexpr int kTokenEarnSteps = 5;

/// A look's objects, of which the plain one stands at first.
template <class Build>
void PerLook(WonderWheelManager& manager, Build build) {
    // The build callback runs once per look before PerLook returns, which is why the callers'
    // lambdas may capture their local nodes by reference.
    for (const WheelLook& look : WheelLooks()) {
        const Ref<Object> group = build(look);
        if (look.skin != NONE) group->SetActive(false);
        // The four uses of PerLook share this one list, so with three looks it ends up with twelve
        // entries, and a single pass over it changes the whole dress.
        manager.skinObjects.emplace_back(look.skin, group);
    }
}

// Splits the wheel into a fixed stand and a turning disc. What hangs under the disc turns with it,
// while the pins, hub, arm and claimed value hang under the stand and keep their place.
void BuildWheel(ui::Node parent, WonderWheelManager& manager) {
    const ui::Node stand = parent.Child("WheelStand").Size(kWheelSize, kWheelSize + 60).At(0, -30);
    manager.wheelStand = stand;
    kit::Icon(stand, "glow", kWheelSize + 200, kWhite.WithAlpha(0.35f));
    // SpinRoutine turns this node alone about its z axis. The faces, numbers and blur are its
    // children and so need no animation of their own.
    const ui::Node wheel = stand.Child("Wheel").Size(kWheelSize, kWheelSize);
    manager.wheel = wheel;
    PerLook(manager, [&wheel](const WheelLook& look) {
        return Ref<Object>(kit::Icon(wheel, look.face, kWheelSize)->SceneObject());
    });
    // Parts go anticlockwise from the top; the wheel stops at minus one of a part's angles to bring it under the arm.
    for (int index = 0; index < kParts; ++index) {
        // Part 0 lies at 0 degrees, part 1 at 45, and so on up to part 7 at 315.
        const float degrees = float(index) * kPartDegrees;
        const float radians = degrees * float(std::numbers::pi) / 180;
        WheelPartData part;
        // The sine is negated to go anticlockwise: part 2 at 90 degrees lands at x -270, y 0, on
        // the left. The label is turned by the same angle, so it stands upright once the wheel has
        // turned back by that angle. Part 0 gets larger digits because SpinRoutine treats it as
        // the jackpot.
        part.ValueText = kit::Label(wheel, "0", index == 0 ? 76 : 66, 170)
                             .Named(fmt::format("WheelPart{}", index))
                             .At(-kLabelRadius * std::sin(radians), kLabelRadius * std::cos(radians))
                             .Turned(degrees);
        // Five possible stops within the part, so that repeated wins don't halt at the same spot.
        // Part 1 gets 31, 39, 45, 51 and 59, which leaves 8.5 degrees to its borders at 22.5 and
        // 67.5.
        part.Positions = {degrees - 14, degrees - 6, degrees, degrees + 6, degrees + 14};
        // Value and Probability are left for OnRunning, which fills them from the configuration by
        // this same index. The order of pushing must therefore follow the order round the wheel.
        manager.parts.push_back(std::move(part));
    }
    // The blur hangs under the wheel and starts hidden. While it shows, the pins on the stand are
    // switched off, and SpinRoutine swaps the two back as the wheel slows.
    manager.blur = kit::Icon(wheel, "wheel_blur", kWheelSize).Hidden()->SceneObject();
    manager.pins = kit::Icon(stand, "wheel_pins", kWheelSize)->SceneObject();
    kit::Icon(stand, "wheel_hub", 190);
    // Centred at 740 / 2 + 10 = 380 above the stand's middle, 10 units beyond the rim, where the
    // part at angle 0 passes.
    manager.arm = stand.Child("Arm").Size(150, 150).At(0, kWheelSize / 2 + 10);
    // The picture hangs 20 units below the holder's middle, and the manager rotates the holder, so
    // the arm swings about a point above the picture's centre.
    kit::Icon(manager.arm, "wheel_arm", 150).At(0, -20);

    const ui::Node value = stand.Child("ClaimedValue").Size(400, 200).At(0, 40);
    // Holder and text are separate on purpose: SpinRoutine flies the holder to the bar while it
    // shrinks the text, and later puts the holder back at its starting place.
    manager.claimedValueHolder = value;
    manager.claimedValueText = kit::Label(value, "", 140, 400, kit::Purple.edge).Hidden();
    manager.spinParticle = kit::Sparkles(stand, 480)->SceneObject();
    // Effects are built inactive and are started by switching their object on, so nothing plays
    // while the screen is being put together.
    manager.spinParticle->SetActive(false);
    manager.bigWinParticles = kit::Confetti(stand)->SceneObject();
    manager.bigWinParticles->SetActive(false);
}

// Builds the bar used when IsNewBarActive is off, which shows one tier at a time. The manager
// fills in texts and reward later through ShowTierBar.
Ref<RewardUIBar> BuildTierBar(ui::Node parent) {
    const ui::Node holder = parent.Child("TierBar").Size(960, 170);
    const auto bar = holder.Add<RewardUIBar>();
    kit::Box(holder, "Plate", kit::Flat(kit::kNavy.WithAlpha(0.55f), 50)).Size(960, 170);
    bar->fill = kit::ProgressBar(holder, {640, 76}, kit::Green).At(-60, 20);
    // The text is a child of the progress bar, so it keeps its place on the bar if the bar is
    // moved.
    bar->tierText = kit::Label(bar->fill->SceneObject(), "", 46, 400);
    const ui::Node clock = holder.Child("Clock").Size(420, 56).At(-60, -50);
    kit::Icon(clock, "clock", 44).At(-120, 0);
    // The countdown goes into a list because the view can drive several clocks; this bar supplies
    // one.
    bar->countdownTexts.push_back(kit::Label(clock, "", 36, 260).At(30, 0).Add<RemainingTimeText>());
    bar->countdownHolder = clock;
    bar->completedText = kit::Label(holder, "COMPLETED", 60, 600, kit::Green.edge).At(-60, 0).Hidden()->SceneObject();
    bar->finishedText = kit::Label(holder, "Time is up", 40, 400).At(-60, -50).Hidden()->SceneObject();
    const ui::Node prize = holder.Child("Prize").Size(170, 170).At(380, 0);
    bar->reward = BuildRewardCell(prize, "TierReward");
    bar->reward->SceneObject()->SetLocalScale(0.6f);
    // The reward cell is initialized here, while building, so it is ready before the manager's
    // first UpdateData reaches the bar.
    bar->reward->Initialize();
    bar->rewardParticle = kit::Sparkles(prize, 200)->SceneObject();
    bar->rewardParticle->SetActive(false);
    // Added last and as large as the plate, so a tap anywhere on the bar reaches it instead of the
    // parts drawn beneath. The manager passes ShowPopup to the bar, which opens the tier list.
    bar->button = kit::BareButton(holder, "WheelTierBar", {960, 170});
    return bar;
}

// Builds one checkpoint of the event bar. It is called by the bar through buildCheckpoint, so it
// must depend on nothing but the parent it is given. The concrete view is the wheel's own,
// returned as the general checkpoint type.
Ref<EventBarCheckpoint> BuildCheckpoint(ui::Node parent) {
    const ui::Node node = parent.Child("Checkpoint").Size(130, 130);
    const auto checkpoint = node.Add<WonderWheelEventBarCheckpoint>();
    checkpoint->background = kit::Box(node, "Back", kit::Chunky(kit::Cream, 60, 8)).Size(120, 120)->SceneObject();
    // Lies directly over the plain background at the same size, so showing it is enough to turn
    // the checkpoint green.
    checkpoint->claimedBackground =
        kit::Box(node, "Claimed", kit::Flat(kit::Green.top, 60)).Size(120, 120).Hidden()->SceneObject();
    checkpoint->reward = BuildRewardCell(node, "Reward");
    checkpoint->reward->SceneObject()->SetLocalScale(0.45f);
    checkpoint->reward->Initialize();
    checkpoint->pointText = kit::Label(node, "", 34, 120).At(0, -80);
    checkpoint->completedIcon = kit::Icon(node, "check", 90).Hidden()->SceneObject();
    // The button comes before the info panel, so the open panel is drawn over it.
    checkpoint->button = kit::BareButton(node, "CheckpointButton", {130, 130});
    // Below the bar, growing downwards with what it lists, and towards the bar's start; the bar turns it round for
    // the first checkpoints, so that it opens towards the bar's end.
    const ui::Node info = kit::Box(node, "Info", kit::Chunky(kit::Cream, 30, 6))
                              .Pivot(ui::kTopRight)
                              .At(70, -80)
                              .Floating()
                              .Column(4, {20, 16, 20, 20})
                              .Hidden();
    checkpoint->remainingText = kit::Caption(info, "", 36, 340);
    const Ref<RewardUI> shown = BuildRewardCell(info, "Shown");
    shown->SceneObject()->SetLocalScale(0.5f);
    shown->Initialize();
    // A second reward cell, apart from the one on the checkpoint, because the panel shows its
    // reward at its own scale.
    checkpoint->infoReward = shown;
    // Starts as an empty row; the items listed depend on the checkpoint's reward and are added
    // when that is known.
    checkpoint->infoItems = info.Child("Items").Row(6);
    checkpoint->infoPanel = info;
    checkpoint->claimParticle = kit::Sparkles(node, 140)->SceneObject();
    checkpoint->claimParticle->SetActive(false);
    return checkpoint;
}

// Builds the bar used when IsNewBarActive is on, where points run past a row of checkpoints. It
// leaves the number of checkpoints open until the manager calls Initialize with BarConfig.
Ref<EventBar> BuildEventBar(ui::Node parent, WonderWheelManager& manager) {
    const ui::Node holder = parent.Child("EventBar").Size(960, 200);
    // The manager shows or hides the whole bar through this holder, always opposite to the tier
    // bar, as both occupy the same place.
    manager.eventBarHolder = holder;
    const auto bar = holder.Add<EventBar>();
    kit::Box(holder, "Plate", kit::Flat(kit::kNavy.WithAlpha(0.55f), 50)).Size(960, 200);
    const ui::Node track = kit::Box(holder, "Track", kit::Flat(kit::kNavy, 28)).Size(740, 56).At(70, 20);
    bar->track = track;
    // Docked to the track's left edge with zero width, so widening it makes it grow to the right
    // and leaves its start in place.
    bar->fill = kit::Box(track, "Fill", {.top = kit::Green.top, .bottom = kit::Green.bottom, .radius = 28})
                    .Dock(ui::kMiddleLeft)
                    .Size(0, 56)
                    ->SceneObject();
    // As wide as the track, 740 units, so that positions along the checkpoints' parent match
    // positions along the fill.
    bar->checkpointParent = track.Child("Checkpoints").Size(740, 56);
    bar->eventIcon = kit::Icon(holder, "wheel_token", 80).Anchor(ui::kMiddleLeft).At(30, 45)->SceneObject();
    bar->pointsText = kit::Label(holder, "", 34, 170).Anchor(ui::kMiddleLeft).At(70, -10).Named("WheelPoints");
    bar->buildCheckpoint = BuildCheckpoint;
    manager.countdown = kit::Label(holder, "", 30, 170).Anchor(ui::kMiddleLeft).At(70, -62).Add<RemainingTimeText>();
    // Takes the same spot as the countdown above, so the two must not show together. OnEventOver
    // hides the clock and shows this text in one go.
    manager.finishedText =
        kit::Label(holder, "Time is up", 30, 170).Anchor(ui::kMiddleLeft).At(70, -62).Hidden()->SceneObject();
    return bar;
}

// Builds one row of the tier list. OnRunning calls it once per configured tier and then
// initializes the returned view with its data and index.
Ref<WonderWheelRewardTier> BuildTierRow(ui::Node parent) {
    const ui::Node row = parent.Child("WheelTier").Size(900, 190);
    const auto tier = row.Add<WonderWheelRewardTier>();
    kit::Box(row, "Back", kit::Chunky(kit::Cream, 40, 10)).Size(880, 170);
    tier->completedBackground =
        kit::Box(row, "Done", kit::Chunky(kit::Green, 40, 10)).Size(880, 170).Hidden()->SceneObject();
    // The line stands 30 units high at 100 above the middle, so it covers 85 to 115 and starts at
    // the plate's edge at 85. It shares x -360 with the number badge, so neighbouring rows join
    // into a chain through their numbers.
    tier->upperLine =
        kit::Box(row, "Up", kit::Flat(kit::kNavy.WithAlpha(0.5f), 6)).Size(14, 30).At(-360, 100)->SceneObject();
    tier->lowerLine =
        kit::Box(row, "Down", kit::Flat(kit::kNavy.WithAlpha(0.5f), 6)).Size(14, 30).At(-360, -100)->SceneObject();
    const ui::Node number = kit::Box(row, "Number", kit::Chunky(kit::Purple, 50, 8)).Size(100, 100).At(-360, 0);
    tier->tierNumber = kit::Label(number, "", 52, 90).At(0, 4);
    tier->reward = BuildRewardCell(row, "Reward");
    tier->reward->SceneObject()->SetLocalScale(0.6f);
    tier->reward->SceneObject()->SetAnchoredPosition({-60, 0});
    tier->reward->Initialize();
    tier->lock = kit::Icon(row, "lock", 80).At(250, 0)->SceneObject();
    // Shares its place with the lock above and starts hidden, so the view must show one or the
    // other, not both.
    tier->tick = kit::Icon(row, "check", 90).At(250, 0).Hidden()->SceneObject();
    tier->infoButton = kit::IconButton(row, "TierInfo", "info", kit::Blue, 80).At(370, 0);
    const ui::Node info =
        kit::Box(row, "InfoBox", kit::Chunky(kit::Cream, 30, 6)).Size(300, 150).At(150, 40).Floating().Hidden();
    // One box serves two purposes, a line of text or a row of chest rewards; both are children of
    // it.
    tier->infoBox = info;
    tier->unlockText = kit::Caption(info, "", 38, 260);
    const ui::Node chest = info.Child("ChestRewards").Size(300, 130).Row(4);
    tier->chestRewards = chest;
    // Three cells and, through the i < 2 test, two plus signs between them. A chest listing more
    // than three rewards would need more cells here.
    for (int i = 0; i < 3; ++i) {
        const Ref<RewardUI> cell = BuildRewardCell(chest, fmt::format("Item{}", i));
        cell->SceneObject()->SetLocalScale(0.35f);
        cell->Initialize();
        tier->chestRewardWidgets.push_back(cell);
        if (i < 2) tier->plusSeparators.push_back(kit::Label(chest, "+", 36, 30)->SceneObject());
    }
    return tier;
}

// Builds the popup that lists the tiers. It stays hidden until ShowPopup, and its rows are added
// by the manager.
void BuildTierList(ui::Node canvas, WonderWheelManager& manager) {
    const ui::Node root = canvas.Child("WheelTierList").Stretch().Hidden();
    // A button the size of the whole popup, built before the panel so that it lies behind it.
    // Presses beside the panel reach it and close the list.
    const auto background = kit::BareButton(root, "WheelTierListBackground", {1080, 2400});
    kit::Box(background->face, "Scrim", kit::Flat(kit::kScrim)).Size(1080, 2400);
    manager.tierListBackground = background;
    const ui::Node panel = kit::Box(root, "Panel", kit::Chunky(kit::Purple, 50, 14)).Size(980, 1400);
    kit::Label(panel, "REWARDS", 80, 700).Anchor(ui::kTop).At(0, -70);
    manager.tierListCloseButton =
        kit::CloseButton(panel).Named("WheelTierListClose").Anchor(ui::kTopRight).At(-20, -20);
    const ui::Node list = panel.Child("List").Stretch({30, 150, 30, 40});
    // Rows must be parented to the scrolling content, not to the list itself. The manager also
    // walks this node's children to refresh rows and to close their info boxes.
    manager.tierListContent = kit::ScrollList(list, 16, {0, 10, 0, 10})->content;
    manager.buildTierRow = BuildTierRow;
    manager.tierListPopup = root;
}

// Adds one line of explanation and registers it for the panel's entrance animation. The list keeps
// the order of the calls, so sections should be added in the order they are to appear.
void AddInfoSection(ui::Node body, EventInfoPanel& info, std::string sprite, std::string text, float delay,
                    bool haptic) {
    const ui::Node line = kit::RuleLine(body, std::move(sprite), std::move(text)).root;
    info.animationParts.push_back({line.Add<ui::Group>(), 0.3f, delay, haptic});
}

void BuildInfo(ui::Node canvas, WonderWheelManager& manager) {
    // Made without a close button, so the button in the footer set below is the exit that the
    // panel is given.
    const auto popup = kit::Popup(canvas, "WheelInfoPopup", "Wonder Wheel", {.swatch = kit::Purple, .closable = false});
    const auto info = popup.root.Add<EventInfoPanel>();
    AddInfoSection(popup.body, *info, "wheel_token", "Win levels to earn Wonder Tokens", 0.1f, true);
    const ui::Node steps = popup.body.Child("Steps").Size(760, 90).Row(12);
    for (int i = 0; i < kTokenEarnSteps; ++i) {
        const ui::Node step =
            kit::Box(steps, "Step", kit::Chunky(i == 1 ? kit::Orange : kit::Indigo, 30, 6)).Size(130, 80);
        // The labels stay empty here; OnRunning writes the configured earnings into them as x1, x2
        // and so on.
        manager.infoTokenEarnLabels.push_back(kit::Label(step, "", 44, 120));
    }
    // Registered between the first and second sections, matching its place in the body, so the
    // animation runs from top to bottom.
    info->animationParts.push_back({steps.Add<ui::Group>(), 0.3f, 0.1f, false});
    AddInfoSection(popup.body, *info, "wheel_face", "Spend tokens to spin the wheel", 0.15f, true);
    AddInfoSection(popup.body, *info, "multiplier", "Multipliers spend more for more", 0.15f, false);
    AddInfoSection(popup.body, *info, "gift", "Points fill the bar with rewards", 0.15f, true);
    AddInfoSection(popup.body, *info, "heart_broken", "A lost level ends the streak", 0.15f, false);
    info->exitButton = kit::Button(popup.footer, "Got it", kit::Green).Named("WheelInfoClose");
    manager.infoPanel = info;
}

// Builds the introduction popup that RunStep shows when the tutorial has been seen or is switched
// off.
void BuildStartPanel(ui::Node canvas, WonderWheelManager& manager) {
    const auto popup = kit::Popup(canvas, "WheelStartPanel", "Wonder Wheel", {.swatch = kit::Purple});
    const auto start = popup.root.Add<WonderWheelStartPanel>();
    start->panel = popup.panel;
    const ui::Node emblem = popup.body.Child("Emblem").Size(420, 400);
    kit::Sunburst(emblem, 460);
    kit::Breathe(kit::Icon(emblem, "wheel_face", 360));
    kit::Icon(emblem, "wheel_token", 130).At(150, -130);
    kit::Paragraph(popup.body, "Win levels to earn tokens, spin the wheel and collect its rewards!", 46, 720);
    start->countdownText = kit::Caption(popup.body, "", 50, 500).Add<RemainingTimeText>();
    start->letsGoButton = kit::Button(popup.footer, "Let's go", kit::Green).Named("WheelLetsGo");
    start->closeButton = popup.closeButton;
    manager.startPanel = start;
}

// Builds the main screen from back to front: blocker, skies, tap catcher, header, steps, wheel,
// controls and finally the bars. Moving a block changes what covers what.
void BuildScreen(WonderWheelManager& manager) {
    const ui::Node root = kit::Canvas("WonderWheel", kit::kNavbarLayer + 60).Hidden();
    // Its close button stands where the home screen's settings button does.
    root.Add<HUDCover>(HUDElement::LaunchpadSettings);
    manager.mainPanel = root;
    // Fills the screen with an area that takes presses, so they don't fall through to the home
    // screen behind.
    root.Child("Blocker").Stretch().Add<ui::HitArea>();
    PerLook(manager, [&root](const WheelLook& look) {
        // Stretched by -4, so the sky reaches 4 units beyond the edges and leaves no gap along
        // them.
        return Ref<Object>(kit::Box(root, "Sky", {.top = look.top, .bottom = look.bottom}).Stretch(-4)->SceneObject());
    });
    // A press beside an open checkpoint closes it.
    const auto catcher = kit::BareButton(root, "WheelTapCatcher", {0, 0}).Stretch().Hidden();
    const ui::Node safe = kit::SafeArea(root);
    const ui::Node header = safe.Child("Header").Size(1080, 150).Dock(ui::kTop).At(0, -kit::kHudHeight + 40);
    PerLook(manager, [&header](const WheelLook& look) {
        return Ref<Object>(kit::Label(header, look.title, 88, 660, kit::Purple.edge)->SceneObject());
    });
    manager.closeButton = kit::CloseButton(header).Anchor(ui::kMiddleRight).At(-70, 0);
    manager.infoButton =
        kit::IconButton(header, "WheelInfoButton", "info", kit::Blue, 96).Anchor(ui::kMiddleLeft).At(70, 0);

    const ui::Node steps = safe.Child("TokenEarn").Size(900, 110).Dock(ui::kTop).At(0, -kit::kHudHeight - 345);
    const ui::Node row = steps.Child("Row").Size(900, 110).Row(16);
    // The outer node is kept rather than the row inside, because the tutorial lifts it out and
    // points at it as one object.
    manager.tokenEarnRow = steps;
    for (int i = 0; i < kTokenEarnSteps; ++i) {
        const ui::Node step = row.Child(fmt::format("Step{}", i)).Size(150, 100);
        kit::Box(step, "Back", kit::Chunky(kit::Indigo, 34, 6)).Size(150, 100);
        // The orange box covers the indigo one and starts hidden. Boxes and labels are pushed in
        // the same pass, so index i names the same step in both lists, as HighlightSteps requires.
        manager.tokenEarnBackgrounds.push_back(
            kit::Box(step, "Active", kit::Chunky(kit::Orange, 34, 6)).Size(150, 100).Hidden()->SceneObject());
        manager.tokenEarnLabels.push_back(kit::Label(step, "", 60, 140).At(0, 4));
    }

    // The wheel and its controls stand together in the middle of the room under the bars, however tall.
    const ui::Node room = safe.Child("Room").Stretch({0, kit::kHudHeight + 460, 0, 0});
    const ui::Node play = room.Child("Play").Size(1080, kWheelRoom + kControlsRoom);
    // Leaving 370 units free at the bottom of the 1260 high play area gives the wheel its 890.
    const ui::Node middle = play.Child("Middle").Stretch({0, 0, 0, kControlsRoom});
    BuildWheel(middle, manager);

    const ui::Node bottom = play.Child("Controls").Size(1000, 360).Dock(ui::kBottom).At(0, 20);
    const kit::PillParts tokens = kit::Pill(bottom, "TokenCounter", "wheel_token", 460);
    tokens.root.At(0, 125);
    manager.tokenCounter = tokens.label;
    manager.tokenCounterHolder = tokens.root;
    manager.multiplierButton =
        kit::Button(bottom, "x1", kit::Orange, {260, 170}).Named("WheelMultiplierButton").At(-330, -40);
    manager.multiplierLabel = manager.multiplierButton->label;
    manager.valueChangeParticles = kit::Sparkles(manager.multiplierButton->face, 200)->SceneObject();
    manager.valueChangeParticles->SetActive(false);

    const auto spinButton = kit::Button(bottom, "SPIN", kit::Green, {460, 190}).Named("WheelSpinButton").At(120, -40);
    const auto spin = SimpleButtonView::On(spinButton);
    spin->AddDetector();
    spin->tapEndedAnim = false;
    manager.spinButton = spin;
    manager.spinLabel = spinButton->label;
    // Raised by 14 to make room for the hint below. OnRunning records this position as the label's
    // resting place, so it has to be set before then.
    manager.spinLabel->SceneObject()->SetAnchoredPosition({0, 14});
    manager.autoHint = kit::Caption(spinButton->face, "Hold for auto", 32, 400).At(0, -60)->SceneObject();
    const ui::Node spinHolder = spinButton;
    manager.autoSpinParticle = kit::Sparkles(spinHolder, 260)->SceneObject();
    manager.autoSpinParticle->SetActive(false);

    // Both messages start at y -25, the same height to which RefuseFeedback resets them before
    // each rise. Change the two places together.
    manager.notEnoughText = kit::Label(bottom, "Not enough tokens!", 54, 800, kit::Red.edge).At(0, -25).Hidden();
    manager.finishedFeedbackText =
        kit::Label(bottom, "The wheel has ended", 54, 800, kit::Red.edge).At(0, -25).Hidden();
    // Last, so that a checkpoint's info opens over the rest of the screen.
    const ui::Node bars = safe.Child("Bars").Size(1000, 220).Dock(ui::kTop).At(0, -kit::kHudHeight - 110);
    manager.bars = bars;
    // Both bars are built whatever the configuration says, since it is read later; OnRunning then
    // shows one of them.
    manager.tierBar = BuildTierBar(bars);
    manager.eventBar = BuildEventBar(bars, manager);
    manager.eventBar->tapCatcher = catcher;
    manager.arrivalParticle = kit::Sparkles(bars, 300)->SceneObject();
    manager.arrivalParticle->SetActive(false);
}

// Builds the event's button on the home screen and gathers its moving parts in a view, which the
// manager keeps as mainButton.
void BuildMainButton(WonderWheelManager& manager) {
    const EventHomeButtonParts parts = BuildEventHomeButton(
        {.canvas = "WonderWheelHome", .name = "WonderWheelButton", .plate = kit::Purple, .clockY = -90});
    const ui::Node holder = parts.root;
    const auto view = holder.Add<WonderWheelMainButton>();
    view->home = parts.view;
    const ui::Node face = parts.face;
    PerLook(manager, [&face](const WheelLook& look) {
        return Ref<Object>(kit::Icon(face, look.face, 130).At(0, 40)->SceneObject());
    });
    kit::Icon(face, "wheel_token", 60).At(52, -2);
    // An empty node at the same offset as the wheel picture, giving the token animation a point to
    // aim at.
    view->plusTarget = face.Child("Target").At(0, 40);
    view->fill = kit::ProgressBar(face, {160, 36}, kit::Green).At(0, -48);
    view->countdownHolder = parts.clock;
    view->completedText = kit::Label(face, "DONE", 36, 160).At(0, -90).Hidden()->SceneObject();

    const ui::Node plus = face.Child("Plus").At(0, 190).Hidden();
    kit::Icon(plus, "wheel_token", 90).At(-50, 0);
    view->plusText = kit::Label(plus, "+1", 70, 160, kit::Purple.edge).At(40, 0);
    view->plusIcon = plus;
    view->plusParticle = kit::Sparkles(face, 160)->SceneObject();
    view->plusParticle->SetActive(false);
    // The badge hangs on the holder, not on the face, and stands 250 units to the left, so it is
    // placed independently of the button's picture.
    const ui::Node badge =
        kit::Box(holder, "TokenEarnBadge", kit::Chunky(kit::Orange, 30, 6)).Size(130, 70).At(-250, 100).Hidden();
    view->tokenEarnText = kit::Label(badge, "x1", 44, 120);
    view->tokenEarnBadge = badge;
    view->tokenEarnParticle = kit::Sparkles(badge, 120)->SceneObject();
    view->tokenEarnParticle->SetActive(false);
    manager.mainButton = view;
}

}  // namespace

// Fills the manager's fields and must run before OnRunning, which wires up whatever it finds in
// them. The three popups share one canvas in the order built, so the start panel lies over the
// others.
void InstallWonderWheel(Ref<WonderWheelManager> manager) {
    BuildMainButton(*manager);
    BuildScreen(*manager);
    const ui::Node popups = kit::Canvas("WonderWheelPopups", kit::kPopupLayer);
    BuildTierList(popups, *manager);
    BuildInfo(popups, *manager);
    BuildStartPanel(popups, *manager);
}

// Adds the view to a block that another popup has already built, and gives it the picture to
// change and the seasonal sprites to choose from.
Ref<WonderWheelFailPopupView> DressWonderWheelWarning(ui::Node block) {
    const auto view = block.Add<WonderWheelFailPopupView>();
    const auto images = Ref<Object>(block)->FindAll<ui::Image>();
    // The first image found counts as the background. A block without images leaves the field
    // unset, so the view must cope with that.
    if (!images.empty()) view->background = images.front();
    for (const WheelLook& look : WheelLooks()) {
        // The plain look is left out, so a lookup for it finds no entry, and the view receives
        // just the two seasonal faces.
        if (look.skin != NONE) view->looks.emplace_back(look.skin, look.face);
    }
    return view;
}

}  // namespace game
