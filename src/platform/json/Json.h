#pragma once

#include "engine/base/Standard.h"

namespace platform {

/// Whether two names are the same letters, whatever their case (ASCII).
bool SameNameAnyCase(std::string_view a, std::string_view b);

/// A text that is not JSON, or a value that does not fit where it is read. The message names the place.

class JsonError : public std::runtime_error {
public:
    explicit JsonError(const std::string& problem, const std::string& place = {});

    /// The same fault as seen from one level further out.
    JsonError Within(std::string_view key) const;

private:
    std::string problem_;
    std::string place_;
};

/// Any JSON value. Records of a fixed shape are plain structs instead: see Records.h.
///
///     Json line = Json::Object{{"name", "level_started"}, {"level", 12}};
///     line["level"].AsInt();
class Json {
public:
    struct Member;
    using Array = std::vector<Json>;
    /// Members keep their order.
    using Object = std::vector<Member>;

    Json();
    Json(std::nullptr_t);
    template <std::integral T>
    Json(T number) : Json() {
        if constexpr (std::is_same_v<T, bool>) {
            SetBool(number);
        } else if constexpr (std::is_signed_v<T>) {
            SetSigned(number);
        } else {
            SetUnsigned(number);
        }
    }
    /// Kept as its shortest decimal form, so 0.1f is written "0.1".
    Json(float number);
    Json(double number);
    Json(const char* text);
    Json(std::string_view text);
    Json(std::string text);
    Json(Array elements);
    Json(Object members);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    /// Throws `JsonError`.
    static Json Parse(std::string_view text);
    /// Compact text on one line.
    std::string Dump() const;

    bool IsNull() const;
    bool IsBool() const;
    /// A number without a fraction or exponent.
    bool IsInteger() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    // Each throws `JsonError` for a value of another type or out of range.
    bool AsBool() const;
    int AsInt() const;
    int64_t AsInt64(int64_t min = INT64_MIN, int64_t max = INT64_MAX) const;
    uint64_t AsUnsigned(uint64_t max = UINT64_MAX) const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    const Object& AsObject() const;

    /// The member of that name; null when there is none.
    const Json& operator[](std::string_view key) const;
    /// The member of that name, or else one whose name differs only in letter case; null when there is neither.
    const Json& AnyCase(std::string_view key) const;
    /// Adds or replaces a member. A null becomes an object first.
    Json& Set(std::string_view key, Json value);

    bool operator==(const Json& other) const;
    friend std::ostream& operator<<(std::ostream& stream, const Json& json);

private:
    void SetBool(bool flag);
    void SetSigned(int64_t number);
    void SetUnsigned(uint64_t number);
    template <class T>
    const T& Expect(const char* expected) const;

    // Only integers beyond the signed range are held as unsigned.
    std::variant<std::monostate, bool, int64_t, uint64_t, double, std::string, Array, Object> value_;
};

struct Json::Member {
    std::string key;
    Json value;

    bool operator==(const Member&) const = default;
};

}  // namespace platform
