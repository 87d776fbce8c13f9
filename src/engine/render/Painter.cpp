/*
 * Turns interface shapes, text, sprites and model views into triangles measured in pixels, and
 * gathers them so that many shapes share a draw call. Begin names the target, and SetTransform,
 * SetClip and the alpha govern the shapes that follow. The shapes append to corners_ and indices_,
 * which Flush draws and empties. A flush is due whenever the clip or the texture must change;
 * plain shapes take their colour through the atlas's white spot, so they can go out together with
 * letters and sprites.
 */
#include "engine/render/Painter.h"

#include <GLES3/gl3.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphics.h"

namespace engine {
namespace {

// Whatever lies nearer to a model view's eye than this, or beyond the far plane, is cut off.
constexpr float kModelNearPlane = 0.5f;
constexpr float kModelFarPlane = 200;

// Each of the four corners has steps + 1 points, both ends included: 3 steps make 16 points.
int RingLength(int steps) {
    return 4 * (steps + 1);
}

}  // namespace

// The atlas gets a callback to Flush, so any request to it may empty corners_ and indices_.
Painter::Painter(WorldRenderer& world, FrameStats& stats)
    : world_(world), stats_(stats), atlas_([this] { Flush(); }), program_(gl::LoadProgram("interface")) {
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(2, buffers_.data());
    // The vertex array remembers the index buffer and the attributes' layout, so Flush has to bind
    // just the array itself and, for its upload, the corner buffer.
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
    gl::FloatAttribute(0, 2, sizeof(Corner), offsetof(Corner, pixel));
    gl::FloatAttribute(1, 2, sizeof(Corner), offsetof(Corner, uv));
    gl::FloatAttribute(2, 4, sizeof(Corner), offsetof(Corner, color));
    gl::FloatAttribute(3, 2, sizeof(Corner), offsetof(Corner, field));
}

void Painter::Prepare(const gl::Surface& target) {
    Begin(target);
    // A triangle with no area and no colour: it covers no pixel, but goes through all that a drawn one does.
    for (int corner = 0; corner < 3; ++corner) AddCorner(Vec2(0), atlas_.White(), kClear);
    // Indices 0 to 2 rely on corners_ being empty here.
    indices_.insert(indices_.end(), {0, 1, 2});
    Flush();
}

void Painter::Begin(const gl::Surface& target) {
    // Just the address is kept, so the target must outlive the drawing. The transform stays as it
    // was; callers set it before their first shape.
    target_ = &target;
    clip_ = {Vec2(0), target.Size()};
    alpha_ = 1;
}

void Painter::SetTransform(const Mat4& transform) {
    transform_ = transform;
    const float scale = ui::Canvas::PixelsPerUnit();
    // Interface y runs up and pixel y down, hence the minus. The columns are one unit's steps
    // along x and y in pixels: at 2 pixels per unit and a transform that scales by 3, they are (6,
    // 0) and (0, -6).
    pixelAxes_ = glm::mat2(scale, 0, 0, -scale) * glm::mat2(transform);
    pixelOrigin_ = ui::Canvas::ToScreen(transform[3]);
    // The longer axis counts where the scales differ. The lower bound keeps the divisions by it
    // finite when an element is scaled to nothing.
    pixelsPerUnit_ = std::max({glm::length(pixelAxes_[0]), glm::length(pixelAxes_[1]), 1e-6f});
}

void Painter::SetClip(const Rect& clip) {
    if (clip == clip_) return;
    // A draw call has one scissor box, so what was gathered under the old clip must go out before
    // it changes.
    Flush();
    clip_ = clip;
}

Rect Painter::ToPixels(const Rect& rect) const {
    // The upright box around the transformed rect: a 4 by 2 rect turned by 90 degrees at one pixel
    // per unit has half extents (1, 2).
    const Vec2 half = glm::abs(pixelAxes_[0] * rect.Size().x / 2.0f) + glm::abs(pixelAxes_[1] * rect.Size().y / 2.0f);
    return {ToPixel(rect.Center()) - half, ToPixel(rect.Center()) + half};
}

bool Painter::IsClippedAway(const Rect& rect) const {
    // Errs towards drawing: a turned rect whose box touches the clip may still show nothing, and
    // the scissor then cuts it.
    return rect.IsEmpty() || ToPixels(rect).Intersection(clip_).IsEmpty();
}

int Painter::CornerSteps(float radius) const {
    // Grows with the root of the radius in pixels: 9 pixels take 3 steps, 100 take 10, and from
    // 256 on it stays 16. AddRing divides by the steps, so there is at least one.
    return std::clamp(int(std::ceil(std::sqrt(radius * pixelsPerUnit_))), 1, 16);
}

uint32_t Painter::AddCorner(Vec2 point, Vec2 uv, Color color, Vec2 field) {
    // The colour is multiplied by its alpha to suit the blending in Flush: white at 0.5 under an
    // alpha_ of 0.5 becomes 0.25 in all four parts.
    const float alpha = std::clamp(color.a * alpha_, 0.0f, 1.0f);
    corners_.push_back({ToPixel(point), uv, {color.r * alpha, color.g * alpha, color.b * alpha, alpha}, field});
    return uint32_t(corners_.size() - 1);
}

void Painter::AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    // The corners must follow one another around the quad; its two triangles share the diagonal
    // from a to c.
    indices_.insert(indices_.end(), {a, b, c, a, c, d});
}

