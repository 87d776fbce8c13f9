#pragma once

#include "Prelude.h"
#include "board/passengers/ColorTables.h"

namespace game {

/// Paints a passenger's figure, and shows the bubbles that pop up over it.
class PassengerVisuals : public Component {
public:
    /// A reserved passenger never shines.
    void SetColors(const ColorDetail& colors, bool isReserved);
    /// Bright and glossy, or dimmed.
    void SetAvailable(bool isAvailable);
    bool IsAvailable() const { return isAvailable_; }
    /// Hides its colour, and the colour's symbol, under another paint.
    void SetDisguise(std::optional<Color> paint);

    /// The mesh that is shown while animations are off.
    void SetStaticMesh(MeshPtr mesh);
    const MeshPtr& StaticMesh() const { return staticMesh_; }
    void EnableDisableAnimations(bool enable);
    bool IsAnimated() const { return isAnimated_; }
    void ControlShadow(bool value) { shadow->SetActive(value); }

    void ShowAngryBubble();
    /// Floats a text, which may hold icons, up from the head.
    void ShowCollected(const std::string& text, float delay, float seconds);
    /// Takes the bubbles and any disguise away.
    void Reset();

    Ref<MeshRenderer> figure;
    Ref<MeshRenderer> shadow;

private:
    void Repaint();
    void RenderSymbol();

    ColorDetail colors_;
    Color paint_;
    std::optional<Color> disguise_;
    MeshPtr staticMesh_;
    bool isReserved_ = false;
    bool isAvailable_ = false;
    bool isAnimated_ = false;
    bool showsSymbol_ = false;
    // Made when first needed.
    Ref<WorldLabel> symbol_;
    Ref<WorldLabel> angryBubble_;
    Ref<WorldLabel> collected_;
};

}  // namespace game
