/*
 * Keeps the state that decides a passenger's look and derives the figure's paint from it. The
 * setters store their part and then call `Repaint`, which works out colour, gloss and glow afresh,
 * so the order of the setters does not matter to the paint. The colour symbol is rebuilt only when
 * the colours or the disguise change. The pop-up signs stand apart from this and remove themselves
 * when their tweens end.
 */
#include "board/passengers/PassengerVisuals.h"

#include "art/Models.h"
#include "board/passengers/PassengerModel.h"

namespace game {
namespace {

constexpr float kAvailableGlow = 0.12f;
constexpr Vec3 kSymbolPoint = figure::kHead + Vec3(0, 0.3f, 0.1f);
constexpr Vec3 kAngryPoint{0.5f, 1.9f, 0};
constexpr float kAngrySeconds = 0.6f;
constexpr Vec3 kCollectedStart{0, 1.6f, -0.68f};
constexpr float kCollectedEndHeight = 3;

void Discard(const Ref<WorldLabel>& label) {
    if (label) label->SceneObject()->Destroy();
}

}  // namespace

void PassengerVisuals::SetColors(const ColorDetail& colors, bool isReserved) {
    const Palette palette = PaintPalette();
    colors_ = colors;
    paint_ = PaintOf(colors.colorType, palette);
    // Read here and kept, so a change of palette shows on this passenger only after the next
    // `SetColors`.
    showsSymbol_ = palette == Palette::ColorBlind;
    isReserved_ = isReserved;
    Repaint();
    RenderSymbol();
}

void PassengerVisuals::SetAvailable(bool isAvailable) {
    isAvailable_ = isAvailable;
    Repaint();
}

void PassengerVisuals::SetDisguise(std::optional<Color> paint) {
    disguise_ = paint;
    Repaint();
    RenderSymbol();
}

void PassengerVisuals::SetStaticMesh(MeshPtr mesh) {
    staticMesh_ = std::move(mesh);
    // While animations run the mesh is only stored; `EnableDisableAnimations(false)` puts it on
    // the figure later.
    if (!isAnimated_) figure->mesh = staticMesh_;
}

void PassengerVisuals::EnableDisableAnimations(bool enable) {
    isAnimated_ = enable;
    if (!enable) figure->mesh = staticMesh_;
    Repaint();
}

void PassengerVisuals::ShowAngryBubble() {
    Discard(angryBubble_);
    angryBubble_ = art::Sign(this, "<sprite=angry>", 0.85f, kAngryPoint);
    const Ref<Object> bubble = angryBubble_->SceneObject();
    bubble->SetLocalScale(0.2f);
    Tween::Scale(bubble, 1, 0.2f).Ease(Ease::OutBack, 3);
    Tween::After(bubble, kAngrySeconds, [bubble] { bubble->Destroy(); });
}

void PassengerVisuals::ShowCollected(const std::string& text, float delay, float seconds) {
    // The text is captured by copy because the caller's string may be gone when the delay ends.
    Tween::After(this, delay, [=, this] {
        Discard(collected_);
        collected_ = art::Sign(this, text, 0.7f, kCollectedStart);
        Tween::LocalMoveY(collected_, kCollectedEndHeight, seconds);
        Tween::Fade(collected_, 0, seconds).Ease(Ease::InQuad).OnComplete([this] { Discard(collected_); });
    });
}

// Changes the state without repainting, so the figure keeps its last paint until a setter that
// repaints is called.
void PassengerVisuals::Reset() {
    Discard(angryBubble_);
    Discard(collected_);
    disguise_.reset();
    isAvailable_ = false;
}

void PassengerVisuals::Repaint() {
    // An animated figure counts as bright even when it is not available.
    const bool isBright = isAvailable_ || isAnimated_;
    // A disguise replaces the colour only; gloss and glow still follow the brightness. An
    // available, reserved passenger without a disguise gets its full paint, gloss 0 and glow 0.12.
    figure->color = disguise_.value_or(isBright ? paint_ : paint_ * colors_.unselectableBaseColor);
    figure->gloss = isBright && !isReserved_ ? colors_.gloss : 0;
    figure->glow = isBright ? kAvailableGlow : 0;
}

void PassengerVisuals::RenderSymbol() {
    Discard(symbol_);
    if (showsSymbol_ && !disguise_) symbol_ = art::Sign(figure, SymbolOf(colors_.colorType), 0.42f, kSymbolPoint);
}

}  // namespace game
