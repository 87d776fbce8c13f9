#include "engine/scene/Collider.h"

#include "engine/scene/Scene.h"

namespace engine {
namespace {

/// Every collider of the game, in the order they were made. A ray looks at these alone, not at the whole scene, most
/// of which holds none.
struct Colliders {
    struct Listed {
        Ref<BoxCollider> box;
        /// Its object, which it never leaves and which outlives it, noted when a ray first meets the box.
        const Object* object = nullptr;
    };
    std::vector<Listed> boxes;

    /// Drops the boxes that have been destroyed.
    void Forget() {
        std::erase_if(boxes, [](const Listed& listed) { return !listed.box; });
    }
};

/// How far along the ray it enters the box.
std::optional<float> Entry(const Ray& ray, const BoxCollider& box, const Mat4& world) {
    if (glm::determinant(world) == 0) return std::nullopt;
    const Mat4 toLocal = glm::inverse(world);
    const Vec3 origin = TransformPoint(toLocal, ray.origin) - box.center;
    const Vec3 direction = toLocal * Vec4(ray.direction, 0);

    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        const float half = box.size[axis] / 2;
        if (std::abs(direction[axis]) < 1e-8f) {
            if (std::abs(origin[axis]) > half) return std::nullopt;
            continue;
        }
        const float low = (-half - origin[axis]) / direction[axis];
        const float high = (half - origin[axis]) / direction[axis];
        enter = std::max(enter, std::min(low, high));
        leave = std::min(leave, std::max(low, high));
    }
    return enter >= 0 && enter <= leave ? std::optional(enter) : std::nullopt;
}

/// The world matrices of the objects that hold boxes, composed from the top of the scene down; each object above them
/// is composed once a cast. None where the object or one above it belongs to the interface, which rays pass through.
class Worlds {
public:
    std::optional<Mat4> Of(const Object& object) {
        if (object.rect) return std::nullopt;
        const Ref<Object> parent = object.Parent();
        if (!parent) return Scene::Current().Root().LocalMatrix() * object.LocalMatrix();
        auto [above, isNew] = parents_.try_emplace(parent.Get());
        if (isNew) above->second = Of(*parent);
        return above->second ? std::optional(*above->second * object.LocalMatrix()) : std::nullopt;
    }

private:
    std::unordered_map<const Object*, std::optional<Mat4>> parents_;
};

/// Where the box comes in a walk of the scene from the top that meets an object's components before its children:
/// the sibling index of each object on the way down, then the box's place among its object's components, counted
/// from their end as a negative number, so that it sorts before every child.
std::vector<int> PlaceInScene(const BoxCollider& box) {
    const auto& components = box.SceneObject()->OwnedComponents();
    const auto index = std::ranges::find(components, &box, &std::unique_ptr<Component>::get) - components.begin();
    std::vector<int> place{int(index - std::ssize(components))};
    for (Ref<Object> object = box.SceneObject(); object; object = object->Parent()) {
        place.push_back(object->SiblingIndex());
    }
    std::ranges::reverse(place);
    return place;
}

}  // namespace

BoxCollider::BoxCollider(Vec3 size, Vec3 center) : size(size), center(center) {
    // Destroyed boxes are dropped at each cast, and before the list grows, so that a game with few casts keeps no
    // more than twice the boxes that live.
    Colliders& colliders = PerGame<Colliders>();
    if (colliders.boxes.size() == colliders.boxes.capacity()) colliders.Forget();
    colliders.boxes.push_back({this});
}

std::optional<RayHit> RayCast(const Ray& ray, float maxDistance, uint32_t layerMask) {
    const Ray along{ray.origin, glm::normalize(ray.direction)};
    Colliders& colliders = PerGame<Colliders>();
    colliders.Forget();
    auto& boxes = colliders.boxes;
    RayHit nearest{.distance = maxDistance};
    const BoxCollider* nearestBox = nullptr;
    Worlds worlds;
    for (auto& [ref, held] : boxes) {
        const BoxCollider& box = *ref;
        if (!held) held = box.SceneObject().Get();
        const Object& object = *held;
        if (!box.IsEnabled() || !object.IsActive() || !(layerMask >> object.layer & 1)) continue;
        const std::optional<Mat4> world = worlds.Of(object);
        const std::optional<float> distance = world ? Entry(along, box, *world) : std::nullopt;
        if (!distance || *distance > nearest.distance) continue;
        // Of boxes entered at the same distance, the one that comes last in the scene wins.
        if (*distance == nearest.distance && nearestBox && PlaceInScene(box) < PlaceInScene(*nearestBox)) continue;
        nearest = {box.SceneObject(), along.At(*distance), *distance};
        nearestBox = &box;
    }
    return nearest.object ? std::optional(nearest) : std::nullopt;
}

}  // namespace engine