void Painter::AddPicture(const Rect& rect, const Rect& uv, Color color, Vec2 field) {
    // Atlas rows run down while the rect's y runs up, so the lower left corner takes the largest
    // uv.y. DrawModels passes its uv upside down to undo this.
    const uint32_t first = AddCorner(rect.min, {uv.min.x, uv.max.y}, color, field);
    AddCorner({rect.max.x, rect.min.y}, uv.max, color, field);
    AddCorner(rect.max, {uv.max.x, uv.min.y}, color, field);
    AddCorner({rect.min.x, rect.max.y}, uv.min, color, field);
    AddQuad(first, first + 1, first + 2, first + 3);
}

uint32_t Painter::AddRing(const Rect& rect, float radius, int steps, float pixelsOut, Color top, Color bottom) {
    const Vec2 half = glm::max(rect.Size() / 2.0f + pixelsOut / pixelsPerUnit_, 0.0f);
    // Size and radius grow by the same amount, so the corners of two rings keep common centres and
    // the band between them is evenly wide. Shrinking stops at zero.
    radius = std::clamp(radius + pixelsOut / pixelsPerUnit_, 0.0f, std::min(half.x, half.y));
    const auto first = uint32_t(corners_.size());
    constexpr std::array kQuadrants{Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)};
    for (int quadrant = 0; quadrant < 4; ++quadrant) {
        for (int step = 0; step <= steps; ++step) {
            // Points run from the right side over the top to the left and the bottom. For a 100 by
            // 40 rect with radius 10, the first quadrant's arc starts at (50, 10) from the centre
            // and ends at (40, 20).
            const float angle = (float(quadrant) + float(step) / float(steps)) * kPi / 2;
            const Vec2 offset =
                kQuadrants[quadrant] * (half - radius) + radius * Vec2(std::cos(angle), std::sin(angle));
            // From 0 at the bottom to 1 at the top; a rect without height would divide by zero.
            const float height = half.y > 0 ? 0.5f + offset.y / (2 * half.y) : 0;
            AddCorner(rect.Center() + offset, atlas_.White(), Lerp(bottom, top, height));
        }
    }
    return first;
}

void Painter::JoinRings(uint32_t a, uint32_t b, int steps) {
    for (int i = 0, length = RingLength(steps); i < length; ++i) {
        // The last point joins the first again, which closes the band. Both rings need the same
        // number of steps, as points are paired by index.
        const int next = (i + 1) % length;
        AddQuad(a + i, a + next, b + next, b + i);
    }
}

void Painter::DrawRounded(const Rect& rect, float radius, Color top, Color bottom) {
    if (IsClippedAway(rect) || (top.a <= 0 && bottom.a <= 0)) return;
    // A square box keeps its exact edge: it is neither drawn in by half a pixel nor given the
    // fading band.
    const bool isSquare = radius <= 0;
    const int steps = CornerSteps(std::min({radius, rect.Size().x / 2, rect.Size().y / 2}));
    const uint32_t inner = AddRing(rect, radius, steps, isSquare ? 0 : -0.5f, top, bottom);
    // Level strips from the top down, each between two pairs of mirrored points.
    const int length = RingLength(steps);
    for (int row = 0; row < 2 * steps + 1; ++row) {
        // With 1 step the ring has 8 points, and rows 0 to 3 pair 1 with 2, 0 with 3, 7 with 4 and
        // 6 with 5. The added length keeps the index from going negative below the middle. A
        // square's points coincide in each corner, so its middle strip alone has any height.
        const auto right = [&](int at) { return inner + (steps - at + length) % length; };
        const auto left = [&](int at) { return inner + steps + 1 + at; };
        if (!isSquare || row == steps) AddQuad(right(row), left(row), left(row + 1), right(row + 1));
    }
    // A pixel-wide band that fades out is what makes the edge smooth.
    if (!isSquare) JoinRings(inner, AddRing(rect, radius, steps, 0.5f, top.WithAlpha(0), bottom.WithAlpha(0)), steps);
}

