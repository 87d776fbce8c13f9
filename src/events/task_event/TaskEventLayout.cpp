/*
 * Builds the task event's interface in code and hands its parts to the manager. InstallTaskEvent
 * sets the task texts first, then makes the home button, the main panel and two popups, storing
 * each control in a manager field for the manager to fill and wire. Rows and checkpoints are not
 * built here but passed on as functions, since their number depends on the week's data. Positions
 * are offsets from the parent's anchor, with y pointing up.
 */
#include "events/task_event/TaskEventLayout.h"

#include "art/Kit.h"
#include "core/time/RemainingTimeText.h"
#include "events/progress_bar/EventBar.h"
#include "events/task_event/TaskEventManager.h"
#include "events/task_event/TaskEventViews.h"
#include "flow/launchpad/EventHomeButton.h"
#include "flow/rewards/RewardUI.h"
#include "flow/rewards/RewardsLayout.h"

namespace game {
namespace {

constexpr float kBarWidth = 780;
// The list and placeTasks both measure with these, so the computed height matches the rows as laid
// out.
constexpr float kRowHeight = 210, kRowSpacing = 14, kListPadding = 15;
// Also the top inset of the list, so that the tasks begin where the bar's area ends.
constexpr float kBarHeight = 360;
/// The room of the bar and the tasks within the page: from the top of the bar's chests to the foot.
constexpr float kRoomTop = 140, kRoomFoot = 30;
constexpr kit::Swatch kFuel{Color::Hex(0xFF8A6E), Color::Hex(0xE8343F), Color::Hex(0x8A1620)};

/// How each kind of task reads, and its pictures.
std::vector<TaskEventTaskProperties> TaskTexts() {
    using enum TaskEventTaskType;
    // Keys are compared with the qualifier as written, not with its stored name, hence both
    // "LightBlue" and "Light-Blue". "Any" comes first because the first icon stands in for an
    // unlisted qualifier.
    const std::vector<std::pair<std::string, std::string>> colors = {
        {"Any", "passenger"},
        {"Green", "quest_passenger_green"},
        {"Orange", "quest_passenger_orange"},
        {"LightBlue", "quest_passenger_light_blue"},
        {"Light-Blue", "quest_passenger_light_blue"},
        {"Purple", "quest_passenger_purple"},
        {"Red", "quest_passenger_red"},
        {"Blue", "quest_passenger_blue"},
        {"Pink", "quest_passenger_pink"},
        {"Cyan", "quest_passenger_cyan"},
        {"Yellow", "quest_passenger_yellow"},
        {"White", "quest_passenger_white"},
    };
    // The placeholders and the plural endings must match what TaskDescription looks for, down to
    // the full stop in "Times." and the space after a qualifier's placeholder; otherwise the text
    // keeps a placeholder or a plural. Kinds without a qualifier have the empty string as their
    // icon's key. A coloured BusFilled task falls back to the "bus" icon.
    return {
        {SeatPassenger, colors, "Seat {value1} {value2} Passengers."},
        {BusFilled, {{"Any", "bus"}}, "Fill {value1} {value2} Buses with Passengers."},
        {WheelTokenClaim, {{"", "multiplier"}}, "Collect {value1} Wheel Tokens."},
        {UseBooster,
         {{"Any", "booster_bundle"},
          {"Undo", "booster_undo"},
          {"Add-Slot", "booster_slots"},
          {"Add-Slots", "booster_slots"},
          {"Pick-Passenger", "booster_pick"},
          {"Double-Bus", "booster_double_bus"}},
         "Use {value1} Booster {value2} Times."},
        {CompleteLevelsConsecutive, {{"", "flame"}}, "Win {value1} Levels in a Row."},
        {WinLevel, {{"Any", "trophy"}, {"Very-Hard", "skull"}, {"Hard", "skull"}}, "Win {value1} {value2} Levels."},
        {DynamicQuestStepComplete, {{"", "quest_passenger_red"}}, "Complete {value1} Quest Steps."},
        {WinChase, {{"", "trophy"}}, "Win the Shark Chase {value1} Times."},
        {UseKeepPlaying, {{"", "retry"}}, "Keep Playing {value1} Times."},
        {SpendCoin, {{"", "coins_3"}}, "Spend {value1} Coins."},
        {PlayMinute, {{"", "clock"}}, "Play for {value1} Minutes."},
        {LuckySpin, {{"", "star"}}, "Spin the Lucky Slot {value1} Times."},
        {SpinWheel, {{"Any", "multiplier"}}, "Spin the Wheel {value1} Times with {value2} Multiplier."},
        {WinLevelFirstTry, {{"", "crown"}}, "Win {value1} Levels on the First Try."},
        {EarnCoin, {{"", "coin"}}, "Earn {value1} Coins."},
    };
}

// Only the view is kept from the result, as that is what the manager's field holds.
Ref<EventHomeButton> BuildMainButton() {
    return BuildEventHomeButton({.canvas = "TaskEventHome",
                                 .name = "TaskEventButton",
                                 .plate = kit::Teal,
                                 .icon = "fuel",
                                 .iconSize = 120,
                                 .clockY = -70,
                                 .badge = true})
        .view;
}

// Makes an empty row: texts, progress and icon are placeholders until the cell is given a task.
// The card is 196 high in a row of 210, which leaves a gap of 14 besides the list's own spacing.
Ref<TaskEventTaskCell> BuildRow(ui::Node content) {
    const ui::Node row = content.Child("Task").Size(940, kRowHeight);
    const auto view = row.Add<TaskEventTaskCell>();
    kit::Box(row, "Card", kit::Chunky(kit::Cream, 40, 10)).Size(940, 196);
    view->icon = kit::Icon(row, "star", 130).At(-380, 4);
    view->description = kit::Paragraph(row.Child("Text").Size(500, 90).At(-50, 44), "", 38, 500);
    view->progress = kit::ProgressBar(row, {480, 54}, kit::Green).At(-60, -46);
    // Over the bar, and still there once the bar has gone with the target reached.
    view->progressText = kit::Label(row, "", 40, 200).At(-60, -46);
    // The points stand above the claim button, which takes the lower corner once the task is done.
    const ui::Node fuel = row.Child("Fuel").Size(180, 90).At(340, 40);
    kit::Icon(fuel, "fuel", 86).At(-36, 0);
    view->collectibleCount = kit::Label(fuel, "", 52, 90).At(46, 0);
    // The cell gets the parent of icon and count, so that both show or hide together.
    view->collectible = fuel;
    view->claimButton = kit::Button(row, "Claim", kit::Green, {210, 96}).Named("TaskClaim").At(340, -52);
    // The check lies over the corner shared by the points and the claim button, so it starts
    // hidden.
    view->completedIcon = kit::Icon(row, "check", 110).At(360, 0).Hidden()->SceneObject();
    return view;
}

// Makes one checkpoint around the point's centre: the chest above, the points in the middle, the
// claim button below. EventBar calls it through buildCheckpoint and gets a component whose parts
// are in their unclaimed state.
Ref<EventBarCheckpoint> BuildCheckpoint(ui::Node parent) {
    const ui::Node point = parent.Child("Checkpoint").Size(150, 150);
    const auto checkpoint = point.Add<EventBarCheckpoint>();
    checkpoint->reward = BuildRewardCell(point, "Reward");
    // The reward cell is built at its usual size and scaled as a whole, so its contents keep their
    // proportions.
    checkpoint->reward->SceneObject()->SetLocalScale(0.45f);
    checkpoint->reward->SceneObject()->SetAnchoredPosition({0, 110});
    checkpoint->reward->Initialize();
    const ui::Node plate = kit::Box(point, "Value", kit::Chunky(kFuel, 26, 6)).Size(96, 60);
    checkpoint->background = plate;
    // Same place and size as the plate before it, so the green one can take over without anything
    // moving.
    checkpoint->claimedBackground =
        kit::Box(point, "Reached", kit::Chunky(kit::Green, 26, 6)).Size(96, 60).Hidden()->SceneObject();
    // Made after both plates, so the number is drawn on top of whichever shows.
    checkpoint->pointText = kit::Label(point, "", 40, 80);
    checkpoint->claimButton = kit::Button(point, "Claim", kit::Green, {150, 76}).At(0, -80).Hidden();
    checkpoint->completedIcon = kit::Icon(point, "check", 80).At(40, 60).Hidden()->SceneObject();
    // The chest and its points open the list of what the chest holds, above the claim button.
    checkpoint->button = kit::BareButton(point, "TaskChestButton", {130, 196}).At(0, 60);
    // Under the claim button, over the first tasks, and towards the bar's start; the bar turns it round for the first
    // checkpoints, so that it opens towards the bar's end.
    const ui::Node info = kit::Box(point, "Info", kit::Chunky(kit::Cream, 30, 6))
                              .Pivot(ui::kTopRight)
                              .At(70, -126)
                              .Floating()
                              .Column(4, {20, 16, 20, 20})
                              .Hidden();
    kit::Caption(info, "This chest holds", 34, 320);
    // Left empty here; the row takes the entries of the chest's contents.
    checkpoint->infoItems = info.Child("Items").Row(6);
    checkpoint->infoPanel = info;
    checkpoint->claimParticle = kit::Sparkles(point, 140)->SceneObject();
    // Inactive from the start, so that a new checkpoint does not sparkle before a claim.
    checkpoint->claimParticle->SetActive(false);
    return checkpoint;
}

// Builds the main panel back to front: scrim, page, header, then bar and list in a shared room.
// Later siblings draw over earlier ones, so moving a block changes what covers what.
void BuildPanel(Ref<TaskEventManager> manager) {
    const ui::Node root = kit::Canvas("TaskEventPanel", kit::kPopupLayer).Child("TaskEventPanel").Stretch();
    kit::Scrim(root);
    const ui::Node safe = kit::SafeArea(root);
    // Under the hearts and coins, which stay over it.
    constexpr float kSide = 30, kTop = kit::kHudHeight + 10, kFoot = 130;
    // The insets run left, top, right, foot; the tap catcher further down negates the same four.
    const ui::Node page = safe.Child("Page").Stretch({kSide, kTop, kSide, kFoot});
    kit::Box(page, "Sky",
             {.top = Color::Hex(0x4FE0D2),
              .bottom = Color::Hex(0x125C8A),
              .radius = 60,
              .edge = kit::kNavy,
              .outline = 8,
              .lip = 14})
        .Stretch();
    kit::Label(page, "WEEKLY TASKS", 84, 700).Anchor(ui::kTop).At(0, -80);
    manager->closeButton = kit::CloseButton(page).Named("TaskEventClose").Anchor(ui::kTopRight).At(-60, -60);
    manager->infoButton =
        kit::IconButton(page, "TaskEventInfo", "info", kit::Blue, 96).Anchor(ui::kTopLeft).At(70, -70);
    const ui::Node clock =
        kit::Box(page, "Clock", kit::Flat(kit::kNavy.WithAlpha(0.55f), 36)).Size(360, 70).Anchor(ui::kTop).At(0, -170);
    kit::Icon(clock, "clock", 50).Anchor(ui::kMiddleLeft).At(40, 0);
    manager->countdown = kit::Label(clock, "", 40, 260).At(24, 0).Add<RemainingTimeText>();
    // Shares the clock's place under the title and starts hidden, so the two should not be shown
    // at once.
    manager->finishedText = kit::Label(page, "This week is over", 44, 600)
                                .Named("TaskEventFinished")
                                .Anchor(ui::kTop)
                                .At(0, -170)
                                .Hidden()
                                ->SceneObject();

    // The bar and the tasks stand together in the middle of the room under the clock, however tall.
    const ui::Node room = page.Child("Room").Stretch({0, kRoomTop, 0, kRoomFoot});
    // The area is 120 wider than the track, which begins at 100 to make room for the event icon
    // and ends 20 short of the right edge.
    const ui::Node barArea =
        room.Child("BarArea").Size(kBarWidth + 120, kBarHeight).Anchor(ui::kTop).At(0, -kBarHeight / 2);
    const auto bar = barArea.Add<EventBar>();
    const ui::Node track =
        kit::Box(barArea, "Track", kit::Flat(kit::kNavy, 28)).Size(kBarWidth, 56).Dock(ui::kMiddleLeft).At(100, -40);
    bar->track = track;
    // Starts with no width and is docked to the left, so progress widens it towards the right.
    bar->fill = kit::Box(track, "Fill", {.top = kit::Orange.top, .bottom = kit::Orange.bottom, .radius = 28})
                    .Dock(ui::kMiddleLeft)
                    .Size(0, 56)
                    ->SceneObject();
    bar->checkpointParent = track.Child("Checkpoints").Size(kBarWidth, 56);
    bar->eventIcon = kit::Icon(barArea, "fuel", 120).Anchor(ui::kMiddleLeft).At(40, -40)->SceneObject();
    // On the same spot as the event icon, so that added points sparkle there.
    manager->pointAddedParticle = kit::Sparkles(barArea, 160).Anchor(ui::kMiddleLeft).At(40, -40)->SceneObject();
    manager->pointAddedParticle->SetActive(false);
    // The bar makes its own checkpoints with this, so their number and values can come from the
    // config.
    bar->buildCheckpoint = BuildCheckpoint;
    manager->bar = bar;
    manager->barArea = barArea;

    const ui::Node list = room.Child("Tasks").Stretch({20, kBarHeight, 20, 0});
    manager->taskArea = list;
    manager->list = kit::RecyclingList(list, kRowHeight, kRowSpacing, kListPadding);
    // Centres bar and list as one block for a given number of rows. The nodes are captured by
    // value because the manager keeps the function after this one has returned.
    manager->placeTasks = [room, barArea, list](int rows) {
        const float height = room->Size().y;
        // Six rows take 6 * 210 + 5 * 14 + 2 * 15 = 1360. The max keeps zero rows from counting a
        // negative gap.
        const float tasks = float(rows) * kRowHeight + float(std::max(rows - 1, 0)) * kRowSpacing + 2 * kListPadding;
        // In a room 2000 high, six rows leave 2000 - 360 - 1360 = 280, so 140 above and below. If
        // the tasks do not fit, this is 0: the bar sits at the top and the list gets the rest of
        // the height.
        const float above = std::max(height - kBarHeight - tasks, 0.f) / 2;
        // The position is that of the area's middle, hence half its height more: with 140 above it
        // is -320, and the list starts at 500.
        barArea->SetAnchoredPosition({0, -above - kBarHeight / 2});
        list.Stretch({20, above + kBarHeight, 20, above});
    };
    manager->buildRow = BuildRow;
    // A press anywhere beside an open chest's list closes it, and the list opens over the tasks.
    bar->tapCatcher =
        kit::BareButton(page, "TaskEventTapCatcher", {0, 0}).Stretch({-kSide, -kTop, -kSide, -kFoot}).Hidden();
    // The bar's area was made before the list and would otherwise be drawn beneath it.
    barArea->SetAsLastSibling();
    manager->panel = root;
    // Hidden last, once everything is built and stored.
    root->SetActive(false);
}

// Explains the event in a popup five layers above the panel, so it can open over it. It has no
// corner close button, which leaves "Got it" to close it.
void BuildInfo(Ref<TaskEventManager> manager) {
    const auto popup = kit::Popup(kit::Canvas("TaskEventInfo", kit::kPopupLayer + 5), "TaskEventInfoPopup",
                                  "How it works", {.swatch = kit::Teal, .closable = false});
    const ui::Node how = popup.body.Child("How").Size(700, 200);
    kit::Icon(how, "trophy", 160).At(-220, 0);
    kit::Icon(how, "fuel", 160).At(0, 0);
    kit::Icon(how, "gift", 160).At(220, 0);
    kit::Paragraph(popup.body, "Complete the missions to collect fuel!", 46, 700);
    kit::Paragraph(popup.body, "Collect fuels to get amazing rewards!", 46, 700);
    kit::Paragraph(popup.body, "New missions arrive every week.", 40, 700);
    manager->infoCloseButton = kit::Button(popup.footer, "Got it", kit::Green).Named("TaskEventInfoClose");
    manager->infoPanel = popup.root;
}

// Warns before unclaimed rewards are given up. It sits one layer above the info popup and has no
// close button, so the player answers with one of the two buttons.
void BuildAreYouSure(Ref<TaskEventManager> manager) {
    const auto popup = kit::Popup(kit::Canvas("TaskEventAreYouSure", kit::kPopupLayer + 6), "TaskEventAreYouSurePopup",
                                  "Are you sure?", {.swatch = kit::Red, .closable = false});
    kit::Icon(popup.body, "gift", 200);
    kit::Paragraph(popup.body, "This week is over and rewards are still waiting for you.", 46, 700);
    kit::Paragraph(popup.body, "If you leave now, they are lost.", 46, 700);
    // The component sits on the popup's root, so the manager reaches the popup and both answers
    // through one reference.
    const auto view = popup.root.Add<TaskEventAreYouSurePanel>();
    view->goBackButton = kit::Button(popup.footer, "Go back", kit::Green).Named("TaskEventStay");
    view->exitButton = kit::Button(popup.footer, "Leave", kit::Red, {600, 140}).Named("TaskEventLeave");
    manager->areYouSurePanel = view;
}

}  // namespace

// The entry point: it expects a live manager and fills its fields. Each call creates new canvases
// and overwrites those fields, so it is meant to run once per manager, before the manager uses any
// of them.
void InstallTaskEvent(Ref<TaskEventManager> manager) {
    manager->taskProperties = TaskTexts();
    manager->mainButton = BuildMainButton();
    BuildPanel(manager);
    BuildInfo(manager);
    BuildAreYouSure(manager);
}

}  // namespace game
