/*
 * Turns marked-up or plain UTF-8 into letters and icons and places them in lines inside a given
 * room. Set parses the text and, unless the font draws every letter plainly, has Shape cut it into
 * runs of glyphs. Flow then breaks lines and sets pens at the current em, handing over to
 * FlowShaped where runs exist, and Set repeats it with a smaller em while the result overflows.
 * Runs are measured in ems, so they outlast a change of size or room. Both flows read em_, style_
 * and shaped_, which must be set first.
 */
#include "engine/ui/TextBlock.h"

#include <fribidi.h>
#include <unictype.h>
#include <unigbrk.h>

#include <charconv>

#include "engine/render/Font.h"

namespace engine {
namespace {

// Strips quotes only as a pair; the size check keeps a lone quote from counting as both ends.
std::string_view Unquoted(std::string_view value) {
    const bool isQuoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return isQuoted ? value.substr(1, value.size() - 2) : value;
}

constexpr char32_t kUnknownLetter = U'?';
// Shrinking ends once the em is no more than this part of the style's size, even if the text still
// overflows: at 48, that is 9.6.
constexpr float kSmallestShrink = 0.2f;
constexpr float kShrinkStep = 0.94f;

/// Takes one letter off the front of the text.
char32_t TakeLetter(std::string_view& text) {
    const auto first = uint8_t(text.front());
    text.remove_prefix(1);
    // The caller must pass a text that is not empty. From here on at least one byte is gone, so a
    // reading loop ends on malformed input too.
    if (first < 0x80) return first;
    if (first < 0xC2 || first > 0xF4) return kUnknownLetter;
    const int more = first >= 0xF0 ? 3 : first >= 0xE0 ? 2 : 1;
    // The mask keeps the lead byte's payload. For E2 82 AC, more is 2 and the mask 0x0F, so the
    // letter grows from 0x2 to 0x82 to 0x20AC.
    char32_t letter = first & (0x3F >> more);
    for (int i = 0; i < more; ++i, text.remove_prefix(1)) {
        // The byte that does not continue the sequence stays in the text and is read as the start
        // of the next letter.
        if (text.empty() || (uint8_t(text.front()) & 0xC0) != 0x80) return kUnknownLetter;
        letter = letter << 6 | (uint8_t(text.front()) & 0x3F);
    }
    return letter;
}

void AppendLetter(std::string& text, char32_t letter) {
    const int more = letter < 0x80 ? 0 : letter < 0x800 ? 1 : letter < 0x10000 ? 2 : 3;
    // The shift leaves the lead byte's marker in the low eight bits: C0, E0 or F0 for one, two or
    // three more bytes. U+00E9 becomes C3 A9.
    text += char(more == 0 ? letter : (0xFF80 >> more) | (letter >> 6 * more));
    for (int i = more - 1; i >= 0; --i) text += char(0x80 | (letter >> 6 * i & 0x3F));
}

// Keeps a stack of colours and one of scales, whose tops apply to each piece added. It serves one
// text only, as Read gives its pieces away and tags left open stay on the stacks.
class MarkupReader {
public:
    std::vector<TextPiece> Read(std::string_view markup, bool tags = true) {
        constexpr size_t kLongestTag = 64;
        while (!markup.empty()) {
            // The search for the end of a tag is bounded, so a text full of '<' is not scanned to
            // its end for each. In <size=150%> close is 10, and the tag handed on is size=150%.
            const size_t close = tags && markup.front() == '<' ? markup.substr(0, kLongestTag).find('>') : markup.npos;
            if (close != markup.npos && ReadTag(markup.substr(1, close - 1))) {
                markup.remove_prefix(close + 1);
            } else {
                // A '<' that opens no known tag is added as a letter, and reading goes on right
                // after it.
                Add(TakeLetter(markup));
            }
        }
        return std::move(pieces_);
    }

private:
    void Add(char32_t letter, std::string_view sprite = {}) {
        pieces_.push_back({letter, std::string(sprite), colors_.back(), scales_.back()});
    }

