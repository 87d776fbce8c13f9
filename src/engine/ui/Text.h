#pragma once

#include "engine/ui/Graphics.h"
#include "engine/ui/TextBlock.h"

namespace engine::ui {

/// A rich text label. It wraps or shrinks to stay inside its rectangle, and is centred in its height. Where the
/// rectangle has no width or no height, the text is as large as it needs and stands around the pivot.
class Text : public Graphic {
public:
    explicit Text(std::string text = {}, const TextStyle& style = {}) : style(style), text_(std::move(text)) {}

    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    /// How many letters and icons there are; the end value for `visibleLetters`.
    int Length() const { return int(Block().Pieces().size()); }
    /// What the letters cover, around the pivot.
    Rect Bounds() const;
    /// Whether its last line reads from right to left, ending at its left.
    bool EndsRightToLeft() const { return Block().EndsRightToLeft(); }

    void Draw(Painter& painter, const Rect& rect) const override;
    /// Starts shaping its letters on other threads, for a frame still to come.
    void Prepare() const;

    TextStyle style;
    /// For typing effects.
    int visibleLetters = std::numeric_limits<int>::max();

private:
    const TextBlock& Block() const;

    std::string text_;
    mutable TextBlock block_;
};

/// Starts making every icon and letter that the active part of `root` shows, on other threads, for a frame still to
/// come: for what the first frame shows, which would be held up by making them there.
void PrepareShown(const Object& root);

}  // namespace engine::ui
