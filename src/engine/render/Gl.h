#pragma once
// The little that the renderers share of OpenGL. Programs and long-lived buffers go with the context.

#include "engine/render/Bitmap.h"

namespace engine::gl {

/// Links "shaders/<name>.vert" and ".frag", each with those lines put in front. Throws when that fails.
unsigned LoadProgram(std::string_view name, std::string_view defines = {});
/// Where programs are kept between starts, once linked; none are kept while it is empty. Set before the first load.
void KeepProgramsIn(std::filesystem::path folder);

/// Points a shader input at floats in the bound vertex buffer.
void FloatAttribute(unsigned location, int count, size_t stride, size_t offset, bool perInstance = false);

/// A picture to draw into.
class Surface {
public:
    /// It can be read as a texture; one with depth has a depth buffer too, for drawing meshes.
    enum class Depth : bool { None, Buffered };
    explicit Surface(Vec2Int size, Depth depth = Depth::None);
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    Vec2Int Size() const { return size_; }
    unsigned Texture() const { return texture_; }
    /// For drawing and reading, all of it.
    void Bind() const;
    Bitmap Read() const;

private:
    friend class Framebuffer;

    Vec2Int size_;
    unsigned framebuffer_ = 0;
    unsigned texture_ = 0;
    unsigned depthbuffer_ = 0;
};

/// The current context's own way into surfaces made in another: framebuffers are each context's own, the pictures and
/// depth buffers that they hold are shared.
class Framebuffer {
public:
    Framebuffer();
    ~Framebuffer();
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;

    /// For drawing into all of `surface`.
    void Bind(const Surface& surface);

private:
    unsigned id_ = 0;
};

}  // namespace engine::gl