    // Returns false for what is no valid tag, which Read then keeps as text. Nothing may be pushed
    // or added before such a return.
    bool ReadTag(std::string_view tag) {
        const std::string_view name = tag.substr(0, tag.find('='));
        // Without a '=' the name is the whole tag, and the minimum keeps substr within range,
        // giving an empty value.
        const std::string_view value = tag.substr(std::min(name.size() + 1, tag.size()));
        if (name == "color") {
            const std::optional<Color> color = Color::Parse(Unquoted(value));
            if (!color) return false;
            colors_.push_back(color);
        } else if (name == "size") {
            int percent = 0;
            std::from_chars(value.data(), value.data() + value.size(), percent);
            // A number that does not parse or overflows leaves percent at 0 and is refused here.
            if (!value.ends_with('%') || percent <= 0 || percent > 1000) return false;
            // Sizes do not multiply: 50% inside 200% gives 0.5, and closing it returns to 2.
            scales_.push_back(float(percent) / 100);
        } else if (name == "sprite" && !value.empty()) {
            Add(0, value);
        } else if (tag == "br") {
            Add('\n');
        } else if (tag == "/color") {
            // A closing tag too many is dropped, and the bottom entry stays, since Add reads
            // back() without a check.
            if (colors_.size() > 1) colors_.pop_back();
        } else if (tag == "/size") {
            if (scales_.size() > 1) scales_.pop_back();
        } else {
            return tag == "b" || tag == "/b" || tag == "i" || tag == "/i";
        }
        return true;
    }

    std::vector<TextPiece> pieces_;
    // The bottom entry means that no tag has set a colour.
    std::vector<std::optional<Color>> colors_{std::nullopt};
    std::vector<float> scales_{1.0f};
};

/// A letter that takes the face of the one before it: a mark, or an invisible joiner.
bool FollowsItsLetter(char32_t letter) {
    return uc_is_general_category(letter, UC_CATEGORY_M) || letter == U'\u200C' || letter == U'\u200D';
}

// Stands for an icon in the text given to the bidi algorithm, so that each piece is one code point
// and indexes agree.
constexpr char32_t kObjectLetter = U'\uFFFC';

}  // namespace

// What Shape finds out once and FlowShaped reads for each em and width. Runs index the whole text,
// while a paragraph's types and levels count from its own begin. Nothing here depends on the em or
// the room.
struct TextBlock::Shaped {
    /// Letters of one face, direction and size, never across a blank, so that lines break between runs.
    struct Run {
        /// Letters of `letters`.
        size_t begin = 0, end = 0;
        // Negative for an icon, which has no glyphs.
        int face = 0;
        bool rightToLeft = false;
        bool blank = false;
        bool sprite = false;
        Font::ShapedRun shaped;
        /// The advances together, in ems at the run's own size.
        float ems = 0;
    };
    // The letters between two line feeds, with its runs from firstRun up to, not including,
    // endRun. An empty paragraph has no runs but still takes a line.
    struct Paragraph {
        size_t begin = 0;
        FriBidiParType direction = FRIBIDI_PAR_LTR;
        std::vector<FriBidiCharType> types;
        std::vector<FriBidiLevel> levels;
        size_t firstRun = 0, endRun = 0;
    };

