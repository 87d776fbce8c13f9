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

/// From this many triangles the frame waits for the thread that hands the world over more than for the drawing threads
/// that fill it, and a second thread hands over half. The home map holds fewer, so that a start draws with one.
constexpr int kTrianglesForTwoThreads = 30000;

/// The drawing threads fill the picture in tiles of this many rows; the bands that two threads hand over meet between
/// them, so that no tile is filled for both.
constexpr int kTileRows = 64;

/// Made again when the size changes.
const gl::Surface& Prepare(std::optional<gl::Surface>& surface, Vec2Int size) {
    if (!surface || surface->Size() != size) surface.emplace(size, gl::Surface::Depth::Buffered);
    return *surface;
}

int Triangles(const WorldBatch& batch) {
    int triangles = 0;
    for (const WorldBatch::Group& group : batch.Groups())
        triangles += int(group.mesh->indices.size() / 3 * group.instances.size());
    return triangles;
}

/// The sphere around a copy of `mesh`, in the world: its centre, and its radius last.
Vec4 Bounds(const Mesh& mesh, const Instance& copy) {
    const Vec4 center(mesh.center, 1);
    float scale = 0;
    for (int axis = 0; axis < 3; ++axis)
        scale = std::max(scale, glm::length(Vec3(copy.rows[0][axis], copy.rows[1][axis], copy.rows[2][axis])));
    return {glm::dot(copy.rows[0], center), glm::dot(copy.rows[1], center), glm::dot(copy.rows[2], center),
            mesh.radius * scale};
}

/// The row between the band that the drawing thread hands over, below it, and the one above, so that each holds
/// about half of the world's triangles: a copy's triangles count where its middle shows.
int SplitRow(const WorldBatch& batch, Vec2Int size) {
    std::vector<int> perTile(size_t((size.y + kTileRows - 1) / kTileRows));
    for (const WorldBatch::Group& group : batch.Groups()) {
        const int triangles = int(group.mesh->indices.size() / 3);
        for (const Instance& copy : group.instances) {
            const Vec4 clip = batch.ViewProjection() * Vec4(Vec3(Bounds(*group.mesh, copy)), 1);
            const float row = (clip.y / std::max(clip.w, 1e-6f) + 1) / 2 * float(size.y);
            perTile[size_t(std::clamp(int(row) / kTileRows, 0, int(perTile.size()) - 1))] += triangles;
        }
    }
    const int half = Triangles(batch) / 2;
    int below = 0, best = 1, bestGap = std::numeric_limits<int>::max();
    for (int tile = 1; tile < int(perTile.size()); ++tile) {
        below += perTile[size_t(tile - 1)];
        if (const int gap = std::abs(below - half); gap < bestGap) {
            best = tile;
            bestGap = gap;
        }
    }
    return std::min(best * kTileRows, size.y);
}

}  // namespace

WorldRenderer::Drawer::MeshProgram::MeshProgram(unsigned program)
    : id(program),
      viewProjectionAt(glGetUniformLocation(program, "viewProjection")),
      eyeAt(glGetUniformLocation(program, "eye")),
      unlitAt(glGetUniformLocation(program, "unlit")) {}

WorldRenderer::Drawer::Programs::Programs()
    : glossy(gl::LoadProgram("mesh", "#define GLOSSY")), matte(gl::LoadProgram("mesh")) {}

WorldRenderer::Drawer::Drawer() {
    glGenBuffers(1, &instanceBuffer_);
}

WorldRenderer::Drawer::~Drawer() {
    for (const auto& [mesh, uploaded] : meshes_) {
        glDeleteVertexArrays(1, &uploaded.vertexArray);
        glDeleteBuffers(2, uploaded.buffers.data());
    }
    glDeleteBuffers(1, &instanceBuffer_);
    if (programs_) {
        glDeleteProgram(programs_->glossy.id);
        glDeleteProgram(programs_->matte.id);
    }
}

void WorldRenderer::Drawer::BuildPrograms() {
    if (!programs_) programs_.emplace();
}

