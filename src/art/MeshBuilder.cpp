/*
 * Builds triangle meshes out of simple solids, flat shapes and other meshes. Points go through
 * AddVertex, which applies the current placement and colour, and triangles through AddTriangle,
 * which drops those without area and settles the winding from the normals. Curved surfaces are
 * laid out as grids by Rings, often by way of Revolve, while flat sides come from Face and
 * Triangulate. Place, Paint and Tinted set state that holds for whatever is added after them, so
 * they must be called before the shape they are meant for. Build merges equal vertices into a
 * finished mesh and leaves the builder unchanged.
 */
#include "art/MeshBuilder.h"

namespace game::art {
namespace {

Vec2 OnCircle(float turns) {
    return {std::cos(turns * 2 * kPi), std::sin(turns * 2 * kPi)};
}

Vec3 Level(Vec2 xz, float y = 0) {
    return {xz.x, y, xz.y};
}

// A vector too short to have a direction becomes up instead of NaN, so degenerate corners still
// get a usable normal.
Vec3 Unit(Vec3 v) {
    return glm::dot(v, v) > 1e-20f ? glm::normalize(v) : kUp;
}

/// A frame at `from` whose y axis points at `to`.
Mat4 Along(Vec3 from, Vec3 to) {
    // LookRotation aims z, so the quarter turn about x brings y onto it. The scale stays 1, which
    // keeps profile heights equal to distances along the axis.
    return Compose(from, LookRotation(from == to ? kUp : to - from) * Euler({90, 0, 0}), Vec3(1));
}

/// Adds to a profile the part of a circle around (0, height) between two angles, in turns from level.
void AddArc(std::vector<Vec2>& profile, float height, float radius, float from, float to, int steps) {
    for (int step = 0; step <= steps; ++step) {
        const Vec2 point = radius * OnCircle(Lerp(from, to, float(step) / float(steps)));
        // In floats the cosine of a quarter turn is not quite 0. Snapping it puts the end of the
        // arc exactly on the axis, which Revolve tests for with `== 0`.
        profile.emplace_back(std::abs(point.x) < 1e-4f * radius ? 0 : point.x, height + point.y);
    }
}

/// The corner and the outward direction of a point of a rounded rectangle's outline, which has `steps + 1` a corner.
std::pair<Vec2, Vec2> RoundedCorner(int index, int steps) {
    const int quadrant = index / (steps + 1);
    // Both ends of a quarter are included, so neighbouring corners share a direction and the
    // straight side lies between them. With 2 steps, indices 0, 1, 2 give 0, 1/8 and 1/4 turn, and
    // index 3 starts the next corner at 1/4 again. `steps` must be at least 1.
    const float turns = (float(quadrant) + float(index % (steps + 1)) / float(steps)) / 4;
    return {glm::sign(OnCircle((float(quadrant) + 0.5f) / 4)), OnCircle(turns)};
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Cuts an anticlockwise outline into triangles, one corner at a time.
std::vector<std::array<int, 3>> Triangulate(const std::vector<Vec2>& outline) {
    std::vector<int> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<std::array<int, 3>> triangles;
    // `misses` counts the corners refused since the last cut. Once it exceeds the number left, no
    // corner can be cut and the loop gives up with the triangles found so far. A square is cut
    // into 3-0-1 and then 3-1-2.
    for (size_t at = 0, misses = 0; left.size() >= 3 && misses <= left.size();) {
        at %= left.size();
        const std::array corner{left[(at + left.size() - 1) % left.size()], left[at], left[(at + 1) % left.size()]};
        const Vec2 a = outline[corner[0]], b = outline[corner[1]], c = outline[corner[2]];
        const bool holdsAnother = std::ranges::any_of(left, [&](int index) {
            const Vec2 p = outline[index];
            // Points are compared by position, not index, so an outline that touches itself at a
            // corner does not block the cut there.
            return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                   Cross(a - c, p - c) >= 0;
        });
        const float turn = Cross(b - a, c - b);
        // A corner is kept for later when it bends inwards or another point lies in its triangle.
        // A nearly straight one is cut at once; AddTriangle drops its triangle if it has no area.
        if (std::abs(turn) > 1e-9f && (turn < 0 || holdsAnother)) {
            ++at;
            ++misses;
            continue;
        }
        triangles.push_back(corner);
        left.erase(left.begin() + long(at));
        misses = 0;
    }
    return triangles;
}

}  // namespace

MeshBuilder& MeshBuilder::Paint(Color color) {
    color_ = color;
    tint_ = 0;
    return *this;
}

MeshBuilder& MeshBuilder::Tinted(Color shade) {
    color_ = shade;
    tint_ = 1;
    return *this;
}

MeshBuilder& MeshBuilder::Place(Vec3 position, Vec3 euler, Vec3 scale) {
    placement_ = Compose(position, Euler(euler), scale);
    // Normals take the inverse scale, or they would lean off a stretched surface: under a scale of
    // (2, 1, 1) the normal (1, 1, 0) becomes (0.5, 1, 0) before AddVertex makes it unit length. No
    // part of the scale may be 0.
    normalPlacement_ = Compose(Vec3(0), Euler(euler), 1.0f / scale);
    return *this;
}

uint32_t MeshBuilder::AddVertex(const Point& point) {
    vertices_.push_back(
        {TransformPoint(placement_, point.position), Unit(normalPlacement_ * point.normal), color_, tint_});
    return uint32_t(vertices_.size() - 1);
}

void MeshBuilder::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    const Vertex &first = vertices_[a], &second = vertices_[b], &third = vertices_[c];
    const Vec3 one = second.position - first.position, other = third.position - first.position;
    const Vec3 facing = glm::cross(one, other);
    const float longest = std::max(glm::dot(one, one), glm::dot(other, other));
    // The limit is relative to the longer edge, so tiny triangles survive while slivers go. The
    // `<=` also catches three equal points, where both sides are 0. Poles and repeated profile
    // points rely on this.
    if (glm::dot(facing, facing) <= 1e-10f * longest * longest) return;
    // The winding follows the normals, so callers may pass corners in either order, and a
    // mirroring scale does not turn a shape inside out.
    if (glm::dot(facing, first.normal + second.normal + third.normal) < 0) std::swap(b, c);
    indices_.insert(indices_.end(), {a, b, c});
}

// Joins neighbouring rows with two triangles a cell. Columns wrap around but rows do not, so a
// shape that closes along its rows must repeat the first one. `at` is called row by row from
// column 0, which Tube depends on.
MeshBuilder& MeshBuilder::Rings(int rows, int columns, const std::function<Point(int row, int column)>& at) {
    const auto first = uint32_t(vertices_.size());
    for (int i = 0; i < rows * columns; ++i) AddVertex(at(i / columns, i % columns));
    for (int i = 0; i < (rows - 1) * columns; ++i) {
        const uint32_t here = first + i;
        // Steps to the next column and wraps within the row: with 4 columns, i = 7 gives 7 - 3 + 0
        // = 4.
        const uint32_t next = here - i % columns + (i + 1) % columns;
        AddTriangle(here, next, next + columns);
        AddTriangle(here, next + columns, here + columns);
    }
    return *this;
}

// Profile points are (radius, height) and must run from the bottom up along the outside, or the
// normals point inwards. A point given twice makes a hard edge, since each copy takes its
// direction from one side only.
MeshBuilder& MeshBuilder::Revolve(const Mat4& frame, const std::vector<Vec2>& profile, int segments) {
    const int last = int(profile.size()) - 1;
    // The inverse transpose keeps normals upright on the surface when the frame scales unevenly,
    // as an Ellipsoid's does. The frame must be invertible, so no radius there may be 0.
    const glm::mat3 normalFrame = glm::transpose(glm::inverse(glm::mat3(frame)));
    std::vector<Vec2> normals;
    for (int row = 0; row <= last; ++row) {
        const auto direction = [&](int from, int to) {
            return from < 0 || to > last || profile[from] == profile[to] ? Vec2(0)
                                                                         : glm::normalize(profile[to] - profile[from]);
        };
        const Vec2 tangent = direction(row - 1, row) + direction(row, row + 1);
        // Where a rounded end closes on the axis it is level; a cone's tip keeps its slope.
        const bool isPole = profile[row].x == 0 && std::abs(tangent.x) > std::abs(tangent.y);
        // Turns the tangent a quarter: a wall going up, (0, 1), faces outwards with (1, 0), and a
        // floor running out from the axis, (1, 0), faces down with (0, -1).
        normals.emplace_back(isPole ? 0 : tangent.y, -tangent.x);
    }
    return Rings(last + 1, segments, [&](int row, int column) {
        const Vec2 around = OnCircle(float(column) / float(segments));
        return Point{TransformPoint(frame, Level(around * profile[row].x, profile[row].y)),
                     normalFrame * Level(around * normals[row].x, normals[row].y)};
    });
}

MeshBuilder& MeshBuilder::Box(Vec3 center, Vec3 size) {
    const Vec2 middle(center.x, center.z), half = Vec2(size.x, size.z) / 2.0f;
    const Vec2 other(half.x, -half.y);
    return Prism({middle + half, middle - other, middle - half, middle + other}, center.y - size.y / 2,
                 center.y + size.y / 2);
}

MeshBuilder& MeshBuilder::RoundedBox(Vec3 center, Vec3 size, float radius, int steps) {
    // A radius over half the shortest side would make `core` negative and turn the corners past
    // each other.
    radius = std::min({radius, size.x / 2, size.y / 2, size.z / 2});
    const Vec3 core = size / 2.0f - radius;
    const int rows = 2 * (steps + 1), columns = 4 * (steps + 1);
    const auto first = uint32_t(vertices_.size());
    Rings(rows, columns, [&](int row, int column) {
        const bool isTop = row > steps;
        // The level row comes twice, once for each half, and the upright walls span the gap. With
        // 2 steps, rows 0 to 5 rise through -1/4, -1/8, 0, 0, 1/8 and 1/4 turn.
        const Vec2 rise = OnCircle((float(row - isTop) / float(steps) - 1) / 4);
        const auto [corner, outward] = RoundedCorner(column, steps);
        const Vec3 normal = Level(outward * (row == 0 || row == rows - 1 ? 0 : rise.x), rise.y);
        return Point{center + core * Level(corner, isTop ? 1 : -1) + normal * radius, normal};
    });
    // In the first and last rows the columns of a corner all meet in one point, which leaves a
    // rectangle open at the bottom and the top. One column from each corner is enough to close it.
    for (const uint32_t cap : {first, first + (rows - 1) * columns}) {
        const int side = steps + 1;
        AddTriangle(cap, cap + side, cap + 2 * side);
        AddTriangle(cap, cap + 2 * side, cap + 3 * side);
    }
    return *this;
}

MeshBuilder& MeshBuilder::Sphere(Vec3 center, float radius, int segments) {
    return Ellipsoid(center, Vec3(radius), segments);
}

MeshBuilder& MeshBuilder::Ellipsoid(Vec3 center, Vec3 radii, int segments) {
    std::vector<Vec2> profile;
    AddArc(profile, 0, 1, -0.25f, 0.25f, segments / 2 + 1);
    return Revolve(Compose(center, kNoRotation, radii), profile, segments);
}

MeshBuilder& MeshBuilder::Capsule(Vec3 from, Vec3 to, float radius, int segments) {
    // A quarter circle gets about a quarter of the segments, but at least 2 steps: 12 segments
    // give 3. The rounded ends reach `radius` beyond `from` and `to`.
    const int steps = std::max(2, (segments + 2) / 4);
    std::vector<Vec2> profile;
    AddArc(profile, 0, radius, -0.25f, 0, steps);
    AddArc(profile, glm::distance(from, to), radius, 0, 0.25f, steps);
    return Revolve(Along(from, to), profile, segments);
}

MeshBuilder& MeshBuilder::Cylinder(Vec3 from, Vec3 to, float radius, int segments) {
    return Cone(from, to, radius, radius, segments);
}

MeshBuilder& MeshBuilder::Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, int segments) {
    const Vec2 low(fromRadius, 0), high(toRadius, glm::distance(from, to));
    // The doubled points keep the rims sharp between the side and the end discs. With a radius of
    // 0 the disc shrinks to nothing and its triangles are dropped.
    return Revolve(Along(from, to), {Vec2(0), low, low, high, high, {0, high.y}}, segments);
}

