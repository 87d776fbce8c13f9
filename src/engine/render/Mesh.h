#pragma once

#include "engine/base/Math.h"

namespace engine {

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Color color;
    /// 1 where the renderer's colour multiplies this vertex's, 0 where the vertex keeps its own (eyes, wheels).
    float tint;
};

/// Triangles that never change. Renderers that share a mesh are drawn in one call.
struct Mesh {
    Mesh(std::vector<Vertex> vertices, std::vector<uint32_t> indices);

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    /// A sphere around it all.
    Vec3 center{0};
    float radius = 0;
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace engine
