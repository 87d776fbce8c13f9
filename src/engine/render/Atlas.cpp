/*
 * Packs letters, glyphs and icons into one OpenGL texture and remembers where each lies. A lookup
 * first tries its map, then a result prepared on another thread, and only then makes the picture
 * itself; `Store` uploads it. `Store` fills the texture in shelves from the top, and when the
 * space runs out it grows the texture or clears the atlas. Both make earlier regions invalid, so
 * `beforeRestart_` runs first. The prepared results are shared by the whole process and can be
 * requested before an atlas exists.
 */
#include "engine/render/Atlas.h"

#include <GLES3/gl3.h>
#include <SDL_image.h>

#include <future>

#include "engine/assets/Assets.h"

namespace engine {
namespace {

/// It starts at a quarter of its largest size, which holds what a screen or two show, and grows once when that is
/// full: a texture of the largest size takes the software driver as long as the rest of a start to make.
constexpr int kFirstSide = 1024;
constexpr int kLargestSide = 2048;

/// Icons are kept at these sizes, so that a growing one is not rasterised anew each frame.
constexpr std::array kSpriteSizes{32, 48, 64, 96, 128, 192, 256, 384, 512};

// Picks the first kept size that is not smaller: 50 gives 64. Searching only up to the last entry
// makes that entry the answer for anything larger, so 600 gives 512.
int SideFor(float pixels) {
    return *std::lower_bound(kSpriteSizes.begin(), kSpriteSizes.end() - 1, pixels);
}

/// With a clear border, so that neighbours in the atlas never bleed in.
Bitmap Rasterise(const std::string& name, int side) {
    // Checked before the name becomes part of a path, so separators and dots never reach
    // `ReadText`.
    const bool isPlainName = std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
    const auto svg = isPlainName ? Assets::ReadText("icons/" + name + ".svg") : std::nullopt;
    SDL_RWops* const source = svg ? SDL_RWFromConstMem(svg->data(), int(svg->size())) : nullptr;
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture(
        source ? IMG_LoadSizedSVG_RW(source, side, side) : nullptr, SDL_FreeSurface);
    // The stream reads straight from the memory of `svg`, so it is closed while that text still
    // exists.
    if (source) SDL_RWclose(source);
    if (!picture) {
        Log::Error("There is no icon \"{}\"", name);
        return Bitmap();
    }

    Bitmap bitmap({picture->w + 2, picture->h + 2});
    for (int y = 0; y < picture->h; ++y) {
        const uint8_t* rgba = static_cast<const uint8_t*>(picture->pixels) + y * picture->pitch;
        for (int x = 0; x < picture->w; ++x, rgba += 4) {
            // Colour is multiplied by alpha, so that filtering between texels does not bring in
            // the colour of transparent ones: 200 at alpha 128 is stored as 100.
            const auto premultiplied = [&](int channel) { return uint8_t(rgba[channel] * rgba[3] / 255); };
            bitmap.At(x + 1, y + 1) = {premultiplied(0), premultiplied(1), premultiplied(2), rgba[3]};
        }
    }
    return bitmap;
}

/// Icons being rasterised on other threads, by size and name.
std::map<std::pair<int, std::string>, std::future<Bitmap>>& Ahead() {
    static std::map<std::pair<int, std::string>, std::future<Bitmap>> ahead;
    return ahead;
}

/// Letters being shaped on other threads, by weight and letter.
std::map<std::pair<FontWeight, char32_t>, std::future<Font::Glyph>>& LettersAhead() {
    static std::map<std::pair<FontWeight, char32_t>, std::future<Font::Glyph>> ahead;
    return ahead;
}

/// Glyphs of shaped texts being drawn on other threads, by weight, face and glyph.
std::map<std::tuple<FontWeight, int, uint32_t>, std::future<Font::Glyph>>& GlyphsAhead() {
    static std::map<std::tuple<FontWeight, int, uint32_t>, std::future<Font::Glyph>> ahead;
    return ahead;
}

}  // namespace

// The callback is not called during construction, as the white square fits an empty texture.
Atlas::Atlas(Action beforeRestart) : beforeRestart_(std::move(beforeRestart)) {
    MakeTexture(kFirstSide);
    Restart();
}

// Leaves the new texture bound, which the copy in `Grow` relies on. The storage is immutable, so a
// larger atlas needs a new texture.
void Atlas::MakeTexture(int side) {
    side_ = side;
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, side, side);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Atlas::Grow() {
    // Must come first: whatever is drawn here still needs the old texture and the old coordinates.
    beforeRestart_();
    const unsigned old = texture_;
    const int oldSide = side_;
    MakeTexture(2 * oldSide);
    GLint drawn = 0;
    // The caller may be in the middle of drawing, so its read framebuffer is remembered and bound
    // again below.
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &drawn);
    GLuint reader = 0;
    glGenFramebuffers(1, &reader);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, reader);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, old, 0);
    // The pixels keep their places, so `pen_` and the shelf stay valid.
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, oldSide, oldSide);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(drawn));
    glDeleteFramebuffers(1, &reader);
    glDeleteTextures(1, &old);

    // Coordinates are fractions of the side, so they halve: pixel 512 was at 0.5 of 1024 and is at
    // 0.25 of 2048.
    const float scale = float(oldSide) / float(side_);
    const auto shrink = [scale](Region& region) { region.uv = {region.uv.min * scale, region.uv.max * scale}; };
    for (auto& [letter, region] : letters_) shrink(region);
    for (auto& [glyph, region] : glyphs_) shrink(region);
    for (auto& [sprite, region] : sprites_) shrink(region);
    white_ *= scale;
}