MeshBuilder& MeshBuilder::Torus(Vec3 center, float radius, float thickness, int segments, int sides) {
    // The extra row repeats the first to close the ring's section. `radius` reaches the middle of
    // the section, and `thickness` is the section's own radius.
    return Rings(sides + 1, segments, [&](int row, int column) {
        const Vec2 around = OnCircle(float(column) / float(segments));
        const Vec2 section = OnCircle(float(row) / float(sides));
        const Vec3 normal = Level(around * section.x, section.y);
        return Point{center + Level(around * radius) + normal * thickness, normal};
    });
}

MeshBuilder& MeshBuilder::Lathe(Vec3 base, const std::vector<Vec2>& profile, int segments) {
    return Revolve(Compose(base, kNoRotation, Vec3(1)), profile, segments);
}

MeshBuilder& MeshBuilder::Tube(const std::vector<Vec3>& points, float radius, int sides) {
    const int last = int(points.size()) - 1;
    // Carried from ring to ring: column 0 updates both and the other columns of that row reuse
    // them.
    Vec3 side(0), across(0);
    return Rings(last + 1, sides, [&](int row, int column) {
        if (column == 0) {
            // Each ring turns as little as it can from the one before, so that the hose does not twist.
            const Vec3 ahead = Unit(points[std::min(row + 1, last)] - points[std::max(row - 1, 0)]);
            side = row == 0 ? LookRotation(ahead) * kRight : Unit(side - ahead * glm::dot(side, ahead));
            across = glm::cross(ahead, side);
        }
        const Vec2 around = OnCircle(float(column) / float(sides));
        const Vec3 normal = side * around.x + across * around.y;
        return Point{points[row] + normal * radius, normal};
    });
}

