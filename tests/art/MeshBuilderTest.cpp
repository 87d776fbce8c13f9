#include "art/MeshBuilder.h"

#include <gtest/gtest.h>

namespace game {
namespace {

std::string_view Bytes(const Vertex& vertex) {
    return {reinterpret_cast<const char*>(&vertex), sizeof vertex};
}

/// The driver shades every vertex of a mesh for each copy that it draws: a mesh holds each of its vertices once, the
/// points where rounded ends close included, and still has every triangle that it was built with.
TEST(MeshBuilderTest, AMeshHoldsEachVertexOnceAndKeepsItsTriangles) {
    const MeshPtr plain = art::MeshBuilder().Box(Vec3(0), Vec3(1)).Build();
    const std::vector<std::pair<std::string, MeshPtr>> meshes{
        {"sphere", art::MeshBuilder().Sphere(Vec3(0), 1, 10).Build()},
        {"capsule", art::MeshBuilder().Capsule({0, 0.3f, 0}, {0, 0.9f, 0}, 0.3f).Build()},
        {"cone", art::MeshBuilder().Cone(Vec3(0), {0, 1, 0}, 0.5f, 0).Build()},
        {"lathe", art::MeshBuilder().Lathe(Vec3(0), {{0, 0}, {0.4f, 0}, {0.4f, 0}, {0.4f, 1}, {0, 1}}).Build()},
        {"painted parts", art::MeshBuilder()
                              .Paint(kWhite)
                              .Sphere(Vec3(0), 0.5f, 8)
                              .Tinted()
                              .Sphere(Vec3(0), 0.5f, 8)
                              .Append(plain)
                              .Append(plain)
                              .Build()},
    };
    for (const auto& [name, mesh] : meshes) {
        SCOPED_TRACE(name);
        ASSERT_FALSE(mesh->indices.empty());
        std::set<std::string_view> vertices;
        for (const Vertex& vertex : mesh->vertices) EXPECT_TRUE(vertices.insert(Bytes(vertex)).second);
        for (const uint32_t index : mesh->indices) ASSERT_LT(index, mesh->vertices.size());
    }
    // Two spheres alike but in their paint, and the same box twice, whose copies are one.
    const MeshPtr ball = art::MeshBuilder().Sphere(Vec3(0), 0.5f, 8).Build();
    const MeshPtr& parts = meshes.back().second;
    EXPECT_EQ(parts->vertices.size(), 2 * ball->vertices.size() + plain->vertices.size());
    EXPECT_EQ(parts->indices.size(), 2 * ball->indices.size() + 2 * plain->indices.size());
}

}  // namespace
}  // namespace game
