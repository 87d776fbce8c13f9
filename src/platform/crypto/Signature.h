#pragma once

#include <string>
#include <string_view>

namespace platform {

/// The header that carries a request body's signature.
inline constexpr std::string_view kSignatureHeader = "X-Signature";

/// HMAC-SHA256 of the body under the secret, as lower-case hex.
std::string SignBody(std::string_view secret, std::string_view body);
/// Compares two signatures in a time that does not depend on where they differ.
bool SameSignature(std::string_view a, std::string_view b);

}  // namespace platform