void WorldRenderer::Drawer::Draw(const WorldBatch& batch, Vec3 eye, Color background, Vec2Int size, Band band,
                                 bool inParts) {
    ForgetDeadMeshes();
    BuildPrograms();
    glViewport(0, 0, size.x, size.y);
    const bool whole = band.first <= 0 && band.end >= size.y;
    if (!whole) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(0, band.first, size.x, band.end - band.first);
    }
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);

    // Beyond these planes of clip space, below the band and above it, a copy shows nothing in it.
    const Mat4 rows = glm::transpose(batch.ViewProjection());
    const float low = 2.0f * float(band.first) / float(size.y) - 1, high = 2.0f * float(band.end) / float(size.y) - 1;
    std::array<Vec4, 2> planes{rows[1] - low * rows[3], high * rows[3] - rows[1]};
    for (Vec4& plane : planes) plane /= glm::length(Vec3(plane));
    const auto reaches = [&](const Mesh& mesh, const Instance& copy) {
        const Vec4 bounds = Bounds(mesh, copy);
        return std::ranges::none_of(planes,
                                    [&](Vec4 plane) { return glm::dot(plane, Vec4(Vec3(bounds), 1)) < -bounds.w; });
    };
    instances_.clear();
    copies_.clear();
    for (const WorldBatch::Group& group : batch.Groups()) {
        const size_t before = instances_.size();
        for (const Instance& copy : group.instances) {
            if (whole || reaches(*group.mesh, copy)) instances_.push_back(copy);
        }
        copies_.push_back(int(instances_.size() - before));
    }
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instances_.size() * sizeof(Instance)), instances_.data(), GL_STREAM_DRAW);

    std::optional<std::pair<Surface, bool>> look;
    size_t first = 0;
    int sorted = 0;
    for (size_t index = 0; index < batch.Groups().size(); ++index) {
        const WorldBatch::Group& group = batch.Groups()[index];
        const int copies = copies_[index];
        if (copies == 0) continue;
        const auto drawn = std::span(instances_).subspan(first, size_t(copies));
        // The highlight is worked out for each pixel, so only where some copy shines.
        const bool shines = std::ranges::any_of(drawn, [](const Instance& copy) { return copy.gloss > 0; });
        if (std::exchange(look, std::pair(group.surface, shines)) != std::pair(group.surface, shines))
            UseSurface(group.surface, shines, batch.ViewProjection(), eye);
        BindMesh(group.mesh);
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
        PointAtInstances(first);
        glFrontFace(group.mirrored ? GL_CCW : GL_CW);
        const int indices = int(group.mesh->indices.size());
        glDrawElementsInstanced(GL_TRIANGLES, indices, GL_UNSIGNED_INT, nullptr, copies);
        first += size_t(copies);
        sorted += indices / 3 * copies;
        if (inParts && sorted >= kTrianglesPerPart) {
            glFlush();
            sorted = 0;
        }
    }

    glColorMask(true, true, true, true);
    glDepthMask(true);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    if (!whole) glDisable(GL_SCISSOR_TEST);
}

