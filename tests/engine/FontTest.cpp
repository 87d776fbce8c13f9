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

}  // namespace
}  // namespace engine
