#include "platform/crypto/Signature.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace platform {

std::string SignRequest(std::string_view secret, std::string_view route, std::string_view body) {
    // The route ends at its first line break, which no path holds, so that no route and body sign as another pair.
    std::string signed_;
    signed_.reserve(route.size() + 1 + body.size());
    signed_.append(route).append(1, '\n').append(body);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha256(), secret.data(), static_cast<int>(secret.size()),
         reinterpret_cast<const unsigned char*>(signed_.data()), signed_.size(), digest, &length);
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        hex += kDigits[digest[i] >> 4];
        hex += kDigits[digest[i] & 15];
    }
    return hex;
}

bool SameSignature(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    unsigned char difference = 0;
    for (size_t i = 0; i < a.size(); ++i) difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

}  // namespace platform