void WorldRenderer::Drawer::UseSurface(Surface surface, bool shines, const Mat4& viewProjection, Vec3 eye) {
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

void WorldRenderer::Drawer::BindMesh(const MeshPtr& mesh) {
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

void WorldRenderer::Drawer::ForgetDeadMeshes() {
    std::erase_if(meshes_, [](const auto& entry) {
        const Uploaded& uploaded = entry.second;
        if (!uploaded.source.expired()) return false;
        glDeleteVertexArrays(1, &uploaded.vertexArray);
        glDeleteBuffers(2, uploaded.buffers.data());
        return true;
    });
}

WorldRenderer::WorldRenderer(FrameStats& stats) : stats_(stats) {
    glGenVertexArrays(1, &noVertices_);
}

WorldRenderer::~WorldRenderer() {
    if (!side_) return;
    // What the drawing thread made goes with its own context current.
    try {
        side_->Start([this] {
            sideDrawer_.reset();
            sideFramebuffer_.reset();
        });
        side_->Join();
    } catch (const std::exception&) {
        // Nothing is left to draw: the context goes with the thread.
    }
    side_.reset();
}

bool WorldRenderer::Smooths(Vec2Int size) {
    return size.y < kSmallPixelRows;
}

void WorldRenderer::Draw(const WorldBatch& batch, Vec3 eye, Color background, const gl::Surface& target, Vec2Int size) {
    Count(batch, 1);
    if (!Smooths(target.Size())) {
        target.Bind();
        drawer_.Draw(batch, eye, background, size, {0, size.y}, true);
        return;
    }
    Prepare(drawn_, target.Size()).Bind();
    drawer_.Draw(batch, eye, background, size, {0, size.y}, true);
    Smooth(*drawn_, false, target, size);
}

void WorldRenderer::DrawUnder(const WorldBatch& batch, Vec3 eye, Color background, const gl::Surface& target,
                              const std::function<void()>& finishLast, const std::function<void()>& drawOver) {
    const Vec2Int size = target.Size();
    const gl::Surface& drawn = Prepare(unsmoothed_, size);
    const bool sharesOut = SharesOut(batch);
    Count(batch, sharesOut ? 2 : 1);
    if (!sharesOut) {
        drawOver();
        finishLast();
        drawn.Bind();
        drawer_.Draw(batch, eye, background, size, {0, size.y}, true);
        Smooth(drawn, true, target, size);
        return;
    }
    // Each band is handed over whole: the drawing threads take both threads' parts from one queue, and wait for each
    // other at every part.
    const int split = SplitRow(batch, size);
    finishLast();
    side_->Start([this, &batch, &drawn, eye, background, size, split] {
        sideFramebuffer_->Bind(drawn);
        sideDrawer_->Draw(batch, eye, background, size, {0, split}, false);
    });
    try {
        drawn.Bind();
        drawer_.Draw(batch, eye, background, size, {split, size.y}, false);
        drawOver();
    } catch (...) {
        // Its job reads the batch until it is joined.
        side_->Join();
        throw;
    }
    side_->Join();
    Smooth(drawn, true, target, size);
}

bool WorldRenderer::SharesOut(const WorldBatch& batch) {
    if (sideFailed_ || Triangles(batch) < kTrianglesForTwoThreads) return false;
    try {
        if (!side_) {
            side_ = std::make_unique<DrawingThread>();
            // It builds its programs while this thread draws alone.
            side_->Start([this] {
                sideDrawer_.emplace();
                sideDrawer_->BuildPrograms();
                sideFramebuffer_.emplace();
            });
        }
        if (!sideReady_) {
            if (!side_->Finished()) return false;
            side_->Join();
            sideReady_ = true;
        }
        return true;
    } catch (const std::exception&) {
        // Where there is no second context, or it cannot build the programs, this thread draws every world alone.
        sideFailed_ = true;
        return false;
    }
}

void WorldRenderer::Count(const WorldBatch& batch, int threads) {
    stats_.drawCalls += int(batch.Groups().size());
    stats_.triangles += Triangles(batch);
    stats_.worldThreads = std::max(stats_.worldThreads, threads);
}

void WorldRenderer::Smooth(const gl::Surface& drawn, bool under, const gl::Surface& target, Vec2Int size) {
    if (!smoothing_) smoothing_ = gl::LoadProgram("smooth");
    target.Bind();
    glViewport(0, 0, size.x, size.y);
    // Under premultiplied colours, the world shows through as much as they leave uncovered.
    if (under) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE_MINUS_DST_ALPHA, GL_ONE);
    } else {
        glDisable(GL_BLEND);
    }
    glUseProgram(smoothing_);
    glBindTexture(GL_TEXTURE_2D, drawn.Texture());
    glBindVertexArray(noVertices_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDisable(GL_BLEND);
    ++stats_.drawCalls;
    ++stats_.triangles;
}

}  // namespace engine
