#pragma once

#include "engine/render/Display.h"
#include "engine/render/Gl.h"
#include "engine/render/WorldBatch.h"

namespace engine {

/// Draws batches of meshes with one sample a pixel, and smooths their edges in a pass over the picture where its
/// pixels are large enough to show stairs: on a processor that draws, four samples a pixel cost more than the rest of
/// the frame.
class WorldRenderer {
public:
    explicit WorldRenderer(FrameStats& stats);

    /// Whether pictures of that size are smoothed.
    static bool Smooths(Vec2Int size);

    /// Fills the bottom left `size` pixels of `target`, which has a depth buffer, as seen from `eye`.
    void Draw(const WorldBatch& batch, Vec3 eye, Color background, const gl::Surface& target, Vec2Int size);

    /// For a `target` whose pictures are smoothed: draws the batch into a picture of the renderer's own and lays it,
    /// smoothed, under what `target` holds: the interface, drawn with premultiplied colours onto a clear picture.
    void DrawUnder(const WorldBatch& batch, Vec3 eye, Color background, const gl::Surface& target);

private:
    struct Uploaded {
        std::weak_ptr<const Mesh> source;
        unsigned vertexArray = 0;
        std::array<unsigned, 2> buffers{};
    };

    /// A mesh program, with what it was last given: the driver takes every upload as a change.
    struct MeshProgram {
        explicit MeshProgram(unsigned id);
        unsigned id;
        int viewProjectionAt, eyeAt, unlitAt;
        std::optional<Mat4> viewProjection;
        std::optional<Vec3> eye;
        std::optional<float> unlit;
    };

    /// Built at the first frame that shows the world: a start behind the splash screen does without them.
    struct Programs {
        Programs();
        MeshProgram glossy, matte;
        unsigned smoothing;
    };

    void UseSurface(Surface surface, bool shines, const Mat4& viewProjection, Vec3 eye);
    void BindMesh(const MeshPtr& mesh);
    void ForgetDeadMeshes();
    /// Into the bound surface, handed to the drawing threads in parts.
    void DrawBatch(const WorldBatch& batch, Vec3 eye, Color background, Vec2Int size);
    /// `under` what `target` holds, or in its place.
    void Smooth(const gl::Surface& drawn, bool under, const gl::Surface& target, Vec2Int size);

    FrameStats& stats_;
    std::optional<Programs> programs_;
    unsigned instanceBuffer_ = 0;
    unsigned noVertices_ = 0;
    /// Before smoothing: for model views, and for the frame's world.
    std::optional<gl::Surface> drawn_, unsmoothed_;
    std::unordered_map<const Mesh*, Uploaded> meshes_;
    std::vector<WorldBatch::Instance> instances_;
};

}  // namespace engine
