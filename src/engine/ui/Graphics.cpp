/*
 * Draws each kind of graphic by reducing it to a few painter calls, with the graphic's colour
 * multiplied in. Boxes are stacked from frames and a rounded face, and partly filled icons are cut
 * by an outline given in fractions of their square. Only the particles change the painter's
 * transform, and they put it back when done.
 */
#include "engine/ui/Graphics.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/render/Painter.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {
namespace {

constexpr float kRimHeight = 7;

/// The outline, in fractions of a square, of the sector that starts at the top and runs clockwise.
std::vector<Vec2> Sector(float share) {
    const auto onEdge = [](float turns) {
        const Vec2 direction(std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi));
        // Dividing by the longer component pushes the direction out from the circle to the
        // square's edge: an eighth of a turn lands on the corner (1, 1).
        return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
    };
    std::vector<Vec2> outline{Vec2(0.5f), onEdge(0)};
    // Corners lie at 1/8, 3/8, 5/8 and 7/8 of a turn. A share of 0.5 passes two of them; without
    // these points the outline would cut straight across.
    for (float corner = 0.125f; corner < share; corner += 0.25f) outline.push_back(onEdge(corner));
    outline.push_back(onEdge(share));
    return outline;
}

}  // namespace

void Box::Draw(Painter& painter, const Rect& rect) const {
    const Color top = style.top * color;
    const Color bottom = style.bottom.value_or(style.top) * color;
    // The inner curve stays parallel to the outer one: radius 20 with an outline of 4 leaves 16.
    // An outline thicker than the radius gives sharp corners.
    const float radius = std::max(style.radius - style.outline, 0.0f);
    Rect face = rect.Grown(-style.outline);
    // Up is positive here, so this lifts the bottom edge of the face and leaves the lip beneath
    // it.
    face.min.y += style.lip;

    if (style.outline > 0 || style.lip > 0) painter.DrawFrame(rect, style.radius, face, radius, style.edge * color);
    if (style.rim.a > 0) {
        const Rect rimmed = face;
        face.max.y -= kRimHeight;
        // The rim's alpha is the strength of its blend with the top colour, not its opacity, which
        // stays that of the top.
        const Color rim = Lerp(style.top, style.rim.WithAlpha(style.top.a), style.rim.a);
        painter.DrawFrame(rimmed, radius, face, radius, rim * color);
    }
    painter.DrawRounded(face, radius, top, bottom);
}

void Image::Draw(Painter& painter, const Rect& rect) const {
    if (sprite.empty() || fillAmount <= 0) return;
    // A sliced icon fills the whole rectangle; aspect and partial fill concern only icons without
    // a border.
    if (border > 0) return painter.DrawSliced(sprite, rect, border, color);

    Rect shown = rect;
    if (keepAspect) {
        const float aspect = painter.SpriteAspect(sprite);
        // An aspect of 2 in a 100 × 100 rectangle gives min(50, 100) = 50, so half is (50, 25) and
        // the icon 100 × 50.
        const Vec2 half = Vec2(aspect, 1) * std::min(rect.Size().x / aspect, rect.Size().y) / 2.0f;
        shown = {rect.Center() - half, rect.Center() + half};
    }
    if (fillAmount >= 1) return painter.DrawSprite(sprite, shown, color);
    if (fill == Fill::Radial) return painter.DrawSprite(sprite, shown, color, Sector(fillAmount));
    // The far corner of the shown part: a horizontal fill of 0.3 gives (0.3, 1).
    const Vec2 far = fill == Fill::Horizontal ? Vec2(fillAmount, 1) : Vec2(1, fillAmount);
    painter.DrawSprite(sprite, shown, color, std::array{Vec2(0), Vec2(far.x, 0), far, Vec2(0, far.y)});
}

void Rays::Draw(Painter& painter, const Rect& rect) const {
    constexpr int kCount = 12;
    constexpr float kDegreesWide = 16;
    painter.DrawRays(rect, kCount, kDegreesWide, color);
}

void Image::Prepare() const {
    const std::optional<RectTransform>& frame = SceneObject()->rect;
    if (sprite.empty() || !frame) return;
    // The longer side in canvas units, scaled to pixels. It reads the size delta alone, so
    // stretching by anchors or scale does not count.
    Atlas::Prepare(sprite, std::max(frame->sizeDelta.x, frame->sizeDelta.y) * Canvas::PixelsPerUnit());
}

void ParticleImage::Draw(Painter& painter, const Rect&) const {
    const Ref<ParticleSystem> system = SceneObject()->Find<ParticleSystem>();
    const Mat4 emitter = painter.Transform();
    for (const ParticleSystem::Particle& particle : system->Particles()) {
        // The added 1 means that a newborn particle is already turned by its spin.
        const Quat turn = Euler({0, 0, particle.spin * (particle.age + 1)});
        // Built from the saved transform each time, so that particles do not inherit one another's
        // placement.
        painter.SetTransform(emitter * Compose(particle.position, turn, Vec3(particle.CurrentSize())));
        painter.DrawSprite(sprite, {Vec2(-0.5f), Vec2(0.5f)}, particle.color * system->color * color);
    }
    painter.SetTransform(emitter);
}

void ModelView::Draw(Painter& painter, const Rect& rect) const {
    painter.DrawModels(*this, rect);
}

}  // namespace engine::ui
