#pragma once

#include "engine/render/WorldLabel.h"
#include "engine/scene/Object.h"

namespace engine {

/// From the world to clip space, for an eye that sees `halfExtent` to each side at a distance of 1.
Mat4 Perspective(Vec3 eye, Quat rotation, Vec2 halfExtent, float nearPlane, float farPlane);

/// What one view sees in one frame, grouped into as few draw calls as can be.
class WorldBatch {
public:
    /// One copy of a mesh, as the shader reads it.
    struct Instance {
        std::array<Vec4, 3> rows;
        Color color;
        float gloss;
        float glow;
        float distance;
    };

    struct Group {
        MeshPtr mesh;
        Surface surface;
        /// Mirroring turns triangles inside out.
        bool mirrored;
        std::vector<Instance> instances;
    };

    struct Label {
        const WorldLabel* source;
        /// In screen pixels.
        Rect rect;
        float distance;
    };

    /// `viewport` is the pixels that the view fills.
    WorldBatch(const Mat4& viewProjection, const Rect& viewport);

    /// Gathers what is active below `root`, in its space, and puts it in drawing order.
    void Collect(const Object& root);
    void Add(const MeshPtr& mesh, const Mat4& world, const Material& material);
    void Add(const WorldLabel& label, const Mat4& world);

    const Mat4& ViewProjection() const { return viewProjection_; }
    const std::vector<Group>& Groups() const { return groups_; }
    const std::vector<Label>& Labels() const { return labels_; }

private:
    void CollectChildren(const Object& parent, const Mat4& parentWorld);

    Mat4 viewProjection_;
    Rect viewport_;
    std::array<Vec4, 6> planes_;
    std::vector<Group> groups_;
    std::vector<Label> labels_;
};

}  // namespace engine
