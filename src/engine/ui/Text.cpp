/*
 * Lays out a text for the room its object offers, places and draws it, and readies its letters in
 * the atlas beforehand. Block brings the stored layout up to date, and the other methods build on
 * it.
 */
#include "engine/ui/Text.h"

#include "engine/render/Atlas.h"
#include "engine/render/Painter.h"

namespace engine::ui {

const TextBlock& Text::Block() const {
    Vec2 room = glm::max(SceneObject()->Size(), 0.0f);
    // A width of 0 means that the object sets none, so the style's limit applies.
    if (room.x == 0) room.x = style.maxWidth;
    block_.Set(text_, style, room);
    return block_;
}

Rect Text::Bounds() const {
    const Vec2 size = Block().Size();
    const Rect rect = SceneObject()->LocalRect();
    // On an axis without size the text spreads around the pivot. Otherwise, a text 100 wide in 300
    // with an align of 1 starts 200 * 1 / 2 = 100 from the left.
    Vec2 min = -SceneObject()->rect.value().pivot * size;
    if (rect.Size().x > 0) min.x = rect.min.x + (rect.Size().x - size.x) * float(style.align) / 2;
    if (rect.Size().y > 0) min.y = rect.Center().y - size.y / 2;
    return {min, min + size};
}

void Text::Draw(Painter& painter, const Rect&) const {
    // Bounds must come first, as it refreshes the block_ drawn next.
    const Rect bounds = Bounds();
    painter.DrawText(block_, {bounds.min.x, bounds.max.y}, color, visibleLetters);
}

void Text::Prepare() const {
    const std::vector<TextPiece> letters = style.markup ? ParseRichText(text_) : ParsePlainText(text_);
    Font& font = Font::Get(style.weight);
    // Letters that need no shaping can be readied without laying out the text; icons do not stand
    // in the way.
    const bool plain = std::ranges::all_of(
        letters, [&](const TextPiece& piece) { return !piece.sprite.empty() || font.DrawsPlainly(piece.letter); });
    // A shaped text's glyphs are known once it is set.
    for (const TextPiece& piece : plain ? letters : Block().Pieces()) {
        if (!piece.sprite.empty() || piece.letter <= ' ') continue;
        if (piece.face < 0) {
            Atlas::PrepareLetter(style.weight, piece.letter);
        } else {
            Atlas::PrepareGlyph(style.weight, piece.face, piece.glyph);
        }
    }
}

void PrepareShown(const Object& root) {
    if (!root.IsActive()) return;
    for (const auto& component : root.OwnedComponents()) {
        if (const auto* image = dynamic_cast<const Image*>(component.get())) image->Prepare();
        if (const auto* text = dynamic_cast<const Text*>(component.get())) text->Prepare();
    }
    for (const auto& child : root.OwnedChildren()) PrepareShown(*child);
}

}  // namespace engine::ui
