#include "engine/render/WorldRenderer.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

using Instance = WorldBatch::Instance;

/// From this many rows a picture fills a phone's screen, whose pixels are too small to show the stairs along an
/// edge: seen from where a hand holds it, four of them make one pixel of a picture with half the rows and columns,
/// like the four samples that smooth that one. Smaller pictures are drawn once and then smoothed.
constexpr int kSmallPixelRows = 1600;

/// The calling thread sorts the triangles into the screen's tiles, and the drawing threads fill the tiles' pixels only
/// once they are handed over. Handing the world over in parts of this many triangles lets them fill one part while
/// the next is sorted, where all at once they would wait for the last triangle.
constexpr int kTrianglesPerPart = 8000;

void PointAtInstances(size_t first) {
    const size_t base = first * sizeof(Instance);
    for (unsigned row = 0; row < 3; ++row)
        gl::FloatAttribute(4 + row, 4, sizeof(Instance), base + row * sizeof(Vec4), true);
    gl::FloatAttribute(7, 4, sizeof(Instance), base + offsetof(Instance, color), true);
    gl::FloatAttribute(8, 2, sizeof(Instance), base + offsetof(Instance, gloss), true);
}

/// Made again when the size changes.
const gl::Surface& Prepare(std::optional<gl::Surface>& surface, Vec2Int size) {
    if (!surface || surface->Size() != size) surface.emplace(size, gl::Surface::Depth::Buffered);
    return *surface;
}

}  // namespace

WorldRenderer::MeshProgram::MeshProgram(unsigned program)
    : id(program),
      viewProjectionAt(glGetUniformLocation(program, "viewProjection")),
      eyeAt(glGetUniformLocation(program, "eye")),
      unlitAt(glGetUniformLocation(program, "unlit")) {}

WorldRenderer::Programs::Programs()
    : glossy(gl::LoadProgram("mesh", "#define GLOSSY")),
      matte(gl::LoadProgram("mesh")),
      smoothing(gl::LoadProgram("smooth")) {}

WorldRenderer::WorldRenderer(FrameStats& stats) : stats_(stats) {
    glGenBuffers(1, &instanceBuffer_);
    glGenVertexArrays(1, &noVertices_);
}

bool WorldRenderer::Smooths(Vec2Int size) {
    return size.y < kSmallPixelRows;
}

void WorldRenderer::Draw(const WorldBatch& batch, Vec3 eye, Color background, const gl::Surface& target, Vec2Int size) {
    if (!Smooths(target.Size())) {
        target.Bind();
        DrawBatch(batch, eye, background, size);
        return;
    }
    Prepare(drawn_, target.Size()).Bind();
    DrawBatch(batch, eye, background, size);
    Smooth(*drawn_, false, target, size);
}

void WorldRenderer::DrawUnder(const WorldBatch& batch, Vec3 eye, Color background, const gl::Surface& target) {
    Prepare(unsmoothed_, target.Size()).Bind();
    DrawBatch(batch, eye, background, target.Size());
    Smooth(*unsmoothed_, true, target, target.Size());
}

void WorldRenderer::DrawBatch(const WorldBatch& batch, Vec3 eye, Color background, Vec2Int size) {
    ForgetDeadMeshes();
    if (!programs_) programs_.emplace();
    glViewport(0, 0, size.x, size.y);
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);

    instances_.clear();
    for (const WorldBatch::Group& group : batch.Groups()) {
        instances_.insert(instances_.end(), group.instances.begin(), group.instances.end());
    }
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instances_.size() * sizeof(Instance)), instances_.data(), GL_STREAM_DRAW);

    std::optional<std::pair<Surface, bool>> look;
    size_t first = 0;
    int sorted = 0;
    for (const WorldBatch::Group& group : batch.Groups()) {
        // The highlight is worked out for each pixel, so only where some copy shines.
        const bool shines = std::ranges::any_of(group.instances, [](const Instance& copy) { return copy.gloss > 0; });
        if (std::exchange(look, std::pair(group.surface, shines)) != std::pair(group.surface, shines))
            UseSurface(group.surface, shines, batch.ViewProjection(), eye);
        BindMesh(group.mesh);
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
        PointAtInstances(first);
        glFrontFace(group.mirrored ? GL_CCW : GL_CW);
        const int indices = int(group.mesh->indices.size());
        const int copies = int(group.instances.size());
        glDrawElementsInstanced(GL_TRIANGLES, indices, GL_UNSIGNED_INT, nullptr, copies);
        first += copies;
        ++stats_.drawCalls;
        stats_.triangles += indices / 3 * copies;
        sorted += indices / 3 * copies;
        if (sorted >= kTrianglesPerPart) {
            glFlush();
            sorted = 0;
        }
    }

    glColorMask(true, true, true, true);
    glDepthMask(true);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
}

