#pragma once

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

/// How a mesh is drawn; also the order of drawing.
enum class Surface {
    /// Lit and opaque; see-through when its colour's alpha is below 1.
    Solid,
    /// Invisible, but no `Ground` is drawn behind it: lay it just above the ground, with the pit's walls beneath.
    Hole,
    /// Large level surfaces, cheaply lit.
    Ground,
    /// Unlit and blended onto what is behind it, with the vertices' own alpha: blob shadows, markings, glows.
    Decal,
    /// Lit and blended, from far to near.
    Glass,
};

struct Material {
    Color color;
    Surface surface = Surface::Solid;
    /// The strength of the highlight.
    float gloss = 0.25f;
    /// From 0 to 1: how much it ignores shading and shines in its own colour.
    float glow = 0;
};

class WorldBatch;

/// Something that a camera sees.
class Drawable : public Component {
public:
    virtual void Draw(WorldBatch& batch, const Mat4& world) const = 0;
    const Drawable* AsDrawable() const final { return this; }
};

class MeshRenderer : public Drawable, public Material {
public:
    explicit MeshRenderer(MeshPtr mesh = {}, const Material& material = {})
        : Material(material), mesh(std::move(mesh)) {}

    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }
    void Draw(WorldBatch& batch, const Mat4& world) const override;

    MeshPtr mesh;
};

}  // namespace engine
