/*
 * Builds the cheat button and the cheat panel in code and connects their widgets to the cheat
 * components. InstallCheats makes a root object that holds the manager and the place cheat, and a
 * popup whose root holds the other cheats. The Build functions each add rows to the popup's body,
 * add the components that serve them and hook up the clicks. The manager gets its references last,
 * apart from the level loader and the level selection, which BuildLevels hands to it.
 */
#include "devtools/cheats/CheatsLayout.h"

#include "art/Kit.h"
#include "devtools/cheats/CheatLevelLoader.h"
#include "devtools/cheats/CheatLevelSelectionByFeatureController.h"
#include "devtools/cheats/CheatManager.h"
#include "devtools/cheats/CheatWidgets.h"

namespace game {

namespace {

constexpr float kPanelWidth = 1040;
constexpr float kRowHeight = 100;
constexpr float kCaptionWidth = 190;
constexpr float kStepWidth = 100;
constexpr Vec2 kActionSize{210, kRowHeight};
constexpr Vec2 kDropdownSize{650, kRowHeight};

// A row is 1040 - 160 = 880 wide. The dropdown rows fit in it with 190 for the caption, a gap of
// 12 and 650 for the list, 852 together; the coin row takes 190 + 3 * 210 + 3 * 12 = 856. Check
// such a sum before widening a control.
ui::Node Row(ui::Node body, std::string name, std::string caption = {}) {
    const ui::Node row = body.Child(std::move(name)).Size(kPanelWidth - 160, kRowHeight).Row(12);
    row->Find<ui::Layout>()->align = {0, 0.5f};
    if (!caption.empty()) kit::Caption(row, std::move(caption), 44, kCaptionWidth).Size(kCaptionWidth, kRowHeight);
    return row;
}

ui::Widget<ui::Button> Action(ui::Node row, std::string name, std::string text, const kit::Swatch& swatch,
                              Vec2 size = kActionSize) {
    return kit::Button(row, std::move(text), swatch, size).Named(std::move(name));
}

Ref<ui::Text> ValueBox(ui::Node row, std::string name, float width) {
    const ui::Node box = kit::Box(row, std::move(name), kit::Sunken(kWhite, 30)).Size(width, kRowHeight);
    return kit::Caption(box, "", 46, width - 20);
}

Ref<ui::TextField> NumberField(ui::Node row, std::string name, std::string placeholder, float width) {
    return kit::TextField(row, std::move(name), std::move(placeholder), {width, kRowHeight});
}

// Coins and tickets share one row but have a component each. A click listener is registered with
// the component it calls as its owner, and captures a reference to that same component.
void BuildWallet(ui::Node body, Ref<Object> host) {
    const ui::Node row = Row(body, "Coins", "Coins");
    const auto money = host->Add<CheatMoney>();
    Action(row, "AddCoins", "+1000", kit::Green)->onClick.Add(money, [money] { money->HandleAddMoneyClicked(1000); });
    Action(row, "RemoveCoins", "-1000", kit::Red)->onClick.Add(money, [money] {
        money->HandleDecreaseMoneyClicked(1000);
    });
    const auto tickets = host->Add<CheatTickets>();
    Action(row, "AddTickets", "+10 <sprite=ticket>", kit::Orange)->onClick.Add(tickets, [tickets] {
        tickets->HandleAddTicketsClicked(10);
    });

    const ui::Node streak = Row(body, "WinStreak", "Streak");
    const auto winStreak = host->Add<CheatWinStreak>();
    Action(streak, "WinStreakUp", "+1 tier", kit::Green)->onClick.Add(winStreak, [winStreak] {
        winStreak->HandleCheatWinStreakClicked();
    });
    Action(streak, "WinStreakReset", "Reset", kit::Red)->onClick.Add(winStreak, [winStreak] {
        winStreak->HandleResetWinStreakClicked();
    });
}

// The place cheat goes on alwaysOn instead of the panel's object, because its Start has to apply
// the stored count even if nobody opens the panel. The skin cheat is needed just for its list, so
// it lives with the panel.
void BuildBoard(ui::Node body, Ref<Object> host, Ref<Object> alwaysOn) {
    const auto skins = host->Add<CheatBusSkinManager>();
    skins->busSkinDropdown = kit::DropdownMenu(Row(body, "BusSkin", "Skin"), "BusSkinDropdown", kDropdownSize);

    const ui::Node places = Row(body, "Places", "Places");
    const auto slots = alwaysOn->Add<CheatSlotManager>();
    slots->slider = alwaysOn->Add<CheatStepper>();
    // The stepper's bounds both start at 0, which would hold its value at 0. This maximum has to
    // agree with the largest count that CheatSlotManager stores.
    slots->slider->maximum = 2;
    Action(places, "SlotsLess", "-1", kit::Blue, {kStepWidth, kRowHeight})->onClick.Add(slots, [slots] {
        // The stepper tells nobody that it moved, so the cheat is called by hand after the step.
        // At a bound the value stays put: a step of +1 from 2 gives 2 again.
        slots->slider->Step(-1);
        slots->HandleSliderMoved();
    });
    slots->slotCountText = ValueBox(places, "SlotCount", 140);
    Action(places, "SlotsMore", "+1", kit::Blue, {kStepWidth, kRowHeight})->onClick.Add(slots, [slots] {
        slots->slider->Step(1);
        slots->HandleSliderMoved();
    });
}

// The loader and the selection are made first, since the rows below capture them and the manager
// needs both. The loader also gets a reference to the selection, and the win cheat gets one to the
// loader so that it can refresh the level text.
void BuildLevels(ui::Node body, Ref<Object> host, CheatManager& manager) {
    const auto loader = host->Add<CheatLevelLoader>();
    const auto selection = host->Add<CheatLevelSelectionController>();
    loader->cheatLevelSelectionController = selection;
    manager.cheatLevelLoader = loader;
    manager.levelSelection = selection;

    const ui::Node steps = Row(body, "LevelSteps", "Level");
    Action(steps, "LevelDown", "-1", kit::Blue, {kStepWidth * 1.5f, kRowHeight})->onClick.Add(loader, [loader] {
        loader->HandleChangeLevel(-1);
    });
    Action(steps, "LevelUp", "+1", kit::Blue, {kStepWidth * 1.5f, kRowHeight})->onClick.Add(loader, [loader] {
        loader->HandleChangeLevel(1);
    });
    const auto win = host->Add<CheatWinLevel>();
    win->cheatLevelLoader = loader;
    Action(steps, "WinLevel", "Win level", kit::Green, {300, kRowHeight})->onClick.Add(win, [win] {
        win->HandleClicked();
    });

    loader->customLevelInput = NumberField(Row(body, "LevelInput", "Go to"), "LevelField", "Level", 320);
    loader->progressionDropdown =
        kit::DropdownMenu(Row(body, "Progression", "Order"), "ProgressionDropdown", kDropdownSize);

    const ui::Node file = Row(body, "LevelFile", "File id");
    kit::IconButton(file, "LevelFilePrevious", "arrow_left", kit::Purple, kRowHeight)
        ->onClick.Add(selection, [selection] { selection->PreviousLevel(); });
    selection->customLevelInput = NumberField(file, "LevelFileField", "Id", 320);
    kit::IconButton(file, "LevelFileNext", "arrow_right", kit::Purple, kRowHeight)->onClick.Add(selection, [selection] {
        selection->NextLevel();
    });

    // The search by mechanic has two lists of its own and shares the selection component with the
    // file row above.
    const auto byFeature = host->Add<CheatLevelSelectionByFeatureController>();
    byFeature->cheatLevelSelectionController = selection;
    byFeature->featuresDropdown =
        kit::DropdownMenu(Row(body, "Features", "Mechanic"), "FeaturesDropdown", kDropdownSize);
    byFeature->levelsDropdown = kit::DropdownMenu(Row(body, "Levels", "File"), "LevelsDropdown", kDropdownSize);
}

void BuildDevice(ui::Node body, Ref<Object> host) {
    const ui::Node row = Row(body, "Device", "Device");
    host->Add<DeviceIDDisplay>()->textField = ValueBox(row, "DeviceId", 650);
    const auto prefs = host->Add<CheatPrefManager>();
    Action(body, "RemoveAllPrefs", "Remove all prefs and quit", kit::Red, {kPanelWidth - 160, kRowHeight})
        ->onClick.Add(prefs, [prefs] { prefs->RemoveAllPrefs(); });
}

}  // namespace

// The root object outlives any opening and closing of the panel, as ShowPanel switches the popup's
// group and not this object.
void InstallCheats() {
    const Ref<Object> root = Object::Create("Cheats");

    const ui::Node holder = kit::SafeArea(kit::Canvas("CheatButton", kit::kHudLayer)).Child("CheatButtonHolder");
    holder.Size(120, 120).Dock(ui::kTopLeft).At(40, -40);
    const auto button = kit::IconButton(holder, "CheatButton", "wrench", kit::Purple, 120);

    const auto popup = kit::Popup(kit::Canvas("CheatPanel", kit::kPopupLayer), "CheatPanel", "Cheats",
                                  {.swatch = kit::Purple, .width = kPanelWidth});
    popup.body->Find<ui::Layout>()->spacing = 16;
    const Ref<Object> host = popup.root;
    BuildWallet(popup.body, host);
    BuildBoard(popup.body, host, root);
    // The manager must exist before BuildLevels, which writes the loader and the selection into
    // it.
    const auto manager = root->Add<CheatManager>();
    BuildLevels(popup.body, host, *manager);
    BuildDevice(popup.body, host);

    // The manager's OnCreate and Start use these references without a test, so they have to be
    // filled in before those callbacks run.
    manager->buttonHolder = holder;
    manager->cheatButton = button;
    manager->closeButton = popup.closeButton;
    manager->cheatPanelGroup = popup.group;
}

}  // namespace game
