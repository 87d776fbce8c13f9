/*
 * Builds the booster bar and the introduction popups in code, and hands the finished widgets to
 * the components that run them. InstallBoosters creates the bar with its BoostersManager, then one
 * button for each booster, then a second canvas with one popup for each. The same index picks the
 * look, the button slot and the popup, so all three follow BoosterType order. The widgets stay
 * passive here: the manager and the controller decide later what is shown.
 */
#include "aids/boosters/BoostersLayout.h"

#include "aids/boosters/BoosterTutorialController.h"
#include "aids/boosters/BoostersManager.h"
#include "art/Kit.h"
#include "board/level/DifficultyLook.h"

namespace game {
namespace {

constexpr float kButtonSize = 200;
constexpr float kBarHeight = 250;
constexpr float kBarLift = 150;
constexpr float kBadgeSize = 84;
/// The extra-tiles picture when each use opens a single tile.
constexpr std::string_view kSingleTileIcon = "powerup_slot";

struct BoosterLook {
    std::string_view name;
    std::string_view icon;
    std::string_view title;
    std::string_view description;
};

// Rows must stand in BoosterType order, since they are picked by index. A missing row would still
// compile: the array would fill it with empty views, giving a button without name or icon.
constexpr std::array<BoosterLook, BoostersManager::kBoosterCount> kLooks{{
    {"Undo", "booster_undo", "UNDO BOOSTER", "Tap UNDO to send the last waiting passenger back to its place"},
    // The layout's description stands until the popup writes the number of tiles in.
    {"AddSlots", "booster_slots", "EXTRA TILES BOOSTER", "Tap EXTRA TILES to add 3 more waiting tiles"},
    {"PickPassenger", "booster_pick", "PICK BOOSTER",
     "Tap PICK to seat a passenger of the bus's colour, blocked or not"},
    {"DoubleBus", "booster_double_bus", "DOUBLE BUS BOOSTER",
     "Tap DOUBLE BUS to bring the next bus up beside this one"},
}};

// Builds both faces of the button, locked and unlocked, stretched over the same area, and passes
// them to the view as separate holders. Nothing here chooses between them.
Ref<BoosterButtonView> BuildButton(ui::Node row, const BoosterLook& look) {
    const auto button = kit::BareButton(row, fmt::format("{}BoosterButton", look.name), Vec2(kButtonSize));
    const auto view = button.Add<BoosterButtonView>();
    view->button = button;

    const ui::Node locked = kit::Box(button->face, "Locked", kit::Chunky(kit::Grey, 48, 14)).Stretch();
    kit::Icon(locked, "lock", 92).At(0, 26);
    view->holderLocked = locked;
    view->textLevelUnlock = kit::Label(locked, "Level", 42, kButtonSize - 24, kit::Grey.edge).At(0, -52);

    const ui::Node unlocked = kit::Box(button->face, "Unlocked", kit::Chunky(kit::Blue, 48, 14)).Stretch();
    view->holderUnlocked = unlocked;
    view->image = kit::Icon(unlocked, std::string(look.icon), 140).At(0, 8);

    // The counter is a sibling of the two faces rather than a child of the unlocked one, so hiding
    // either face does not hide it.
    const ui::Node counter = ui::Node(button->face).Child("Counter").Stretch().Floating();
    view->holderCounter = counter;
    const kit::BadgeParts count = kit::Badge(counter, "1", kit::Red, kBadgeSize);
    view->countObj = count.root;
    view->textCounter = count.label;
    // The plus badge has the same parent and size as the count badge; the view receives both roots
    // and can switch them separately.
    const kit::BadgeParts plus = kit::Badge(counter, "", kit::Green, kBadgeSize);
    kit::Icon(plus.root, "plus", kBadgeSize * 0.6f);
    view->plusObj = plus.root;

    const auto sparkles = kit::Sparkles(button->face, 180);
    // The lambda holds its own copy of the sparkles handle, so it does not refer to a local after
    // this function returns.
    view->fxTapped = [sparkles] { sparkles->Play(); };
    return view;
}

Ref<BoosterTutorialPopup> BuildTutorialPopup(ui::Node canvas, BoosterType type, const BoosterLook& look) {
    // Not closable, because the introduction is meant to end with the claim button. The look's
    // name makes the object name, such as UndoBoosterTutorial.
    const auto popup =
        kit::Popup(canvas, fmt::format("{}BoosterTutorial", look.name), std::string(look.title), {.closable = false});
    popup.title->style.size = 60;
    const ui::Node picture = kit::Box(popup.body, "Picture", kit::Chunky(kit::Blue, 60, 16)).Size(300, 300);
    const auto icon = kit::Icon(picture, std::string(look.icon), 210).At(0, 10);
    kit::Sunburst(picture, 520, kit::kGold.WithAlpha(0.35f)).At(0, 0);
    const auto view = popup.root.Add<BoosterTutorialPopup>();
    view->boosterType = type;
    view->icon = icon;
    // Each popup gets the single-tile picture, whatever its booster; boosterType is what tells
    // them apart.
    view->singleTileIcon = std::string(kSingleTileIcon);
    view->singleTileIconPosition = {0, 6};
    view->singleTileIconSize = Vec2(180);
    view->title = popup.title;
    view->description = kit::Paragraph(popup.body, std::string(look.description), 50, 700);
    view->claimButton = kit::Button(popup.footer, "Claim", kit::Green).Named("ClaimBoosterButton");
    view->claimButtonCounter = kit::Label(view->claimButton->face, "x1", 44).Anchor(ui::kMiddleRight).At(-70, 0);
    return view;
}

}  // namespace

// The manager's Start reads the buttons, the background and the single-tile picture, so these
// fields must be filled before it runs.
void InstallBoosters() {
    const ui::Node canvas = kit::Canvas("Boosters", kit::kBoardLayer + 1);
    const ui::Node safe = kit::SafeArea(canvas);
    const auto bar = kit::Box(safe, "BoosterBar", kit::Flat(kit::kNavy.WithAlpha(0.25f), 60))
                         .Size(854, kBarHeight)
                         .Dock(ui::kBottom)
                         .At(0, kBarLift)
                         .Row(54);
    const auto manager = bar.Add<BoostersManager>();
    manager->canvasGroup = bar.Add<ui::Group>();
    // The bar begins transparent and deaf to taps; the manager's ShowBar reverses all three
    // settings when a level loads.
    manager->canvasGroup->SetAlpha(0);
    manager->canvasGroup->interactable = false;
    manager->canvasGroup->blocksTaps = false;
    manager->background = bar->SceneObject();
    for (const DifficultyLook& look : kDifficultyLooks) {
        manager->backgrounds[look.difficulty] = kit::Flat(look.swatch.edge.WithAlpha(0.3f), 60);
    }
    for (size_t i = 0; i < BoostersManager::kBoosterCount; ++i) {
        manager->buttons[i] = BuildButton(bar, kLooks[i]);
    }
    // The holder is the button's own object, so the manager's two SetActive calls for the double
    // bus act on the same thing.
    manager->doubleBusHolder = manager->buttons[size_t(BoosterType::DoubleBus)]->SceneObject();
    manager->addSlot1Icon = std::string(kSingleTileIcon);
    manager->addSlot1IconPosition = {0, 4};
    manager->addSlot1IconSize = Vec2(124);

    const ui::Node popups = kit::Canvas("BoosterTutorials", kit::kPopupLayer);
    const auto controller = popups.Add<BoosterTutorialController>();
    for (size_t i = 0; i < BoostersManager::kBoosterCount; ++i) {
        // Appending in index order keeps the list in booster order, which the controller's field
        // asks for.
        controller->tutorials.push_back(BuildTutorialPopup(popups, BoosterType(i), kLooks[i]));
    }
}

}  // namespace game
