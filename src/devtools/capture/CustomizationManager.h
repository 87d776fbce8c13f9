#pragma once
// The capture tools for recording videos of the game: the camera set by hand, a hidden interface, a hand that
// follows the pointer and a green screen behind the board. They work only with the developer gate open.

#include "Prelude.h"
#include "board/level/LevelConfig.h"
#include "core/config/CaptureSettings.h"

namespace game {

class CustomizationSlider;
class GameplayManager;
enum class CustomizationSliderType : int;
enum class CustomizationSliderUpdateReason : int;

class CustomizationManager : public Component {
public:
    /// While the player's own camera is in force the board leaves the camera where it is at each level start.
    static bool IsCustomCameraActive();
    static void SetIsCustomCameraActive(bool active);

    /// The seven values of the controls.
    CameraPreset CameraPreset() const;
    /// Puts the preset's values into the controls without moving the camera, and sets the lock to `lockCamera`.
    void LoadValuesFromPreset(const game::CameraPreset& preset, bool lockCamera);
    /// Reads the driven camera into the controls and clears the lock.
    void GetCurrentCameraValues();
    /// Shows the panel when hidden and hides it when shown; its open button calls it.
    void ToggleCustomizationPanel();

    // Each applies its switch a tenth of a second after it is called.
    void UpdateUIState();
    void UpdateHandState();
    /// Paints the green-screen targets while the switch is on; with it off and `switchState` true, gives them back
    /// the looks they had before.
    void UpdateGreenScreen(bool switchState);

    void EnableCustomizationButton();
    /// No ads for this run, and the banner goes.
    void DisableAds();

    /// Raised after a user change was applied to the camera.
    Event<> OnSliderValueChanged;

    Ref<Object> customizationPanel;
    Ref<ui::Button> customizationPanelButton;
    Ref<ui::Group> backgroundCanvasGroup;
    Material greenScreenMaterial;
    Ref<Object> hand;
    /// In the order of `CustomizationSliderType`.
    std::array<Ref<CustomizationSlider>, 7> sliders;
    /// The tools' own canvases, which hiding the interface leaves alone.
    std::vector<Ref<Object>> toolCanvases;
    Ref<Camera> GameplayCamera;

protected:
    void OnCreate() override;
    void Start() override;

private:
    void OnCameraSliderValueChanged(float value, CustomizationSliderType type, CustomizationSliderUpdateReason reason);
    void OnCameraSliderFocusChanged(bool focused);
    void HandleLevelStarted(int level);
    Ref<Camera> TargetCamera();
    float ValueOf(CustomizationSliderType type) const;
    void ApplyHiddenInterface() const;
    void PaintGreenScreen(bool switchState) const;

    Ref<Camera> targetCamera_;
};

}  // namespace game
