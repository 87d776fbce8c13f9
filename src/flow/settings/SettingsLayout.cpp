/*
 * Builds the settings buttons and panel out of kit parts and connects them to their logic.
 * InstallSettings puts a view and a mediator on one root object, lets the two build functions fill
 * the view's references, and then hands the view to the mediator. SettingsView::OnCreate reads
 * those references unchecked, so they have to be filled before it runs. Buttons and panel sit on
 * separate canvases, so the panel has a layer of its own.
 */
#include "flow/settings/SettingsLayout.h"

#include "aids/countdown/LevelTimerMediator.h"
#include "art/Kit.h"
#include "board/level/DifficultyLook.h"
#include "core/hud/HUDMember.h"
#include "core/registry/ServiceLocator.h"
#include "flow/settings/AppVersionRenderer.h"
#include "flow/settings/ContactUsButton.h"
#include "flow/settings/PrivacySettingsRenderer.h"
#include "flow/settings/SettingsMediator.h"
#include "flow/settings/SettingsPopupController.h"
#include "flow/settings/SettingsView.h"

namespace game {

namespace {

constexpr float kButtonSize = 120;
constexpr Vec2 kRowSize{740, 130};
constexpr Vec2 kLinkSize{370, 130};

// The two gears are built at the same spot in the holder and start hidden, each tagged with its
// own HUDElement.
Ref<ui::Button> BuildGearButton(ui::Node holder, std::string name, HUDElement element) {
    const auto button = kit::IconButton(holder, std::move(name), "gear", kit::Blue, kButtonSize).Hidden();
    button.Add<HUDMember>(element);
    return button;
}

SettingsView::Row BuildRow(ui::Node body, const std::string& name, std::string icon, std::string caption) {
    // The box gets an empty style and the accent a plain white one because SettingsView::Restyle
    // colours both before the panel is shown.
    const auto row = kit::Box(body, name + "Row", {}).Size(kRowSize.x, kRowSize.y);
    const auto accent = kit::Box(row, "Accent", kit::Flat(kWhite, 52)).Size(104, 104).Anchor(ui::kMiddleLeft).At(70, 0);
    kit::Icon(accent, std::move(icon), 76);
    kit::Caption(row, std::move(caption), 52, 360).Dock(ui::kMiddleLeft).At(146, 0);
    return {row, accent, kit::Switch(row, name + "Switch").Dock(ui::kMiddleRight).At(-20, 0)};
}

Ref<Object> BuildColorBlindHint(ui::Node row) {
    const ui::Node hint = kit::Box(row, "ColorBlindHint", kit::Flat(kit::kNavy, 32)).Size(720, 96).At(0, -118);
    // A canvas one layer above the popup lets the hint hang below its row without being covered by
    // the rest of the panel.
    hint.Add<ui::Canvas>(kit::kPopupLayer + 1);
    // A small square turned by 45 degrees, so that its corner makes the pointer of the speech
    // bubble.
    kit::Box(hint, "Tail", kit::Flat(kit::kNavy, 6)).Size(40, 40).Anchor(ui::kTopRight).At(-110, -4).Turned(45);
    kit::Label(hint, "Makes the colours easier to tell apart", 38, 670);
    kit::SpringIn(hint);
    return hint;
}

// Takes the panel's style by value and replaces its three colours, so whatever else the style
// holds carries over to every difficulty. The rows are cream moved a fifth of the way towards the
// swatch's top colour.
LevelDifficultyImages ImagesFor(const DifficultyLook& look, ui::BoxStyle panel) {
    const kit::Swatch& swatch = look.swatch;
    panel.top = swatch.top;
    panel.bottom = swatch.bottom;
    panel.edge = swatch.edge;
    const ui::BoxStyle row = kit::Flat(Lerp(kit::kCream, swatch.top, 0.2f), 40);
    return {look.difficulty, panel, swatch.edge.Darker(0.3f), row, row, swatch.bottom};
}

void BuildButtons(ui::Node canvas, SettingsView& view) {
    const ui::Node holder = kit::SafeArea(canvas).Child("SettingsButtons");
    holder.Size(kButtonSize, kButtonSize).Dock(ui::kTopRight).At(-40, -40);
    view.holder = holder;
    view.launchpadButton = BuildGearButton(holder, "SettingsButton", HUDElement::LaunchpadSettings);
    view.gameplayButton = BuildGearButton(holder, "GameplaySettingsButton", HUDElement::GameplaySettings);
    // The x is added to the usual place and the y replaces it: from (-40, -40) the holder goes to
    // (-60, -100).
    view.crowdedShiftX = -20;
    view.crowdedY = -100;
}

void BuildPanel(ui::Node canvas, SettingsView& view) {
    const auto popup = kit::Popup(canvas, "SettingsPopup", "Settings");
    view.holderSettingsPopup = popup.root;
    view.closeButton = popup.closeButton;
    view.background = popup.panel->Find<ui::Box>();
    view.ribbon = popup.title;
    // The order of the looks matters, since SettingsView::Restyle falls back on the first entry.
    for (const DifficultyLook& look : kDifficultyLooks) {
        view.levelDifficultyImages.push_back(ImagesFor(look, view.background->style));
    }

    popup.body->Find<ui::Layout>()->spacing = 20;
    view.music = BuildRow(popup.body, "Sound", "sound_on", "Sound");
    view.haptics = BuildRow(popup.body, "Haptics", "vibration", "Vibration");
    view.colorBlind = BuildRow(popup.body, "ColorBlind", "eye", "Colour-blind");
    // As a child of the row, the hint goes away with it when the remote switch turns the
    // colour-blind row off.
    view.assistColorblind = BuildColorBlindHint(view.colorBlind.background);
    popup.root.Add<SettingsPopupController>()->settingsView = &view;

    const ui::Node links = popup.footer.Child("Links").Row(30);
    const auto help = kit::Button(links, "Help", kit::Green, kLinkSize).Named("HelpButton");
    help.Add<ContactUsButton>()->button = help;
    const auto privacy = kit::Button(links, "Privacy", kit::Green, kLinkSize).Named("PrivacyButton");
    privacy.Add<PrivacySettingsRenderer>()->button = privacy;
    view.returnHome = kit::Button(popup.footer, "Leave level", kit::Red, {770, 140}).Named("ExitGameButton");
    const auto version = kit::Label(popup.footer, "", 36).Size(600, 44);
    version.Add<AppVersionRenderer>()->label = version;
}

}  // namespace

void InstallSettings() {
    const Ref<Object> root = Object::Create("Settings");
    const auto view = root->Add<SettingsView>();
    BuildButtons(kit::Canvas("SettingsHUD", kit::kHudLayer), *view);
    BuildPanel(kit::Canvas("SettingsPanel", kit::kPopupLayer), *view);
    const auto settings = root->Add<SettingsMediator>();
    // The mediator's Start and its tap handlers use this reference unchecked, so it must be set
    // before they run.
    settings->settingsView = view;
    // The countdown of a level stands still while the panel is open.
    settings->OnSettingsVisibilityChanged.Add(settings, [](bool visible) {
        Service<LevelTimerMediator>()->SetCovered(LevelTimerMediator::Cover::Settings, visible);
    });
}

}  // namespace game
