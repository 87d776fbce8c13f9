/*
 * Builds the podium road and its interface in code and hands the parts to the controllers that run
 * them. InstallWorldStreak sets up the lasting pieces: the camera, the figure, the prize screen,
 * the panels and the home button. The road is not built then; a buildWorld callback lays it for a
 * given config and event name and replaces the road of an earlier call. Another callback,
 * showMainInterface, hides the home screen and brings it back from a list it keeps between calls.
 * The controllers have to exist before the builders run, since these write into their fields.
 */
#include "events/world_streak/WinStreakWorldLayout.h"

#include "art/Kit.h"
#include "art/MeshBuilder.h"
#include "art/Models.h"
#include "art/Scenery.h"
#include "board/buses/BusModel.h"
#include "core/hud/IHUDSelectorAPI.h"
#include "core/registry/ServiceLocator.h"
#include "events/world_streak/WinStreakController.h"
#include "events/world_streak/WinStreakViews.h"
#include "events/world_streak/WinStreakWorld.h"
#include "flow/launchpad/EventHomeButton.h"

namespace game {
namespace {

using art::MeshBuilder;

// The root stands this far along x. BuildWorld places the drag limits and the end camera in scene
// coordinates with the same number; if only one of them changed, the camera would leave the road.
constexpr float kWorldX = 300;
constexpr float kSectionLength = 12;
// Must match the meshes in kCaps. One mesh too many does not compile; one too few leaves an empty
// pointer at the end of the array, which the loop would still make a piece from.
constexpr int kCapModels = 7;
// From 17 up at a pitch of 55 degrees, the middle of the view meets the ground about 11.9 ahead
// (17 / tan 55). Less the 7 that the camera stands back, that is some 5 past the figure, so the
// view favours the road ahead.
const Vec3 kCameraOffset{0, 17, -7};
constexpr float kCameraPitch = 55;

struct WorldLook {
    Color ground;
    Color path;
    const MeshPtr& (*tree)();
};

// Any name but "Event1" gets the beach, so a new event shows a road even without a look of its
// own. The looks are statics, so the reference stays good after the call.
const WorldLook& LookOf(const std::string& eventName) {
    static const WorldLook kMeadow{art::scenery::kGrass, art::scenery::kPaving, &art::scenery::Tree};
    static const WorldLook kBeach{Color::Hex(0xF6DFA4), Color::Hex(0xFFF3D6), &art::scenery::Palm};
    return eventName == "Event1" ? kMeadow : kBeach;
}

// The podium and its chest bus.

Ref<WinStreakWorldBus> BuildChestBus(const Target& parent) {
    // The scale sits on the root, so the sizes and clip heights below are in the bus's own larger
    // units: a rise of 2.1 in the lid's clips comes out as 2.1 x 0.55 = 1.155 on the podium.
    const Ref<Object> root = Object::Create("ChestBus", parent);
    root->SetLocalPosition({1.9f, 0.3f, 0});
    root->SetLocalEuler({0, -90, 0});
    root->SetLocalScale(0.55f);
    const auto bus = root->Add<WinStreakWorldBus>();
    bus->chest = root;
    const BusModel model = BuildBusModel(root, BusSkin::Bus, 2, kWhite);
    bus->painted = model.painted;

    const Ref<Object> lid = Object::Create("Cap", model.body);
    lid->SetLocalPosition({0, 2.1f, 0});
    // Built once and shared by the bus of each podium. The order matters, since a cap's place here
    // is its place in bus->caps.
    static const std::array<MeshPtr, kCapModels> kCaps{
        MeshBuilder().RoundedBox(Vec3(0), {1.6f, 0.5f, 1.4f}, 0.15f).Build(),
        MeshBuilder().Ellipsoid(Vec3(0), {0.9f, 0.55f, 0.8f}).Build(),
        MeshBuilder().Cone(Vec3(0), {0, 1, 0}, 0.9f, 0.05f).Build(),
        MeshBuilder().Cylinder(Vec3(0), {0, 0.6f, 0}, 0.8f).Build(),
        MeshBuilder().Torus({0, 0.2f, 0}, 0.6f, 0.25f).Build(),
        MeshBuilder().Cone(Vec3(0), {0, 0.9f, 0}, 1.0f, 0.05f, 4).Build(),
        MeshBuilder().Sphere({0, 0.3f, 0}, 0.7f).Build(),
    };
    for (int i = 0; i < kCapModels; ++i) {
        const auto cap =
            art::Piece(lid, fmt::format("Cap{}", i), kCaps[size_t(i)], {.color = kit::kGold, .gloss = 0.5f});
        bus->caps.push_back(cap->SceneObject());
    }
    const auto animator = root->Add<Animator>();
    // Open starts from the lid's resting place, 2.1 up, and Close starts from where Open ends, at
    // 2.9 up, 0.6 back and tilted 55 degrees. A change to that pose has to be made in both clips,
    // or the lid jumps.
    animator->AddClip("Open", 0.6f)
        .Position(lid, {{0, {0, 2.1f, 0}}, {0.3f, {0, 3.2f, 0}}, {0.6f, {0, 2.9f, -0.6f}}})
        .Rotation(lid, {{0, Vec3(0)}, {0.6f, {-55, 0, 0}}});
    animator->AddClip("Close", 0.3f)
        .Position(lid, {{0, {0, 2.9f, -0.6f}}, {0.3f, {0, 2.1f, 0}}})
        .Rotation(lid, {{0, {-55, 0, 0}}, {0.3f, Vec3(0)}});
    bus->animator = animator;
    bus->particles = art::Particles(root, "Prizes", art::Speck::Star,
                                    {.burst = 24,
                                     .lifetime = {0.6f, 1.1f},
                                     .speed = {5, 9},
                                     .size = {0.4f, 0.8f},
                                     .gravity = {0, -10, 0},
                                     .spin = 360,
                                     .colors = {kit::kGold, kWhite, kit::Orange.top}},
                                    {0, 2.4f, 0});
    bus->colorStrip = {kit::Red.top,  kit::Blue.top,        kit::Green.top, kit::Orange.top, kit::Purple.top,
                       kit::Teal.top, Color::Hex(0xFF8FC8), kit::kGold,     kit::Indigo.top, kit::Grey.top};

    // Over the bus, the first line at the top.
    bus->makeBanner = [holder = Object::Create("Banners", parent)](int lines) {
        // The holder is made once, with the callback, under the podium and not under the bus.
        // Banners are thus free of the bus's scale and turn, and can show while the bus is hidden.
        WinStreakWorldBus::Banner banner{Object::Create(fmt::format("Banner{}", lines), holder), {}};
        banner.root->SetLocalPosition({1.9f, 3.3f, 0.6f});
        for (int line = 0; line < lines; ++line) {
            // Counted from the bottom: three lines stand at 1.2, 0.6 and 0, so the last line keeps
            // its height however many there are.
            banner.lines.push_back(art::Sign(banner.root, "", 0.55f, {0, 0.6f * float(lines - 1 - line), 0}));
        }
        banner.root->SetActive(false);
        return banner;
    };
    // Off from the start: BuildPodium gives every podium a bus without asking whether it has a
    // chest.
    root->SetActive(false);
    return bus;
}

// Makes a podium in its unreached state, with the green top, tick and bus off and the number blank
// until BuildWorld sets it. The meshes are statics, so a rebuilt road reuses them.
Ref<WinStreakWorldPodium> BuildPodium(const Target& parent, Vec3 at) {
    static const MeshPtr base =
        MeshBuilder().Paint(kWhite).Lathe(Vec3(0), {{1.2f, 0}, {1.2f, 0.25f}, {1.1f, 0.35f}, {0, 0.35f}}, 20).Build();
    static const MeshPtr top = MeshBuilder().Disc(Vec3(0), 1.0f, 20).Build();
    static const MeshPtr tick = MeshBuilder()
                                    .Box({-0.2f, 0, -0.05f}, {0.2f, 0.12f, 0.5f})
                                    .Place(Vec3(0), {0, 45, 0})
                                    .Box({0.25f, 0, 0.15f}, {0.2f, 0.12f, 0.9f})
                                    .Build();
    const Ref<Object> root = Object::Create("Podium", parent);
    root->SetLocalPosition(at);
    const auto podium = root->Add<WinStreakWorldPodium>();
    root->Add<BoxCollider>(Vec3(2.6f, 1.5f, 2.6f), Vec3(0, 0.5f, 0));
    art::BlobShadow(root, {2.8f, 2.8f});
    art::Piece(root, "Base", base, {.glow = 0.2f});
    // The base ends at 0.35. The plate, green top and tick lie at 0.37, 0.38 and 0.42, each a
    // little higher than the one before, so that the discs do not share a plane and flicker.
    podium->plate =
        art::Piece(root, "Plate", top, {.color = kit::Blue.bottom, .gloss = 0.4f}, {0, 0.37f, 0})->SceneObject();
    podium->greenTop =
        art::Piece(root, "Reached", top, {.color = kit::Green.bottom, .gloss = 0.4f}, {0, 0.38f, 0})->SceneObject();
    podium->tick = art::Piece(root, "Tick", tick, {.color = kWhite, .glow = 0.5f}, {0, 0.42f, 0})->SceneObject();
    podium->numberText = art::Sign(root, "", 0.8f, {0, 0.9f, -1.3f});
    podium->playerPodiumPosition = Object::Create("Spot", root);
    podium->playerPodiumPosition->SetLocalPosition({0, 0.4f, 0});
    podium->greenTop->SetActive(false);
    podium->tick->SetActive(false);
    podium->bus = BuildChestBus(root);
    return podium;
}

// Dresses the road from the section's origin to 12 further on. Ground and path are plates about
// their own middle, so they are moved half a length along, and neighbouring sections meet without
// a gap.
void DecorateSection(const Target& section, const WorldLook& look, int index) {
    static const MeshPtr ground = MeshBuilder().Plate(Vec3(0), {18, kSectionLength}, 0).Build();
    static const MeshPtr path = MeshBuilder().Plate(Vec3(0), {4.5f, kSectionLength}, 0).Build();
    art::Piece(section, "Ground", ground, {.color = look.ground, .gloss = 0.05f}, {0, 0, kSectionLength / 2});
    art::Piece(section, "Path", path, {.color = look.path, .gloss = 0.05f}, {0, 0.02f, kSectionLength / 2});
    for (int i = 0; i < 3; ++i) {
        // The sides alternate along a section and swap with an odd index: index 0 gives left,
        // right, left, and index 1 right, left, right. The trees stand 5.5 to 7.5 out, clear of
        // the path's edge at 2.25 and inside the ground's at 9.
        const float side = (i + index) % 2 == 0 ? -1 : 1;
        art::Piece(section, "Tree", look.tree(), {}, {side * (5.5f + float(i)), 0, 2 + 4 * float(i)});
    }
}

// Returns the podiums in walking order, the one under the flag last. It also moves the four
// markers it is given, because their places depend on the road's length; they belong to the caller
// and outlive the road.
std::vector<Ref<WinStreakWorldPodium>> BuildWorld(const Ref<Object>& view, const Ref<Object>& minZ,
                                                  const Ref<Object>& maxZ, const Ref<Object>& endSpot,
                                                  const Ref<Object>& camEnd, const WinStreakEventConfig& world,
                                                  const std::string& eventName) {
    // Only Sections is thrown away. The figure, its start and the end markers are other children
    // of the view, so a rebuild leaves them in being. The old road is looked up before the new one
    // is made, since both bear the same name.
    const Ref<Object> old = view->FindChild("Sections");
    if (old) old->Destroy();
    const Ref<Object> sections = Object::Create("Sections", view);
    const WorldLook& look = LookOf(eventName);
    // The ground before the first podium, where the figure starts.
    const Ref<Object> lead = Object::Create("Lead", sections);
    lead->SetLocalPosition({0, 0, -kSectionLength});
    DecorateSection(lead, look, 1);

    std::vector<Ref<WinStreakWorldPodium>> podiums;
    const int count = WorldSections(world.numberOfPoints);
    for (int s = 0; s < count; ++s) {
        const Ref<Object> section = Object::Create(fmt::format("Section{}", s), sections);
        section->SetLocalPosition({0, 0, kSectionLength * float(s)});
        DecorateSection(section, look, s);
        for (int p = 0; p < kPodiumsPerSection; ++p) {
            const float x = p % 2 == 0 ? -0.8f : 0.8f;
            podiums.push_back(BuildPodium(section, {x, 0, 1.5f + 3 * float(p)}));
        }
    }
    // The end: a wide podium under a flag, with the last chest.
    const float endZ = kSectionLength * float(count);
    const Ref<Object> end = Object::Create("End", sections);
    end->SetLocalPosition({0, 0, endZ});
    DecorateSection(end, look, count);
    const Ref<WinStreakWorldPodium> last = BuildPodium(end, {0, 0, 3});
    last->SceneObject()->SetLocalScale(1.25f);
    art::Piece(end, "Flagpole", MeshBuilder().Cylinder(Vec3(0), {0, 5, 0}, 0.08f).Build(), {.color = kWhite},
               {-2.2f, 0, 4.5f});
    art::Piece(end, "Flag", MeshBuilder().Box(Vec3(0), {1.4f, 0.9f, 0.05f}).Build(), {.color = kit::Red.top},
               {-1.5f, 4.5f, 4.5f});
    podiums.push_back(last);
    // Numbers run from 1 without a break over the section joins, so a podium's number is its index
    // plus 1.
    for (size_t i = 0; i < podiums.size(); ++i) podiums[i]->SetNumber(int(i) + 1);

    endSpot->SetPosition(view->Position() + Vec3(0, 0.3f, endZ + 7));
    // The camera stands 7 behind what it follows, so the near limit is -7 from the view. The last
    // podium is at endZ + 3; with two sections the far limit is 24 + 3 - 7 = 20, the camera's
    // place for a figure on that podium.
    minZ->SetPosition({kWorldX, 0, view->Position().z + kCameraOffset.z});
    maxZ->SetPosition({kWorldX, 0, view->Position().z + endZ + 3 + kCameraOffset.z});
    camEnd->SetPosition({kWorldX, 16, view->Position().z + endZ + 2});
    camEnd->SetLocalEuler({55, 180, 0});
    return podiums;
}

// The clips move the figure, a child, and not the root. The root is thus free to be moved along
// the road, and the shadow and camera spot that hang on it do not bob with the steps.
Ref<WinStreakWorldCharacter> BuildCharacter(const Target& parent, const Ref<Object>& camera) {
    static const MeshPtr body = MeshBuilder()
                                    .Paint(kit::Orange.top)
                                    .Capsule({0, 0.45f, 0}, {0, 0.95f, 0}, 0.38f)
                                    .Paint(Color::Hex(0xFFD9B0))
                                    .Sphere({0, 1.55f, 0}, 0.36f)
                                    .Paint(kit::kNavy)
                                    .Sphere({-0.12f, 1.6f, 0.32f}, 0.06f, 6)
                                    .Sphere({0.12f, 1.6f, 0.32f}, 0.06f, 6)
                                    .Build();
    const Ref<Object> root = Object::Create("Character", parent);
    const auto character = root->Add<WinStreakWorldCharacter>();
    art::BlobShadow(root, {1, 1});
    const auto figure = art::Piece(root, "Figure", body)->SceneObject();
    const auto animator = root->Add<Animator>();
    animator->AddClip("Idle 1", 1.2f).Position(figure, {{0, Vec3(0)}, {0.6f, {0, 0.06f, 0}}, {1.2f, Vec3(0)}}).Loop();
    animator->AddClip("Walking", 0.3f)
        .Position(figure, {{0, Vec3(0)}, {0.15f, {0, 0.25f, 0}}, {0.3f, Vec3(0)}})
        .Rotation(figure, {{0, {0, 0, -6}}, {0.15f, {0, 0, 6}}, {0.3f, {0, 0, -6}}})
        .Loop();
    character->animator = animator;
    character->camPositionPlayer = Object::Create("CameraSpot", root);
    character->camPositionPlayer->SetLocalPosition(kCameraOffset);
    character->camPositionPlayer->SetLocalEuler({kCameraPitch, 0, 0});
    character->camera = camera;
    return character;
}

// The interface.

kit::PopupParts Panel(ui::Node canvas, std::string name, std::string title, std::string icon,
                      const Ref<WinStreakController>& controller) {
    // Three panels share this frame, and closing any of them goes through the controller's
    // WorldCloseTapped, as the world's own close button does.
    const auto popup = kit::Popup(canvas, std::move(name), std::move(title));
    kit::Icon(popup.body, std::move(icon), 220);
    popup.closeButton->onClick.Add(controller, [controller] { controller->WorldCloseTapped(); });
    return popup;
}

void BuildPanels(const Ref<WinStreakController>& controller) {
    const ui::Node canvas = kit::Canvas("WinStreakPanels", kit::kPopupLayer);
    {
        const auto popup = Panel(canvas, "WinStreakNextEvent", "Win Streak", "hourglass", controller);
        kit::Paragraph(popup.body, "The next win streak starts in");
        const auto view = popup.root.Add<WinStreakNextEventView>();
        view->panel = popup.root;
        view->timerText = kit::Caption(popup.body, "", 70, 700);
        view->closeButton = popup.closeButton;
        controller->nextEventView = view;
    }
    {
        const auto popup = Panel(canvas, "WinStreakUnlocks", "Win Streak", "lock", controller);
        const auto view = popup.root.Add<WinStreakUnlocksAtLevelView>();
        view->panel = popup.root;
        view->textUnlocks = kit::Paragraph(popup.body, "", 60);
        view->closeButton = popup.closeButton;
        controller->unlocksAtLevelView = view;
    }
    {
        const auto popup = Panel(canvas, "WinStreakComingSoon", "Win Streak", "flag", controller);
        kit::Paragraph(popup.body, "A world of podiums is coming soon!", 60);
        const auto view = popup.root.Add<WinStreakComingSoonView>();
        view->panel = popup.root;
        view->closeButton = popup.closeButton;
        controller->comingSoonView = view;
    }
    {
        const auto popup = kit::Popup(canvas, "WinStreakRestart", "Leave level?", {.closable = false});
        kit::Paragraph(popup.body, "Your win streak will be lost!");
        const auto pill = kit::Pill(popup.body, "Streak", "crown", 260);
        const auto view = popup.root.Add<WinStreakMainRestartHUDController>();
        view->popup = popup.root;
        view->streakText = pill.label;
        view->buttonKeepPlaying =
            kit::Button(popup.footer, "Keep playing", kit::Green).Named("WinStreakKeepPlayingButton");
        view->buttonGiveUp = kit::Button(popup.footer, "Give up", kit::Red, {520, 140}).Named("WinStreakGiveUpButton");
        controller->mainRestartHUDController = view;
    }
}

// The name WorldStreakButton is repeated as homeButton in WorldStreakModule, so the two must
// change together. The view and the main controller share the button's root object.
void BuildEntryButton(const Ref<WinStreakController>& controller) {
    const EventHomeButtonParts parts = BuildEventHomeButton({.canvas = "WorldStreakHome",
                                                             .name = "WorldStreakButton",
                                                             .plate = kit::Teal,
                                                             .plateSize = {170, 170},
                                                             .plateY = 25,
                                                             .icon = "crown",
                                                             .iconY = 30,
                                                             .holder = false});
    const ui::Node face = parts.face;
    const auto view = parts.root.Add<WinStreakMainButtonView>();
    view->home = parts.view;
    const ui::Node number =
        kit::Box(face, "Streak", kit::Chunky(kit::Orange, 30, 6)).Size(84, 64).Anchor(ui::kTopLeft).At(34, -20);
    view->textStreakNumber = kit::Label(number, "0", 46, 76);
    view->textTimer = kit::Label(face, "", 32, 180).Anchor(ui::kBottom).At(0, 24);
    parts.button->onClick.Add(controller, [controller] { controller->MainButtonTapped(); });
    const auto main = parts.root.Add<WinStreakMainController>();
    main->mainButtonView = view;
    controller->mainController = main;
}

// The canvas lies 5 under the reward layer of the prize screen, so open prizes cover the badge.
// Only the badge is switched off; its canvas stays on.
void BuildWinBadge(const Ref<WinStreakController>& controller) {
    const ui::Node canvas = kit::Canvas("WinStreakBadge", kit::kRewardLayer - 5);
    const ui::Node badge =
        kit::Box(canvas, "WinStreakBadge", kit::Chunky(kit::Teal, 50, 10)).Size(300, 130).Anchor(ui::kTop).At(0, -300);
    kit::Icon(badge, "crown", 90).At(-80, 4);
    const auto view = badge.Add<WinStreakWinController>();
    view->badge = badge;
    view->textWinStreak = kit::Label(badge, "0", 80, 150).At(50, 0);
    badge->SetActive(false);
    controller->winController = view;
}

// Adds a crown pill to a popup made elsewhere and found by name. That popup has to be in the scene
// before this runs; otherwise an empty reference comes back and the controller holds that in place
// of a view.
Ref<WinStreakLoseReachNumberView> BuildLoseLabel(const std::string& popupName) {
    const Ref<Object> popup = Scene::Current().Root().FindChild(popupName);
    if (!popup) return {};
    const Ref<Object> panel = popup->FindChild("Panel");
    const ui::Node pill =
        kit::Box(ui::Node(panel), "WorldStreakAtStake", kit::Chunky(kit::Teal, 36, 8)).Size(220, 90).Floating();
    pill.Anchor(ui::kTopLeft).At(140, 10);
    kit::Icon(pill, "crown", 64).At(-55, 2);
    const auto view = pill.Add<WinStreakLoseReachNumberView>();
    view->textNumberReach = kit::Label(pill, "0", 52, 100).At(35, 0);
    return view;
}

// The whole screen is one button, so a tap anywhere on it counts. The prize controller sits on the
// canvas above it and so does not go off with blackScreen.
void BuildPrizeScreen(const Ref<WinStreakWorldController>& world) {
    const ui::Node canvas = kit::Canvas("WinStreakPrizes", kit::kRewardLayer);
    const auto screen = kit::BareButton(canvas, "WinStreakPrizeScreen", {0, 0}).Stretch();
    kit::Box(screen->face, "Black", kit::Flat(Color::Hex(0x05061A, 0.88f))).Stretch(-4);
    world->blackScreen = screen->SceneObject();
    world->blackScreenButton = screen;
    world->blackScreenGroup = screen.Add<ui::Group>();
    kit::Label(screen->face, "Chest opened!", 100, 900).At(0, 600);
    const auto tapText = kit::Label(screen->face, "Tap to claim", 70, 800).At(0, -650);
    kit::Breathe(tapText);
    world->textTapToClaimPrizeScreen = tapText->SceneObject();
    const auto prizes = canvas.Add<WinStreakPrizeController>();
    const ui::Node rows = ui::Node(screen->face).Child("Slots").Size(900, 600).Column(40);
    const ui::Node first = rows.Child("Row1").Size(900, 280).Row(40);
    const ui::Node second = rows.Child("Row2").Size(900, 280).Row(40);
    // Slots 0 to 2 go in the first row, 3 to 5 in the second, which the controller also gets by
    // itself. They begin at alpha 0 and not switched off, so they keep their place in the row
    // while unseen.
    for (int i = 0; i < 6; ++i) {
        const ui::Node slot = (i < 3 ? first : second).Child(fmt::format("Slot{}", i)).Size(260, 280);
        const auto group = slot.Add<ui::Group>();
        group->SetAlpha(0);
        const auto image = kit::Icon(slot, "coin", 170).At(0, 40);
        const auto text = kit::Label(slot, "", 66, 260).At(0, -100);
        prizes->slots.push_back({group, image, text});
    }
    prizes->secondRow = second;
    prizes->canvasToInstantiate = canvas;
    prizes->distributePosition = [](std::string_view prizeId) {
        // Hearts and unlimited lives go to the lives counter, every other prize to the coins. The
        // counter is looked up on each call, and where there is none the prize goes to (0, 800).
        const bool lives = prizeId == grant_ids::kHearts || prizeId == grant_ids::kUnlimitedLivesSeconds;
        const Ref<Object> counter =
            Service<IHUDSelectorAPI>()->GetHUDRect(lives ? HUDElement::Lives : HUDElement::Coins);
        return counter ? Vec2(counter->Position()) : Vec2(0, 800);
    };
    world->prizeController = prizes;
}

}  // namespace

void InstallWorldStreak() {
    const Ref<Object> root = Object::Create("WinStreakWorld");
    root->SetPosition({kWorldX, 0, 0});
    const auto controller = Object::Create("WinStreakController")->Add<WinStreakController>();
    const Ref<Object> view = Object::Create("World", root);

    const Ref<Object> cameraObject = Object::Create("WinStreakWorldCamera");
    const auto camera = cameraObject->Add<Camera>();
    camera->priority = 10;
    camera->background = Color::Hex(0x9ED8FF);
    camera->farPlane = 120;
    cameraObject->SetActive(false);

    const auto world = root->Add<WinStreakWorldController>();
    world->worldView = view;
    world->worldCamera = cameraObject;
    world->startCharacterPosition = Object::Create("Start", view);
    world->startCharacterPosition->SetLocalPosition({0, 0.3f, -1.5f});
    world->endCharacterPosition = Object::Create("EndSpot", view);
    world->camPositionEnd = Object::Create("CameraEnd", view);
    const Ref<Object> minZ = Object::Create("MinZ", root);
    const Ref<Object> maxZ = Object::Create("MaxZ", root);
    // The captures copy the references as they are at this moment, so the end position and the end
    // camera spot must already be assigned. Until the first call the markers stand where they were
    // created.
    world->buildWorld = [view, minZ, maxZ, end = world->endCharacterPosition, camEnd = world->camPositionEnd](
                            const WinStreakEventConfig& config, const std::string& eventName) {
        return BuildWorld(view, minZ, maxZ, end, camEnd, config, eventName);
    };
    world->character = BuildCharacter(view, cameraObject);
    world->lastChestConfetti = art::Particles(world->character->SceneObject(), "Confetti", art::Speck::Shard,
                                              {.burst = 80,
                                               .lifetime = {1.5f, 2.5f},
                                               .speed = {6, 12},
                                               .size = {0.3f, 0.5f},
                                               .gravity = {0, -8, 0},
                                               .spin = 360,
                                               .colors = {kit::Red.top, kit::kGold, kit::Blue.top, kit::Green.top}},
                                              {0, 3, 0});
    const auto drag = cameraObject->Add<CameraDrag>();
    drag->minZTransform = minZ;
    drag->maxZTransform = maxZ;
    world->cameraDrag = drag;

    // The world's own interface, and the home screen's parts that it takes the place of.
    const ui::Node interface = kit::Canvas("WinStreakWorldInterface", kit::kPageLayer);
    // The road far ahead, with the labels of its chests, passes under a band of sky behind the title.
    kit::Box(interface, "TitleSky", {.top = kit::Blue.top, .bottom = kit::Blue.top.WithAlpha(0)})
        .Size(0, 320)
        .Dock(ui::kTop)
        .StretchX();
    const ui::Node overlay = kit::SafeArea(interface);
    kit::Label(overlay, "WIN STREAK", 92, 800).Anchor(ui::kTop).At(0, -80);
    kit::CloseButton(overlay)
        .Named("WorldCloseButton")
        .Anchor(ui::kTopRight)
        .At(-80, -80)
        ->onClick.Add(controller, [controller] { controller->WorldCloseTapped(); });
    // The parent and not the safe area itself, so that TitleSky, which lies outside the safe area
    // to reach the screen's edges, hides and shows with the title.
    world->worldInterface = overlay->Parent();
    world->worldInterface->SetActive(false);
    // The world stands in for the whole home screen: the canvases of the home's layers, with every feature's buttons,
    // columns and bars, the navigation bar and the road go while it shows, so that nothing else can be opened over it,
    // and each comes back as it was.
    struct Kept {
        // Each part with its own active flag from just before it was hidden, so a part that was
        // off stays off when the home comes back.
        std::vector<std::pair<Ref<Object>, bool>> parts;
        bool hidden = false;
    };
    // The state is held through a shared pointer so that it lasts from the hiding call to the
    // showing one, and copies of this callback work on the same list.
    world->showMainInterface = [kept = std::make_shared<Kept>()](bool show) {
        if (!show) {
            // Shown again while it shows, as when a chest falls due, the world keeps what it found the first time.
            if (std::exchange(kept->hidden, true)) return;
            kept->parts.clear();
            const auto hide = [&](const Ref<Object>& part) {
                kept->parts.emplace_back(part, part->IsActiveSelf());
                part->SetActive(false);
            };
            for (const Ref<ui::Canvas>& canvas : Scene::Current().Root().FindAll<ui::Canvas>()) {
                if (canvas->sortingOrder < kit::kBoardLayer) hide(canvas->SceneObject());
            }
            for (const char* name : {"HUDDefault", "HUDLeaderBoard", "WorldCamera"}) {
                if (const Ref<Object> part = Scene::Current().Root().FindChild(name)) hide(part);
            }
            Service<IHUDSelectorAPI>()->CreateImageBackup();
            Service<IHUDSelectorAPI>()->HideAllHUDs();
            return;
        }
        // A call to show with nothing hidden does nothing, so a backup that was not taken is never
        // restored.
        if (!std::exchange(kept->hidden, false)) return;
        for (const auto& [part, active] : kept->parts) {
            if (part) part->SetActive(active);
        }
        kept->parts.clear();
        Service<IHUDSelectorAPI>()->RestoreImageBackup();
    };
    BuildPrizeScreen(world);

    controller->worldController = world;
    BuildEntryButton(controller);
    BuildWinBadge(controller);
    BuildPanels(controller);
    controller->loseReachNumberView = BuildLoseLabel("LevelFailedPopup");
    controller->loseReachNumberView2ndPopup = BuildLoseLabel("LifeFailedPopup");
}

}  // namespace game
