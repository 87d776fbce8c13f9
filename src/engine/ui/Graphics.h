#pragma once
// What fills an interface object's rectangle. Graphics never catch taps: a `HitArea` does.

#include "engine/scene/Object.h"

namespace engine {
class Painter;
}

namespace engine::ui {

class Graphic : public Component {
public:
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }
    virtual void Draw(Painter& painter, const Rect& rect) const = 0;

    /// Multiplies the graphic's own colours.
    Color color;
};

struct BoxStyle {
    Color top;
    /// The fill runs from `top` to this, when set.
    std::optional<Color> bottom;
    float radius = 0;
    /// The colour of the outline and the lip.
    Color edge = kClear;
    float outline = 0;
    /// How much of the height is a base under the face, which makes the box look thick.
    float lip = 0;
    /// A bright (or, for a sunken look, dark) line along the top of the face.
    Color rim = kClear;
};

/// A rounded rectangle, sharp at any size.
class Box : public Graphic {
public:
    explicit Box(const BoxStyle& style = {}) : style(style) {}
    void Draw(Painter& painter, const Rect& rect) const override;

    BoxStyle style;
};

/// An icon, by its name in "assets/icons".
class Image : public Graphic {
public:
    enum class Fill { Horizontal, Vertical, Radial };

    explicit Image(std::string sprite = {}) : sprite(std::move(sprite)) {}
    void Draw(Painter& painter, const Rect& rect) const override;
    /// Starts rasterising the icon on another thread, at the size of its own rectangle, for a frame still to come.
    void Prepare() const;

    std::string sprite;
    /// Shown as large as fits without distortion; otherwise stretched.
    bool keepAspect = true;
    /// Above 0 the icon is nine-sliced: its outer thirds become a border of this width and its middle stretches.
    float border = 0;
    /// The share that is shown: from the left, from the bottom, or clockwise from the top.
    float fillAmount = 1;
    Fill fill = Fill::Horizontal;
};

/// Rays from the middle of the largest square that fits, fading out before its rim, as behind a prize.
class Rays : public Graphic {
public:
    void Draw(Painter& painter, const Rect& rect) const override;
};

/// Draws the particles of the `ParticleSystem` on its object as icons.
class ParticleImage : public Graphic {
public:
    explicit ParticleImage(std::string sprite) : sprite(std::move(sprite)) {}
    void Draw(Painter& painter, const Rect& rect) const override;

    std::string sprite;
};

/// A window on 3D models: the meshes below `stage`, a child without a rectangle, seen in the stage's own space.
class ModelView : public Graphic {
public:
    void Draw(Painter& painter, const Rect& rect) const override;

    Ref<Object> stage;
    Vec3 eye{0, 6, -9};
    Vec3 lookAt{0};
    float fieldOfView = 30;
};

}  // namespace engine::ui
