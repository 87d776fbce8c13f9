#pragma once

#include "engine/render/Bitmap.h"
#include "engine/ui/TextBlock.h"

namespace engine {

/// A typeface: the letters' measures in ems, and their shapes as distance fields, which stay sharp at any size and
/// give outlines for free.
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

    /// Throws when the typeface is not installed.
    static Font& Get(FontWeight weight);

    float Advance(char32_t letter);
    Glyph Shape(char32_t letter) const;

private:
    struct Face;
    explicit Font(const char* fileName);

    std::shared_ptr<Face> face_;
    std::unordered_map<char32_t, float> advances_;
};

}  // namespace engine
