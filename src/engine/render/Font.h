#pragma once

#include "engine/render/Bitmap.h"
#include "engine/ui/TextBlock.h"

namespace engine {

/// A typeface: the letters' measures in ems, and their shapes as distance fields, which stay sharp at any size and
/// give outlines for free. Behind it stands a chain of faces for the scripts that it lacks, each opened only when a
/// text first needs one of its letters; a text with such letters, or with any that join, carry marks or run right to
/// left, is shaped into glyphs of the chain's faces.
class Font {
public:
    static constexpr float kLineHeight = 1.22f;
    static constexpr float kCapHeight = 0.73f;
    /// The side of an inline icon.
    static constexpr float kSpriteSize = 1.15f;
    /// A field's alpha is a half on the letter's edge and falls to 0 this far outside it.
    static constexpr float kFieldReach = 0.1875f;

    struct Glyph {
        Bitmap field;
        /// Where the field lies, from the pen on the baseline, y up.
        Rect rect;
    };

    /// One glyph of a shaped run, in ems.
    struct Placed {
        uint32_t glyph = 0;
        /// The run's letter that its cluster begins with.
        uint32_t cluster = 0;
        float advance = 0;
        Vec2 offset{0};
    };

    struct ShapedRun {
        /// Left to right, whatever the direction of the letters.
        std::vector<Placed> glyphs;
        /// The script joins its letters, as Arabic's strokes and Devanagari's headline do, so no gap may open
        /// between them.
        bool joined = false;
    };

    /// Throws when the typeface is not installed.
    static Font& Get(FontWeight weight);

    float Advance(char32_t letter);
    Glyph Shape(char32_t letter) const;

    /// Whether the typeface draws the letter as it stands, one glyph after the other as today: it has the letter,
    /// which is no mark and belongs to no script that runs right to left.
    bool DrawsPlainly(char32_t letter);
    /// The first face of the chain that has the letter, 0 being the typeface itself; -1 when none has it.
    int FaceFor(char32_t letter);
    /// Shapes `length` letters of `text` from `begin` in one face and one direction; the letters around them are
    /// the context that decides how the first and last join.
    ShapedRun ShapeRun(int face, std::u32string_view text, size_t begin, size_t length, bool rightToLeft);
    /// A glyph of the chain's face, as `Shape` makes a letter's.
    Glyph ShapeGlyph(int face, uint32_t glyph) const;

    /// How many letters that no face of the chain has were laid out, which are drawn as boxes.
    static int64_t MissingLetters();
    static void CountMissingLetter();

private:
    struct Face;
    explicit Font(FontWeight weight, const char* fileName);

    FontWeight weight_;
    std::shared_ptr<Face> face_;
    std::unordered_map<char32_t, float> advances_;
    std::unordered_map<char32_t, bool> plain_;
    std::unordered_map<char32_t, int> faces_;
};

}  // namespace engine
