/*
 * Passes the mesh to the batch with its place and this renderer as material; without a mesh
 * nothing is added.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/WorldBatch.h"

namespace engine {

void MeshRenderer::Draw(WorldBatch& batch, const Mat4& world) const {
    if (mesh) batch.Add(mesh, world, *this);
}

}  // namespace engine