void Painter::DrawFrame(const Rect& outer, float outerRadius, const Rect& inner, float innerRadius, Color color) {
    if (IsClippedAway(outer) || color.a <= 0) return;
    const int steps = CornerSteps(std::min({outerRadius, outer.Size().x / 2, outer.Size().y / 2}));
    const uint32_t edge = AddRing(outer, outerRadius, steps, -0.5f, color, color);
    // The steps come from the outer radius for both rings, as JoinRings demands. On the inner side
    // the full colour reaches 0.6 of a pixel into `inner` and ends there without a fading band.
    JoinRings(edge, AddRing(inner, innerRadius, steps, -0.6f, color, color), steps);
    JoinRings(edge, AddRing(outer, outerRadius, steps, 0.5f, color.WithAlpha(0), color.WithAlpha(0)), steps);
}

void Painter::DrawRays(const Rect& rect, int count, float degreesWide, Color color) {
    if (IsClippedAway(rect) || color.a <= 0 || count < 1) return;
    // The opacity at shares of the radius: full in the middle, lower where the rays stand apart, none short of the rim.
    constexpr std::array<std::pair<float, float>, 3> kFade{{{0, 1}, {0.443f, 0.65f}, {0.965f, 0}}};
    const Vec2 middle = rect.Center();
    const float radius = std::min(rect.Size().x, rect.Size().y) / 2;
    // A ray's half width per unit of distance from the middle: 20 degrees give about 0.176, so 7.8
    // at a distance of 44.3.
    const float spread = std::tan(glm::radians(degreesWide) / 2);
    const float pixel = 1 / pixelsPerUnit_;
    for (int ray = 0; ray < count; ++ray) {
        const float angle = 2 * kPi * float(ray) / float(count);
        // Ray 0 points straight up and the others follow clockwise; 8 rays stand 45 degrees apart.
        const Vec2 along(std::sin(angle), std::cos(angle));
        const Vec2 across(along.y, -along.x);
        // Each side of the ray, from the middle out, and beyond it a pixel-wide band that fades out, which makes the
        // edge smooth.
        std::array<std::array<uint32_t, kFade.size()>, 2> sides{}, bands{};
        for (size_t stop = 0; stop < kFade.size(); ++stop) {
            const auto [share, opacity] = kFade[stop];
            const Vec2 centre = middle + along * (share * radius);
            const Color shade = color.WithAlpha(color.a * opacity);
            for (const int side : {0, 1}) {
                const Vec2 out = across * (side == 0 ? -1.0f : 1.0f);
                const Vec2 edge = centre + out * (share * radius * spread);
                sides[side][stop] = AddCorner(edge, atlas_.White(), shade);
                bands[side][stop] = AddCorner(edge + out * pixel, atlas_.White(), shade.WithAlpha(0));
            }
        }
        for (size_t stop = 0; stop + 1 < kFade.size(); ++stop) {
            // At the first stop both sides meet in the middle, so this first quad is really a
            // triangle.
            AddQuad(sides[0][stop], sides[0][stop + 1], sides[1][stop + 1], sides[1][stop]);
            for (const int side : {0, 1}) {
                AddQuad(sides[side][stop], sides[side][stop + 1], bands[side][stop + 1], bands[side][stop]);
            }
        }
    }
}

float Painter::SpriteAspect(const std::string& sprite) {
    const Vec2 size = atlas_.Sprite(sprite, 64).rect.Size();
    return size.x / size.y;
}

void Painter::DrawSprite(const std::string& sprite, const Rect& rect, Color color) {
    DrawSprite(sprite, rect, color, std::array{Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)});
}

