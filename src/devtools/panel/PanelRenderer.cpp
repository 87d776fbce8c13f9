/*
 * Turns ImGui's draw lists into OpenGL ES draw calls. The constructor builds the program, the
 * vertex layout and the letters' texture once; Draw then refills the same two buffers for each
 * list and issues one call per visible command. Both keep a SavedState on the stack while they
 * touch OpenGL, so the bindings it noted go back when they return.
 */
#include "devtools/panel/PanelRenderer.h"

#include <GLES3/gl3.h>
#include <imgui.h>

#include "engine/render/Gl.h"

namespace game {
namespace {

/// Puts back what the game's renderer left bound, so that its next frame finds it as it was.
class SavedState {
public:
    SavedState() {
        glGetIntegerv(GL_CURRENT_PROGRAM, &program_);
        glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vertexArray_);
        glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &arrayBuffer_);
        glGetIntegerv(GL_ACTIVE_TEXTURE, &activeTexture_);
        // The query below answers for the active unit alone, and unit 0 is the one the panel draws
        // with. The unit that was active had to be noted before this switch, or it would be lost.
        glActiveTexture(GL_TEXTURE0);
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture_);
        blend_ = glIsEnabled(GL_BLEND);
        depth_ = glIsEnabled(GL_DEPTH_TEST);
        cull_ = glIsEnabled(GL_CULL_FACE);
        glGetIntegerv(GL_BLEND_SRC_RGB, &blend[0]);
        glGetIntegerv(GL_BLEND_DST_RGB, &blend[1]);
        glGetIntegerv(GL_BLEND_SRC_ALPHA, &blend[2]);
        glGetIntegerv(GL_BLEND_DST_ALPHA, &blend[3]);
    }
    ~SavedState() {
        glUseProgram(program_);
        glBindVertexArray(vertexArray_);
        glBindBuffer(GL_ARRAY_BUFFER, arrayBuffer_);
        // Unit 0 is still active here, as the code in between selects no other. Restoring the
        // active unit first could put this texture on the wrong one.
        glBindTexture(GL_TEXTURE_2D, texture_);
        glActiveTexture(activeTexture_);
        Switch(GL_BLEND, blend_);
        Switch(GL_DEPTH_TEST, depth_);
        Switch(GL_CULL_FACE, cull_);
        glBlendFuncSeparate(blend[0], blend[1], blend[2], blend[3]);
        glDisable(GL_SCISSOR_TEST);
    }
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;

private:
    static void Switch(GLenum capability, GLboolean on) { on ? glEnable(capability) : glDisable(capability); }

    GLint program_ = 0, vertexArray_ = 0, arrayBuffer_ = 0, activeTexture_ = 0, texture_ = 0;
    GLboolean blend_ = GL_FALSE, depth_ = GL_FALSE, cull_ = GL_FALSE;
    std::array<GLint, 4> blend{};
};

}  // namespace

PanelRenderer::PanelRenderer() {
    const SavedState saved;
    program_ = gl::LoadProgram("panel");
    screenUniform_ = glGetUniformLocation(program_, "screen");
    // Uniforms are set on the program in use. The sampler keeps reading unit 0 from then on, so
    // Draw does not set it again.
    glUseProgram(program_);
    glUniform1i(glGetUniformLocation(program_, "atlas"), 0);

    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(2, buffers_.data());
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    // The vertex array remembers the index buffer and the source buffer of each attribute, so this
    // is done while it is bound. Draw gets the index buffer back with the vertex array, but has to
    // bind the vertex buffer itself before filling it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
    gl::FloatAttribute(0, 2, sizeof(ImDrawVert), offsetof(ImDrawVert, pos));
    gl::FloatAttribute(1, 2, sizeof(ImDrawVert), offsetof(ImDrawVert, uv));
    // Normalised: a colour byte of 255 reaches the shader as 1.0.
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(ImDrawVert),
                          reinterpret_cast<const void*>(offsetof(ImDrawVert, col)));
    glBindVertexArray(0);

    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    ImGui::GetIO().Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    glGenTextures(1, &atlas_);
    glBindTexture(GL_TEXTURE_2D, atlas_);
    // Only one level is uploaded, and the default minifying filter needs mipmaps, without which
    // the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    ImGui::GetIO().Fonts->SetTexID(reinterpret_cast<ImTextureID>(intptr_t(atlas_)));
}

PanelRenderer::~PanelRenderer() {
    glDeleteTextures(1, &atlas_);
    glDeleteBuffers(2, buffers_.data());
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteProgram(program_);
}

void PanelRenderer::Draw(const ImDrawData& lists, Vec2Int size) {
    if (lists.CmdListsCount == 0) return;
    const SavedState saved;
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque frame stays opaque: a half-transparent pixel
    // over alpha 1 gives 0.5 * 1 + 1 * 0.5 = 1, where the colour's factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
    glUseProgram(program_);
    glUniform2f(screenUniform_, float(size.x), float(size.y));
    glBindVertexArray(vertexArray_);
    glActiveTexture(GL_TEXTURE0);

    // The draw calls below read indices as GL_UNSIGNED_SHORT.
    static_assert(sizeof(ImDrawIdx) == 2);
    for (int n = 0; n < lists.CmdListsCount; ++n) {
        const ImDrawList& list = *lists.CmdLists[n];
        glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(list.VtxBuffer.Size * sizeof(ImDrawVert)), list.VtxBuffer.Data,
                     GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(list.IdxBuffer.Size * sizeof(ImDrawIdx)), list.IdxBuffer.Data,
                     GL_STREAM_DRAW);
        for (const ImDrawCmd& command : list.CmdBuffer) {
            if (command.UserCallback || command.ElemCount == 0) continue;
            const ImVec4 clip = command.ClipRect;
            // Rounded outwards, so partly covered pixels stay, and cut to the screen. OpenGL
            // counts rows from the bottom: in 540 x 960, a clip from (10.6, 20) to (100.2, 50)
            // becomes left 10, right 101 and glScissor(10, 910, 91, 30).
            const int left = std::max(0, int(clip.x)), top = std::max(0, int(clip.y));
            const int right = std::min(size.x, int(std::ceil(clip.z))),
                      bottom = std::min(size.y, int(std::ceil(clip.w)));
            // A clip wholly off the screen would give a negative size, which glScissor rejects,
            // leaving the previous rectangle in force.
            if (right <= left || bottom <= top) continue;
            glScissor(left, size.y - bottom, right - left, bottom - top);
            // Lists built before this renderer existed name no texture: theirs is the letters' atlas too.
            const auto texture = GLuint(reinterpret_cast<intptr_t>(command.GetTexID()));
            glBindTexture(GL_TEXTURE_2D, texture != 0 ? texture : atlas_);
            // Without a base vertex in OpenGL ES 3.0, the lists never offset their vertices.
            glDrawElements(GL_TRIANGLES, GLsizei(command.ElemCount), GL_UNSIGNED_SHORT,
                           reinterpret_cast<const void*>(command.IdxOffset * sizeof(ImDrawIdx)));
        }
    }
}

}  // namespace game