void WorldRenderer::Smooth(const gl::Surface& drawn, bool under, const gl::Surface& target, Vec2Int size) {
    target.Bind();
    glViewport(0, 0, size.x, size.y);
    // Under premultiplied colours, the world shows through as much as they leave uncovered.
    if (under) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE_MINUS_DST_ALPHA, GL_ONE);
    } else {
        glDisable(GL_BLEND);
    }
    glUseProgram(programs_->smoothing);
    glBindTexture(GL_TEXTURE_2D, drawn.Texture());
    glBindVertexArray(noVertices_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDisable(GL_BLEND);
    ++stats_.drawCalls;
    ++stats_.triangles;
}

void WorldRenderer::UseSurface(Surface surface, bool shines, const Mat4& viewProjection, Vec3 eye) {
    const bool blends = surface == Surface::Decal || surface == Surface::Glass;
    const bool paints = surface != Surface::Hole;
    MeshProgram& program =
        shines && (surface == Surface::Solid || surface == Surface::Glass) ? programs_->glossy : programs_->matte;
    glUseProgram(program.id);
    // A program keeps its values between frames, and nothing else gives it any.
    if (std::exchange(program.viewProjection, viewProjection) != viewProjection)
        glUniformMatrix4fv(program.viewProjectionAt, 1, GL_FALSE, &viewProjection[0][0]);
    if (std::exchange(program.eye, eye) != eye) glUniform3fv(program.eyeAt, 1, &eye[0]);
    const float unlit = surface == Surface::Decal ? 1 : 0;
    if (std::exchange(program.unlit, unlit) != unlit) glUniform1f(program.unlitAt, unlit);
    glColorMask(paints, paints, paints, paints);
    glDepthMask(!blends);
    blends ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void WorldRenderer::BindMesh(const MeshPtr& mesh) {
    auto [entry, isNew] = meshes_.try_emplace(mesh.get(), Uploaded{mesh});
    Uploaded& uploaded = entry->second;
    // A mesh made since the last frame may have the address of one that died in between, whose buffers are not its.
    if (!isNew && uploaded.source.expired()) {
        glDeleteVertexArrays(1, &uploaded.vertexArray);
        glDeleteBuffers(2, uploaded.buffers.data());
        uploaded = Uploaded{mesh};
        isNew = true;
    }
    if (isNew) glGenVertexArrays(1, &uploaded.vertexArray);
    glBindVertexArray(uploaded.vertexArray);
    if (!isNew) return;

    const auto upload = [](GLenum target, GLuint buffer, const auto& data) {
        glBindBuffer(target, buffer);
        glBufferData(target, GLsizeiptr(std::span(data).size_bytes()), data.data(), GL_STATIC_DRAW);
    };
    glGenBuffers(2, uploaded.buffers.data());
    upload(GL_ARRAY_BUFFER, uploaded.buffers[0], mesh->vertices);
    upload(GL_ELEMENT_ARRAY_BUFFER, uploaded.buffers[1], mesh->indices);
    gl::FloatAttribute(0, 3, sizeof(Vertex), offsetof(Vertex, position));
    gl::FloatAttribute(1, 3, sizeof(Vertex), offsetof(Vertex, normal));
    gl::FloatAttribute(2, 4, sizeof(Vertex), offsetof(Vertex, color));
    gl::FloatAttribute(3, 1, sizeof(Vertex), offsetof(Vertex, tint));
}

void WorldRenderer::ForgetDeadMeshes() {
    std::erase_if(meshes_, [](const auto& entry) {
        const Uploaded& uploaded = entry.second;
        if (!uploaded.source.expired()) return false;
        glDeleteVertexArrays(1, &uploaded.vertexArray);
        glDeleteBuffers(2, uploaded.buffers.data());
        return true;
    });
}

}  // namespace engine
