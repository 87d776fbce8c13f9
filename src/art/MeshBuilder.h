#pragma once

#include "Prelude.h"

namespace game::art {

/// Builds one mesh from rounded primitives. A mesh never changes, so keep it in a `static const MeshPtr` and let
/// every copy share it; a model that only some boards show, such as a mechanic's, in an `art::KeptModel`. Software
/// rendering is bound by triangles and each mesh costs a draw call: merge what never moves, and keep `segments` and
/// `steps` low.
///
///     MeshBuilder().Tinted().Capsule({0, 0.3f, 0}, {0, 0.9f, 0}, 0.3f).Paint(kWhite).Sphere(eye, 0.08f, 6).Build();
class MeshBuilder {
public:
    /// What follows has this colour, whatever its renderer's.
    MeshBuilder& Paint(Color color);
    /// What follows has its renderer's colour, multiplied by `shade`. A new builder starts so.
    MeshBuilder& Tinted(Color shade = kWhite);
    /// What follows is scaled, turned and moved so. With no arguments: as written.
    MeshBuilder& Place(Vec3 position = Vec3(0), Vec3 euler = Vec3(0), Vec3 scale = Vec3(1));

    /// 12 triangles.
    MeshBuilder& Box(Vec3 center, Vec3 size);
    /// 44 triangles with one step (a soft bevel), 92 with two, 156 with three.
    MeshBuilder& RoundedBox(Vec3 center, Vec3 size, float radius, int steps = 2);
    /// About segments² triangles.
    MeshBuilder& Sphere(Vec3 center, float radius, int segments = 10);
    MeshBuilder& Ellipsoid(Vec3 center, Vec3 radii, int segments = 10);
    /// Between the centres of its two ends.
    MeshBuilder& Capsule(Vec3 from, Vec3 to, float radius, int segments = 8);
    MeshBuilder& Cylinder(Vec3 from, Vec3 to, float radius, int segments = 12);
    MeshBuilder& Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, int segments = 12);
    /// Lying flat.
    MeshBuilder& Torus(Vec3 center, float radius, float thickness, int segments = 14, int sides = 6);
    /// Turns a profile of (radius, height) points, from the bottom up, about the vertical. A repeated point is a
    /// crease.
    MeshBuilder& Lathe(Vec3 base, const std::vector<Vec2>& profile, int segments = 12);
    /// An open hose through the points.
    MeshBuilder& Tube(const std::vector<Vec3>& points, float radius, int sides = 6);
    /// An outline of (x, z) points, convex or not, raised from `bottom` to `top`.
    MeshBuilder& Prism(std::vector<Vec2> outline, float bottom, float top);
    /// A flat face, seen from the side where its corners run clockwise.
    MeshBuilder& Face(const std::vector<Vec3>& corners);
    /// A level rectangle, seen from above, with rounded corners.
    MeshBuilder& Plate(Vec3 center, Vec2 size, float radius = 0, int steps = 3);
    MeshBuilder& Disc(Vec3 center, float radius, int segments = 16);
    /// A level ellipse whose alpha fades towards its edge; for `Surface::Decal`.
    MeshBuilder& Blob(Vec3 center, Vec2 size);
    /// A copy of another mesh; its tinted vertices take the current paint.
    MeshBuilder& Append(const MeshPtr& mesh);

    MeshPtr Build() const;

private:
    struct Point {
        Vec3 position;
        Vec3 normal;
    };

    uint32_t AddVertex(const Point& point);
    /// Winds the triangle to face the way its normals do, and drops it when it has no area.
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    /// Joins rings of `columns` points each into a surface that closes around.
    MeshBuilder& Rings(int rows, int columns, const std::function<Point(int row, int column)>& at);
    MeshBuilder& Revolve(const Mat4& frame, const std::vector<Vec2>& profile, int segments);

    std::vector<Vertex> vertices_;
    std::vector<uint32_t> indices_;
    Mat4 placement_{1};
    glm::mat3 normalPlacement_{1};
    Color color_;
    float tint_ = 1;
};

}  // namespace game::art
