/*
 * Turns text into Json values and back, and checks values as they are read. Parse lets the
 * library's event parser drive Builder, which assembles the value without a library document in
 * between. Dump picks the Text overload for the type held, and the overloads for lists and objects
 * call Dump again for what they contain. The As methods throw JsonError on a mismatch, and callers
 * further out add the place to it.
 */
#include "platform/json/Json.h"

#include <charconv>
#include <ostream>

#include <nlohmann/json.hpp>

namespace platform {
namespace {

using Library = nlohmann::ordered_json;

/// Far beyond any record of ours, and far short of what would exhaust the stack.
constexpr size_t kMaxDepth = 64;

/// Builds a value from the parser's events.
class Builder final : public nlohmann::json_sax<Library> {
public:
    Json TakeResult() { return std::move(result_); }

    bool null() override { return Add(nullptr); }
    bool boolean(bool flag) override { return Add(flag); }
    bool number_integer(number_integer_t number) override { return Add(number); }
    bool number_unsigned(number_unsigned_t number) override { return Add(number); }
    bool number_float(number_float_t number, const string_t&) override { return Add(number); }
    bool string(string_t& text) override { return Add(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(); }
    bool start_array(size_t) override { return Open(); }

    bool key(string_t& name) override {
        // The member starts out null; the next value that reaches this level replaces that.
        open_.back().members.push_back({std::move(name), {}});
        return true;
    }
    bool end_object() override { return Close(std::move(open_.back().members)); }
    bool end_array() override { return Close(std::move(open_.back().elements)); }

    bool parse_error(size_t position, const std::string&, const nlohmann::detail::exception&) override {
        throw JsonError(fmt::format("not valid JSON near character {}", position));
    }

private:
    /// Inside an object a key comes before each value, so having members tells the two kinds apart.
    struct Container {
        Json::Array elements;
        Json::Object members;
    };

    bool Open() {
        // The outermost container is level 1, so 64 levels pass and the 65th throws.
        if (open_.size() == kMaxDepth) throw JsonError("nested too deeply");
        open_.emplace_back();
        return true;
    }
    // The contents were moved into the parameter before this runs, so the level can go first; Add
    // then finds the parent on top.
    bool Close(Json container) {
        open_.pop_back();
        return Add(std::move(container));
    }
    // For {"a":[1,2]}, the key leaves a member "a" in the first level, and the list opens a second
    // one without members. 1 and 2 go to its elements, and closing it stores the list as the value
    // of "a".
    bool Add(Json value) {
        if (open_.empty()) {
            result_ = std::move(value);
        } else if (Container& parent = open_.back(); parent.members.empty()) {
            parent.elements.push_back(std::move(value));
        } else {
            parent.members.back().value = std::move(value);
        }
        return true;
    }

    std::vector<Container> open_;
    Json result_;
};

template <class Scalar>
std::string Text(const Scalar& scalar) {
    // The -1 keeps the text on one line. Bytes that are not valid UTF-8 become the replacement
    // character instead of throwing, and infinities and NaN come out as null.
    return Library(scalar).dump(-1, ' ', false, Library::error_handler_t::replace);
}

std::string Text(std::monostate) {
    return "null";
}

std::string Text(const Json::Array& elements) {
    std::vector<std::string> texts;
    for (const Json& element : elements) texts.push_back(element.Dump());
    return fmt::format("[{}]", fmt::join(texts, ","));
}

std::string Text(const Json::Object& members) {
    std::vector<std::string> texts;
    for (const Json::Member& member : members) texts.push_back(Text(member.key) + ":" + member.value.Dump());
    return fmt::format("{{{}}}", fmt::join(texts, ","));
}

// Widening 0.1f directly would give 0.10000000149011612; reading back the float's shortest text,
// "0.1", gives the double 0.1.
double ShortestDecimal(float number) {
    const std::string text = fmt::to_string(number);
    double shortest = number;
    std::from_chars(text.data(), text.data() + text.size(), shortest);
    return shortest;
}

[[noreturn]] void ThrowOutOfRange(const Json& number) {
    throw JsonError(number.Dump() + " is out of range");
}

}  // namespace

JsonError::JsonError(const std::string& problem, const std::string& place)
    : std::runtime_error(place.empty() ? problem : place + ": " + problem), problem_(problem), place_(place) {}

// Puts the key in front of the place: a fault at "color", passed out through "2" and "buses", ends
// up at "buses.2.color".
JsonError JsonError::Within(std::string_view key) const {
    return JsonError(problem_, place_.empty() ? std::string(key) : fmt::format("{}.{}", key, place_));
}

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(float number) : value_(ShortestDecimal(number)) {}
Json::Json(double number) : value_(number) {}
Json::Json(const char* text) : value_(std::string(text)) {}
Json::Json(std::string_view text) : value_(std::string(text)) {}
Json::Json(std::string text) : value_(std::move(text)) {}
Json::Json(Array elements) : value_(std::move(elements)) {}
Json::Json(Object members) : value_(std::move(members)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

void Json::SetBool(bool flag) {
    value_ = flag;
}

void Json::SetSigned(int64_t number) {
    value_ = number;
}

// Comparisons and AsInt64 rely on this split: 5u is held as the signed 5 and equals it, while a
// value still held as unsigned exceeds any signed limit.
void Json::SetUnsigned(uint64_t number) {
    if (std::in_range<int64_t>(number)) {
        value_ = int64_t(number);
    } else {
        value_ = number;
    }
}

Json Json::Parse(std::string_view text) {
    Builder builder;
    // The returned flag can be ignored: parse_error throws, and JSON text brings no binary event,
    // the one handler that answers false.
    Library::sax_parse(text, &builder);
    return builder.TakeResult();
}

std::string Json::Dump() const {
    return std::visit([](const auto& value) { return Text(value); }, value_);
}

bool Json::IsNull() const {
    return std::holds_alternative<std::monostate>(value_);
}

bool Json::IsBool() const {
    return std::holds_alternative<bool>(value_);
}

bool Json::IsInteger() const {
    return std::holds_alternative<int64_t>(value_) || std::holds_alternative<uint64_t>(value_);
}

bool Json::IsNumber() const {
    return IsInteger() || std::holds_alternative<double>(value_);
}

bool Json::IsString() const {
    return std::holds_alternative<std::string>(value_);
}

bool Json::IsArray() const {
    return std::holds_alternative<Array>(value_);
}

bool Json::IsObject() const {
    return std::holds_alternative<Object>(value_);
}

template <class T>
const T& Json::Expect(const char* expected) const {
    if (const T* value = std::get_if<T>(&value_)) return *value;
    throw JsonError(fmt::format("expected {}", expected));
}

bool Json::AsBool() const {
    return Expect<bool>("true or false");
}

int Json::AsInt() const {
    return int(AsInt64(INT32_MIN, INT32_MAX));
}

int64_t Json::AsInt64(int64_t min, int64_t max) const {
    if (std::holds_alternative<uint64_t>(value_)) ThrowOutOfRange(*this);
    // Some writers put 3.0 for 3.
    if (const double* real = std::get_if<double>(&value_); real && *real == std::trunc(*real)) {
        // The cast below is undefined from 2^63 upwards, so such numbers and infinities stop here.
        // A value such as 2.5, or NaN, fails the test above and is refused by Expect.
        if (std::abs(*real) >= 0x1p63) ThrowOutOfRange(*this);
        return Json(int64_t(*real)).AsInt64(min, max);
    }
    const int64_t number = Expect<int64_t>("a whole number");
    if (number < min || number > max) ThrowOutOfRange(*this);
    return number;
}

uint64_t Json::AsUnsigned(uint64_t max) const {
    const uint64_t* large = std::get_if<uint64_t>(&value_);
    // AsInt64(0) refuses negative numbers and takes 3.0 as 3, so the cast cannot wrap.
    const uint64_t number = large ? *large : uint64_t(AsInt64(0));
    if (number > max) ThrowOutOfRange(*this);
    return number;
}

float Json::AsFloat() const {
    const float number = float(AsDouble());
    // A double such as 1e39 becomes infinity as a float and is refused here.
    if (std::isinf(number)) ThrowOutOfRange(*this);
    return number;
}

double Json::AsDouble() const {
    if (const auto* number = std::get_if<int64_t>(&value_)) return double(*number);
    if (const auto* number = std::get_if<uint64_t>(&value_)) return double(*number);
    return Expect<double>("a number");
}

const std::string& Json::AsString() const {
    return Expect<std::string>("a text");
}

const Json::Array& Json::AsArray() const {
    return Expect<Array>("a list");
}

const Json::Object& Json::AsObject() const {
    return Expect<Object>("an object");
}

bool SameNameAnyCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return std::ranges::equal(a, b, [&](char x, char y) { return lower(x) == lower(y); });
}

const Json& Json::AnyCase(std::string_view key) const {
    const Json& exact = (*this)[key];
    const Object* members = std::get_if<Object>(&value_);
    // An exact member that holds null does not end the search: for "id", {"id": null, "Id": 1}
    // gives 1, as the search from the back meets "Id" first.
    if (!exact.IsNull() || !members) return exact;
    const auto found = std::find_if(members->rbegin(), members->rend(),
                                    [&](auto& member) { return SameNameAnyCase(member.key, key); });
    return found == members->rend() ? exact : found->value;
}

const Json& Json::operator[](std::string_view key) const {
    // One shared null lets a miss return a reference, so look-ups can be chained: json["a"]["b"]
    // is null when "a" is missing or no object.
    static const Json kNull;
    const Object* members = std::get_if<Object>(&value_);
    if (!members) return kNull;
    // From the back: of a repeated key, the last one counts.
    const auto found =
        std::find_if(members->rbegin(), members->rend(), [&](auto& member) { return member.key == key; });
    return found == members->rend() ? kNull : found->value;
}

Json& Json::Set(std::string_view key, Json value) {
    if (IsNull()) value_ = Object();
    // Throws std::bad_variant_access, not JsonError, when the value is neither null nor an object.
    Object& members = std::get<Object>(value_);
    // Removes each repeat of the key as well; a replaced member moves to the end.
    std::erase_if(members, [&](const Member& member) { return member.key == key; });
    members.push_back({std::string(key), std::move(value)});
    return *this;
}

// A whole number and a real one compare as doubles, so 3 equals 3.0. The order of members does not
// matter, but the order of list elements does.
bool Json::operator==(const Json& other) const {
    if (IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger()) return AsDouble() == other.AsDouble();
    if (!IsObject() || !other.IsObject()) return value_ == other.value_;
    const auto isInOther = [&](const Member& member) { return std::ranges::count(other.AsObject(), member) > 0; };
    return AsObject().size() == other.AsObject().size() && std::ranges::all_of(AsObject(), isInOther);
}

std::ostream& operator<<(std::ostream& stream, const Json& json) {
    return stream << json.Dump();
}

}  // namespace platform