    std::vector<TextPiece> letters;
    std::vector<Paragraph> paragraphs;
    std::vector<Run> runs;
};

std::vector<TextPiece> ParseRichText(std::string_view markup) {
    return MarkupReader().Read(markup);
}

// Line feeds still break lines; only the tags lose their meaning.
std::vector<TextPiece> ParsePlainText(std::string_view text) {
    return MarkupReader().Read(text, false);
}

// Icons vanish, <br> becomes a line feed, and malformed bytes come out as question marks.
std::string WithoutMarkup(std::string_view markup) {
    std::string text;
    for (const TextPiece& piece : ParseRichText(markup)) {
        if (piece.sprite.empty()) AppendLetter(text, piece.letter);
    }
    return text;
}

// The views point into `text`, which must outlive them.
std::vector<std::string_view> SplitLetters(std::string_view text) {
    std::vector<char> breaks(text.size());
    u8_grapheme_breaks(reinterpret_cast<const uint8_t*>(text.data()), text.size(), breaks.data());
    std::vector<std::string_view> letters;
    // A nonzero break marks the first byte of a letter. An e with U+0301 and then an x has breaks
    // 1 0 0 1, which gives bytes 0 to 2 and byte 3.
    for (size_t begin = 0, end = 1; begin < text.size(); begin = end++) {
        while (end < text.size() && !breaks[end]) ++end;
        letters.push_back(text.substr(begin, end - begin));
    }
    return letters;
}

void TextBlock::Set(const std::string& markup, const TextStyle& style, Vec2 room) {
    // The em is 0 until the first call, so a new block is laid out even if all else equals its
    // defaults.
    if (em_ > 0 && markup == markup_ && style == style_ && room == room_) return;
    // Runs depend only on the markup, on whether tags are read and on the weight; a new size,
    // alignment or room reuses them.
    const bool sameLetters =
        em_ > 0 && markup == markup_ && style.weight == style_.weight && style.markup == style_.markup;
    markup_ = markup;
    style_ = style;
    room_ = room;
    pieces_ = style.markup ? ParseRichText(markup) : ParsePlainText(markup);
    if (!sameLetters) {
        Font& font = Font::Get(style.weight);
        // One letter that is not drawn plainly sends the whole text through shaping; icons never
        // do.
        const bool plain = std::ranges::all_of(
            pieces_, [&](const TextPiece& piece) { return !piece.sprite.empty() || font.DrawsPlainly(piece.letter); });
        shaped_ = plain ? nullptr : Shape(pieces_, style.weight);
    }

    // A line's box is taller than its letters, so a rectangle of the em's height is room enough for one line.
    const auto overflows = [&] {
        const float letters = size_.y - (Font::kLineHeight - 1) * em_;
        // The tolerance keeps rounding from causing another step when the text has been scaled to
        // just the room's width.
        return (room.x > 0 && size_.x > room.x * 1.001f) || (room.y > 0 && letters > room.y * 1.001f);
    };
    em_ = style.size;
    Flow(style.wrap ? room.x : 0);
    while (overflows() && em_ > style.size * kSmallestShrink) {
        // Without wrapping, widths grow in proportion to the em, so one step fits them: 300 wide
        // in a room of 200 takes 48 to 32. Wrapped or too tall text breaks differently at each em
        // and is tried in small steps, 48 then 45.12.
        em_ *= !style.wrap && room.x > 0 && size_.x > room.x * 1.001f ? room.x / size_.x : kShrinkStep;
        Flow(style.wrap ? room.x : 0);
    }
}

bool TextBlock::EndsRightToLeft() const {
    // A text set letter by letter has no paragraphs here and counts as reading from left to right.
    return shaped_ && !shaped_->paragraphs.empty() && FRIBIDI_IS_RTL(shaped_->paragraphs.back().direction);
}

// Works paragraph by paragraph: finds the bidi levels, picks a face for each letter, then cuts and
// shapes runs.
std::shared_ptr<const TextBlock::Shaped> TextBlock::Shape(std::vector<TextPiece> letters, FontWeight weight) {
    Font& font = Font::Get(weight);
    auto shaped = std::make_shared<Shaped>();
    shaped->letters = std::move(letters);
    const std::vector<TextPiece>& all = shaped->letters;
    // The bound is inclusive so that an empty text, or one ending in a line feed, gets an empty
    // last paragraph; FlowShaped needs at least one line to take the maximum of.
    for (size_t begin = 0; begin <= all.size();) {
        size_t end = begin;
        while (end < all.size() && (all[end].letter != '\n' || !all[end].sprite.empty())) ++end;
        Shaped::Paragraph paragraph{.begin = begin, .firstRun = shaped->runs.size()};
        std::u32string text;
        for (size_t i = begin; i < end; ++i) text += all[i].sprite.empty() ? all[i].letter : kObjectLetter;
        const auto length = FriBidiStrIndex(text.size());
        paragraph.types.resize(text.size());
        paragraph.levels.resize(text.size());
        std::vector<FriBidiBracketType> brackets(text.size());
        const auto* const letters = reinterpret_cast<const FriBidiChar*>(text.data());
        fribidi_get_bidi_types(letters, length, paragraph.types.data());
        fribidi_get_bracket_types(letters, length, paragraph.types.data(), brackets.data());
        // Lets the library derive the direction from the letters and write it back. If it fails,
        // returning 0, all is set from left to right.
        paragraph.direction = FRIBIDI_PAR_ON;
        if (length == 0 || fribidi_get_par_embedding_levels_ex(paragraph.types.data(), brackets.data(), length,
                                                               &paragraph.direction, paragraph.levels.data()) == 0) {
            paragraph.direction = FRIBIDI_PAR_LTR;
            std::ranges::fill(paragraph.levels, FriBidiLevel(0));
        }

        // Each letter from the first face that has it, and a mark from the face of the letter that it sits on.
        std::vector<int> faces(text.size(), 0);
        for (size_t i = 0; i < text.size(); ++i) {
            if (!all[begin + i].sprite.empty()) {
                faces[i] = -1;
            } else if (i > 0 && faces[i - 1] >= 0 && FollowsItsLetter(text[i])) {
                // A mark after an icon has no face to take over and looks for its own below.
                faces[i] = faces[i - 1];
            } else {
                // Where no face has the letter, the first one stands in; a negative value would
                // turn it into an icon.
                faces[i] = std::max(font.FaceFor(text[i]), 0);
            }
        }
        // Blanks and icons each make a run of their own, so "ab cd" gives three runs and can break
        // at the middle one.
        for (size_t i = 0; i < text.size();) {
            Shaped::Run run{.begin = begin + i,
                            .face = faces[i],
                            .rightToLeft = FRIBIDI_LEVEL_IS_RTL(paragraph.levels[i]) != 0,
                            .blank = text[i] == ' ',
                            .sprite = faces[i] < 0};
            size_t next = i + 1;
            const auto sameRun = [&](size_t j) {
                // An icon ends the run as well, its face being -1.
                return text[j] != ' ' && faces[j] == faces[i] && paragraph.levels[j] == paragraph.levels[i] &&
                       all[begin + j].scale == all[begin + i].scale;
            };
            if (!run.blank && !run.sprite)
                while (next < text.size() && sameRun(next)) ++next;
            run.end = begin + next;
            if (!run.sprite) {
                run.shaped = font.ShapeRun(run.face, text, i, next - i, run.rightToLeft);
                for (const Font::Placed& glyph : run.shaped.glyphs) {
                    run.ems += glyph.advance;
                    // A face's first glyph is the box that it draws for a letter that it lacks.
                    if (glyph.glyph == 0 && text[i + glyph.cluster] != ' ') Font::CountMissingLetter();
                }
            }
            shaped->runs.push_back(std::move(run));
            i = next;
        }
        paragraph.endRun = shaped->runs.size();
        shaped->paragraphs.push_back(std::move(paragraph));
        // Steps over the line feed.
        begin = end + 1;
    }
    return shaped;
}

// Sets the pens and size_ for the current em; a width of 0 means no wrapping. It can run again at
// another em because it changes no letters.
void TextBlock::Flow(float width) {
    if (shaped_) return FlowShaped(width);
    struct Line {
        size_t begin, end;
        float width;
    };
    Font& font = Font::Get(style_.weight);
    const float outline = style_.outline.a > 0 ? style_.outlineWidth * em_ : 0;
    const auto advance = [&](const TextPiece& piece) {
        return (piece.sprite.empty() ? font.Advance(piece.letter) : Font::kSpriteSize) * piece.scale * em_ +
               outline / 5;
    };

    std::vector<Line> lines;
    for (size_t begin = 0; begin <= pieces_.size(); begin = lines.back().end + 1) {
        // The outline sticks out on both sides, so even an empty line starts with twice its width.
        Line line{begin, begin, 2 * outline};
        std::optional<Line> upToLastBlank;
        for (; line.end < pieces_.size() && pieces_[line.end].letter != '\n'; ++line.end) {
            // Remembers the line as it was before the blank, whose width then counts for nothing
            // if the line ends there.
            if (pieces_[line.end].letter == ' ') upToLastBlank = line;
            line.width += advance(pieces_[line.end]);
            // With advances of 10, no outline and a width of 45, "aa bb" reaches 50 at the last b
            // and falls back to "aa", 20 wide; the next line starts after the blank. A word with
            // no blank before it runs over, and Set shrinks the text.
            if (width > 0 && line.width > width && upToLastBlank) {
                line = *upToLastBlank;
                break;
            }
        }
        lines.push_back(line);
    }

    size_ = {std::ranges::max(lines, {}, &Line::width).width, 0};
    for (const Line& line : lines) {
        // An empty line keeps the height of unscaled text; any other takes its largest scale.
        float scale = line.begin == line.end ? 1 : 0;
        for (size_t i = line.begin; i < line.end; ++i) scale = std::max(scale, pieces_[i].scale);
        const float height = Font::kLineHeight * scale * em_;
        // The alignment's value halved is the share of spare width to the left: 0, a half or 1.
        // With y up, the baseline lies half a capital's height below the line's middle, which
        // centres capitals in it.
        Vec2 pen(outline + (size_.x - line.width) * float(style_.align) / 2,
                 -size_.y - height / 2 - Font::kCapHeight * scale * em_ / 2);
        for (size_t i = line.begin; i < line.end; ++i) {
            pieces_[i].pen = pen;
            pen.x += advance(pieces_[i]);
        }
        size_.y += height;
    }
}

}  // namespace engine

