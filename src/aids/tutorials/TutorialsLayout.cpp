/*
 * Builds the three tutorial overlays: the walkthrough panel, the mechanics' cards and the first
 * level's finger. It creates the widgets and hands them to the components through their public
 * fields; the behaviour lies in those components. The cards come from the table here and from the
 * obstacle modules, and both kinds go through the same builder into one map.
 */
#include "aids/tutorials/TutorialsLayout.h"

#include "aids/tutorials/MechanicTutorialController.h"
#include "aids/tutorials/TutorialController.h"
#include "aids/tutorials/TutorialPanel.h"
#include "art/Kit.h"
#include "board/gameplay/ObstacleModule.h"

namespace game {
namespace {

constexpr float kFingerSize = 190;
// The finger's tip lies near the top of its picture, a little left of centre.
constexpr Vec2 kTipOffset{22, -92};

// The first level's passengers: the red row next to the exits, then the blue one behind it.
const std::vector<Vec2Int> kFirstLevelSteps{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}};

// Holds views only, so the text behind them must last until BuildMechanicCard returns; that
// function makes its own strings of what it passes on.
struct MechanicCard {
    std::string_view key;
    std::string_view title;
    std::string_view icon;
    std::string_view sentence;
};

// The passengers' cards; each obstacle's comes with its module.
constexpr std::array<MechanicCard, 8> kMechanicCards{{
    {"Secret Passenger", "Secret passenger", "mechanic_secret",
     "A hidden passenger shows its colour once a neighbour has left."},
    {"Reserved Passenger", "Reserved passenger", "mechanic_reserved",
     "Reserved passengers sit only in the reserved seats of their bus."},
    {"Rope Passenger", "Tied passenger", "mechanic_chained",
     "A tied passenger is set free once two of its neighbours have walked away."},
    {"Cloak Passenger", "Curtain", "mechanic_curtain",
     "A curtain opens and closes with every move: send its passenger while it is open."},
    {"Bomb Passenger", "Bomb passenger", "mechanic_bomb", "Send a bomb passenger away before its count reaches zero!"},
    {"Ice Passenger", "Frozen passenger", "mechanic_ice",
     "A frozen passenger thaws after a few moves, once it has an open way out."},
    {"Holding Passenger", "Holding hands", "mechanic_holding",
     "Passengers who hold hands walk off together: send one and its partners follow."},
    {"Ivy", "Ivy", "mechanic_ivy", "Ivy spreads to its neighbours unless its passenger is sent away in time."},
}};

Ref<MechanicTutorialView> BuildMechanicCard(ui::Node canvas, const MechanicCard& card) {
    const auto popup = kit::Popup(canvas, fmt::format("Mechanic{}", card.title), std::string(card.title));
    const auto view = popup.root.Add<MechanicTutorialView>();
    // The view's OnCreate subscribes to the two buttons and skips one that is null, so a button
    // has to be in place before OnCreate runs or it will not close the card.
    view->background = popup.panel;
    view->canvasGroup = popup.group;
    view->closeButton = popup.closeButton;
    const ui::Node picture = kit::Box(popup.body, "Picture", kit::Chunky(kit::Teal, 60, 16)).Size(320, 320);
    kit::Icon(picture, std::string(card.icon), 240).At(0, 8);
    kit::Paragraph(popup.body, std::string(card.sentence), 50, 720);
    view->okButton = kit::Button(popup.footer, "Got it", kit::Green).Named("MechanicOkButton");
    return view;
}

void BuildTutorialPanel() {
    const ui::Node canvas = kit::Canvas("TutorialPanel", kit::kTutorialLayer + 1);
    // This component's OnCreate hides the arrow, hand and panel without checking them for null, so
    // all the fields below must be set before it runs.
    const auto panel = canvas.Add<TutorialPanel>();
    panel->canvasGroup = canvas.Add<ui::Group>();
    // Stretched over the canvas, so that a tap beside the text also counts for a step that waits
    // for one.
    const auto background = kit::BareButton(canvas, "TutorialBackground", Vec2(0)).Stretch().Floating();
    background->face->Add<ui::Box>(kit::Flat(kit::kScrim));
    panel->bgButton = background;
    panel->tutorialObjectsParent = canvas.Child("Lifted").Stretch().Floating();
    panel->arrow = kit::Icon(canvas, "arrow_down", 140).Named("TutorialArrow").Floating()->SceneObject();
    panel->hand = kit::Icon(canvas, "finger", 160).Named("TutorialHand").Floating()->SceneObject();
    // The width of 600 is only a start: a step with a panel target replaces it with its
    // PanelWidth, while the height of 200 stays.
    const ui::Node text = kit::Box(canvas, "TutorialText", kit::Chunky(kit::Cream, 40, 8)).Size(600, 200).Floating();
    panel->panel = text;
    // Wrapped within the panel, whatever width a step gives it.
    panel->panelText = kit::Paragraph(text, "", 44, 0).Stretch({30, 16});
}

}  // namespace

void InstallTutorials() {
    BuildTutorialPanel();
    // A level's lesson comes before whatever else its start offers.
    const ui::Node cards = kit::Canvas("MechanicTutorials", kit::kPopupLayer + 1);
    const auto mechanics = cards.Add<MechanicTutorialController>();
    // The key must equal a keyName of the unlock table to the letter, whatever the title says:
    // "Rope Passenger" opens the card titled "Tied passenger". "Ivy" has no row in the built-in
    // table, so only a remote record can bring up its card.
    for (const MechanicCard& card : kMechanicCards)
        mechanics->views[std::string(card.key)] = BuildMechanicCard(cards, card);
    for (const ObstacleModule& obstacle : ObstacleModules()) {
        if (const auto& card = obstacle.tutorial) {
            // A module that uses a key from the table above takes over its entry in the map.
            mechanics->views[card->key] =
                BuildMechanicCard(cards, {card->key, card->title, card->icon, card->sentence});
        }
    }

    const ui::Node canvas = kit::Canvas("FirstLevelTutorial", kit::kTutorialLayer);
    const auto controller = canvas.Add<TutorialController>();
    // The order matters, since only the passenger pointed at can be tapped: the front row has to
    // leave before the steps reach the row behind it.
    controller->steps = kFirstLevelSteps;
    controller->colliderToAvoidClick = kit::Scrim(canvas, kClear).Named("TutorialBlocker").Hidden()->SceneObject();
    // The finger hangs under a holder of its own so that it can be hidden between steps. Were the
    // canvas switched off instead, the controller's OnDisable would run and end the lesson's
    // subscription.
    const ui::Node holder = canvas.Child("TapCarHolder").Floating();
    controller->holderTutorialTapCar = holder;
    const ui::Node finger = holder.Child("Finger").Size(kFingerSize, kFingerSize);
    // Shifts the picture so that the fingertip, not its middle, lies at the origin of the finger
    // object, which is the point moved onto the slot. Half of 190 is 95, so a shift of 92 leaves
    // the top edge 3 above that point.
    controller->fingerImage = kit::Icon(finger, "finger", kFingerSize).At(kTipOffset.x, kTipOffset.y);
    controller->fingerHover = "finger";
    controller->fingerPress = "finger_tap";
    controller->finger = finger;
    // The lesson stays off until SetShown turns it on. That runs OnEnable and with it Begin, which
    // uses the finger, its image and the blocker set above.
    canvas->SetActive(false);
}

}  // namespace game
