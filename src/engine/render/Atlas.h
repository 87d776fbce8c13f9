#pragma once

#include "engine/base/Log.h"
#include "engine/render/Font.h"

namespace engine {

/// The one texture that the interface is drawn from: letters, and icons rasterised at about the size they are shown.
/// It fills on demand and starts afresh when it is full.
class Atlas {
public:
    struct Region {
        /// Texture coordinates; `min` is the picture's top left. Empty when there is nothing to draw.
        Rect uv;
        /// A letter's place in ems, or an icon's size in pixels.
        Rect rect;
    };

    /// `beforeRestart` must draw whatever still uses the regions handed out so far.
    explicit Atlas(Action beforeRestart);

    unsigned Texture() const { return texture_; }
    /// A point that is opaque white, for plain shapes.
    Vec2 White() const { return white_; }
    Region Letter(FontWeight weight, char32_t letter);
    /// A glyph of a shaped text, from a face of the font's chain.
    Region Glyph(FontWeight weight, int face, uint32_t glyph);
    Region Sprite(const std::string& name, float pixels);
    /// Starts rasterising an icon on another thread, at the size that `pixels` across comes to, for a frame still to
    /// come; the first atlas to ask for it there takes it. Only the game's thread calls this.
    static void Prepare(const std::string& name, float pixels);
    /// As `Prepare`, for a letter.
    static void PrepareLetter(FontWeight weight, char32_t letter);
    /// As `Prepare`, for a glyph of a shaped text.
    static void PrepareGlyph(FontWeight weight, int face, uint32_t glyph);

private:
    void MakeTexture(int side);
    /// Copies what it holds into a texture of twice the side, where the regions handed out so far no longer hold.
    void Grow();
    void Restart();
    Rect Store(const Bitmap& bitmap);

    Action beforeRestart_;
    unsigned texture_ = 0;
    int side_ = 0;
    Vec2 white_{0};
    Vec2Int pen_{0};
    int shelfHeight_ = 0;
    std::map<std::pair<FontWeight, char32_t>, Region> letters_;
    std::map<std::tuple<FontWeight, int, uint32_t>, Region> glyphs_;
    std::map<std::pair<int, std::string>, Region> sprites_;
};

}  // namespace engine
