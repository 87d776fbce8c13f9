#include "engine/render/Atlas.h"

#include <GLES3/gl3.h>
#include <SDL_image.h>

#include "engine/assets/Assets.h"

namespace engine {
namespace {

constexpr int kSide = 2048;

/// Icons are kept at these sizes, so that a growing one is not rasterised anew each frame.
constexpr std::array kSpriteSizes{32, 48, 64, 96, 128, 192, 256, 384, 512};

/// With a clear border, so that neighbours in the atlas never bleed in.
Bitmap Rasterise(const std::string& name, int side) {
    const bool isPlainName = std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
    const auto svg = isPlainName ? Assets::ReadText("icons/" + name + ".svg") : std::nullopt;
    SDL_RWops* const source = svg ? SDL_RWFromConstMem(svg->data(), int(svg->size())) : nullptr;
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture(
        source ? IMG_LoadSizedSVG_RW(source, side, side) : nullptr, SDL_FreeSurface);
    if (source) SDL_RWclose(source);
    if (!picture) {
        Log::Error("There is no icon \"{}\"", name);
        return Bitmap();
    }

    Bitmap bitmap({picture->w + 2, picture->h + 2});
    for (int y = 0; y < picture->h; ++y) {
        const uint8_t* rgba = static_cast<const uint8_t*>(picture->pixels) + y * picture->pitch;
        for (int x = 0; x < picture->w; ++x, rgba += 4) {
            const auto premultiplied = [&](int channel) { return uint8_t(rgba[channel] * rgba[3] / 255); };
            bitmap.At(x + 1, y + 1) = {premultiplied(0), premultiplied(1), premultiplied(2), rgba[3]};
        }
    }
    return bitmap;
}

}  // namespace

Atlas::Atlas(Action beforeRestart) : beforeRestart_(std::move(beforeRestart)) {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, kSide, kSide);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    Restart();
}

void Atlas::Restart() {
    letters_.clear();
    sprites_.clear();
    pen_ = Vec2Int(0);
    shelfHeight_ = 0;
    Bitmap white({4, 4});
    std::ranges::fill(white.pixels, Bitmap::Pixel{255, 255, 255, 255});
    white_ = Store(white).Center();
}

Rect Atlas::Store(const Bitmap& bitmap) {
    if (bitmap.pixels.empty()) return {};
    if (pen_.x + bitmap.size.x > kSide) pen_ = {0, pen_.y + std::exchange(shelfHeight_, 0)};
    if (pen_.y + bitmap.size.y > kSide) {
        beforeRestart_();
        Restart();
    }
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexSubImage2D(GL_TEXTURE_2D, 0, pen_.x, pen_.y, bitmap.size.x, bitmap.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
    const Rect uv{Vec2(pen_) / float(kSide), Vec2(pen_ + bitmap.size) / float(kSide)};
    pen_.x += bitmap.size.x;
    shelfHeight_ = std::max(shelfHeight_, bitmap.size.y);
    return uv;
}

Atlas::Region Atlas::Letter(FontWeight weight, char32_t letter) {
    if (const auto found = letters_.find({weight, letter}); found != letters_.end()) return found->second;
    const Font::Glyph glyph = Font::Get(weight).Shape(letter);
    const Region region{Store(glyph.field).Grown(-0.5f / kSide), glyph.rect};
    return letters_[{weight, letter}] = region;
}

Atlas::Region Atlas::Sprite(const std::string& name, float pixels) {
    const int side = *std::lower_bound(kSpriteSizes.begin(), kSpriteSizes.end() - 1, pixels);
    if (const auto found = sprites_.find({side, name}); found != sprites_.end()) return found->second;
    const Bitmap bitmap = Rasterise(name, side);
    const Region region{Store(bitmap).Grown(-1.0f / kSide), {Vec2(0), glm::max(bitmap.size - 2, 1)}};
    return sprites_[{side, name}] = region;
}

}  // namespace engine
