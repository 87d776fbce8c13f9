#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/ui/TextBlock.h"

namespace engine {

/// Rich text, or an icon written as "<sprite=name>", centred on a point of the world. It faces the camera and is
/// drawn over all meshes. The style's size is in world units and follows the object's scale.
class WorldLabel : public Drawable {
public:
    explicit WorldLabel(std::string text = {}, const TextStyle& style = {.size = 0.5f}, Color color = kWhite)
        : style(style), color(color), text_(std::move(text)) {}

    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    const TextBlock& Block() const;
    void Draw(WorldBatch& batch, const Mat4& world) const override;

    TextStyle style;
    Color color;

private:
    std::string text_;
    mutable TextBlock block_;
};

}  // namespace engine