// The walls get vertices of their own through Face, so the edges stay hard. `bottom` must lie
// below `top`, or the walls face inwards.
MeshBuilder& MeshBuilder::Prism(std::vector<Vec2> outline, float bottom, float top) {
    const auto next = [&](size_t i) { return outline[(i + 1) % outline.size()]; };
    float area = 0;
    for (size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], next(i));
    // Triangulate and the walls both need an anticlockwise outline, which has a positive area.
    // `next` refers to the outline itself, so it follows the new order.
    if (area < 0) std::ranges::reverse(outline);

    for (size_t i = 0; i < outline.size(); ++i) {
        Face({Level(outline[i], bottom), Level(outline[i], top), Level(next(i), top), Level(next(i), bottom)});
    }
    const auto triangles = Triangulate(outline);
    for (const auto& [height, normal] : {std::pair(top, kUp), std::pair(bottom, -kUp)}) {
        const auto first = uint32_t(vertices_.size());
        for (const Vec2 point : outline) AddVertex({Level(point, height), normal});
        for (const auto& [a, b, c] : triangles) AddTriangle(first + a, first + b, first + c);
    }
    return *this;
}

// Fans out from the first corner, so the corners must form a flat, convex outline. Their order
// decides which side the face shows. The summed normal is left unscaled because AddVertex
// normalizes it.
MeshBuilder& MeshBuilder::Face(const std::vector<Vec3>& corners) {
    Vec3 normal(0);
    for (size_t i = 2; i < corners.size(); ++i)
        normal += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    const auto first = uint32_t(vertices_.size());
    for (const Vec3& corner : corners) {
        const uint32_t vertex = AddVertex({corner, normal});
        if (vertex >= first + 2) AddTriangle(first, vertex - 1, vertex);
    }
    return *this;
}

