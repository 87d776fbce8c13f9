#include "engine/render/Font.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Across the middle of an upright bar the field is a ramp on each side: nothing a reach outside the edge, a half on
// the edge, rising by the same amount each pixel.
TEST(FontTest, ALettersFieldRisesEvenlyFromNothingAReachOutsideToAHalfOnItsEdge) {
    const Font::Glyph bar = Font::Get(FontWeight::Black).Shape(U'I');
    const Vec2Int size = bar.field.size;
    const float pixelsPerEm = float(size.x) / bar.rect.Size().x;
    const float reach = Font::kFieldReach * pixelsPerEm;
    const float rise = 255 / (2 * reach);
    std::vector<int> row;
    for (int x = 0; x < size.x; ++x) row.push_back(bar.field.pixels[size_t(size.y / 2 * size.x + x)][3]);

    for (const bool fromTheRight : {false, true}) {
        SCOPED_TRACE(fmt::format("from the {}: {}", fromTheRight ? "right" : "left", fmt::join(row, " ")));
        const auto at = [&](int x) { return row.at(size_t(fromTheRight ? size.x - 1 - x : x)); };
        int edge = 0;
        while (at(edge) < 128) ++edge;
        EXPECT_NEAR(float(edge), reach, 1.5f);
        EXPECT_LE(at(0), 10);
        for (int x = 2; x < edge; ++x) EXPECT_NEAR(float(at(x) - at(x - 1)), rise, 2.5f) << x;
        EXPECT_GT(at(edge + 2), at(edge));
    }
}

/// Names as players write them, in each script that the chain covers.
constexpr std::array<const char*, 10> kNames{
    "Amélie", "さくら太郎", "Νίκος", "Жук Лес", "김민준", "محمد", "שָׁלוֹם דוד", "देवेन्द्र", "สมศักดิ์", "Ali علي",
};

TextBlock SetName(const char* name) {
    TextBlock block;
    block.Set(name, {.markup = false}, Vec2(0));
    return block;
}

std::vector<uint32_t> GlyphsOf(const TextBlock& block) {
    std::vector<uint32_t> glyphs;
    for (const TextPiece& piece : block.Pieces()) glyphs.push_back(piece.glyph);
    return glyphs;
}

// A letter that no face has is drawn as a box; every name's letters come from some face, and each has a shape.
TEST(FontTest, EveryLetterOfANameInAnyScriptIsDrawnFromAFaceThatHasIt) {
    for (const char* name : kNames) {
        const int64_t missing = Font::MissingLetters();
        const TextBlock block = SetName(name);
        EXPECT_EQ(Font::MissingLetters(), missing) << name;
        for (const TextPiece& piece : block.Pieces()) {
            if (piece.letter == ' ') continue;
            const Font::Glyph glyph = piece.face < 0 ? Font::Get(FontWeight::Black).Shape(piece.letter)
                                                     : Font::Get(FontWeight::Black).ShapeGlyph(piece.face, piece.glyph);
            EXPECT_FALSE(glyph.field.pixels.empty()) << name << " U+" << std::hex << uint32_t(piece.letter);
        }
    }
    // The count sees a box: no face of the chain has the private use area's letters.
    const int64_t missing = Font::MissingLetters();
    SetName("a\uE000b");
    EXPECT_EQ(Font::MissingLetters(), missing + 1);
}

// Two names in the same script but of other letters are drawn from other glyphs, not from the same boxes.
TEST(FontTest, NamesOfOtherLettersInAScriptThatTheTypefaceLacksGetOtherGlyphs) {
    EXPECT_NE(GlyphsOf(SetName("Жук")), GlyphsOf(SetName("Лес")));
    EXPECT_NE(GlyphsOf(SetName("김민준")), GlyphsOf(SetName("이서연")));
}

// Latin and Japanese keep the letter-by-letter setting that they always had, and so their pictures.
TEST(FontTest, TextsThatTheTypefaceDrawsAsTheyStandAreNotShaped) {
    for (const char* text : {"Level 42", "Amélie", "さくら太郎", "<sprite=coin> 1240"}) {
        TextBlock block;
        block.Set(text, {}, Vec2(0));
        EXPECT_TRUE(std::ranges::all_of(block.Pieces(), [](const TextPiece& piece) { return piece.face < 0; })) << text;
    }
}

// Arabic letters join: the same letter takes another form at the start, in the middle and at the end of a word, and
// none is the form that it has alone. The word reads from right to left, and within a line of Latin it stays so.
TEST(FontTest, ArabicIsJoinedAndReadsFromRightToLeftAlsoAmidLatin) {
    const TextBlock alone = SetName("ب");
    const TextBlock word = SetName("ببب");
    ASSERT_EQ(alone.Pieces().size(), 1u);
    ASSERT_EQ(word.Pieces().size(), 3u);
    const std::vector<uint32_t> forms = GlyphsOf(word);
    EXPECT_EQ(std::set(forms.begin(), forms.end()).size(), 3u) << "initial, medial and final forms";
    EXPECT_EQ(std::ranges::count(forms, alone.Pieces()[0].glyph), 0);

    const TextBlock mixed = SetName("Ali علي");
    const auto penOf = [&](char32_t letter) {
        const auto piece = std::ranges::find(mixed.Pieces(), letter, &TextPiece::letter);
        EXPECT_NE(piece, mixed.Pieces().end()) << uint32_t(letter);
        return piece == mixed.Pieces().end() ? 0.0f : piece->pen.x;
    };
    EXPECT_LT(penOf(U'A'), penOf(U'l'));
    EXPECT_LT(penOf(U'i'), penOf(U'ي')) << "the Latin word first, as the line begins with it";
    EXPECT_GT(penOf(U'ع'), penOf(U'ل'));
    EXPECT_GT(penOf(U'ل'), penOf(U'ي'));
    EXPECT_FALSE(mixed.EndsRightToLeft());
    EXPECT_TRUE(SetName("علي Ali").EndsRightToLeft());
}

// Devanagari's consonants with a virama between them become one conjunct, and Thai's vowel and tone marks stand over
// their consonant, taking no room of their own.
TEST(FontTest, DevanagariFormsConjunctsAndThaiMarksStandOverTheirLetter) {
    const TextBlock conjunct = SetName("क्ष");
    EXPECT_LT(conjunct.Pieces().size(), 3u);
    const TextBlock marked = SetName("กี่");
    const TextBlock bare = SetName("ก");
    ASSERT_EQ(marked.Pieces().size(), 3u);
    EXPECT_NEAR(marked.Size().x, bare.Size().x, 1e-3f * bare.Size().x);
    for (const TextPiece& mark : std::span(marked.Pieces()).subspan(1)) {
        EXPECT_LT(mark.pen.x, bare.Size().x);
        EXPECT_NE(mark.glyph, 0u);
    }
}

}  // namespace
}  // namespace engine
