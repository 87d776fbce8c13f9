#include "engine/render/Font.h"

#include <SDL_ttf.h>

#include <mutex>

namespace engine {
namespace {

constexpr const char* kFontFolder = "/usr/share/fonts/opentype/mplus";
constexpr int kPixelsPerEm = 64;
constexpr int kMargin = int(Font::kFieldReach * kPixelsPerEm);
constexpr float kFar = 1e6f;

/// Turns each cell's own squared distance into the least over all cells, rows first and then columns. Each step of
/// the reach is taken for the whole grid at once, so that the innermost loop runs along a row.
void Spread(std::vector<float>& grid, Vec2Int size) {
    for (int axis = 0; axis < 2; ++axis) {
        const std::vector<float> before = grid;
        const int stride = axis == 0 ? 1 : size.x;
        for (int step = -kMargin; step <= kMargin; ++step) {
            const float cost = float(step * step);
            // Along a row, the cells whose neighbour `step` away is in the grid; along a column, whole rows.
            const int first = axis == 0 ? std::max(0, -step) : 0;
            const int last = axis == 0 ? std::min(size.x, size.x - step) : size.x;
            for (int y = 0; y < size.y; ++y) {
                if (axis == 1 && (y + step < 0 || y + step >= size.y)) continue;
                float* const row = grid.data() + y * size.x;
                const float* const from = before.data() + y * size.x + step * stride;
                for (int x = first; x < last; ++x) row[x] = std::min(row[x], from[x] + cost);
            }
        }
    }
}

}  // namespace

struct Font::Face {
    explicit Face(const std::filesystem::path& file) {
        TTF_Init();
        font = TTF_OpenFont(file.c_str(), kPixelsPerEm);
        if (!font) throw std::runtime_error(fmt::format("cannot open {}: is fonts-mplus installed?", file.string()));
        TTF_SetFontHinting(font, TTF_HINTING_NONE);
    }
    ~Face() {
        TTF_CloseFont(font);
        TTF_Quit();
    }

    TTF_Font* font;
    /// A typeface is read by one thread at a time; letters can be shaped ahead on others.
    std::mutex reading;
};

Font::Font(const char* fileName) : face_(std::make_shared<Face>(std::filesystem::path(kFontFolder) / fileName)) {}

Font& Font::Get(FontWeight weight) {
    static Font black("Mplus1-Black.otf");
    static Font bold("Mplus1-ExtraBold.otf");
    return weight == FontWeight::Black ? black : bold;
}

float Font::Advance(char32_t letter) {
    const auto [entry, isNew] = advances_.try_emplace(letter, 0.0f);
    if (isNew && letter >= ' ') {
        int advance = 0;
        const std::scoped_lock reading(face_->reading);
        TTF_GlyphMetrics32(face_->font, letter, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = float(advance) / kPixelsPerEm;
    }
    return entry->second;
}

Font::Glyph Font::Shape(char32_t letter) const {
    std::unique_lock reading(face_->reading);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture(
        TTF_RenderGlyph32_Blended(face_->font, letter, {255, 255, 255, 255}), SDL_FreeSurface);
    int left = 0, top = 0;
    TTF_GlyphMetrics32(face_->font, letter, &left, nullptr, nullptr, &top, nullptr);
    const int ascent = TTF_FontAscent(face_->font);
    reading.unlock();
    if (!picture) return {};
    const auto coverage = [&](Vec2Int at) {
        if (at.x < 0 || at.y < 0 || at.x >= picture->w || at.y >= picture->h) return 0.0f;
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const char*>(picture->pixels) + at.y * picture->pitch);
        return float(row[at.x] >> 24) / 255;
    };

    Vec2Int first(picture->w, picture->h), last(-1);
    for (int y = 0; y < picture->h; ++y) {
        for (int x = 0; x < picture->w; ++x) {
            if (coverage({x, y}) == 0) continue;
            first = glm::min(first, {x, y});
            last = glm::max(last, {x, y});
        }
    }
    if (last.x < 0) return {};
    first -= kMargin;
    const Vec2Int size = last + kMargin + 1 - first;

    // A partly covered pixel tells how far from its middle the edge runs.
    std::vector<float> toInside, toOutside;
    for (int cell = 0; cell < size.x * size.y; ++cell) {
        const float covered = coverage(first + Vec2Int(cell % size.x, cell / size.x));
        const float squared = (covered - 0.5f) * (covered - 0.5f);
        toInside.push_back(covered == 0 ? kFar : covered < 0.5f ? squared : 0);
        toOutside.push_back(covered == 1 ? kFar : covered > 0.5f ? squared : 0);
    }
    Spread(toInside, size);
    Spread(toOutside, size);

    Glyph glyph{Bitmap(size)};
    for (size_t cell = 0; cell < toInside.size(); ++cell) {
        const float outside = std::sqrt(toInside[cell]) - std::sqrt(toOutside[cell]);
        glyph.field.pixels[cell].fill(
            uint8_t(std::lround(255 * std::clamp(0.5f - outside / (2 * kMargin), 0.0f, 1.0f))));
    }
    // The picture starts at the pen, or further left or higher when the letter reaches there.
    const Vec2 topLeft(first.x + std::min(left, 0), std::max(ascent, top) - first.y);
    glyph.rect = {(topLeft - Vec2(0, size.y)) / float(kPixelsPerEm), (topLeft + Vec2(size.x, 0)) / float(kPixelsPerEm)};
    return glyph;
}

}  // namespace engine
