/*
 * Opens an offscreen GLES 3 context and draws a grid of instanced spheres as a baseline frame. The
 * constructor makes only the window and context, so Clear works at once on the window's own
 * surface. The first Draw builds the shaders, buffers and framebuffers; each Draw then renders
 * into the multisampled framebuffer, resolves it into the plain one and waits for the GPU.
 */
#include "bench/BareLoop.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include "art/MeshBuilder.h"

namespace game::bench {
namespace {

constexpr int kSamples = 4;

// Cell centres fall on odd multiples of 1/grid: with 8 columns the first is at 1/8 - 1 = -0.875,
// and its ball spans -1 to -0.75. Halving z keeps the depth within the clip range. On a unit
// sphere around the origin the position is also the normal.
constexpr const char* kVertexShader = R"(#version 300 es
    layout(location = 0) in vec3 position;
    uniform ivec2 grid;
    out vec3 normal;
    void main() {
        vec2 cell = vec2(gl_InstanceID % grid.x, gl_InstanceID / grid.x) * 2.0 + 1.0;
        gl_Position = vec4((cell + position.xy) / vec2(grid) - 1.0, position.z * 0.5, 1.0);
        normal = position;
    })";
constexpr const char* kFragmentShader = R"(#version 300 es
    precision highp float;
    in vec3 normal;
    out vec4 fragment;
    void main() { fragment = vec4(vec3(1.0, 0.5, 0.1) * (0.6 + 0.4 * normalize(normal).y), 1.0); })";

void Attach(GLenum attachment, GLenum format, int samples, Vec2Int size) {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

}  // namespace

BareLoop::BareLoop(Vec2Int size) : size_(size) {
    // The driver is chosen during initialisation, so the hint must come first.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    window_ = SDL_CreateWindow("", 0, 0, size.x, size.y, SDL_WINDOW_OPENGL);
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) throw std::runtime_error(SDL_GetError());
}

BareLoop::~BareLoop() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void BareLoop::Clear() {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glFinish();
}

void BareLoop::Prepare() {
    program_ = glCreateProgram();
    for (const auto& [kind, source] :
         {std::pair{GL_VERTEX_SHADER, kVertexShader}, {GL_FRAGMENT_SHADER, kFragmentShader}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program_, shader);
    }
    glLinkProgram(program_);
    glUseProgram(program_);

    const MeshPtr ball = art::MeshBuilder().Sphere(Vec3(0), 1, 20).Build();
    ballIndices_ = int(ball->indices.size());
    std::array<GLuint, 2> buffers{};
    glGenBuffers(2, buffers.data());
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, long(std::span(ball->vertices).size_bytes()), ball->vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, long(std::span(ball->indices).size_bytes()), ball->indices.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    // The stride steps over the rest of each Vertex; the shader takes only the three floats at its
    // start.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);

    glGenFramebuffers(2, framebuffers_.data());
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffers_[0]);
    Attach(GL_COLOR_ATTACHMENT0, GL_RGBA8, kSamples, size_);
    Attach(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, kSamples, size_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffers_[1]);
    Attach(GL_COLOR_ATTACHMENT0, GL_RGBA8, 0, size_);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
}

void BareLoop::Draw(int triangles) {
    // A zero program marks the first call, whose time therefore includes the setup.
    if (program_ == 0) Prepare();
    const int balls = std::max(1, triangles * 3 / ballIndices_);
    // Follows the surface's aspect ratio: 100 balls on 540 × 960 give sqrt(56.25) = 7.5, so 8
    // columns, and rounding up below gives 13 rows.
    const int columns = int(std::ceil(std::sqrt(float(balls) * float(size_.x) / float(size_.y))));
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffers_[0]);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glUniform2i(glGetUniformLocation(program_, "grid"), columns, (balls + columns - 1) / columns);
    glDrawElementsInstanced(GL_TRIANGLES, ballIndices_, GL_UNSIGNED_INT, nullptr, balls);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffers_[1]);
    // Resolving samples needs equal source and destination rectangles.
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // Waits for the GPU, so that a caller's timing covers the drawing and not just its submission.
    glFinish();
}

}  // namespace game::bench
