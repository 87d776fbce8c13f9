#pragma once

#include "Prelude.h"

namespace game {

// Copies of a vector with one component replaced.

template <class Vector>
Vector SetX(Vector vector, float x) {
    vector.x = x;
    return vector;
}

template <class Vector>
Vector SetY(Vector vector, float y) {
    vector.y = y;
    return vector;
}

inline Vec3 SetZ(Vec3 vector, float z) {
    return {vector.x, vector.y, z};
}

}  // namespace game
