/*
 * Builds the win streak's screen, its home button and the tiers shown in its give-up warning, and
 * hands the parts to the manager and views that drive them. InstallWinStreak creates and registers
 * the manager, then passes it to the builders, which write straight into its fields. Rows are not
 * built here: the manager receives BuildRow and the row measures along with the list. Many parts
 * are alternatives that share one place, and choosing which of them shows is left to their owner.
 */
#include "events/win_streak/WinStreakLayout.h"

#include "art/Kit.h"
#include "core/registry/ServiceLocator.h"
#include "core/time/RemainingTimeText.h"
#include "events/win_streak/WinStreakLosePopup.h"
#include "events/win_streak/WinStreakMainButton.h"
#include "events/win_streak/WinStreakManager.h"
#include "events/win_streak/WinStreakTier.h"
#include "flow/launchpad/EventHomeButton.h"
#include "flow/rewards/RewardUI.h"
#include "flow/rewards/RewardsLayout.h"

namespace game {
namespace {

// Rows, list and manager all work with this height; a row of another size would break the track
// into gaps or overlaps.
constexpr float kRowHeight = 210;
constexpr float kRowsTop = 120;
// Below tier 0 the rocket stands on the ground.
constexpr float kRowsBottom = 320;
// Track, marks and rocket share this x, so the rocket stays in line with the marks.
constexpr float kTrackX = -360;
constexpr float kTrackWidth = 54;
constexpr float kCardX = 110;
/// The most rewards that a chest's card lists.
constexpr int kRewardCells = 3;
constexpr float kRewardRoom = 120;
constexpr Vec2 kCardSize{640, 180};
constexpr float kHeaderHeight = 330;
constexpr float kRocketSize = 210;

const kit::Swatch kTrackFill = kit::Green;

// Builds a row that can serve any tier: it holds the parts for plain and filled, notch and
// checkpoint, ordinary and final, and gets no tier number here.
Ref<WinStreakTier> BuildRow(ui::Node content) {
    const ui::Node row = content.Child("Tier").Size(0, kRowHeight).StretchX();
    const auto tier = row.Add<WinStreakTier>();

    // Two units taller than the row, 212 against 210, so the pieces of neighbouring rows overlap
    // and no seam shows between them.
    const ui::Node track =
        kit::Box(row, "Track", kit::Flat(kit::kNavy.WithAlpha(0.55f))).Size(kTrackWidth, kRowHeight + 2).At(kTrackX, 0);
    // Held at its bottom edge, so a shorter fill keeps its foot in place and grows upwards.
    tier->fill = kit::Box(track, "Fill", kit::Flat(kTrackFill.bottom))
                     .Size(kTrackWidth, kRowHeight + 2)
                     .Anchor(ui::kBottom)
                     .Pivot(ui::kBottom)
                     ->SceneObject();
    // The fill's full height, which has to match the size given above.
    tier->fullHeight = kRowHeight + 2;

    // All four marks lie on the same spot, under one number, so only the one that fits the tier
    // should show.
    const ui::Node marks = row.Child("Marks").At(kTrackX, 0);
    tier->defaultNotch =
        kit::Box(marks, "Notch", {kit::Grey.top, kit::Grey.bottom, 26, kit::kNavy, 5}).Size(52, 52)->SceneObject();
    tier->filledNotch = kit::Box(marks, "FilledNotch", {kTrackFill.top, kTrackFill.bottom, 26, kit::kNavy, 5})
                            .Size(52, 52)
                            ->SceneObject();
    tier->defaultCheckpoint = kit::Box(marks, "Checkpoint", {kit::Grey.top, kit::Grey.bottom, 62, kit::kNavy, 6})
                                  .Size(124, 124)
                                  ->SceneObject();
    tier->filledCheckpoint =
        kit::Box(marks, "FilledCheckpoint", {kit::Orange.top, kit::Orange.bottom, 62, kit::kNavy, 6})
            .Size(124, 124)
            ->SceneObject();
    tier->tierNumber = kit::Label(marks, "", 64, 110).Add<CompoundText>();

    tier->normalPlatform = row.Child("Platform");
    tier->finalPlatform = row.Child("FinalPlatform");
    kit::Icon(tier->finalPlatform, "flag", 120).At(kTrackX + 95, 30);

    const ui::Node card =
        kit::Box(row, "Card", kit::Chunky(kit::Cream, 36, 10)).Size(kCardSize.x, kCardSize.y).At(kCardX, 0);
    // `chest` is the whole card, so hiding it also hides the rewards, the claim button and the
    // info bubble.
    tier->chest = card;
    tier->rewardGlow = kit::Sunburst(card, 300, kit::kGold.WithAlpha(0.6f)).At(-220, 10);
    const auto chestButton = kit::BareButton(card, "ChestTier", {190, 170}).At(-220, 10);
    tier->chestButton = chestButton;
    tier->chestImage = kit::Icon(chestButton->face, "chest_1", 170);
    tier->chestOpenEffect = kit::Sparkles(chestButton->face, 260);
    const ui::Node rewards = card.Child("Rewards").Size(250, kCardSize.y).At(0, 0).Row(4);
    // The cells are made with the row, whatever its chest holds; the fullest default chest, at
    // tier 50, fills all three.
    for (int i = 0; i < kRewardCells; ++i) {
        // The row places each cell by the room that it takes when drawn smaller.
        const ui::Node room = rewards.Child(fmt::format("Reward{}", i)).Size(kRewardRoom, kRewardRoom);
        const Ref<RewardUI> cell = BuildRewardCell(room, "Cell");
        cell->SceneObject()->SetLocalScale(kRewardRoom / kRewardCellSize);
        tier->rewardCells.push_back(cell);
    }
    tier->claimButton = kit::Button(card, "Claim", kit::Green, {180, 110}).At(215, 0).Named("ClaimTier");
    // Stretched over the card and added after the chest, the rewards and the button, so that it
    // tints them all.
    tier->notReached =
        kit::Box(card, "NotReached", kit::Flat(kit::kNavy.WithAlpha(0.35f), 36)).Stretch()->SceneObject();

    // Stays hidden until it is asked for, and sits at the card's top edge, away from the rewards.
    const ui::Node bubble = kit::Box(card, "Info", kit::Chunky(kit::Blue, 30, 8))
                                .Size(420, 120)
                                .Anchor(ui::kTop)
                                .At(-120, 70)
                                .Floating()
                                .Hidden();
    tier->info = bubble;
    tier->infoText = kit::Label(bubble, "", 46, 380);
    return tier;
}

/// The rocket's clips: its lengths set the pace of every move.
void AnimateRocket(const Ref<Animator>& animator, const Target& body) {
    // Ends in the rest pose from which Idle starts. Both rotation keys are zero, which keeps the
    // rocket upright and clears a tilt left by the flight.
    animator->AddClip("Landing", 0.6f)
        .Position(body, {{0, {0, 40, 0}}, {0.3f, {0, -10, 0}}, {0.45f, {0, 6, 0}}, {0.6f, Vec3(0)}})
        .Scale(body, {{0, Vec3(1)}, {0.3f, {1.12f, 0.86f, 1}}, {0.6f, Vec3(1)}})
        .Rotation(body, {{0, Vec3(0)}, {0.6f, Vec3(0)}});
    // The first and last keys are equal, so the loop runs without a jump.
    animator->AddClip("Idle", 1.2f)
        .Position(body, {{0, Vec3(0)}, {0.6f, {0, 12, 0}}, {1.2f, Vec3(0)}})
        .Rotation(body, {{0, Vec3(0)}, {1.2f, Vec3(0)}})
        .Loop();
    // Ends at a scale of 0.94 by 1.08, which UpIdle then holds; change one and the other has to
    // follow.
    animator->AddClip("UpStart", 0.4f)
        .Scale(body, {{0, Vec3(1)}, {0.2f, {1.14f, 0.82f, 1}}, {0.4f, {0.94f, 1.08f, 1}}});
    animator->AddClip("UpIdle", 0.3f)
        .Rotation(body, {{0, {0, 0, -3}}, {0.15f, {0, 0, 3}}, {0.3f, {0, 0, -3}}})
        .Scale(body, {{0, {0.94f, 1.08f, 1}}, {0.3f, {0.94f, 1.08f, 1}}})
        .Loop();
    // Stops at 160 degrees, where FailIdle begins. The scale keys, both 1, clear a stretch left by
    // the climb.
    animator->AddClip("FailStart", 0.5f)
        .Rotation(body, {{0, Vec3(0)}, {0.5f, {0, 0, 160}}})
        .Scale(body, {{0, Vec3(1)}, {0.5f, Vec3(1)}});
    // Rocks between 160 and 196 degrees, around 178, so the rocket falls nearly upside down.
    animator->AddClip("FailIdle", 0.6f)
        .Rotation(body, {{0, {0, 0, 160}}, {0.3f, {0, 0, 196}}, {0.6f, {0, 0, 160}}})
        .Loop();
    // Starts at 160 degrees, where each round of FailIdle ends, and turns the rocket upright
    // again.
    animator->AddClip("Fail_to_Idle", 0.5f).Rotation(body, {{0, {0, 0, 160}}, {0.5f, Vec3(0)}});
}

// The parts are nested so that each moves by itself: the platform travels along the track, the
// holder carries the rocket with its effects, and the clips move only the picture inside, so flame
// and smoke do not tip over with it.
void BuildRocket(ui::Node content, const Ref<WinStreakManager>& manager) {
    const ui::Node platform = content.Child("Platform").Size(260, 10).Anchor(ui::kTop).At(kTrackX, 0).Floating();
    manager->platform = platform;
    const ui::Node holder = platform.Child("Holder");
    manager->rocketHolder = holder;
    manager->glow = kit::Icon(holder, "glow", 360, kit::kGold.WithAlpha(0.7f)).At(0, -40)->SceneObject();
    // Half the rocket is 105, so 115.5 below its middle puts the flame's centre just under its
    // foot; the half turn points it downwards.
    manager->fire = kit::Icon(holder, "flame", 130).At(0, -kRocketSize * 0.55f).Turned(180)->SceneObject();
    const ui::Node rocket = holder.Child("Rocket").Size(kRocketSize, kRocketSize);
    const auto body = kit::Icon(rocket, "rocket", kRocketSize);
    const auto animator = rocket.Add<Animator>();
    AnimateRocket(animator, body->SceneObject());
    manager->rocket = animator;
    manager->smoke = kit::Sparkles(holder, 260).At(0, -kRocketSize * 0.5f);
    manager->smoke->settings.colors = {kWhite, kit::kCream, kit::Grey.top};
    manager->explosion = kit::Sparkles(holder, 420);
    manager->landingSmoke = kit::Sparkles(holder, 300).At(0, -kRocketSize * 0.5f);
    manager->landingSmoke->settings.colors = {kWhite, kit::kCream};
}

// The main, coming-soon and locked views are all left switched on under a hidden root, so the
// manager has to settle which one shows when it opens the screen.
void BuildScreen(const Ref<WinStreakManager>& manager) {
    const ui::Node root = kit::Canvas("WinStreak", kit::kPageLayer).Hidden();
    manager->screenRoot = root;
    // Reaches 4 past every edge and fills the whole screen, while the contents keep to the safe
    // area. Its hit area catches the taps that miss the controls.
    kit::Box(root, "Backdrop", {Color::Hex(0x2B3FA8), Color::Hex(0x120F3A)}).Stretch(-4).Add<ui::HitArea>();
    const ui::Node safe = kit::SafeArea(root);

    const ui::Node header = safe.Child("Header").Size(0, kHeaderHeight).Dock(ui::kTop).StretchX();
    kit::SpringIn(kit::Label(header, "WIN STREAK", 96, 700).At(0, 80));
    const kit::PillParts timer = kit::Pill(header, "Countdown", "clock", 360);
    timer.root.At(110, -40);
    manager->countdown = timer.label.Add<RemainingTimeText>();
    // Shares the countdown's place, so one of the two has to be hidden.
    manager->finishedLabel = kit::Label(header, "Event over!", 56, 500).At(110, -40)->SceneObject();
    manager->closeButton = kit::CloseButton(header).Anchor(ui::kTopRight).At(-80, -80);

    const kit::PillParts tier = kit::Pill(header, "Indicator", "flame", 220);
    tier.root.At(-280, -40);
    manager->indicator = tier.label.Add<CompoundText>();
    // Keeps the label's first colour, so it can be restored after a change.
    manager->indicatorColor = tier.label->color;

    // The inset equals the header's height, so the list begins right below it.
    const ui::Node main = safe.Child("Main").Stretch({0, kHeaderHeight, 0, 0});
    manager->mainView = main;
    const auto list = kit::RecyclingList(main, kRowHeight, 0, kRowsTop);
    // The list already has a margin of 120, so only the rest is added: 320 - 120 = 200 more below
    // the last row.
    list->trailing = kRowsBottom - kRowsTop;
    manager->list = list;
    // The same numbers that the list was given; if they differ, the places that the manager works
    // out no longer match the rows.
    manager->rowHeight = kRowHeight;
    manager->rowsTop = kRowsTop;
    const ui::Node content = list->content;
    manager->buildRow = BuildRow;
    // The rocket goes into the list's content and not above the list, so it scrolls with the
    // tiers.
    BuildRocket(content, manager);
    // Stands in the room left below the last row. It is sunk by 40, so 120 of its 160 rise above
    // the content's end.
    kit::Box(content, "Ground", kit::Flat(kit::Green.bottom, 40))
        .Size(1160, 160)
        .Anchor(ui::kBottom)
        .Pivot(ui::kBottom)
        .At(0, -40)
        .Floating();

    // The zero size does not matter, since stretching makes the button cover the main view.
    const auto tap = kit::BareButton(main, "TapToContinue", {0, 0}).Stretch().Hidden();
    manager->tapToContinue = tap->SceneObject();
    manager->tapToContinueButton = tap;
    manager->tapToContinueGroup = tap.Add<ui::Group>();
    kit::Breathe(kit::Label(tap->face, "Tap to continue", 70, 800).Anchor(ui::kBottom).At(0, 200));
    // Clear, so nothing is seen of it. It covers only the main view, added after the list and the
    // tap button, and leaves the header's close button free.
    manager->inputBlocker = kit::Scrim(main, kClear).Named("WinStreakBlocker").Hidden()->SceneObject();

    const ui::Node soon = kit::Box(safe, "ComingSoon", kit::Chunky(kit::Cream, 50, 14)).Size(800, 600).Column(30);
    kit::Icon(soon, "rocket", 260);
    kit::Paragraph(soon, "The win streak is coming soon!", 60, 700);
    manager->comingSoonView = soon;

    const ui::Node locked = kit::Box(safe, "Locked", kit::Chunky(kit::Cream, 50, 14)).Size(800, 600).Column(30);
    kit::Icon(locked, "lock", 220);
    // Left empty here, for the manager to fill in.
    manager->lockedDescription = kit::Paragraph(locked, "", 60, 700);
    manager->lockedView = locked;
}

// The button has two views: the shared one takes the countdown and the badge, and the win streak's
// own takes the tier, the finished label and the "+1", and reaches the shared one through `home`.
void BuildMainButton(const Ref<WinStreakManager>& manager) {
    const EventHomeButtonParts parts = BuildEventHomeButton({.canvas = "WinStreakHome",
                                                             .name = "WinStreakButton",
                                                             .plate = kit::Indigo,
                                                             .plateSize = {170, 170},
                                                             .plateY = 25,
                                                             .icon = "rocket",
                                                             .iconSize = 150,
                                                             .iconY = 30,
                                                             .holder = false});
    const ui::Node face = parts.face;
    const auto view = parts.root.Add<WinStreakMainButton>();
    view->home = parts.view;
    const ui::Node tierPlate =
        kit::Box(face, "Tier", kit::Chunky(kit::Orange, 30, 6)).Size(84, 64).Anchor(ui::kTopLeft).At(34, -20);
    view->tierTexts = {kit::Label(tierPlate, "0", 46, 76)};
    parts.view->countdown = kit::Label(face, "", 34, 180).Anchor(ui::kBottom).At(0, 24).Add<RemainingTimeText>();
    // Lies on the countdown's spot, to be shown in its place.
    view->finishedLabel = kit::Label(face, "Over", 36, 180).Anchor(ui::kBottom).At(0, 24)->SceneObject();
    const kit::BadgeParts badge = kit::Badge(face, "0");
    badge.root.Anchor(ui::kTopRight).At(-20, -20);
    parts.view->badge = badge.root;
    parts.view->badgeLabel = badge.label;
    // The sparkles hang on this same plate, so the "+1" and its burst both belong to the tier's
    // number.
    view->plusTarget = tierPlate;
    const ui::Node plus =
        kit::Box(face, "Plus", kit::Chunky(kit::Green, 40, 8)).Size(100, 80).At(0, 200).Floating().Hidden();
    kit::Label(plus, "+1", 50, 90);
    view->plus = plus;
    view->plusEffect = kit::Sparkles(tierPlate, 160);
    manager->mainButton = view;
}

}  // namespace

/// The tier now, and the checkpoint that a give-up falls back to.
Ref<WinStreakLosePopup> BuildWinStreakWarning(ui::Node block) {
    const auto view = block.Add<WinStreakLosePopup>();
    const ui::Node tiers = block.Child("Tiers").Size(0, 130).Row(30);
    // Makes a box with an empty label and returns the label, which the view fills in.
    const auto plate = [&](std::string name, const kit::Swatch& swatch) {
        const ui::Node box = kit::Box(tiers, name, kit::Chunky(swatch, 36, 8)).Size(150, 110);
        return kit::Label(box, "", 64, 130).Named(name + "Label");
    };
    // The row sets its children in the order in which they are made, so the arrow has to be built
    // between the two plates to point from the current tier to the checkpoint.
    view->currentTier = plate("CurrentTier", kit::Orange);
    kit::Icon(tiers, "arrow_right", 90, kit::kNavy);
    view->checkpointTier = plate("CheckpointTier", kit::Grey);
    return view;
}

void InstallWinStreak() {
    const Ref<WinStreakManager> manager = Object::Create("WinStreakManager")->Add<WinStreakManager>();
    // Registered before the screens are built, so the service can already be found while their
    // parts are created.
    ServiceLocator::Add<WinStreakManager>(manager);
    BuildScreen(manager);
    BuildMainButton(manager);
}

}  // namespace game
