#pragma once
// Plain structs as JSON. One field list drives reading and writing; an absent or null field keeps its default.
//
//     struct BusConfig {
//         ColorEnum color = ColorEnum::Green;
//         unsigned passengerCapacity = 3;
//         JSON_FIELDS(color, passengerCapacity)
//     };
//     auto bus = FromJson<BusConfig>(text);
//
// A field may be a bool, a number, a text, an enumeration (as its integer), a Vec2, Vec3, Vec2Int or Color, a Json,
// another record, or a vector, text-keyed map, optional or shared_ptr of those.

#include "engine/base/Math.h"
#include "platform/json/Json.h"

// These are templates so that only the files that really read or write a record pay for compiling that.
#define JSON_FIELDS(...)                       \
    template <class Fields>                    \
    void ListJsonFields(Fields& jsonFields) {  \
        jsonFields(#__VA_ARGS__, __VA_ARGS__); \
    }
#define JSON_FIELDS_WITH_BASE(Base, ...)       \
    template <class Fields>                    \
    void ListJsonFields(Fields& jsonFields) {  \
        Base::ListJsonFields(jsonFields);      \
        jsonFields(#__VA_ARGS__, __VA_ARGS__); \
    }

namespace platform {

enum class JsonDefaults { Write, Omit };
/// How an object's member names find a record's fields: as written, or, for answers of services that are not
/// ours, also by a name that differs only in letter case (the exact name first).
enum class JsonKeys { Exact, AnyCase };

/// Reads `json` over `value`. Lists and maps are replaced whole. Throws `JsonError`.
template <class T>
void ReadJson(const Json& json, T& value);
template <class T>
void ReadJson(const Json& json, T& value, JsonKeys keys);
/// With a `baseline`, leaves out the fields that reading over that baseline would restore.
template <class T>
Json WriteJson(const T& value, const T* baseline = nullptr);

/// Throws `JsonError` for a text that is not JSON, a wrong type or a number out of range.
template <class T>
T FromJson(std::string_view text, T defaults = T()) {
    ReadJson(Json::Parse(text), defaults);
    return defaults;
}

template <class T>
std::string ToJson(const T& value, JsonDefaults defaults = JsonDefaults::Write) {
    if (defaults == JsonDefaults::Write) return WriteJson(value).Dump();
    const T baseline = T();
    return WriteJson(value, &baseline).Dump();
}

namespace detail {

/// The fields of one record with their types erased, so that the work on them is compiled once.
class JsonFieldList {
public:
    template <class... T>
    void operator()(std::string_view names, T&... values) {
        (Add(names, &values, &ReadErased<T>, &WriteErased<T>), ...);
    }

    void Read(const Json& json) const;
    Json Write(const JsonFieldList* baseline) const;

private:
    using Reader = void (*)(const Json&, void*);
    using Writer = Json (*)(const void*, const void*);
    struct Field {
        std::string_view name;
        void* value;
        Reader read;
        Writer write;
    };

    template <class T>
    static void ReadErased(const Json& json, void* value) {
        ReadJson(json, *static_cast<T*>(value));
    }
    template <class T>
    static Json WriteErased(const void* value, const void* baseline) {
        return WriteJson(*static_cast<const T*>(value), static_cast<const T*>(baseline));
    }
    /// Takes its name off the front of `names`.
    void Add(std::string_view& names, void* value, Reader read, Writer write);

    std::vector<Field> fields_;
};

/// The key matching of the reading under way on this thread.
class JsonKeysScope {
public:
    explicit JsonKeysScope(JsonKeys keys) : previous_(std::exchange(current_, keys)) {}
    ~JsonKeysScope() { current_ = previous_; }
    JsonKeysScope(const JsonKeysScope&) = delete;
    JsonKeysScope& operator=(const JsonKeysScope&) = delete;
    static JsonKeys Current() { return current_; }

private:
    static thread_local JsonKeys current_;
    JsonKeys previous_;
};

template <class T>
JsonFieldList FieldsOf(const T& record) {
    T& value = const_cast<T&>(record);  // One list serves both directions; writing never changes a field.
    JsonFieldList fields;
    if constexpr (std::is_same_v<T, engine::Vec2> || std::is_same_v<T, engine::Vec2Int>) {
        fields("x, y", value.x, value.y);
    } else if constexpr (std::is_same_v<T, engine::Vec3>) {
        fields("x, y, z", value.x, value.y, value.z);
    } else if constexpr (std::is_same_v<T, engine::Color>) {
        fields("r, g, b, a", value.r, value.g, value.b, value.a);
    } else {
        value.ListJsonFields(fields);
    }
    return fields;
}

template <class T, template <class...> class Template>
inline constexpr bool kIsA = false;
template <template <class...> class Template, class... Args>
inline constexpr bool kIsA<Template<Args...>, Template> = true;

template <class T>
concept JsonScalar = std::is_arithmetic_v<T> || std::is_same_v<T, std::string> || std::is_same_v<T, Json>;
template <class T>
concept JsonMap = kIsA<T, std::map> || kIsA<T, std::unordered_map>;
template <class T>
concept JsonNullable = kIsA<T, std::optional> || kIsA<T, std::shared_ptr>;

template <JsonScalar T>
T ReadScalar(const Json& json) {
    if constexpr (std::is_same_v<T, Json>) {
        return json;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return json.AsString();
    } else if constexpr (std::is_same_v<T, bool>) {
        return json.AsBool();
    } else if constexpr (std::is_same_v<T, float>) {
        return json.AsFloat();
    } else if constexpr (std::is_same_v<T, double>) {
        return json.AsDouble();
    } else if constexpr (std::is_signed_v<T>) {
        return T(json.AsInt64(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    } else {
        return T(json.AsUnsigned(std::numeric_limits<T>::max()));
    }
}

template <class T, class Key>
T ReadElement(const Json& json, const Key& key) {
    T element = T();
    try {
        ReadJson(json, element);
    } catch (const JsonError& error) {
        throw error.Within(fmt::to_string(key));
    }
    return element;
}

template <class T>
Json WriteElement(const T& element, bool omitDefaults) {
    if (!omitDefaults) return WriteJson(element);
    const T baseline = T();
    return WriteJson(element, &baseline);
}

}  // namespace detail

template <class T>
void ReadJson(const Json& json, T& value) {
    if (json.IsNull()) return;
    if constexpr (detail::JsonScalar<T>) {
        value = detail::ReadScalar<T>(json);
    } else if constexpr (std::is_enum_v<T>) {
        value = T(detail::ReadScalar<std::underlying_type_t<T>>(json));
    } else if constexpr (detail::kIsA<T, std::vector>) {
        value.clear();
        for (const Json& element : json.AsArray()) {
            value.push_back(detail::ReadElement<typename T::value_type>(element, value.size()));
        }
    } else if constexpr (detail::JsonMap<T>) {
        value.clear();
        for (const Json::Member& member : json.AsObject()) {
            value[member.key] = detail::ReadElement<typename T::mapped_type>(member.value, member.key);
        }
    } else if constexpr (detail::kIsA<T, std::optional>) {
        ReadJson(json, value ? *value : value.emplace());
    } else if constexpr (detail::kIsA<T, std::shared_ptr>) {
        // A copy, as the default may be shared with others.
        using Record = std::remove_const_t<typename T::element_type>;
        auto copy = value ? std::make_shared<Record>(*value) : std::make_shared<Record>();
        ReadJson(json, *copy);
        value = std::move(copy);
    } else {
        detail::FieldsOf(value).Read(json);
    }
}

template <class T>
void ReadJson(const Json& json, T& value, JsonKeys keys) {
    const detail::JsonKeysScope scope(keys);
    ReadJson(json, value);
}

template <class T>
Json WriteJson(const T& value, const T* baseline) {
    if constexpr (detail::JsonScalar<T>) {
        return value;
    } else if constexpr (std::is_enum_v<T>) {
        return std::underlying_type_t<T>(value);
    } else if constexpr (detail::kIsA<T, std::vector>) {
        Json::Array elements;
        for (const auto& element : value) elements.push_back(detail::WriteElement(element, baseline));
        return elements;
    } else if constexpr (detail::JsonMap<T>) {
        Json::Object members;
        for (const auto& [key, element] : value) members.push_back({key, detail::WriteElement(element, baseline)});
        return members;
    } else if constexpr (detail::JsonNullable<T>) {
        if (!value) return {};
        return baseline && *baseline ? WriteJson(*value, &**baseline) : detail::WriteElement(*value, baseline);
    } else {
        if (!baseline) return detail::FieldsOf(value).Write(nullptr);
        const detail::JsonFieldList baselineFields = detail::FieldsOf(*baseline);
        return detail::FieldsOf(value).Write(&baselineFields);
    }
}

}  // namespace platform
