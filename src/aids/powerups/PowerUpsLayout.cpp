/*
 * Builds the power-up screens in code and wires their parts to the components that run them.
 * InstallPowerUps creates the mediator first, then the popup with its cards and tutorial, the
 * effect banners and the flying time label, each on a canvas layer of its own kind. The retry form
 * is built separately, inside a parent that the caller gives. Most optional parts start hidden and
 * are switched on later by the components.
 */
#include "aids/powerups/PowerUpsLayout.h"

#include "aids/countdown/LevelTimerView.h"
#include "aids/powerups/PowerUpMediator.h"
#include "aids/powerups/PowerUpSelection.h"
#include "art/Kit.h"
#include "core/widgets/UIScreenPositionHelper.h"

namespace game {
namespace {

constexpr Vec2 kCardSize{300, 380};
constexpr float kCardSpacing = 30;
constexpr float kObstacleIconSize = 110;
constexpr float kFlightSeconds = 1;

struct PowerUpLook {
    std::string_view icon;
    std::string_view name;
};

// Indexed by power-up id, so the rows must follow the ids. BuildCard reads it with at(), which
// throws for an id past the end.
constexpr std::array<PowerUpLook, powerups::kCount> kLooks{{
    {"powerup_color", "Colour"},
    {"powerup_mechanic", "Mechanic"},
    {"powerup_slot", "Extra tile"},
    {"powerup_time", "Extra time"},
}};

// The icons are added to the row in this order. A type without an entry gets no icon, and
// ShowObstacles passes over it.
constexpr std::array<std::pair<ObstacleType, std::string_view>, 7> kObstacleIcons{{
    {ObstacleType::Secret, "mechanic_secret"},
    {ObstacleType::Reserve, "mechanic_reserved"},
    {ObstacleType::Chain, "mechanic_chained"},
    {ObstacleType::Cloak, "mechanic_curtain"},
    {ObstacleType::Bomb, "mechanic_bomb"},
    {ObstacleType::Ice, "mechanic_ice"},
    {ObstacleType::HandHolding, "mechanic_holding"},
}};

Ref<Object> Face(ui::Node card, std::string name, const kit::Swatch& swatch) {
    return kit::Box(card, std::move(name), kit::Chunky(swatch, 50, 14)).Stretch()->SceneObject();
}

// Builds all four faces of a card at once, one over another. PowerUpView::Render later turns on
// the one that fits the state, and replaces the placeholder texts given here.
Ref<PowerUpView> BuildCard(ui::Node row, int id) {
    const PowerUpLook& look = kLooks.at(id);
    const auto button = kit::BareButton(row, fmt::format("PowerUpCard{}", id), kCardSize);
    const auto view = button.Add<PowerUpView>();
    view->powerUpId = id;
    view->button = button;
    const ui::Node face = button->face;

    const ui::Node locked = Face(face, "Locked", kit::Grey);
    kit::Icon(locked, "lock", 130).At(0, 40);
    view->lockText = kit::Label(locked, "Level", 52, kCardSize.x - 40, kit::Grey.edge).At(0, -100);
    const ui::Node unlocked = Face(face, "Unlocked", kit::Blue);
    const ui::Node selected = Face(face, "Selected", kit::Green);
    kit::Icon(selected, "check", 90).Anchor(ui::kTopRight).At(-40, -40);
    const ui::Node unlimited = Face(face, "Unlimited", kit::Purple);
    kit::Icon(unlimited, "infinity", 80).Anchor(ui::kTopLeft).At(56, -46);
    view->unlimitedText = kit::Label(unlimited, "00:00", 50, kCardSize.x - 60).At(0, -130);
    // The order must be that of PowerUpState, since Render uses the state as an index: Selected is
    // 2 and has to find the green face there.
    view->stateHolders = {locked, unlocked, selected, unlimited};

    // The locked face is left out, so it shows only the lock and the unlock level.
    for (const ui::Node& holder : {unlocked, selected, unlimited}) {
        kit::Icon(holder, std::string(look.icon), 170).At(0, 40);
        kit::Label(holder, std::string(look.name), 46, kCardSize.x - 40).At(0, -80);
    }
    // The badges hang on the card and not on one of its state faces, so a change of state does not
    // hide them; Render switches them separately.
    const ui::Node badges = ui::Node(face).Child("Badges").Stretch().Floating();
    const kit::BadgeParts amount = kit::Badge(badges, "0", kit::Red, 96);
    view->amountHolder = amount.root;
    view->amountText = amount.label;
    const kit::BadgeParts plus = kit::Badge(badges, "", kit::Green, 96);
    kit::Icon(plus.root, "plus", 58);
    view->plusIcon = plus.root;
    const ui::Node free = kit::Box(badges, "Free", kit::Chunky(kit::Orange, 30, 6))
                              .Size(150, 64)
                              .Anchor(ui::kBottom)
                              .At(0, -10)
                              .Floating();
    kit::Label(free, "FREE", 40, 130, kit::Orange.edge);
    view->freeHolder = free;
    return view;
}

// Each call makes its own cards and its own list of picks, so the popup and the retry form do not
// share a choice. The selection component sits on the row itself, and scaling its object therefore
// scales all the cards together.
Ref<PowerUpSelectionManager> BuildSelection(ui::Node parent) {
    const ui::Node row = parent.Child("PowerUpCards").Row(kCardSpacing);
    const auto selection = row.Add<PowerUpSelectionManager>();
    for (int id = 0; id < powerups::kCount; ++id) selection->powerUpViews.push_back(BuildCard(row, id));
    return selection;
}

Ref<PowerUpPopupManager> BuildPopup(ui::Node canvas, PowerUpMediator& mediator) {
    const auto popup = kit::Popup(canvas, "PowerUpPopup", "LEVEL", {.width = 940});
    const auto manager = popup.root.Add<PowerUpPopupManager>();
    manager->title = popup.title;
    manager->cancelButton = popup.closeButton;

    kit::Caption(popup.body, "Special passengers", 44, 760);
    const ui::Node icons = popup.body.Child("ObstacleIcons").Row(16);
    manager->obstacleRow = icons;
    // Every icon is created once and hidden. Opening the popup only switches them, so the map must
    // hold each one under its type.
    for (const auto& [type, sprite] : kObstacleIcons) {
        const ui::Node icon = kit::Box(icons, ToString(type), kit::Flat(kit::Blue.top.WithAlpha(0.25f), 30))
                                  .Size(kObstacleIconSize, kObstacleIconSize)
                                  .Hidden();
        kit::Icon(icon, std::string(sprite), kObstacleIconSize * 0.8f);
        manager->obstacleIcons[type] = icon;
    }
    manager->noObstaclesText = kit::Caption(popup.body, "None on this level", 40, 760)->SceneObject();
    kit::Caption(popup.body, "Choose your power-ups", 44, 760);
    // The height is that of a card at the larger row scale: 380 * 0.75 = 285. The width of 780
    // holds three cards at 0.75 or four at 0.6.
    const ui::Node holder = popup.body.Child("Cards").Size(780, kCardSize.y * 0.75f);
    manager->selectionManager = BuildSelection(holder);
    // Between the cards that it points to and Play, away from the popup's edge.
    const Ref<Object> hint = kit::Label(popup.footer, "Tap the card to choose it!", 50, 760).Hidden()->SceneObject();
    manager->playButton = kit::Button(popup.footer, "Play", kit::Green).Named("PowerUpPlayButton");

    // The tutorial comes after the cards and the Play button because it needs both: it points at a
    // card and disables Play until it is hidden.
    const ui::Node layer = popup.root.Child("PowerUpTutorial").Stretch().Hidden();
    const auto tutorial = layer.Add<PowerUpTutorial>();
    tutorial->selectionManager = manager->selectionManager;
    tutorial->playButton = manager->playButton;
    manager->tutorial = tutorial;
    const ui::Node handHolder = layer.Child("HandHolder").Floating().Hidden();
    tutorial->tutorialHandHolder = handHolder;
    tutorial->tutorialHand = kit::Icon(handHolder, "finger", 150).At(100, -110)->SceneObject();
    // The hint lives in the popup's footer, outside the tutorial's layer, so switching the layer
    // off does not hide it. HideTutorial has to do that itself.
    tutorial->hint = hint;
    mediator.tutorial = tutorial;
    return manager;
}

// Returns the banner hidden. The caller stores it in the mediator, which announces the effects.
Ref<Object> BuildPresentation(ui::Node canvas, std::string name, std::string icon, std::string text) {
    const ui::Node banner = kit::Box(canvas, std::move(name), kit::Chunky(kit::Purple, 50, 12))
                                .Size(760, 150)
                                .Anchor(ui::kTop)
                                .At(0, -560)
                                .Hidden();
    kit::Icon(banner, std::move(icon), 120).Anchor(ui::kMiddleLeft).At(90, 6);
    kit::Label(banner, std::move(text), 56, 520).At(60, 6);
    kit::SpringIn(banner);
    return banner;
}

// Gives the mediator a function that outlives this call, which is why the canvas is captured by
// value.
void BuildFlight(ui::Node canvas, PowerUpMediator& mediator) {
    // Each picked clock flies a label of its own, so that one landing never cuts another's flight short.
    mediator.flyExtraTime = [canvas](Vec2 from, int seconds, Action onArrived) {
        // The countdown is looked up for each flight, not once at installation, so the label heads
        // for the one present at that moment.
        const Ref<Object> target = Service<LevelTimerView>()->SceneObject();
        const auto label = Instantiate(
            [seconds](ui::Node parent) {
                return kit::Label(parent, fmt::format("+{}s", seconds), 64).Named("ExtraTimeFlight").Floating();
            },
            canvas);
        // The label is placed at the pick before it grows from 0.2 to full size, which takes 0.1
        // of the flight's 1 second.
        UIScreenPositionHelper::MoveToScreenPosition(label, from);
        label->SceneObject()->SetLocalScale(0.2f);
        Tween::Scale(label, 1, 0.1f);
        // Without a target the label stays where it began, but the move still runs its time and
        // onArrived is still called at its end.
        const Vec2 to = target ? UIScreenPositionHelper::GetScreenPositionFromOverlay(target) : from;
        UIScreenPositionHelper::MoveElementInScreenSpace(label, to, kFlightSeconds)
            .Ease(Ease::InOutCubic)
            .OnComplete([label, onArrived] {
                // The label is gone before onArrived runs, so the callback must not count on it.
                label->SceneObject()->Destroy();
                Call(onArrived);
            });
    };
}

}  // namespace

// Returns the form hidden; RenderPopup shows it and fills its cards. It has no tutorial of its
// own, but its cards raise the same shared event as the popup's, so a pick here also completes a
// tutorial left open there.
Ref<PowerUpFailPopup> BuildPowerUpRetryForm(ui::Node parent, float width) {
    const ui::Node form = parent.Child("PowerUpRetry").Size(width, 0).Column(18).Hidden();
    const auto retry = form.Add<PowerUpFailPopup>();
    kit::Caption(form, "Take a power-up along", 44, 760);
    // Room below the cards for the tag that hangs under each.
    const ui::Node holder = form.Child("Cards").Size(780, kCardSize.y * 0.75f + 30);
    // The extra 30 makes the holder 315 high, against 285 in the popup.
    retry->selectionManager = BuildSelection(holder);
    retry->playButton = kit::Button(form, "Try again", kit::Green).Named("PowerUpRetryPlayButton");
    return retry;
}

// The mediator has to exist before BuildPopup, which writes the tutorial into it. The popup, the
// banners and the flight function are filled in afterwards, so the mediator is fully wired only
// when this returns.
void InstallPowerUps() {
    const auto mediator = Object::Create("PowerUps")->Add<PowerUpMediator>();
    const ui::Node canvas = kit::Canvas("PowerUpPopups", kit::kPopupLayer);
    mediator->popup = BuildPopup(canvas, *mediator);

    // The banners keep to the safe area of the HUD layer, while the flying labels get a layer of
    // their own.
    const ui::Node board = kit::SafeArea(kit::Canvas("PowerUpEffects", kit::kHudLayer));
    mediator->colorRemovalPresentation =
        BuildPresentation(board, "ColorRemovalBanner", "powerup_color", "Colour removed!");
    mediator->mechanicRemovalPresentation =
        BuildPresentation(board, "MechanicRemovalBanner", "powerup_mechanic", "Mechanic removed!");
    mediator->extraTimePresentation = BuildPresentation(board, "ExtraTimeBanner", "powerup_time", "Time carriers!");
    BuildFlight(kit::Canvas("ExtraTimeFlights", kit::kFlyingLayer), *mediator);
}

}  // namespace game
