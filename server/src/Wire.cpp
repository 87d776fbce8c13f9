/*
 * Reads typed fields from a request's JSON and writes JSON text and hex digits. The readers share
 * one rule: an absent or null field gives a default, while a wrong type throws a `BadInput`
 * refusal that names the field, so callers need no error path of their own. Random ids are made by
 * passing OpenSSL's bytes through the hex writer.
 */
#include "Wire.h"

#include <openssl/rand.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace social {

int64_t Integer(const Json& body, const char* name, int64_t fallback) {
    const auto field = body.find(name);
    if (field == body.end() || field->is_null()) return fallback;
    // A number written with a fraction is refused even when it is whole: 5 passes, 5.0 does not.
    if (!field->is_number_integer() && !field->is_number_unsigned())
        throw BadInput(std::string(name) + " is no whole number");
    return field->get<int64_t>();
}

std::string Text(const Json& body, const char* name, size_t maxLength) {
    const auto field = body.find(name);
    if (field == body.end() || field->is_null()) return {};
    if (!field->is_string()) throw BadInput(std::string(name) + " is no text");
    std::string text = field->get<std::string>();
    // The limit is in bytes, not characters, so callers that count characters must leave room for
    // longer ones.
    if (text.size() > maxLength) throw BadInput(std::string(name) + " is too long");
    // JSON can carry a NUL as an escape, and code that takes C strings would see the text end
    // there.
    if (text.find('\0') != std::string::npos) throw BadInput(std::string(name) + " holds a NUL");
    return text;
}

bool Flag(const Json& body, const char* name, bool fallback) {
    const auto field = body.find(name);
    if (field == body.end() || field->is_null()) return fallback;
    if (!field->is_boolean()) throw BadInput(std::string(name) + " is neither true nor false");
    return field->get<bool>();
}

void AppendJsonText(std::string& out, std::string_view text) {
    // Letters past ASCII are checked and written by the library itself; the rest is escaped here.
    if (std::ranges::any_of(text, [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) {
        // `dump` runs before anything is appended, so when it throws, `out` is unchanged.
        out += Json(std::string(text)).dump();
        return;
    }
    static constexpr char kDigits[] = "0123456789abcdef";
    out += '"';
    for (const char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    out += "\\u00";
                    out += kDigits[c >> 4];
                    out += kDigits[c & 15];
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

std::string Hex(const unsigned char* bytes, size_t count) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (size_t i = 0; i < count; ++i) {
        hex += kDigits[bytes[i] >> 4];
        hex += kDigits[bytes[i] & 15];
    }
    return hex;
}

std::string RandomHex(size_t bytes) {
    std::vector<unsigned char> random(bytes);
    // Failing here keeps the zero-filled buffer from being handed out as a random value.
    if (RAND_bytes(random.data(), static_cast<int>(bytes)) != 1) throw std::runtime_error("no randomness");
    return Hex(random.data(), bytes);
}

}  // namespace social
