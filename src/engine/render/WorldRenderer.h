#pragma once

#include "engine/render/Display.h"
#include "engine/render/Gl.h"
#include "engine/render/WorldBatch.h"

namespace engine {

/// Draws batches of meshes, with smooth edges.
class WorldRenderer {
public:
    explicit WorldRenderer(FrameStats& stats);

    /// Fills the bottom left `size` pixels of `target`, as seen from `eye`.
    void Draw(const WorldBatch& batch, Vec3 eye, Color background, const gl::Surface& target, Vec2Int size);

private:
    struct Uploaded {
        std::weak_ptr<const Mesh> source;
        unsigned vertexArray = 0;
        std::array<unsigned, 2> buffers{};
    };

    void UseSurface(Surface surface, const Mat4& viewProjection, Vec3 eye) const;
    void BindMesh(const MeshPtr& mesh);
    void ForgetDeadMeshes();

    FrameStats& stats_;
    unsigned glossyProgram_;
    unsigned matteProgram_;
    unsigned instanceBuffer_ = 0;
    std::optional<gl::Surface> multisampled_;
    std::unordered_map<const Mesh*, Uploaded> meshes_;
    std::vector<WorldBatch::Instance> instances_;
};

}  // namespace engine
