#include "engine/render/Gl.h"

#include <GLES3/gl3.h>

#include <unistd.h>

#include <cstring>
#include <fstream>
#include <thread>

#include "engine/assets/Assets.h"

namespace engine::gl {
namespace {

/// A kept program is larger than this only if the file is not one.
constexpr size_t kLargestKeptProgram = 8 << 20;

std::filesystem::path& KeptPrograms() {
    static std::filesystem::path folder;
    return folder;
}

uint64_t Fnv1a(std::string_view text, uint64_t hash = 0xcbf29ce484222325) {
    for (const char c : text) hash = (hash ^ uint8_t(c)) * 0x100000001b3;
    return hash;
}

std::string DriverName() {
    std::string name;
    for (const GLenum part : {GL_VENDOR, GL_RENDERER, GL_VERSION, GL_SHADING_LANGUAGE_VERSION}) {
        if (const auto* text = reinterpret_cast<const char*>(glGetString(part))) name.append(text).push_back('\n');
    }
    return name;
}

bool IsLinked(GLuint program) {
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    return linked != 0;
}

/// What the driver made of those sources at an earlier start; false when there is none it still takes.
bool LoadKept(GLuint program, const std::filesystem::path& file) {
    const std::optional<std::string> kept = ReadFile(file);
    if (!kept || kept->size() <= sizeof(GLenum) || kept->size() > kLargestKeptProgram) return false;
    GLenum format = 0;
    std::memcpy(&format, kept->data(), sizeof format);
    glProgramBinary(program, format, kept->data() + sizeof format, GLsizei(kept->size() - sizeof format));
    return IsLinked(program);
}

/// Written whole or not at all, so that a start that is killed meanwhile leaves nothing half written.
void Keep(GLuint program, const std::filesystem::path& file) {
    GLint length = 0;
    glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
    if (length <= 0 || size_t(length) > kLargestKeptProgram) return;
    std::string kept(sizeof(GLenum) + size_t(length), '\0');
    GLenum format = 0;
    glGetProgramBinary(program, length, nullptr, &format, kept.data() + sizeof format);
    std::memcpy(kept.data(), &format, sizeof format);
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    // Each thread of each process writes its own part, as two contexts may keep the same program at once.
    const std::filesystem::path part =
        file.string() + fmt::format(".{}.{}", getpid(), std::hash<std::thread::id>()(std::this_thread::get_id()));
    std::ofstream out(part, std::ios::binary);
    out.write(kept.data(), std::streamsize(kept.size()));
    out.close();
    if (out) std::filesystem::rename(part, file, error);
    if (!out || error) std::filesystem::remove(part, error);
}

}  // namespace

void KeepProgramsIn(std::filesystem::path folder) {
    KeptPrograms() = std::move(folder);
}

unsigned LoadProgram(std::string_view name, std::string_view defines) {
    std::array<std::string, 2> sources;
    for (const auto& [source, ending] : {std::pair{&sources[0], "vert"}, std::pair{&sources[1], "frag"}}) {
        const std::string file = fmt::format("shaders/{}.{}", name, ending);
        const std::optional<std::string> body = Assets::ReadText(file);
        if (!body) throw std::runtime_error(fmt::format("cannot read {}", Assets::Path(file).string()));
        *source = fmt::format("#version 300 es\nprecision highp float;\n{}\n{}", defines, *body);
    }
    const GLuint program = glCreateProgram();
    // Compiling is most of what a start spends on its shaders; a driver that can hand back what it compiled is asked
    // for it, and given it again at the next start in place of the sources.
    GLint formats = 0;
    glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
    std::optional<std::filesystem::path> kept;
    if (formats > 0 && !KeptPrograms().empty()) {
        const uint64_t hash = Fnv1a(sources[1], Fnv1a(sources[0], Fnv1a(DriverName())));
        kept = KeptPrograms() / fmt::format("{}-{:016x}.bin", name, hash);
        if (LoadKept(program, *kept)) return program;
        glProgramParameteri(program, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
    }

    std::array<char, 512> complaint{};
    for (const auto& [kind, source] : {std::pair{GL_VERTEX_SHADER, &sources[0]}, {GL_FRAGMENT_SHADER, &sources[1]}}) {
        const char* text = source->c_str();
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &text, nullptr);
        glCompileShader(shader);
        if (!complaint[0]) glGetShaderInfoLog(shader, complaint.size(), nullptr, complaint.data());
        glAttachShader(program, shader);
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    if (!IsLinked(program)) {
        throw std::runtime_error(fmt::format("cannot build the shader \"{}\": {}", name, complaint.data()));
    }
    if (kept) Keep(program, *kept);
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
    // A texture, not a renderbuffer: the driver keeps what a renderbuffer is drawn through with the renderbuffer
    // itself, which one context would then take from another that draws into it too.
    glGenTextures(1, &depthbuffer_);
    glBindTexture(GL_TEXTURE_2D, depthbuffer_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT24, size.x, size.y);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depthbuffer_, 0);
}

Surface::~Surface() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &texture_);
    glDeleteTextures(1, &depthbuffer_);
}

Framebuffer::Framebuffer() {
    glGenFramebuffers(1, &id_);
}

Framebuffer::~Framebuffer() {
    glDeleteFramebuffers(1, &id_);
}

void Framebuffer::Bind(const Surface& surface) {
    glBindFramebuffer(GL_FRAMEBUFFER, id_);
    // Attached at every use: a surface made again may have the names of one that died in between.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, surface.texture_, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, surface.depthbuffer_, 0);
    glViewport(0, 0, surface.size_.x, surface.size_.y);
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