// `outline` holds shares of the rect from its lower left corner, y up, and cuts the picture to
// that shape. It is filled as a fan from its first point, so it should be convex; fewer than three
// points draw nothing.
void Painter::DrawSprite(const std::string& sprite, const Rect& rect, Color color, std::span<const Vec2> outline) {
    if (IsClippedAway(rect)) return;
    // The atlas is asked for the size in pixels that the longer side will have: 2 units at 50
    // pixels each make 100. This comes before `first` is taken, as a flush by the atlas would make
    // that index stale.
    const Rect uv = atlas_.Sprite(sprite, std::max(rect.Size().x, rect.Size().y) * pixelsPerUnit_).uv;
    if (uv.IsEmpty()) return;
    const auto first = uint32_t(corners_.size());
    for (const Vec2 point : outline) {
        const uint32_t corner =
            AddCorner(rect.min + point * rect.Size(), uv.min + Vec2(point.x, 1 - point.y) * uv.Size(), color);
        // Four points give the triangles 0, 1, 2 and 0, 2, 3.
        if (corner >= first + 2) indices_.insert(indices_.end(), {first, corner - 1, corner});
    }
}

void Painter::DrawSliced(const std::string& sprite, const Rect& rect, float border, Color color) {
    if (IsClippedAway(rect)) return;
    // The border is a third of the sprite, so three borders' worth of pixels shows it at its own
    // size.
    const Rect uv = atlas_.Sprite(sprite, 3 * border * pixelsPerUnit_).uv;
    if (uv.IsEmpty()) return;
    // Opposite borders never overlap: a 10 by 4 rect with a border of 3 is cut at 0, 3, 7, 10
    // across and at 0, 2, 2, 4 upwards, which leaves the middle row no height.
    const Vec2 edge = glm::min(Vec2(border), rect.Size() / 2.0f);
    const std::array cuts{rect.min, rect.min + edge, rect.max - edge, rect.max};
    const Vec2 third = uv.Size() / 3.0f;
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Vec2 source = uv.min + third * Vec2(x, 2 - y);
            AddPicture({{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}}, {source, source + third}, color);
        }
    }
}

void Painter::AddLetter(const TextBlock& block, const TextPiece& piece, Vec2 origin, Color color, float thicken) {
    if (piece.letter <= ' ') return;
    // A negative face marks a letter that the typeface draws plainly; otherwise the piece names a
    // shaped glyph in a face of the chain.
    const Atlas::Region glyph = piece.face < 0 ? atlas_.Letter(block.Style().weight, piece.letter)
                                               : atlas_.Glyph(block.Style().weight, piece.face, piece.glyph);
    if (glyph.uv.IsEmpty()) return;
    const float em = block.Em() * piece.scale;
    const Vec2 pen = origin + piece.pen;
    // The field's reach on both sides of the edge, in pixels: 12 at 32 pixels per em. Thickening
    // moves the edge outwards by lowering the alpha it lies at; 0.075 em takes it from 0.5 to 0.3.
    const float sharpness = std::max(2 * Font::kFieldReach * em * pixelsPerUnit_, 1.0f);
    // The soft edge must have faded out where the field ends, or the letter's box would show.
    const float edge = std::max(0.5f - thicken / (2 * Font::kFieldReach), 0.5f / sharpness);
    AddPicture({pen + glyph.rect.min * em, pen + glyph.rect.max * em}, glyph.uv, color, {edge, sharpness});
}

void Painter::DrawText(const TextBlock& block, Vec2 topLeft, Color color, int visibleLetters) {
    if (IsClippedAway({topLeft - Vec2(0, block.Size().y), topLeft + Vec2(block.Size().x, 0)})) return;
    const TextStyle& style = block.Style();
    // Counts pieces, inline icons among them. A negative count shows none and one too large shows
    // the whole text.
    const auto pieces = std::span(block.Pieces()).first(std::clamp(visibleLetters, 0, int(block.Pieces().size())));

    // All outlines come first, so that none covers a neighbouring letter.
    const Color outline = style.outline.WithAlpha(style.outline.a * color.a);
    for (const TextPiece& piece : pieces) {
        if (outline.a <= 0) break;
        if (style.drop > 0)
            AddLetter(block, piece, topLeft - Vec2(0, style.drop * block.Em()), outline, style.outlineWidth);
        AddLetter(block, piece, topLeft, outline, style.outlineWidth);
    }
    for (const TextPiece& piece : pieces) {
        if (piece.sprite.empty()) {
            // A piece's own colour still fades with the text: alpha 0.5 in a text at 0.8 gives
            // 0.4.
            AddLetter(block, piece, topLeft, piece.color ? piece.color->WithAlpha(piece.color->a * color.a) : color, 0);
            continue;
        }
        const float em = block.Em() * piece.scale;
        // Centres the icon on the capitals: it reaches from 0.21 em below the baseline to 0.94
        // above, and its middle at 0.365 is half the capital height.
        const Vec2 corner = topLeft + piece.pen + Vec2(0, (Font::kCapHeight - Font::kSpriteSize) * em / 2);
        DrawSprite(piece.sprite, {corner, corner + Font::kSpriteSize * em}, kWhite.WithAlpha(color.a));
    }
}

