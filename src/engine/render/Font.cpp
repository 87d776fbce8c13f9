#include "engine/render/Font.h"

#include <SDL_ttf.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ot.h>
#include <hb.h>

#include <atomic>
#include <mutex>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr const char* kFontFolder = "/usr/share/fonts/opentype/mplus";
constexpr int kPixelsPerEm = 64;
constexpr int kMargin = int(Font::kFieldReach * kPixelsPerEm);
constexpr float kFar = 1e6f;
/// Shaping works in these units to the em.
constexpr int kShapingScale = 1 << 16;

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

/// The distance field of a picture of the letter's coverage, whose top left pixel lies at `origin` from the pen, in
/// pixels, y up.
template <typename Coverage>
Font::Glyph FieldOf(Vec2Int pictureSize, Vec2Int origin, const Coverage& coverage) {
    Vec2Int first = pictureSize, last(-1);
    for (int y = 0; y < pictureSize.y; ++y) {
        for (int x = 0; x < pictureSize.x; ++x) {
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

    Font::Glyph glyph{Bitmap(size)};
    for (size_t cell = 0; cell < toInside.size(); ++cell) {
        const float outside = std::sqrt(toInside[cell]) - std::sqrt(toOutside[cell]);
        glyph.field.pixels[cell].fill(
            uint8_t(std::lround(255 * std::clamp(0.5f - outside / (2 * kMargin), 0.0f, 1.0f))));
    }
    const Vec2 topLeft(origin.x + first.x, origin.y - first.y);
    glyph.rect = {(topLeft - Vec2(0, size.y)) / float(kPixelsPerEm), (topLeft + Vec2(size.x, 0)) / float(kPixelsPerEm)};
    return glyph;
}

/// A face of the chain behind the typeface. The typeface itself is the first, in its own weight; the others come in
/// one weight for both, and each is tried only for the letters of its scripts.
struct ChainEntry {
    const char* folder;
    const char* file;
    /// Within a collection.
    int index;
    std::vector<std::pair<char32_t, char32_t>> ranges;
};

const std::vector<ChainEntry>& Chain() {
    static const std::vector<ChainEntry> chain{
        {kFontFolder, nullptr, 0, {{0, 0x10FFFF}}},
        // Latin beyond the typeface's, Greek and Cyrillic.
        {"/usr/share/fonts/truetype/noto",
         "NotoSans-Bold.ttf",
         0,
         {{0x0080, 0x052F}, {0x1C80, 0x1C8F}, {0x1D00, 0x1FFF}, {0x2000, 0x20CF}, {0x2DE0, 0x2DFF}, {0xA640, 0xA69F}}},
        {"/usr/share/fonts/truetype/noto",
         "NotoSansArabic-Bold.ttf",
         0,
         {{0x0600, 0x06FF}, {0x0750, 0x077F}, {0x08A0, 0x08FF}, {0xFB50, 0xFDFF}, {0xFE70, 0xFEFF}}},
        {"/usr/share/fonts/truetype/noto", "NotoSansHebrew-Bold.ttf", 0, {{0x0590, 0x05FF}, {0xFB1D, 0xFB4F}}},
        {"/usr/share/fonts/truetype/noto",
         "NotoSansDevanagari-Bold.ttf",
         0,
         {{0x0900, 0x097F}, {0x1CD0, 0x1CFF}, {0xA8E0, 0xA8FF}, {0x200C, 0x200D}}},
        {"/usr/share/fonts/truetype/noto", "NotoSansThai-Bold.ttf", 0, {{0x0E00, 0x0E7F}}},
        // The second face of the collection is the Korean one: Hangul, and the Han letters that the typeface lacks.
        {"/usr/share/fonts/opentype/noto",
         "NotoSansCJK-Bold.ttc",
         1,
         {{0x1100, 0x11FF}, {0x2E80, 0x9FFF}, {0xA960, 0xA97F}, {0xAC00, 0xD7FF}, {0xF900, 0xFAFF}, {0xFF00, 0xFFEF}}},
    };
    return chain;
}

const char* FileOf(FontWeight weight) {
    return weight == FontWeight::Black ? "Mplus1-Black.otf" : "Mplus1-ExtraBold.otf";
}

/// One face of the chain, open for shaping and for drawing its glyphs.
struct ChainFace {
    ~ChainFace() {
        if (shaper) hb_font_destroy(shaper);
        if (drawer) FT_Done_Face(drawer);
    }
    hb_font_t* shaper = nullptr;
    FT_Face drawer = nullptr;
};

/// The chain's faces are opened, shaped with and drawn from by one thread at a time.
std::mutex& ChainReading() {
    static std::mutex reading;
    return reading;
}

/// Opens the face at its first use; empty when it is not installed. Called with `ChainReading` held.
const ChainFace& OpenFace(FontWeight weight, int face) {
    static FT_Library library = [] {
        FT_Library opened = nullptr;
        if (FT_Init_FreeType(&opened) != 0) Log::Error("The glyphs of other scripts cannot be drawn");
        return opened;
    }();
    static std::map<std::pair<FontWeight, int>, ChainFace> opened;
    const auto [entry, isNew] = opened.try_emplace({face == 0 ? weight : FontWeight::Black, face});
    if (!isNew || !library) return entry->second;

    const ChainEntry& source = Chain().at(size_t(face));
    const std::string path = (std::filesystem::path(source.folder) / (source.file ? source.file : FileOf(weight)));
    ChainFace& opening = entry->second;
    hb_blob_t* const blob = hb_blob_create_from_file_or_fail(path.c_str());
    if (!blob || FT_New_Face(library, path.c_str(), source.index, &opening.drawer) != 0) {
        Log::Error("Cannot open {}: are fonts-noto-core and fonts-noto-cjk installed?", path);
        if (blob) hb_blob_destroy(blob);
        opening.drawer = nullptr;
        return opening;
    }
    FT_Set_Pixel_Sizes(opening.drawer, 0, kPixelsPerEm);
    hb_face_t* const shapes = hb_face_create(blob, unsigned(source.index));
    opening.shaper = hb_font_create(shapes);
    hb_ot_font_set_funcs(opening.shaper);
    hb_face_destroy(shapes);
    hb_blob_destroy(blob);
    hb_font_set_scale(opening.shaper, kShapingScale, kShapingScale);
    return opening;
}

bool IsJoinedScript(hb_script_t script) {
    constexpr std::array kJoined{HB_SCRIPT_ARABIC,  HB_SCRIPT_SYRIAC,     HB_SCRIPT_MONGOLIAN, HB_SCRIPT_NKO,
                                 HB_SCRIPT_MANDAIC, HB_SCRIPT_DEVANAGARI, HB_SCRIPT_BENGALI,   HB_SCRIPT_GURMUKHI};
    return std::ranges::find(kJoined, script) != kJoined.end();
}

std::atomic<int64_t> missingLetters{0};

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

Font::Font(FontWeight weight, const char* fileName)
    : weight_(weight), face_(std::make_shared<Face>(std::filesystem::path(kFontFolder) / fileName)) {}

Font& Font::Get(FontWeight weight) {
    static Font black(FontWeight::Black, FileOf(FontWeight::Black));
    static Font bold(FontWeight::Bold, FileOf(FontWeight::Bold));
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
    // The picture starts at the pen, or further left or higher when the letter reaches there.
    return FieldOf({picture->w, picture->h}, {std::min(left, 0), std::max(ascent, top)}, [&](Vec2Int at) {
        if (at.x < 0 || at.y < 0 || at.x >= picture->w || at.y >= picture->h) return 0.0f;
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const char*>(picture->pixels) + at.y * picture->pitch);
        return float(row[at.x] >> 24) / 255;
    });
}

bool Font::DrawsPlainly(char32_t letter) {
    if (letter < 0x80) return true;
    const auto [entry, isNew] = plain_.try_emplace(letter, false);
    if (isNew) {
        hb_unicode_funcs_t* const unicode = hb_unicode_funcs_get_default();
        const hb_unicode_general_category_t category = hb_unicode_general_category(unicode, letter);
        // Marks sit on the letter before them, and the invisible marks of direction and joining act on their
        // neighbours: either asks for shaping.
        const bool actsOnNeighbours = category == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK ||
                                      category == HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK ||
                                      category == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK ||
                                      category == HB_UNICODE_GENERAL_CATEGORY_FORMAT;
        const bool runsRightToLeft =
            hb_script_get_horizontal_direction(hb_unicode_script(unicode, letter)) == HB_DIRECTION_RTL;
        const std::scoped_lock reading(face_->reading);
        entry->second = !actsOnNeighbours && !runsRightToLeft && TTF_GlyphIsProvided32(face_->font, letter);
    }
    return entry->second;
}

int Font::FaceFor(char32_t letter) {
    const auto [entry, isNew] = faces_.try_emplace(letter, -1);
    if (!isNew) return entry->second;
    {
        const std::scoped_lock reading(face_->reading);
        if (TTF_GlyphIsProvided32(face_->font, letter)) return entry->second = 0;
    }
    const std::scoped_lock reading(ChainReading());
    for (int face = 1; face < int(Chain().size()); ++face) {
        const auto& ranges = Chain()[size_t(face)].ranges;
        if (std::ranges::none_of(ranges,
                                 [&](const auto& range) { return letter >= range.first && letter <= range.second; }))
            continue;
        hb_codepoint_t glyph = 0;
        const ChainFace& opened = OpenFace(weight_, face);
        if (opened.shaper && hb_font_get_nominal_glyph(opened.shaper, letter, &glyph)) return entry->second = face;
    }
    return entry->second;
}

Font::ShapedRun Font::ShapeRun(int face, std::u32string_view text, size_t begin, size_t length, bool rightToLeft) {
    const std::scoped_lock reading(ChainReading());
    const ChainFace& opened = OpenFace(weight_, face);
    if (!opened.shaper) return {};
    hb_buffer_t* const buffer = hb_buffer_create();
    hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.data()), int(text.size()), unsigned(begin),
                        int(length));
    hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(opened.shaper, buffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* const infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* const positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    ShapedRun run{.joined = IsJoinedScript(hb_buffer_get_script(buffer))};
    for (unsigned i = 0; i < count; ++i) {
        run.glyphs.push_back({
            .glyph = infos[i].codepoint,
            .cluster = uint32_t(infos[i].cluster - begin),
            .advance = float(positions[i].x_advance) / kShapingScale,
            .offset = Vec2(positions[i].x_offset, positions[i].y_offset) / float(kShapingScale),
        });
    }
    hb_buffer_destroy(buffer);
    return run;
}