MeshBuilder& MeshBuilder::Plate(Vec3 center, Vec2 size, float radius, int steps) {
    radius = std::min({radius, size.x / 2, size.y / 2});
    std::vector<Vec3> corners;
    // Runs backwards because x cross z points down, so an anticlockwise outline would face down.
    // Without a radius one point a corner is enough: with 2 steps, i takes 11, 8, 5 and 2.
    for (int i = 4 * (steps + 1) - 1; i >= 0; i -= radius > 0 ? 1 : steps + 1) {
        const auto [corner, outward] = RoundedCorner(i, steps);
        corners.push_back(center + Level(corner * (size / 2.0f - radius) + outward * radius));
    }
    return Face(corners);
}

MeshBuilder& MeshBuilder::Disc(Vec3 center, float radius, int segments) {
    std::vector<Vec3> corners;
    for (int i = 0; i < segments; ++i)
        corners.push_back(center + Level(radius * OnCircle(-float(i) / float(segments))));
    return Face(corners);
}

MeshBuilder& MeshBuilder::Blob(Vec3 center, Vec2 size) {
    constexpr int kSegments = 10;
    constexpr float kSolidShare = 0.6f;
    const auto first = uint32_t(vertices_.size());
    Rings(2, kSegments, [&](int row, int column) {
        return Point{center + Level(OnCircle(float(column) / kSegments) * size * (row == 0 ? kSolidShare : 1) / 2.0f),
                     kUp};
    });
    for (int i = 0; i < kSegments; ++i) {
        // The outer ring turns transparent after AddVertex has given it the current colour, so the
        // blob fades out over its rim. A size of 2 by 2 is solid up to 0.6 from the centre and
        // gone at 1.
        vertices_[first + kSegments + i].color.a = 0;
        if (i >= 2) AddTriangle(first, first + i - 1, first + i);
    }
    return *this;
}

