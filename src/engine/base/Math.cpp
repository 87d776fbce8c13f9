/*
 * Converts between Euler angles, quaternions and matrices, and parses colours. `Euler` sets the
 * turning order that `ToEuler` undoes and `LookRotation` builds on, so the three must change
 * together.
 */
#include "engine/base/Math.h"

#include <charconv>

namespace engine {

Quat Euler(Vec3 degrees) {
    const Vec3 r = glm::radians(degrees);
    // The rightmost factor acts first.
    return glm::angleAxis(r.y, kUp) * glm::angleAxis(r.x, kRight) * glm::angleAxis(r.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Rounding can push the value slightly past 1, where `asin` would give NaN.
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    // Looking straight up or down, the turns about y and z are one and the same.
    if (std::abs(sinX) > 0.99999f) return glm::degrees(Vec3(std::asin(sinX), std::atan2(-m[0][2], m[0][0]), 0));
    return glm::degrees(Vec3(std::asin(sinX), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1])));
}

Quat LookRotation(Vec3 direction) {
    if (glm::dot(direction, direction) < 1e-12f) return kNoRotation;
    // Negated because a positive turn about x tips forward downwards: direction (0, 1, 1) gives a
    // pitch of -45 degrees.
    const float pitch = -std::atan2(direction.y, std::hypot(direction.x, direction.z));
    return Euler(glm::degrees(Vec3(pitch, std::atan2(direction.x, direction.z), 0)));
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
    const float distance = glm::distance(from, to);
    // Going from 0 to 10 by at most 4 scales the step by 0.4. The zero test prevents a division by
    // zero when `maxDistance` is negative.
    return distance <= maxDistance || distance == 0 ? to : from + (to - from) * (maxDistance / distance);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Scales the rotation's columns, which equals translation times rotation times scale.
    return {Vec4(m[0] * scale.x, 0), Vec4(m[1] * scale.y, 0), Vec4(m[2] * scale.z, 0), Vec4(position, 1)};
}

std::optional<Color> Color::Parse(std::string_view text) {
    static constexpr std::pair<std::string_view, uint32_t> kNames[] = {
        {"white", 0xFFFFFF}, {"black", 0x000000},  {"red", 0xFF4545},
        {"green", 0x5FD126}, {"yellow", 0xFFD43B}, {"orange", 0xFF9416},
    };
    for (const auto& [name, rgb] : kNames) {
        if (text == name) return Hex(rgb);
    }
    if ((text.size() != 7 && text.size() != 9) || text.front() != '#') return std::nullopt;
    uint32_t value = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
    // With eight digits the lowest byte is alpha: "#FF000080" gives red with alpha 128/255.
    return text.size() == 7 ? Hex(value) : Hex(value >> 8, float(value & 255) / 255);
}

}  // namespace engine
