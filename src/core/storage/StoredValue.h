#pragma once
// The forms in which typed values are kept in the preference store.

#include "Prelude.h"
#include "platform/json/Records.h"
#include "platform/preferences/Preferences.h"
#include "platform/time/DateTime.h"

// Inside a class of a feature's keys, declares GetName() and SetName(value). A last argument is the default, which is
// otherwise zero, false or the minimum date.
#define PREFERENCE(Type, Name, key, ...)           \
    static Type Get##Name() {                      \
        return ReadStored(key, Type(__VA_ARGS__)); \
    }                                              \
    static void Set##Name(Type value) {            \
        WriteStored(key, value);                   \
    }

// Declares GetName(id) and SetName(id, value) for a family of keys. The id goes into the key through KeyPart(id): as it
// stands for a number or a text, or through a KeyPart of the class's own for another kind of id.
#define PREFERENCE_BY(Id, Type, Name, pattern)                        \
    static Type Get##Name(Id id) {                                    \
        return ReadStored(fmt::format(pattern, KeyPart(id)), Type()); \
    }                                                                 \
    static void Set##Name(Id id, Type value) {                        \
        WriteStored(fmt::format(pattern, KeyPart(id)), value);        \
    }

namespace game {

inline int KeyPart(int id) {
    return id;
}
inline std::string_view KeyPart(std::string_view id) {
    return id;
}

// Every read and write of the player's stored values goes through these, whatever the feature; `IStorageAPI`
// and the classes of `PREFERENCE` lines are typed forms of them. A key holds one value, and one of another type reads
// as the fallback.
int ReadStored(std::string_view key, int fallback);
float ReadStored(std::string_view key, float fallback);
/// True only for a stored 1.
bool ReadStored(std::string_view key, bool fallback);
/// The fallback also stands for a text that is no date.
DateTime ReadStored(std::string_view key, DateTime fallback);
std::string ReadStored(std::string_view key, const std::string& fallback);
inline std::string ReadStored(std::string_view key, const char* fallback) {
    return ReadStored(key, std::string(fallback));
}
/// The value under the key whatever its type, or nothing.
std::optional<Preferences::Value> ReadStoredValue(std::string_view key);
/// Whether the key holds a value of any type.
bool IsStored(std::string_view key);

void WriteStored(std::string_view key, int value);
void WriteStored(std::string_view key, float value);
void WriteStored(std::string_view key, bool value);
void WriteStored(std::string_view key, DateTime value);
void WriteStored(std::string_view key, const std::string& value);
inline void WriteStored(std::string_view key, const char* value) {
    WriteStored(key, std::string(value));
}
void WriteStoredValue(std::string_view key, Preferences::Value value);
void DeleteStored(std::string_view key);
/// Deletes every stored value, the save record's included.
void DeleteAllStored();

/// Saves what has been written at once, where it must not wait for the end of the frame.
void CommitStored();

/// Nothing when the key was never set, or holds JSON that is not such a record; that is logged.
template <class T>
std::optional<T> ReadStoredRecord(std::string_view key) {
    const std::string text = ReadStored(key, std::string());
    if (text.empty()) return std::nullopt;
    try {
        return FromJson<T>(text);
    } catch (const JsonError& error) {
        Log::Error("The stored value \"{}\" is malformed and reads as never set: {}", key, error.what());
        return std::nullopt;
    }
}

}  // namespace game
