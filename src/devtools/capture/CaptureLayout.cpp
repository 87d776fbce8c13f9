/*
 * Builds the capture tools' interface in code and wires it to the components that do the work.
 * InstallCapture makes a canvas with a hidden open button and a hidden panel of two pages, one for
 * the camera and one for the switches, and gives the hand a canvas of its own. References are
 * filled in right after a component is added, and the managers use them without a check once they
 * are created or started, so a new control must be assigned here too.
 */
#include "devtools/capture/CaptureLayout.h"

#include "art/Kit.h"
#include "devtools/capture/CharacterCloningManager.h"
#include "devtools/capture/CursorFollowerHand.h"
#include "devtools/capture/CustomConfigManager.h"
#include "devtools/capture/CustomToggleButton.h"
#include "devtools/capture/CustomizationManager.h"
#include "devtools/capture/CustomizationSlider.h"
#include "devtools/capture/PassengerQueueMarchManager.h"
#include "engine/ui/Slider.h"

namespace game {
namespace {

// The layers stack upwards: the panel, then the open preset list, then the hand, which must stay
// in front of whatever it points at.
constexpr int kCaptureLayer = kit::kSystemLayer + 10;
constexpr int kPresetListLayer = kit::kSystemLayer + 20;
constexpr int kHandLayer = kit::kSystemLayer + 30;
constexpr float kPanelWidth = 1040;
constexpr float kRowWidth = 980;
constexpr float kRowHeight = 80;
constexpr float kCaptionWidth = 236;
constexpr float kTrackWidth = 430;
constexpr Vec2 kFieldSize{200, 68};
/// A green that keys out cleanly.
constexpr Color kGreenScreen = Color::Hex(0x00B140);

struct SliderSpec {
    CustomizationSliderType type;
    std::string_view name;
    std::string_view caption;
    float minimum;
    float maximum;
};

using enum CustomizationSliderType;
// The order here is the order of the rows. The manager finds a slider by the number of its type,
// so the types must cover 0 to the array's size less one, once each; a type left out would leave
// an empty reference. Rotations run from 0 to 360 because the camera's angles are brought into
// that range before they are loaded, so -30 arrives as 330.
constexpr std::array kSliders{
    SliderSpec{CamPosX, "CamPosX", "Position X", -40, 160}, SliderSpec{CamPosY, "CamPosY", "Position Y", 0, 120},
    SliderSpec{CamPosZ, "CamPosZ", "Position Z", -120, 40}, SliderSpec{CamRotX, "CamRotX", "Rotation X", 0, 360},
    SliderSpec{CamRotY, "CamRotY", "Rotation Y", 0, 360},   SliderSpec{CamRotZ, "CamRotZ", "Rotation Z", 0, 360},
    SliderSpec{CamFOV, "CamFOV", "Field of view", 5, 90},
};

struct SwitchSpec {
    CustomToggleType type;
    std::string_view name;
    std::string_view caption;
};

// The name serves only the scene objects. The stored key comes from
// CustomToggleButton::GetToggleKey by type, so renaming a row here keeps its saved state.
constexpr std::array kSwitches{
    SwitchSpec{CustomToggleType::HideUI, "HideUI", "Hide the interface"},
    SwitchSpec{CustomToggleType::HandEnabled, "Hand", "Hand cursor"},
    SwitchSpec{CustomToggleType::GreenScreen, "GreenScreen", "Green screen"},
    SwitchSpec{CustomToggleType::PassengerCloning, "Cloning", "Clone on tap"},
    SwitchSpec{CustomToggleType::BypassWaitingSlot, "Bypass", "Skip the waiting places"},
    SwitchSpec{CustomToggleType::PassengerQueueMarch, "QueueMarch", "Queue march"},
};

ui::Widget<ui::Text> LeftCaption(ui::Node row, std::string_view text, float width) {
    const auto caption = kit::Label(row, std::string(text), 36, width).Size(width, kRowHeight);
    caption->style.align = TextAlign::Left;
    ui::Node(caption).Dock(ui::kMiddleLeft).At(24, 0);
    return caption;
}

// Across the 980 units of the row the caption takes 24 to 260 and the field 770 to 970. That
// leaves 510 for the track's 430 and the handle, which can stick out by 26 at each end.
Ref<CustomizationSlider> BuildSlider(ui::Node page, const SliderSpec& spec) {
    const ui::Node row =
        kit::Box(page, std::string(spec.name), kit::Flat(kit::kNavy.WithAlpha(0.35f), 24)).Size(kRowWidth, kRowHeight);
    const Ref<ui::Group> group = row.Add<ui::Group>();
    LeftCaption(row, spec.caption, kCaptionWidth);

    const auto slider =
        row.Child(std::string(spec.name) + "Slider").Size(kTrackWidth, kRowHeight).At(22, 0).Add<ui::Slider>();
    slider->minimum = spec.minimum;
    slider->maximum = spec.maximum;
    const ui::Node track = kit::Box(slider, "Track", kit::Sunken(kit::kCream, 16)).Size(kTrackWidth, 28);
    const ui::Node fill = kit::Box(track, "Fill", kit::Chunky(kit::Blue, 16, 0));
    slider->fill = fill.Anchors(ui::kBottomLeft, ui::kTopLeft).Pivot(ui::kMiddleLeft).Size(0, 0);
    const ui::Node handle = kit::Box(track, "Handle", {kWhite, kit::kCream, 28, kit::kNavy, 5, 4});
    slider->handle = handle.Size(52, 52);

    const auto field =
        kit::TextField(row, std::string(spec.name) + "Field", "", kFieldSize).Dock(ui::kMiddleRight).At(-10, 0);

    const auto control = row.Add<CustomizationSlider>();
    control->sliderType = spec.type;
    control->canvasGroup = group;
    control->slider = slider;
    control->inputField = field;
    return control;
}

// The toggle component stores and shows the state. What else a click must do is added by
// InstallCapture, which is why the component is returned.
Ref<CustomToggleButton> BuildSwitch(ui::Node page, const SwitchSpec& spec) {
    const ui::Node row =
        kit::Box(page, std::string(spec.name), kit::Flat(kit::kNavy.WithAlpha(0.35f), 24)).Size(kRowWidth, 104);
    LeftCaption(row, spec.caption, 640);
    const auto toggle = row.Add<CustomToggleButton>();
    toggle->toggleType = spec.type;
    toggle->button = kit::Switch(row, std::string(spec.name) + "Switch").Dock(ui::kMiddleRight).At(-24, 0);
    return toggle;
}

struct Pages {
    ui::Node camera;
    ui::Node switches;
};

// Shows one page at a time. The starting colours match the starting pages, with Camera blue and
// the switches hidden, since show does not run until a tab is clicked.
void BuildTabs(ui::Node header, const Pages& pages) {
    const ui::Node tabs = header.Child("Tabs").Dock(ui::kMiddleLeft).At(24, 0).Row(16);
    const auto cameraTab = kit::Button(tabs, "Camera", kit::Blue, {300, 110}).Named("CameraTab");
    const auto switchesTab = kit::Button(tabs, "Switches", kit::Grey, {300, 110}).Named("SwitchesTab");
    // Copies the pages and the tabs, as the click handlers outlive this function's locals.
    const auto show = [=](bool camera) {
        pages.camera->SetActive(camera);
        pages.switches->SetActive(!camera);
        kit::Recolor(cameraTab, camera ? kit::Blue : kit::Grey);
        kit::Recolor(switchesTab, camera ? kit::Grey : kit::Blue);
    };
    cameraTab->onClick.Add(cameraTab, [show] { show(true); });
    switchesTab->onClick.Add(switchesTab, [show] { show(false); });
}

/// Answers the canvas of the open preset list.
Ref<Object> BuildPresets(ui::Node page, const Ref<CustomizationManager>& manager) {
    const ui::Node row = page.Child("Presets").Size(kRowWidth, 100).Row(16);
    const auto dropdown = kit::DropdownMenu(row, "PresetList", {330, 90});
    // The list opens over the panel.
    const Ref<Object> listCanvas = dropdown->listRoot->Parent();
    listCanvas->Find<ui::Canvas>()->sortingOrder = kPresetListLayer;
    const auto name = kit::TextField(row, "PresetNameField", "Name", {380, 90});
    const auto save = kit::Button(row, "Save", kit::Green, {220, 100}).Named("SavePresetButton");
    const auto presets = row.Add<CustomConfigManager>();
    presets->customizationManager = manager;
    presets->configDropdown = dropdown;
    presets->configNameInputField = name;
    presets->saveConfigButton = save;
    // The caller adds it to toolCanvases, or hiding the interface would switch the list off as
    // well.
    return listCanvas;
}

// Answers the holder, not the image: the manager switches the holder, and the follower on it
// passes the change on to the image. The holder stays hidden until UpdateHandState has read the
// stored switch.
Ref<Object> BuildHand() {
    const ui::Node canvas = kit::Canvas("CaptureHand", kHandLayer);
    // This canvas lies above the panel, so its group must let taps through to the controls below.
    canvas.Add<ui::Group>()->blocksTaps = false;
    const ui::Node holder = canvas.Child("Hand").Floating().Hidden();
    const auto image = kit::Icon(holder, "finger", 170).Named("HandImage").Floating();
    // The fingertip is at the pointer.
    ui::Node(image).Pivot({0.42f, 0.95f});
    holder.Add<CursorFollowerHand>()->Hand = image;
    return holder;
}

}  // namespace

void InstallCapture() {
    const ui::Node canvas = kit::Canvas("Capture", kCaptureLayer);
    const ui::Node safe = kit::SafeArea(canvas);
    // Hidden until CustomizationManager::Start passes the developer gate and turns it on.
    const auto openButton = kit::IconButton(safe, "CaptureButton", "camera", kit::Purple, 110)
                                .Dock(ui::kTopLeft)
                                .At(30, -kit::kHudHeight - 40)
                                .Hidden();

    const ui::Node panel = safe.Child("CustomizationPanel").Dock(ui::kBottom).Size(kPanelWidth, 0).At(0, 20).Hidden();
    const ui::Node body = kit::Box(panel, "Background", kit::Chunky(kit::Indigo, 44, 12))
                              .Dock(ui::kBottom)
                              .Size(kPanelWidth, 0)
                              .Column(14, {24, 24, 24, 36});
    const Ref<ui::Group> background = body.Add<ui::Group>();
    const ui::Node header = body.Child("Header").Size(kRowWidth, 120);
    const auto close = kit::CloseButton(header).Named("CaptureCloseButton").Dock(ui::kMiddleRight).At(-4, 0);
    const Pages pages{body.Child("CameraPage").Size(kRowWidth, 0).Column(10),
                      body.Child("SwitchesPage").Size(kRowWidth, 0).Column(10).Hidden()};
    BuildTabs(header, pages);

    // The controls are created before the manager, so that each applies a change before the manager reads it.
    std::array<Ref<CustomizationSlider>, kSliders.size()> sliders;
    for (const SliderSpec& spec : kSliders) sliders.at(size_t(spec.type)) = BuildSlider(pages.camera, spec);
    const auto manager = canvas.Add<CustomizationManager>();
    manager->sliders = sliders;
    for (const SwitchSpec& spec : kSwitches) {
        const Ref<CustomToggleButton> toggle = BuildSwitch(pages.switches, spec);
        // Each switch is applied by the update that reads it.
        toggle->button->onClick.Add(toggle, [manager, type = spec.type] {
            // The updates read the stored switch a tenth of a second later, when the toggle's own
            // click handler has flipped it, whichever of the two handlers runs first. Of the types
            // without a line here, cloning reads its switch at each tap, and the bypass is passed
            // on by SetToggleState.
            if (type == CustomToggleType::HideUI) manager->UpdateUIState();
            if (type == CustomToggleType::HandEnabled) manager->UpdateHandState();
            if (type == CustomToggleType::GreenScreen) manager->UpdateGreenScreen(true);
        });
    }
    const auto adsOff = kit::Button(pages.switches, "Ads off", kit::Orange, {420, 110}).Named("AdsOffButton");
    adsOff->onClick.Add(adsOff, [manager] { manager->DisableAds(); });
    const Ref<Object> presetList = BuildPresets(pages.camera, manager);

    manager->customizationPanel = panel;
    manager->customizationPanelButton = openButton;
    manager->backgroundCanvasGroup = background;
    // PaintGreenScreen copies this over the targets' materials but keeps each renderer's own
    // surface.
    manager->greenScreenMaterial = {.color = kGreenScreen, .gloss = 0, .glow = 1};
    manager->hand = BuildHand();
    // ApplyHiddenInterface compares these with the scene's root objects, so each entry is a whole
    // canvas; that is why the hand is listed by its parent. Without them, hiding the interface
    // would also take away the panel needed to undo it.
    manager->toolCanvases = {canvas, presetList, manager->hand->Parent()};
    openButton->onClick.Add(openButton, [manager] { manager->ToggleCustomizationPanel(); });
    close->onClick.Add(close, [manager] { manager->ToggleCustomizationPanel(); });

    const Ref<Object> board = Object::Create("CaptureBoard");
    board->Add<PassengerQueueMarchManager>();
    board->Add<CharacterCloningManager>();
}

}  // namespace game
