/*
 * Takes over the geometry and derives a sphere around it from its bounding box.
 */
#include "engine/render/Mesh.h"

namespace engine {

Mesh::Mesh(std::vector<Vertex> allVertices, std::vector<uint32_t> allIndices)
    : vertices(std::move(allVertices)), indices(std::move(allIndices)) {
    // An empty mesh keeps the zero centre and radius; front() needs a vertex.
    if (vertices.empty()) return;
    Vec3 min = vertices.front().position;
    Vec3 max = min;
    for (const Vertex& vertex : vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    center = (min + max) / 2.0f;
    // Half the box's diagonal: a box of 2 by 2 by 1 gives 1.5.
    radius = glm::distance(min, max) / 2;
}

}  // namespace engine