void Painter::DrawLabels(const WorldBatch& batch) {
    for (const WorldBatch::Label& label : batch.Labels()) {
        const TextBlock& block = label.source->Block();
        // From the label's pixels to interface units: 60 pixels for a block 2 units high, at 3
        // pixels per unit, give a scale of 10.
        const float scale = label.rect.Size().y / block.Size().y / ui::Canvas::PixelsPerUnit();
        SetTransform(Compose(ui::Canvas::FromScreen(label.rect.min), kNoRotation, Vec3(scale)));
        DrawText(block, Vec2(0), label.source->color, std::numeric_limits<int>::max());
    }
}

void Painter::DrawModels(const ui::ModelView& view, const Rect& rect) {
    const Vec2Int size = glm::min(Vec2Int(glm::round(rect.Size() * pixelsPerUnit_)), target_->Size());
    if (IsClippedAway(rect) || !view.stage || size.x < 1 || size.y < 1) return;
    // A draw call has one texture: the shapes gathered so far need the atlas, the view its own
    // picture. Going first also puts them beneath the view.
    Flush();

    // The field of view is the vertical one: 90 degrees on a rect twice as wide as high give (2,
    // 1).
    const Vec2 halfExtent = std::tan(glm::radians(view.fieldOfView) / 2) * rect.Size() / rect.Size().y;
    const Quat rotation = LookRotation(view.lookAt - view.eye);
    WorldBatch batch(Perspective(view.eye, rotation, halfExtent, kModelNearPlane, kModelFarPlane), ToPixels(rect));
    batch.Collect(*view.stage);
    // One picture as large as the target serves any view, since `size` is capped to it; a smaller
    // view fills just a part.
    if (!modelPicture_ || modelPicture_->Size() != target_->Size())
        modelPicture_.emplace(target_->Size(), gl::Surface::Depth::Buffered);
    world_.Draw(batch, view.eye, kClear, *modelPicture_, size);

    // Half a pixel in from the sides, beyond which lies an earlier picture.
    const Vec2 first = 0.5f / Vec2(target_->Size());
    const Vec2 last = Vec2(size) / Vec2(target_->Size()) - first;
    AddPicture(rect, {{first.x, last.y}, {last.x, first.y}}, view.color);
    Flush(modelPicture_->Texture());

    // DrawLabels sets a transform for each label; the caller's is put back for what it draws next.
    const Mat4 transform = transform_;
    DrawLabels(batch);
    SetTransform(transform);
}

void Painter::Flush(unsigned texture) {
    if (indices_.empty()) return;
    const Vec2Int screen = target_->Size();
    const Vec2Int min = glm::round(clip_.min), max = glm::round(clip_.max);
    target_->Bind();
    glEnable(GL_SCISSOR_TEST);
    // The scissor box counts from the bottom, the clip from the top: on a screen 1000 high, a clip
    // that ends at 300 starts at 700.
    glScissor(min.x, screen.y - max.y, max.x - min.x, max.y - min.y);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program_);
    glUniform2f(glGetUniformLocation(program_, "screen"), float(screen.x), float(screen.y));
    glBindTexture(GL_TEXTURE_2D, texture);

    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(std::span(corners_).size_bytes()), corners_.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(std::span(indices_).size_bytes()), indices_.data(),
                 GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, GLsizei(indices_.size()), GL_UNSIGNED_INT, nullptr);

    ++stats_.drawCalls;
    stats_.triangles += int(indices_.size() / 3);
    // Indices start from 0 again, so one returned by AddCorner is worthless after a flush.
    corners_.clear();
    indices_.clear();
}

}  // namespace engine
