#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "Refusal.h"

namespace social {

using Json = nlohmann::json;

inline Refusal BadInput(const std::string& message) {
    return {400, 4000, message};
}

// Field readers: a missing or null field gives the default, a field of the wrong kind refuses the request.
int64_t Integer(const Json& body, const char* name, int64_t fallback = 0);
/// A text of at most `maxLength` bytes.
std::string Text(const Json& body, const char* name, size_t maxLength);
bool Flag(const Json& body, const char* name, bool fallback = false);

/// Appends the text as a JSON string, quoted and escaped as `Json::dump` writes it, for answers that are written
/// straight into their body. Throws as `dump` does for a text that is no valid UTF-8.
void AppendJsonText(std::string& out, std::string_view text);

/// Bytes as lower-case hex digits.
std::string Hex(const unsigned char* bytes, size_t count);
/// Random bytes as lower-case hex digits.
std::string RandomHex(size_t bytes);

}  // namespace social
