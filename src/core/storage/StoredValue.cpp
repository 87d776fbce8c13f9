/*
 * Turns typed reads and writes into calls on the current device's preference store, which is
 * looked up at every call. Bools and dates have no stored form of their own: a bool travels
 * through the int overloads as 0 or 1, and a date through the text overloads.
 */
#include "core/storage/StoredValue.h"

#include "platform/Device.h"

namespace game {

int ReadStored(std::string_view key, int fallback) {
    return Device::Current().Prefs().GetInt(key, fallback);
}

float ReadStored(std::string_view key, float fallback) {
    return Device::Current().Prefs().GetFloat(key, fallback);
}

bool ReadStored(std::string_view key, bool fallback) {
    // The cast selects the int overload; a plain bool would call this same function without end. A
    // stored 2 reads as false even when the fallback is true.
    return ReadStored(key, int(fallback)) == 1;
}

DateTime ReadStored(std::string_view key, DateTime fallback) {
    return DateTime::Parse(ReadStored(key, std::string())).value_or(fallback);
}

std::string ReadStored(std::string_view key, const std::string& fallback) {
    return Device::Current().Prefs().GetString(key, fallback);
}

std::optional<Preferences::Value> ReadStoredValue(std::string_view key) {
    return Device::Current().Prefs().Get(key);
}

bool IsStored(std::string_view key) {
    return Device::Current().Prefs().HasKey(key);
}

void WriteStored(std::string_view key, int value) {
    Device::Current().Prefs().SetInt(key, value);
}

void WriteStored(std::string_view key, float value) {
    Device::Current().Prefs().SetFloat(key, value);
}

void WriteStored(std::string_view key, bool value) {
    WriteStored(key, int(value));
}

void WriteStored(std::string_view key, DateTime value) {
    // The date overload of ReadStored must be able to parse this text, so the two have to change
    // together.
    WriteStored(key, value.ToString());
}

void WriteStored(std::string_view key, const std::string& value) {
    Device::Current().Prefs().SetString(key, value);
}

void WriteStoredValue(std::string_view key, Preferences::Value value) {
    Device::Current().Prefs().Set(key, std::move(value));
}

void DeleteStored(std::string_view key) {
    Device::Current().Prefs().DeleteKey(key);
}

void DeleteAllStored() {
    Device::Current().Prefs().DeleteAll();
}

void CommitStored() {
    Device::Current().Prefs().Commit();
}

}  // namespace game