namespace engine {

// Does for runs what Flow does for letters, then orders each line for display. It reads the shaped
// text without changing it, so Set can repeat it for each em.
void TextBlock::FlowShaped(float width) {
    const Shaped& shaped = *shaped_;
    const float outline = style_.outline.a > 0 ? style_.outlineWidth * em_ : 0;
    // Letters stand a little apart for their outlines, but the glyphs of a script that joins them only between words.
    const float gap = outline / 5;
    // All letters of a run share one scale, so the first speaks for them.
    const auto scaleOf = [&](const Shaped::Run& run) { return shaped.letters[run.begin].scale; };
    // Must add up to just what the pen moves by when the glyphs are placed below, or lines are
    // aligned by a wrong width.
    const auto widthOf = [&](const Shaped::Run& run) {
        if (run.sprite) return Font::kSpriteSize * scaleOf(run) * em_ + gap;
        float runWidth = run.ems * scaleOf(run) * em_;
        if (run.shaped.joined) return runWidth + gap;
        // Glyphs without an advance, such as marks placed over a letter, take no gap.
        for (const Font::Placed& glyph : run.shaped.glyphs) runWidth += glyph.advance > 0 ? gap : 0;
        return runWidth;
    };

    struct Line {
        const Shaped::Paragraph* paragraph;
        size_t begin, end;
        float width;
    };
    std::vector<Line> lines;
    for (const Shaped::Paragraph& paragraph : shaped.paragraphs) {
        for (size_t begin = paragraph.firstRun;;) {
            Line line{&paragraph, begin, begin, 2 * outline};
            std::optional<Line> upToLastBlank;
            for (; line.end < paragraph.endRun; ++line.end) {
                if (shaped.runs[line.end].blank) upToLastBlank = line;
                line.width += widthOf(shaped.runs[line.end]);
                if (width > 0 && line.width > width && upToLastBlank) {
                    line = *upToLastBlank;
                    break;
                }
            }
            lines.push_back(line);
            // Only a line broken at a blank ends before endRun, and the next one starts after that
            // blank.
            if (line.end >= paragraph.endRun) break;
            begin = line.end + 1;
        }
    }

    // From here the pieces are glyphs and icons from left to right, not the parsed letters, so
    // Text::Length() counts those. A blank where a line broke has none.
    pieces_.clear();
    size_ = {std::ranges::max(lines, {}, &Line::width).width, 0};
    for (const Line& line : lines) {
        float scale = line.begin == line.end ? 1 : 0;
        for (size_t run = line.begin; run < line.end; ++run) scale = std::max(scale, scaleOf(shaped.runs[run]));
        const float height = Font::kLineHeight * scale * em_;
        Vec2 pen(outline + (size_.x - line.width) * float(style_.align) / 2,
                 -size_.y - height / 2 - Font::kCapHeight * scale * em_ / 2);
        size_.y += height;
        // An empty line has added its height but has no last run to look up.
        if (line.begin == line.end) continue;

        // The order for reading: the line's letters reordered, and each run taken where its letters went.
        const Shaped::Paragraph& paragraph = *line.paragraph;
        const size_t first = shaped.runs[line.begin].begin - paragraph.begin;
        const size_t last = shaped.runs[line.end - 1].end - paragraph.begin;
        // A copy, because the library may change the levels while reordering, and the shaped text
        // has to serve later flows.
        std::vector<FriBidiLevel> levels = paragraph.levels;
        std::vector<FriBidiStrIndex> map(levels.size());
        std::iota(map.begin(), map.end(), 0);
        [[maybe_unused]] const FriBidiLevel reordered =
            fribidi_reorder_line(FRIBIDI_FLAGS_DEFAULT, paragraph.types.data(), FriBidiStrIndex(last - first),
                                 FriBidiStrIndex(first), paragraph.direction, levels.data(), nullptr, map.data());
        std::vector<size_t> order;
        for (size_t at = first; at < last; ++at) {
            // The run that holds a letter is the one before the first that begins after it: with
            // runs at 0, 2 and 3, letter 2 is in the second.
            const size_t letter = paragraph.begin + size_t(map[at]);
            const auto run = std::ranges::upper_bound(shaped.runs.begin() + std::ptrdiff_t(line.begin),
                                                      shaped.runs.begin() + std::ptrdiff_t(line.end), letter, {},
                                                      &Shaped::Run::begin) -
                             1;
            const auto index = size_t(run - shaped.runs.begin());
            // A run is listed once, where its first letter turns up. For two right-to-left words
            // of two letters the map reads 4 3 2 1 0, so the order is second word, blank, first
            // word.
            if (std::ranges::find(order, index) == order.end()) order.push_back(index);
        }

        for (const size_t index : order) {
            const Shaped::Run& run = shaped.runs[index];
            const float em = scaleOf(run) * em_;
            if (run.sprite) {
                TextPiece& piece = pieces_.emplace_back(shaped.letters[run.begin]);
                piece.pen = pen;
                pen.x += widthOf(run);
                continue;
            }
            for (const Font::Placed& glyph : run.shaped.glyphs) {
                // The cluster counts from the run's begin; the glyph takes the colour and scale of
                // that letter.
                TextPiece& piece = pieces_.emplace_back(shaped.letters[run.begin + glyph.cluster]);
                piece.face = run.face;
                piece.glyph = glyph.glyph;
                // The offset moves this glyph alone; the pen goes on from where it was.
                piece.pen = pen + glyph.offset * em;
                pen.x += glyph.advance * em + (glyph.advance > 0 && !run.shaped.joined ? gap : 0);
            }
            if (run.shaped.joined) pen.x += gap;
        }
    }
}

}  // namespace engine
