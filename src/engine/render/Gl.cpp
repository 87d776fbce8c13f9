#include "engine/render/Gl.h"

#include <GLES3/gl3.h>

#include "engine/assets/Assets.h"

namespace engine::gl {

unsigned LoadProgram(std::string_view name, std::string_view defines) {
    const GLuint program = glCreateProgram();
    std::array<char, 512> complaint{};
    for (const auto& [kind, ending] : {std::pair{GL_VERTEX_SHADER, "vert"}, std::pair{GL_FRAGMENT_SHADER, "frag"}}) {
        const std::string file = fmt::format("shaders/{}.{}", name, ending);
        const std::optional<std::string> body = Assets::ReadText(file);
        if (!body) throw std::runtime_error(fmt::format("cannot read {}", Assets::Path(file).string()));
        const std::string source = fmt::format("#version 300 es\nprecision highp float;\n{}\n{}", defines, *body);
        const char* text = source.c_str();
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &text, nullptr);
        glCompileShader(shader);
        if (!complaint[0]) glGetShaderInfoLog(shader, complaint.size(), nullptr, complaint.data());
        glAttachShader(program, shader);
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error(fmt::format("cannot build the shader \"{}\": {}", name, complaint.data()));
    return program;
}

void FloatAttribute(unsigned location, int count, size_t stride, size_t offset, bool perInstance) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, GL_FLOAT, GL_FALSE, GLsizei(stride), reinterpret_cast<const void*>(offset));
    glVertexAttribDivisor(location, perInstance);
}

Surface::Surface(Vec2Int size, Depth depth) : size_(size) {
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    if (depth == Depth::None) return;
    glGenRenderbuffers(1, &depthbuffer_);
    glBindRenderbuffer(GL_RENDERBUFFER, depthbuffer_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthbuffer_);
}

Surface::~Surface() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &texture_);
    glDeleteRenderbuffers(1, &depthbuffer_);
}

void Surface::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size_.x, size_.y);
    glDisable(GL_SCISSOR_TEST);
}

Bitmap Surface::Read() const {
    Bitmap bitmap(size_);
    Bind();
    glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    for (int y = 0; y < size_.y / 2; ++y) {
        std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y + 1), &bitmap.At(0, size_.y - 1 - y));
    }
    return bitmap;
}

}  // namespace engine::gl