MeshBuilder& MeshBuilder::Append(const MeshPtr& mesh) {
    const auto first = uint32_t(vertices_.size());
    for (const Vertex& source : mesh->vertices) {
        // The reference holds only until the next AddVertex, which may move the vertices.
        Vertex& copy = vertices_[AddVertex({source.position, source.normal})];
        copy.color = source.tint > 0 ? source.color * color_ : source.color;
        // AddVertex has set the builder's tint, so the product stays tintable only if both are.
        // Under Paint a tintable part takes on the colour for good; parts that were not tintable
        // keep their own.
        copy.tint *= source.tint;
    }
    const std::vector<uint32_t>& indices = mesh->indices;
    for (size_t i = 0; i < indices.size(); i += 3)
        AddTriangle(first + indices[i], first + indices[i + 1], first + indices[i + 2]);
    return *this;
}

MeshPtr MeshBuilder::Build() const {
    // Vertices alike in every bit are kept once: the driver shades every vertex of a mesh for each copy that it draws,
    // and a rounded end repeats the point where it closes once for each of its columns.
    static_assert(sizeof(Vertex) == 11 * sizeof(float), "a vertex is compared by its bytes");
    std::vector<Vertex> vertices;
    vertices.reserve(vertices_.size());
    std::vector<uint32_t> kept(vertices_.size());
    // The keys are views into `vertices_`, which must not change while the map is in use.
    std::unordered_map<std::string_view, uint32_t> seen;
    seen.reserve(vertices_.size());
    for (size_t i = 0; i < vertices_.size(); ++i) {
        const std::string_view bytes(reinterpret_cast<const char*>(&vertices_[i]), sizeof(Vertex));
        const auto [place, isNew] = seen.try_emplace(bytes, uint32_t(vertices.size()));
        if (isNew) vertices.push_back(vertices_[i]);
        // Maps old indices to new ones: vertices A, B, A are stored as A, B and `kept` becomes 0,
        // 1, 0.
        kept[i] = place->second;
    }
    std::vector<uint32_t> indices;
    indices.reserve(indices_.size());
    for (const uint32_t index : indices_) indices.push_back(kept[index]);
    return std::make_shared<const Mesh>(std::move(vertices), std::move(indices));
}

}  // namespace game::art
