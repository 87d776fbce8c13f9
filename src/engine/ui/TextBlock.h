#pragma once

#include "engine/base/Math.h"

namespace engine {

enum class FontWeight { Black, Bold };
enum class TextAlign { Left, Center, Right };

struct TextStyle {
    /// The height of the letters' em.
    float size = 48;
    FontWeight weight = FontWeight::Black;
    TextAlign align = TextAlign::Center;
    Color outline = kClear;
    /// In ems, up to 0.16.
    float outlineWidth = 0.11f;
    /// How far, in ems, the outline is repeated below the letters.
    float drop = 0.05f;
    /// Break lines at the width; otherwise the text shrinks to it.
    bool wrap = false;
    /// The width to keep within when the text's own rectangle has none; 0 for no limit.
    float maxWidth = 0;
    /// Reads the tags; off for text that players wrote, such as names, which is drawn as it stands.
    bool markup = true;

    bool operator==(const TextStyle&) const = default;
};

/// One letter or inline icon of a rich text.
struct TextPiece {
    char32_t letter = 0;
    std::string sprite;
    std::optional<Color> color;
    float scale = 1;
    /// The pen on the baseline, from the block's top left, y up. Set by `TextBlock`.
    Vec2 pen{0};
    /// In a shaped text, the glyph that stands for the letter and those of its cluster, from this face of the
    /// font's chain; -1 where the letter is drawn as it stands.
    int face = -1;
    uint32_t glyph = 0;
};

/// Reads UTF-8 with the tags <color=#RRGGBB>…</color>, <size=150%>…</size>, <sprite=icon> and <br>.
/// <b> and <i> are dropped; anything else stands as it is written.
std::vector<TextPiece> ParseRichText(std::string_view markup);
/// Every letter as it stands, tags included.
std::vector<TextPiece> ParsePlainText(std::string_view text);
std::string WithoutMarkup(std::string_view markup);
/// The letters of a valid UTF-8 text as a reader counts them: a letter with the marks on it, or a syllable of
/// Hangul, is one.
std::vector<std::string_view> SplitLetters(std::string_view text);
/// The most code points that a typed letter may hold: room for any letter with its marks, and a bound for text that
/// piles marks on one.
inline constexpr int kMostCodePointsInALetter = 8;

/// A rich text set in lines. A text that the typeface draws letter by letter is set so; any other is split into runs
/// of one face, direction and size, each shaped into glyphs, broken into lines between words and ordered for
/// reading in each line, right-to-left runs included.
class TextBlock {
public:
    /// Wraps and shrinks the text into `room`, where 0 means no limit. Costs nothing when nothing has changed.
    void Set(const std::string& markup, const TextStyle& style, Vec2 room);

    const std::vector<TextPiece>& Pieces() const { return pieces_; }
    const TextStyle& Style() const { return style_; }
    Vec2 Size() const { return size_; }
    /// The em after shrinking.
    float Em() const { return em_; }
    /// Whether the text's last paragraph reads from right to left, so that its end is at its left.
    bool EndsRightToLeft() const;

private:
    struct Shaped;

    static std::shared_ptr<const Shaped> Shape(std::vector<TextPiece> letters, FontWeight weight);
    void Flow(float width);
    void FlowShaped(float width);

    std::string markup_;
    TextStyle style_;
    Vec2 room_{0};
    std::vector<TextPiece> pieces_;
    /// The runs of a text that needs shaping; empty for one that is set letter by letter.
    std::shared_ptr<const Shaped> shaped_;
    Vec2 size_{0};
    float em_ = 0;
};

}  // namespace engine