Font::Glyph Font::ShapeGlyph(int face, uint32_t glyph) const {
    std::unique_lock reading(ChainReading());
    const ChainFace& opened = OpenFace(weight_, face);
    if (!opened.drawer || FT_Load_Glyph(opened.drawer, glyph, FT_LOAD_NO_HINTING | FT_LOAD_RENDER) != 0) return {};
    const FT_GlyphSlot slot = opened.drawer->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    const Vec2Int size(int(bitmap.width), int(bitmap.rows));
    std::vector<uint8_t> coverage(size_t(size.x * size.y));
    for (int y = 0; y < size.y; ++y) {
        const uint8_t* const row = bitmap.buffer + std::ptrdiff_t(y) * bitmap.pitch;
        std::copy(row, row + size.x, coverage.begin() + std::ptrdiff_t(y) * size.x);
    }
    const Vec2Int origin(slot->bitmap_left, slot->bitmap_top);
    reading.unlock();
    return FieldOf(size, origin, [&](Vec2Int at) {
        if (at.x < 0 || at.y < 0 || at.x >= size.x || at.y >= size.y) return 0.0f;
        return float(coverage[size_t(at.y * size.x + at.x)]) / 255;
    });
}

int64_t Font::MissingLetters() {
    return missingLetters.load();
}

void Font::CountMissingLetter() {
    ++missingLetters;
}

}  // namespace engine