// Forgets all regions without wiping the texture; later uploads overwrite the old pixels.
void Atlas::Restart() {
    letters_.clear();
    glyphs_.clear();
    sprites_.clear();
    pen_ = Vec2Int(0);
    shelfHeight_ = 0;
    Bitmap white({4, 4});
    std::ranges::fill(white.pixels, Bitmap::Pixel{255, 255, 255, 255});
    // The centre of a 4 by 4 square has white on all sides, so linear filtering still reads pure
    // white.
    white_ = Store(white).Center();
}

Rect Atlas::Store(const Bitmap& bitmap) {
    if (bitmap.pixels.empty()) return {};
    // Starts a new shelf below the tallest picture of the current one. At side 1024, a picture 66
    // wide does not fit at x 1000 and goes to x 0.
    if (pen_.x + bitmap.size.x > side_) pen_ = {0, pen_.y + std::exchange(shelfHeight_, 0)};
    if (pen_.y + bitmap.size.y > side_ && side_ < kLargestSide) Grow();
    // Tested again, as `Grow` has changed `side_`. When the largest texture is full too,
    // everything is dropped, and the picture lands beside the new white square.
    if (pen_.y + bitmap.size.y > side_) {
        beforeRestart_();
        Restart();
    }
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexSubImage2D(GL_TEXTURE_2D, 0, pen_.x, pen_.y, bitmap.size.x, bitmap.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
    const Rect uv{Vec2(pen_) / float(side_), Vec2(pen_ + bitmap.size) / float(side_)};
    pen_.x += bitmap.size.x;
    shelfHeight_ = std::max(shelfHeight_, bitmap.size.y);
    return uv;
}

Atlas::Region Atlas::Letter(FontWeight weight, char32_t letter) {
    if (const auto found = letters_.find({weight, letter}); found != letters_.end()) return found->second;
    auto ahead = LettersAhead().extract({weight, letter});
    // `get` waits if the other thread has not finished yet.
    const Font::Glyph glyph = ahead ? ahead.mapped().get() : Font::Get(weight).Shape(letter);
    // `Store` comes before the map entry and the inset, because it may clear the maps or change
    // `side_`.
    const Rect uv = Store(glyph.field);
    // Half a texel is cut from each edge, so that filtering stays inside the picture. An empty
    // result turns inside out and still counts as empty.
    const Region region{uv.Grown(-0.5f / float(side_)), glyph.rect};
    return letters_[{weight, letter}] = region;
}

Atlas::Region Atlas::Glyph(FontWeight weight, int face, uint32_t glyph) {
    // The face is part of the key because a glyph number has meaning only within its own face.
    const std::tuple key{weight, face, glyph};
    if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
    auto ahead = GlyphsAhead().extract(key);
    const Font::Glyph shape = ahead ? ahead.mapped().get() : Font::Get(weight).ShapeGlyph(face, glyph);
    const Rect uv = Store(shape.field);
    return glyphs_[key] = {uv.Grown(-0.5f / float(side_)), shape.rect};
}

Atlas::Region Atlas::Sprite(const std::string& name, float pixels) {
    const int side = SideFor(pixels);
    if (const auto found = sprites_.find({side, name}); found != sprites_.end()) return found->second;
    auto ahead = Ahead().extract({side, name});
    const Bitmap bitmap = ahead ? ahead.mapped().get() : Rasterise(name, side);
    const Rect uv = Store(bitmap);
    // Cuts off the clear border, which the size leaves out as well. A missing icon is remembered
    // like any other, so its error is not logged again each frame.
    const Region region{uv.Grown(-1.0f / float(side_)), {Vec2(0), glm::max(bitmap.size - 2, 1)}};
    return sprites_[{side, name}] = region;
}

void Atlas::Prepare(const std::string& name, float pixels) {
    const int side = SideFor(pixels);
    // Requests are matched by kept size, so 50 and 60 pixels share one job at 64.
    if (!Ahead().contains({side, name}))
        Ahead().emplace(std::pair{side, name}, std::async(std::launch::async, Rasterise, name, side));
}

void Atlas::PrepareLetter(FontWeight weight, char32_t letter) {
    if (!LettersAhead().contains({weight, letter})) {
        // Captured by value, since the job can outlive this call.
        LettersAhead().emplace(std::pair{weight, letter}, std::async(std::launch::async, [weight, letter] {
                                   return Font::Get(weight).Shape(letter);
                               }));
    }
}

}  // namespace engine

namespace engine {

void Atlas::PrepareGlyph(FontWeight weight, int face, uint32_t glyph) {
    // The same key as in `Glyph`, which is how the finished result is found there.
    const std::tuple key{weight, face, glyph};
    if (!GlyphsAhead().contains(key)) {
        GlyphsAhead().emplace(key, std::async(std::launch::async, [weight, face, glyph] {
                                  return Font::Get(weight).ShapeGlyph(face, glyph);
                              }));
    }
}

}  // namespace engine
