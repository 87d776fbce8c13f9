#pragma once

#include <string>
#include <string_view>

namespace platform {

/// The header that carries a request body's signature.
inline constexpr std::string_view kSignatureHeader = "X-Signature";

/// HMAC-SHA256 under the secret of the request's route (its path on the host, such as
/// "/proxy/api/v1/player/save") and its body, as lower-case hex: a body signed for one route is refused on another.
std::string SignRequest(std::string_view secret, std::string_view route, std::string_view body);
/// Compares two signatures in a time that does not depend on where they differ.
bool SameSignature(std::string_view a, std::string_view b);

}  // namespace platform
