/*
 * Converts between screen pixels, whose y runs down from a corner, and canvas units, whose y runs
 * up from the middle of the screen. A single scale serves both axes and both directions, so the
 * conversions undo each other.
 */
#include "engine/ui/Canvas.h"

#include "engine/input/Input.h"
#include "engine/ui/Elements.h"

namespace engine::ui {
namespace {

constexpr Vec2 kReferenceSize{1080, 1920};

}  // namespace

float Canvas::PixelsPerUnit() {
    const Vec2 fit = Screen::Size() / kReferenceSize;
    // The smaller ratio keeps the whole reference area visible: 1080 × 2400 pixels give min(1,
    // 1.25) = 1, so the canvas becomes 1080 × 2400 units.
    return std::min(fit.x, fit.y);
}

Vec2 Canvas::Size() {
    return Screen::Size() / PixelsPerUnit();
}

Vec3 Canvas::FromScreen(Vec2 pixel) {
    return {(pixel - Screen::Size() / 2.0f) * Vec2(1, -1) / PixelsPerUnit(), 0};
}

Vec2 Canvas::ToScreen(Vec3 position) {
    return Screen::Size() / 2.0f + Vec2(position.x, -position.y) * PixelsPerUnit();
}

Rect Canvas::ScreenRect(const Target& node) {
    return Element{.world = node->WorldMatrix()}.OnScreen(node->LocalRect());
}

void SafeAreaHelper::LateUpdate() {
    const Rect safe = Screen::SafeArea();
    const Vec2 screen = Screen::Size();
    RectTransform& rect = SceneObject()->rect.value();
    // Anchors are fractions counted from the bottom, hence the flip: 100 unsafe pixels at the top
    // of 2000 put the upper anchor at 0.95.
    rect.anchorMin = Vec2(safe.min.x, screen.y - safe.max.y) / screen;
    rect.anchorMax = Vec2(safe.max.x, screen.y - safe.min.y) / screen;
}

}  // namespace engine::ui
