/*
 * Builds the chase's screens and keeps in the manager's views whatever has to change later: texts,
 * clocks, buttons and the roots to show and hide. Labels that depend on the configuration start
 * empty; the manager fills them and adds the tap handlers when it starts running. It wires just
 * the views that are set at that moment, so the install has to come first. The search and the race
 * share one canvas, with the popups on another above it. Several sizes are tied to scales and gaps
 * in the manager's animations, so the two files change together.
 */
#include "events/shark_chase/SharkChaseLayout.h"

#include "art/Kit.h"
#include "core/time/RemainingTimeText.h"
#include "events/shark_chase/SharkChaseManager.h"
#include "events/shark_chase/SharkChaseRacePanel.h"
#include "flow/launchpad/EventHomeButton.h"

namespace game {
namespace {

constexpr Color kSeaTop = Color::Hex(0x3FC6F0);
constexpr Color kSeaBottom = Color::Hex(0x0B4F86);

/// Where the opponents stand around a platform's point, the player in front.
const std::vector<Vec2> kPlayerPositions{{-120, 10}, {120, 10}, {-60, 40}, {60, 40}, {-150, 50}, {150, 50}, {0, 60},
                                         {-90, 70},  {90, 70},  {-30, 80}, {30, 80}, {-130, 90}, {130, 90}, {0, 100}};

// The clock area holds three texts in one place: the countdown to the event's end, the wait for
// the next try, and Finished. ShowMainButtonTime in the manager switches between them, so a text
// added here needs a case there.
void BuildMainButton(SharkChaseViews& views) {
    const EventHomeButtonParts parts = BuildEventHomeButton(
        {.canvas = "SharkChaseHome", .name = "SharkChaseButton", .plate = kit::Teal, .icon = "shark", .clockY = -80});
    views.mainButtonNextTry = kit::Label(parts.clock.Child("NextTry"), "", 32, 160).Add<RemainingTimeText>();
    views.mainButtonFinished = kit::Label(parts.clock, "Finished", 32, 160)->SceneObject();
    views.mainButtonFinished->SetActive(false);
    views.mainButton = parts.view;
}

void BuildMainPopup(ui::Node canvas, SharkChaseViews& views) {
    const auto popup = kit::Popup(canvas, "SharkChasePopup", "Shark Chase", {.swatch = kit::Teal});
    const ui::Node emblem = popup.body.Child("Emblem").Size(420, 300);
    kit::Sunburst(emblem, 440);
    kit::Breathe(kit::Icon(emblem, "shark", 260));
    kit::Label(popup.body, "Shark Alert!", 64, 700, kit::Teal.edge);
    views.mainPopupDescription = kit::Paragraph(popup.body, "", 46, 720);
    const ui::Node prize =
        kit::Box(popup.body, "GrandPrize", kit::Flat(kit::kSand.WithAlpha(0.55f), 30)).Size(560, 110);
    kit::Caption(prize, "Grand prize", 40, 240).At(-140, 0);
    views.mainPopupPrize = kit::Label(prize, "", 50, 260).At(130, 0).Add<CompoundText>();
    views.mainPopupCountdown = kit::Caption(popup.body, "", 44, 500).Add<RemainingTimeText>();
    views.mainPopupPlay = kit::Button(popup.footer, "Play", kit::Green).Named("SharkChasePlay");
    views.mainPopupClose = popup.closeButton;
    views.mainPopup = popup.root;
}

// Opened by a tap on the home button during the cooldown after a failure. Its clock closes the
// popup when the wait is over.
void BuildNextTryPopup(ui::Node canvas, SharkChaseViews& views) {
    const auto popup = kit::Popup(canvas, "SharkChaseNextTry", "Try again soon", {.swatch = kit::Teal});
    kit::Icon(popup.body, "hourglass", 200);
    kit::Paragraph(popup.body, "The shark caught you! A new chase starts in:", 46, 720);
    views.nextTryCountdown = kit::Label(popup.body, "", 60, 500).Add<RemainingTimeText>();
    const ui::Node prize =
        kit::Box(popup.body, "GrandPrize", kit::Flat(kit::kSand.WithAlpha(0.55f), 30)).Size(560, 110);
    kit::Caption(prize, "Grand prize", 40, 240).At(-140, 0);
    views.nextTryPrize = kit::Label(prize, "", 50, 260).At(130, 0).Add<CompoundText>();
    views.nextTryClose = popup.closeButton;
    views.nextTryPopup = popup.root;
}

void BuildSearching(ui::Node canvas, SharkChaseViews& views) {
    const ui::Node root = canvas.Child("SharkChaseSearching").Stretch().Hidden();
    kit::Box(root, "Sea", {.top = kSeaTop, .bottom = kSeaBottom}).Stretch(-4);
    // The blocker takes the touches that miss a button, so that nothing behind the panel reacts.
    // It has to be built before the parts: later children lie above it and still get their taps.
    root.Child("Blocker").Stretch().Add<ui::HitArea>();
    // Below the counters, the parts stand at shares of the height, so that a taller screen spreads them. Each is
    // built at its size before the search grows it in.
    const ui::Node area = kit::SafeArea(root).Child("Parts").Stretch({0, kit::kHudHeight, 0, 0});
    // Turns a share measured from the top into an anchor, which counts from the bottom: at(0.18f)
    // gives a height of 0.82.
    const auto at = [](float fromTop) { return Vec2{0.5f, 1 - fromTop}; };

    // The search grows this part to 1.25, so its 760 by 300 ends up as 950 by 375; a larger size
    // here needs room for that.
    const ui::Node top = area.Child("Top").Size(760, 300).Anchor(at(0.18f));
    kit::Box(top, "Banner", kit::Chunky(kit::Teal, 40, 10)).Stretch();
    kit::Label(top, "Searching for players...", 56, 700).Anchor(ui::kTop).At(0, -70);
    const ui::Node counter = kit::Box(top, "Counter", kit::Chunky(kit::Cream, 36, 8)).Size(340, 104).At(0, -50);
    kit::Icon(counter, "team", 72).Anchor(ui::kMiddleLeft).At(56, 0);
    views.searchingCounter = kit::Label(counter, "0/50", 52, 210, kit::Teal.edge).At(32, 0);
    views.searchingTop = top;

    const ui::Node middle = area.Child("Middle").Size(720, 440).Anchor(at(0.47f));
    kit::Box(middle, "Pool", kit::Flat(kit::kNavy.WithAlpha(0.3f), 40)).Stretch();
    // With avatars of 96 and a gap of 16 a row takes (680 + 16) / 112 = 6, and the height takes 3
    // rows, which makes 18 places. The search fills 15: one for the player and 14 for the
    // positions around a platform.
    views.searchingCrowd = middle.Child("Crowd").Size(680, 400).Grid(16);
    views.searchingMiddle = middle;

    const ui::Node bottom =
        kit::Box(area, "GrandPrize", kit::Chunky(kit::Orange, 36, 8)).Size(480, 104).Anchor(at(0.7f));
    kit::Caption(bottom, "Grand prize", 36, 210).At(-120, 0);
    views.searchingPrize = kit::Label(bottom, "", 44, 230).At(110, 0);
    views.searchingBottom = bottom;

    // The manager hides this button when the search opens and brings it back when the count is
    // complete, so the search can't be skipped.
    views.searchingContinue =
        kit::Button(area, "Tap to continue", kit::Green).Named("SharkChaseSearchContinue").Anchor(at(0.855f));
    views.searchingPanel = root;
}

void BuildRace(ui::Node canvas, SharkChaseViews& views) {
    const ui::Node root = canvas.Child("SharkChaseRace").Stretch().Hidden();
    // The component sits on the root it shows and hides, and gets its parts by assignment here.
    // The search also reads PlayerPositions to know how many avatars to seat, so the list has to
    // be set before a race is shown.
    const auto race = root.Add<SharkChaseRacePanel>();
    race->panel = root;
    race->PlayerPositions = kPlayerPositions;
    kit::Box(root, "Sea", {.top = kSeaTop, .bottom = kSeaBottom}).Stretch(-4);
    root.Child("Blocker").Stretch().Add<ui::HitArea>();
    // The water: the platforms and the crowd move as one under a drag, and never past the start or the goal.
    const auto water = root.Child("Water").Stretch().Add<ui::ScrollView>();
    water->elastic = false;
    water->content = water.Child("Reach").Anchors(ui::kBottomLeft, ui::kTopRight).Pivot(ui::kTop);
    race->view = water;
    race->track = ui::Node(water->content).Child("Track").Size(0, 0);
    // One swims across from the left, the other from the right half a second later and more slowly.
    for (const auto& [x, y, speed, delay] :
         std::vector<std::tuple<float, float, float, float>>{{-300, -520, 165.f, 0.f}, {300, 380, 130.f, 0.5f}}) {
        // The sharks are children of the view and not of its content, so a drag moves the
        // platforms and leaves the sharks alone. The pair x and -x sends the first from -300 to
        // 300 and the second the other way.
        const ui::Node shark = water.Child("PatrolShark").At(x, y);
        kit::Icon(shark, "shark", 150, kWhite.WithAlpha(0.55f));
        race->patrollingSharks.push_back({shark, x, -x, speed, delay});
    }
    const ui::Node attack = root.Child("SharkAttack").Size(260, 200).Hidden();
    kit::Icon(attack, "shark", 240);
    race->sharkAttack = attack;

    const ui::Node safe = kit::SafeArea(root);
    // Hung from its top edge, so that it folds up to the title when the information below is hidden.
    const ui::Node top = kit::Box(safe, "TopPanel", kit::Chunky(kit::Teal, 40, 12))
                             .Size(1000, 300)
                             .Dock(ui::kTop)
                             .At(0, -kit::kHudHeight + 30);
    kit::Label(top, "SHARK CHASE", 70, 600).Dock(ui::kTop).At(0, -20);
    race->closeButton = kit::CloseButton(top).Anchor(ui::kTopRight).At(-50, -40);
    // Takes the lower 200 of the header's 300. It begins 100 below the top edge, so it must be
    // hidden when the header folds to 130, or it would stick out.
    const ui::Node info = top.Child("Info").Size(1000, 200).Dock(ui::kTop).At(0, -100);
    race->infoPanel = info;
    race->topPanel = top;
    // Repeats the size the header was built with above; change both together.
    race->topPanelSize = {1000, 300};
    race->foldedTopPanelHeight = 130;
    const ui::Node crowd =
        kit::Box(info, "Crowd", kit::Flat(kit::kNavy.WithAlpha(0.45f), 30)).Size(300, 90).At(-320, 20);
    kit::Icon(crowd, "team", 64).Anchor(ui::kMiddleLeft).At(44, 0);
    race->playerInfoText = kit::Label(crowd, "", 46, 190).At(30, 0);
    const ui::Node level = kit::Box(info, "Level", kit::Flat(kit::kNavy.WithAlpha(0.45f), 30)).Size(260, 90).At(0, 20);
    kit::Icon(level, "flag", 60).Anchor(ui::kMiddleLeft).At(40, 0);
    race->levelInfoText = kit::Label(level, "", 46, 160).At(26, 0);
    race->rewardButton = kit::BareButton(info, "SharkChaseReward", {300, 90}).At(320, 20);
    const ui::Node reward =
        kit::Box(ui::Node(race->rewardButton->face), "Reward", kit::Chunky(kit::Orange, 30, 8)).Size(300, 90);
    kit::Icon(reward, "chest_3", 84);
    const ui::Node clock =
        kit::Box(info, "Clock", kit::Flat(kit::kNavy.WithAlpha(0.45f), 30)).Size(300, 60).At(320, -60);
    race->remainingTime = kit::Label(clock, "", 34, 270).Add<RemainingTimeText>();
    race->descriptionText = kit::Caption(info, "", 36, 560).At(-160, -60);
    // The prize's bubble hangs under the header, below the reward button, and grows from its tip.
    const ui::Node bubble = kit::Box(top, "RewardBubble", kit::Chunky(kit::Orange, 36, 10))
                                .Size(420, 120)
                                .Anchor(ui::kBottom)
                                .Pivot({0.5f, 1})
                                .At(300, -16)
                                .Floating()
                                .Scaled(0);
    race->rewardText = kit::Label(bubble, "", 56, 380);
    race->rewardInfoBubble = bubble;
    race->tapToContinue = kit::BareButton(safe, "SharkChaseContinue", {1080, 260}).Anchor(ui::kBottom).At(0, 200);
    kit::Label(race->tapToContinue->face, "Tap to continue", 64, 800);
    // Starts switched off, as it spans the lower part of the screen and would take the drags meant
    // for the water.
    race->tapToContinue->SceneObject()->SetActive(false);
    views.race = race;
}

// Closing this popup also closes the race behind it, through the manager's handler, which ignores
// the tap while the race is still animating.
void BuildFail(ui::Node canvas, SharkChaseViews& views) {
    const auto popup = kit::Popup(canvas, "SharkChaseFail", "Caught by the shark!", {.swatch = kit::Red});
    kit::Icon(popup.body, "shark", 220);
    kit::Paragraph(popup.body, "You lost a level and fell into the water.", 46, 700);
    views.failClose = popup.closeButton;
    views.failPanel = popup.root;
}

void BuildWin(ui::Node canvas, SharkChaseViews& views) {
    // There is no close button, so the claim is the way out, and the panel leaves after the coins
    // have landed.
    const auto popup = kit::Popup(canvas, "SharkChaseWin", "You escaped!", {.swatch = kit::Orange, .closable = false});
    // The panel grows in from the top down: the prize, the share, then the line about the winners, which is built
    // at its size over the scale it grows to. The winners come in last, under it.
    const ui::Node total =
        kit::Box(popup.body, "TotalPrize", kit::Flat(kit::kSand.WithAlpha(0.55f), 30)).Size(560, 100);
    kit::Caption(total, "Total prize", 40, 240).At(-140, 0);
    views.winTotalPrize = kit::Label(total, "", 46, 260).At(130, 0);
    views.winTop = total;
    const ui::Node share = popup.body.Child("Share").Size(500, 180);
    views.winPrizeParticle = kit::Sunburst(share, 320);
    views.winShare = kit::Label(share, "", 66, 380);
    views.winMiddle = share;
    const ui::Node line = popup.body.Child("WinnersLine").Size(720 / kWinBottomScale, 120 / kWinBottomScale);
    views.winDescription = kit::Paragraph(line, "", 42 / kWinBottomScale, 720 / kWinBottomScale);
    views.winBottom = line;
    // The gap of 10 has to match kWinnerGap in the manager, which works out from it and from this
    // 760 by 240 how large the avatars can be.
    views.winCrowd = popup.body.Child("Winners").Size(760, 240).Grid(10);
    views.winClaim = kit::Button(popup.footer, "Claim", kit::Green).Named("SharkChaseClaim");
    views.winPanel = popup.root;

    // The panel's own coin counter stands where the top bar's coins stand, above the race's header, shown from the
    // claim on; the gain rises past it from below.
    const ui::Node money = kit::SafeArea(popup.root)
                               .Child("SharkChaseMoney")
                               .Size(300, 90)
                               .Anchor(ui::kTopRight)
                               .At(-470, -kit::kHudHeight / 2);
    const kit::PillParts pill = kit::Pill(money, "Coins", "coin", 300);
    views.winMoney = money;
    views.winMoneyAmount = pill.label;
    views.winMoneyIcon = pill.icon->SceneObject();
    // Starts 100 below the counter; the claim lifts it by 150, to 50 above, and then puts it back
    // here.
    views.winMoneyGain = kit::Label(money, "", 56, 200, kit::kGold).At(270, -100);
    // A recipe and not an object: the pool makes the sparkles when ShowCoinsAdded asks for them.
    // As they play on enabling, a reused one bursts again when it is switched on.
    views.winMoneyParticle = {"SharkChaseMoneyParticle", [](Ref<Object> parent) -> Target {
                                  const auto sparkles = kit::Sparkles(parent, 130).Named("SharkChaseMoneyParticle");
                                  sparkles->settings.burst = 6;
                                  sparkles->settings.playsOnEnable = true;
                                  return sparkles;
                              }};
    money->SetActive(false);
}

}  // namespace

// The panels' canvas lies 10 layers below that of the popups, so the fail and win popups cover the
// race they end. The builders write straight into the manager's own views through this reference.
void InstallSharkChase(Ref<SharkChaseManager> manager) {
    SharkChaseViews& views = manager->views;
    BuildMainButton(views);
    const ui::Node panels = kit::Canvas("SharkChasePanels", kit::kPopupLayer - 10);
    BuildSearching(panels, views);
    BuildRace(panels, views);
    const ui::Node popups = kit::Canvas("SharkChasePopups", kit::kPopupLayer);
    BuildMainPopup(popups, views);
    BuildNextTryPopup(popups, views);
    BuildFail(popups, views);
    BuildWin(popups, views);
}

}  // namespace game
