/*
 * Drives the camera sliders, the green screen, the hidden interface and the hand. Start stops at
 * once unless the developer gate is open; otherwise it shows the open button, applies the stored
 * switches and loads the sliders from the real camera. A slider moved by the user works the other
 * way: the values go to the camera, and the custom-camera flag is set in the shared capture
 * settings. Painting remembers each renderer's first looks in per-game state, so that they can be
 * put back.
 */
#include "devtools/capture/CustomizationManager.h"

#include "board/gameplay/GameplayManager.h"
#include "board/input/PlayerInputDetector.h"
#include "core/ads/IAdsAPI.h"
#include "core/config/DeveloperGate.h"
#include "core/config/IConfigAPI.h"
#include "core/registry/ServiceLocator.h"
#include "devtools/capture/CustomToggleButton.h"
#include "devtools/capture/CustomizationSlider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "services/ads/no_ads/NoAdsManager.h"

namespace game {
namespace {

// A click has two handlers, one that stores the switch and one that asks for the update. The delay
// lets the store happen first, whatever their order.
constexpr float kSwitchDelaySeconds = 0.1f;
constexpr float kFirstPaintSeconds = 1;
constexpr float kRepaintSeconds = 0.5f;
constexpr float kFadeSeconds = 0.2f;

/// A renderer's looks before the green screen, kept for the rest of the game.
struct RememberedLooks {
    Ref<MeshRenderer> renderer;
    MeshPtr mesh;
    Material material;
};

struct CaptureState {
    std::vector<RememberedLooks> meshDictionary;
    /// The meshes' uncoloured copies, which take the green-screen colour whole.
    std::map<const Mesh*, std::pair<std::weak_ptr<const Mesh>, MeshPtr>> blankMeshes;
};

CaptureState& State() {
    return PerGame<CaptureState>();
}

MeshPtr BlankOf(const MeshPtr& mesh) {
    auto& [original, blank] = State().blankMeshes[mesh.get()];
    // The key is a bare address, which a new mesh may get after the old one is freed. The weak
    // reference tells them apart: if it no longer leads to this very mesh, the copy is made again.
    // A first lookup finds an empty reference and takes the same path.
    if (original.lock() != mesh) {
        original = mesh;
        std::vector<Vertex> vertices = mesh->vertices;
        for (Vertex& vertex : vertices) {
            // White lets the material's colour through unchanged, and the vertex keeps its own
            // alpha.
            vertex.color = Color(1, 1, 1, vertex.color.a);
            vertex.tint = 1;
        }
        blank = std::make_shared<const Mesh>(std::move(vertices), mesh->indices);
    }
    return blank;
}

// Brings an angle into the range from 0 up to 360: -30 gives 330, and 750 gives 30. fmod keeps the
// sign of its input, hence the extra turn for negatives.
float Normalized(float degrees) {
    const float turned = std::fmod(degrees, 360.0f);
    return turned < 0 ? turned + 360 : turned;
}

}  // namespace

bool CustomizationManager::IsCustomCameraActive() {
    return Capture().customCamera;
}

void CustomizationManager::SetIsCustomCameraActive(bool active) {
    Capture().customCamera = active;
}

void CustomizationManager::OnCreate() {
    ServiceLocator::Add<CustomizationManager>(this);
    Capture().bypassWaitingSlot = CustomToggleButton::GetToggleState(CustomToggleType::BypassWaitingSlot, false);
    for (const Ref<CustomizationSlider>& slider : sliders) {
        slider->OnValueChanged.Add(this, &CustomizationManager::OnCameraSliderValueChanged);
        slider->OnFocusChanged.Add(this, &CustomizationManager::OnCameraSliderFocusChanged);
    }
}

void CustomizationManager::Start() {
    if (!SpecialUtils::IsDevEnabled()) return;
    if (!GameplayCamera) GameplayCamera = Service<PlayerInputDetector>()->gameplayCamera;

    EnableCustomizationButton();
    UpdateUIState();
    UpdateHandState();
    // With the switch delay this paints 1.1 seconds after the start. False means that nothing is
    // restored if the switch is off.
    Tween::After(this, kFirstPaintSeconds, [this] { UpdateGreenScreen(false); });
    GetCurrentCameraValues();
    if (Service<IConfigAPI>()->GetBool("DISABLE_ADS", false)) DisableAds();
    Service<GameplayManager>()->OnStartLevel.Add(this, &CustomizationManager::HandleLevelStarted);
}

void CustomizationManager::HandleLevelStarted(int /*level*/) {
    // What the new level built is painted too.
    UpdateGreenScreen(false);
    // This second pass, half a second on, catches renderers that appear after the first.
    Tween::After(this, kRepaintSeconds, [this] { UpdateGreenScreen(false); });
}

game::CameraPreset CustomizationManager::CameraPreset() const {
    using enum CustomizationSliderType;
    return {.cameraPosition = {ValueOf(CamPosX), ValueOf(CamPosY), ValueOf(CamPosZ)},
            .cameraRotation = {ValueOf(CamRotX), ValueOf(CamRotY), ValueOf(CamRotZ)},
            .cameraFov = ValueOf(CamFOV)};
}

float CustomizationManager::ValueOf(CustomizationSliderType type) const {
    return sliders.at(size_t(type))->Value();
}

void CustomizationManager::LoadValuesFromPreset(const game::CameraPreset& preset, bool lockCamera) {
    using enum CustomizationSliderType;
    const auto set = [this](CustomizationSliderType type, float value) { sliders.at(size_t(type))->SetValue(value); };
    set(CamPosX, preset.cameraPosition.x);
    set(CamPosY, preset.cameraPosition.y);
    set(CamPosZ, preset.cameraPosition.z);
    set(CamRotX, preset.cameraRotation.x);
    set(CamRotY, preset.cameraRotation.y);
    set(CamRotZ, preset.cameraRotation.z);
    set(CamFOV, preset.cameraFov);
    // Comes last, so the caller's choice stands whatever the slider events above did to the flag.
    SetIsCustomCameraActive(lockCamera);
}

void CustomizationManager::GetCurrentCameraValues() {
    const Ref<Camera> camera = TargetCamera();
    const Vec3 euler = ToEuler(camera->SceneObject()->Rotation());
    LoadValuesFromPreset({.cameraPosition = camera->Position(),
                          .cameraRotation = {Normalized(euler.x), Normalized(euler.y), Normalized(euler.z)},
                          .cameraFov = camera->fieldOfView},
                         false);
}

// The choice is made once and kept: the gameplay camera if there is one, else the main one. It is
// made again only if the kept reference becomes empty.
Ref<Camera> CustomizationManager::TargetCamera() {
    if (!targetCamera_) targetCamera_ = GameplayCamera ? GameplayCamera : Camera::Main();
    return targetCamera_;
}

void CustomizationManager::OnCameraSliderValueChanged(float /*value*/, CustomizationSliderType /*type*/,
                                                      CustomizationSliderUpdateReason reason) {
    if (reason == CustomizationSliderUpdateReason::External) return;
    SetIsCustomCameraActive(true);
    const Ref<Camera> camera = TargetCamera();
    const game::CameraPreset values = CameraPreset();
    // All seven values are written, not just the one that changed, so the camera matches the whole
    // panel.
    camera->SetPosition(values.cameraPosition);
    camera->SceneObject()->SetRotation(Euler(values.cameraRotation));
    camera->fieldOfView = values.cameraFov;
    // Raised last; CustomConfigManager answers it by moving the list off Default.
    OnSliderValueChanged.Raise();
}

void CustomizationManager::OnCameraSliderFocusChanged(bool focused) {
    // Stops a fade still running, so that quick focus changes do not leave two fades pulling the
    // background both ways.
    Tween::KillAll(backgroundCanvasGroup);
    Tween::Fade(backgroundCanvasGroup, focused ? 0 : 1, kFadeSeconds);
}

void CustomizationManager::ToggleCustomizationPanel() {
    customizationPanel->SetActive(!customizationPanel->IsActiveSelf());
}

void CustomizationManager::EnableCustomizationButton() {
    customizationPanelButton->SceneObject()->SetActive(true);
    customizationPanelButton->SetEnabled(true);
    customizationPanelButton->SetInteractable(true);
}

void CustomizationManager::DisableAds() {
    Service<NoAdsManager>()->SetNoAdsPurchased(false);
    Service<IAdsAPI>()->SetNoAdsPurchased();
    Service<IAdsAPI>()->DestroyBanner();
}

void CustomizationManager::UpdateUIState() {
    Tween::After(this, kSwitchDelaySeconds, [this] { ApplyHiddenInterface(); });
}

void CustomizationManager::ApplyHiddenInterface() const {
    const bool hide = CustomToggleButton::GetToggleState(CustomToggleType::HideUI, false);
    for (const Ref<Object>& root : Scene::Current().Root().Children()) {
        const Ref<ui::Canvas> canvas = root->Find<ui::Canvas>();
        if (canvas && std::ranges::find(toolCanvases, root) == toolCanvases.end()) canvas->SetEnabled(!hide);
    }
}

void CustomizationManager::UpdateHandState() {
    Tween::After(this, kSwitchDelaySeconds,
                 [this] { hand->SetActive(CustomToggleButton::GetToggleState(CustomToggleType::HandEnabled, false)); });
}

void CustomizationManager::UpdateGreenScreen(bool switchState) {
    Tween::After(this, kSwitchDelaySeconds, [this, switchState] { PaintGreenScreen(switchState); });
}

void CustomizationManager::PaintGreenScreen(bool switchState) const {
    std::vector<RememberedLooks>& remembered = State().meshDictionary;
    // Those of a level that has gone are no longer of use.
    std::erase_if(remembered, [](const RememberedLooks& looks) { return !looks.renderer; });
    if (CustomToggleButton::GetToggleState(CustomToggleType::GreenScreen, false)) {
        for (const Ref<GreenScreenTarget>& target : Scene::Current().Root().FindAll<GreenScreenTarget>()) {
            for (const Ref<MeshRenderer>& renderer : target->SceneObject()->FindAll<MeshRenderer>()) {
                if (!renderer->mesh) continue;
                // The looks remembered first stay: a second coat must not be taken for them.
                auto known = std::ranges::find(remembered, renderer, &RememberedLooks::renderer);
                if (known == remembered.end()) {
                    // The third value copies only the Material part of the renderer, which is what
                    // the restore below puts back.
                    remembered.push_back({renderer, renderer->mesh, *renderer});
                    known = std::prev(remembered.end());
                }
                // Each keeps its way of being drawn: a hole stays a hole, and a shadow stays see-through.
                const Surface surface = renderer->surface;
                static_cast<Material&>(*renderer) = greenScreenMaterial;
                renderer->surface = surface;
                // Made from the remembered mesh: on a second coat the renderer already holds a
                // blank one, and blanking that would only pile up copies.
                renderer->mesh = BlankOf(known->mesh);
            }
        }
    } else if (switchState) {
        // Reached only when the switch itself was used. A level start with the switch off must not
        // run this, or it would put old looks over whatever the game has set since. The entries
        // stay in the list, so the next coat still finds the original looks.
        for (const RememberedLooks& looks : remembered) {
            if (!looks.renderer) continue;
            static_cast<Material&>(*looks.renderer) = looks.material;
            looks.renderer->mesh = looks.mesh;
        }
    }
}

}  // namespace game
