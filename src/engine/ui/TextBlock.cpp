#include "engine/ui/TextBlock.h"

#include <charconv>

#include "engine/render/Font.h"

namespace engine {
namespace {

std::string_view Unquoted(std::string_view value) {
    const bool isQuoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return isQuoted ? value.substr(1, value.size() - 2) : value;
}

constexpr char32_t kUnknownLetter = U'?';
constexpr float kSmallestShrink = 0.2f;
constexpr float kShrinkStep = 0.94f;

/// Takes one letter off the front of the text.
char32_t TakeLetter(std::string_view& text) {
    const auto first = uint8_t(text.front());
    text.remove_prefix(1);
    if (first < 0x80) return first;
    if (first < 0xC2 || first > 0xF4) return kUnknownLetter;
    const int more = first >= 0xF0 ? 3 : first >= 0xE0 ? 2 : 1;
    char32_t letter = first & (0x3F >> more);
    for (int i = 0; i < more; ++i, text.remove_prefix(1)) {
        if (text.empty() || (uint8_t(text.front()) & 0xC0) != 0x80) return kUnknownLetter;
        letter = letter << 6 | (uint8_t(text.front()) & 0x3F);
    }
    return letter;
}

void AppendLetter(std::string& text, char32_t letter) {
    const int more = letter < 0x80 ? 0 : letter < 0x800 ? 1 : letter < 0x10000 ? 2 : 3;
    text += char(more == 0 ? letter : (0xFF80 >> more) | (letter >> 6 * more));
    for (int i = more - 1; i >= 0; --i) text += char(0x80 | (letter >> 6 * i & 0x3F));
}

class MarkupReader {
public:
    std::vector<TextPiece> Read(std::string_view markup, bool tags = true) {
        constexpr size_t kLongestTag = 64;
        while (!markup.empty()) {
            const size_t close = tags && markup.front() == '<' ? markup.substr(0, kLongestTag).find('>') : markup.npos;
            if (close != markup.npos && ReadTag(markup.substr(1, close - 1))) {
                markup.remove_prefix(close + 1);
            } else {
                Add(TakeLetter(markup));
            }
        }
        return std::move(pieces_);
    }

private:
    void Add(char32_t letter, std::string_view sprite = {}) {
        pieces_.push_back({letter, std::string(sprite), colors_.back(), scales_.back()});
    }

    bool ReadTag(std::string_view tag) {
        const std::string_view name = tag.substr(0, tag.find('='));
        const std::string_view value = tag.substr(std::min(name.size() + 1, tag.size()));
        if (name == "color") {
            const std::optional<Color> color = Color::Parse(Unquoted(value));
            if (!color) return false;
            colors_.push_back(color);
        } else if (name == "size") {
            int percent = 0;
            std::from_chars(value.data(), value.data() + value.size(), percent);
            if (!value.ends_with('%') || percent <= 0 || percent > 1000) return false;
            scales_.push_back(float(percent) / 100);
        } else if (name == "sprite" && !value.empty()) {
            Add(0, value);
        } else if (tag == "br") {
            Add('\n');
        } else if (tag == "/color") {
            if (colors_.size() > 1) colors_.pop_back();
        } else if (tag == "/size") {
            if (scales_.size() > 1) scales_.pop_back();
        } else {
            return tag == "b" || tag == "/b" || tag == "i" || tag == "/i";
        }
        return true;
    }

    std::vector<TextPiece> pieces_;
    std::vector<std::optional<Color>> colors_{std::nullopt};
    std::vector<float> scales_{1.0f};
};

}  // namespace

std::vector<TextPiece> ParseRichText(std::string_view markup) {
    return MarkupReader().Read(markup);
}

std::vector<TextPiece> ParsePlainText(std::string_view text) {
    return MarkupReader().Read(text, false);
}

std::string WithoutMarkup(std::string_view markup) {
    std::string text;
    for (const TextPiece& piece : ParseRichText(markup)) {
        if (piece.sprite.empty()) AppendLetter(text, piece.letter);
    }
    return text;
}

void TextBlock::Set(const std::string& markup, const TextStyle& style, Vec2 room) {
    if (em_ > 0 && markup == markup_ && style == style_ && room == room_) return;
    markup_ = markup;
    style_ = style;
    room_ = room;
    pieces_ = style.markup ? ParseRichText(markup) : ParsePlainText(markup);

    // A line's box is taller than its letters, so a rectangle of the em's height is room enough for one line.
    const auto overflows = [&] {
        const float letters = size_.y - (Font::kLineHeight - 1) * em_;
        return (room.x > 0 && size_.x > room.x * 1.001f) || (room.y > 0 && letters > room.y * 1.001f);
    };
    em_ = style.size;
    Flow(style.wrap ? room.x : 0);
    while (overflows() && em_ > style.size * kSmallestShrink) {
        em_ *= !style.wrap && room.x > 0 && size_.x > room.x * 1.001f ? room.x / size_.x : kShrinkStep;
        Flow(style.wrap ? room.x : 0);
    }
}

void TextBlock::Flow(float width) {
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
        Line line{begin, begin, 2 * outline};
        std::optional<Line> upToLastBlank;
        for (; line.end < pieces_.size() && pieces_[line.end].letter != '\n'; ++line.end) {
            if (pieces_[line.end].letter == ' ') upToLastBlank = line;
            line.width += advance(pieces_[line.end]);
            if (width > 0 && line.width > width && upToLastBlank) {
                line = *upToLastBlank;
                break;
            }
        }
        lines.push_back(line);
    }

    size_ = {std::ranges::max(lines, {}, &Line::width).width, 0};
    for (const Line& line : lines) {
        float scale = line.begin == line.end ? 1 : 0;
        for (size_t i = line.begin; i < line.end; ++i) scale = std::max(scale, pieces_[i].scale);
        const float height = Font::kLineHeight * scale * em_;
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
