#pragma once

#include "engine/render/Display.h"
#include "engine/render/DrawingThread.h"
#include "engine/render/Gl.h"
#include "engine/render/WorldBatch.h"

namespace engine {

/// Draws batches of meshes with one sample a pixel, and smooths their edges in a pass over the picture where its
/// pixels are large enough to show stairs: on a processor that draws, four samples a pixel cost more than the rest of
/// the frame.
class WorldRenderer {
public:
    explicit WorldRenderer(FrameStats& stats);
    ~WorldRenderer();
    WorldRenderer(const WorldRenderer&) = delete;
    WorldRenderer& operator=(const WorldRenderer&) = delete;

    /// Whether pictures of that size are smoothed.
    static bool Smooths(Vec2Int size);

    /// Fills the bottom left `size` pixels of `target`, which has a depth buffer, as seen from `eye`.
    void Draw(const WorldBatch& batch, Vec3 eye, Color background, const gl::Surface& target, Vec2Int size);

    /// For a `target` whose pictures are smoothed: draws the batch into a picture of the renderer's own and lays it,
    /// smoothed, under what `drawOver` draws onto `target` (the interface, with premultiplied colours, onto a clear
    /// picture). `finishLast` is called before the world is handed over. Where one thread hands it over, `drawOver`
    /// comes first, while the drawing threads finish the frame before; where two do, it comes while they fill the
    /// world's pixels.
    void DrawUnder(const WorldBatch& batch, Vec3 eye, Color background, const gl::Surface& target,
                   const std::function<void()>& finishLast, const std::function<void()>& drawOver);

private:
    /// Rows of the picture, from the bottom: the first and the one past the last.
    struct Band {
        int first, end;
    };

    /// What one context needs to draw batches: its programs, its copies of the meshes, and a buffer for the copies'
    /// values. Made, used and let go of with that context current.
    class Drawer {
    public:
        Drawer();
        ~Drawer();
        Drawer(const Drawer&) = delete;
        Drawer& operator=(const Drawer&) = delete;

        /// Into the bound surface, of `size`: only the rows of `band`, and of the copies only those that reach them.
        /// In parts, the drawing threads fill one while the next is sorted.
        void Draw(const WorldBatch& batch, Vec3 eye, Color background, Vec2Int size, Band band, bool inParts);
        /// Builds the programs now, which the first drawing would otherwise.
        void BuildPrograms();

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
        };

        void UseSurface(Surface surface, bool shines, const Mat4& viewProjection, Vec3 eye);
        void BindMesh(const MeshPtr& mesh);
        void ForgetDeadMeshes();

        std::optional<Programs> programs_;
        unsigned instanceBuffer_ = 0;
        std::unordered_map<const Mesh*, Uploaded> meshes_;
        std::vector<WorldBatch::Instance> instances_;
        /// For each group, how many of its copies are in `instances_`.
        std::vector<int> copies_;
    };

    /// Whether the drawing thread hands half of the batch over: for a large world, once it is ready.
    bool SharesOut(const WorldBatch& batch);
    void Count(const WorldBatch& batch, int threads);
    /// `under` what `target` holds, or in its place.
    void Smooth(const gl::Surface& drawn, bool under, const gl::Surface& target, Vec2Int size);

    FrameStats& stats_;
    Drawer drawer_;
    unsigned smoothing_ = 0;
    unsigned noVertices_ = 0;
    /// Before smoothing: for model views, and for the frame's world.
    std::optional<gl::Surface> drawn_, unsmoothed_;

    /// Hands over the bottom band of a large world while this thread hands over the rest; made at the first, and
    /// used once it has built its programs.
    std::unique_ptr<DrawingThread> side_;
    bool sideReady_ = false;
    bool sideFailed_ = false;
    /// Used on `side_`'s thread only.
    std::optional<Drawer> sideDrawer_;
    std::optional<gl::Framebuffer> sideFramebuffer_;
};

}  // namespace engine
