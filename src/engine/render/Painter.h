#pragma once

#include "engine/render/Atlas.h"
#include "engine/render/WorldRenderer.h"

namespace engine {
namespace ui {
class ModelView;
}

/// Draws the interface's shapes, icons and text, gathering them into one draw call for each clipping rectangle.
/// Rectangles are in the space of the current transform, y up.
class Painter {
public:
    Painter(WorldRenderer& world, FrameStats& stats);

    /// Readies the driver for drawing onto surfaces like `target`, whose pixels it leaves as they are: a driver that
    /// builds what it draws with at the first draw call would otherwise hold up the first frame.
    void Prepare(const gl::Surface& target);
    void Begin(const gl::Surface& target);
    void End() { Flush(); }

    /// From the space of what is drawn to canvas units.
    const Mat4& Transform() const { return transform_; }
    void SetTransform(const Mat4& transform);
    /// In screen pixels.
    void SetClip(const Rect& clip);
    void SetAlpha(float alpha) { alpha_ = alpha; }

    void DrawRounded(const Rect& rect, float radius, Color top, Color bottom);
    /// The band between two rounded rectangles; the inner one is to be filled afterwards.
    void DrawFrame(const Rect& outer, float outerRadius, const Rect& inner, float innerRadius, Color color);

    /// `count` rays from the middle of the largest square in `rect`, evenly spread from straight up, each
    /// `degreesWide` wide, fading out before the square's edge.
    void DrawRays(const Rect& rect, int count, float degreesWide, Color color);

    /// Its width for a height of 1.
    float SpriteAspect(const std::string& sprite);
    void DrawSprite(const std::string& sprite, const Rect& rect, Color color);
    /// Only the part inside `outline`: points in fractions of the rectangle, all in sight of the first.
    void DrawSprite(const std::string& sprite, const Rect& rect, Color color, std::span<const Vec2> outline);
    void DrawSliced(const std::string& sprite, const Rect& rect, float border, Color color);

    void DrawText(const TextBlock& block, Vec2 topLeft, Color color, int visibleLetters);
    void DrawLabels(const WorldBatch& batch);
    void DrawModels(const ui::ModelView& view, const Rect& rect);

private:
    struct Corner {
        Vec2 pixel;
        Vec2 uv;
        Color color;
        /// For a distance field: the value at the edge, and how fast coverage rises there. Zero for a picture.
        Vec2 field;
    };

    Vec2 ToPixel(Vec2 point) const { return pixelOrigin_ + pixelAxes_ * point; }
    Rect ToPixels(const Rect& rect) const;
    bool IsClippedAway(const Rect& rect) const;
    int CornerSteps(float radius) const;

    uint32_t AddCorner(Vec2 point, Vec2 uv, Color color, Vec2 field = Vec2(0));
    void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);
    void AddPicture(const Rect& rect, const Rect& uv, Color color, Vec2 field = Vec2(0));
    /// The outline of a rounded rectangle moved out by some pixels, anticlockwise from the middle of its right side.
    uint32_t AddRing(const Rect& rect, float radius, int steps, float pixelsOut, Color top, Color bottom);
    void JoinRings(uint32_t a, uint32_t b, int steps);
    void AddLetter(const TextBlock& block, const TextPiece& piece, Vec2 origin, Color color, float thicken);
    void Flush() { Flush(atlas_.Texture()); }
    void Flush(unsigned texture);

    WorldRenderer& world_;
    FrameStats& stats_;
    Atlas atlas_;
    unsigned program_;
    unsigned vertexArray_ = 0;
    std::array<unsigned, 2> buffers_{};
    const gl::Surface* target_ = nullptr;
    std::optional<gl::Surface> modelPicture_;

    Mat4 transform_{1};
    glm::mat2 pixelAxes_{1};
    Vec2 pixelOrigin_{0};
    float pixelsPerUnit_ = 1;
    Rect clip_;
    float alpha_ = 1;
    std::vector<Corner> corners_;
    std::vector<uint32_t> indices_;
};

}  // namespace engine
