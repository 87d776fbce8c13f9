#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

namespace social {

/// A refusal: the HTTP status and the error body's code and message.
struct Refusal {
    int status = 0;
    int64_t code = 0;
    std::string message;
};

/// The error body that every refusal carries: `{"ErrorCode": n, "Message": text}`.
inline std::string RefusalBody(const Refusal& refusal) {
    return nlohmann::json{{"ErrorCode", refusal.code}, {"Message", refusal.message}}.dump();
}

}  // namespace social
