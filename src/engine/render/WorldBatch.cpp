/*
 * Turns a tree of objects into the sorted lists that one view draws. The walk multiplies matrices
 * down from the root and hands this batch to each enabled drawable, whose calls to Add drop what
 * falls outside the view. Sorting comes last, once every distance is known.
 */
#include "engine/render/WorldBatch.h"

namespace engine {

Mat4 Perspective(Vec3 eye, Quat rotation, Vec2 halfExtent, float nearPlane, float farPlane) {
    Mat4 projection(0);
    projection[0][0] = 1 / halfExtent.x;
    projection[1][1] = 1 / halfExtent.y;
    // After division by w, the distance along the eye's forward z axis, depth runs from -1 at the
    // near plane to 1 at the far one.
    projection[2][2] = (farPlane + nearPlane) / (farPlane - nearPlane);
    projection[2][3] = 1;
    projection[3][2] = -2 * farPlane * nearPlane / (farPlane - nearPlane);
    const Quat undo = glm::inverse(rotation);
    return projection * Compose(undo * -eye, undo, Vec3(1));
}

WorldBatch::WorldBatch(const Mat4& viewProjection, const Rect& viewport)
    : viewProjection_(viewProjection), viewport_(viewport) {
    const Mat4 rows = glm::transpose(viewProjection);
    for (int side = 0; side < 6; ++side) {
        // A point is inside where its product with the plane is not negative; the unit normal
        // makes that product a world distance, comparable with a radius.
        const Vec4 plane = rows[3] + rows[side / 2] * (side % 2 == 0 ? 1.0f : -1.0f);
        planes_[side] = plane / glm::length(Vec3(plane));
    }
}

void WorldBatch::Collect(const Object& root) {
    CollectChildren(root, Mat4(1));
    for (Group& group : groups_) {
        if (group.surface == Surface::Glass)
            std::ranges::stable_sort(group.instances, std::greater(), &Instance::distance);
    }
    // Needs the instances sorted first, so that front() is a glass group's farthest copy. No group
    // is empty, since Add fills each one it makes.
    std::ranges::stable_sort(groups_, {}, [](const Group& group) {
        return std::pair(group.surface, group.surface == Surface::Glass ? -group.instances.front().distance : 0);
    });
    std::ranges::stable_sort(labels_, std::greater(), &Label::distance);
}

void WorldBatch::CollectChildren(const Object& parent, const Mat4& parentWorld) {
    for (const auto& object : parent.OwnedChildren()) {
        // Leaves out the whole subtree, while a disabled drawable below hides only itself.
        if (!object->IsActiveSelf() || object->rect) continue;
        const Mat4 world = parentWorld * object->LocalMatrix();
        for (const auto& component : object->OwnedComponents()) {
            const Drawable* drawable = component->AsDrawable();
            if (drawable && drawable->IsEnabled()) drawable->Draw(*this, world);
        }
        CollectChildren(*object, world);
    }
}

void WorldBatch::Add(const MeshPtr& mesh, const Mat4& world, const Material& material) {
    const glm::mat3 axes(world);
    const float volume = glm::determinant(axes);
    if (volume == 0 || material.color.a <= 0) return;
    const Vec4 center = world * Vec4(mesh->center, 1);
    // The longest axis keeps the sphere around the mesh under uneven scale: scales of 1, 2 and 3
    // triple the radius.
    const float radius = mesh->radius * std::max({glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])});
    if (std::ranges::any_of(planes_, [&](Vec4 plane) { return glm::dot(plane, center) < -radius; })) return;

    const Surface surface =
        material.surface == Surface::Solid && material.color.a < 1 ? Surface::Glass : material.surface;
    auto group = std::ranges::find_if(groups_, [&](const Group& other) {
        return other.mesh == mesh && other.surface == surface && other.mirrored == (volume < 0);
    });
    if (group == groups_.end()) group = groups_.insert(group, {mesh, surface, volume < 0});
    const Mat4 rows = glm::transpose(world);
    group->instances.push_back(
        {{rows[0], rows[1], rows[2]}, material.color, material.gloss, material.glow, (viewProjection_ * center).w});
}

void WorldBatch::Add(const WorldLabel& label, const Mat4& world) {
    const Vec4 clip = viewProjection_ * world[3];
    if (clip.w <= 0 || clip.z > clip.w) return;
    const Vec2 center = viewport_.Center() + Vec2(clip.x, -clip.y) / clip.w * viewport_.Size() / 2.0f;
    // With a matrix from Perspective this is 1 / halfExtent.y. For a half extent of 0.5, one unit
    // at distance 10 spans 2 / 10 * 500 = 100 pixels of a viewport 1000 high.
    const float zoom = glm::length(Vec3(glm::transpose(viewProjection_)[1]));
    const float pixelsPerUnit = glm::length(Vec3(world[0])) * zoom / clip.w * viewport_.Size().y / 2;
    const Vec2 half = label.Block().Size() * pixelsPerUnit / 2.0f;
    const Rect rect{center - half, center + half};
    if (!rect.Intersection(viewport_).IsEmpty()) labels_.push_back({&label, rect, clip.w});
}

}  // namespace engine
